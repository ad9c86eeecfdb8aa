#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

#include "numfixtures.h"
#include "platform/Services.h"
#include "shell/frmAbout.h"
#include "tarot/frmTarotFront.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "tarotfixtures.h"

using platform::Forms;
using testsupport::HandBack;

// After a modal window (an open dialog, a message box, a report window, the
// About box) closes and its handler has handed over, the window in front is
// the active window and its focus is on a shown, enabled control: the one
// the handler chose. The stand-in dialogs are real modal windows that become
// active and are hidden again, as the real ones are.
namespace {

frmMDI* mdi() { return Forms::get<frmMDI>(); }

enum Mode { Numerology, Tarot, TarotNumerology };

// The mode's first page, showing its Open button; its Open button.
QAbstractButton* openPage(Mode mode) {
  switch (mode) {
    case Numerology:
      return numfixtures::openInputPage()->cmdOpen;
    case Tarot:
      return Forms::get<frmTarotFront>()->cmdOpen;
    case TarotNumerology:
      mdi()->cmdSelectOption[2]->click();
      return Forms::find<frmTarotNumerologyMain>()->cmdOpen;
  }
  return nullptr;
}

// A saved reading of the mode, written to a file; its path.
QString savedReading(Mode mode, const QString& lastName = QStringLiteral("LEE")) {
  using tarotfixtures::line;
  QByteArray bytes;
  switch (mode) {
    case Numerology:
      for (const QString& v : {QStringLiteral("ANN"), QString(), lastName, QStringLiteral("August"),
                               QStringLiteral("6"), QStringLiteral("1979")})
        bytes += line(v);
      return tarotfixtures::writeFile(QStringLiteral("reading.num"), bytes);
    case Tarot:
      bytes = line("sCeltic Cross") + line("dr");
      for (int c : {3, 40, 12, 0, 77, 22, 5, 60, 31, 18}) bytes += line("c" + QString::number(c));
      return tarotfixtures::writeFile(QStringLiteral("reading.lqs"), bytes + line("r40"));
    case TarotNumerology:
      for (const char* v : {"ANN LEE", "6", "August", "1979"})
        bytes += line(QString::fromLatin1(v));
      return tarotfixtures::writeFile(QStringLiteral("reading.tnm"), bytes);
  }
  return QString();
}

// Presses the button by keyboard, as a person does, with the open dialog
// answering path; then lets what is pending run.
void pressOpen(QAbstractButton* open, const QString& path, HandBack handBack) {
  testsupport::fakes().openChoices.push_back(path);
  testsupport::dialogsAsModalWindows(handBack);
  open->setFocus(Qt::TabFocusReason);
  QTest::keyClick(open, Qt::Key_Space);
  testsupport::handlePendingEvents();
}

QString focusName() {
  QWidget* f = QApplication::focusWidget();
  return f ? f->objectName() : QStringLiteral("(none)");
}

// The main window is active and its focus is on a shown, enabled control
// called name, with its focus frame shown when the modal window was
// answered from the keyboard.
void checkFocusOn(const QString& name, bool frameShown = true) {
  QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(mdi()));
  QCOMPARE(focusName(), name);
  QWidget* f = QApplication::focusWidget();
  QCOMPARE(f->window(), static_cast<QWidget*>(mdi()));
  QVERIFY(f->isVisible());
  QVERIFY(f->isEnabled());
  QVERIFY(f->hasFocus());
  QCOMPARE(mdi()->testAttribute(Qt::WA_KeyboardFocusChange), frameShown);
}

}  // namespace

class TestFocusHandOver : public QObject {
  Q_OBJECT
 private slots:
  void init() { QVERIFY(testsupport::startAtActiveMainWindow()); }

  // Open in each mode hands over to the window that shows the reading; the
  // main window is then active with the focus on that window's first stop
  // (the chooser's first number, the board's Save, the result window's tab
  // strip), whether the window system gives the activation back before the
  // handler goes on or waits to be asked.
  void openHandsOverTheFocus_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("handBack");
    QTest::addColumn<QString>("focus");
    const struct {
      const char* name;
      Mode mode;
      const char* focus;
    } modes[] = {{"numerology", Numerology, "cmdLifePath"},
                 {"tarot", Tarot, "cmdSave"},
                 {"tarot numerology", TarotNumerology, "TS"}};
    for (const auto& m : modes) {
      QTest::addRow("%s, activation asked for", m.name)
          << int(m.mode) << int(HandBack::None) << m.focus;
      QTest::addRow("%s, activation back at once", m.name)
          << int(m.mode) << int(HandBack::ToOwner) << m.focus;
    }
  }
  void openHandsOverTheFocus() {
    QFETCH(int, mode);
    QFETCH(int, handBack);
    QFETCH(QString, focus);
    pressOpen(openPage(Mode(mode)), savedReading(Mode(mode)), HandBack(handBack));
    checkFocusOn(focus);
    if (mode == TarotNumerology) QVERIFY(qobject_cast<QTabBar*>(QApplication::focusWidget()));
  }

  // A message box after the open dialog (a file refused, a reading that
  // does not pass the checks) belongs to the page's window, though no
  // window is active between the two; once it closes the page's window is
  // active with the focus where the handler left it.
  void messageAfterTheDialog_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    const QString refused = QStringLiteral("Please Check The File.");
    QTest::newRow("numerology, not a .num")
        << int(Numerology) << "reading.txt" << refused << "cmdOpen";
    QTest::newRow("numerology, no last name") << int(Numerology) << ""
                                              << "Please Enter Your Last Name"
                                              << "txtLastName";
    QTest::newRow("tarot, not a .lqs") << int(Tarot) << "reading.txt" << refused << "cmdOpen";
    QTest::newRow("tarot numerology, not a .tnm")
        << int(TarotNumerology) << "reading.txt" << refused << "cmdOpen";
  }
  void messageAfterTheDialog() {
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    const QString path = file.isEmpty() ? savedReading(Mode(mode), QString())
                                        : tarotfixtures::writeFile(file, QByteArray("x\r\n"));
    pressOpen(openPage(Mode(mode)), path, HandBack::None);
    QCOMPARE(testsupport::fakes().boxes.size(), 1);
    QCOMPARE(testsupport::fakes().boxes.at(0).text, message);
    QCOMPARE(testsupport::modalOwners(), QStringList({"frmMDI", "frmMDI"}));
    checkFocusOn(focus);
  }

  // A window shown modally hands the activation back to the window it was
  // opened from, with the focus on the control that opened it; closed with
  // the mouse, the focus frame stays hidden as after any click.
  void modalWindowHandsBack_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("a number's report window") << "report" << false;
    QTest::newRow("About box") << "about" << false;
    QTest::newRow("About box, by mouse") << "about" << true;
  }
  void modalWindowHandsBack() {
    QFETCH(QString, window);
    QFETCH(bool, byMouse);
    QWidget* opener = nullptr;
    bool seen = false;
    if (window == "report") {
      opener = numfixtures::openChooser("ANN", "", "LEE")->cmdDestiny;
      QTimer::singleShot(0, [&] {
        auto* w = dynamic_cast<KestruneReportWindow*>(QApplication::activeModalWidget());
        seen = w != nullptr;
        if (w) QTest::keyClick(w->cmdBack, Qt::Key_Space);
      });
    } else {
      opener = mdi()->cmdSelectOption[1];
      QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        seen = w != nullptr;
        if (w && byMouse)
          QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        else if (w)
          QTest::keyClick(w->cmdOK, Qt::Key_Space);
      });
    }
    opener->setFocus(Qt::TabFocusReason);
    if (window == "report")
      QTest::keyClick(opener, Qt::Key_Space);
    else
      mdi()->linkMenus.about->trigger();
    QVERIFY(seen);
    testsupport::handlePendingEvents();
    checkFocusOn(opener->objectName(), !byMouse);
  }

  // When the control the handler left the focus on is gone by the time the
  // window is active, the focus goes to the first control of the child
  // window in front.
  void chosenControlGone() {
    frmKestruneSoftwareMain* page = numfixtures::openInputPage();
    page->txtLastName->setFocus(Qt::TabFocusReason);
    testsupport::dialogsAsModalWindows();
    platform::MsgBox(QStringLiteral("A message"));
    page->txtLastName->hide();
    testsupport::handlePendingEvents();
    checkFocusOn(QStringLiteral("txtFirstName"));
  }
};

AURAVANE_TEST_MAIN(TestFocusHandOver)
#include "test_focus_hand_over.moc"
