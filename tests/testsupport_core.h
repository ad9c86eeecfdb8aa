#pragma once
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <deque>
#include <functional>
#include <optional>

#include "platform/Services.h"

// Stand-ins for the services a test cannot drive for real, and the set-up
// that every test executable shares. This half needs no windows: tests of
// plain code link only it and the model.
namespace testsupport {

struct ShownBox {
  QString text;
  int style;
  QString title;
};

struct Fakes {
  QDate today{2026, 12, 10};
  std::deque<double> rnd;  // scripted values; when empty, a fixed generator runs
  platform::Lcg24 fallback{12345};
  int randomizeCalls = 0;
  QList<int> sleeps;
  int doEventsCalls = 0;
  QList<ShownBox> boxes;
  std::deque<int> answers;  // answers to Yes/No boxes; vbNo when empty
  std::deque<std::optional<QString>> saveChoices, openChoices;
  QList<platform::FileDialogRequest> saveRequests, openRequests;
  // The printers the system offers: one, the default, unless a test sets
  // others; none at all while printerPresent is false.
  QList<platform::PrinterEntry> printers{{QStringLiteral("Printer"), true, false}};
  bool printerPresent = true;
  // The print dialog's answers (a printer's name, or cancelled), and the
  // printers each dialog offered; cancelled when no answer is left.
  std::deque<std::optional<QString>> printerChoices;
  QList<QStringList> printerDialogs;
  // While set, the print service takes no job, giving this reason.
  std::optional<QString> printRefusal;
  // Each job the print service took: its document's plain text, its name
  // and its printer.
  QStringList printed;
  QStringList printTitles;
  QStringList printedOn;
  bool browserPresent = true;
  QList<QUrl> urls;
  int endCalls = 0;
  // What the person does while the next message box, open or save dialog or
  // pause is up, before it is answered (runs once).
  std::function<void()> meanwhile;
};

// Installs fresh fakes and returns them.
Fakes& fakes();
void installFakes();
// Returns every registered program state to its start, pins the locale
// again (English, United States, for every test) and installs fresh fakes.
void resetModel();
void pinLocale();
// A temporary folder for files the test writes.
QString tempDir();

void initCoreTestApp(QCoreApplication& app);

// A disk that fills up part-way: while it lives, no file of this process
// can grow past the given size. A write beyond it fails as on a full disk,
// since every test starts as the program does (catchFileSizeSignal).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(qint64 bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  quint64 previous_;
};

// A disk that cannot confirm what it holds: while it lives, the system's
// sync of an open folder, or of an open file, fails with an input/output
// error, as on a failing disk; every such sync, or only the first `times`.
// Writes go through as before.
class FailingSync {
 public:
  enum Of { Folders, Files };
  explicit FailingSync(Of what, int times = -1);
  ~FailingSync();
  FailingSync(const FailingSync&) = delete;
  FailingSync& operator=(const FailingSync&) = delete;

 private:
  std::function<int(int)> previous_;
  int left_;
};

}  // namespace testsupport

// The main of a test of plain code: no windows, no QApplication.
#define AURAVANE_MODEL_TEST_MAIN(TestClass) \
  int main(int argc, char** argv) {         \
    QCoreApplication app(argc, argv);       \
    testsupport::initCoreTestApp(app);      \
    TestClass tc;                           \
    QTEST_SET_MAIN_SOURCE_PATH              \
    return QTest::qExec(&tc, argc, argv);   \
  }
