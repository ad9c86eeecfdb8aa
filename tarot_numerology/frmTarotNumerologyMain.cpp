/*
 * Builds the tarot-numerology input form: a name box and day, month and year lists in a dark entry
 * style, a button that shows the reading, a button that opens a saved one, link labels, a promo
 * frame, a File menu and the shared link menus. Form_Load fills the lists and picks their
 * defaults. A typed reading and a loaded file both pass through accepts(), which shows the refusal
 * from firstRefusal, and then through beginReading. beginReading stores the reading as the mode's
 * current one, hooks the display's backToInputForm to this form, shows the display and hides this
 * form. Unloading makes the welcome panel visible again.
 */
#include "tarot_numerology/frmTarotNumerologyMain.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/ChildMenus.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/Calendar.h"
#include "shell/Look.h"
#include "shell/Menus.h"
#include "shell/PromoFrame.h"
#include "shell/ReadingDialogs.h"
#include "shell/Site.h"
#include "shell/modHelp.h"
#include "tarot_numerology/TarotNumerologyLook.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"
#include "tarot_numerology/TarotNumerologyState.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"

using platform::setTwGeometry;
using shell::verdana;
using tarotnumerology::linkLabel;

namespace {

// RGB as the form's table gives it, as a Qt colour.
QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// The entry boxes' light green text on their dark grey ground.
const QColor kEntryGround(64, 64, 64);
// This colour is also passed to FocusRingBox as the colour of the focus ring, so the ring matches
// the text.
const QColor kEntryText(128, 255, 128);

// A dark entry box with its light green text. The style's focus frame
// hardly shows on the dark ground, so the box marks the focus with a ring
// in its text colour.
template <class Box>
Box* darkEntry(const QString& name, const QString& accessible, QWidget* parent) {
  // The box is created as a FocusRingBox of the requested type and returned as Box*, so callers
  // keep it as a plain QLineEdit or QComboBox.
  auto* w = platform::named(new shell::FocusRingBox<Box>(kEntryText, parent), name, accessible);
  w->setFont(verdana(8.25));
  // The colours' names (#rrggbb) feed the style sheet, so the ground and the text follow the two
  // constants above. Only the selection's dark green is fixed here.
  w->setStyleSheet(
      QStringLiteral("background-color: %1; color: %2; selection-background-color: rgb(0, 96, 0);")
          .arg(kEntryGround.name(), kEntryText.name()));
  return w;
}

}  // namespace

frmTarotNumerologyMain::frmTarotNumerologyMain() : platform::Form(this, Kind::MdiChild) {
  setObjectName(QStringLiteral("frmTarotNumerologyMain"));
  setWindowTitle(QStringLiteral("Sylvaric"));
  shell::standardColours(this);

  // The form is one of the program's own surfaces; the menus and the frame
  // follow the desktop.
  auto* client = shell::fixedClient(this, 7515, 5295, Qt::white);
  shell::ownSurface(client, Qt::white);
  client->setFont(verdana(8.25));

  Label14 = linkLabel(QStringLiteral("The Most Popular Online Mystic Discussion Forum"),
                      QStringLiteral("Label14"), rgb(0, 128, 128), client);
  setTwGeometry(Label14, 1342, 30, 4830, 195);
  Label3 =
      linkLabel(QStringLiteral("Click Here To Visit ") + shell::siteHost() + QStringLiteral(" Now"),
                QStringLiteral("Label3"), rgb(0, 128, 128), client);
  setTwGeometry(Label3, 1522, 240, 4470, 195);
  // Both link labels lead to the same home page.
  connect(Label14, &platform::VbLabel::Click, this, [] { modHelp::GoToHomePage(); });
  connect(Label3, &platform::VbLabel::Click, this, [] { modHelp::GoToHomePage(); });

  Label6 =
      platform::named(new QLabel(QStringLiteral("Sylvaric"), client), QStringLiteral("Label6"));
  Label6->setFont(verdana(12, true));
  Label6->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  shell::textColour(Label6, rgb(0, 0, 255));
  setTwGeometry(Label6, 1965, 600, 3585, 270);

  Label4[0] = platform::named(new QLabel(tarotnumerology::formParagraph(), client),
                              QStringLiteral("Label4(0)"));
  Label4[0]->setFont(verdana(8.25, true));
  Label4[0]->setWordWrap(true);
  Label4[0]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  shell::textColour(Label4[0], rgb(0, 128, 0));
  setTwGeometry(Label4[0], 97, 960, 7320, 1455);

  fraDetails = platform::named(new QGroupBox(QStringLiteral("Personal Details"), client),
                               QStringLiteral("fraDetails"));
  fraDetails->setFont(verdana(8.25, true));
  setTwGeometry(fraDetails, 240, 2460, 5100, 1335);

  Label1 =
      platform::named(new QLabel(QStringLiteral("Name"), fraDetails), QStringLiteral("Label1"));
  Label1->setFont(verdana(8.25));
  setTwGeometry(Label1, 480, 480, 495, 195);
  // The name box gets its accessible name here. The three lists get an empty one and take a spoken
  // name from nameByShownText below.
  txtName = darkEntry<QLineEdit>(QStringLiteral("txtName"), QStringLiteral("Name"), fraDetails);
  setTwGeometry(txtName, 1050, 390, 3900, 345);
  Label1->setBuddy(txtName);

  Label2 = platform::named(new QLabel(QStringLiteral("Birth Day"), fraDetails),
                           QStringLiteral("Label2"));
  Label2->setFont(verdana(8.25));
  setTwGeometry(Label2, 180, 930, 810, 195);
  cboDate = darkEntry<QComboBox>(QStringLiteral("cboDate"), QString(), fraDetails);
  cboMonth = darkEntry<QComboBox>(QStringLiteral("cboMonth"), QString(), fraDetails);
  cboYear = darkEntry<QComboBox>(QStringLiteral("cboYear"), QString(), fraDetails);
  platform::nameByShownText(cboDate, QStringLiteral("Birth day: day of the month"));
  platform::nameByShownText(cboMonth, QStringLiteral("Birth day: month"));
  platform::nameByShownText(cboYear, QStringLiteral("Birth day: year"));
  // The three lists share a top of 840 and a width of 1305 twips. Their left edges step by about
  // 1298 twips (1050, 2348, 3645), so they sit side by side.
  const double lefts[] = {1050, 2348, 3645};
  int i = 0;
  // The loop visits the day, month and year lists in that order, so i picks the matching left edge
  // from lefts.
  for (QComboBox* c : {cboDate, cboMonth, cboYear}) {
    c->setEditable(false);
    c->setMaxVisibleItems(12);
    setTwGeometry(c, lefts[i++], 840, 1305, 315);
  }
  Label2->setBuddy(cboDate);

  // Never seen (they lie below the frame's visible height) and never read.
  Label5 = platform::named(new QLabel(QStringLiteral("Sex"), fraDetails), QStringLiteral("Label5"));
  setTwGeometry(Label5, 180, 1860, 600, 195);
  optSex[0] = platform::named(new QRadioButton(QStringLiteral("Male"), fraDetails),
                              QStringLiteral("optSex(0)"));
  setTwGeometry(optSex[0], 1050, 1860, 900, 195);
  optSex[1] = platform::named(new QRadioButton(QStringLiteral("Female"), fraDetails),
                              QStringLiteral("optSex(1)"));
  setTwGeometry(optSex[1], 2100, 1860, 900, 195);
  for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(optSex[0]),
                     static_cast<QWidget*>(optSex[1])})
    w->setVisible(false);
  // The frame's red caption is set by a style sheet, over the own colours.
  shell::keepOwnColours(fraDetails);
  // This comes after keepOwnColours so the red caption rule applies to the group box title alone.
  fraDetails->setStyleSheet(QStringLiteral("QGroupBox { color: rgb(255, 0, 0); }"));

  cmdProceed = shell::greyButton(QStringLiteral("Show &Tarot Numerology Reading"),
                                 QStringLiteral("cmdProceed"), client);
  setTwGeometry(cmdProceed, 240, 3960, 5100, 375);
  // Enter in the name box or a list shows the reading.
  cmdProceed->setDefault(true);
  cmdOpen = platform::named(
      new platform::VbButton(QStringLiteral("&Open Previously Saved Reading"), client),
      QStringLiteral("cmdOpen"));
  cmdOpen->setFont(verdana(9.75, true));
  // The button is a square of 1825 by 1825 twips, which is why its caption is broken below.
  setTwGeometry(cmdOpen, 5400, 2505, 1825, 1825);
  // The tall square button breaks its caption over several lines.
  cmdOpen->setText(QStringLiteral("&Open\nPreviously\nSaved\nReading"));
  cmdOpen->setAccessibleName(QStringLiteral("Open Previously Saved Reading"));
  connect(cmdProceed, &platform::VbButton::Click, this, &frmTarotNumerologyMain::cmdProceed_Click);
  connect(cmdOpen, &platform::VbButton::Click, this, &frmTarotNumerologyMain::cmdOpen_Click);

  shell::PromoFrameLayout promo(-15, 4440, 7545, 855, 7305, 615);
  promo.coBrandText = tarotnumerology::coBrandText();
  promo.centred = true;
  promo.coBrandOnTop = true;
  const shell::PromoFrame frame = shell::promoFrame(client, promo);
  fraFullBrand = frame.fraFullBrand;
  lblCobrand = frame.lblCobrand;
  lblFullBrand = frame.lblFullBrand;

  // Tab runs from the name through the three lists to the two buttons and then to the links.
  platform::tabOrder(
      {txtName, cboDate, cboMonth, cboYear, cmdProceed, cmdOpen, Label14, Label3, lblCobrand});

  const shell::MenuTable fileRows = {
      {shell::MenuRow::Menu, QStringLiteral("&File"), QStringLiteral("mnuFile"), &mnuFile},
      {shell::MenuRow::Item, QStringLiteral("Calculate"), QStringLiteral("mnuCalculate"),
       &mnuCalculate, [this] { mnuCalculate_Click(); }},
      {shell::MenuRow::Separator, QString(), QStringLiteral("mnuSep1"), &mnuSep1},
      {shell::MenuRow::Item, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), &mnuExit,
       [this] { mnuExit_Click(); }},
      {shell::MenuRow::EndMenu, QString(), QString()},
  };
  shell::LinkMenuNames links;
  links.separator1 = QStringLiteral("mnuSep2");
  links.separator2 = QStringLiteral("mnuSep3");
  links.donateCaption = QStringLiteral("&Donate");
  // The File rows are copied first and the link menus appended after them. linkMenus is handed
  // over so its actions can be reached afterwards, as the hidden Make Money item below shows.
  shell::MenuTable menus = fileRows;
  shell::addLinkMenus(menus, links, linkMenus);
  // Each row carries the address of its member (&mnuFile, &mnuCalculate, ...), and the lines below
  // use those members right after this call.
  platform::declareMenus(this, shell::buildMenus(this, menus));
  // Hidden items: the reading is made by the button, and the business offer
  // is made by its label.
  mnuCalculate->setVisible(false);
  mnuSep1->setVisible(false);
  linkMenus.makeMoney->setVisible(false);
  linkMenus.makeMoney->setEnabled(true);
}

// The lists are filled at load time, so the indexes chosen below refer to these entries.
void frmTarotNumerologyMain::Form_Load() {
  shell::fixFrame(this, shell::FrameStyle::FixedDialog);
  placeTopCentre();
  cboDate->addItems(shell::dayEntries());
  cboMonth->addItems(shell::monthNames());
  cboYear->addItems(shell::yearEntries());
  cboDate->setCurrentIndex(0);
  cboMonth->setCurrentIndex(0);
  cboYear->setCurrentIndex(70);  // 1970
  txtName->setFocus();
}

// Checks what the form shows at this moment, not the mode's stored reading.
bool frmTarotNumerologyMain::ValidateInput() { return accepts(readingOnForm()); }

bool frmTarotNumerologyMain::accepts(const tarotnumerology::Reading& r) {
  // An empty optional means the reading passes. Otherwise it holds the message shown to the user.
  const std::optional<QString> refusal = tarotnumerology::firstRefusal(r);
  if (!refusal) return true;
  platform::MsgBox(*refusal, platform::vbCritical);
  // The form may have gone while the message was up.
  if (stillLoaded()) txtName->setFocus();
  return false;
}

tarotnumerology::Reading frmTarotNumerologyMain::readingOnForm() const {
  // The lists give their shown texts, not their indexes, so the reading holds the day, month and
  // year as the lists spell them.
  return {txtName->text(), cboDate->currentText(), cboMonth->currentText(), cboYear->currentText()};
}

void frmTarotNumerologyMain::showReading(const tarotnumerology::Reading& r) {
  txtName->setText(r.name);
  // findText gives -1 for a value the list lacks, and setCurrentIndex(-1) leaves that list with no
  // current item. The check that follows in cmdOpen_Click then sees an empty field.
  cboDate->setCurrentIndex(cboDate->findText(r.day));
  cboMonth->setCurrentIndex(cboMonth->findText(r.month));
  cboYear->setCurrentIndex(cboYear->findText(r.year));
}

void frmTarotNumerologyMain::cmdProceed_Click() {
  if (!ValidateInput()) return;
  beginReading(readingOnForm());
}

void frmTarotNumerologyMain::beginReading(const tarotnumerology::Reading& r) {
  // The state must hold the new reading before the display's showReading, which reads the mode's
  // current reading.
  tarotnumerology::tnState().beginReading(r);
  frmTarotNumerologyDisplay* display = platform::Forms::get<frmTarotNumerologyDisplay>();
  // UniqueConnection keeps a second reading from adding a second link to the same display, which
  // would otherwise run backFromDisplay twice on each Back.
  connect(display, &frmTarotNumerologyDisplay::backToInputForm, this,
          &frmTarotNumerologyMain::backFromDisplay, Qt::UniqueConnection);
  display->showReading();
  Hide();
  tarotnumerology::setWelcomePanelVisible(false);
}

// The form was only hidden, so it comes back with the name and date it held.
void frmTarotNumerologyMain::backFromDisplay() { Show(); }

void frmTarotNumerologyMain::mnuCalculate_Click() { cmdProceed_Click(); }

void frmTarotNumerologyMain::cmdOpen_Click() {
  const std::optional<QString> path =
      shell::chooseReadingToOpen(QStringLiteral("Sylvaric (*.tnm)|*.tnm"), QStringLiteral("tnm"));
  // Cancelled, or the form went while the dialog was up: nothing changes.
  if (!path || !stillLoaded()) return;

  // A file that is not a whole, readable reading changes nothing on the form.
  const std::optional<tarotnumerology::Reading> reading =
      path->endsWith(QLatin1String("tnm")) ? TarotNumerologyReadingFile::load(*path) : std::nullopt;
  // A path that does not end in "tnm" is refused like an unreadable file, without being loaded.
  if (!reading) return shell::refuseReadingFile();
  // The form shows the reading, and its check applies as to a typed one.
  showReading(*reading);
  // A refused file still leaves its values on the form, with the focus in the name box.
  if (!accepts(*reading)) return;
  beginReading(*reading);
}

void frmTarotNumerologyMain::mnuExit_Click() { platform::Forms::unload(this); }

// cancel is left untouched, so closing goes ahead. The panel is shown again both here and on
// unload.
void frmTarotNumerologyMain::Form_QueryUnload(bool&) {
  tarotnumerology::setWelcomePanelVisible(true);
}

void frmTarotNumerologyMain::Form_Unload(bool&) { tarotnumerology::setWelcomePanelVisible(true); }
