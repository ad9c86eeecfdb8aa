#include "board/frmAuto.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

#include "board/CardDeal.h"
#include "board/CardPictures.h"
#include "platform/App.h"
#include "platform/ChildMenus.h"
#include "platform/Controls.h"
#include "platform/Keyboard.h"
#include "platform/Pictures.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "shell/Artwork.h"
#include "shell/MainFace.h"
#include "shell/Menus.h"
#include "tarot/SpreadSlotLayout.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotReadingState.h"
#include "tarot/modInfo.h"
#include "tarot/modRotate90.h"

using platform::toPx;

namespace {

// The board's client area, in twips, before any card is laid on it.
constexpr double kBoardWidth = 16110;
constexpr double kBoardHeight = 27225;
// The room left past the lowest and rightmost cards: as much as the spreads
// leave above and left of their first row and column.
constexpr double kCardMargin = 120;

// Where each slot lies and how wide its picture is before any layout.
struct DesignSlot {
  double left, top;
  int pictureWidth;
};
constexpr DesignSlot kDesign[frmAuto::kSlotCount] = {
    {6840, 120, 145},   {9120, 3960, 145},  {4560, 3960, 146},  {9120, 7800, 147},
    {4560, 7800, 146},  {6840, 11640, 147}, {4560, 15480, 149}, {9120, 15480, 146},
    {6840, 19320, 145}, {6840, 23160, 145}, {6120, 5640, 143},  {5640, 5640, 144},
    {5160, 5640, 146},  {4680, 5640, 146},  {4200, 5640, 146},  {3720, 5640, 149},
    {3240, 5640, 147},  {2640, 5640, 146},  {2160, 5640, 147},  {1680, 5640, 145},
    {1200, 5640, 145}};

// A slot takes the size of its picture plus its one-pixel border, in
// logical pixels whichever file the picture was read from.
void setSlotPicture(QLabel* slot, const QPixmap& picture) {
  slot->setPixmap(picture);
  const int border = 2 * slot->frameWidth();
  slot->resize(platform::logicalSize(picture) + QSize(border, border));
}

QFont numberFont() {
  QFont f(platform::installedFamily(QStringLiteral("Arial Black")));
  f.setPointSizeF(14.25);
  f.setWeight(QFont::Black);
  return f;
}

// The board's ground, on which the slots lie. The board may be larger than
// the client area, so the ground is a tab stop that the arrow and page keys
// scroll; while it has the focus a dotted frame runs round the part of it
// in sight.
class BoardGround : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QWidget::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(visibleRegion().boundingRect().adjusted(2, 2, -3, -3));
  }
  void focusInEvent(QFocusEvent* e) override {
    QWidget::focusInEvent(e);
    update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QWidget::focusOutEvent(e);
    update();
  }
  // The part in sight changes as the area around scrolls, by whichever
  // route (wheel, scroll bars, keys): the frame follows it.
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    QAbstractScrollArea* area = nullptr;
    for (QWidget* w = parentWidget(); w && !area; w = w->parentWidget())
      area = qobject_cast<QAbstractScrollArea*>(w);
    if (!area || area == scrolledBy_) return;
    scrolledBy_ = area;
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
      connect(bar, &QScrollBar::valueChanged, this, [this] {
        if (hasFocus()) update();
      });
  }

 private:
  QPointer<QAbstractScrollArea> scrolledBy_;
};

}  // namespace

frmAuto::frmAuto() : platform::Form(this, Kind::MdiChild) {
  setObjectName(QStringLiteral("frmAuto"));
  setWindowTitle(QStringLiteral("Dravenna"));
  setWindowIcon(shell::boardIcon());
  // The main window paints its client area black; the board and its menus
  // keep the desktop's colours: the board's ground and its slots are the
  // desktop's text boxes' ground, and the focus frame their text's colour.
  QPalette standard = palette();
  const QPalette app = QApplication::palette();
  for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                    QPalette::Base, QPalette::Text})
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      standard.setColor(group, role, app.color(group, role));
  setPalette(standard);

  client_ = new BoardGround(this);
  client_->setObjectName(QStringLiteral("frmAuto_client"));
  client_->setAccessibleName(QStringLiteral("Spread board"));
  platform::scrollsByKeys(client_);
  client_->setAutoFillBackground(true);
  QPalette ground = client_->palette();
  ground.setColor(QPalette::Window, ground.color(QPalette::Base));
  ground.setColor(QPalette::WindowText, ground.color(QPalette::Text));
  client_->setPalette(ground);
  setCentralWidget(client_);

  IMG = platform::named(new QLabel(client_), QStringLiteral("IMG"));
  platform::setTwGeometry(IMG, 240, 120, 1095, 1095);
  IMG->hide();

  const QFont font = numberFont();
  for (int k = 0; k < kSlotCount; ++k) {
    auto* slot = platform::named(new QLabel(client_), QStringLiteral("p(%1)").arg(k),
                                 QStringLiteral("Position %1").arg(k + 1));
    slot->setFrameStyle(QFrame::Box | QFrame::Plain);
    slot->setLineWidth(1);
    slot->setAutoFillBackground(true);
    QPalette pal = slot->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Text));
    slot->setPalette(pal);
    slot->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    platform::setTwLeft(slot, kDesign[k].left);
    platform::setTwTop(slot, kDesign[k].top);
    setSlotPicture(slot, designPicture(k));
    slot->hide();
    p[std::size_t(k)] = slot;

    auto* number =
        platform::named(new QLabel(QString::number(k + 1), slot), QStringLiteral("lbl(%1)").arg(k));
    number->setFont(font);
    QPalette npal = number->palette();
    npal.setColor(QPalette::Active, QPalette::WindowText, QColor(255, 0, 255));
    npal.setColor(QPalette::Inactive, QPalette::WindowText, QColor(255, 0, 255));
    number->setPalette(npal);
    number->setAttribute(Qt::WA_TranslucentBackground);
    platform::setTwGeometry(number, k == 6 ? 120 : 0, 0, 615, 495);
    number->setEnabled(false);
    number->hide();
    lbl[std::size_t(k)] = number;
  }

  shell::MenuTable menus = {
      {shell::MenuRow::Menu, QStringLiteral("File"), QStringLiteral("mnuFile"), &mnuFile},
      {shell::MenuRow::Item, QStringLiteral("&Start Again"), QStringLiteral("mnuStart"), &mnuStart,
       [this] { mnuStart_Click(); }},
      {shell::MenuRow::Item, QStringLiteral("&Exit"), QStringLiteral("mnuExit"), &mnuExit,
       [this] { mnuExit_Click(); }},
      {shell::MenuRow::EndMenu, QString(), QString()},
  };
  shell::LinkMenuNames links;
  links.online = QStringLiteral("mnuHelpOnline");
  links.visit = QStringLiteral("mnuVisitOnline");
  links.aboutCaption = QStringLiteral("About &Software");
  shell::addLinkMenus(menus, links, linkMenus);
  platform::declareMenus(this, shell::buildMenus(this, menus));

  // The main window's frame sizes the board: it covers the client area
  // beside the report, and is larger where its cards reach past it.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  resize(sizeHint());
}

frmAuto::~frmAuto() = default;

QPixmap frmAuto::designPicture(int k) const {
  return CardPictures::cardBack(kDesign[k].pictureWidth, CardPictures::kCardHeight,
                                devicePixelRatioF());
}

void frmAuto::Form_Load() {
  // A board without a border or caption bar inside the main window, as
  // large as its card area (its menus stand in the main window's bar).
  if (auto* sub = qobject_cast<QMdiSubWindow*>(frame())) {
    sub->setWindowFlags(Qt::FramelessWindowHint);
    sub->resize(size());
  }
  placeTopCentre();

  platform::RichTextBox* report = shell::mainface::reportBox();
  shell::mainface::setQuerentStripVisible(true);
  tarot::TarotReadingState& st = tarot::tarotState();
  {
    // The header is one edit of the report box.
    platform::RichTextBox::Writing writing(report);
    report->setText(QString());
    modInfo::WriteSpreadHeader(report, st.strSpreadName);
  }
  if (st.blnOpenedReading) return;

  switch (CardDeal::methodFor(st.blnAutoCast, st.blnMinorArcana, st.blnMajorArcana,
                              st.blnReverseCards)) {
    case 1:
      DONE1(st.lngCardCount);
      break;
    case 2:
      DONE2(st.lngCardCount);
      break;
    case 3:
      DONE3(st.lngCardCount);
      break;
    case 4:
      DONE4(st.lngCardCount);
      break;
    case 5:
      DONE5(st.lngCardCount);
      break;
    case 6:
      DONE6(st.lngCardCount);
      break;
    default:
      break;
  }
  if (st.blnManualCast &&
      CardDeal::methodFor(true, st.blnMinorArcana, st.blnMajorArcana, st.blnReverseCards) != 0)
    Clear_PicBox();
}

void frmAuto::Form_Unload(bool&) {
  // The window itself goes only once control is back in the event loop,
  // which for a new reading is after its deal: its card pictures are let
  // go now, so that two readings' pictures are never held at once.
  for (QLabel* slot : p)
    if (slot) slot->setPixmap(QPixmap());
  picCard = QPixmap();
  IMG->setPixmap(QPixmap());
  if (shell::mainface::isOpen()) {
    shell::mainface::setWelcomeVisible(true);
    shell::mainface::setQuerentStripVisible(false);
  }
}

bool frmAuto::inPlace() const { return platform::Forms::find<frmAuto>() == this; }

void frmAuto::DONE1(int no) {
  // An opened saved reading is laid out from its own cards, never dealt.
  if (tarot::tarotState().blnOpenedReading) return layOutOpenedReading(no);
  deal(1, no);
}

void frmAuto::layOutOpenedReading(int no) {
  tarot::TarotReadingState& st = tarot::tarotState();
  if (!st.blnOpenedReading) return;
  const int index = st.beginLayingOutOpened(no);
  if (index < 0) return;
  layOutSpread(index);
  std::vector<CardFace> faces;
  for (int k = 0; k < no; ++k) {
    const int c = st.lngOpenedCards.at(k);
    faces.push_back(
        {k, c, modInfo::IsInArray(c, st.lngOpenedReversed) ? Turn::Reversed : Turn::Upright});
  }
  // The crossing card always lies upright across the first card, whatever
  // the file says of it; its report entry still follows the file.
  const int crossing = SpreadSlotLayout::crossingSlot(index);
  if (crossing >= 0) faces.push_back({crossing, st.lngOpenedCards.at(crossing), Turn::Crossing});
  // The pictures are read on worker threads while the report is written.
  readFacesAhead(faces);
  platform::RichTextBox* report = shell::mainface::reportBox();
  report->setText(QString());
  {
    // Header and cards are one edit of the report box.
    platform::RichTextBox::Writing writing(report);
    modInfo::WriteSpreadHeader(report, st.strOpenedSpreadName);
    modInfo::WriteReadingCards(report, st.lngOpenedCards, st.lngOpenedReversed);
  }
  showCards(faces);
  // The opened reading becomes the current one, so Save writes it again as
  // it was read and later readings start from it like from a dealt one.
  st.adoptOpenedReading(no);
}
void frmAuto::DONE2(int no) { deal(2, no); }
void frmAuto::DONE3(int no) { deal(3, no); }
void frmAuto::DONE4(int no) { deal(4, no); }
void frmAuto::DONE5(int no) { deal(5, no); }
void frmAuto::DONE6(int no) { deal(6, no); }

void frmAuto::deal(int method, int no) {
  if (!inPlace()) return;
  const CardDeal::Rule& rule = CardDeal::rule(method);
  tarot::TarotReadingState& st = tarot::tarotState();
  // Each deal is made for its own reading options only.
  if (st.blnMinorArcana != rule.minorArcana || st.blnMajorArcana != rule.majorArcana ||
      st.blnReverseCards != rule.reverseCards)
    return;
  const int spread = SpreadSlotLayout::lookup(no, st.strSpreadName);
  if (spread < 0) return;
  const int crossing = SpreadSlotLayout::crossingSlot(spread);

  const std::optional<CardDeal::Dealt> dealt = CardDeal::draw(rule, no, crossing);
  if (!dealt) return;

  st.recordDeal(dealt->cards, dealt->reversed, rule.emptiesReversedList);
  if (no > 0) lngCard = dealt->cards.back();

  std::vector<CardFace> faces;
  for (int k = 0; k < no; ++k) {
    const Turn turn = k == crossing                     ? Turn::Crossing
                      : dealt->reversed[std::size_t(k)] ? Turn::Reversed
                                                        : Turn::Upright;
    faces.push_back({k, dealt->cards[std::size_t(k)], turn});
  }
  // The pictures are read on worker threads while the board is laid out.
  readFacesAhead(faces);
  layOutSpread(spread);
  {
    // The report is written while the pictures are still being read. One
    // edit of the report box: the view goes to the report's top once.
    platform::RichTextBox* report = shell::mainface::reportBox();
    platform::RichTextBox::Writing writing(report);
    modInfo::WriteReadingCards(report, st.lngChosenCards, st.lngReversedCards);
    report->setSelStart(0);
  }
  showCards(faces);
}

void frmAuto::Clear_PicBox() {
  for (int k = 0; k <= 9; ++k) p[std::size_t(k)]->setPixmap(QPixmap());
}

void frmAuto::layOutSpread(int spreadIndex) {
  const auto& places = SpreadSlotLayout::positions(spreadIndex);
  for (int k = 0; k < kSlotCount; ++k) {
    QLabel* slot = p[std::size_t(k)];
    QLabel* number = lbl[std::size_t(k)];
    if (k < int(places.size())) {
      // A reused slot may still hold a turned card of an earlier reading.
      setSlotPicture(slot, designPicture(k));
      slot->setAccessibleName(QStringLiteral("Position %1").arg(k + 1));
      platform::setTwLeft(slot, places[std::size_t(k)].left);
      platform::setTwTop(slot, places[std::size_t(k)].top);
      slot->show();
      number->setEnabled(true);
      number->show();
    } else {
      slot->hide();
      number->setEnabled(false);
      number->hide();
    }
  }
  cardsMoved();
}

void frmAuto::placeSlot(int spreadIndex, int k) {
  if (k < 0 || k >= kSlotCount) return;
  QLabel* slot = p[std::size_t(k)];
  const auto& places = SpreadSlotLayout::positions(spreadIndex);
  if (k < int(places.size())) {
    platform::setTwLeft(slot, places[std::size_t(k)].left);
    platform::setTwTop(slot, places[std::size_t(k)].top);
  }
  lbl[std::size_t(k)]->setEnabled(true);
  lbl[std::size_t(k)]->show();
  slot->show();
  cardsMoved();
}

QRect frmAuto::cardsExtent() const {
  QRect cards;
  for (int k = 0; k < kSlotCount; ++k) {
    const QLabel* slot = p[std::size_t(k)];
    if (slot->isHidden()) continue;
    cards |= slot->geometry();
    const QLabel* number = lbl[std::size_t(k)];
    if (!number->isHidden()) cards |= QRect(number->mapTo(client_, QPoint(0, 0)), number->size());
  }
  return cards;
}

QSize frmAuto::minimumSizeHint() const {
  const QRect cards = cardsExtent();
  return cards.isEmpty() ? QSize(0, 0) : QSize(cards.right() + 1, cards.bottom() + 1);
}

QSize frmAuto::sizeHint() const {
  const QRect cards = cardsExtent();
  if (cards.isEmpty()) return QSize(toPx(kBoardWidth), toPx(kBoardHeight));
  const int margin = toPx(kCardMargin);
  return QSize(cards.right() + 1 + margin, cards.bottom() + 1 + margin);
}

// The client area sizes the board (shell/ClientArea.h); the board only
// says when its cards reach elsewhere.
void frmAuto::cardsMoved() {
  if (layingCards_) return;
  const QRect cards = cardsExtent();
  if (cards == toldExtent_) return;
  toldExtent_ = cards;
  sizeHintChanged();
}

void frmAuto::readFacesAhead(const std::vector<CardFace>& faces) {
  std::vector<int> cards, reversed;
  for (const CardFace& f : faces) {
    if (std::find(cards.begin(), cards.end(), f.card) == cards.end()) cards.push_back(f.card);
    if (f.turn == Turn::Reversed) reversed.push_back(f.card);
  }
  facesAhead_ = std::make_unique<CardPictures::FacesAhead>(tarot::tarotState().strDeckLetter, cards,
                                                           reversed, devicePixelRatioF());
}

void frmAuto::showCards(const std::vector<CardFace>& faces) {
  // A deal of the board's own has started reading them already, before it
  // wrote the report.
  if (!facesAhead_) readFacesAhead(faces);
  {
    QScopedValueRollback<bool> laying(layingCards_, true);
    for (const CardFace& f : faces) showCard(f.k, f.card, f.turn);
  }
  facesAhead_.reset();
  cardsMoved();
}

void frmAuto::showCard(int k, int card, Turn turn) {
  if (k < 0 || k >= kSlotCount) return;
  QLabel* slot = p[std::size_t(k)];
  const QPixmap face = facesAhead_ ? facesAhead_->face(card)
                                   : CardPictures::cardFace(tarot::tarotState().strDeckLetter, card,
                                                            devicePixelRatioF());
  QString name = TarotCardTable::name(card);
  if (face.isNull()) {
    // No earlier card may show through: a plain back, crosswise for the
    // crossing card so the cross keeps its shape.
    setSlotPicture(slot, CardPictures::cardBack(CardPictures::kCardWidth, CardPictures::kCardHeight,
                                                devicePixelRatioF()));
    if (turn == Turn::Crossing) modRotate90::RotatePicture90(slot);
  } else if (turn == Turn::Reversed) {
    picCard = face;
    IMG->setPixmap(picCard);
    // A face read ahead comes with its half turn, made on a worker thread;
    // laid in the slot it fills, it is what the turn of the slot gives.
    const QPixmap turned = facesAhead_ ? facesAhead_->halfTurnedFace(card) : QPixmap();
    if (!turned.isNull() && turned.size() == face.size()) {
      setSlotPicture(slot, turned);
    } else {
      setSlotPicture(slot, IMG->pixmap());
      modRotate90::RotatePicture180(slot);
    }
    name = TarotCardTable::reversedName(card);
  } else {
    setSlotPicture(slot, face);
    if (turn == Turn::Crossing) modRotate90::RotatePicture90(slot);
  }
  slot->setAccessibleName(QStringLiteral("Position %1: %2").arg(k + 1).arg(name));
  // A card turned across another takes other room than the card back.
  cardsMoved();
}

void frmAuto::mnuStart_Click() {}
void frmAuto::mnuExit_Click() {}
