// Start-up as the display sees it, timed from outside the programs:
// launches the program as a person starts it (build/auravane) and a bare
// Qt main window (bench_startup_bare --untimed) in turn, each a process of
// its own, and times on the X server's side (see bench::ScreenWatch) when
// the window is put on the screen, when the program first draws into it and
// when the screen is fully drawn: the last drawing before nothing more is
// drawn for 300 ms. Runs alternate between the two, each pair in turn
// order, after warm-up runs. The programs start with a settings folder and
// a runtime folder of the benchmark's own (the program runs once per
// runtime folder) and are ended once drawn; the screen is left to settle
// before the next launch. Neither program times itself, so nothing of the
// measuring runs in them (bench_startup times the same starts from inside,
// and says where the time goes).
//
//   bench_startup_seen [--no-bus] [runs]   (default 8 of each)
//
// Both start as in bench_startup: under a session bus of their own with the
// accessibility bus up, or with --no-bus under none; on the display, or on
// a private Xvfb when there is none.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "benchsupport.h"
#include "screenwatch.h"
#include "startupsession.h"

namespace {

constexpr int kQuietMs = 300;

struct Start {
  double onScreenMs, firstMs, drawnMs;  // from launch
};

std::optional<Start> runOnce(bench::ScreenWatch& watch, const QString& program,
                             const QStringList& arguments, const QProcessEnvironment& environment) {
  QProcess p;
  p.setProcessEnvironment(environment);
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.setStandardOutputFile(QProcess::nullDevice());
  const qint64 launch = bench::nowNs();
  p.start(program, arguments);
  const bench::ScreenWatch::Seen seen = watch.watchStart(kQuietMs, 30000);
  p.kill();
  p.waitForFinished(5000);
  // The screen behind the window is drawn again as the window goes.
  watch.settle(100, 2000);
  if (!seen.lastDrawNs) return std::nullopt;
  auto ms = [launch](qint64 ns) { return double(ns - launch) / 1e6; };
  return Start{ms(seen.mapNs), seen.firstDrawNs ? ms(seen.firstDrawNs) : ms(seen.lastDrawNs),
               ms(seen.lastDrawNs)};
}

std::vector<double> column(const std::vector<Start>& runs, double Start::*field) {
  std::vector<double> v;
  for (const Start& s : runs) v.push_back(s.*field);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  bench::ensureDisplay(argc, argv);
  const int runsArg = bench::enterStartupSession(argc, argv);
  QCoreApplication app(argc, argv);
  const int runs = argc > runsArg ? std::max(1, std::atoi(argv[runsArg])) : 8;
  bench::ScreenWatch watch;
  if (!watch.ok()) {
    std::fprintf(stderr, "bench_startup_seen: %s\n", qPrintable(watch.error()));
    return 2;
  }
  QProcess accessibilityBus;
  if (!bench::startAccessibilityBus(accessibilityBus)) {
    std::fprintf(stderr, "the accessibility bus did not come up in the session\n");
    return 2;
  }

  QTemporaryDir folders;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString runtime = folders.path() + QStringLiteral("/run");
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folders.path() + QStringLiteral("/config"));

  const QString dir = QCoreApplication::applicationDirPath();
  const QString program = dir + QStringLiteral("/auravane");
  const QString bare = dir + QStringLiteral("/bench_startup_bare");
  const QStringList bareArguments = {QStringLiteral("--untimed")};

  watch.settle(200, 5000);
  // Warm-up: the file system's cache, the program's first run (it stores
  // the date of its update reminder).
  for (int i = 0; i < 2; ++i)
    if (!runOnce(watch, program, {}, environment) ||
        !runOnce(watch, bare, bareArguments, environment)) {
      std::fprintf(stderr, "a start was not seen drawn\n");
      return 1;
    }

  std::vector<Start> full, minimal;
  std::vector<double> ratios;
  for (int i = 0; i < runs; ++i) {
    // Alternate which goes first, so neither always finds a warmer cache.
    std::optional<Start> a, b;
    if (i % 2 == 0) {
      a = runOnce(watch, program, {}, environment);
      b = runOnce(watch, bare, bareArguments, environment);
    } else {
      b = runOnce(watch, bare, bareArguments, environment);
      a = runOnce(watch, program, {}, environment);
    }
    if (!a || !b) {
      std::fprintf(stderr, "a start was not seen drawn\n");
      return 1;
    }
    full.push_back(*a);
    minimal.push_back(*b);
    ratios.push_back(a->drawnMs / b->drawnMs);
  }

  std::printf("start-up seen by the display, %d interleaved runs of each, separate processes, %s\n",
              runs, bench::startupSessionDescription());
  std::printf("launch to ..., ms                          %9s %9s %9s   goal\n", "min", "median",
              "max");
  const std::pair<const char*, double Start::*> marks[] = {
      {"window on the screen", &Start::onScreenMs},
      {"first drawn into", &Start::firstMs},
      {"fully drawn", &Start::drawnMs}};
  for (const auto& [who, starts] : {std::pair{"program", &full}, std::pair{"bare", &minimal}})
    for (const auto& [mark, field] : marks)
      bench::printRow(QStringLiteral("%1, %2").arg(QLatin1String(who), QLatin1String(mark)),
                      bench::spreadOf(column(*starts, field)), QString(), true);
  const bench::Spread3 r = bench::spreadOf(ratios);
  bench::printRow(QStringLiteral("ratio fully drawn, pair by pair"), r,
                  QStringLiteral("median at most 1.25"), r.median <= 1.25);
  std::printf("  median ratio of the pairs: %.3f\n", r.median);
  std::printf("platform: %s\n", qPrintable(bench::startupDisplayDescription()));
  bench::stopAccessibilityBus(accessibilityBus);
  return 0;
}
