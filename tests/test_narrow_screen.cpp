// The main window on a screen of 800 by 600 pixels, narrower than the
// window's strips need (as a virtual machine starts without its display
// driver), whose window frame takes room as a window manager's does.
#include <QScreen>
#include <QTest>

#include "platform/Forms.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

class TestNarrowScreen : public QObject {
  Q_OBJECT
 private slots:
  // Restored from maximised, the window the program opens is on the screen
  // with its whole frame, which starts at the free area's left edge, so
  // that the title bar's buttons and Exit are on the screen; the same when
  // the window is maximised and restored again.
  void restoredWindowIsOnTheScreen() {
    testsupport::resetProgram();
    testsupport::setReminderDate(testsupport::fakes().today);
    QVERIFY(shell::startProgram());
    frmMDI* m = platform::Forms::get<frmMDI>();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    const QRect free = m->screen()->availableGeometry();
    QCOMPARE(free.size(), QSize(800, 600));
    QVERIFY(m->isMaximized());
    for (int round = 0; round < 2; ++round) {
      m->showNormal();
      QApplication::processEvents();
      QVERIFY(!m->isMaximized());
      const QRect frame = m->frameGeometry();
      QVERIFY(frame.width() > m->width());
      QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("round %1: frame at %2, %3 %4 x %5")
                                                    .arg(round)
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())));
      QCOMPARE(frame.left(), free.left());
      // A window manager holds the window to its least width, which leaves
      // room for the frame too.
      QVERIFY(m->width() >= m->minimumWidth());
      QVERIFY(m->minimumWidth() + frame.width() - m->width() <= free.width());
      const QRect exit(m->cmdMdiExit->mapToGlobal(QPoint(0, 0)), m->cmdMdiExit->size());
      QVERIFY(m->geometry().contains(exit));
      QVERIFY(free.contains(exit));
      m->showMaximized();
      QApplication::processEvents();
    }
  }
};

AURAVANE_FRAMED_SCREEN_TEST_MAIN(TestNarrowScreen, 800, 600)

#include "test_narrow_screen.moc"
