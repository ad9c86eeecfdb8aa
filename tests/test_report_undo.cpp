// Undo and redo in the report boxes: they take back what the person typed,
// never what the program wrote, however the report came into its box and
// however often it is written again.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTextDocument>
#include <QTimer>
#include <functional>

#include "board/frmAuto.h"
#include "manual/frmTarotManual.h"
#include "numfixtures.h"
#include "platform/Forms.h"
#include "reportmarkup.h"
#include "shell/frmMDI.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "tarot_numerology/frmTarotNumerologySave.h"
#include "tarotfixtures.h"
#include "testsupport.h"

using platform::Forms;
using platform::RichTextBox;

namespace {

using Act = std::function<void(RichTextBox*)>;

frmMDI* mdi() { return Forms::get<frmMDI>(); }

// The tarot front page, reached as a person does from the main window.
frmTarotFront* openFront() {
  mdi()->cmdSelectOption[1]->click();
  frmTarotOpen* splash = Forms::find<frmTarotOpen>();
  if (!splash) return nullptr;
  splash->Timer1_Timer();
  splash->cmdContd->click();
  return Forms::find<frmTarotFront>();
}

// The tarot spread page, for a querent and a question.
frmTarot* openSpreadPage() {
  frmTarotFront* front = openFront();
  if (!front) return nullptr;
  front->txtName->setText(QStringLiteral("Ann"));
  front->txtQuestion->setPlainText(QStringLiteral("Will it rain?"));
  front->cmdNext->click();
  return Forms::find<frmTarot>();
}

// A tarot reading dealt by AutoCast into the main window's report panel.
RichTextBox* autoCastReading() {
  frmTarot* page = openSpreadPage();
  if (!page) return nullptr;
  page->cmdAuto->click();
  return mdi()->RTB;
}

// A tarot-numerology reading of a fixed spread, up to its result window.
frmTarotNumerologyDisplay* tarotNumerologyReading() {
  mdi()->cmdSelectOption[2]->click();
  frmTarotNumerologyMain* f = Forms::find<frmTarotNumerologyMain>();
  if (!f) return nullptr;
  for (int c : {8, 11, 0, 22, 77, 39, 70, 2, 46})
    testsupport::fakes().rnd.push_back((c + 0.5) / 78);
  f->txtName->setText(QStringLiteral("Ann Lee"));
  f->cboDate->setCurrentText(QStringLiteral("1"));
  f->cboMonth->setCurrentText(QStringLiteral("January"));
  f->cboYear->setCurrentText(QStringLiteral("1970"));
  f->cmdProceed->click();
  return Forms::find<frmTarotNumerologyDisplay>();
}

// Opens the window of a report as a person does and runs act on its report
// box while the window is up; a modal window is closed after. False when the
// window did not come up.
bool withReport(const QString& window, const Act& act) {
  const auto run = [&act](RichTextBox* box) {
    if (act) act(box);
  };
  if (window.startsWith(QLatin1String("numerology"))) {
    frmKestrune* c = numfixtures::openChooser("ANN", "", "LEE");
    if (!c) return false;
    const auto inWindow = [&run](KestruneReportWindow* w) { run(w->RTB); };
    if (window == QLatin1String("numerology number"))
      return numfixtures::whileModal<frmKestruneSoftwareDisplay>([c] { c->cmdLifePath->click(); },
                                                                 inWindow);
    return numfixtures::whileModal<frmKestruneSoftwareSave>(
        [c] { c->cmdComprehensiveReading->click(); }, inWindow);
  }
  if (window == QLatin1String("tarot-numerology report")) {
    frmTarotNumerologyDisplay* d = tarotNumerologyReading();
    if (!d) return false;
    bool seen = false;
    QTimer::singleShot(0, [&] {
      frmTarotNumerologySave* s = Forms::find<frmTarotNumerologySave>();
      if (!s || QApplication::activeModalWidget() != s) return;
      seen = true;
      run(s->RTB);
      Forms::unload(s);
    });
    d->cmdSave->click();
    return seen;
  }
  if (window == QLatin1String("tarot-numerology spread")) {
    frmTarotNumerologyDisplay* d = tarotNumerologyReading();
    if (!d) return false;
    d->TS->setCurrentIndex(2);
    run(d->RTB);
    return true;
  }
  if (window == QLatin1String("tarot panel, AutoCast")) {
    RichTextBox* box = autoCastReading();
    if (!box) return false;
    run(box);
    return true;
  }
  if (window == QLatin1String("tarot panel, picked")) {
    frmTarot* page = openSpreadPage();
    if (!page) return false;
    page->lstOption->setCurrentRow(0);
    page->cmdManual->click();
    frmTarotManual* pick = Forms::find<frmTarotManual>();
    if (!pick) return false;
    for (int i = 0; i < 10; ++i)
      QTest::keyClick(pick->findChild<QAbstractButton*>(QStringLiteral("p(%1)").arg(i)),
                      Qt::Key_Space);
    run(mdi()->RTB);
    return true;
  }
  if (window == QLatin1String("tarot panel, opened")) {
    QByteArray b = tarotfixtures::line("sCeltic Cross") + tarotfixtures::line("dr");
    for (int c : {3, 40, 12, 0, 77, 22, 5, 60, 31, 18})
      b += tarotfixtures::line("c" + QString::number(c));
    testsupport::fakes().openChoices.push_back(
        tarotfixtures::writeFile("undo.lqs", b + tarotfixtures::line("r40")));
    frmTarotFront* front = openFront();
    if (!front) return false;
    front->cmdOpen->click();
    if (!testsupport::fakes().openChoices.empty()) return false;
    run(mdi()->RTB);
    return true;
  }
  return false;
}

// The report as shown: its text, and every run's colour, weight, underline
// and alignment.
struct Shown {
  QString text;
  QStringList lines;
  bool operator==(const Shown& o) const { return text == o.text && lines == o.lines; }
};
Shown shown(const RichTextBox* box) {
  return {box->Text(), reportmarkup::colourLines(box->document())};
}

void press(RichTextBox* box, const QKeySequence& keys) {
  const QKeyCombination k = keys[0];
  QTest::keyClick(box, k.key(), k.keyboardModifiers());
}

// Opens the box's right-click menu (Qt's own for a rich-text box) and tells
// whether its entry of that objectName is enabled; triggers it if it is
// and trigger is set.
QString menuEntry(RichTextBox* box, const QString& entry, bool trigger) {
  const QPoint at(box->viewport()->width() / 2, box->viewport()->height() / 2);
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
  QApplication::sendEvent(box->viewport(), &e);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return QStringLiteral("no menu");
  QAction* a = menu->findChild<QAction*>(entry);
  const QString state = !a               ? QStringLiteral("absent")
                        : a->isEnabled() ? QStringLiteral("enabled")
                                         : QStringLiteral("disabled");
  if (a && trigger && a->isEnabled()) a->trigger();
  menu->close();
  return state;
}

void addWindowRows() {
  QTest::addColumn<QString>("window");
  for (const char* w : {"numerology number", "numerology comprehensive", "tarot-numerology report",
                        "tarot-numerology spread", "tarot panel, AutoCast", "tarot panel, picked",
                        "tarot panel, opened"})
    QTest::newRow(w) << QString::fromLatin1(w);
}

}  // namespace

class TestReportUndo : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::resetProgram();
    mdi()->show();
  }

  // A letter typed by mistake into a written report and taken back by
  // Ctrl+Z: the report stays whole, however often Ctrl+Z is pressed after.
  // Redo (each of its keys) puts the letter back, and Ctrl+Z takes it again.
  void keysTakeBackOnlyTheTyping_data() { addWindowRows(); }
  void keysTakeBackOnlyTheTyping() {
    QFETCH(QString, window);
    const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    QVERIFY(!redoKeys.isEmpty());
    QVERIFY(withReport(window, [&](RichTextBox* box) {
      box->setFocus();
      const Shown report = shown(box);
      QVERIFY(report.text.size() > 200);
      const int at = box->SelStart();
      const QString typed = QString(report.text).insert(at, QLatin1Char('q'));
      QTest::keyClick(box, Qt::Key_Q);
      QCOMPARE(box->Text(), typed);
      for (int i = 1; i <= 2; ++i) {
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(
            shown(box) == report,
            qPrintable(
                QStringLiteral("after Ctrl+Z %1: %2 characters").arg(i).arg(box->Text().size())));
      }
      QVERIFY(!box->document()->isUndoAvailable());
      for (const QKeySequence& redo : redoKeys) {
        press(box, redo);
        QCOMPARE(box->Text(), typed);
        press(box, redo);
        QCOMPARE(box->Text(), typed);
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(shown(box) == report);
      }
    }));
  }

  // The same through the box's right-click menu: Undo is there only once
  // something was typed, and takes back the typing alone; Redo brings it
  // back.
  void menuTakesBackOnlyTheTyping_data() { addWindowRows(); }
  void menuTakesBackOnlyTheTyping() {
    QFETCH(QString, window);
    QVERIFY(withReport(window, [&](RichTextBox* box) {
      box->setFocus();
      const Shown report = shown(box);
      QCOMPARE(menuEntry(box, "edit-undo", true), QStringLiteral("disabled"));
      QVERIFY(shown(box) == report);
      QTest::keyClick(box, Qt::Key_Q);
      const QString typed = box->Text();
      QCOMPARE(typed.size(), report.text.size() + 1);
      QCOMPARE(menuEntry(box, "edit-undo", true), QStringLiteral("enabled"));
      QVERIFY(shown(box) == report);
      QCOMPARE(menuEntry(box, "edit-undo", true), QStringLiteral("disabled"));
      QVERIFY(shown(box) == report);
      QCOMPARE(menuEntry(box, "edit-redo", true), QStringLiteral("enabled"));
      QCOMPARE(box->Text(), typed);
      QCOMPARE(menuEntry(box, "edit-undo", true), QStringLiteral("enabled"));
      QVERIFY(shown(box) == report);
    }));
  }

  // A new tarot reading written into the report panel after the person
  // typed in the old one, by each road to a reading: neither undo nor redo
  // reaches back into the old report, and the person's typing in the new
  // one is taken back as before.
  void aNewReadingStartsAfresh_data() {
    QTest::addColumn<QString>("road");
    for (const char* road : {"tarot panel, AutoCast", "tarot panel, picked", "tarot panel, opened"})
      QTest::newRow(road) << QString::fromLatin1(road);
  }
  void aNewReadingStartsAfresh() {
    QFETCH(QString, road);
    RichTextBox* box = autoCastReading();
    QVERIFY(box);
    box->setFocus();

    // Typing still open to undo, then a new reading.
    QTest::keyClicks(box, "qq");
    QVERIFY(withReport(road, Act()));
    QCOMPARE(mdi()->RTB, box);
    box->setFocus();
    const Shown second = shown(box);
    QVERIFY(!second.text.contains(QLatin1String("qq")));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shown(box) == second);

    // Typing taken back, so open to redo, then a new reading.
    QTest::keyClick(box, Qt::Key_W);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shown(box) == second);
    QVERIFY(box->document()->isRedoAvailable());
    QVERIFY(withReport(road, Act()));
    box->setFocus();
    const Shown third = shown(box);
    for (const QKeySequence& redo : QKeySequence::keyBindings(QKeySequence::Redo)) {
      press(box, redo);
      QVERIFY(shown(box) == third);
    }
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shown(box) == third);

    // Typing in the new report is the person's own again.
    const int at = box->SelStart();
    QTest::keyClick(box, Qt::Key_E);
    QCOMPARE(box->Text(), QString(third.text).insert(at, QLatin1Char('e')));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(shown(box) == third);
  }
};

AURAVANE_TEST_MAIN(TestReportUndo)
#include "test_report_undo.moc"
