#include <QAbstractScrollArea>
#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>

#include "board/frmAuto.h"
#include "numerology/NumberCatalogue.h"
#include "numfixtures.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "tarot_numerology/frmTarotNumerologySave.h"

using namespace numfixtures;
using platform::Forms;

// The numerology modes as a person uses them by keyboard: only what is
// shown takes the focus, the focus goes back where the person was, Enter
// and mnemonics act; and the small marks of the main window and the board.
namespace {

frmMDI* mdi() { return Forms::get<frmMDI>(); }

frmTarotNumerologyMain* openTnForm() {
  mdi()->cmdSelectOption[2]->click();
  return Forms::find<frmTarotNumerologyMain>();
}

frmTarotNumerologyDisplay* openTnReading() {
  frmTarotNumerologyMain* f = openTnForm();
  f->txtName->setText(QStringLiteral("ANN LEE"));
  f->cmdProceed->click();
  return Forms::find<frmTarotNumerologyDisplay>();
}

// Tab pressed from a control until the focus comes back to it (at most 40
// stops): the names of the stops.
QStringList tabWalk(QWidget* first) {
  QStringList order;
  first->setFocus(Qt::TabFocusReason);
  QWidget* at = QApplication::focusWidget();
  for (int i = 0; i < 40 && at; ++i) {
    order << at->objectName();
    QTest::keyClick(at, Qt::Key_Tab);
    at = QApplication::focusWidget();
    if (at == first) break;
  }
  return order;
}

QString focused() {
  QWidget* f = QApplication::focusWidget();
  return f ? f->objectName() : QString();
}

}  // namespace

class TestNumKeyboard : public QObject {
  Q_OBJECT
 private slots:
  void init() { QVERIFY(testsupport::startAtActiveMainWindow()); }

  // Only the page in front takes the focus: Tab walks the shown page's
  // controls and the window's own, never a covered page's.
  void resultWindowWalk_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    const QStringList tail = {"cmdSave", "cmdBack", "Label14", "lblCobrand"};
    QTest::newRow("Life Path") << 0
                               << QStringList{"TS", "cmdLifePathBack", "cmdLifePathNext",
                                              "txtLifePathDesc", "txtLifePathPlanetDesc"} +
                                      tail;
    QTest::newRow("Destiny") << 1
                             << QStringList{"TS", "cmdDestinyBack", "cmdDestinyNext",
                                            "txtDestinyDesc", "txtDestinyPlanetDesc"} +
                                    tail;
    QTest::newRow("Numerology Spread") << 2 << QStringList{"TS", "RTB"} + tail;
  }
  void resultWindowWalk() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    frmTarotNumerologyDisplay* d = openTnReading();
    d->TS->setCurrentIndex(page);
    QCOMPARE(tabWalk(d->TS), order);
    // The covered pages are out of sight, and so out of reach of keys.
    const QList<QWidget*> pages = {d->picLifePath, d->picDestiny, d->picNumerologySpread};
    for (int i = 0; i < 3; ++i) QCOMPARE(pages[i]->isVisible(), i == page);
    QVERIFY(d->cmdDestinyNext->isVisible() == (page == 1));
  }

  // Ctrl+Tab and Ctrl+PgDown show the next page, Ctrl+Shift+Tab and
  // Ctrl+PgUp the one before, round the ends, from any control of the
  // window; a focus on the page that goes moves to the tab strip.
  void pageKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab") << 0 << int(Qt::Key_Tab) << ctrl << 1;
    QTest::newRow("Ctrl+Tab from the last") << 2 << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+PgDown") << 1 << int(Qt::Key_PageDown) << ctrl << 2;
    QTest::newRow("Ctrl+Shift+Tab from the first") << 0 << int(Qt::Key_Backtab) << ctrlShift << 2;
    QTest::newRow("Ctrl+Shift+Tab spelled as Tab") << 1 << int(Qt::Key_Tab) << ctrlShift << 0;
    QTest::newRow("Ctrl+PgUp") << 2 << int(Qt::Key_PageUp) << ctrl << 1;
  }
  void pageKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    frmTarotNumerologyDisplay* d = openTnReading();
    d->TS->setCurrentIndex(from);
    QWidget* start = from == 0   ? static_cast<QWidget*>(d->txtLifePathDesc)
                     : from == 1 ? static_cast<QWidget*>(d->cmdDestinyNext)
                                 : static_cast<QWidget*>(d->RTB);
    start->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(d->TS->currentIndex(), to);
    QCOMPARE(focused(), QString("TS"));
    // From the window's own buttons too.
    d->cmdSave->setFocus(Qt::TabFocusReason);
    QTest::keyClick(d->cmdSave, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(d->TS->currentIndex() != to);
    QCOMPARE(focused(), QString("cmdSave"));
  }

  // A report window's close hands the focus back to the control that
  // opened it; the tarot-numerology report window does the same.
  void focusBackToTheOpener_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("number button, Back") << "cmdDestiny" << false;
    QTest::newRow("number button, close box") << "cmdBalanceNumber" << true;
    QTest::newRow("Comprehensive Reading") << "cmdComprehensiveReading" << false;
    QTest::newRow("tarot-numerology Save") << "tn" << true;
  }
  void focusBackToTheOpener() {
    QFETCH(QString, opener);
    QFETCH(bool, closeBox);
    if (opener == "tn") {
      frmTarotNumerologyDisplay* d = openTnReading();
      d->cmdSave->setFocus(Qt::TabFocusReason);
      bool seen = false;
      QTimer::singleShot(0, [&] {
        frmTarotNumerologySave* s = Forms::find<frmTarotNumerologySave>();
        seen = s && QApplication::activeModalWidget() == s;
        if (s) s->close();
      });
      QTest::keyClick(d->cmdSave, Qt::Key_Space);
      QVERIFY(seen);
      QCOMPARE(mdi()->focusWidget()->objectName(), QString("cmdSave"));
      return;
    }
    frmKestrune* c = openChooser("ANN", "", "LEE");
    auto* button = c->findChild<QPushButton*>(opener);
    QVERIFY(button);
    button->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), opener);
    bool seen = false;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* w = dynamic_cast<KestruneReportWindow*>(modal);
      seen = w != nullptr;
      if (!w) return;
      if (closeBox)
        w->close();
      else
        QTest::keyClick(w->cmdBack, Qt::Key_Space);
    });
    QTest::keyClick(button, Qt::Key_Space);
    QVERIFY(seen);
    QVERIFY(c->isVisible());
    // The main window's focus, which it takes up again when the window
    // system hands it the activation back.
    QCOMPARE(mdi()->focusWidget()->objectName(), opener);
  }

  // A mode's Exit or File > Exit back to the welcome panel leaves the focus
  // on the first mode button.
  void exitFocusesTheFirstModeButton_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("input page Exit") << "page button";
    QTest::newRow("input page File > Exit") << "page menu";
    QTest::newRow("chooser Exit") << "chooser button";
    QTest::newRow("chooser File > Exit") << "chooser menu";
    QTest::newRow("tarot-numerology form File > Exit") << "form menu";
    QTest::newRow("tarot-numerology result File > Exit") << "result menu";
  }
  void exitFocusesTheFirstModeButton() {
    QFETCH(QString, way);
    if (way.startsWith("page")) {
      frmKestruneSoftwareMain* page = openInputPage();
      page->txtLastName->setFocus(Qt::TabFocusReason);
      if (way.endsWith("button"))
        QTest::keyClick(page->cmdExit, Qt::Key_Space);
      else
        page->mnuExit->trigger();
    } else if (way.startsWith("chooser")) {
      frmKestrune* c = openChooser("ANN", "", "LEE");
      QCOMPARE(focused(), QString("cmdLifePath"));
      if (way.endsWith("button"))
        QTest::keyClick(c->cmdExit[1], Qt::Key_Space);
      else
        c->mnuExit->trigger();
    } else if (way == "form menu") {
      frmTarotNumerologyMain* f = openTnForm();
      f->txtName->setFocus(Qt::TabFocusReason);
      f->mnuExit->trigger();
    } else {
      frmTarotNumerologyDisplay* d = openTnReading();
      d->cmdLifePathNext->setFocus(Qt::TabFocusReason);
      d->mnuExit->trigger();
    }
    QVERIFY(mdi()->picMain->isVisible());
    testsupport::handlePendingEvents();  // the focus moves on once the handler has returned
    QCOMPARE(focused(), QString("cmdSelectOption(0)"));
  }

  // Enter in a text box or a list of the two forms presses the form's
  // default button; Enter on another button presses that one.
  void enterPressesTheDefaultButton_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("opens");
    QTest::newRow("first name") << "txtFirstName"
                                << "chooser";
    QTest::newRow("middle name") << "txtMiddleName"
                                 << "chooser";
    QTest::newRow("last name") << "txtLastName"
                               << "chooser";
    QTest::newRow("year list") << "cboYear"
                               << "chooser";
    QTest::newRow("focused Exit stays Exit") << "cmdExit"
                                             << "welcome";
    QTest::newRow("tarot-numerology name") << "txtName"
                                           << "result";
    QTest::newRow("tarot-numerology month list") << "cboMonth"
                                                 << "result";
  }
  void enterPressesTheDefaultButton() {
    QFETCH(QString, control);
    QFETCH(QString, opens);
    QWidget* form = nullptr;
    if (opens == "result") {
      frmTarotNumerologyMain* f = openTnForm();
      QVERIFY(f->cmdProceed->isDefault());
      f->txtName->setText("ANN LEE");
      form = f;
    } else {
      frmKestruneSoftwareMain* page = openInputPage();
      QVERIFY(page->cmdNext->isDefault());
      fill(page, "ANN", "B", "LEE");
      form = page;
    }
    QWidget* w = form->findChild<QWidget*>(control);
    QVERIFY(w);
    w->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w, Qt::Key_Return);
    if (opens == "chooser") {
      QVERIFY(Forms::find<frmKestrune>() && Forms::find<frmKestrune>()->isVisible());
      QCOMPARE(numerology::numerologyState().reading.ReadingLastName(), QString("LEE"));
    } else if (opens == "result") {
      QVERIFY(Forms::find<frmTarotNumerologyDisplay>());
    } else {
      QVERIFY(!Forms::find<frmKestrune>());
      QVERIFY(!Forms::find<frmKestruneSoftwareMain>());
    }
  }

  // A mnemonic whose letter one usable control carries presses it, though
  // a greyed or hidden menu carries the letter too; a letter two usable
  // controls carry only moves the focus.
  void mnemonics_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::newRow("input page Alt+O, a greyed menu shares O")
        << "page" << int(Qt::Key_O) << "open asked";
    QTest::newRow("input page Alt+N") << "page" << int(Qt::Key_N) << "chooser";
    QTest::newRow("tarot-numerology Alt+O, a hidden menu shares O")
        << "form" << int(Qt::Key_O) << "open asked";
    QTest::newRow("tarot-numerology Alt+T") << "form" << int(Qt::Key_T) << "result";
    QTest::newRow("chooser Alt+B") << "chooser" << int(Qt::Key_B) << "page";
    QTest::newRow("chooser Alt+D, button and menu both usable")
        << "chooser" << int(Qt::Key_D) << "focus only";
  }
  void mnemonics() {
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(QString, result);
    testsupport::fakes().openChoices.push_back(std::nullopt);  // the dialog is cancelled
    QWidget* at = nullptr;
    if (window == "page") {
      frmKestruneSoftwareMain* page = openInputPage();
      QVERIFY(page->linkMenus.makeMoney->isVisible() && !page->linkMenus.makeMoney->isEnabled());
      fill(page, "ANN", "", "LEE");
      at = page->txtFirstName;
    } else if (window == "form") {
      frmTarotNumerologyMain* f = openTnForm();
      f->txtName->setText("ANN LEE");
      at = f->txtName;
    } else {
      at = openChooser("ANN", "", "LEE")->cmdLifePath;
    }
    at->setFocus(Qt::TabFocusReason);
    QTest::keyClick(at, Qt::Key(key), Qt::AltModifier);
    if (result == "open asked") {
      QTRY_COMPARE(testsupport::fakes().openRequests.size(), 1);
    } else if (result == "chooser") {
      QTRY_VERIFY(Forms::find<frmKestrune>());
    } else if (result == "result") {
      QTRY_VERIFY(Forms::find<frmTarotNumerologyDisplay>());
    } else if (result == "page") {
      QTRY_VERIFY(!Forms::find<frmKestrune>());
      QVERIFY(Forms::find<frmKestruneSoftwareMain>()->isVisible());
    } else {
      QTest::qWait(300);
      QVERIFY(testsupport::fakes().urls.isEmpty());
      QCOMPARE(focused(), QString("cmdDonate"));
    }
  }

  // The welcome screen shows no empty report box.
  void welcomeShowsNoReportBox() {
    QVERIFY(!mdi()->picRight->isVisible());
    QVERIFY(!mdi()->RTB->isVisible());
    // Nor after a mode is left again.
    openInputPage()->cmdExit->click();
    QVERIFY(!mdi()->RTB->isVisible());
  }

  // No caption of the chooser comes near its button's edges: laid out in
  // the button's own font, it keeps 4 pixels at either side and 3 above and
  // below. A number's caption may take two lines where one would not do;
  // the other captions, "Comprehensive Reading" among them, keep to one.
  void chooserCaptionsFit() {
    frmKestrune* c = openChooser("ANN", "", "LEE");
    QList<QPushButton*> numbers;
    for (const numerology::NumberEntry& e : numerology::catalogue()) {
      numbers << c->button(e.id);
      QCOMPARE(c->button(e.id)->text(), e.caption);
    }
    const QList<QPushButton*> buttons = c->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), numbers.size() + 4);  // Comprehensive Reading, Back, Donate, Exit
    int twoLines = 0;
    for (QPushButton* b : buttons) {
      const QRect room = b->rect().adjusted(4, 3, -4, -3);
      const QFontMetrics fm(b->font());
      const int wrap = numbers.contains(b) ? int(Qt::TextWordWrap) : 0;
      const QRect used =
          fm.boundingRect(room, Qt::AlignCenter | wrap, platform::stripAccel(b->text()));
      QVERIFY2(room.contains(used), qPrintable(b->objectName()));
      QVERIFY2(b->font().pointSizeF() >= 6.5, qPrintable(b->objectName()));
      if (used.height() >= 2 * fm.lineSpacing()) ++twoLines;
    }
    QVERIFY(twoLines >= 1);
  }

  // The 21-card board, larger than the client area, is a tab stop and
  // scrolls by the arrow and page keys.
  void boardScrollsByKeys() {
    mdi()->cmdSelectOption[1]->click();
    frmTarotOpen* splash = Forms::find<frmTarotOpen>();
    splash->Timer1_Timer();
    splash->cmdContd->click();
    frmTarotFront* front = Forms::find<frmTarotFront>();
    front->txtName->setText("Ann");
    front->txtQuestion->setPlainText("Rain?");
    front->cmdNext->click();
    frmTarot* page = Forms::find<frmTarot>();
    page->lstOption->setCurrentRow(9);  // the Romany spread: 21 cards
    page->cmdAuto->click();
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board);
    QWidget* ground = board->centralWidget();
    QVERIFY(ground->focusPolicy() & Qt::TabFocus);
    QVERIFY(!ground->accessibleName().isEmpty());
    // Tab reaches the board between Print and the report, and goes on.
    ground->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ground, Qt::Key_Tab);
    QCOMPARE(focused(), QString("RTB"));
    QTest::keyClick(mdi()->RTB, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), QString("frmAuto_client"));
    QTest::keyClick(ground, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), QString("cmdPrint"));
    QScrollBar* v = mdi()->mdiArea()->verticalScrollBar();
    QVERIFY(v->maximum() > 0);
    QCOMPARE(v->value(), 0);
    ground->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ground, Qt::Key_Down);
    const int line = v->value();
    QVERIFY(line > 0);
    QTest::keyClick(ground, Qt::Key_PageDown);
    QVERIFY(v->value() > line);
    QTest::keyClick(ground, Qt::Key_End);
    QCOMPARE(v->value(), v->maximum());
    QTest::keyClick(ground, Qt::Key_PageUp);
    QVERIFY(v->value() < v->maximum());
    QTest::keyClick(ground, Qt::Key_Home);
    QCOMPARE(v->value(), 0);
  }
};

AURAVANE_TEST_MAIN(TestNumKeyboard)
#include "test_num_keyboard.moc"
