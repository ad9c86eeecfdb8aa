// What a person waits for in a reading, on a display:
//  - every reading a click gives, from the click to the end of the last
//    repaint it causes (the 3-second pause left out): AutoCast on the spread
//    page, the last face-down card of a manual reading and Open of a saved
//    reading, for every spread; the comprehensive numerology reading; every
//    number's own window; the tarot-numerology reading with its spread.
//    The clicks are interleaved: each round clicks every action once, so
//    that a busy spell of the machine falls on all of them alike;
//  - resident memory after 100 readings of every kind in turn, in a process
//    of its own started the way the program starts, against its memory at
//    start;
//  - where the time of one 21-card reading goes, part by part;
//  - with --modes, memory held as the modes change: the mode buttons
//    pressed in turn, tarot (its splash up to "Continue...."), numerology,
//    tarot-numerology, cycle after cycle, and the growth per cycle over the
//    last 500 cycles.
//
//   bench_deal [rounds [kind [spread]]]
//                  (default 11 rounds; a kind, autocast, pick, open,
//                  comprehensive, number or tarotnumerology, and for the
//                  tarot kinds a spread index, time only those clicks)
//   bench_deal --memory [readings]   (the memory process; prints one line)
//   bench_deal --modes [cycles]      (default 1,000 cycles)
//
// On the display, or on a private Xvfb (1280 by 1024) when there is none.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/Wiring.h"
#include "benchsupport.h"
#include "board/CardDeal.h"
#include "board/CardPictures.h"
#include "board/frmAuto.h"
#include "manual/frmTarotManual.h"
#include "numerology/KestruneReportWindow.h"
#include "numerology/NumberCatalogue.h"
#include "numerology/frmKestrune.h"
#include "numerology/frmKestruneSoftwareMain.h"
#include "platform/App.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "shell/frmMDI.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotReadingFile.h"
#include "tarot/TarotReadingState.h"
#include "tarot/TarotSpreadTable.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarot/modInfo.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"

namespace {

using platform::Forms;

constexpr int kRomany = 9;
constexpr double kMedianGoalMs = 20.0;
constexpr double kWorstGoalMs = 33.0;
const QString kGoal = QStringLiteral("median < 20, max < 33");

QString gOpenPath;  // what the open dialog answers

// The program's start, with the services a benchmark cannot wait on
// replaced: the pause takes no time, a message box is answered at once, the
// open dialog answers gOpenPath.
void startProgram(bench::PaintClock& app) {
  QCoreApplication::setApplicationName(QStringLiteral(AURAVANE_PROGRAM_NAME));
  platform::initApplication(app);
  shell::installMdiHost();
  app::wireProgram();
  platform::Services& s = platform::services();
  s.sleep = [](int) {};
  s.msgBox = [](const QString& text, int, const QString&) {
    std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return int(platform::vbNo);
  };
  s.openDialog = [](const platform::FileDialogRequest&) {
    return std::optional<QString>(gOpenPath);
  };
  if (!shell::startProgram()) std::exit(1);
  bench::runUntilQuiet(app, 300);
}

// ---- the way a person reaches each click ----

// The tarot mode's front page: the mode button (which unloads every tarot
// window), the splash's Continue.
frmTarotFront* frontPage() {
  Forms::get<frmMDI>()->cmdSelectOption[1]->click();
  frmTarotOpen* splash = Forms::find<frmTarotOpen>();
  splash->Timer1_Timer();
  splash->cmdContd->click();
  return Forms::find<frmTarotFront>();
}

// The spread page with a spread chosen, its other options as they come.
frmTarot* spreadPage(int spread) {
  frontPage()->cmdNext->click();
  frmTarot* page = Forms::find<frmTarot>();
  page->lstOption->setCurrentRow(spread);
  return page;
}

// The numerology chooser for a person's names and birth date: the mode
// button, the input page filled in, "&Next".
frmKestrune* numberChooser(const QString& first, const QString& middle, const QString& last) {
  Forms::get<frmMDI>()->cmdSelectOption[0]->click();
  frmKestruneSoftwareMain* page = Forms::get<frmKestruneSoftwareMain>();
  page->txtFirstName->setText(first);
  page->txtMiddleName->setText(middle);
  page->txtLastName->setText(last);
  page->cboMonth->setCurrentIndex(1);
  page->cboDate->setCurrentIndex(28);
  page->cboYear->setCurrentIndex(std::min(80, page->cboYear->count() - 1));
  page->cmdNext->click();
  return Forms::find<frmKestrune>();
}

frmKestrune* ordinaryChooser() {
  return numberChooser(QStringLiteral("MARY-ANN"), QStringLiteral("QUINCY"),
                       QStringLiteral("D'ARCY"));
}

// A name of n capitals that runs through the whole alphabet, so that every
// letter value and every plane is met.
QString longName(int n, int shift) {
  QString s(n, QLatin1Char(' '));
  for (int i = 0; i < n; ++i) s[i] = QLatin1Char(char('A' + (i + shift) % 26));
  return s;
}

// The tarot-numerology input form filled in for the i-th person.
frmTarotNumerologyMain* tarotNumerologyForm(int i) {
  static const QStringList names = {
      QStringLiteral("Ann Lee"), QStringLiteral("Marcus Aurelius Brent"),
      QStringLiteral("Zoe Quill"), QStringLiteral("Bartholomew Fenwick-Hale")};
  Forms::get<frmMDI>()->cmdSelectOption[2]->click();
  frmTarotNumerologyMain* f = Forms::get<frmTarotNumerologyMain>();
  f->txtName->setText(names[i % names.size()]);
  f->cboDate->setCurrentIndex(i % 28);
  f->cboMonth->setCurrentIndex(i % 12);
  f->cboYear->setCurrentIndex(i % std::max(1, f->cboYear->count()));
  return f;
}

// A saved reading of a spread: distinct cards, every third one reversed.
TarotReadingFile::Reading savedReading(int spread) {
  TarotReadingFile::Reading r;
  const TarotSpreadTable::Spread& row = TarotSpreadTable::row(spread);
  r.spreadName = row.listText;
  r.deckLetter = QStringLiteral("r");
  for (int k = 0; k < row.positions; ++k) {
    const int card = (7 * k + 5 * spread) % TarotCardTable::kCardCount;
    r.cards.push_back(card);
    if (k % 3 == 1) r.reversed.push_back(card);
  }
  return r;
}

int boardCards() {
  const tarot::TarotReadingState& st = tarot::tarotState();
  return st.lngChosenCards.hasBounds() ? st.lngChosenCards.ubound() : 0;
}

// ---- one timed click ----

// A click on target: milliseconds to the end of the last repaint it
// causes, and the GUI thread's processor time over the same span.
struct Waited {
  double ms;
  double cpuMs;
};

// Clicks target and waits until nothing has been painted for a while. A
// click whose window is modal runs that window's loop inside the click: the
// watch, started before the click, notes the last repaint once it is quiet
// and then calls leave, which closes the modal window (its repaints and
// those of the window below are not counted).
Waited timeClick(bench::PaintClock& app, QWidget* target, const std::function<void()>& leave = {}) {
  constexpr qint64 kQuiet = 100 * 1000000LL;
  bench::runUntilQuiet(app, 60);
  const qint64 start = bench::nowNs();
  const qint64 startCpu = bench::threadCpuNs();
  bool quiet = false;
  qint64 lastEnd = 0, lastCpu = 0;
  QTimer watch;
  watch.setInterval(2);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    const qint64 now = bench::nowNs();
    if (now - start < kQuiet || now - std::max(start, app.lastPaintEndNs()) < kQuiet) return;
    watch.stop();
    quiet = true;
    lastEnd = app.lastPaintEndNs();
    lastCpu = app.lastPaintEndCpuNs();
    if (leave) leave();
  });
  watch.start();
  QTest::mouseClick(target, Qt::LeftButton);
  const qint64 handled = bench::nowNs();
  const qint64 handledCpu = bench::threadCpuNs();
  if (!quiet) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (quiet) loop.quit();
    });
    poll.start(2);
    loop.exec();
  }
  if (leave) {
    // The handler returned only once the window was left: the window's
    // last repaint is the end.
    return {double(lastEnd - start) / 1e6, double(lastCpu - startCpu) / 1e6};
  }
  return {double(std::max(handled, lastEnd) - start) / 1e6,
          double(std::max(handledCpu, lastCpu) - startCpu) / 1e6};
}

// ---- the actions ----

// One kind of click: how to reach it, the click, how to leave; each click
// is checked for the reading it should have given.
struct Action {
  QString kind;  // for the command line: autocast, pick, open, ...
  int spread;    // tarot spread, or -1
  QString label;
  std::function<void(bench::PaintClock&, int round, std::vector<Waited>&)> run;
  std::vector<Waited> clicks;
};

std::vector<Action> tarotActions(QTemporaryDir& files) {
  std::vector<Action> actions;
  for (int spread = 0; spread < TarotSpreadTable::kSpreadCount; ++spread) {
    const TarotSpreadTable::Spread& sp = TarotSpreadTable::row(spread);
    const QString name = QStringLiteral("%1 (%2)").arg(sp.listText.left(22)).arg(sp.positions);
    actions.push_back({QStringLiteral("autocast"),
                       spread,
                       QStringLiteral("AutoCast ") + name,
                       [spread](bench::PaintClock& app, int, std::vector<Waited>& out) {
                         frmTarot* page = spreadPage(spread);
                         out.push_back(timeClick(app, page->cmdAuto));
                         if (boardCards() != TarotSpreadTable::row(spread).positions)
                           std::fprintf(stderr, "warning: AutoCast laid no reading\n");
                       },
                       {}});
  }
  for (int spread = 0; spread < TarotSpreadTable::kSpreadCount; ++spread) {
    const TarotSpreadTable::Spread& sp = TarotSpreadTable::row(spread);
    const QString name = QStringLiteral("%1 (%2)").arg(sp.listText.left(22)).arg(sp.positions);
    actions.push_back({QStringLiteral("pick"),
                       spread,
                       QStringLiteral("last pick ") + name,
                       [spread](bench::PaintClock& app, int, std::vector<Waited>& out) {
                         const int n = TarotSpreadTable::row(spread).positions;
                         spreadPage(spread)->cmdManual->click();
                         frmTarotManual* pick = Forms::find<frmTarotManual>();
                         for (int k = 0; k < n - 1; ++k) pick->p[std::size_t(k)]->click();
                         out.push_back(timeClick(app, pick->p[std::size_t(n - 1)]));
                         if (tarot::tarotState().lngChosenCards.count() != n)
                           std::fprintf(stderr, "warning: the manual reading laid no reading\n");
                       },
                       {}});
  }
  for (int spread = 0; spread < TarotSpreadTable::kSpreadCount; ++spread) {
    const TarotSpreadTable::Spread& sp = TarotSpreadTable::row(spread);
    const QString name = QStringLiteral("%1 (%2)").arg(sp.listText.left(22)).arg(sp.positions);
    const QString path = files.filePath(QStringLiteral("reading%1.lqs").arg(spread));
    TarotReadingFile::save(path, savedReading(spread));
    actions.push_back({QStringLiteral("open"),
                       spread,
                       QStringLiteral("Open ") + name,
                       [spread, path](bench::PaintClock& app, int, std::vector<Waited>& out) {
                         gOpenPath = path;
                         frmTarotFront* front = frontPage();
                         out.push_back(timeClick(app, front->cmdOpen));
                         if (boardCards() != TarotSpreadTable::row(spread).positions)
                           std::fprintf(stderr, "warning: Open laid no reading\n");
                       },
                       {}});
  }
  return actions;
}

// Back from the comprehensive report window, and from a single number's.
void leaveComprehensive() {
  if (auto* w = Forms::find<frmKestruneSoftwareSave>())
    w->cmdBack->click();
  else
    std::fprintf(stderr, "warning: the comprehensive reading showed no window\n");
}
void leaveNumber() {
  if (auto* w = Forms::find<frmKestruneSoftwareDisplay>())
    w->cmdBack->click();
  else
    std::fprintf(stderr, "warning: a number showed no window\n");
}

// The numbers that have a window of their own (Marriage Vibration does
// nothing), in the comprehensive reading's order.
std::vector<numerology::NumberId> numbersWithWindows() {
  std::vector<numerology::NumberId> ids;
  for (numerology::NumberId id : numerology::comprehensiveOrder())
    if (numerology::entry(id).compute) ids.push_back(id);
  return ids;
}

std::vector<Action> numerologyActions() {
  std::vector<Action> actions;
  actions.push_back({QStringLiteral("comprehensive"),
                     -1,
                     QStringLiteral("comprehensive numerology reading"),
                     [](bench::PaintClock& app, int, std::vector<Waited>& out) {
                       frmKestrune* chooser = ordinaryChooser();
                       out.push_back(
                           timeClick(app, chooser->cmdComprehensiveReading, leaveComprehensive));
                     },
                     {}});
  // Every number's window each round, so that the row's worst is the
  // slowest number.
  actions.push_back({QStringLiteral("number"),
                     -1,
                     QStringLiteral("a number's own window, each"),
                     [](bench::PaintClock& app, int, std::vector<Waited>& out) {
                       frmKestrune* chooser = ordinaryChooser();
                       for (numerology::NumberId id : numbersWithWindows())
                         out.push_back(timeClick(app, chooser->button(id), leaveNumber));
                     },
                     {}});
  actions.push_back({QStringLiteral("tarotnumerology"),
                     -1,
                     QStringLiteral("tarot-numerology reading and spread"),
                     [](bench::PaintClock& app, int round, std::vector<Waited>& out) {
                       frmTarotNumerologyMain* form = tarotNumerologyForm(round);
                       out.push_back(timeClick(app, form->cmdProceed));
                       if (!Forms::find<frmTarotNumerologyDisplay>())
                         std::fprintf(stderr, "warning: the reading showed no window\n");
                     },
                     {}});
  return actions;
}

bool reportRow(const QString& label, const std::vector<Waited>& clicks, const QString& goal,
               double medianGoal, double worstGoal) {
  std::vector<double> ms, cpu;
  for (const Waited& w : clicks) {
    ms.push_back(w.ms);
    cpu.push_back(w.cpuMs);
  }
  const bench::Spread3 s = bench::spreadOf(ms);
  const bool met = s.median < medianGoal && s.max < worstGoal;
  bench::printRow(label, s, goal, met, QString::number(bench::spreadOf(cpu).median, 'f', 2));
  return met;
}

void timeActions(bench::PaintClock& app, int rounds, const QString& only, int onlySpread) {
  QTemporaryDir files;
  std::vector<Action> actions = tarotActions(files);
  for (Action& a : numerologyActions()) actions.push_back(std::move(a));
  actions.erase(
      std::remove_if(actions.begin(), actions.end(),
                     [&](const Action& a) {
                       return (!only.isEmpty() && a.kind != only) ||
                              (onlySpread >= 0 && a.spread >= 0 && a.spread != onlySpread);
                     }),
      actions.end());
  if (actions.empty()) {
    std::printf("no such kind of click: %s\n", qPrintable(only));
    return;
  }
  // Every action once before the rounds: the first reading of a kind loads
  // what every later one finds ready, as it does for a person once.
  std::vector<Waited> discard;
  for (Action& a : actions) a.run(app, 0, discard);
  for (int round = 0; round < rounds; ++round)
    for (Action& a : actions) a.run(app, round + 1, a.clicks);

  std::printf(
      "click to the last repaint, ms, %d rounds, interleaved  %9s %9s %9s   %-22s %-8s %s\n",
      rounds, "min", "median", "max", "goal", "", "GUI cpu");
  bool allMet = true;
  QString heading;
  std::vector<Waited> byKind[3];
  for (const Action& a : actions) {
    const QString h =
        a.kind == QLatin1String("autocast") ? QStringLiteral("AutoCast on the spread page")
        : a.kind == QLatin1String("pick")   ? QStringLiteral("last pick of a manual reading")
        : a.kind == QLatin1String("open")
            ? QStringLiteral("Open of a saved reading on the front page")
            : QStringLiteral("numerology");
    if (h != heading) bench::printHeading(heading = h);
    allMet = reportRow(a.label, a.clicks, kGoal, kMedianGoalMs, kWorstGoalMs) && allMet;
    const int k = a.kind == QLatin1String("autocast") ? 0
                  : a.kind == QLatin1String("pick")   ? 1
                  : a.kind == QLatin1String("open")   ? 2
                                                      : -1;
    if (k >= 0) byKind[k].insert(byKind[k].end(), a.clicks.begin(), a.clicks.end());
  }
  if (!byKind[0].empty() || !byKind[1].empty() || !byKind[2].empty()) {
    bench::printHeading(QStringLiteral("all spreads together"));
    const char* kinds[3] = {"AutoCast", "last pick", "Open"};
    for (int k = 0; k < 3; ++k)
      if (!byKind[k].empty())
        reportRow(QString::fromLatin1(kinds[k]), byKind[k], kGoal, kMedianGoalMs, kWorstGoalMs);
  }
  std::printf("  every reading within the goal: %s\n", allMet ? "yes" : "NO");

  // The longest names a box takes: not a goal of two frames, but it shows
  // what the report's length costs.
  if (only.isEmpty() || only == QLatin1String("comprehensive")) {
    std::vector<Waited> longest;
    for (int i = 0; i < std::max(3, rounds / 3); ++i) {
      frmKestrune* chooser =
          numberChooser(longName(32767, 0), longName(32767, 7), longName(32767, 13));
      longest.push_back(timeClick(app, chooser->cmdComprehensiveReading, leaveComprehensive));
    }
    bench::printHeading(QStringLiteral("the longest names"));
    reportRow(QStringLiteral("comprehensive, 3 names of 32,767"), longest,
              QStringLiteral("median < 300"), 300, 1e9);
  }
}

// ---- memory ----

// The memory process: the program's start, then readings in a row, each
// reached the way a person does, the kinds taken in turn: AutoCast of every
// spread in turn, the comprehensive numerology reading, one number's
// window, the tarot-numerology reading.
int memoryChild(bench::PaintClock& app, int readings) {
  startProgram(app);
  const long atStart = bench::residentKb();
  long highest = atStart;
  const std::vector<numerology::NumberId> numbers = numbersWithWindows();
  for (int i = 0; i < readings; ++i) {
    switch (i % 4) {
      case 0:
        timeClick(app, spreadPage((i / 4) % TarotSpreadTable::kSpreadCount)->cmdAuto);
        break;
      case 1:
        timeClick(app, ordinaryChooser()->cmdComprehensiveReading, leaveComprehensive);
        break;
      case 2:
        timeClick(app, ordinaryChooser()->button(numbers[std::size_t(i / 4) % numbers.size()]),
                  leaveNumber);
        break;
      default:
        timeClick(app, tarotNumerologyForm(i)->cmdProceed);
        break;
    }
    highest = std::max(highest, bench::residentKb());
  }
  bench::runUntilQuiet(app, 300);
  std::printf("memory start=%ld after=%ld highest=%ld\n", atStart, bench::residentKb(), highest);
  std::fflush(stdout);
  std::_Exit(0);
}

void measureMemory(int readings) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(),
          {QStringLiteral("--memory"), QString::number(readings)});
  p.waitForFinished(600000);
  const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral(R"(memory start=(\d+) after=(\d+) highest=(\d+))"))
          .match(out);
  bench::printHeading(
      QStringLiteral("resident memory, MB, a process of its own, %1 readings in a row "
                     "(AutoCast, comprehensive, one number, tarot-numerology in turn)")
          .arg(readings));
  if (!m.hasMatch()) {
    std::printf("  the memory process reported nothing\n");
    return;
  }
  const double start = m.captured(1).toDouble() / 1024, after = m.captured(2).toDouble() / 1024,
               highest = m.captured(3).toDouble() / 1024;
  std::printf("  at start (main window drawn)      %8.1f\n", start);
  std::printf("  after the readings                %8.1f\n", after);
  std::printf("  highest along the way             %8.1f\n", highest);
  std::printf("  after / at start                  %8.2f   goal: at most 1.5   %s\n", after / start,
              after / start <= 1.5 ? "met" : "NOT met");
}

// ---- memory as the modes change ----

// Kilobytes per cycle: the least-squares slope of the last n figures.
double growthPerCycle(const std::vector<long>& kb, std::size_t n) {
  n = std::min(n, kb.size());
  if (n < 2) return 0;
  const std::size_t first = kb.size() - n;
  double meanX = (double(n) - 1) / 2, meanY = 0;
  for (std::size_t i = first; i < kb.size(); ++i) meanY += double(kb[i]) / double(n);
  double sxy = 0, sxx = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxy += (double(i) - meanX) * (double(kb[first + i]) - meanY);
    sxx += (double(i) - meanX) * (double(i) - meanX);
  }
  return sxy / sxx;
}

// The mode buttons pressed in turn as a person does, each mode's first
// window let come fully up (the splash's "Continue...." shown), memory
// taken after every cycle: resident, and what malloc holds in use.
int cycleModes(bench::PaintClock& app, int cycles) {
  constexpr double kGoalKb = 0.5;
  constexpr std::size_t kTail = 500;
  startProgram(app);
  std::printf("platform: %s\n", qPrintable(bench::platformDescription()));
  const long rssStart = bench::residentKb(), mallocStart = bench::mallocKb();
  std::vector<long> rss, held;
  const std::vector<platform::VbButton*>& buttons = Forms::get<frmMDI>()->cmdSelectOption;
  for (int c = 0; c < cycles; ++c) {
    for (int mode : {1, 0, 2}) {
      buttons[std::size_t(mode)]->click();
      if (frmTarotOpen* splash = Forms::find<frmTarotOpen>()) splash->Timer1_Timer();
      bench::runUntilQuiet(app, 10);
    }
    rss.push_back(bench::residentKb());
    held.push_back(bench::mallocKb());
  }
  bench::printHeading(QStringLiteral("memory as the modes change, %1 cycles of tarot, numerology, "
                                     "tarot-numerology; kB")
                          .arg(cycles));
  std::printf("  %-34s %10s %10s\n", "", "resident", "malloc'd");
  std::printf("  %-34s %10ld %10ld\n", "at start (main window drawn)", rssStart, mallocStart);
  std::printf("  %-34s %10ld %10ld\n", "after the cycles", rss.back(), held.back());
  const double rssGrowth = growthPerCycle(rss, kTail), heldGrowth = growthPerCycle(held, kTail);
  std::printf("  %-34s %10.2f %10.2f   goal: at most %.1f   %s\n",
              qPrintable(QStringLiteral("per cycle over the last %1")
                             .arg(std::min<std::size_t>(kTail, rss.size()))),
              rssGrowth, heldGrowth, kGoalKb,
              std::max(rssGrowth, heldGrowth) <= kGoalKb ? "met" : "NOT met");
  std::fflush(stdout);
  std::_Exit(0);
}

// ---- where a reading's time goes ----

// Where one 21-card reading's time goes: the board's load with the whole
// deal inside it, and its parts one by one, timed in this process.
double medianMs(std::vector<qint64>& ns) {
  std::sort(ns.begin(), ns.end());
  return ns.empty() ? 0.0 : double(ns[ns.size() / 2]) / 1e6;
}

double timeEach(int runs, const std::function<void()>& before, const std::function<void()>& work) {
  std::vector<qint64> ns;
  QElapsedTimer t;
  for (int i = 0; i < runs; ++i) {
    if (before) before();
    t.start();
    work();
    ns.push_back(t.nsecsElapsed());
  }
  return medianMs(ns);
}

void chooseRomany() {
  tarot::TarotReadingState& st = tarot::tarotState();
  st = tarot::TarotReadingState();
  st.blnAutoCast = true;
  st.blnReverseCards = true;
  st.strSpreadName = QStringLiteral("The Romany/ Gypsy Spread");
  st.lngCardCount = 21;
  st.strDeckLetter = QStringLiteral("r");
}

void dropBoard() {
  Forms::unload<frmAuto>();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void attribution(int runs) {
  Forms::get<frmMDI>()->cmdSelectOption[1]->click();  // the tarot mode, no reading
  Forms::get<frmMDI>()->showReportPanel();
  chooseRomany();
  for (int i = 0; i < 5; ++i) {
    dropBoard();
    Forms::get<frmAuto>();
  }
  frmMDI* mdi = Forms::get<frmMDI>();
  const double reading = timeEach(runs, dropBoard, [] { Forms::get<frmAuto>(); });
  const double readingPainted = timeEach(runs, dropBoard, [] { Forms::get<frmAuto>()->grab(); });
  const double boardOnly = timeEach(runs, dropBoard, [] {
    tarot::tarotState().blnAutoCast = false;
    Forms::get<frmAuto>();
    tarot::tarotState().blnAutoCast = true;
  });
  frmAuto* board = Forms::get<frmAuto>();
  const double draw = timeEach(runs, nullptr, [] { CardDeal::draw(CardDeal::rule(4), 21, -1); });
  const tarot::TarotReadingState& st = tarot::tarotState();
  const double layout = timeEach(runs, nullptr, [board, &st] {
    board->layOutSpread(kRomany);
    for (int k = 0; k < 21; ++k) {
      const int card = st.lngChosenCards.at(k);
      board->showCard(
          k, card,
          st.lngReversedCards.contains(card) ? frmAuto::Turn::Reversed : frmAuto::Turn::Upright);
    }
  });
  const double decode = timeEach(runs, nullptr, [] {
    for (int k = 0; k < 21; ++k)
      platform::loadPicture(TarotCardTable::picturePath(QStringLiteral("r"), k));
  });
  const double report = timeEach(runs, nullptr, [mdi, &st] {
    mdi->RTB->setText(QString());
    modInfo::WriteSpreadHeader(mdi->RTB, st.strSpreadName);
    modInfo::WriteReadingCards(mdi->RTB, st.lngChosenCards, st.lngReversedCards);
  });
  const double reportPainted = timeEach(runs, nullptr, [mdi, &st] {
    mdi->RTB->setText(QString());
    modInfo::WriteSpreadHeader(mdi->RTB, st.strSpreadName);
    modInfo::WriteReadingCards(mdi->RTB, st.lngChosenCards, st.lngReversedCards);
    mdi->RTB->setSelStart(0);
    mdi->RTB->viewport()->grab();
  });
  bench::printHeading(
      QStringLiteral("where a 21-card reading goes, median ms of %1, in this process").arg(runs));
  std::printf("  one reading (board load, deal, layout, pictures, report)  %8.3f\n", reading);
  std::printf("  the same, then the board painted                           %8.3f\n",
              readingPainted);
  std::printf("  parts:\n");
  std::printf("    board load without a deal (slots, menus, header)         %8.3f\n", boardOnly);
  std::printf("    draw of 21 cards and their reversals                     %8.3f\n", draw);
  std::printf("    layout and 21 pictures read from their files            %8.3f\n", layout);
  std::printf("    decoding 21 card pictures from their files, one by one   %8.3f\n", decode);
  std::printf("    report (clear, header, 21 entries)                       %8.3f\n", report);
  std::printf("    the same, then the report box painted                    %8.3f\n",
              reportPainted);
}

}  // namespace

int main(int argc, char** argv) {
  bench::ensureDisplay(argc, argv);
  QStandardPaths::setTestModeEnabled(true);  // leave the user's settings alone
  const bool memory = argc > 1 && QByteArray(argv[1]) == "--memory";
  bench::PaintClock app(argc, argv);
  if (memory) return memoryChild(app, argc > 2 ? std::max(1, std::atoi(argv[2])) : 100);
  if (argc > 1 && QByteArray(argv[1]) == "--modes")
    return cycleModes(app, argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000);

  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
  int missing = 0;
  for (int n = 0; n < TarotCardTable::kCardCount; ++n)
    if (!QFile::exists(TarotCardTable::picturePath(QStringLiteral("r"), n))) ++missing;
  if (missing)
    std::printf("warning: %d card pictures of deck r are missing beside the program\n", missing);

  const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  const int onlySpread = argc > 3 ? std::atoi(argv[3]) : -1;
  // The memory process first: only one instance of the program may run.
  if (only.isEmpty()) measureMemory(100);
  startProgram(app);
  std::printf("platform: %s\n", qPrintable(bench::platformDescription()));
  timeActions(app, rounds, only, onlySpread);
  if (only.isEmpty()) attribution(std::max(rounds, 20));
  return 0;
}
