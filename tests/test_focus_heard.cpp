#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "numfixtures.h"
#include "shell/frmMDI.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"

// What a screen reader hears of the focus as one window hands over to the
// next: one focus event, for the control that is to have the focus, shown;
// never one for a control of the window that hides, or of the window that
// comes, before it is in sight.
//
// Qt tells a screen reader of the focus only while accessibility is active,
// and the offscreen platform has no accessibility to turn on. This test
// therefore runs, as a desktop with a screen reader does, on the X platform
// in an X server (Xvfb) and a session bus of its own with the
// accessibility bus up; QT_LINUX_ACCESSIBILITY_ALWAYS_ON has Qt take the
// bus as a screen reader's. An update handler stands in for the reader: it
// hears every event Qt would send it.
using platform::Forms;

namespace {

frmMDI* mdi() { return Forms::get<frmMDI>(); }

// One focus event as the reader hears it.
struct Heard {
  QString object;  // the objectName of the control it is for
  QString name;    // what the reader says
  bool shown;      // the control was in sight (not invisible, of some size)
};

std::vector<Heard>& heard() {
  static std::vector<Heard> h;
  return h;
}

void listen(QAccessibleEvent* e) {
  if (e->type() != QAccessible::Focus) return;
  QAccessibleInterface* i = e->accessibleInterface();
  Heard h;
  h.object = e->object() ? e->object()->objectName() : QString();
  h.name = i ? i->text(QAccessible::Name) : QString();
  h.shown = i && !i->state().invisible && !i->rect().isEmpty();
  heard().push_back(h);
}

QString describe(const std::vector<Heard>& all) {
  QStringList out;
  for (const Heard& h : all)
    out << QStringLiteral("%1 \"%2\"%3")
               .arg(h.object, h.name, h.shown ? QString() : QStringLiteral(" (hidden)"));
  return out.join(QLatin1String(", "));
}

frmTarotFront* openTarotFront() {
  mdi()->cmdSelectOption[1]->click();
  frmTarotOpen* splash = Forms::find<frmTarotOpen>();
  splash->Timer1_Timer();
  splash->cmdContd->click();
  return Forms::find<frmTarotFront>();
}

frmTarotNumerologyMain* openTarotNumerologyForm() {
  mdi()->cmdSelectOption[2]->click();
  frmTarotNumerologyMain* form = Forms::find<frmTarotNumerologyMain>();
  form->txtName->setText(QStringLiteral("ANN LEE"));
  return form;
}

// A key as the person presses it: through the main window's window, as the
// window system delivers it, with what it sets going run to its end (a
// mnemonic presses its button after a short animation).
void press(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (focus) focus->setFocus(Qt::TabFocusReason);
  testsupport::handlePendingEvents();
  heard().clear();
  QTest::keyClick(mdi()->windowHandle(), key, modifiers);
  QTest::qWait(300);
  testsupport::handlePendingEvents();
}

// A click as the person makes it, through the control's window as the
// window system delivers it.
void click(QWidget* control) {
  QTest::mouseClick(control->window()->windowHandle(), Qt::LeftButton, {},
                    control->mapTo(control->window(), control->rect().center()));
}

// A click on a number button of the chooser and then, while the number's
// window is up (modal), on its "&Back", with what they set going run to its
// end. What is heard is what the click on "&Back" brings.
void clickNumberAndBack(QWidget* number) {
  QTimer::singleShot(0, [] {
    auto* window = Forms::find<frmKestruneSoftwareDisplay>();
    if (!window) return;
    if (!QTest::qWaitForWindowActive(window)) {
      Forms::unload(window);  // not to hang the run
      return;
    }
    testsupport::handlePendingEvents();
    heard().clear();
    click(window->cmdBack);
  });
  click(number);
  QTest::qWait(300);
  testsupport::handlePendingEvents();
}

// Where the hand-over starts, and what the person does there.
struct Route {
  const char* name;
  std::function<void()> act;
  const char* focus;  // the control that has the focus afterwards
  const char* said;   // what the reader says of it
};

const std::vector<Route>& routes() {
  static const std::vector<Route> r = {
      {"numerology input page, Next",
       [] {
         frmKestruneSoftwareMain* page = numfixtures::openInputPage();
         numfixtures::fill(page, QStringLiteral("ANN"), QString(), QStringLiteral("LEE"));
         press(page->cmdNext, Qt::Key_Space);
       },
       "cmdLifePath", "LifePath Number"},
      {"number chooser, Alt+X",
       [] {
         numfixtures::openChooser(QStringLiteral("ANN"), QString(), QStringLiteral("LEE"));
         press(nullptr, Qt::Key_X, Qt::AltModifier);
       },
       "cmdSelectOption(0)", "Kestrune Software"},
      {"number chooser, File > Back",
       [] {
         frmKestrune* chooser =
             numfixtures::openChooser(QStringLiteral("ANN"), QString(), QStringLiteral("LEE"));
         testsupport::handlePendingEvents();
         heard().clear();
         chooser->mnuBack->trigger();
         testsupport::handlePendingEvents();
       },
       "txtFirstName", "First Name"},
      {"Life Path window, Back by a click",
       [] {
         clickNumberAndBack(
             numfixtures::openChooser(QStringLiteral("ANN"), QString(), QStringLiteral("LEE"))
                 ->cmdLifePath);
       },
       "cmdLifePath", "LifePath Number"},
      {"Destiny window, Back by a click",
       [] {
         clickNumberAndBack(
             numfixtures::openChooser(QStringLiteral("ANN"), QString(), QStringLiteral("LEE"))
                 ->cmdDestiny);
       },
       "cmdDestiny", "Destiny or Expressions Number"},
      {"number chooser, Back",
       [] {
         frmKestrune* chooser =
             numfixtures::openChooser(QStringLiteral("ANN"), QString(), QStringLiteral("LEE"));
         press(chooser->cmdBack, Qt::Key_Space);
       },
       "txtFirstName", "First Name"},
      {"spread page, Manual",
       [] {
         openTarotFront()->cmdNext->click();
         press(Forms::find<frmTarot>()->cmdManual, Qt::Key_Space);
       },
       "cmdBack", "Back"},
      {"tarot front page, Next", [] { press(openTarotFront()->cmdNext, Qt::Key_Space); },
       "lstOption", "Celtic Cross"},
      {"tarot splash, Continue",
       [] {
         mdi()->cmdSelectOption[1]->click();
         frmTarotOpen* splash = Forms::find<frmTarotOpen>();
         splash->Timer1_Timer();
         press(splash->cmdContd, Qt::Key_Space);
       },
       "txtName", "Name"},
      {"tarot numerology form, Show reading",
       [] { press(openTarotNumerologyForm()->cmdProceed, Qt::Key_Space); }, "TS", ""},
      {"tarot numerology result, Back",
       [] {
         openTarotNumerologyForm()->cmdProceed->click();
         press(Forms::find<frmTarotNumerologyDisplay>()->cmdBack, Qt::Key_Space);
       },
       "txtName", "Name"},
  };
  return r;
}

}  // namespace

class TestFocusHeard : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
             "accessibility did not come on: no accessibility bus, or not the X platform");
    QAccessible::installUpdateHandler(listen);
  }
  void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
  void init() {
    QVERIFY(testsupport::startAtActiveMainWindow());
    heard().clear();
  }

  // Each hand-over: the reader hears the focus once, on the control that
  // has it, in sight.
  void focusGoesStraightToItsControl_data() {
    QTest::addColumn<int>("route");
    for (int i = 0; i < int(routes().size()); ++i)
      QTest::newRow(routes()[std::size_t(i)].name) << i;
  }
  void focusGoesStraightToItsControl() {
    QFETCH(int, route);
    const Route& r = routes()[std::size_t(route)];
    r.act();
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->isVisible());
    QCOMPARE(focus->objectName(), QString::fromLatin1(r.focus));
    const std::vector<Heard> all = heard();
    QVERIFY2(!all.empty(), "nothing heard");
    for (const Heard& h : all) QVERIFY2(h.shown, qPrintable(describe(all)));
    QVERIFY2(all.front().object == focus->objectName(), qPrintable(describe(all)));
    if (*r.said) QCOMPARE(all.front().name, QString::fromLatin1(r.said));
    for (const Heard& h : all) QVERIFY2(h.object == focus->objectName(), qPrintable(describe(all)));
  }
};

namespace {

// The executables of the desktop this test runs in, or an empty string.
std::string findProgram(const char* name, const std::vector<const char*>& places = {}) {
  for (const char* p : places)
    if (::access(p, X_OK) == 0) return p;
  const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
  return found.toStdString();
}

std::vector<pid_t>& helpers() {
  static std::vector<pid_t> pids;
  return pids;
}

// The X server first, then the accessibility bus.
void stopHelpers() {
  for (auto it = helpers().rbegin(); it != helpers().rend(); ++it) {
    ::kill(*it, SIGTERM);
    ::waitpid(*it, nullptr, 0);
  }
  helpers().clear();
}

pid_t spawn(const std::vector<std::string>& args) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ::execv(argv.front(), argv.data());
  ::_exit(127);
}

// Runs this test in a session bus of its own (it starts itself again
// under dbus-run-session), then starts its X server and the accessibility
// bus. False, with a message, when that cannot be done.
bool enterDesktop(int argc, char** argv) {
  const std::string xvfb = findProgram("Xvfb");
  const std::string session = findProgram("dbus-run-session");
  const std::string launcher = findProgram(
      "at-spi-bus-launcher",
      {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"});
  if (xvfb.empty() || session.empty() || launcher.empty()) {
    std::fprintf(stderr,
                 "this test needs Xvfb, dbus-run-session and at-spi-bus-launcher "
                 "(tools/install-deps.sh installs them)\n");
    return false;
  }
  if (qEnvironmentVariableIsEmpty("AURAVANE_TEST_SESSION")) {
    ::setenv("AURAVANE_TEST_SESSION", "1", 1);
    // Under AddressSanitizer's strict string checks its strndup wrapper
    // reads a string to its end, past the length it is given: the X
    // keyboard library copies names out of a reply with strndup, and each
    // start on the X platform would fail there. strndup alone goes
    // unwrapped in this test.
    if (const char* asan = std::getenv("ASAN_OPTIONS"); asan && *asan)
      ::setenv("ASAN_OPTIONS", (std::string(asan) + ":intercept_strndup=0").c_str(), 1);
    std::vector<char*> args = {const_cast<char*>(session.c_str()), const_cast<char*>("--")};
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return false;
    self[n] = 0;
    args.push_back(self);
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    std::fflush(stdout);
    ::execv(args.front(), args.data());
    std::perror("dbus-run-session");
    return false;
  }
  // The accessibility bus, started before the display is named, keeps clear
  // of the X server (it would otherwise watch the display and complain as
  // the server ends).
  const pid_t bus = spawn({launcher, "--launch-immediately"});
  if (bus < 0) return false;
  helpers().push_back(bus);
  std::atexit(stopHelpers);
  // The X server writes the number of the display it took to the pipe, and
  // ends with its last client.
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return false;
  const pid_t server = spawn({xvfb, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                              "1280x1024x24", "-nolisten", "tcp", "-terminate"});
  ::close(pipeFds[1]);
  if (server < 0) return false;
  helpers().push_back(server);
  std::string display;
  char c = 0;
  while (::read(pipeFds[0], &c, 1) == 1 && c != '\n') display += c;
  ::close(pipeFds[0]);
  if (display.empty()) {
    std::fprintf(stderr, "Xvfb did not start\n");
    return false;
  }
  ::setenv("DISPLAY", (":" + display).c_str(), 1);
  ::setenv("QT_QPA_PLATFORM", "xcb", 1);
  ::setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (!enterDesktop(argc, argv)) return 1;
  QApplication app(argc, argv);
  testsupport::initTestApp(app);
  TestFocusHeard tc;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&tc, argc, argv);
}

#include "test_focus_heard.moc"
