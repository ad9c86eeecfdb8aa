/*
 * Helpers the benchmarks share: restarting the process under xvfb-run when there is no display, a
 * monotonic clock and a per-thread processor clock, memory figures from /proc/self/statm and
 * mallinfo2, and the printing of min, median and max rows. PaintClock hooks every delivered event
 * and stamps the end of each repaint after a round trip to the display. reportWhenDrawn,
 * runUntilQuiet and msToLastRepaint only read those stamps, so they need a PaintClock and measure
 * only what its event loop delivers.
 */
#include "benchsupport.h"

#include <malloc.h>
#include <unistd.h>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace bench {

namespace {

// Looks for an executable file of that name in each PATH entry; empty entries are skipped rather
// than taken as the current directory.
bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  const QStringList dirs = QString::fromLocal8Bit(path).split(QLatin1Char(':'));
  for (const QString& d : dirs) {
    const QByteArray full = (d + QLatin1Char('/') + QLatin1String(program)).toLocal8Bit();
    if (!d.isEmpty() && ::access(full.constData(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

// The binary is found through /proc/self/exe, falling back to argv[0] when readlink fails, and the
// original arguments follow it.
void execSelfUnder(const std::vector<const char*>& wrapper, int argc, char** argv) {
  static char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  // readlink does not terminate the string; the size minus one leaves room for the terminator.
  if (n > 0) self[n] = 0;
  std::vector<char*> args;
  for (const char* w : wrapper) args.push_back(const_cast<char*>(w));
  args.push_back(n > 0 ? self : argv[0]);
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  // exec replaces the process image and drops any stdio output still buffered.
  std::fflush(stdout);
  ::execvp(args.front(), args.data());
  // Reached only when exec failed; the caller then goes on in this process.
  std::perror(args.front());
}

void ensureDisplay(int argc, char** argv) {
  // An explicitly chosen platform, or an X or Wayland display already set, is used as it is.
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return;
  // The variable marks the restarted child, so it never restarts itself again, and
  // platformDescription reports it.
  if (qEnvironmentVariableIsEmpty("AURAVANE_BENCH_UNDER_XVFB") && onPath("xvfb-run")) {
    ::setenv("AURAVANE_BENCH_UNDER_XVFB", "1", 1);
    // The first free display from 120 up, clear of the ones people use.
    execSelfUnder({"xvfb-run", "-a", "-n", "120", "-s", "-screen 0 1280x1024x24 -nolisten tcp"},
                  argc, argv);
  }
  // Reached when xvfb-run is not on PATH, the process was already restarted, or exec failed.
  std::fprintf(stderr,
               "warning: no display and no Xvfb; the figures are taken offscreen, where nothing "
               "reaches a screen\n");
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

QString platformDescription() {
  QString s = QGuiApplication::platformName();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    s +=
        QStringLiteral(", screen %1 x %2").arg(screen->size().width()).arg(screen->size().height());
  if (!qEnvironmentVariableIsEmpty("AURAVANE_BENCH_UNDER_XVFB")) s += QStringLiteral(" (Xvfb)");
  return s;
}

qint64 nowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // For example 2 s and 5 ns give 2000000005.
  return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

qint64 threadCpuNs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

long residentKb() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  long size = 0, resident = 0;
  const int got = std::fscanf(f, "%ld %ld", &size, &resident);
  std::fclose(f);
  // statm counts pages: 1000 resident pages of 4096 bytes give 1000 * 4 = 4000 KB; -1 when the
  // file cannot be read.
  return got == 2 ? resident * (::sysconf(_SC_PAGESIZE) / 1024) : -1;
}

long mallocKb() {
  const struct mallinfo2 m = mallinfo2();
  return long((m.uordblks + m.hblkhd) / 1024);
}

PaintClock::PaintClock(int& argc, char** argv) : QApplication(argc, argv) {}

bool PaintClock::notify(QObject* receiver, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool repaint =
      type == QEvent::UpdateRequest || type == QEvent::Paint || type == QEvent::Expose;
  // The receiver may be gone once the event is handled (a deferred delete).
  const QPointer<QWindow> window = repaint ? qobject_cast<QWindow*>(receiver) : nullptr;
  const bool result = QApplication::notify(receiver, event);
  // A window not yet on the screen paints nothing when asked to.
  if (repaint && (type == QEvent::Paint || (window && window->isExposed()))) {
    // Widget paints happen inside a window's update, so one round trip after the window-level
    // event covers them all.
    if (type != QEvent::Paint) QGuiApplication::sync();
    lastPaintEnd_ = nowNs();
    lastPaintEndCpu_ = threadCpuNs();
    // A whole window's repaint, not the first widget painted inside it.
    if (!firstPaintEnd_ && type != QEvent::Paint) firstPaintEnd_ = lastPaintEnd_;
  }
  return result;
}

int reportWhenDrawn(PaintClock& app, qint64 mainNs, qint64 appNs, qint64 shownNs) {
  // Long enough for anything the start queued to have been painted.
  constexpr qint64 kQuiet = 300 * 1000000LL;
  QTimer tick;
  tick.setInterval(2);
  QObject::connect(&tick, &QTimer::timeout, &app, [&] {
    // With no repaint yet the stamp is 0 and it keeps waiting, with no time limit.
    if (!app.lastPaintEndNs() || nowNs() - app.lastPaintEndNs() < kQuiet) return;
    std::printf("drawn main=%lld app=%lld shown=%lld first=%lld last=%lld cpu=%lld rss=%ld\n",
                (long long)mainNs, (long long)appNs, (long long)shownNs,
                (long long)app.firstPaintEndNs(), (long long)app.lastPaintEndNs(),
                (long long)app.lastPaintEndCpuNs(), residentKb());
    std::fflush(stdout);
    // _Exit skips destructors, atexit handlers and stdio flushing, hence the flush above.
    std::_Exit(0);
  });
  tick.start();
  return app.exec();
}

void runUntilQuiet(PaintClock& app, int quietMs, int limitMs) {
  const qint64 start = nowNs();
  const qint64 quiet = qint64(quietMs) * 1000000;
  const qint64 limit = qint64(limitMs) * 1000000;
  QEventLoop loop;
  QTimer tick;
  tick.setInterval(2);
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    const qint64 now = nowNs();
    // With quiet 120 ms and a last paint at start + 50 ms, the loop quits near start + 170 ms; a
    // paint before start counts as at start.
    if (now - start >= limit ||
        (now - start >= quiet && now - std::max(start, app.lastPaintEndNs()) >= quiet))
      loop.quit();
  });
  tick.start();
  loop.exec();
}

double msToLastRepaint(const PaintClock& app, qint64 startNs, qint64 handlerEndNs) {
  return double(std::max(handlerEndNs, app.lastPaintEndNs()) - startNs) / 1e6;
}

Spread3 spreadOf(std::vector<double> v) {
  Spread3 s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  s.min = v.front();
  s.max = v.back();
  // With an even count the two middle values are averaged: {1, 2, 3, 4} gives 2.5.
  s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return s;
}

void printHeading(const QString& text) { std::printf("\n%s\n", text.toLocal8Bit().constData()); }

void printRow(const QString& label, const Spread3& s, const QString& goal, bool met,
              const QString& note) {
  // An empty goal leaves the met column blank; the flush shows each row while a long run
  // continues.
  std::printf("  %-40s %9.2f %9.2f %9.2f   %-22s %-8s %s\n", label.toLocal8Bit().constData(), s.min,
              s.median, s.max, goal.toLocal8Bit().constData(),
              goal.isEmpty() ? "" : (met ? "met" : "NOT met"), note.toLocal8Bit().constData());
  std::fflush(stdout);
}

}  // namespace bench
