/*
 * Builds the tarot front page, where the querent's name, date of birth (day, month and year
 * lists), country and question are typed in. Next, from the button or the menu, gathers the boxes
 * into a Querent and hands it to the reading's shared state before the spread page shows itself,
 * then hides this page and the main window's welcome. Reset puts back the empty boxes and the
 * default date entries. Exit unloads the page, and unloading shows the welcome again. Every
 * character typed into the name and country boxes passes through refuseKey, which lets only
 * isNameKey codes and Enter through.
 */
#include "tarot/frmTarotFront.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ChildMenus.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "shell/Calendar.h"
#include "shell/Look.h"
#include "shell/MainFace.h"
#include "shell/Menus.h"
#include "shell/PromoFrame.h"
#include "shell/modHelp.h"
#include "tarot/TarotArtwork.h"
#include "tarot/frmTarot.h"

using platform::setTwGeometry;

// The ranges are ASCII 'A'–'Z' and 'a'–'z', so '7' (55), '-' (45) or an accented letter such as
// 233 is refused.
bool tarot::isNameKey(int keyAscii) {
  return (keyAscii >= 65 && keyAscii <= 90) || (keyAscii >= 97 && keyAscii <= 122) ||
         keyAscii == 32 || keyAscii == 8 || keyAscii == 127;
}

// Controls and menus are built here, but the date lists stay empty until Form_Load fills them.
frmTarotFront::frmTarotFront() : platform::Form(this, Kind::MdiChild) {
  setObjectName(QStringLiteral("frmTarotFront"));
  setWindowTitle(QStringLiteral("Dravenna"));
  setWindowIcon(tarot::tarotIcon());
  const QColor ground = shell::ownColour(QPalette::Base);
  shell::ownSurface(this, ground);

  auto* client = shell::fixedClient(this, 5925, 5325, ground);

  Image1 = platform::named(new QLabel(client), QStringLiteral("Image1"));
  // The negative origin and the 9000 by 6000 size let the picture run past the client's left and
  // top edges, so only part of it shows.
  setTwGeometry(Image1, -3060, -870, 9000, 6000);
  Image1->setPixmap(tarot::pageBackground(devicePixelRatioF()));

  Label6 =
      shell::linkLabel(shell::forumInvitation(), QStringLiteral("Label6"), 8.25, false, client);
  setTwGeometry(Label6, 52, 60, 5520, 465);
  connect(Label6, &platform::VbLabel::Click, this, &frmTarotFront::Label6_Click);

  lblName = shell::boldLabel(QStringLiteral("Name"), QStringLiteral("lblName"), 9.75, client);
  setTwGeometry(lblName, 180, 630, 630, 240);
  txtName =
      platform::named(new QLineEdit(client), QStringLiteral("txtName"), QStringLiteral("Name"));
  txtName->setFont(shell::verdana(9.75, true));
  setTwGeometry(txtName, 1620, 510, 3855, 375);
  lblName->setBuddy(txtName);
  // The key code comes by reference: when the handler sets it to 0, the character is not typed.
  platform::onKeyPress(txtName, [this](int& k) { txtName_KeyPress(k); });

  lblAge =
      shell::boldLabel(QStringLiteral("Date of Birth"), QStringLiteral("lblAge"), 9.75, client);
  setTwGeometry(lblAge, 180, 1050, 1365, 240);
  cmbDate = platform::named(new QComboBox(client), QStringLiteral("cmbDate"));
  setTwGeometry(cmbDate, 1620, 960, 975, 360);
  cmbMonth = platform::named(new QComboBox(client), QStringLiteral("cmbMonth"));
  setTwGeometry(cmbMonth, 2700, 960, 1695, 360);
  cmbYear = platform::named(new QComboBox(client), QStringLiteral("cmbYear"));
  setTwGeometry(cmbYear, 4500, 960, 975, 360);
  platform::nameByShownText(cmbDate, QStringLiteral("Date of Birth: day"));
  platform::nameByShownText(cmbMonth, QStringLiteral("Date of Birth: month"));
  platform::nameByShownText(cmbYear, QStringLiteral("Date of Birth: year"));
  // The day, month and year lists share one font, and their popups show at most 12 rows before
  // scrolling.
  for (QComboBox* c : {cmbDate, cmbMonth, cmbYear}) {
    c->setFont(shell::verdana(8.25));
    c->setMaxVisibleItems(12);
  }
  lblAge->setBuddy(cmbDate);

  lblCountry =
      shell::boldLabel(QStringLiteral("Country"), QStringLiteral("lblCountry"), 9.75, client);
  setTwGeometry(lblCountry, 180, 1500, 870, 240);
  txtCountry = platform::named(new QLineEdit(client), QStringLiteral("txtCountry"),
                               QStringLiteral("Country"));
  txtCountry->setFont(shell::verdana(8.25));
  setTwGeometry(txtCountry, 1620, 1410, 3855, 375);
  lblCountry->setBuddy(txtCountry);
  platform::onKeyPress(txtCountry, [this](int& k) { txtCountry_KeyPress(k); });

  lblQuestion =
      shell::boldLabel(QStringLiteral("Question"), QStringLiteral("lblQuestion"), 9.75, client);
  setTwGeometry(lblQuestion, 120, 2437, 975, 240);
  txtQuestion = platform::named(new platform::WholeLinesBox(QString(), client),
                                QStringLiteral("txtQuestion"), QStringLiteral("Question"));
  txtQuestion->setFont(shell::verdana(8.25));
  // Tab moves on to the next control in the tab order instead of typing a tab character into the
  // question.
  txtQuestion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtQuestion->setTabChangesFocus(true);
  setTwGeometry(txtQuestion, 1620, 1890, 3855, 1335);
  lblQuestion->setBuddy(txtQuestion);

  cmdCancel =
      shell::faceButton(QStringLiteral("&Exit"), QStringLiteral("cmdCancel"), 0xC0E0FF, client);
  setTwGeometry(cmdCancel, 1830, 3270, 1215, 375);
  cmdReset =
      shell::faceButton(QStringLiteral("&Reset"), QStringLiteral("cmdReset"), 0xC0E0FF, client);
  setTwGeometry(cmdReset, 3060, 3270, 1215, 375);
  cmdNext = shell::faceButton(QStringLiteral("&Next"), QStringLiteral("cmdNext"), 0xC0E0FF, client);
  setTwGeometry(cmdNext, 4290, 3270, 1215, 375);
  // Enter in the name or country box or a list goes on to the spread page.
  cmdNext->setDefault(true);
  cmdOpen = platform::named(new platform::VbButton(QStringLiteral("&Open Previous Record"), client),
                            QStringLiteral("cmdOpen"));
  cmdOpen->setFont(shell::verdana(8.25, true));
  setTwGeometry(cmdOpen, 1620, 3720, 3855, 495);
  connect(cmdCancel, &platform::VbButton::Click, this, &frmTarotFront::cmdCancel_Click);
  connect(cmdReset, &platform::VbButton::Click, this, &frmTarotFront::cmdReset_Click);
  connect(cmdNext, &platform::VbButton::Click, this, &frmTarotFront::cmdNext_Click);
  connect(cmdOpen, &platform::VbButton::Click, this, &frmTarotFront::cmdOpen_Click);

  // Promotional frame: the business offer covers the co-brand offer.
  shell::PromoFrameLayout promo(0, 4320, 5985, 1215, 5625, 855);
  promo.coBrandLinked = false;
  const shell::PromoFrame frame = shell::promoFrame(client, promo);
  fraFullBrand = frame.fraFullBrand;
  lblCobrand = frame.lblCobrand;
  lblFullBrand = frame.lblFullBrand;

  // Tab order: the four fields, then Next, Reset, Exit.
  platform::tabOrder({txtName, cmbDate, cmbMonth, cmbYear, txtCountry, txtQuestion, cmdNext,
                      cmdReset, cmdCancel, cmdOpen, Label6, lblFullBrand});

  // Menus.
  shell::MenuTable menus = {
      {shell::MenuRow::Menu, QStringLiteral("File"), QStringLiteral("mnuFile"), &mnuFile},
      {shell::MenuRow::Item, QStringLiteral("&Reset"), QStringLiteral("mnuReset"), &mnuReset,
       [this] { mnuReset_Click(); }},
      {shell::MenuRow::Item, QStringLiteral("N&ext"), QStringLiteral("mnuNext"), &mnuNext,
       [this] { mnuNext_Click(); }},
      {shell::MenuRow::Separator, QString(), QStringLiteral("mnuB")},
      {shell::MenuRow::Item, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), &mnuExit,
       [this] { mnuExit_Click(); }},
      {shell::MenuRow::EndMenu, QString(), QString()},
  };
  shell::LinkMenuNames links;
  links.help = QStringLiteral("mnuelp");
  links.helpCaption = QStringLiteral("Help");
  links.online = QStringLiteral("mnuhelp");
  links.onlineCaption = QStringLiteral("Onine &Help");
  links.visit = QStringLiteral("mnuOnline");
  links.visitCaption = QStringLiteral("Visit Us &Online");
  links.separator1 = QStringLiteral("mnuinid");
  links.update = QStringLiteral("mnuupdate");
  links.updateCaption = QStringLiteral("Check For Software Update");
  links.separator2 = QStringLiteral("mnuty");
  links.about = QStringLiteral("mnuSoftware");
  links.aboutCaption = QStringLiteral("About &Software");
  links.donate = QStringLiteral("mnuDon");
  // The link menus are appended to the table before buildMenus runs, so they are built with the
  // File menu in a single pass.
  shell::addLinkMenus(menus, links, linkMenus);
  platform::declareMenus(this, shell::buildMenus(this, menus));

  // Runs after every label exists, so all of them are fitted.
  shell::fitLabels(this);
}

void frmTarotFront::Form_Load() {
  shell::fixFrame(this, shell::FrameStyle::FixedDialog);
  placeTopCentre();
  // The lists are filled before their indexes are set. Day and month start on their first entries
  // and the year on the 81st; cmdReset_Click sets the same three defaults, so the two must be kept
  // in step.
  cmbDate->addItems(shell::dayEntries());
  cmbMonth->addItems(shell::monthNames());
  cmbYear->addItems(shell::yearEntries());
  cmbDate->setCurrentIndex(0);
  cmbMonth->setCurrentIndex(0);
  cmbYear->setCurrentIndex(80);
}

// The querent goes to the reading's state; the spread page (loaded the
// first time, which starts a new record) shows them from there.
void frmTarotFront::cmdNext_Click() {
  // The querent must reach the state before showForQuerent, because the spread page fills its
  // boxes from the state and not from this page.
  tarot::tarotState().meetQuerent(querentOnPage());
  platform::Forms::get<frmTarot>()->showForQuerent();
  // Hidden, not unloaded: Form_Unload does not run, so the welcome stays hidden and the boxes keep
  // what was typed.
  Hide();
  shell::mainface::setWelcomeVisible(false);
}

tarot::TarotReadingState::Querent frmTarotFront::querentOnPage() const {
  tarot::TarotReadingState::Querent q;
  q.name = txtName->text();
  // The three shown texts are joined with single spaces and not checked as a date; entries "5",
  // "May" and "1990" give "5 May 1990".
  q.dateOfBirth = cmbDate->currentText() + QLatin1Char(' ') + cmbMonth->currentText() +
                  QLatin1Char(' ') + cmbYear->currentText();
  q.country = txtCountry->text();
  // Line breaks stay as the box holds them; frmTarot::questionText gives the CR LF form.
  q.question = txtQuestion->toPlainText();
  return q;
}

void frmTarotFront::mnuNext_Click() { cmdNext_Click(); }

void frmTarotFront::cmdReset_Click() {
  // Only the page is cleared; a querent already handed to the reading's state stays there.
  txtName->clear();
  txtCountry->clear();
  txtQuestion->clear();
  cmbDate->setCurrentIndex(0);
  cmbMonth->setCurrentIndex(0);
  cmbYear->setCurrentIndex(80);
  txtName->setFocus();
}

void frmTarotFront::mnuReset_Click() { cmdReset_Click(); }

namespace {
// Typed characters, and each character of a paste or a drop, come here.
// The editing keys (Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+Z ...) do not: they do
// their work in the box, and a paste with a refused character is refused
// whole (platform/TextBoxes.h).
void refuseKey(int& keyAscii, QWidget* box, const QString& message) {
  // Enter is no character of the box: it goes on to the default button,
  // "&Next", as on the other modes' input pages.
  if (keyAscii == 13) return;
  if (tarot::isNameKey(keyAscii)) return;
  // A zeroed code drops the character, and the message then says why.
  keyAscii = 0;
  platform::MsgBox(message, platform::vbInformation);
  // The message box is modal, so the page may have been unloaded while it was up; focus is only
  // returned to a box that still exists.
  if (platform::formLoaded(box)) box->setFocus();
}
}  // namespace

void frmTarotFront::txtName_KeyPress(int& keyAscii) {
  refuseKey(keyAscii, txtName,
            QStringLiteral("Name cannot contain Numbers and Special Characters"));
}

void frmTarotFront::txtCountry_KeyPress(int& keyAscii) {
  refuseKey(keyAscii, txtCountry,
            QStringLiteral("Country cannot contain Numbers and Special Characters"));
}

// Unloading runs Form_Unload, which brings the welcome back.
void frmTarotFront::cmdCancel_Click() { platform::Forms::unload(this); }

void frmTarotFront::mnuExit_Click() { cmdCancel_Click(); }

void frmTarotFront::Label6_Click() { modHelp::GoToHomePage(); }

// The cancel flag is left untouched, so unloading always goes ahead.
void frmTarotFront::Form_Unload(bool&) { shell::mainface::setWelcomeVisible(true); }
