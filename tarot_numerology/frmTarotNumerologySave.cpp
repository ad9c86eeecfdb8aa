/*
 * Builds the dialog that shows, prints and saves a finished reading: a visible report box RTB, a
 * hidden rich text box RTB1 in the same place, Save and Print buttons and three link labels.
 * Form_Load writes the report from the mode's state into RTB. Print composes each printout in RTB1
 * from RTB's plain text. Save writes the reading's name and birth date to a .tnm file, after the
 * user confirms any characters the file cannot keep. Closing the dialog unloads it.
 */
#include "tarot_numerology/frmTarotNumerologySave.h"

#include <QLabel>

#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/Look.h"
#include "shell/ReadingDialogs.h"
#include "shell/ReportWriter.h"
#include "shell/Site.h"
#include "shell/modHelp.h"
#include "tarot_numerology/TarotNumerologyLook.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"
#include "tarot_numerology/TarotNumerologyReport.h"
#include "tarot_numerology/TarotNumerologyReportContent.h"
#include "tarot_numerology/TarotNumerologyState.h"

using platform::setTwGeometry;
using shell::verdana;
using tarotnumerology::linkLabel;

frmTarotNumerologySave::frmTarotNumerologySave() : platform::Form(this) {
  setObjectName(QStringLiteral("frmTarotNumerologySave"));
  setWindowTitle(QStringLiteral("Sylvaric"));
  // A fixed-size dialog frame with a title bar and a close button only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The whole window is one of the program's own surfaces.
  shell::ownSurface(this, Qt::white);
  setFont(verdana(8.25));
  setFixedSize(platform::toPx(7725), platform::toPx(7515));

  const QColor linkColour(0, 64, 64);
  Label14 = linkLabel(QStringLiteral("The Most Popular Online Mystic Discussion Forum"),
                      QStringLiteral("Label14"), linkColour, this, false);
  setTwGeometry(Label14, 1747, 0, 4230, 195);
  Label1 =
      linkLabel(QStringLiteral("Click Here To Visit ") + shell::siteHost() + QStringLiteral(" Now"),
                QStringLiteral("Label1"), linkColour, this, false);
  setTwGeometry(Label1, 1867, 180, 3990, 195);

  // RTB1 is never shown. It sits under RTB and is handed to printFramed as the canvas the printout
  // is built in.
  RTB1 = platform::named(new platform::RichTextBox(this), QStringLiteral("RTB1"));
  RTB1->document()->setDefaultFont(verdana(9.75));
  RTB1->setFont(verdana(9.75));
  setTwGeometry(RTB1, 30, 390, 7665, 6135);
  RTB1->hide();

  RTB = platform::named(new shell::ReportBox(this), QStringLiteral("RTB"),
                        QStringLiteral("Tarot numerology report"));
  RTB->document()->setDefaultFont(verdana(9.75));
  RTB->setFont(verdana(9.75));
  // Tab leaves the report instead of typing a tab character, so the tab order below reaches the
  // buttons.
  RTB->setTabChangesFocus(true);
  setTwGeometry(RTB, 30, 390, 7665, 6135);
  shell::guardReportBox(RTB);

  cmdSave = platform::named(new platform::VbButton(QStringLiteral("&Save"), this),
                            QStringLiteral("cmdSave"), QStringLiteral("Save the reading"));
  cmdSave->setFont(verdana(8.25, true));
  setTwGeometry(cmdSave, 5377, 6570, 1125, 345);
  cmdPrint = platform::named(new platform::VbButton(QStringLiteral("&Print"), this),
                             QStringLiteral("cmdPrint"), QStringLiteral("Print the report"));
  cmdPrint->setFont(verdana(8.25, true));
  setTwGeometry(cmdPrint, 6555, 6570, 1125, 345);

  Label7 = linkLabel(
      QStringLiteral("Home Business Opportunity. Start your own Internet business and make money "
                     "online. Get this software fully branded for your website. Click here for "
                     "more details."),
      QStringLiteral("Label7"), QColor(0, 0, 255), this);
  Label7->setWordWrap(true);
  setTwGeometry(Label7, 30, 6900, 7665, 675);

  connect(cmdPrint, &platform::VbButton::Click, this, &frmTarotNumerologySave::cmdPrint_Click);
  connect(cmdSave, &platform::VbButton::Click, this, &frmTarotNumerologySave::cmdSave_Click);
  connect(Label14, &platform::VbLabel::Click, this, [] { modHelp::GoToHomePage(); });
  connect(Label1, &platform::VbLabel::Click, this, [] { modHelp::GoToHomePage(); });
  connect(Label7, &platform::VbLabel::Click, this, [] { modHelp::GoToFullyBrandedPage(); });

  // The report first, then the buttons and the links.
  platform::tabOrder({RTB, cmdSave, cmdPrint, Label14, Label1, Label7});
}

// Writes the whole reading, built from the mode's state and tables.
void frmTarotNumerologySave::Form_Load() {
  placeTopCentre();
  tarotnumerology::WriteTarotNumerologyReport(
      RTB, tarotnumerology::reportContentOf(tarotnumerology::tnState()));
  // The caret starts at the beginning of the report.
  RTB->setSelStart(0);
  RTB->setFocus();
}

// Escape and the close box come here, and the form is unloaded rather than only hidden.
void frmTarotNumerologySave::reject() { platform::Forms::unload(this); }

// Each printout is composed afresh: the header line, the report's plain
// text and the footer line, once, however often Print is pressed.
void frmTarotNumerologySave::cmdPrint_Click() {
  // The same line serves as both the printout's header and its footer.
  const QString line = shell::reportGeneratedBy();
  const QString job = shell::printJobTitle(QStringLiteral("Tarot numerology reading"),
                                           tarotnumerology::tnState().reading.name);
  // printFramed's outcome is passed on, so a failed print is reported under the window's title.
  shell::reportPrintFailure(shell::printFramed(RTB1, RTB->Text(), line, line, job, windowTitle()),
                            windowTitle());
}

// Saves the reading's name and birth date as a ".tnm" file. Cancel writes
// nothing; a failed write says why and leaves an earlier file whole. Every
// box it shows bears the window's title.
void frmTarotNumerologySave::cmdSave_Click() {
  const std::optional<QString> path =
      shell::chooseReadingToSave(QStringLiteral("Sylvaric | *.tnm"), QStringLiteral("tnm"),
                                 QStringLiteral("Sylvaric"), true, windowTitle());
  if (!path) return;

  // The reading is copied from the mode's state after a path has been chosen.
  const tarotnumerology::Reading reading = tarotnumerology::tnState().reading;
  // If the user declines to lose the characters the file cannot keep, nothing is written.
  if (!shell::confirmUnkeptCharacters(TarotNumerologyReadingFile::unkeptCharacters(reading),
                                      windowTitle()))
    return;

  const platform::SaveOutcome saved = TarotNumerologyReadingFile::save(*path, reading);
  if (saved != platform::SaveOutcome::Saved) shell::reportSaveFailure(*path, saved, windowTitle());
}
