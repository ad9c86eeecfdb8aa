/*
 * Replaces the program's platform services with fakes that record each call and answer from queues
 * the test fills, and provides the locale, temporary-folder and application setup shared by all
 * tests. Every fake reads and writes the one static Fakes. installFakes resets it and points the
 * services at it again, so whatever a test queued is dropped at each reset. The meanwhile hook
 * lets a test run an action once, inside the next doEvents, message box, file dialog or printer
 * choice. FileSizeLimit and FailingSync change the process's file-size limit or the disk-sync
 * service for their lifetime and restore the previous one when destroyed.
 */
#include "testsupport_core.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cerrno>
#include <utility>

#include "platform/ProgramState.h"
#include "platform/ReplaceFile.h"

namespace testsupport {

// Function-local static shared by every fake and by the test code.
Fakes& fakes() {
  static Fakes f;
  return f;
}

namespace {
void runMeanwhile() {
  // The hook is cleared before it runs, so it runs only once, and an action that sets a new hook
  // leaves that one in place for the next call.
  if (std::function<void()> act = std::exchange(fakes().meanwhile, nullptr)) act();
}
}  // namespace

void installFakes() {
  // Replaces every queue, record and setting with a fresh default Fakes.
  fakes() = Fakes();
  platform::Services& s = platform::services();
  s.today = [] { return fakes().today; };
  s.rnd = [] {
    Fakes& f = fakes();
    // Queued values are used first, in order; once the queue is empty, the fallback generator
    // supplies the values.
    if (f.rnd.empty()) return f.fallback.next();
    const double v = f.rnd.front();
    f.rnd.pop_front();
    return v;
  };
  s.randomize = [] { ++fakes().randomizeCalls; };
  s.sleep = [](int ms) { fakes().sleeps << ms; };
  s.doEvents = [] {
    ++fakes().doEventsCalls;
    runMeanwhile();
  };
  s.msgBox = [](const QString& text, int style, const QString& title) {
    Fakes& f = fakes();
    f.boxes << ShownBox{text, style, title};
    runMeanwhile();
    // Only the low three bits select the button set, so yes-no boxes with icon flags still take an
    // answer from the queue. An empty queue answers No, and every other button set answers OK.
    if ((style & 7) == platform::vbYesNo) {
      if (f.answers.empty()) return int(platform::vbNo);
      const int a = f.answers.front();
      f.answers.pop_front();
      return a;
    }
    return int(platform::vbOK);
  };
  s.saveDialog = [](const platform::FileDialogRequest& r) -> std::optional<QString> {
    Fakes& f = fakes();
    f.saveRequests << r;
    runMeanwhile();
    // With no queued choice, the dialog reports nothing chosen, as a cancel would.
    if (f.saveChoices.empty()) return std::nullopt;
    auto c = f.saveChoices.front();
    f.saveChoices.pop_front();
    return c;
  };
  s.openDialog = [](const platform::FileDialogRequest& r) -> std::optional<QString> {
    Fakes& f = fakes();
    f.openRequests << r;
    runMeanwhile();
    if (f.openChoices.empty()) return std::nullopt;
    auto c = f.openChoices.front();
    f.openChoices.pop_front();
    return c;
  };
  s.printers = [] {
    const Fakes& f = fakes();
    // Without printerPresent, the printer list is empty, whatever printers were set.
    return f.printerPresent ? f.printers : QList<platform::PrinterEntry>();
  };
  s.choosePrinter = [](const QStringList& printers) -> std::optional<platform::PrinterChoice> {
    Fakes& f = fakes();
    f.printerDialogs << printers;
    runMeanwhile();
    // Both an empty queue and a queued nullopt report the printer dialog as cancelled.
    if (f.printerChoices.empty()) return std::nullopt;
    const std::optional<QString> c = f.printerChoices.front();
    f.printerChoices.pop_front();
    if (!c) return std::nullopt;
    platform::PrinterChoice choice;
    choice.printer = *c;
    return choice;
  };
  s.print = [](const platform::PrintJob& job, const platform::PrinterChoice& choice) {
    Fakes& f = fakes();
    // A refusal returns its message, and nothing is recorded as printed.
    if (f.printRefusal) return platform::HandOver{false, *f.printRefusal};
    f.printed << job.document->toPlainText();
    f.printTitles << job.title;
    f.printedOn << choice.printer;
    return platform::HandOver{true, QString()};
  };
  s.openUrl = [](const QUrl& u) {
    fakes().urls << u;
    // The address is recorded either way; the return value tells whether a browser opened it.
    return fakes().browserPresent;
  };
  s.endProgram = [] { ++fakes().endCalls; };
  // The program's own folder, unless a test points it elsewhere.
  s.programFolder = platform::coreServices().programFolder;
  // Each test process keeps its settings in its own folder, so that tests
  // running side by side never read each other's reminder date.
  s.settingsFolder = [] { return tempDir() + QStringLiteral("/settings"); };
  // The real disk, unless a test makes it fail (FailingSync).
  s.syncToDisk = platform::coreServices().syncToDisk;
  s.unnamedFiles = true;
}

void pinLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

void resetModel() {
  // Program state is reset first, then the locale is pinned and fresh fakes are installed.
  platform::resetProgramState();
  pinLocale();
  installFakes();
}

QString tempDir() {
  // Created once per process; QTemporaryDir removes the folder when it is destroyed at exit.
  static QTemporaryDir dir;
  return dir.path();
}

void initCoreTestApp(QCoreApplication&) {
  // As the program does at its start: a file-size limit fails a write.
  platform::catchFileSizeSignal();
  // QStandardPaths test mode makes standard locations resolve to test-specific folders instead of
  // the user's own.
  QCoreApplication::setApplicationName(QStringLiteral(AURAVANE_PROGRAM_NAME));
  QStandardPaths::setTestModeEnabled(true);
  pinLocale();
  installFakes();
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
  // Only the soft limit is changed, and its previous value is kept so the destructor can restore
  // it.
  rlimit lim{};
  getrlimit(RLIMIT_FSIZE, &lim);
  previous_ = lim.rlim_cur;
  lim.rlim_cur = rlim_t(bytes);
  setrlimit(RLIMIT_FSIZE, &lim);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit lim{};
  getrlimit(RLIMIT_FSIZE, &lim);
  lim.rlim_cur = rlim_t(previous_);
  setrlimit(RLIMIT_FSIZE, &lim);
}

// Fails only the syncs that match the given kind, files or folders, setting errno to EIO and
// returning -1. A count of 2 fails the first two matching syncs, and after that they pass through.
// A negative count is never decremented, so every matching sync fails. The lambda captures this,
// so the guard must outlive the syncs it affects.
FailingSync::FailingSync(Of what, int times)
    : previous_(platform::services().syncToDisk), left_(times) {
  platform::services().syncToDisk = [this, what](int fd) {
    struct stat st {};
    // fstat on the descriptor tells a folder apart from a file; if fstat fails, the descriptor
    // counts as a file.
    const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    if (folder != (what == Folders) || left_ == 0) return previous_(fd);
    if (left_ > 0) --left_;
    errno = EIO;
    return -1;
  };
}

FailingSync::~FailingSync() { platform::services().syncToDisk = previous_; }

}  // namespace testsupport
