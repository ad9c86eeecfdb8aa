#include "shell/frmMDI.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <cmath>

#include "platform/ChildMenus.h"
#include "platform/Focus.h"
#include "platform/Services.h"
#include "platform/SingleInstance.h"
#include "platform/Twips.h"
#include "platform/ValueBox.h"
#include "shell/Artwork.h"
#include "shell/ClientArea.h"
#include "shell/Look.h"
#include "shell/Menus.h"
#include "shell/PromoFrame.h"
#include "shell/ReadingDialogs.h"
#include "shell/ReportWriter.h"
#include "shell/ShellWindows.h"
#include "shell/modHelp.h"

using platform::setTwGeometry;
using platform::toPx;
using platform::vbColor;
using shell::fillColour;
using shell::greyButton;
using shell::textColour;
using shell::verdana;

namespace {

QLabel* stripLabel(const QString& caption, const QString& name, QWidget* parent) {
  auto* l = platform::named(new QLabel(caption, parent), name);
  l->setFont(verdana(8.25, true));
  return l;
}

// The welcome panel: it takes its design height while the window has room
// for it, and gives up height when the window has not (on a small screen),
// so that the docked strips below it stay whole.
class WelcomePanel : public QWidget {
 public:
  WelcomePanel(int height, QWidget* parent) : QWidget(parent), height_(height) {
    setMaximumHeight(height);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  }
  QSize sizeHint() const override { return QSize(0, height_); }

 private:
  int height_;
};

// The querent strip's two rows of fields end at the country box (first
// row) and at the question box (second row). Save and Print keep to the
// window's right edge beside the first row's fields, or, where the window
// is too narrow for that, beside the question box, which then ends a gap
// before Save where the window is narrower still.
constexpr double kCountryLeft = 8400, kCountryWidth = 2445;
constexpr double kQuestionLeft = 1110, kQuestionWidth = 7485;
constexpr double kStripButtonWidth = 1695;
constexpr double kStripButtonTop = 240, kStripButtonSecondRowTop = 420;
// Between Save and Print, and between Print and the window's right edge.
constexpr double kStripButtonGap = 100, kStripButtonMargin = 300;
// Between the bottom strip's link and Exit, and between Exit and the
// window's right edge.
constexpr double kExitMargin = 120;
// On a screen narrower than the strips need, the room the window leaves
// beside itself for a window manager's frame: the frame's left and right
// borders are a pixel or a few wide.
constexpr int kFrameAllowance = 16;

QLineEdit* stripBox(const QString& name, const QString& accessible, QWidget* parent) {
  auto* t = platform::named(new platform::ValueBox(parent), name, accessible);
  t->setFont(verdana(8.25));
  t->setText(QStringLiteral("aa"));
  return t;
}

}  // namespace

frmMDI::frmMDI() : platform::Form(this, Kind::MdiHost) {
  setObjectName(QStringLiteral("frmMDI"));
  setWindowTitle(QStringLiteral("Auravane v1.15"));
  setWindowIcon(shell::programIcon());

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("frmMDI_client"));
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  setCentralWidget(central);

  // Banner strip.
  Picture6 = platform::named(new QWidget(central), QStringLiteral("Picture6"));
  Picture6->setFixedHeight(toPx(560));
  shell::ownSurface(Picture6, vbColor(0xFFC0C0));
  Picture6->setCursor(Qt::PointingHandCursor);
  lblQuorvaleBanner = platform::named(new platform::VbLabel(shell::forumInvitation(), Picture6),
                                      QStringLiteral("lblQuorvaleBanner"));
  lblQuorvaleBanner->setFont(verdana(9.75, true, true));
  lblQuorvaleBanner->setAlignment(Qt::AlignCenter);
  lblQuorvaleBanner->setWordWrap(true);
  textColour(lblQuorvaleBanner, Qt::black);
  lblQuorvaleBanner->setLinkPointer(true);
  setTwGeometry(lblQuorvaleBanner, 960, 0, 9480, 465);
  column->addWidget(Picture6);

  // Mode strip.
  Picture1 = platform::named(new QWidget(central), QStringLiteral("Picture1"));
  Picture1->setFixedHeight(toPx(900));
  fillColour(Picture1, palette().color(QPalette::Button));
  picButtonContainer = platform::named(new QFrame(Picture1), QStringLiteral("picButtonContainer"));
  // One button per mode, each with its icon in front, a step apart.
  const std::vector<shell::Mode>& modes = shell::modes();
  constexpr double kModeStep = 3600;
  setTwGeometry(picButtonContainer, 0, 0, kModeStep * double(modes.size()) + 135, 800);
  for (int i = 0; i < int(modes.size()); ++i) {
    const shell::Mode& mode = modes[size_t(i)];
    const double left = kModeStep * i;
    auto* button =
        greyButton(mode.caption, QStringLiteral("cmdSelectOption(%1)").arg(i), picButtonContainer);
    setTwGeometry(button, left + 720, 188, 2850, 495);
    connect(button, &platform::VbButton::Click, this, [this, i] { cmdSelectOption_Click(i); });
    cmdSelectOption.push_back(button);
    auto* icon =
        platform::named(new QLabel(picButtonContainer), QStringLiteral("Picture%1").arg(i + 2));
    setTwGeometry(icon, left + 120, 180, 510, 510);
    icon->setPixmap(shell::modeIcon(mode.icon, toPx(510), devicePixelRatioF()));
    icon->setAccessibleName(mode.caption);
    modeIcons.push_back(icon);
  }
  column->addWidget(Picture1);

  // Querent strip: its controls are made when it is first needed (see
  // querentStrip).
  picTop = platform::named(new QWidget(central), QStringLiteral("picTop"));
  picTop->setFixedHeight(toPx(915));
  fillColour(picTop, palette().color(QPalette::Button));
  column->addWidget(picTop);

  // Welcome panel.
  picMain = platform::named(new WelcomePanel(toPx(8605), central), QStringLiteral("picMain"));
  shell::ownSurface(picMain, Qt::black);
  platform::onMouseMove(picMain, [this] { picMain_MouseMove(); });
  // The title, the welcome text and the heading; then each mode's line.
  struct CaptionDef {
    QString text;
    quint32 colour;
    double pt;
    double top, width, height;
    double left;
  };
  std::vector<CaptionDef> defs = {
      {QStringLiteral("Welcome to Auravane"), 0xFFFF00, 12, 240, 4500, 270, 3255},
      {QStringLiteral("Welcome to Auravane! Numerology & Tarot are popular tools that can help you "
                      "get a better understanding about yourself. Just enter your name and date of "
                      "birth to get started!"),
       0x0000FF, 8.25, 840, 8055, 585, 1920},
      {QStringLiteral("Auravane includes the following programs"), 0xFFFF00, 12, 1920, 7125, 270,
       2378},
  };
  // Centred on the panel's design width until the load centres every line
  // across the screen.
  constexpr double kDesignWidth = 11880;
  for (const shell::Mode& mode : modes) {
    const shell::Mode::WelcomeLine& line = mode.welcomeLine;
    defs.push_back({mode.caption, line.colour, 12, line.top, line.width, 270,
                    (kDesignWidth - line.width) / 2});
  }
  for (int i = 0; i < int(defs.size()); ++i) {
    const CaptionDef& def = defs[size_t(i)];
    auto* l = platform::named(new platform::VbLabel(def.text, picMain),
                              QStringLiteral("lblCaption(%1)").arg(i));
    l->setTextFormat(Qt::PlainText);
    l->setFont(verdana(def.pt, true));
    textColour(l, vbColor(def.colour));
    setTwGeometry(l, def.left, def.top, def.width, def.height);
    if (i == 1) {
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    if (i >= kFirstModeCaption) l->setLinkPointer(true);
    connect(l, &platform::VbLabel::Click, this, [this, i] { lblCaption_Click(i); });
    connect(l, &platform::VbLabel::MouseMove, this, [this, i] { lblCaption_MouseMove(i); });
    lblCaption.push_back(l);
  }
  column->addWidget(picMain);

  // Client area with the report panel on its right.
  auto* middle = new QWidget(central);
  middle->setObjectName(QStringLiteral("frmMDI_middle"));
  // The client area takes the height the strips and the welcome panel leave
  // it, whatever size it would like: on a small screen it gives up height
  // with the welcome panel, and the window never grows past the screen.
  middle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  auto* row = new QHBoxLayout(middle);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  mdiArea_ = new shell::ClientArea(middle, [this] {
    if (picMain->isVisible()) picMain->setVisible(false);
  });
  mdiArea_->setObjectName(QStringLiteral("frmMDI_clientArea"));
  mdiArea_->setBackground(QBrush(Qt::black));
  row->addWidget(mdiArea_, 1);
  picRight = platform::named(new QWidget(middle), QStringLiteral("picRight"));
  picRight->setFixedWidth(toPx(4250));
  fillColour(picRight, palette().color(QPalette::Button));
  RTB = platform::named(new platform::RichTextBox(picRight), QStringLiteral("RTB"),
                        QStringLiteral("Report"));
  // The report is one of the program's own surfaces: dark writing on white.
  shell::ownSurface(RTB, shell::ownColour(QPalette::Base));
  {
    // A reading is long: its Latin text is laid out without the font's
    // optional refinements (kerning pairs), which takes half the time.
    QFont report = verdana(8.25);
    report.setStyleStrategy(QFont::PreferNoShaping);
    RTB->document()->setDefaultFont(report);
    RTB->setFont(report);
  }
  setTwGeometry(RTB, 0, 0, 4230, 9255);
  // The report is laid out at the width it has beside its scroll bar,
  // whether or not the bar is in sight: its lines break in the same places
  // when the bar comes or goes.
  RTB->setLineWrapMode(QTextEdit::FixedPixelWidth);
  RTB->setLineWrapColumnOrWidth(
      RTB->width() - 2 * RTB->frameWidth() -
      RTB->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, RTB->verticalScrollBar()));
  rtb1 = platform::named(new platform::RichTextBox(picRight), QStringLiteral("rtb1"));
  rtb1->document()->setDefaultFont(verdana(9.75));
  rtb1->setFont(verdana(9.75));
  setTwGeometry(rtb1, 360, 240, 3495, 1305);
  rtb1->hide();
  row->addWidget(picRight);
  column->addWidget(middle, 1);

  // Bottom strip.
  PicCoBrand = platform::named(new QWidget(central), QStringLiteral("PicCoBrand"));
  PicCoBrand->setFixedHeight(toPx(735));
  shell::ownSurface(PicCoBrand, vbColor(0xFFC0C0));
  Label7 = platform::named(new platform::VbLabel(shell::fullBrandInvitation(), PicCoBrand),
                           QStringLiteral("Label7"));
  Label7->setFont(verdana(8.25, true, true));
  Label7->setWordWrap(true);
  textColour(Label7, Qt::black);
  Label7->setLinkPointer(true);
  setTwGeometry(Label7, 120, 0, 6975, 615);
  cmdMdiExit = greyButton(QStringLiteral("&Exit"), QStringLiteral("cmdMdiExit"), PicCoBrand);
  setTwGeometry(cmdMdiExit, 10440, 120, 1335, 495);
  column->addWidget(PicCoBrand);
  picRight->installEventFilter(this);

  connect(lblQuorvaleBanner, &platform::VbLabel::Click, this, [] { modHelp::GoToHomePage(); });
  platform::onClick(Picture6, [] { modHelp::GoToHomePage(); });
  connect(Label7, &platform::VbLabel::Click, this, [] { modHelp::GoToFullyBrandedPage(); });
  connect(cmdMdiExit, &platform::VbButton::Click, this, &frmMDI::cmdMdiExit_Click);

  // Menus.
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("frmMDI_menu"));
  // The menus keep the system's colours, not the window's black.
  QPalette menuColours = bar->palette();
  const QPalette system = QApplication::palette();
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    for (auto role :
         {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
      menuColours.setBrush(group, role, system.brush(group, role));
  bar->setPalette(menuColours);
  bar->setAutoFillBackground(true);
  shell::LinkMenuNames links;
  links.separator1 = QStringLiteral("mnuSep1");
  links.separator2 = QStringLiteral("mnuSep2");
  links.donateCaption = QStringLiteral("&Donate");
  links.makeMoney = QStringLiteral("mkmoney");
  shell::MenuTable menus = {
      {shell::MenuRow::Menu, QStringLiteral("&File"), QStringLiteral("mnuFile"), &mnuFile},
      {shell::MenuRow::Item, QStringLiteral("E&xit"), QStringLiteral("mnuExit"), &mnuExit,
       [this] { mnuExit_Click(); }},
      {shell::MenuRow::EndMenu, QString(), QString()},
  };
  shell::addLinkMenus(menus, links, linkMenus);
  bar->addActions(shell::buildMenus(this, menus));

  // Text that the stand-in fonts make too large for its box shows whole in
  // a smaller font.
  for (QLabel* l : {static_cast<QLabel*>(lblQuorvaleBanner), static_cast<QLabel*>(lblCaption[1]),
                    static_cast<QLabel*>(Label7)})
    shell::fitWrappedText(l, 7.0);
  for (int i = 0; i < int(lblCaption.size()); ++i)
    if (i != 1) shell::fitTextToWidth(lblCaption[size_t(i)], 7.0);

  // While a child window with menus is active, its menus stand in this bar.
  platform::ChildMenus::install(bar, mdiArea_);

  applyTabOrder();
}

// Tab order: the mode buttons, the querent strip with Save and Print, the
// welcome panel's links, the report, then the banner and the bottom strip.
// The strip's controls join once they are made.
// The client area stands between the welcome panel's links and the report:
// Tab reaches the active child window there.
void frmMDI::applyTabOrder() {
  QList<QWidget*> order;
  for (QWidget* button : cmdSelectOption) order << button;
  if (txtName) order << txtName << txtDOB << txtCountry << txtQ << cmdSave << cmdPrint;
  for (size_t i = kFirstModeCaption; i < lblCaption.size(); ++i) order << lblCaption[i];
  order << RTB << lblQuorvaleBanner << Label7 << cmdMdiExit;
  platform::tabOrder(order);
  tabStops_.clear();
  for (QWidget* w : order) {
    if (w == RTB) tabStops_ << QPointer<QWidget>(mdiArea_);
    tabStops_ << QPointer<QWidget>(w);
  }
}

// The querent strip is hidden from the start until a reading shows it;
// making its text boxes is a good part of the work of building the window,
// so they are made on the strip's first use.
QWidget* frmMDI::querentStrip() {
  if (txtName) return picTop;
  lblName = stripLabel(QStringLiteral("Name"), QStringLiteral("lblName"), picTop);
  setTwGeometry(lblName, 120, 90, 855, 255);
  txtName = stripBox(QStringLiteral("txtName"), QStringLiteral("Name"), picTop);
  setTwGeometry(txtName, 1110, 90, 2655, 285);
  lblDOB = stripLabel(QStringLiteral("Date of Birth"), QStringLiteral("lblDOB"), picTop);
  setTwGeometry(lblDOB, 3990, 60, 1455, 255);
  txtDOB = stripBox(QStringLiteral("txtDOB"), QStringLiteral("Date of Birth"), picTop);
  setTwGeometry(txtDOB, 5430, 60, 1935, 285);
  lblCountry = stripLabel(QStringLiteral("Country"), QStringLiteral("lblCountry"), picTop);
  setTwGeometry(lblCountry, 7380, 60, 855, 255);
  txtCountry = stripBox(QStringLiteral("txtCountry"), QStringLiteral("Country"), picTop);
  setTwGeometry(txtCountry, kCountryLeft, 60, kCountryWidth, 285);
  lblQ = stripLabel(QStringLiteral("Question"), QStringLiteral("lblQ"), picTop);
  setTwGeometry(lblQ, 90, 450, 855, 255);
  txtQ = platform::named(new platform::WholeLinesBox(QStringLiteral("aa"), picTop),
                         QStringLiteral("txtQ"), QStringLiteral("Question"));
  txtQ->setFont(verdana(8.25));
  txtQ->setReadOnly(true);
  txtQ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  txtQ->setTabChangesFocus(true);
  setTwGeometry(txtQ, kQuestionLeft, 420, kQuestionWidth, 375);
  lblName->setBuddy(txtName);
  lblDOB->setBuddy(txtDOB);
  lblCountry->setBuddy(txtCountry);
  lblQ->setBuddy(txtQ);
  cmdSave = greyButton(QStringLiteral("&Save"), QStringLiteral("cmdSave"), picTop);
  cmdSave->setStyleSheet(QString());
  cmdSave->setFont(verdana(8.25, true));
  setTwGeometry(cmdSave, 9720, kStripButtonTop, kStripButtonWidth, 375);
  cmdPrint = greyButton(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), picTop);
  cmdPrint->setStyleSheet(QString());
  cmdPrint->setFont(verdana(8.25, true));
  setTwGeometry(cmdPrint, 11520, kStripButtonTop, kStripButtonWidth, 375);
  connect(cmdSave, &platform::VbButton::Click, this, &frmMDI::cmdSave_Click);
  connect(cmdPrint, &platform::VbButton::Click, this, &frmMDI::cmdPrint_Click);
  // Made after the window was shown, they show with the strip.
  for (QWidget* w : picTop->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->show();
  applyTabOrder();
  MDIForm_Resize();
  return picTop;
}

void frmMDI::Form_Load() {
  const double sh = platform::screenHeightTwips();
  // The window opens maximised; it takes the screen's free area from the
  // start, so that its client area has its full size however it is shown
  // (without a window manager a maximise request is not honoured). It is
  // never narrower than its strips need, unless the screen is; then it
  // leaves room beside itself for a window manager's frame, so that the
  // window restored from maximised is on the screen with its frame.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    centralWidget()->setMinimumWidth(qMin(stripsMinimumWidth(), free.width() - kFrameAllowance));
    setGeometry(free);
  }
  layOutStrips();
  picTop->setVisible(false);
  // The report panel shows with a reading: on the welcome screen it would
  // be an empty white box in the corner.
  picRight->setVisible(false);
  // The querent strip counts even though it was just hidden.
  platform::setTwHeight(RTB, sh - (platform::twHeight(picTop) + platform::twHeight(Picture1) +
                                   platform::twHeight(PicCoBrand) + 1000));
}

void frmMDI::MDIForm_Resize() {
  if (!cmdPrint) return;  // the querent strip is not made yet
  const double windowWidth = platform::toTwips(frameGeometry().width());
  platform::setTwLeft(cmdPrint, windowWidth - platform::twWidth(cmdPrint) - kStripButtonMargin);
  platform::setTwLeft(cmdSave,
                      platform::twLeft(cmdPrint) - platform::twWidth(cmdSave) - kStripButtonGap);
  const bool besideFirstRow =
      platform::twLeft(cmdSave) >= kCountryLeft + kCountryWidth + kStripButtonGap;
  const double top = besideFirstRow ? kStripButtonTop : kStripButtonSecondRowTop;
  platform::setTwTop(cmdSave, top);
  platform::setTwTop(cmdPrint, top);
  // Beside the question box, Save leaves it its scroll bar: the box gives up
  // what the buttons need (on a screen narrower than the strip, 800 pixels),
  // and never grows past its own width.
  const double questionRoom =
      besideFirstRow ? kQuestionWidth : platform::twLeft(cmdSave) - kStripButtonGap - kQuestionLeft;
  platform::setTwWidth(txtQ, qBound(0.0, questionRoom, kQuestionWidth));
}

// The strips' controls are laid out across the window's own width: centred
// (a maximised window spans the screen, so they stand in its middle), and
// Exit at the right edge.
void frmMDI::layOutStrips() {
  const double across = platform::toTwips(width());
  const auto centre = [across](QWidget* w) {
    platform::setTwLeft(w, (across - platform::twWidth(w)) / 2);
  };
  centre(lblQuorvaleBanner);
  centre(picButtonContainer);
  for (QLabel* l : lblCaption) centre(l);
  platform::setTwLeft(cmdMdiExit, across - (platform::twWidth(cmdMdiExit) + kExitMargin));
}

// The narrowest window in which every strip's controls are whole and apart,
// in pixels: the banner's link, the mode buttons, the welcome panel's
// lines, the querent strip with Save and Print beside the question box, the
// bottom strip's link and Exit.
int frmMDI::stripsMinimumWidth() const {
  double widest = qMax(platform::twWidth(lblQuorvaleBanner), platform::twWidth(picButtonContainer));
  for (QLabel* l : lblCaption) widest = qMax(widest, platform::twWidth(l));
  widest = qMax(widest, kQuestionLeft + kQuestionWidth + kStripButtonGap + kStripButtonWidth +
                            kStripButtonGap + kStripButtonWidth + kStripButtonMargin);
  widest = qMax(widest, platform::twLeft(Label7) + platform::twWidth(Label7) + kExitMargin +
                            platform::twWidth(cmdMdiExit) + kExitMargin);
  return int(std::ceil(widest / platform::kTwipsPerPixel));
}

namespace {

// The child window a control lies in, when it lies in the client area.
QMdiSubWindow* childOf(QWidget* w, QMdiArea* area) {
  for (QMdiSubWindow* sub : area->subWindowList())
    if (sub->isAncestorOf(w)) return sub;
  return nullptr;
}

}  // namespace

bool frmMDI::focusNextPrevChild(bool next) {
  QWidget* from = focusWidget();
  int at = -1;
  if (from && mdiArea_->isAncestorOf(from)) {
    // A child window keeps its own tab order; one whose only stop is the
    // control in focus (the spread board) hands Tab on to the frame.
    QMdiSubWindow* sub = childOf(from, mdiArea_);
    if (!sub) return QMainWindow::focusNextPrevChild(next);
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
      if (sub->widget()->isAncestorOf(w) && platform::takesTab(w, sub->widget()))
        return QMainWindow::focusNextPrevChild(next);
    at = tabStops_.indexOf(QPointer<QWidget>(mdiArea_));
  } else if (from) {
    at = tabStops_.indexOf(QPointer<QWidget>(from));
  }
  if (at < 0) return QMainWindow::focusNextPrevChild(next);
  const int n = int(tabStops_.size());
  for (int step = 1; step <= n; ++step) {
    QWidget* w = tabStops_[((at + (next ? step : -step)) % n + n) % n];
    if (!w) continue;
    if (w == mdiArea_) {
      // The active child window, at its first control.
      QMdiSubWindow* sub = platform::childInFront(mdiArea_);
      if (!sub) continue;
      if (QWidget* first = platform::firstTabStop(sub->widget())) {
        first->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
      continue;
    }
    if (platform::takesTab(w, this)) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

void frmMDI::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  layOutStrips();
  MDIForm_Resize();
}

bool frmMDI::eventFilter(QObject* watched, QEvent* e) {
  // The report panel follows the window's height.
  if (watched == picRight && e->type() == QEvent::Resize && picRight->isVisible()) fitReportBox();
  return QMainWindow::eventFilter(watched, e);
}

void frmMDI::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  MDIForm_Resize();
}

namespace {

struct Wiring {
  std::function<void()> save;
};
Wiring& wiring() {
  static Wiring w;
  return w;
}

}  // namespace

void shell::registerSaveReading(std::function<void()> save) { wiring().save = std::move(save); }

// Save writes the reading on the board, in the way the program's wiring
// gives; without one it does nothing.
void frmMDI::cmdSave_Click() {
  if (wiring().save) wiring().save();
}

void frmMDI::chooseMode(int mode, bool fromButton, int labelIndex) {
  // While a message box, dialog or modal window is up, a mode button or
  // caption does nothing, as a click on it does; only an accessibility
  // "press" reaches it then, and the mode's windows stay for the handler
  // that waits on the box.
  if (platform::NestedLoop::modalUp()) return;
  const std::vector<shell::Mode>& all = shell::modes();
  if (mode >= 0 && mode < int(all.size()) && all[mode].coming && all[mode].coming()) return;
  // Every window of every mode goes; a refusal or failure of one does not
  // stop the others.
  for (const QString& name : shell::modeSwitchUnloads()) platform::Forms::unloadByName(name);
  if (fromButton) picMain->setVisible(false);
  picRight->setVisible(false);
  // The client area takes the report panel's width back before the mode's
  // first window is placed in it.
  centralWidget()->layout()->activate();
  picRight->parentWidget()->layout()->activate();
  if (mode < 0) return;  // title, welcome text or heading: nothing opens
  if (!fromButton && labelIndex >= kFirstModeCaption) picMain->setVisible(false);
  shell::openModeWindow(mode);
}

void frmMDI::cmdSelectOption_Click(int index) { chooseMode(index, true, -1); }

void frmMDI::lblCaption_Click(int index) {
  chooseMode(index >= kFirstModeCaption ? index - kFirstModeCaption : -1, false, index);
}

void frmMDI::lblCaption_MouseMove(int index) {
  if (index < kFirstModeCaption || index >= int(lblCaption.size())) return;
  QFont f = lblCaption[index]->font();
  f.setUnderline(true);
  lblCaption[index]->setFont(f);
}

void frmMDI::picMain_MouseMove() {
  for (auto* l : lblCaption) {
    QFont f = l->font();
    f.setUnderline(false);
    l->setFont(f);
  }
}

void frmMDI::cmdMdiExit_Click() { platform::Forms::unload(this); }
void frmMDI::mnuExit_Click() { platform::Forms::unload(this); }

void frmMDI::showReportPanel() {
  picRight->setVisible(true);
  centralWidget()->layout()->activate();
  fitReportBox();
}

// The report box's height is the screen's less the strips' (summed in single
// precision, as the reading windows always have), which fits a maximised
// window; in a smaller window it ends where the panel does.
void frmMDI::fitReportBox() {
  const float strips = float(platform::twHeight(picTop)) + float(platform::twHeight(Picture1)) +
                       float(platform::twHeight(PicCoBrand)) + float(platform::twHeight(Picture6));
  const double fromScreen = double(float(platform::screenHeightTwips()) - (strips + 1200.0f));
  platform::setTwHeight(
      RTB, picRight->isVisible() ? qMin(fromScreen, platform::twHeight(picRight)) : fromScreen);
}

void frmMDI::showReportBeginning() { RTB->showBeginning(); }

QString frmMDI::questionText() {
  querentStrip();
  return platform::plainText(txtQ);
}

void frmMDI::Form_Unload(bool&) {
  // Child windows are already unloaded; the exit screen takes over.
  shell::showExitScreen();
}

void shell::installMdiHost() {
  platform::Forms::setMdiHostProvider([] { return platform::Forms::get<frmMDI>()->mdiArea(); });
  platform::Forms::setChildPlacedHandler([](QMdiSubWindow* sub, bool placed) {
    if (auto* area = dynamic_cast<shell::ClientArea*>(sub->mdiArea()))
      area->keepChildrenInSight(placed ? sub : nullptr);
  });
}

bool shell::startProgram() {
  if (!platform::acquireSingleInstance(platform::exeName())) {
    platform::MsgBox(QStringLiteral("Application is already running"), platform::vbInformation);
    modHelp::QuitProgram();
    return false;
  }
  modHelp::UpdateReminder();
  frmMDI* mdi = platform::Forms::get<frmMDI>();
  // Restored from maximised, the window is an eighth smaller than the
  // screen's free area and centred in it, so that a window manager's frame
  // fits around it. Where that is narrower than the window's least width,
  // the frame starts at the free area's left edge instead (move places a
  // window not yet shown by its frame), and the window leaves room beside
  // itself for the frame's borders.
  const QRect free = mdi->screen()->availableGeometry();
  const QSize margin = free.size() / 16;
  const QRect restored =
      free.adjusted(margin.width(), margin.height(), -margin.width(), -margin.height());
  if (restored.width() >= mdi->minimumSizeHint().width()) {
    mdi->setGeometry(restored);
  } else {
    mdi->resize(free.width() - kFrameAllowance, restored.height());
    mdi->move(free.left(), restored.top());
  }
  mdi->showMaximized();
  return true;
}

// Print lays the report's plain text between a header and a footer line and
// prints it at once, as a job named for the querent's reading. Each print is
// composed afresh.
void frmMDI::cmdPrint_Click() {
  const QString line = shell::reportGeneratedBy();
  const QString job =
      shell::printJobTitle(QStringLiteral("Tarot reading"), txtName ? txtName->text() : QString());
  shell::reportPrintFailure(shell::printFramed(rtb1, RTB->Text(), line, line, job, windowTitle()),
                            windowTitle());
}
