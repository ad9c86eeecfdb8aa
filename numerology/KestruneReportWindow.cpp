#include "numerology/KestruneReportWindow.h"

#include <QLabel>
#include <QShowEvent>

#include "numerology/KestruneLook.h"
#include "numerology/NumberReportWriter.h"
#include "numerology/NumerologyReadingFile.h"
#include "numerology/NumerologyState.h"
#include "platform/Controls.h"
#include "platform/Twips.h"
#include "shell/Look.h"
#include "shell/ReadingDialogs.h"
#include "shell/modRTBAutoUrlDetect.h"

using platform::named;
using platform::setTwGeometry;

KestruneReportWindow::KestruneReportWindow(const QString& name, const Layout& l)
    : platform::Form(this) {
  setObjectName(name);
  setWindowTitle(QStringLiteral("Kestrune Software"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFont(shell::verdana(8.25));
  setFixedSize(platform::toPx(l.width), platform::toPx(l.height));
  // The whole window is one of the program's own surfaces: the report's
  // colours are written for its white box.
  shell::ownSurface(this, l.ground);

  // The forum line: it looks like a link but takes no click here.
  Label61 = named(new platform::VbLabel(numerology::forumLine(), this), QStringLiteral("Label61"));
  Label61->setTextFormat(Qt::PlainText);
  Label61->setWordWrap(true);
  Label61->setFont(shell::verdana(8.25, false, true));
  shell::textColour(Label61, platform::vbColor(0xFF0000));
  setTwGeometry(Label61, l.rtbLeft, 60, l.rtbWidth, l.rtbTop - 90);

  RTB = named(new shell::ReportBox(this), QStringLiteral("RTB"), QStringLiteral("Report"));
  if (l.rtbFontPt > 0)
    RTB->document()->setDefaultFont(shell::verdana(l.rtbFontPt));
  else
    RTB->document()->setDefaultFont(shell::verdana(8.25));
  RTB->setReadOnly(false);
  setTwGeometry(RTB, l.rtbLeft, l.rtbTop, l.rtbWidth, l.rtbHeight);
  RTB->setTabChangesFocus(true);

  const double bottom = l.rtbTop + l.rtbHeight + 60;
  const double rowHeight = l.height - bottom - 60;
  Label1 = named(new QLabel(QStringLiteral("Advertise here."), this), QStringLiteral("Label1"));
  Label3 = named(new QLabel(QStringLiteral("ads@") + numerology::siteName(), this),
                 QStringLiteral("Label3"));
  for (QLabel* ad : {Label1, Label3}) {
    ad->setTextFormat(Qt::PlainText);
    ad->setFont(shell::verdana(7));
  }
  const double buttonsWidth = 3 * 1095 + 2 * 60;
  const double adWidth = l.width - l.rtbLeft - buttonsWidth - 180;
  setTwGeometry(Label1, l.rtbLeft, bottom, adWidth, rowHeight / 2);
  setTwGeometry(Label3, l.rtbLeft, bottom + rowHeight / 2, adWidth, rowHeight / 2);

  cmdBack = shell::greyButton(QStringLiteral("&Back"), QStringLiteral("cmdBack"), this);
  cmdPrint = shell::greyButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), this);
  cmdSave = shell::greyButton(QStringLiteral("&Save"), QStringLiteral("cmdSave"), this);
  double x = l.width - 120 - buttonsWidth;
  for (platform::VbButton* b : {cmdBack, cmdPrint, cmdSave}) {
    setTwGeometry(b, x, bottom, 1095, qMin(375.0, rowHeight));
    x += 1095 + 60;
  }
  connect(cmdBack, &platform::VbButton::Click, this, &KestruneReportWindow::cmdBack_Click);
  connect(cmdPrint, &platform::VbButton::Click, this, &KestruneReportWindow::cmdPrint_Click);
  connect(cmdSave, &platform::VbButton::Click, this, &KestruneReportWindow::cmdSave_Click);

  // Any change of the report and any mouse event over it empty the
  // clipboard of what this program put there.
  shell::guardReportBox(RTB);

  platform::tabOrder({RTB, cmdBack, cmdPrint, cmdSave});
}

void KestruneReportWindow::Form_Load() {
  // Each report window keeps clickable addresses of its own while it is
  // open; only http, https and www addresses open.
  RTB->setUrlDetect(true);
  connect(RTB, &platform::RichTextBox::urlClicked, this, &modRTBAutoUrlDetect::OpenClickedAddress);
}

void KestruneReportWindow::Form_Unload(bool&) { RTB->setUrlDetect(false); }

// However the report was written (a number's section, the whole reading),
// the window opens on its beginning: the caret at the start, the view at the
// top.
//
// A report handed to showReport is written here, once the box is shown at
// its own size. The text box lays its whole text out again each time it
// takes a new size, and a hidden box takes its size only when it is shown:
// written into the hidden box, the report would be laid out at the show
// twice over before the window's first paint.
void KestruneReportWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  shell::centreOnScreen(this);
  if (e->spontaneous()) return;
  if (!toWrite_.empty()) {
    const numerology::ReportPieces pieces = std::move(toWrite_);
    toWrite_.clear();
    numerology::appendPieces(RTB, pieces);
  }
  RTB->showBeginning();
}

void KestruneReportWindow::showReport(numerology::ReportPieces pieces) {
  // A window already up has its size: the report goes in at once.
  if (isVisible())
    numerology::appendPieces(RTB, pieces);
  else
    toWrite_ = std::move(pieces);
  ShowModal();
}

void KestruneReportWindow::reject() { cmdBack->click(); }

// Save writes the current reading (names and birth date, not the report).
// Characters the file cannot keep are named first, and the user decides
// whether to save without them; the name always ends in ".num", so that the
// file opens again; a failed write says why and leaves an earlier file
// whole. Every box it shows bears the window's title.
void KestruneReportWindow::cmdSave_Click() {
  const numerology::NumerologyReading reading = numerology::numerologyState().reading;
  if (!shell::confirmUnkeptCharacters(NumerologyReadingFile::unkeptCharacters(reading),
                                      windowTitle()))
    return;

  const std::optional<QString> path = shell::chooseReadingToSave(
      QStringLiteral("Rich Text Format | *.num"), QStringLiteral("num"),
      QStringLiteral("Save Your Kestrune Result ...."), true, windowTitle());
  if (!path) return;  // cancelled: nothing happens
  const platform::SaveOutcome saved = NumerologyReadingFile::save(*path, reading);
  if (saved != platform::SaveOutcome::Saved) shell::reportSaveFailure(*path, saved, windowTitle());
}

// Print sends the whole report, with its bold and colours, to the printer at
// once, whatever is selected; the caret stays where it was. The job is named
// for the number the single-number window shows (its caption), or for the
// whole reading.
void KestruneReportWindow::cmdPrint_Click() {
  const numerology::NumerologyReading& reading = numerology::numerologyState().reading;
  const QString name = QStringList({reading.ReadingFirstName(), reading.ReadingMiddleName(),
                                    reading.ReadingLastName()})
                           .join(QLatin1Char(' '));
  const QString caption = windowTitle();
  const bool oneNumber = qobject_cast<frmKestruneSoftwareDisplay*>(this) &&
                         caption != QLatin1String("Kestrune Software");
  const QString job =
      shell::printJobTitle(oneNumber ? caption : QStringLiteral("Numerology reading"), name);
  const int caret = RTB->SelStart();
  RTB->setSelLength(0);
  const platform::PrintResult printed = RTB->printSelection(job, caption);
  RTB->setSelStart(caret);
  shell::reportPrintFailure(printed, caption);
}

void KestruneReportWindow::cmdBack_Click() {
  platform::Forms::unload(this);
  // The number chooser, open behind the report, comes to the front.
  if (platform::Form* chooser = platform::Forms::findByName(QStringLiteral("frmKestrune")))
    chooser->Show();
}

frmKestruneSoftwareDisplay::frmKestruneSoftwareDisplay()
    : KestruneReportWindow(
          QStringLiteral("frmKestruneSoftwareDisplay"),
          Layout{5625, 3690, 30, 450, 5565, 2775, 0, shell::ownColour(QPalette::Base)}) {}

frmKestruneSoftwareSave::frmKestruneSoftwareSave()
    : KestruneReportWindow(
          QStringLiteral("frmKestruneSoftwareSave"),
          Layout{8385, 7905, 60, 570, 8265, 6915, 9, shell::ownColour(QPalette::Window)}) {}

void frmKestruneSoftwareSave::Form_Load() {
  KestruneReportWindow::Form_Load();
  RTB->setSelStart(0);
}
