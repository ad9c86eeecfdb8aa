#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include "board/frmAuto.h"
#include "numerology/frmKestrune.h"
#include "numerology/frmKestruneSoftwareMain.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "shell/MainFace.h"
#include "shell/frmMDI.h"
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
};

int main(int argc, char** argv) {
  // The offscreen platform's screen, 1024 x 768 pixels at 96 dots per inch,
  // with window frames.
  const QString config = QDir::temp().filePath(QStringLiteral("auravane-small-screen-%1.json")
                                                   .arg(QCoreApplication::applicationPid()));
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) return 1;
  f.write(R"({"windowFrameMargins": true, "screens": [{"name": "small", "x": 0, "y": 0,
             "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  f.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  QApplication app(argc, argv);
  QFile::remove(config);
  testsupport::initTestApp(app);
  TestSmallScreen tc;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&tc, argc, argv);
}

#include "test_small_screen.moc"
