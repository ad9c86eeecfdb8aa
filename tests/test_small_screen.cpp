#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "board/frmAuto.h"
#include "numerology/frmKestrune.h"
#include "numerology/frmKestruneSoftwareMain.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "shell/MainFace.h"
#include "shell/frmMDI.h"
#include "tarot/SpreadSlotLayout.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "testsupport.h"

using platform::Forms;

// The main window on a small laptop screen of 1024 by 768 pixels, whose
// window frame takes room as a window manager's does.
namespace {

frmMDI* mdi() { return Forms::get<frmMDI>(); }

// What of the main window's docked strips the screen does not show whole,
// and whether the window has left its maximised state or asks for more
// height than the screen has.
QStringList cutOff() {
  frmMDI* m = mdi();
  QApplication::processEvents();
  const QRect screen = m->screen()->availableGeometry();
  QStringList out;
  if (!m->isMaximized()) out << QStringLiteral("not maximised");
  if (!screen.contains(m->frameGeometry())) out << QStringLiteral("window past the screen");
  if (m->minimumSizeHint().height() > m->height())
    out << QStringLiteral("asks for %1 px").arg(m->minimumSizeHint().height());
  const struct {
    QWidget* strip;
    double height;
  } strips[] = {{m->Picture6, 560}, {m->Picture1, 900}, {m->picTop, 915}, {m->PicCoBrand, 735}};
  for (const auto& s : strips) {
    if (!s.strip->isVisible()) continue;
    const QRect at(s.strip->mapToGlobal(QPoint(0, 0)), s.strip->size());
    if (!screen.contains(at) || s.strip->height() != platform::toPx(s.height))
      out << s.strip->objectName();
  }
  if (!screen.contains(QRect(m->cmdMdiExit->mapToGlobal(QPoint(0, 0)), m->cmdMdiExit->size())))
    out << QStringLiteral("cmdMdiExit");
  return out;
}

// The controls of each shown strip that the window does not show whole
// inside itself and inside their strip, and each button that overlaps
// another control of its strip ("A over B").
QStringList strayStripControls() {
  frmMDI* m = mdi();
  m->querentStrip();
  QApplication::processEvents();
  const auto at = [m](const QWidget* w) { return QRect(w->mapTo(m, QPoint(0, 0)), w->size()); };
  QList<QWidget*> modeStrip;
  for (QWidget* w : m->cmdSelectOption) modeStrip << w;
  for (QWidget* w : m->modeIcons) modeStrip << w;
  const QList<QPair<QWidget*, QList<QWidget*>>> strips = {
      {m->Picture6, {m->lblQuorvaleBanner}},
      {m->Picture1, modeStrip},
      {m->picTop,
       {m->lblName, m->txtName, m->lblDOB, m->txtDOB, m->lblCountry, m->txtCountry, m->lblQ,
        m->txtQ, m->cmdSave, m->cmdPrint}},
      {m->PicCoBrand, {m->Label7, m->cmdMdiExit}},
  };
  QStringList out;
  for (const auto& [strip, controls] : strips) {
    if (!strip->isVisible()) continue;
    for (QWidget* c : controls) {
      if (!m->rect().contains(at(c)) || !at(strip).contains(at(c))) out << c->objectName();
      if (!qobject_cast<QAbstractButton*>(c)) continue;
      for (QWidget* other : controls)
        if (other != c && at(c).intersects(at(other)))
          out << c->objectName() + QStringLiteral(" over ") + other->objectName();
    }
  }
  return out;
}

frmTarotFront* openFront() {
  mdi()->cmdSelectOption[1]->click();
  frmTarotOpen* splash = Forms::find<frmTarotOpen>();
  splash->Timer1_Timer();
  splash->cmdContd->click();
  return Forms::find<frmTarotFront>();
}

// An AutoCast of the spread in row `row` of the spread page; its board.
frmAuto* autoCast(int row) {
  frmTarotFront* front = openFront();
  front->txtName->setText(QStringLiteral("Ann"));
  front->cmdNext->click();
  frmTarot* page = Forms::find<frmTarot>();
  page->lstOption->setCurrentRow(row);
  page->cmdAuto->click();
  // The area shows or hides its scroll bars from the event loop.
  QApplication::processEvents();
  return Forms::find<frmAuto>();
}

// The main window no longer maximised, its client area `width` wide beside
// the report panel and the window `height` high.
void areaWidth(int width, int height) {
  frmMDI* m = mdi();
  m->showNormal();
  m->resize(width + m->picRight->width(), height);
  QApplication::processEvents();
  QApplication::processEvents();
}

QWidget* view() { return mdi()->mdiArea()->viewport(); }

// Where a control lies in the client area as a person sees it.
QRect seenAt(QWidget* w) { return QRect(w->mapTo(view(), QPoint(0, 0)), w->size()); }

QScrollBar* bar(Qt::Orientation o) {
  QMdiArea* area = mdi()->mdiArea();
  return o == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
}

int along(Qt::Orientation o, QSize s) { return o == Qt::Horizontal ? s.width() : s.height(); }

// Where a part of a scroll bar lies, as the style draws it.
QRect barPart(QScrollBar* b, QStyle::SubControl part) {
  QStyleOptionSlider opt;
  opt.initFrom(b);
  opt.orientation = b->orientation();
  if (b->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  opt.minimum = b->minimum();
  opt.maximum = b->maximum();
  opt.sliderPosition = b->sliderPosition();
  opt.sliderValue = b->value();
  opt.singleStep = b->singleStep();
  opt.pageStep = b->pageStep();
  return b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, b);
}

}  // namespace

class TestSmallScreen : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::resetProgram();
    testsupport::setReminderDate(testsupport::fakes().today);
    frmMDI* m = mdi();
    m->showMaximized();
    m->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m));
  }

  void screenIsSmall() {
    QCOMPARE(mdi()->screen()->geometry().size(), QSize(1024, 768));
    // The window's frame takes room on the screen.
    QVERIFY(mdi()->frameGeometry().height() > mdi()->height());
  }

  // Every strip stays whole and the window maximised, on the welcome
  // screen and through every mode switch, the ones that bring the welcome
  // panel back included; what does not fit is the welcome panel's and the
  // client area's height.
  void stripsWholeThroughModeSwitches() {
    frmMDI* m = mdi();
    QCOMPARE(cutOff(), QStringList());
    QVERIFY(m->picMain->isVisible());
    for (int round = 0; round < 2; ++round) {
      for (int mode : {0, 1, 2, 1, 0}) {
        m->cmdSelectOption[mode]->click();
        QVERIFY2(cutOff().isEmpty(), qPrintable(QStringLiteral("mode %1: ").arg(mode) +
                                                cutOff().join(QStringLiteral(", "))));
      }
      // A caption of the welcome panel chooses a mode too.
      m->picMain->setVisible(true);
      m->lblCaption_Click(3 + round);
      QCOMPARE(cutOff(), QStringList());
    }
    // The numerology chooser's Back from the menu shows the welcome panel
    // again behind the input page.
    m->cmdSelectOption[0]->click();
    auto* page = Forms::find<frmKestruneSoftwareMain>();
    page->txtFirstName->setText(QStringLiteral("ANN"));
    page->txtLastName->setText(QStringLiteral("LEE"));
    page->cmdNext->click();
    auto* chooser = Forms::find<frmKestrune>();
    QVERIFY(chooser);
    QCOMPARE(cutOff(), QStringList());
    chooser->mnuBack->trigger();
    QCOMPARE(cutOff(), QStringList());
    QVERIFY(page->isVisible());
    QVERIFY(m->mdiArea()->viewport()->rect().contains(page->frame()->geometry()));
  }

  // Not maximised, the window lays its strips out on its own width, at its
  // smallest and at the sizes people give it: every strip's controls are
  // whole inside the window and their strip, and no button overlaps another
  // control (Save and Print go beside the question box where the first
  // row has no room). The report box of a reading ends above the bottom
  // strip, and a mode's first window stands centred in the window.
  void stripsWholeNotMaximised_data() {
    QTest::addColumn<QSize>("size");  // empty: as small as the window goes
    QTest::newRow("minimum") << QSize();
    QTest::newRow("900 x 700") << QSize(900, 700);
    QTest::newRow("1200 x 740") << QSize(1200, 740);
  }
  void stripsWholeNotMaximised() {
    QFETCH(QSize, size);
    frmMDI* m = mdi();
    // A reading on screen, as the board shows it, in the maximised window.
    shell::mainface::setWelcomeVisible(false);
    shell::mainface::setQuerentStripVisible(true);
    shell::mainface::showReportPanel();
    m->showNormal();
    m->resize(size.isEmpty() ? QSize(1, 1) : size);
    QApplication::processEvents();
    QVERIFY(!m->isMaximized());
    if (size.isEmpty()) {
      QCOMPARE(m->size(), m->minimumSize());
      QVERIFY(m->width() < 900);
    } else {
      QCOMPARE(m->size(), size);
    }
    QCOMPARE(strayStripControls(), QStringList());
    // Centred across the window, not across the screen.
    QVERIFY(qAbs(m->lblQuorvaleBanner->mapTo(m, m->lblQuorvaleBanner->rect().center()).x() -
                 m->rect().center().x()) <= 1);
    const QRect report(m->RTB->mapTo(m, QPoint(0, 0)), m->RTB->size());
    QVERIFY(!report.isEmpty() || size.isEmpty());
    QVERIFY(report.bottom() < m->PicCoBrand->mapTo(m, QPoint(0, 0)).y());

    m->cmdSelectOption[0]->click();
    auto* page = Forms::find<frmKestruneSoftwareMain>();
    QVERIFY(page && page->isVisible());
    QVERIFY(qAbs(page->frame()->x() - (m->width() - page->frame()->width()) / 2) <= 1);
  }

  // Restored from maximised, the window the program opens is whole on the
  // screen with its frame, and so are its strips.
  void restoredWindowIsWhole() {
    testsupport::resetProgram();
    QVERIFY(shell::startProgram());
    frmMDI* m = mdi();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    QCOMPARE(cutOff(), QStringList());
    m->showNormal();
    QApplication::processEvents();
    QVERIFY(!m->isMaximized());
    // An eighth smaller than the screen and centred in it.
    QCOMPARE(m->geometry(), QRect(64, 48, 896, 672));
    QVERIFY(m->screen()->availableGeometry().contains(m->frameGeometry()));
    QCOMPARE(strayStripControls(), QStringList());
  }

  // A reading's querent strip, maximised and restored (896 pixels wide): on
  // this screen every box keeps its whole width, and Save and Print stand
  // beside the first row's fields, or beside the question box where the
  // restored window has no room for that.
  void querentStripOnASmallScreen() {
    testsupport::resetProgram();
    QVERIFY(shell::startProgram());
    frmMDI* m = mdi();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    QVERIFY(autoCast(0));
    QVERIFY(m->picTop->isVisible() && m->isMaximized());
    const QList<QWidget*> controls = {m->txtName, m->txtDOB,  m->txtCountry,
                                      m->txtQ,    m->cmdSave, m->cmdPrint};
    const auto geometry = [&controls] {
      QList<QRect> out;
      for (QWidget* w : controls) out << w->geometry();
      return out;
    };
    const QList<QRect> fields = {QRect(74, 6, 177, 19), QRect(362, 4, 129, 19),
                                 QRect(560, 4, 163, 19), QRect(74, 28, 499, 25)};
    const QList<QRect> besideFirstRow = {QRect(771, 16, 113, 25), QRect(891, 16, 113, 25)};
    QCOMPARE(geometry(), fields + besideFirstRow);
    m->showNormal();
    QApplication::processEvents();
    QCOMPARE(m->width(), 896);
    const QList<QRect> besideQuestion = {QRect(647, 28, 113, 25), QRect(767, 28, 113, 25)};
    QCOMPARE(geometry(), fields + besideQuestion);
  }

  // A reading shows the querent strip and the report panel: every strip is
  // whole, the report box ends above the bottom strip, and the board can be
  // scrolled to its every part.
  void readingOnASmallScreen() {
    frmMDI* m = mdi();
    frmTarotFront* front = openFront();
    front->txtName->setText(QStringLiteral("Ann"));
    front->txtQuestion->setPlainText(QStringLiteral("Will it rain?"));
    front->cmdNext->click();
    frmTarot* page = Forms::find<frmTarot>();
    page->lstOption->setCurrentRow(9);
    page->cmdAuto->click();
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board && board->isVisible());
    QVERIFY(m->picTop->isVisible());
    QCOMPARE(cutOff(), QStringList());
    if (m->picRight->isVisible()) {
      const QRect report(m->RTB->mapTo(m, QPoint(0, 0)), m->RTB->size());
      QVERIFY(report.bottom() < m->PicCoBrand->mapTo(m, QPoint(0, 0)).y());
    }
    QMdiArea* area = m->mdiArea();
    QCOMPARE(area->horizontalScrollBar()->maximum(),
             qMax(0, board->frame()->width() - area->viewport()->width()));
    QCOMPARE(area->verticalScrollBar()->maximum(),
             qMax(0, board->frame()->height() - area->viewport()->height()));
  }

  // On a screen of any size the board covers the client area between the
  // window's left edge and the report, in width and in height, with its own
  // white ground, and its cards lie at their places; past the cards it
  // reaches no further than the area does, so no scroll bar shows where
  // every card is whole. A larger spread than the area scrolls.
  void boardCoversTheArea_data() {
    QTest::addColumn<int>("width");  // of the client area; 0: the maximised window
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("across");  // a scroll bar across shows
    QTest::addColumn<bool>("down");
    QTest::newRow("maximised, Celtic Cross") << 0 << 0 << 0 << false << true;
    QTest::newRow("maximised, Romany") << 0 << 0 << 9 << true << true;
    QTest::newRow("maximised, Three Cards") << 0 << 0 << 3 << false << false;
    QTest::newRow("1920 wide, Celtic Cross") << 1920 << 1080 << 0 << false << true;
    QTest::newRow("1920 wide, Chakra") << 1920 << 1080 << 6 << false << true;
    QTest::newRow("1920 wide, Zodiac") << 1920 << 1080 << 10 << false << true;
    QTest::newRow("1920 wide, Three Cards") << 1920 << 1080 << 3 << false << false;
    QTest::newRow("3840 wide, Romany") << 3840 << 2160 << 9 << false << false;
    QTest::newRow("3840 wide, Tree of Life") << 3840 << 2160 << 11 << false << false;
  }
  void boardCoversTheArea() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, row);
    QFETCH(bool, across);
    QFETCH(bool, down);
    frmAuto* board = autoCast(row);
    QVERIFY(board && board->isVisible());
    if (width > 0) {
      areaWidth(width, height);
      QCOMPARE(mdi()->mdiArea()->width(), width);
    }
    QCOMPARE(bar(Qt::Horizontal)->isVisible(), across);
    QCOMPARE(bar(Qt::Vertical)->isVisible(), down);
    const QRect inSight = view()->rect();
    const QRect ground = seenAt(board->slotArea());
    QCOMPARE(ground.topLeft(), QPoint(0, 0));
    QVERIFY(ground.contains(inSight));
    if (!across) QCOMPARE(ground.width(), inSight.width());
    if (!down) QCOMPARE(ground.height(), inSight.height());
    QCOMPARE(board->frame()->size(), board->slotArea()->size());
    // The far corner of what is in sight is the board's white ground, not
    // the area's black.
    const QColor white = board->slotArea()->palette().color(QPalette::Window);
    QCOMPARE(white, QColor(Qt::white));
    if (width > 0) QCOMPARE(view()->grab().toImage().pixelColor(inSight.bottomRight()), white);
    const auto& places = SpreadSlotLayout::positions(row);
    for (int k = 0; k < frmAuto::kSlotCount; ++k) {
      QCOMPARE(board->p[k]->isVisible(), k < int(places.size()));
      if (k >= int(places.size())) continue;
      QCOMPARE(board->p[k]->pos(),
               QPoint(platform::toPx(places[k].left), platform::toPx(places[k].top)));
      if (!across && !down) QVERIFY(inSight.contains(seenAt(board->p[k])));
    }
  }

  // A click in a scroll bar's trough moves one view, less a strip that
  // stays in sight, as Page Down on the board does, or to the end when less
  // is left; the thumb is to the groove as the view is to the board. For a
  // spread far larger than the area and for one a little larger, on both
  // bars.
  void boardPagesByTheView_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::newRow("Chakra, down") << 6 << Qt::Vertical;
    QTest::newRow("Line Spread, down") << 5 << Qt::Vertical;
    QTest::newRow("Romany, across") << 9 << Qt::Horizontal;
    QTest::newRow("Romany, down") << 9 << Qt::Vertical;
    QTest::newRow("Ulvarin Wheel, across") << 4 << Qt::Horizontal;
  }
  void boardPagesByTheView() {
    QFETCH(int, row);
    QFETCH(Qt::Orientation, orientation);
    frmAuto* board = autoCast(row);
    QScrollBar* b = bar(orientation);
    QVERIFY(b->isVisible());
    const int shown = along(orientation, view()->size());
    const int length = along(orientation, board->frame()->size());
    QCOMPARE(b->maximum(), length - shown);
    QCOMPARE(b->pageStep(), shown);
    const int groove = along(orientation, barPart(b, QStyle::SC_ScrollBarGroove).size());
    const int thumb = along(orientation, barPart(b, QStyle::SC_ScrollBarSlider).size());
    QVERIFY2(qAbs(thumb * length - groove * shown) <= length,
             qPrintable(QStringLiteral("thumb %1 of %2, view %3 of %4")
                            .arg(thumb)
                            .arg(groove)
                            .arg(shown)
                            .arg(length)));

    const int page = shown - 20;
    QList<int> stops;  // where trough clicks stop, from the start to the end
    for (int click = 0; click < 20 && b->value() < b->maximum(); ++click) {
      const int before = b->value();
      QTest::mouseClick(b, Qt::LeftButton, {}, barPart(b, QStyle::SC_ScrollBarAddPage).center());
      QCOMPARE(b->value(), qMin(before + page, b->maximum()));
      stops << b->value();
    }
    QCOMPARE(stops.size(), (length - shown + page - 1) / page);
    for (int click = stops.size() - 1; click >= 0; --click) {
      QTest::mouseClick(b, Qt::LeftButton, {}, barPart(b, QStyle::SC_ScrollBarSubPage).center());
      QCOMPARE(b->value(), qMax(b->maximum() - (stops.size() - click) * page, 0));
    }
    QCOMPARE(b->value(), 0);
    if (orientation == Qt::Vertical) {
      // Page Down on the board moves as far.
      QTest::keyClick(board->slotArea(), Qt::Key_PageDown);
      QCOMPARE(b->value(), stops.first());
    }
  }

  // A scroll bar shows only where a card would not be whole without it:
  // where the cards fit and only the margin past them does not, the board
  // ends at the edge of the area; one pixel less, and the area scrolls to a
  // margin past the cards.
  void noBarWhereEveryCardIsWhole_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("room");  // the view less the cards' extent
    QTest::newRow("Romany across, cards fit") << 9 << Qt::Horizontal << 0;
    QTest::newRow("Romany across, 1 px short") << 9 << Qt::Horizontal << -1;
    QTest::newRow("Line Spread down, cards fit") << 5 << Qt::Vertical << 3;
    QTest::newRow("Line Spread down, 1 px short") << 5 << Qt::Vertical << -1;
  }
  void noBarWhereEveryCardIsWhole() {
    QFETCH(int, row);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, room);
    frmAuto* board = autoCast(row);
    QRect laid;  // the cards on the board, numbers and all
    for (int k = 0; k < frmAuto::kSlotCount; ++k)
      if (board->p[k]->isVisible())
        laid |= board->p[k]->geometry() |
                QRect(board->lbl[k]->mapTo(board->slotArea(), QPoint(0, 0)), board->lbl[k]->size());
    const QSize cards(laid.right() + 1, laid.bottom() + 1);
    // The window sized so that the view is the cards' extent and `room`.
    frmMDI* m = mdi();
    m->showNormal();
    const int by = along(orientation, cards) + room - along(orientation, view()->size());
    m->resize(m->size() + (orientation == Qt::Horizontal ? QSize(by, 0) : QSize(0, by)));
    QApplication::processEvents();
    QApplication::processEvents();
    QCOMPARE(along(orientation, view()->size()), along(orientation, cards) + room);
    QScrollBar* b = bar(orientation);
    QCOMPARE(b->isVisible(), room < 0);
    if (room >= 0) {
      QCOMPARE(along(orientation, board->frame()->size()), along(orientation, view()->size()));
      for (int k = 0; k < frmAuto::kSlotCount; ++k) {
        if (!board->p[k]->isVisible()) continue;
        const QRect at = seenAt(board->p[k]);
        QVERIFY(orientation == Qt::Horizontal ? at.right() < view()->width()
                                              : at.bottom() < view()->height());
      }
    } else {
      // Scrolled to its end, the board ends a narrow margin past the cards.
      b->triggerAction(QAbstractSlider::SliderToMaximum);
      const int past = along(orientation, board->frame()->size() - cards);
      QVERIFY2(past > 0 && past <= 10, qPrintable(QString::number(past)));
      QCOMPARE(b->value(), along(orientation, board->frame()->size() - view()->size()));
    }
  }
};

AURAVANE_FRAMED_SCREEN_TEST_MAIN(TestSmallScreen, 1024, 768)

#include "test_small_screen.moc"
