#include "platform/Services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

double Lcg24::next() {
  state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return double(state_) / double(1u << 24);
}

void Lcg24::reseed(quint32 seed) {
  // Keep part of the old state so that two reseeds within one clock tick
  // still give different sequences.
  state_ = ((state_ << 8) ^ seed ^ (seed >> 8) ^ (seed >> 16)) & 0xFFFFFFu;
}

namespace {

Lcg24& generator() {
  static Lcg24 g;
  return g;
}

// Whether an event is the user's input (as opposed to a repaint, a timer or
// the program's own work).
bool isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

// Holds the user's input that reaches the program while pending events run
// inside a long loop, and hands it back afterwards. The system's own input
// already waits (ExcludeUserInputEvents); this also holds input that was
// posted to a window, so that no click is handled before the loop ends.
class InputHold : public QObject {
 public:
  InputHold() { QCoreApplication::instance()->installEventFilter(this); }
  ~InputHold() override {
    QCoreApplication::instance()->removeEventFilter(this);
    // Posted again in the order they came; they are delivered once the
    // program is back in its event loop (a later pump holds them again).
    for (auto& [receiver, event] : held_) {
      if (receiver)
        QCoreApplication::postEvent(receiver, event);
      else
        delete event;
    }
  }

 protected:
  bool eventFilter(QObject* receiver, QEvent* e) override {
    if (!isUserInput(e->type())) return false;
    held_.emplace_back(QPointer<QObject>(receiver), e->clone());
    return true;
  }

 private:
  std::vector<std::pair<QPointer<QObject>, QEvent*>> held_;
};

void pendingEventsWithoutInput() {
  if (!QCoreApplication::instance()) return;
  InputHold hold;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

Services& current() {
  static Services s = coreServices();
  return s;
}

struct NestedLoops {
  int running = 0;
  int modal = 0;
  std::vector<std::function<void()>> afterOutermost;
};

NestedLoops& nestedLoops() {
  static NestedLoops loops;
  return loops;
}

}  // namespace

Services coreServices() {
  Services s;
  s.today = [] { return QDate::currentDate(); };
  s.rnd = [] { return generator().next(); };
  s.randomize = [] {
    const QTime now = QTime::currentTime();
    generator().reseed(quint32(now.msecsSinceStartOfDay()));
  };
  s.sleep = [](int ms) { QThread::msleep(ms > 0 ? ms : 0); };
  s.doEvents = pendingEventsWithoutInput;
  // Without windows there is no one to ask: a message goes to the standard
  // error stream and counts as answered with OK (or No), a dialog as
  // cancelled, and nothing is printed.
  s.msgBox = [](const QString& text, int style, const QString&) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return (style & 0x7) == vbYesNo ? int(vbNo) : int(vbOK);
  };
  s.saveDialog = [](const FileDialogRequest&) { return std::optional<QString>(); };
  s.openDialog = [](const FileDialogRequest&) { return std::optional<QString>(); };
  s.printers = [] { return QList<PrinterEntry>(); };
  s.choosePrinter = [](const QStringList&) { return std::optional<PrinterChoice>(); };
  s.print = [](const PrintJob&, const PrinterChoice&) { return HandOver(); };
  s.openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  s.endProgram = [] {
    // Every setting and file is written through at once, so nothing is left
    // to flush but the standard streams.
    std::fflush(nullptr);
    std::_Exit(0);
  };
  s.programFolder = [] { return QCoreApplication::applicationDirPath(); };
  s.settingsFolder = [] {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  };
#ifdef Q_OS_UNIX
  s.syncToDisk = [](int fd) { return ::fsync(fd); };
#else
  s.syncToDisk = [](int) {
    errno = EOPNOTSUPP;
    return -1;
  };
#endif
  return s;
}

Services& services() { return current(); }

QDate Today() { return current().today(); }
double Rnd() { return current().rnd(); }
void Randomize() { current().randomize(); }
void Sleep(int ms) { current().sleep(ms); }
void DoEvents() {
  const NestedLoop loop(NestedLoop::Pump);
  current().doEvents();
}
int MsgBox(const QString& text, int style, const QString& title) {
  const NestedLoop loop(NestedLoop::Modal);
  return current().msgBox(text, style, title);
}
std::optional<QString> OpenDialog(const FileDialogRequest& request) {
  const NestedLoop loop(NestedLoop::Modal);
  return current().openDialog(request);
}
std::optional<QString> SaveDialog(const FileDialogRequest& request) {
  const NestedLoop loop(NestedLoop::Modal);
  return current().saveDialog(request);
}

NestedLoop::NestedLoop(Kind kind) : modal_(kind == Modal) {
  NestedLoops& loops = nestedLoops();
  ++loops.running;
  if (modal_) ++loops.modal;
}

NestedLoop::~NestedLoop() {
  NestedLoops& loops = nestedLoops();
  if (modal_) --loops.modal;
  if (--loops.running > 0) return;
  std::vector<std::function<void()>> waiting;
  waiting.swap(loops.afterOutermost);
  for (const std::function<void()>& f : waiting) f();
}

bool NestedLoop::modalUp() { return nestedLoops().modal > 0; }

void NestedLoop::whenOutermostEnds(std::function<void()> f) {
  NestedLoops& loops = nestedLoops();
  if (loops.running == 0)
    f();
  else
    loops.afterOutermost.push_back(std::move(f));
}
bool OpenUrl(const QUrl& url) { return current().openUrl(url); }

PrintResult Print(const PrintJob& job) {
  PrintResult result;
  const QList<PrinterEntry> printers = current().printers();
  if (printers.isEmpty()) return result;  // NoPrinter

  PrinterChoice choice;
  const auto isDefault = [](const PrinterEntry& p) { return p.isDefault; };
  const auto byDefault = std::find_if(printers.begin(), printers.end(), isDefault);
  if (byDefault != printers.end()) {
    choice.printer = byDefault->name;
  } else if (printers.size() == 1) {
    choice.printer = printers.front().name;
  } else {
    QStringList names;
    for (const PrinterEntry& p : printers) names << p.name;
    std::optional<PrinterChoice> chosen;
    {
      const NestedLoop loop(NestedLoop::Modal);
      chosen = current().choosePrinter(names);
    }
    if (!chosen || chosen->printer.isEmpty()) {
      result.outcome = PrintResult::Cancelled;
      return result;
    }
    choice = *chosen;
  }

  result.printer = choice.printer;
  const HandOver handOver = current().print(job, choice);
  if (!handOver.taken) {
    result.outcome = PrintResult::NotTaken;
    result.reason = handOver.reason;
    return result;
  }
  const auto chosenEntry =
      std::find_if(printers.begin(), printers.end(),
                   [&](const PrinterEntry& p) { return p.name == choice.printer; });
  result.outcome = chosenEntry != printers.end() && chosenEntry->paused ? PrintResult::Waiting
                                                                        : PrintResult::Printed;
  return result;
}

QString programTitle() { return QCoreApplication::applicationName(); }

QString programFolder() { return current().programFolder(); }

QString pictureFolder() {
  const QString beside = programFolder();
  if (pictureFoldersPresent(beside)) return beside;
  // The installed layout: <prefix>/bin/auravane with its pictures in
  // <prefix>/share/auravane (see the install rules in packaging/).
  const QString installed = QDir::cleanPath(beside + QStringLiteral("/../share/auravane"));
  if (pictureFoldersPresent(installed)) return installed;
  return beside;
}

bool pictureFoldersPresent(const QString& folder) {
  const QDir dir(folder);
  return QFileInfo(dir.filePath(QStringLiteral("cards"))).isDir() &&
         QFileInfo(dir.filePath(QStringLiteral("pic"))).isDir();
}

QString exeName() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

}  // namespace platform
