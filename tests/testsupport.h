#pragma once
#include <QApplication>
#include <QDate>
#include <QFile>

#include "testsupport_core.h"

class QTabBar;

// The set-up of tests that drive the program's windows.
namespace testsupport {

// Unload and destroy every window, wire the program afresh (a stand-in
// route of an earlier case goes), reset every registered program state,
// pin the locale, install fresh fakes.
void resetProgram();

void initTestApp(QApplication& app);

// Has the offscreen platform show one screen of width by height pixels at
// 96 dots per inch, whose windows have frames as a window manager's do:
// the platform's settings file is written and named in QT_QPA_PLATFORM,
// which is read as the application is made. The file's path, to remove
// once the application is made; empty when it could not be written.
QString framedScreen(int width, int height);

// Stores d as the date the update reminder last came up, as the program
// does; with the fakes' today the reminder stays away on the way into the
// modes.
void setReminderDate(const QDate& d);

// A fresh program at its main window, shown and active, with the update
// reminder kept away on the way into the modes (resetProgram and
// setReminderDate first). False when the window did not become active.
bool startAtActiveMainWindow();

// How the stand-in dialogs behave towards the window system's activation.
enum class HandBack {
  // As the offscreen platform does: once the modal window is hidden, no
  // window is active until the program asks for one.
  None,
  // As a window manager may do before the handler goes on: the window the
  // modal window belonged to is active again before the answer returns.
  ToOwner,
};

// From here to the next reset, every message box and open or save dialog
// the fakes answer also runs a real modal window, as the real ones do:
// shown over the window dialogs belong to, made the active window, and
// closed by Enter before the answer is returned.
void dialogsAsModalWindows(HandBack handBack = HandBack::None);
// The names of the windows those modal windows belonged to, in order.
QStringList modalOwners();

// Puts text into a text box by a person's route: "ctrl+v", "shift+insert",
// "menu" (the box's right-click Paste), "drop" (at the box's right end) or
// "accessible" (an assistive tool's "set the text contents").
void pasteBy(const QString& route, QWidget* box, const QString& text);

// Runs what is pending, and what that queues in turn, a few rounds over (a
// request for activation is answered in the round after it is made).
void handlePendingEvents();

// The first tab of the bar that is not whole in it, or whose caption has no
// room above and below it, told as the tab's place against the bar's; empty
// when every tab is whole.
QString tabNotWhole(const QTabBar* bar);

}  // namespace testsupport

// A test's main on one framed screen of width by height pixels.
#define AURAVANE_FRAMED_SCREEN_TEST_MAIN(TestClass, width, height)   \
  int main(int argc, char** argv) {                                  \
    const QString config = testsupport::framedScreen(width, height); \
    if (config.isEmpty()) return 1;                                  \
    QApplication app(argc, argv);                                    \
    QFile::remove(config);                                           \
    testsupport::initTestApp(app);                                   \
    TestClass tc;                                                    \
    QTEST_SET_MAIN_SOURCE_PATH                                       \
    return QTest::qExec(&tc, argc, argv);                            \
  }

#define AURAVANE_TEST_MAIN(TestClass)     \
  int main(int argc, char** argv) {       \
    QApplication app(argc, argv);         \
    testsupport::initTestApp(app);        \
    TestClass tc;                         \
    QTEST_SET_MAIN_SOURCE_PATH            \
    return QTest::qExec(&tc, argc, argv); \
  }
