// Start-up of the program to its main window fully drawn, against a bare Qt
// main window started the same way, as a person meets it on a desktop: by
// default under a session bus of its own with the accessibility bus up
// (dbus-run-session, at-spi-bus-launcher), so that both programs connect
// their accessibility bridge as they do on a desktop; --no-bus starts both
// with no session bus at all. Each start is a process of its own:
// bench_startup_program runs the program's start, bench_startup_bare a
// minimal program with one main window; runs alternate between the two,
// each pair in turn order, after warm-up runs. A start counts from just
// before the process is launched to the end of the last repaint once the
// window has been painted and nothing more is painted for 300 ms.
//
//   bench_startup [--no-bus] [runs]   (default 20 of each; on the display,
//                                      or on a private Xvfb when there is
//                                      none)
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <unistd.h>
#include <vector>

#include "benchsupport.h"

namespace {

struct Start {
  double drawnMs;  // launch to fully drawn
  std::map<QString, double> phaseMs;  // launch to each mark
  long rssKb;
};

std::optional<Start> runOnce(const QString& program) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const qint64 launch = bench::nowNs();
  p.start(program, {});
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished(1000);
    return std::nullopt;
  }
  const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
  static const QRegularExpression line(
      QStringLiteral(R"(drawn main=(\d+) app=(\d+) shown=(\d+) first=(\d+) last=(\d+) rss=(-?\d+))"));
  const QRegularExpressionMatch m = line.match(out);
  if (!m.hasMatch()) return std::nullopt;
  auto ms = [&](int i) { return double(m.captured(i).toLongLong() - launch) / 1e6; };
  Start s;
  s.drawnMs = ms(5);
  s.phaseMs = {{QStringLiteral("main"), ms(1)},
               {QStringLiteral("app"), ms(2)},
               {QStringLiteral("shown"), ms(3)},
               {QStringLiteral("first"), ms(4)},
               {QStringLiteral("last"), ms(5)}};
  s.rssKb = m.captured(6).toLong();
  return s;
}

// The accessibility bus launcher, where Debian and others install it.
QString busLauncher() {
  for (const char* path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                           "/usr/lib/at-spi2/at-spi-bus-launcher"})
    if (QFileInfo(QString::fromLatin1(path)).isExecutable()) return QString::fromLatin1(path);
  return QStandardPaths::findExecutable(QStringLiteral("at-spi-bus-launcher"));
}

// Starts the process again inside a session bus of its own (and never
// returns), unless it already runs in one this benchmark made. Without
// dbus-run-session or the accessibility bus launcher it says what is
// missing and ends.
void enterSession(int argc, char** argv) {
  if (!qEnvironmentVariableIsEmpty("AURAVANE_BENCH_SESSION")) return;
  const bool haveSession = !QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty();
  const bool haveLauncher = !busLauncher().isEmpty();
  if (!haveSession || !haveLauncher) {
    std::fprintf(stderr,
                 "bench_startup needs %s%s%s (Debian: apt-get install dbus-daemon at-spi2-core, or "
                 "tools/install-deps.sh); bench_startup --no-bus runs without a session bus\n",
                 haveSession ? "" : "dbus-run-session", !haveSession && !haveLauncher ? " and " : "",
                 haveLauncher ? "" : "at-spi-bus-launcher");
    std::exit(2);
  }
  ::setenv("AURAVANE_BENCH_SESSION", "1", 1);
  static char self[4096];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) self[n] = 0;
  std::vector<char*> args;
  args.push_back(const_cast<char*>("dbus-run-session"));
  args.push_back(const_cast<char*>("--"));
  args.push_back(n > 0 ? self : argv[0]);
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  std::fflush(stdout);
  ::execvp("dbus-run-session", args.data());
  std::perror("dbus-run-session");
  std::exit(2);
}

// Brings the accessibility bus up in the session, as a desktop has it
// before any program starts; false when it does not come up.
bool startAccessibilityBus(QProcess& launcher) {
  launcher.setProcessChannelMode(QProcess::ForwardedChannels);
  launcher.start(busLauncher(), {QStringLiteral("--launch-immediately")});
  if (!launcher.waitForStarted(5000)) return false;
  QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  for (int i = 0; i < 500; ++i) {
    if (bus && bus->isServiceRegistered(QStringLiteral("org.a11y.Bus"))) return true;
    QThread::msleep(10);
  }
  return false;
}

std::vector<double> column(const std::vector<Start>& runs, const QString& phase) {
  std::vector<double> v;
  for (const Start& s : runs) v.push_back(s.phaseMs.at(phase));
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  bench::ensureDisplay(argc, argv);
  const bool noBus = argc > 1 && QByteArray(argv[1]) == "--no-bus";
  if (noBus) {
    // Neither this process nor the two programs find a session bus.
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("AT_SPI_BUS_ADDRESS");
  } else {
    enterSession(argc, argv);
  }
  QCoreApplication app(argc, argv);
  QProcess accessibilityBus;
  if (!noBus && !startAccessibilityBus(accessibilityBus)) {
    std::fprintf(stderr, "the accessibility bus did not come up in the session\n");
    return 2;
  }
  const int runsArg = noBus ? 2 : 1;
  const int runs = argc > runsArg ? std::max(1, std::atoi(argv[runsArg])) : 20;
  const QString dir = QCoreApplication::applicationDirPath();
  const QString program = dir + QStringLiteral("/bench_startup_program");
  const QString bare = dir + QStringLiteral("/bench_startup_bare");

  // Warm-up: the file system's cache, the display's first clients.
  for (int i = 0; i < 2; ++i)
    if (!runOnce(program) || !runOnce(bare)) {
      std::fprintf(stderr, "a start did not report a drawn window\n");
      return 1;
    }

  std::vector<Start> full, minimal;
  std::vector<double> ratios;
  for (int i = 0; i < runs; ++i) {
    // Alternate which goes first, so neither always finds a warmer cache.
    const bool programFirst = i % 2 == 0;
    std::optional<Start> a, b;
    if (programFirst) {
      a = runOnce(program);
      b = runOnce(bare);
    } else {
      b = runOnce(bare);
      a = runOnce(program);
    }
    if (!a || !b) {
      std::fprintf(stderr, "a start did not report a drawn window\n");
      return 1;
    }
    full.push_back(*a);
    minimal.push_back(*b);
    ratios.push_back(a->drawnMs / b->drawnMs);
  }

  const bench::Spread3 f = bench::spreadOf(column(full, QStringLiteral("last")));
  const bench::Spread3 m = bench::spreadOf(column(minimal, QStringLiteral("last")));
  const bench::Spread3 r = bench::spreadOf(ratios);
  std::printf("start-up, %d interleaved runs of each, separate processes, %s\n", runs,
              noBus ? "no session bus"
                    : "a session bus of their own with the accessibility bus up");
  std::printf("launch to the window fully drawn, ms       %9s %9s %9s   goal\n", "min", "median",
              "max");
  bench::printRow(QStringLiteral("program, main window"), f, QString(), true);
  bench::printRow(QStringLiteral("bare Qt main window"), m, QString(), true);
  bench::printRow(QStringLiteral("ratio program / bare, pair by pair"), r,
                  QStringLiteral("median at most 1.25"), r.median <= 1.25);
  // Three places: a median of 1.254 fails the goal, and two would show it
  // as 1.25 beside "NOT met".
  std::printf("  median ratio of the pairs: %.3f; ratio of the medians: %.3f\n", r.median,
              f.median / m.median);

  // Where the program's start goes: the median time from launch to each
  // mark, and the step from the mark before.
  bench::printHeading(QStringLiteral("where the time goes (median ms from launch; step)"));
  const char* marks[][2] = {{"main", "process loaded, main entered"},
                            {"app", "application made (platform, fonts)"},
                            {"shown", "main window built and shown"},
                            {"first", "first repaint of the window done"},
                            {"last", "fully drawn"}};
  double before[2] = {0, 0};
  std::printf("  %-40s %12s %12s\n", "", "program", "bare");
  for (const auto& mark : marks) {
    const QString key = QLatin1String(mark[0]);
    const double pf = bench::spreadOf(column(full, key)).median;
    const double pb = bench::spreadOf(column(minimal, key)).median;
    std::printf("  %-40s %6.1f (%4.1f) %6.1f (%4.1f)\n", mark[1], pf, pf - before[0], pb,
                pb - before[1]);
    before[0] = pf;
    before[1] = pb;
  }
  std::vector<double> rssFull, rssBare;
  for (const Start& s : full) rssFull.push_back(s.rssKb / 1024.0);
  for (const Start& s : minimal) rssBare.push_back(s.rssKb / 1024.0);
  std::printf("  resident memory when drawn, MB              %6.1f        %6.1f\n",
              bench::spreadOf(rssFull).median, bench::spreadOf(rssBare).median);
  std::printf("platform: %s\n", qPrintable(qEnvironmentVariable("DISPLAY").isEmpty()
                                               ? QStringLiteral("offscreen")
                                               : QStringLiteral("display ") +
                                                     qEnvironmentVariable("DISPLAY")));
  accessibilityBus.terminate();
  accessibilityBus.waitForFinished(2000);
  return 0;
}
