/*
 * Builds the numerology input page: three name boxes that upper-case typed a to z, month, day and
 * year lists, and buttons to go on, open a saved reading or exit. "&Next" and "&Open" both pass
 * through accepts, which runs the shared input checks and, on a refusal, shows its message and
 * focuses the control at fault. They then reach beginReading, which stores the reading in the
 * mode's state, hides the page and shows the chooser. The chooser's backToInputPage signal returns
 * to backFromChooser. Form_Load fills the lists after the update reminder, and every unload brings
 * back the welcome panel.
 */
#include "numerology/frmKestruneSoftwareMain.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <map>

#include "numerology/KestruneLook.h"
#include "numerology/KestruneReportWindow.h"
#include "numerology/NumerologyReadingFile.h"
#include "numerology/NumerologyState.h"
#include "numerology/frmKestrune.h"
#include "platform/ChildMenus.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/Calendar.h"
#include "shell/Look.h"
#include "shell/MainFace.h"
#include "shell/Menus.h"
#include "shell/ReadingDialogs.h"
#include "shell/modHelp.h"

using platform::named;
using platform::setTwGeometry;

namespace {

// Only ASCII lower-case codes move: 'a' (97) becomes 'A' (65). Any other key, accented letters
// included, passes unchanged.
void upperCaseTyped(int& keyAscii) {
  if (keyAscii >= 97 && keyAscii <= 122) keyAscii -= 32;
}

// Plain text format keeps a caption's characters from being read as rich-text markup.
QLabel* caption(const QString& text, const QString& name, QWidget* parent) {
  auto* l = named(new QLabel(text, parent), name);
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

frmKestruneSoftwareMain::frmKestruneSoftwareMain() : platform::Form(this, Kind::MdiChild) {
  setObjectName(QStringLiteral("frmKestruneSoftwareMain"));
  setWindowTitle(QStringLiteral("Kestrune Software"));
  shell::standardColours(this);
  setFont(shell::verdana(8.25));

  // The page is one of the program's own surfaces, in the light grey of a
  // form; the menus and the frame follow the desktop.
  const QColor ground = shell::ownColour(QPalette::Window);
  auto* client = shell::fixedClient(this, 6000, 5850, ground);
  shell::ownSurface(client, ground);

  Label61 =
      shell::linkLabel(numerology::forumLine(), QStringLiteral("Label61"), 8.25, false, client);
  setTwGeometry(Label61, 120, 60, 5760, 435);
  connect(Label61, &platform::VbLabel::Click, this, &frmKestruneSoftwareMain::Label61_Click);

  fraNote = named(new QGroupBox(QStringLiteral("Note: "), client), QStringLiteral("fraNote"));
  shell::fillColour(fraNote, Qt::white);
  setTwGeometry(fraNote, 120, 540, 5760, 675);
  Label2 = caption(QStringLiteral("This program has been designed keeping in mind date settings "
                                  "according to MM/DD/YYYY format"),
                   QStringLiteral("Label2"), fraNote);
  Label2->setWordWrap(true);
  setTwGeometry(Label2, 120, 240, 5520, 390);

  cmdOpen = named(new platform::VbButton(QStringLiteral("&Open Previously Saved Reading"), client),
                  QStringLiteral("cmdOpen"));
  cmdOpen->setFont(shell::verdana(9.75, true));
  setTwGeometry(cmdOpen, 120, 1290, 5760, 495);
  connect(cmdOpen, &platform::VbButton::Click, this, &frmKestruneSoftwareMain::cmdOpen_Click);

  fraName = named(new QGroupBox(QStringLiteral("Name"), client), QStringLiteral("fraName"));
  setTwGeometry(fraName, 120, 1860, 5760, 1035);
  lblFirstName = caption(QStringLiteral("* First Name"), QStringLiteral("lblFirstName"), fraName);
  lblMiddleName = caption(QStringLiteral("Middle Name"), QStringLiteral("lblMiddleName"), fraName);
  lblLastName = caption(QStringLiteral("* Last Name"), QStringLiteral("lblLastName"), fraName);
  txtFirstName =
      named(new QLineEdit(fraName), QStringLiteral("txtFirstName"), QStringLiteral("First Name"));
  txtMiddleName =
      named(new QLineEdit(fraName), QStringLiteral("txtMiddleName"), QStringLiteral("Middle Name"));
  txtLastName =
      named(new QLineEdit(fraName), QStringLiteral("txtLastName"), QStringLiteral("Last Name"));
  {
    // Each column steps 1845 twips, a 1785-wide box plus a 60 gap. Boxes start at 120, 1965 and
    // 3810, so the last ends at 5595, inside the 5760-wide frame.
    double x = 120;
    QLabel* labels[] = {lblFirstName, lblMiddleName, lblLastName};
    QLineEdit* boxes[] = {txtFirstName, txtMiddleName, txtLastName};
    for (int i = 0; i < 3; ++i) {
      setTwGeometry(labels[i], x, 270, 1785, 240);
      setTwGeometry(boxes[i], x, 540, 1785, 345);
      labels[i]->setBuddy(boxes[i]);
      x += 1845;
    }
  }
  platform::onKeyPress(txtFirstName, [this](int& k) { txtFirstName_KeyPress(k); });
  platform::onKeyPress(txtMiddleName, [this](int& k) { txtMiddleName_KeyPress(k); });
  platform::onKeyPress(txtLastName, [this](int& k) { txtLastName_KeyPress(k); });

  fraBirthDay =
      named(new QGroupBox(QStringLiteral("* Birth Day"), client), QStringLiteral("fraBirthDay"));
  setTwGeometry(fraBirthDay, 120, 2970, 5760, 1035);
  lblMonth = caption(QStringLiteral("Month"), QStringLiteral("lblMonth"), fraBirthDay);
  lblDate = caption(QStringLiteral("Date"), QStringLiteral("lblDate"), fraBirthDay);
  lblYear = caption(QStringLiteral("Year"), QStringLiteral("lblYear"), fraBirthDay);
  cboMonth = named(new QComboBox(fraBirthDay), QStringLiteral("cboMonth"));
  cboDate = named(new QComboBox(fraBirthDay), QStringLiteral("cboDate"));
  cboYear = named(new QComboBox(fraBirthDay), QStringLiteral("cboYear"));
  platform::nameByShownText(cboMonth, QStringLiteral("Birth month"));
  platform::nameByShownText(cboDate, QStringLiteral("Birth date"));
  platform::nameByShownText(cboYear, QStringLiteral("Birth year"));
  {
    double x = 120;
    QLabel* labels[] = {lblMonth, lblDate, lblYear};
    QComboBox* lists[] = {cboMonth, cboDate, cboYear};
    for (int i = 0; i < 3; ++i) {
      setTwGeometry(labels[i], x, 270, 1785, 240);
      setTwGeometry(lists[i], x, 540, 1785, 345);
      labels[i]->setBuddy(lists[i]);
      // Twelve rows, so the month list opens without scrolling when it has twelve entries.
      lists[i]->setMaxVisibleItems(12);
      x += 1845;
    }
  }

  cmdExit =
      named(new platform::VbButton(QStringLiteral("E&xit"), client), QStringLiteral("cmdExit"));
  setTwGeometry(cmdExit, 3060, 4110, 1335, 375);
  cmdNext =
      named(new platform::VbButton(QStringLiteral("&Next"), client), QStringLiteral("cmdNext"));
  setTwGeometry(cmdNext, 4545, 4110, 1335, 375);
  // As the default button, Next is pressed by Enter from any box or list on the page.
  cmdNext->setDefault(true);
  connect(cmdExit, &platform::VbButton::Click, this, &frmKestruneSoftwareMain::cmdExit_Click);
  connect(cmdNext, &platform::VbButton::Click, this, &frmKestruneSoftwareMain::cmdNext_Click);

  const shell::PromoFrame brand = numerology::promoFrame(client, 0, 4590, 6000, 1215);
  fraFullBrand = brand.fraFullBrand;
  lblFullBrand = brand.lblFullBrand;
  lblCobrand = brand.lblCobrand;
  connect(lblFullBrand, &platform::VbLabel::Click, this,
          &frmKestruneSoftwareMain::lblFullBrand_Click);
  connect(lblCobrand, &platform::VbLabel::Click, this, &frmKestruneSoftwareMain::lblCobrand_Click);

  // Tab order: the three names, the three lists, Next, Exit; then the rest.
  platform::tabOrder({txtFirstName, txtMiddleName, txtLastName, cboMonth, cboDate, cboYear, cmdNext,
                      cmdExit, cmdOpen, Label61, lblFullBrand});

  // Menus.
  using shell::MenuRow;
  shell::MenuTable menus = {
      {MenuRow::Menu, QStringLiteral("&File"), QStringLiteral("nuFile"), &nuFile},
      {MenuRow::Item, QStringLiteral("&Next"), QStringLiteral("mnuNext"), &mnuNext,
       [this] { mnuNext_Click(); }},
      {MenuRow::Item, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), &mnuExit,
       [this] { mnuExit_Click(); }},
      {MenuRow::EndMenu, QString(), QString()},
  };
  // A copy of the shared link names, so the changed update caption applies to this page's menu
  // only.
  shell::LinkMenuNames names = numerology::fileWindowLinks();
  names.updateCaption = QStringLiteral("&Check for Software Update");
  shell::addLinkMenus(menus, names, linkMenus);
  platform::declareMenus(this, shell::buildMenus(this, menus));
}

void frmKestruneSoftwareMain::Form_Load() {
  // The comprehensive report window is loaded (hidden) from the start.
  platform::Forms::get<frmKestruneSoftwareSave>()->RTB->setSelStart(0);
  shell::fixFrame(this, shell::FrameStyle::FixedDialog);
  placeTopCentre();
  modHelp::UpdateReminder();
  // The reminder can wait on the user. If the page was closed meanwhile, the lists must not be
  // filled on a form that is gone.
  if (!stillLoaded()) return;  // the page went while the reminder asked
  // The lists are filled here rather than in the constructor, so the indices below depend on the
  // order shell's entry lists give.
  cboDate->addItems(shell::dayEntries());
  cboMonth->addItems(shell::monthNames());
  cboYear->addItems(shell::yearEntries());
  // The page opens on August 6, 1979.
  cboMonth->setCurrentIndex(7);
  cboDate->setCurrentIndex(5);
  cboYear->setCurrentIndex(79);
}

// Runs on every way out, so the welcome panel returns whenever this page closes.
void frmKestruneSoftwareMain::Form_Unload(bool&) {
  shell::mainface::setWelcomeVisibleWhilePresent(true);
}

// Checks what the page shows now; accepts does the work and the focusing.
bool frmKestruneSoftwareMain::ValidateInput() { return accepts(readingOnPage()); }

// The first input check that fails shows its message and puts the focus on
// its control.
bool frmKestruneSoftwareMain::accepts(const numerology::NumerologyReading& r) {
  // Only the first failing check is reported; no refusal means the reading passes.
  const std::optional<numerology::InputRefusal> refusal = numerology::firstRefusal(r);
  if (!refusal) return true;
  platform::MsgBox(refusal->message, platform::vbInformation);
  // The page may have gone while the message was up.
  if (!stillLoaded()) return false;
  using F = numerology::ReadingField;
  // Maps the refused field to the control that holds it, so the focus lands where the user must
  // correct it.
  const std::map<F, QWidget*> controls = {{F::FirstName, txtFirstName},
                                          {F::MiddleName, txtMiddleName},
                                          {F::LastName, txtLastName},
                                          {F::Month, cboMonth},
                                          {F::Day, cboDate},
                                          {F::Year, cboYear}};
  controls.at(refusal->field)->setFocus();
  return false;
}

void frmKestruneSoftwareMain::cmdNext_Click() {
  // A refused reading stops here, leaving the state and the chooser untouched. On success the page
  // is read a second time, unchanged since the check.
  if (!ValidateInput()) return;
  beginReading(readingOnPage());
}

void frmKestruneSoftwareMain::mnuNext_Click() { cmdNext_Click(); }

// Texts are taken exactly as shown, untrimmed; judging them is left to firstRefusal.
numerology::NumerologyReading frmKestruneSoftwareMain::readingOnPage() const {
  numerology::NumerologyReading r;
  r.firstName = txtFirstName->text();
  r.middleName = txtMiddleName->text();
  r.lastName = txtLastName->text();
  r.month = cboMonth->currentText();
  r.day = cboDate->currentText();
  r.year = cboYear->currentText();
  return r;
}

void frmKestruneSoftwareMain::showReading(const numerology::NumerologyReading& r) {
  txtFirstName->setText(r.firstName);
  txtMiddleName->setText(r.middleName);
  txtLastName->setText(r.lastName);
  // A text not in a list gives -1, which leaves that list with nothing selected. Readings from
  // load have date lines that decode found in the lists.
  cboMonth->setCurrentIndex(cboMonth->findText(r.month, Qt::MatchExactly));
  cboDate->setCurrentIndex(cboDate->findText(r.day, Qt::MatchExactly));
  cboYear->setCurrentIndex(cboYear->findText(r.year, Qt::MatchExactly));
}

// The reading becomes the mode's current one, and the chooser takes over.
void frmKestruneSoftwareMain::beginReading(const numerology::NumerologyReading& r) {
  // The state changes before the chooser appears, so every number it computes reads this reading
  // and starts from zeroed chooser numbers.
  numerology::numerologyState().beginReading(r);
  Hide();
  frmKestrune* chooser = platform::Forms::get<frmKestrune>();
  // beginReading runs on each Next or Open. UniqueConnection keeps a reused chooser from calling
  // backFromChooser more than once per Back.
  connect(chooser, &frmKestrune::backToInputPage, this, &frmKestruneSoftwareMain::backFromChooser,
          Qt::UniqueConnection);
  chooser->Show();
  // The welcome panel stays hidden while the chooser is up; the chooser's own unload decides
  // whether it returns.
  shell::mainface::setWelcomeVisible(false);
}

// The chooser's "&Back": the page again; from the button, with its name
// boxes emptied (the birth date kept).
void frmKestruneSoftwareMain::backFromChooser(bool emptyNames) {
  // The page shows again in any case; only the button's Back clears the names, and the date lists
  // keep their choice.
  Show();
  if (!emptyNames) return;
  txtFirstName->clear();
  txtLastName->clear();
  txtMiddleName->clear();
}

// Reads a saved reading and goes on as "&Next" does: the page shows it and
// its checks apply. The whole file is checked first: one that cannot be
// read, is too large, or whose date lines are not entries of the lists is
// refused and the page keeps what it shows.
void frmKestruneSoftwareMain::cmdOpen_Click() {
  // Empty when the dialog is cancelled.
  const std::optional<QString> path =
      shell::chooseReadingToOpen(QStringLiteral("Kestrune (*.num)|*.num"), QStringLiteral("num"));
  // Cancelled, or the page went while the dialog was up: nothing changes.
  if (!path || !stillLoaded()) return;

  // A chosen path that does not end in "num" gets the shell's refusal message and nothing is read.
  if (!path->endsWith(QLatin1String("num"))) return shell::refuseReadingFile();
  // load refuses a file that cannot be read, is over kMaxFileSize or fails decode; each of these
  // leads to the same refusal message.
  const std::optional<numerology::NumerologyReading> r = NumerologyReadingFile::load(*path);
  if (!r) return shell::refuseReadingFile();
  // The reading is shown before it is checked, so a name the checks refuse is already in its box
  // when the focus moves there.
  showReading(*r);
  // decode checks only name lengths and date entries; the name checks that remain happen here, as
  // for "&Next".
  if (!accepts(*r)) return;
  beginReading(*r);
}

// Exit closes the page, as its close box does; the welcome panel comes back.
void frmKestruneSoftwareMain::cmdExit_Click() { platform::Forms::unload(this); }

// Same unload as the button, so the welcome panel comes back the same way.
void frmKestruneSoftwareMain::mnuExit_Click() { cmdExit_Click(); }

// Only keys typed go through here, each upper-cased before the box takes it.
void frmKestruneSoftwareMain::txtFirstName_KeyPress(int& keyAscii) { upperCaseTyped(keyAscii); }
void frmKestruneSoftwareMain::txtMiddleName_KeyPress(int& keyAscii) { upperCaseTyped(keyAscii); }
void frmKestruneSoftwareMain::txtLastName_KeyPress(int& keyAscii) { upperCaseTyped(keyAscii); }

// The link labels only open pages through modHelp; the page's state is untouched.
void frmKestruneSoftwareMain::Label61_Click() { modHelp::GoToHomePage(); }
void frmKestruneSoftwareMain::lblCobrand_Click() { modHelp::GoToCoBrandPage(); }
void frmKestruneSoftwareMain::lblFullBrand_Click() { modHelp::GoToFullyBrandedPage(); }
