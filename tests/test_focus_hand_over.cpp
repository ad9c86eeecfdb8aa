#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <optional>

#include "numfixtures.h"
#include "platform/Services.h"
#include "platform/WindowServices.h"
#include "shell/frmAbout.h"
#include "tarot/frmTarot.h"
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

// A key or click on a button of a top-level window, delivered through its
// window as the window system delivers input (the modal window learns from
// that how it was answered).
void pressThroughWindow(QWidget* button) {
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button->window()->windowHandle(), Qt::Key_Space);
}
void clickThroughWindow(QWidget* button) {
  QTest::mouseClick(button->window()->windowHandle(), Qt::LeftButton, {},
                    button->mapTo(button->window(), button->rect().center()));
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

// The names of the controls the focus went to, in order, while it lives.
class FocusTrail {
 public:
  FocusTrail() {
    connection_ =
        QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget*, QWidget* now) {
          names << (now ? now->objectName() : QStringLiteral("(none)"));
        });
  }
  ~FocusTrail() { QObject::disconnect(connection_); }
  QStringList names;

 private:
  QMetaObject::Connection connection_;
};

// What an accessibility client hears of the focus: the names of the
// controls that accessibility focus events were sent for, while it lives.
class AccessibleFocusListener {
 public:
  AccessibleFocusListener() {
    QAccessible::setActive(true);
    previous_ = QAccessible::installUpdateHandler(&AccessibleFocusListener::heard);
  }
  ~AccessibleFocusListener() {
    QAccessible::installUpdateHandler(previous_);
    QAccessible::setActive(false);
    heardNames().clear();
  }
  QStringList names() const { return heardNames(); }

 private:
  static QStringList& heardNames() {
    static QStringList n;
    return n;
  }
  static void heard(QAccessibleEvent* e) {
    if (e->type() != QAccessible::Focus) return;
    if (QObject* o = e->object()) heardNames() << o->objectName();
  }
  QAccessible::UpdateHandler previous_ = nullptr;
};

// Answers the real open dialog as a person does by keyboard: types the
// path into its file name box, waits for the name completer's list to come
// up, and presses Enter with the list still open. Keys go through the
// dialog's window, as the window system delivers them. False (through
// ok) when the dialog or the completer's list did not come.
void answerRealOpenDialog(const QString& path, bool* ok) {
  QTimer::singleShot(0, [path, ok] {
    QWidget* dialog = QApplication::activeModalWidget();
    *ok = dialog && QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; });
    if (!*ok) {
      if (dialog) dialog->close();
      return;
    }
    for (QChar c : path) QTest::keyClick(dialog->windowHandle(), c.toLatin1());
    *ok = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 10000);
    QTest::keyClick(dialog->windowHandle(), Qt::Key_Return);
    if (dialog->isVisible()) dialog->close();
  });
}

// Each mode's Open, and the control that has the focus once the reading
// shows (the chooser's first number, the board's Save, the result window's
// tab strip).
const struct {
  const char* name;
  Mode mode;
  const char* focus;
} kOpenModes[] = {{"numerology", Numerology, "cmdLifePath"},
                  {"tarot", Tarot, "cmdSave"},
                  {"tarot numerology", TarotNumerology, "TS"}};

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
    for (const auto& m : kOpenModes) {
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

  // Open answered in the real file dialog, by keyboard, with the name
  // completer's list open when Enter closes it (the dialog hides while the
  // list is still up, and no window is active until one is made so): the
  // main window is active with the focus on the window that shows the
  // reading, and Tab moves it on. With accessibility asked to be on (an
  // update handler stands for the client), the accessible objects say the
  // same: the main window active, the control focused; where the platform
  // turns accessibility on (the offscreen one has none to turn on), the
  // client also hears the focus land on that control, never on the first
  // mode button.
  void openInTheRealDialog_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("accessible");
    for (const auto& m : kOpenModes)
      for (bool accessible : {false, true})
        QTest::addRow("%s%s", m.name, accessible ? ", accessibility on" : "")
            << int(m.mode) << m.focus << accessible;
  }
  void openInTheRealDialog() {
    QFETCH(int, mode);
    QFETCH(QString, focus);
    QFETCH(bool, accessible);
    QAbstractButton* open = openPage(Mode(mode));
    const QString path = savedReading(Mode(mode));
    testsupport::handlePendingEvents();
    platform::services().openDialog = platform::realServices().openDialog;
    std::optional<AccessibleFocusListener> listener;
    if (accessible) listener.emplace();
    FocusTrail trail;
    bool answered = false;
    answerRealOpenDialog(path, &answered);
    open->setFocus(Qt::TabFocusReason);
    QTest::keyClick(open, Qt::Key_Space);
    QVERIFY(answered);
    testsupport::handlePendingEvents();
    checkFocusOn(focus);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!trail.names.contains(QStringLiteral("cmdSelectOption(0)")));
    if (accessible) {
      // What a client reads when it asks where the focus is.
      QAccessibleInterface* control =
          QAccessible::queryAccessibleInterface(QApplication::focusWidget());
      QVERIFY(control && control->state().focused);
      QAccessibleInterface* window = QAccessible::queryAccessibleInterface(mdi());
      QVERIFY(window && window->state().active);
      // Where the platform has accessibility to turn on, what it was told.
      if (QAccessible::isActive()) {
        QCOMPARE(listener->names().value(listener->names().size() - 1), focus);
        QVERIFY(!listener->names().contains(QStringLiteral("cmdSelectOption(0)")));
      }
    }
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(mdi()->windowHandle(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != before);
    QVERIFY(QApplication::focusWidget()->isVisible());
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(mdi()));
  }

  // As a window shows, the focus goes straight to its place: it passes
  // through no unrelated control (the first mode button) on the way, when
  // a mode button opens the mode's first window, and after Open, whether
  // the window system gives the activation back before the handler goes on
  // (the page that opened the dialog then unloads while it holds the focus)
  // or waits to be asked.
  void focusPassesThroughNoOtherControl_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("route");
    for (int m : {Numerology, Tarot, TarotNumerology}) {
      const char* name = m == Numerology ? "numerology" : m == Tarot ? "tarot" : "tarot numerology";
      QTest::addRow("%s, mode button", name) << m << "button";
      QTest::addRow("%s, Open, activation asked for", name) << m << "asked";
      QTest::addRow("%s, Open, activation back at once", name) << m << "back";
    }
  }
  void focusPassesThroughNoOtherControl() {
    QFETCH(int, mode);
    QFETCH(QString, route);
    std::optional<FocusTrail> trail;
    if (route == "button") {
      QAbstractButton* button = mdi()->cmdSelectOption[mode == Numerology ? 0
                                                       : mode == Tarot    ? 1
                                                                          : 2];
      button->setFocus(Qt::TabFocusReason);
      trail.emplace();
      QTest::keyClick(button, Qt::Key_Space);
      testsupport::handlePendingEvents();
    } else {
      QAbstractButton* open = openPage(Mode(mode));
      const QString path = savedReading(Mode(mode));
      testsupport::handlePendingEvents();
      trail.emplace();
      pressOpen(open, path, route == "back" ? HandBack::ToOwner : HandBack::None);
    }
    QWidget* now = QApplication::focusWidget();
    QVERIFY(now && now->isVisible());
    if (!trail->names.isEmpty()) QCOMPARE(trail->names.constLast(), now->objectName());
    QVERIFY2(!trail->names.contains(QStringLiteral("cmdSelectOption(0)")),
             qPrintable(trail->names.join(QLatin1String(", "))));
  }

  // Enter in the tarot front page's name or country box goes on to the
  // spread page, as "&Next" does, as on the other modes' input pages: it is
  // no character the box refuses, and no message comes.
  void enterInNameOrCountryPressesNext_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");
    QTest::newRow("name, Return") << "txtName" << int(Qt::Key_Return);
    QTest::newRow("country, Return") << "txtCountry" << int(Qt::Key_Return);
    QTest::newRow("country, keypad Enter") << "txtCountry" << int(Qt::Key_Enter);
  }
  void enterInNameOrCountryPressesNext() {
    QFETCH(QString, box);
    QFETCH(int, key);
    openPage(Tarot);
    frmTarotFront* front = Forms::find<frmTarotFront>();
    front->txtName->setText(QStringLiteral("Ann Lee"));
    front->txtCountry->setText(QStringLiteral("Peru"));
    auto* edit = front->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    testsupport::handlePendingEvents();
    QVERIFY(testsupport::fakes().boxes.isEmpty());
    QCOMPARE(edit->text(), box == "txtName" ? QStringLiteral("Ann Lee") : QStringLiteral("Peru"));
    QVERIFY(!front->isVisible());
    frmTarot* spread = Forms::find<frmTarot>();
    QVERIFY(spread && spread->isVisible());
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
        if (w) pressThroughWindow(w->cmdBack);
      });
    } else {
      opener = mdi()->cmdSelectOption[1];
      QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
        seen = w != nullptr;
        if (w && byMouse)
          clickThroughWindow(w->cmdOK);
        else if (w)
          pressThroughWindow(w->cmdOK);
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

  // A number's window brought up by a key shows its focus frame, as the
  // main window does; brought up by a click, none, though keys were used
  // before the click.
  void windowBroughtUpByKeyShowsFocusFrame_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("by Space") << true;
    QTest::newRow("by a click") << false;
  }
  void windowBroughtUpByKeyShowsFocusFrame() {
    QFETCH(bool, byKey);
    QWidget* number = numfixtures::openChooser("ANN", "", "LEE")->cmdDestiny;
    number->setFocus(Qt::TabFocusReason);
    mdi()->setAttribute(Qt::WA_KeyboardFocusChange);
    // Through the main window, as the window system delivers input; the
    // window comes up as the key or the button goes up.
    QWindow* window = mdi()->windowHandle();
    const QPoint at = number->mapTo(mdi(), number->rect().center());
    if (byKey)
      QTest::keyPress(window, Qt::Key_Space);
    else
      QTest::mousePress(window, Qt::LeftButton, {}, at);
    std::optional<bool> framed;
    QTimer::singleShot(0, [&] {
      auto* w = dynamic_cast<KestruneReportWindow*>(QApplication::activeModalWidget());
      if (!w) return;
      framed = w->testAttribute(Qt::WA_KeyboardFocusChange);
      w->cmdBack->click();
    });
    if (byKey)
      QTest::keyRelease(window, Qt::Key_Space);
    else
      QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QVERIFY(framed.has_value());
    QCOMPARE(*framed, byKey);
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
