#pragma once
#include <QApplication>
#include <QDate>

#include "testsupport_core.h"

// The set-up of tests that drive the program's windows.
namespace testsupport {

// Unload and destroy every window, wire the program afresh (a stand-in
// route of an earlier case goes), reset every registered program state,
// pin the locale, install fresh fakes.
void resetProgram();

void initTestApp(QApplication& app);

// Stores d as the date the update reminder last came up, as the program
// does; with the fakes' today the reminder stays away on the way into the
// modes.
void setReminderDate(const QDate& d);

}  // namespace testsupport

#define AURAVANE_TEST_MAIN(TestClass)                  \
  int main(int argc, char** argv) {                    \
    QApplication app(argc, argv);                      \
    testsupport::initTestApp(app);                     \
    TestClass tc;                                      \
    QTEST_SET_MAIN_SOURCE_PATH                         \
    return QTest::qExec(&tc, argc, argv);              \
  }
