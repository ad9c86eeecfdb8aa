#include "tarot/frmTarot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/ChildMenus.h"
#include "platform/Pictures.h"
#include "platform/RichTextBox.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "platform/ValueBox.h"
#include "shell/Look.h"
#include "shell/MainFace.h"
#include "shell/Menus.h"
#include "shell/PromoFrame.h"
#include "shell/modHelp.h"
#include "tarot/BoardLink.h"
#include "tarot/TarotArtwork.h"
#include "tarot/TarotLook.h"
#include "tarot/TarotReadingState.h"
#include "tarot/TarotSpreadTable.h"

using platform::setTwGeometry;

namespace {

const quint32 kButtonFace = 0xC0E0FF;
const quint32 kRed = 0x0000FF;

QLineEdit* querentBox(const QString& name, const QString& accessible, QWidget* parent) {
  auto* t = platform::named(new platform::ValueBox(parent), name, accessible);
  t->setFont(shell::verdana(8.25));
  return t;
}

}  // namespace

QString tarot::deckName(int index) {
  return index == 0 ? QStringLiteral("Brevanth Tarot Deck")
                    : QStringLiteral("Marseilles Tarot Deck");
}

QString tarot::deckLetter(int index) {
  return index == 0 ? QStringLiteral("r") : QStringLiteral("m");
}

void tarot::showQuerentInStrip() {
  const tarot::TarotReadingState::Querent& q = tarot::tarotState().querent;
  shell::mainface::setQuerent({q.name, q.dateOfBirth, q.country, q.question});
}

void tarot::pauseKeepingPaint(int ms) {
  // Short sleeps with the pending paint and timer events run between them,
  // so the please-wait panel stays drawn; clicks and keys wait.
  const int slice = 50;
  for (int left = ms; left > 0; left -= slice) {
    platform::DoEvents();
    platform::Sleep(qMin(slice, left));
  }
}

frmTarot::frmTarot() : platform::Form(this, Kind::MdiChild) {
  setObjectName(QStringLiteral("frmTarot"));
  setWindowTitle(QStringLiteral("Dravenna"));
  setWindowIcon(tarot::tarotIcon());
  const QColor ground = shell::ownColour(QPalette::Base);
  shell::ownSurface(this, ground);

  auto* client = shell::fixedClient(this, 8880, 6195, ground);
  client->setFont(shell::verdana(8.25));

  background = platform::named(new QLabel(client), QStringLiteral("frmTarot_picture"));
  background->setPixmap(tarot::pageBackground(devicePixelRatioF()));
  background->setGeometry(0, 0, 600, 400);

  Label6 =
      shell::linkLabel(shell::forumInvitation(), QStringLiteral("Label6"), 8.25, false, client);
  Label6->setAlignment(Qt::AlignCenter);
  setTwGeometry(Label6, 1710, 30, 5460, 465);
  connect(Label6, &platform::VbLabel::Click, this, &frmTarot::Label6_Click);

  // The querent's details, as the front page handed them on.
  lblName = shell::boldLabel(QStringLiteral("Name"), QStringLiteral("lblName"), 8.25, client);
  setTwGeometry(lblName, 120, 510, 555, 195);
  txtName = querentBox(QStringLiteral("txtName"), QStringLiteral("Name"), client);
  setTwGeometry(txtName, 1020, 495, 1575, 285);
  lblDOB =
      shell::boldLabel(QStringLiteral("Date of Birth"), QStringLiteral("lblDOB"), 8.25, client);
  setTwGeometry(lblDOB, 2760, 510, 1230, 195);
  txtDOB = querentBox(QStringLiteral("txtDOB"), QStringLiteral("Date of Birth"), client);
  setTwGeometry(txtDOB, 4200, 495, 1575, 285);
  lblCountry =
      shell::boldLabel(QStringLiteral("Country"), QStringLiteral("lblCountry"), 8.25, client);
  setTwGeometry(lblCountry, 6000, 510, 765, 195);
  txtCountry = querentBox(QStringLiteral("txtCountry"), QStringLiteral("Country"), client);
  setTwGeometry(txtCountry, 6960, 495, 1575, 285);
  lblQ = shell::boldLabel(QStringLiteral("Question"), QStringLiteral("lblQ"), 8.25, client);
  setTwGeometry(lblQ, 120, 1080, 855, 255);
  txtQ = platform::named(new platform::WholeLinesBox(QString(), client), QStringLiteral("txtQ"),
                         QStringLiteral("Question"));
  txtQ->setFont(shell::verdana(8.25));
  txtQ->setReadOnly(true);
  txtQ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtQ->setTabChangesFocus(true);
  setTwGeometry(txtQ, 1080, 1080, 4125, 375);

  // Deck and spread.
  Label4[0] =
      shell::boldLabel(QStringLiteral("Select Deck"), QStringLiteral("Label4(0)"), 8.25, client);
  shell::textColour(Label4[0], platform::vbColor(kRed));
  setTwGeometry(Label4[0], 5280, 960, 1140, 195);
  cboCards = platform::named(new QComboBox(client), QStringLiteral("cboCards"));
  platform::nameByShownText(cboCards, QStringLiteral("Select Deck"));
  setTwGeometry(cboCards, 5280, 1230, 3495, 315);
  Label4[1] =
      shell::boldLabel(QStringLiteral("Select Spread"), QStringLiteral("Label4(1)"), 8.25, client);
  shell::textColour(Label4[1], platform::vbColor(kRed));
  setTwGeometry(Label4[1], 5280, 1620, 1350, 195);
  lstOption = platform::named(new QListWidget(client), QStringLiteral("lstOption"),
                              QStringLiteral("Select Spread"));
  lstOption->setSelectionMode(QAbstractItemView::SingleSelection);
  setTwGeometry(lstOption, 5280, 1890, 3495, 1230);
  Label4[0]->setBuddy(cboCards);
  Label4[1]->setBuddy(lstOption);

  // Part of the deck and reversed cards.
  frmArcane = platform::named(new QGroupBox(QStringLiteral("Select One Option"), client),
                              QStringLiteral("frmArcane"));
  setTwGeometry(frmArcane, 5280, 3210, 3495, 615);
  chkHA = platform::named(new QCheckBox(QStringLiteral("Major Arcana"), frmArcane),
                          QStringLiteral("chkHA"), QStringLiteral("Major Arcana"));
  setTwGeometry(chkHA, 240, 240, 1455, 255);
  chkLA = platform::named(new QCheckBox(QStringLiteral("Minor Arcana"), frmArcane),
                          QStringLiteral("chkLA"), QStringLiteral("Minor Arcana"));
  setTwGeometry(chkLA, 1800, 240, 1455, 255);
  chkRev = platform::named(new QCheckBox(client), QStringLiteral("chkRev"),
                           QStringLiteral("Allow Reverse Cards"));
  setTwGeometry(chkRev, 6000, 3990, 225, 195);
  // Only its box shows. The style draws the box taller than the 195 twips
  // given for it, so the control grows to the style's size, from the same
  // top left corner, and the box shows whole (as the arcana boxes do).
  chkRev->resize(chkRev->size().expandedTo(chkRev->sizeHint()));
  chkRev->setChecked(true);
  Label3 = shell::boldLabel(QStringLiteral("Allow Reverse Cards"), QStringLiteral("Label3"), 8.25,
                            client);
  setTwGeometry(Label3, 6300, 3990, 1995, 195);
  Label3->setBuddy(chkRev);

  // The selected spread's description and layout picture.
  txtDisp = platform::named(new QPlainTextEdit(client), QStringLiteral("txtDisp"),
                            QStringLiteral("Spread description"));
  txtDisp->setFont(shell::verdana(8.25, true));
  txtDisp->setReadOnly(true);
  txtDisp->setTabChangesFocus(true);
  setTwGeometry(txtDisp, 120, 1530, 2775, 3735);
  pctCard = platform::named(new QLabel(client), QStringLiteral("pctCard"),
                            QStringLiteral("Spread layout"));
  pctCard->setFrameShape(QFrame::Box);
  pctCard->setAlignment(Qt::AlignCenter);
  shell::fillColour(pctCard, Qt::white);
  pctCard->setFocusPolicy(Qt::TabFocus);
  setTwGeometry(pctCard, 3000, 1530, 2175, 3735);

  cmdManual =
      shell::faceButton(QStringLiteral("Manual"), QStringLiteral("cmdManual"), kButtonFace, client);
  setTwGeometry(cmdManual, 5430, 4410, 1575, 375);
  cmdAuto =
      shell::faceButton(QStringLiteral("AutoCast"), QStringLiteral("cmdAuto"), kButtonFace, client);
  setTwGeometry(cmdAuto, 7200, 4410, 1575, 375);
  cmdBack =
      shell::faceButton(QStringLiteral("Back"), QStringLiteral("cmdBack"), kButtonFace, client);
  setTwGeometry(cmdBack, 5430, 4890, 1575, 375);
  cmdCancel =
      shell::faceButton(QStringLiteral("Exit"), QStringLiteral("cmdCancel"), kButtonFace, client);
  setTwGeometry(cmdCancel, 7200, 4890, 1575, 375);
  connect(cmdManual, &platform::VbButton::Click, this, &frmTarot::cmdManual_Click);
  connect(cmdAuto, &platform::VbButton::Click, this, &frmTarot::cmdAuto_Click);
  connect(cmdBack, &platform::VbButton::Click, this, &frmTarot::cmdBack_Click);
  connect(cmdCancel, &platform::VbButton::Click, this, &frmTarot::cmdCancel_Click);

  // The please-wait panel, shown by AutoCast.
  const tarot::PleaseWaitPanel wait = tarot::pleaseWaitPanel(client, 1860, 1860);
  picMessage = wait.panel;
  Label1 = wait.Label1;
  Label2 = wait.Label2;

  // Promotional frame: the business offer lies over the co-brand offer;
  // neither reacts to a click on this page.
  shell::PromoFrameLayout promo(0, 5400, 8865, 855, 8625, 615);
  promo.fullBrandTopOffset = -5;
  promo.centred = true;
  promo.fullBrandLinked = false;
  promo.coBrandLinked = false;
  const shell::PromoFrame frame = shell::promoFrame(client, promo);
  fraFullBrand = frame.fraFullBrand;
  lblCobrand = frame.lblCobrand;
  lblFullBrand = frame.lblFullBrand;
  lblFullBrand->setFocusPolicy(Qt::NoFocus);

  picMessage->raise();

  // Tab order: list, arcana boxes, the four buttons, description,
  // reversal box, picture, then the deck list, the querent's boxes and the
  // forum link.
  platform::tabOrder({lstOption, chkHA, chkLA, cmdAuto, cmdManual, cmdBack, cmdCancel, txtDisp,
                      chkRev, pctCard, cboCards, txtName, txtDOB, txtCountry, txtQ, Label6});

  // Menus.
  shell::MenuTable menus = {
      {shell::MenuRow::Menu,
       QStringLiteral("&File"),
       QStringLiteral("mnuFile"),
       &mnuFile,
       {},
       false},  // switched off; nothing switches it on
      {shell::MenuRow::Menu, QStringLiteral("&Choose Scenario"), QStringLiteral("mnuSpread"),
       &mnuSpread},
  };
  for (int k = 0; k < TarotSpreadTable::kSpreadCount; ++k) {
    const TarotSpreadTable::MenuItem& item = TarotSpreadTable::row(k).menu;
    menus.push_back({shell::MenuRow::Item, item.caption, item.name, &mnuSpreadItem[std::size_t(k)],
                     [this, k] { mnuSpread_Click(k); }});
  }
  const shell::MenuTable fileRest = {
      {shell::MenuRow::EndMenu, QString(), QString()},
      {shell::MenuRow::Separator, QString(), QStringLiteral("mnubl")},
      {shell::MenuRow::Item, QStringLiteral("&Manual"), QStringLiteral("mnuManual"), &mnuManual,
       [this] { cmdManual_Click(); }},
      {shell::MenuRow::Item, QStringLiteral("Auto&Cast"), QStringLiteral("mnuCast"), &mnuCast,
       [this] { mnuCast_Click(); }},
      {shell::MenuRow::Item, QStringLiteral("Back"), QStringLiteral("mnuBack"), &mnuBack,
       [this] { cmdBack_Click(); }},
      {shell::MenuRow::Separator, QString(), QStringLiteral("mnuSep")},
      {shell::MenuRow::Item, QStringLiteral("&Exit"), QStringLiteral("mnuExit"), &mnuExit,
       [this] { mnuExit_Click(); }},
      {shell::MenuRow::EndMenu, QString(), QString()},
  };
  menus.insert(menus.end(), fileRest.begin(), fileRest.end());
  shell::LinkMenuNames links;
  links.about = QStringLiteral("mnuSoftware");
  shell::addLinkMenus(menus, links, linkMenus);
  platform::declareMenus(this, shell::buildMenus(this, menus));

  shell::fitLabels(this);
}

void frmTarot::Form_Load() {
  shell::fixFrame(this, shell::FrameStyle::FixedNoMax);
  placeTopCentre();

  // The deck list; selecting its first entry sets the deck letter.
  cboCards->addItem(tarot::deckName(0));
  cboCards->addItem(tarot::deckName(1));
  cboCards->setCurrentIndex(0);
  cboCards_Click();
  connect(cboCards, &QComboBox::currentIndexChanged, this, &frmTarot::cboCards_Click);

  // A new visit starts a new reading record; a saved reading read back
  // earlier keeps its fields, and the querent handed on stays.
  tarot::tarotState().beginVisit();
  showQuerent();

  for (int k = 0; k < TarotSpreadTable::kSpreadCount; ++k)
    lstOption->addItem(TarotSpreadTable::row(k).listText);
  txtDisp->setPlainText(TarotSpreadTable::row(0).description);
  showSpreadPicture(0);
  connect(lstOption, &QListWidget::currentRowChanged, this, &frmTarot::lstOption_Click);
  lstOption->setCurrentRow(0);

  connect(chkHA, &QCheckBox::toggled, this, &frmTarot::chkHA_Click);
  connect(chkLA, &QCheckBox::toggled, this, &frmTarot::chkLA_Click);
  connect(chkRev, &QCheckBox::clicked, this, &frmTarot::chkRev_Click);
  lstOption->setFocus();
}

void frmTarot::showForQuerent() {
  showQuerent();
  Show();
}

void frmTarot::showQuerent() {
  const tarot::TarotReadingState::Querent& q = tarot::tarotState().querent;
  txtName->setText(q.name);
  txtDOB->setText(q.dateOfBirth);
  txtCountry->setText(q.country);
  txtQ->setPlainText(q.question);
}

void frmTarot::cboCards_Click() {
  tarot::tarotState().chooseDeck(tarot::deckLetter(cboCards->currentIndex()));
}

void frmTarot::lstOption_Click() {
  const int index = lstOption->currentRow();
  tarot::tarotState().chooseSpread(index);
  i = index;
  showSpreadPicture(i);
  SetSpreadInfo(i);
}

void frmTarot::showSpreadPicture(int index) {
  // A picture that cannot be read leaves the previous one in place; a large
  // one is shrunk to fit the box whole.
  const QPixmap pic =
      platform::loadPicture(TarotSpreadTable::picturePath(index), pctCard->devicePixelRatioF());
  if (pic.isNull()) return;
  shell::setPictureFitted(pctCard, pic);
}

void frmTarot::SetSpreadInfo(int index) {
  MaxCardInSet = index;
  if (index < 0 || index >= TarotSpreadTable::kSpreadCount) return;
  const TarotSpreadTable::Spread& spread = TarotSpreadTable::row(index);
  txtDisp->setPlainText(spread.description);
  no = spread.positions;
}

// At most one arcana box is ticked: ticking one unticks the other.
void frmTarot::chkHA_Click() {
  if (chkHA->isChecked() && chkLA->isChecked()) chkLA->setChecked(false);
}

void frmTarot::chkLA_Click() {
  if (chkLA->isChecked() && chkHA->isChecked()) chkHA->setChecked(false);
}

// The reversal box keeps whatever the click made of it.
void frmTarot::chkRev_Click() {}

tarot::TarotReadingState::Choice frmTarot::choice() const {
  tarot::TarotReadingState::Choice c;
  const QListWidgetItem* selected = lstOption->currentItem();
  c.spreadName = selected ? selected->text() : QString();
  c.cardCount = no;
  c.deckLetter = tarot::deckLetter(cboCards->currentIndex());
  c.minorArcana = chkLA->isChecked();
  c.majorArcana = chkHA->isChecked();
  c.reverseCards = chkRev->isChecked();
  return c;
}

void frmTarot::startReading(tarot::TarotReadingState::Choice choice, bool manual) {
  // Every reading starts clean: a board or pick window still up from the
  // last reading goes (so that its load runs afresh), the card lists are
  // emptied and the deck is the one this page shows.
  tarot::unloadBoard();
  if (manual) tarot::unloadManualPick();
  choice.manual = manual;
  // A manual reading counts as cast by hand only when its button was
  // pressed, not when the File menu runs it.
  choice.castByHand = cmdManual->value();
  tarot::tarotState().beginReading(choice);
}

void frmTarot::cmdAuto_Click() {
  // The choice is taken before the please-wait panel shows; the pause
  // holds the person's input, so it is still what the page shows after.
  const tarot::TarotReadingState::Choice handedOver = choice();
  picMessage->setVisible(true);
  repaint();
  if (!handedOver.reverseCards) tarot::pauseKeepingPaint(3000);
  // The page may have gone during the pause (a mode switch): no reading.
  if (!stillLoaded()) return;

  startReading(handedOver, false);
  tarot::showBoardForAutoCast();

  shell::mainface::showReportPanel();
  tarot::showQuerentInStrip();
  tarot::placeBoardTopLeft();
  Hide();
  shell::mainface::setWelcomeVisible(false);
  // The reading is handed over to the report panel, shown from its
  // beginning: Save is next.
  shell::mainface::showReportBeginning();
  shell::mainface::focusSave();
}

void frmTarot::cmdManual_Click() {
  startReading(choice(), true);
  tarot::showManualPick();
  Hide();
  shell::mainface::setWelcomeVisible(false);
}

void frmTarot::cmdBack_Click() {
  tarot::showFrontPage();
  platform::Forms::unload(this);
  shell::mainface::setWelcomeVisible(false);
}

void frmTarot::cmdCancel_Click() { platform::Forms::unload(this); }

void frmTarot::Form_Unload(bool&) {
  // The hand-over leaves the welcome panel to the windows it hands over to.
  if (!cmdAuto->value() && !cmdManual->value()) shell::mainface::setWelcomeVisible(true);
}

void frmTarot::mnuCast_Click() {
  cmdAuto->click();
  if (!stillLoaded()) return;  // gone during AutoCast's pause
  picMessage->setVisible(true);
  repaint();
  tarot::tarotState().castAutomatically();
  tarot::showBoardForAutoCast();
  platform::Forms::unload(this);
}

void frmTarot::mnuExit_Click() {
  platform::Forms::unload(this);
  platform::Forms::unloadByName(QStringLiteral("frmTarotFront"));
}

void frmTarot::mnuSpread_Click(int index) {
  if (index < 0 || index >= TarotSpreadTable::kSpreadCount) return;
  const QString text = platform::stripAccel(TarotSpreadTable::row(index).menu.caption);
  const QList<QListWidgetItem*> found = lstOption->findItems(text, Qt::MatchFixedString);
  if (!found.isEmpty()) lstOption->setCurrentItem(found.first());
}

void frmTarot::Label6_Click() { modHelp::GoToHomePage(); }

QString frmTarot::questionText() const { return platform::plainText(txtQ); }
