// The windows on a screen of twice the ordinary density (200 %): the
// pictures are the ones drawn at twice the size, laid out at the same size
// in logical pixels as on an ordinary screen.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "board/CardDeal.h"
#include "board/frmAuto.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "shell/Modes.h"
#include "shell/frmMDI.h"
#include "tarot/SpreadSlotLayout.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotReadingState.h"
#include "tarot/TarotSpreadTable.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "tarotfixtures.h"
#include "testsupport.h"

using platform::Forms;
using namespace tarotfixtures;

namespace {

QImage doubleFace(int card) {
  return rgb(
      QImage(platform::doubleSizePath(TarotCardTable::picturePath(QStringLiteral("r"), card))));
}

}  // namespace

class TestDenseScreen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QCOMPARE(Forms::get<frmMDI>()->devicePixelRatioF(), 2.0); }

  void init() {
    testsupport::resetProgram();
    tarot::tarotState() = tarot::TarotReadingState();
    Forms::get<frmMDI>();
  }

  // A dealt Celtic Cross: upright, reversed and crossing cards each show the
  // double-size picture, turned as the card lies, in a slot of the ordinary
  // size.
  void boardShowsDoubleSizeCards() {
    tarot::TarotReadingState& st = tarot::tarotState();
    const CardDeal::Rule& r = CardDeal::rule(4);
    st.blnAutoCast = true;
    st.blnMinorArcana = r.minorArcana;
    st.blnMajorArcana = r.majorArcana;
    st.blnReverseCards = r.reverseCards;
    st.strSpreadName = QStringLiteral("Celtic Cross");
    st.lngCardCount = 10;
    st.strDeckLetter = QStringLiteral("r");
    QList<double> values;
    for (int c = 0; c < 10; ++c) values << valueFor(c + 40, 0, 78);
    for (int c = 0; c < 10; ++c) values << (c % 2 ? 0.9 : 0.1);
    scriptRnd(values);
    frmAuto* board = Forms::get<frmAuto>();
    QCOMPARE(toList(st.lngReversedCards), (QList<int>{43, 45, 47, 49}));
    for (int k = 0; k < 10; ++k) {
      QLabel* slot = board->p[std::size_t(k)];
      const QPixmap shown = slot->pixmap();
      QCOMPARE(shown.devicePixelRatio(), 2.0);
      const int card = 40 + k;
      const QImage upright = doubleFace(card);
      if (k == 1) {
        QCOMPARE(rgb(shown), rgb(platform::turnQuarter(upright)));
        QCOMPARE(slot->size(), QSize(252, 147));
      } else {
        QCOMPARE(rgb(shown),
                 st.lngReversedCards.contains(card) ? rgb(platform::turnHalf(upright)) : upright);
        QCOMPARE(slot->size(), QSize(147, 252));
      }
    }
    // A slot with no card yet shows the double-size back.
    QCOMPARE(board->p[12]->pixmap().devicePixelRatio(), 2.0);

    // Unloaded, the board lets every picture go at once, the last reversed
    // card's too, though the window is deleted only later.
    QVERIFY(!board->IMG->pixmap().isNull());
    const QPointer<frmAuto> gone = board;
    Forms::unload<frmAuto>();
    QVERIFY(gone);
    QVERIFY(board->IMG->pixmap().isNull());
    for (QLabel* slot : board->p) QVERIFY(slot->pixmap().isNull());
  }

  // On a 3840 by 2160 screen at 200 % the board covers the client area
  // beside the report, its cards at their places in logical pixels as at
  // 100 %; a spread taller than the area pages by the view.
  void boardCoversTheArea_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("down");  // the area scrolls down
    QTest::newRow("Three Cards") << 3 << false;
    QTest::newRow("Chakra") << 6 << true;
  }
  void boardCoversTheArea() {
    QFETCH(int, row);
    QFETCH(bool, down);
    QVERIFY(testsupport::startAtActiveMainWindow());
    frmMDI* mdi = Forms::get<frmMDI>();
    mdi->cmdSelectOption[1]->click();
    frmTarotOpen* splash = Forms::find<frmTarotOpen>();
    splash->Timer1_Timer();
    splash->cmdContd->click();
    Forms::find<frmTarotFront>()->cmdNext->click();
    frmTarot* page = Forms::find<frmTarot>();
    page->lstOption->setCurrentRow(row);
    page->cmdAuto->click();
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board && board->isVisible());
    mdi->showNormal();
    mdi->resize(1920, 1080);
    QApplication::processEvents();
    QApplication::processEvents();
    QCOMPARE(mdi->width() * mdi->devicePixelRatioF(), 3840.0);

    QMdiArea* area = mdi->mdiArea();
    const QRect inSight = area->viewport()->rect();
    const QRect ground(board->slotArea()->mapTo(area->viewport(), QPoint(0, 0)),
                       board->slotArea()->size());
    QCOMPARE(area->horizontalScrollBar()->isVisible(), false);
    QCOMPARE(area->verticalScrollBar()->isVisible(), down);
    QCOMPARE(ground.topLeft(), QPoint(0, 0));
    QCOMPARE(ground.width(), inSight.width());
    QCOMPARE(ground.height() > inSight.height(), down);
    if (!down) QCOMPARE(ground.height(), inSight.height());
    QCOMPARE(area->width(), mdi->width() - mdi->picRight->width());
    const auto& places = SpreadSlotLayout::positions(row);
    for (int k = 0; k < int(places.size()); ++k)
      QCOMPARE(board->p[k]->pos(),
               QPoint(platform::toPx(places[k].left), platform::toPx(places[k].top)));
    if (down) {
      QScrollBar* bar = area->verticalScrollBar();
      QCOMPARE(bar->pageStep(), inSight.height());
      bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
      QCOMPARE(bar->value(), qMin(inSight.height() - 20, bar->maximum()));
    }
  }

  // The tarot-numerology result window lets its pictures go as it unloads,
  // before the window itself is deleted: a reading shown meanwhile never
  // holds its pictures beside these.
  void unloadedResultWindowLetsPicturesGo() {
    Forms::get<frmMDI>()->cmdSelectOption[2]->click();
    frmTarotNumerologyMain* form = Forms::find<frmTarotNumerologyMain>();
    QVERIFY(form);
    form->txtName->setText(QStringLiteral("Noah"));
    QTest::mouseClick(form->cmdProceed, Qt::LeftButton);
    const QPointer<frmTarotNumerologyDisplay> shown = Forms::find<frmTarotNumerologyDisplay>();
    QVERIFY(shown);
    QList<QLabel*> pictures{shown->imgLifePathCards, shown->imgDestinyCards};
    for (QLabel* pic : shown->picNumerologyGrid) pictures << pic;
    for (QLabel* pic : pictures) QCOMPARE(pic->pixmap().devicePixelRatio(), 2.0);
    QTest::mouseClick(shown->cmdBack, Qt::LeftButton);
    QVERIFY(shown);
    for (QLabel* pic : pictures) QVERIFY(pic->pixmap().isNull());
  }

  // The spread page's picture and the main window's mode icons; the spread
  // page's reversal box whole.
  void windowPicturesAreDoubleSize() {
    frmMDI* mdi = Forms::get<frmMDI>();
    QCOMPARE(mdi->modeIcons.size(), shell::modes().size());
    for (QLabel* icon : mdi->modeIcons) {
      QCOMPARE(icon->pixmap().devicePixelRatio(), 2.0);
      QCOMPARE(platform::logicalSize(icon->pixmap()), icon->size());
    }
    mdi->cmdSelectOption[1]->click();
    frmTarotOpen* splash = Forms::find<frmTarotOpen>();
    QVERIFY(splash);
    QCOMPARE(splash->Image1->pixmap().devicePixelRatio(), 2.0);
    splash->Timer1_Timer();
    splash->cmdContd->click();
    Forms::find<frmTarotFront>()->cmdNext->click();
    frmTarot* page = Forms::find<frmTarot>();
    QVERIFY(page);
    page->lstOption->setCurrentRow(3);
    const QPixmap pic = page->pctCard->pixmap();
    QCOMPARE(pic.devicePixelRatio(), 2.0);
    // Fitted into its box as at 100 %, from the double-size drawing.
    const QSize room = page->pctCard->contentsRect().size();
    QVERIFY(platform::logicalSize(pic).width() <= room.width());
    QVERIFY(platform::logicalSize(pic).height() <= room.height());
    QImage source(platform::doubleSizePath(TarotSpreadTable::picturePath(3)));
    source.setDevicePixelRatio(2.0);
    QCOMPARE(rgb(pic), rgb(platform::sizedFor(source, platform::logicalSize(pic), 2.0)));
    // The reversal box is as large as the style draws it at this density.
    QVERIFY(page->chkRev->width() >= page->chkRev->sizeHint().width());
    QVERIFY(page->chkRev->height() >= page->chkRev->sizeHint().height());
  }

  // The tarot-numerology page tabs lie whole in their strip at this density.
  void pageTabsAreWhole() {
    QTest::mouseClick(Forms::get<frmMDI>()->cmdSelectOption[2], Qt::LeftButton);
    frmTarotNumerologyMain* form = Forms::find<frmTarotNumerologyMain>();
    QVERIFY(form);
    form->txtName->setText(QStringLiteral("Ann"));
    QTest::mouseClick(form->cmdProceed, Qt::LeftButton);
    frmTarotNumerologyDisplay* d = Forms::find<frmTarotNumerologyDisplay>();
    QVERIFY(d);
    QCOMPARE(testsupport::tabNotWhole(d->TS), QString());
    QCOMPARE(d->picLifePath->y(), d->TS->geometry().bottom() + 1);
  }
};

int main(int argc, char** argv) {
  // The density of the screen is set before the application is made.
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  testsupport::initTestApp(app);
  TestDenseScreen tc;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&tc, argc, argv);
}

#include "test_dense_screen.moc"
