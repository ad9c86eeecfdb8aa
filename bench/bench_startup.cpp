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
// window has been painted and nothing more is painted for 300 ms, by the
// programs' own clock (see bench::PaintClock).
//
// The same starts are watched from the display's side too (see
// bench::ScreenWatch), and both clocks are printed: they agree within a
// millisecond or two. The watch's connection also keeps the display in
// use between two starts, as a desktop's own programs do: an X server
// that loses its last client starts afresh, and the next program would
// wait for that.
//
//   bench_startup [--no-bus] [runs]   (default 20 of each; on the display,
//                                      or on a private Xvfb when there is
//                                      none)
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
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
  // From launch, by the program's own clock.
  double mainMs, appMs, shownMs, firstMs, drawnMs;
  double cpuMs;  // processor time of the window thread when fully drawn
  // From launch, seen by the display.
  double onScreenMs, seenFirstMs, seenDrawnMs;
  long rssKb;
};

std::optional<Start> runOnce(bench::ScreenWatch& watch, const QString& program) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const qint64 launch = bench::nowNs();
  p.start(program, {});
  // The program ends by itself once it is drawn and nothing more has been
  // painted for a while; by then the watch has seen the same quiet.
  const bench::ScreenWatch::Seen seen = watch.watchStart(kQuietMs, 30000);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished(1000);
    return std::nullopt;
  }
  // The screen behind the window is drawn again as the window goes.
  watch.settle(100, 2000);
  const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
  static const QRegularExpression line(QStringLiteral(
      R"(drawn main=(\d+) app=(\d+) shown=(\d+) first=(\d+) last=(\d+) cpu=(\d+) rss=(-?\d+))"));
  const QRegularExpressionMatch m = line.match(out);
  if (!m.hasMatch() || (watch.ok() && !seen.lastDrawNs)) return std::nullopt;
  auto ms = [&](qint64 ns) { return double(ns - launch) / 1e6; };
  auto at = [&](int i) { return ms(m.captured(i).toLongLong()); };
  return Start{at(1),
               at(2),
               at(3),
               at(4),
               at(5),
               m.captured(6).toLongLong() / 1e6,
               ms(seen.mapNs),
               seen.firstDrawNs ? ms(seen.firstDrawNs) : ms(seen.lastDrawNs),
               ms(seen.lastDrawNs),
               m.captured(7).toLong()};
}

std::vector<double> column(const std::vector<Start>& runs, double Start::*field) {
  std::vector<double> v;
  for (const Start& s : runs) v.push_back(s.*field);
  return v;
}

double median(const std::vector<Start>& runs, double Start::*field) {
  return bench::spreadOf(column(runs, field)).median;
}

// The same starts as the display saw them, and how far the two clocks lie
// apart.
void printSeen(const std::vector<Start>& full, const std::vector<Start>& minimal,
               const std::vector<double>& seenRatios) {
  bench::printHeading(QStringLiteral("the same starts seen by the display (X DAMAGE), ms"));
  bench::printRow(QStringLiteral("program, fully drawn"),
                  bench::spreadOf(column(full, &Start::seenDrawnMs)), QString(), true);
  bench::printRow(QStringLiteral("bare, fully drawn"),
                  bench::spreadOf(column(minimal, &Start::seenDrawnMs)), QString(), true);
  bench::printRow(QStringLiteral("ratio, pair by pair"), bench::spreadOf(seenRatios), QString(),
                  true);
  std::vector<double> offFull, offBare;
  for (const Start& s : full) offFull.push_back(s.drawnMs - s.seenDrawnMs);
  for (const Start& s : minimal) offBare.push_back(s.drawnMs - s.seenDrawnMs);
  bench::printRow(QStringLiteral("own clock minus display's, program"), bench::spreadOf(offFull),
                  QString(), true);
  bench::printRow(QStringLiteral("own clock minus display's, bare"), bench::spreadOf(offBare),
                  QString(), true);
}

}  // namespace

int main(int argc, char** argv) {
  bench::ensureDisplay(argc, argv);
  const int runsArg = bench::enterStartupSession(argc, argv);
  QCoreApplication app(argc, argv);
  const int runs = argc > runsArg ? std::max(1, std::atoi(argv[runsArg])) : 20;
  bench::ScreenWatch watch;
  if (!watch.ok())
    std::fprintf(stderr, "bench_startup: %s; the starts are timed by their own clock only\n",
                 qPrintable(watch.error()));
  QProcess accessibilityBus;
  if (!bench::startAccessibilityBus(accessibilityBus)) {
    std::fprintf(stderr, "the accessibility bus did not come up in the session\n");
    return 2;
  }
  const QString dir = QCoreApplication::applicationDirPath();
  const QString program = dir + QStringLiteral("/bench_startup_program");
  const QString bare = dir + QStringLiteral("/bench_startup_bare");

  watch.settle(200, 5000);
  // Warm-up: the file system's cache, the display's first clients.
  for (int i = 0; i < 2; ++i)
    if (!runOnce(watch, program) || !runOnce(watch, bare)) {
      std::fprintf(stderr, "a start did not report a drawn window\n");
      return 1;
    }

  std::vector<Start> full, minimal;
  std::vector<double> ratios, seenRatios;
  for (int i = 0; i < runs; ++i) {
    // Alternate which goes first, so neither always finds a warmer cache.
    const bool programFirst = i % 2 == 0;
    std::optional<Start> a, b;
    if (programFirst) {
      a = runOnce(watch, program);
      b = runOnce(watch, bare);
    } else {
      b = runOnce(watch, bare);
      a = runOnce(watch, program);
    }
    if (!a || !b) {
      std::fprintf(stderr, "a start did not report a drawn window\n");
      return 1;
    }
    full.push_back(*a);
    minimal.push_back(*b);
    ratios.push_back(a->drawnMs / b->drawnMs);
    seenRatios.push_back(a->seenDrawnMs / b->seenDrawnMs);
  }

  const bench::Spread3 f = bench::spreadOf(column(full, &Start::drawnMs));
  const bench::Spread3 m = bench::spreadOf(column(minimal, &Start::drawnMs));
  const bench::Spread3 r = bench::spreadOf(ratios);
  std::printf("start-up, %d interleaved runs of each, separate processes, %s\n", runs,
              bench::startupSessionDescription());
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

  if (watch.ok()) printSeen(full, minimal, seenRatios);

  // Where the program's start goes: the median time from launch to each
  // mark, and the step from the mark before.
  bench::printHeading(QStringLiteral("where the time goes (median ms from launch; step)"));
  const std::pair<const char*, double Start::*> marks[] = {
      {"process loaded, main entered", &Start::mainMs},
      {"application made (platform, fonts)", &Start::appMs},
      {"main window built and shown", &Start::shownMs},
      {"window on the screen (display)", &Start::onScreenMs},
      {"first repaint of the window done", &Start::firstMs},
      {"fully drawn", &Start::drawnMs}};
  double before[2] = {0, 0};
  std::printf("  %-40s %12s %12s\n", "", "program", "bare");
  for (const auto& [label, field] : marks) {
    if (field == &Start::onScreenMs && !watch.ok()) continue;
    const double pf = median(full, field);
    const double pb = median(minimal, field);
    std::printf("  %-40s %6.1f (%4.1f) %6.1f (%4.1f)\n", label, pf, pf - before[0], pb,
                pb - before[1]);
    before[0] = pf;
    before[1] = pb;
  }
  std::printf("  %-40s %6.1f        %6.1f\n", "window thread's processor time, ms",
              median(full, &Start::cpuMs), median(minimal, &Start::cpuMs));
  std::vector<double> rssFull, rssBare;
  for (const Start& s : full) rssFull.push_back(s.rssKb / 1024.0);
  for (const Start& s : minimal) rssBare.push_back(s.rssKb / 1024.0);
  std::printf("  %-40s %6.1f        %6.1f\n", "resident memory when drawn, MB",
              bench::spreadOf(rssFull).median, bench::spreadOf(rssBare).median);
  std::printf("platform: %s\n", qPrintable(bench::startupDisplayDescription()));
  bench::stopAccessibilityBus(accessibilityBus);
  return 0;
}
