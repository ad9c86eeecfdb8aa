// The main window on a screen of 800 by 600 pixels, narrower than the
// window's strips need (as a virtual machine starts without its display
// driver), whose window frame takes room as a window manager's does.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "board/frmAuto.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "shell/frmMDI.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "testsupport.h"

namespace {

// What of the querent strip's boxes and its Save and Print buttons lies
// outside the window or off the screen ("txtQ outside"), and which of them
// overlap ("cmdSave over txtQ").
QStringList strayQuerentControls(frmMDI* m) {
  const QList<QWidget*> controls = {m->txtName, m->txtDOB,  m->txtCountry,
                                    m->txtQ,    m->cmdSave, m->cmdPrint};
  const QRect screen = m->screen()->availableGeometry();
  const auto global = [](const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  };
  QStringList out;
  for (int i = 0; i < controls.size(); ++i) {
    const QRect at = global(controls[i]);
    if (!controls[i]->isVisible() || !global(m).contains(at) || !screen.contains(at))
      out << controls[i]->objectName() + QStringLiteral(" outside");
    for (int j = i + 1; j < controls.size(); ++j)
      if (at.intersects(global(controls[j])))
        out << controls[i]->objectName() + QStringLiteral(" over ") + controls[j]->objectName();
  }
  return out;
}

// What keeps the question box from showing its question: a scroll bar
// across it, less room than one line, or the question's first line (from
// its first letter to its last) outside the part of the box that shows.
QStringList unreadQuestion(const QPlainTextEdit* box, const QString& question) {
  QStringList out;
  if (box->toPlainText() != question) out << QStringLiteral("holds \"%1\"").arg(box->toPlainText());
  if (box->horizontalScrollBar()->isVisible()) out << QStringLiteral("scroll bar across");
  const int room = box->viewport()->height() - 2 * int(box->document()->documentMargin());
  if (room < box->fontMetrics().lineSpacing()) out << QStringLiteral("room of %1 px").arg(room);
  const QTextLine first = box->document()->firstBlock().layout()->lineAt(0);
  if (!first.isValid()) return out << QStringLiteral("no line laid out");
  const QString text = box->toPlainText().mid(first.textStart(), first.textLength());
  QTextCursor from(box->document()), to(box->document());
  from.setPosition(first.textStart());
  to.setPosition(first.textStart() + int(text.trimmed().size()));
  const QRect line = box->cursorRect(from).united(box->cursorRect(to));
  if (!box->viewport()->rect().contains(line))
    out << QStringLiteral("first line at %1, %2 %3 x %4 in %5 x %6")
               .arg(line.x())
               .arg(line.y())
               .arg(line.width())
               .arg(line.height())
               .arg(box->viewport()->width())
               .arg(box->viewport()->height());
  return out;
}

}  // namespace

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

  // A tarot reading's querent strip, maximised, restored and again: Save
  // and Print stand beside the question box, which ends before Save so that
  // its scroll bar shows; the boxes and the buttons lie apart, in the window
  // and on the screen, and the question box is never wider than its own
  // width. The question box shows its question in every state, whatever
  // the length of the question and wherever its lines wrap.
  void querentStripApartOnTheScreen_data() {
    QTest::addColumn<QString>("question");
    QTest::newRow("short") << QStringLiteral("Will it rain?");
    QTest::newRow("one line") << QStringLiteral(
        "Will the journey I plan for the spring bring me the work I hope for?");
    // Each has a line that fills the box to within a few pixels (in the
    // stand-in font), in the restored window (the first three) or in the
    // maximised one.
    QTest::newRow("89 letters") << QStringLiteral(
        "Will the new work I start this month bring me the security and the new friend "
        "I hope for?");
    QTest::newRow("106 letters") << QStringLiteral(
        "Should I move to the coast with my sister next year, or stay in the town where "
        "my work and my friends are?");
    QTest::newRow("187 letters") << QStringLiteral(
        "I have been offered a place in Spain for two years; will taking it help my future "
        "and my family, and will the people I leave behind still be close to me when I come "
        "home again at the end?");
    QTest::newRow("full line maximised") << QStringLiteral(
        "Will the new job I start this autumn bring me the calm and the friends I hope for?");
  }
  void querentStripApartOnTheScreen() {
    QFETCH(QString, question);
    testsupport::resetProgram();
    testsupport::setReminderDate(testsupport::fakes().today);
    QVERIFY(shell::startProgram());
    frmMDI* m = platform::Forms::get<frmMDI>();
    QVERIFY(QTest::qWaitForWindowExposed(m));
    m->cmdSelectOption[1]->click();
    frmTarotOpen* splash = platform::Forms::find<frmTarotOpen>();
    splash->Timer1_Timer();
    splash->cmdContd->click();
    frmTarotFront* front = platform::Forms::find<frmTarotFront>();
    front->txtName->setText(QStringLiteral("Ann"));
    front->txtQuestion->setPlainText(question);
    front->cmdNext->click();
    frmTarot* page = platform::Forms::find<frmTarot>();
    page->lstOption->setCurrentRow(0);
    page->cmdAuto->click();
    QApplication::processEvents();
    QVERIFY(platform::Forms::find<frmAuto>());
    QVERIFY(m->picTop->isVisible());
    for (const bool maximised : {true, false, true, false}) {
      if (maximised)
        m->showMaximized();
      else
        m->showNormal();
      QApplication::processEvents();
      QCOMPARE(m->isMaximized(), maximised);
      const QString state = maximised ? QStringLiteral("maximised") : QStringLiteral("restored");
      QVERIFY2(strayQuerentControls(m).isEmpty(),
               qPrintable(state + QStringLiteral(": ") +
                          strayQuerentControls(m).join(QStringLiteral(", "))));
      QCOMPARE(m->cmdSave->y(), m->txtQ->y());
      QVERIFY(platform::twWidth(m->txtQ) <= 7485);
      QCOMPARE(
          platform::twLeft(m->cmdSave) - (platform::twLeft(m->txtQ) + platform::twWidth(m->txtQ)),
          100.0);
      const QStringList unread = unreadQuestion(m->txtQ, question);
      QVERIFY2(unread.isEmpty(),
               qPrintable(state + QStringLiteral(": ") + unread.join(QStringLiteral(", "))));
    }
  }
};

AURAVANE_FRAMED_SCREEN_TEST_MAIN(TestNarrowScreen, 800, 600)

#include "test_narrow_screen.moc"
