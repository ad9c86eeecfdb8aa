/*
 * Holds the run's one hand-over route and runs its steps, and unloads or moves the board and pick
 * windows by their names.
 */
#include "tarot/BoardLink.h"

#include "platform/Forms.h"

namespace tarot {

HandOverRoute& handOverRoute() {
  static HandOverRoute route;
  return route;
}

namespace {
// Runs a step of the route when one is installed.
template <class Step, class... Args>
void run(const Step& step, Args... args) {
  // An empty step is skipped, so calls made before the wiring installs the route do nothing.
  if (step) step(args...);
}
}  // namespace

void showBoardForAutoCast() { run(handOverRoute().showBoard); }
void showManualPick() { run(handOverRoute().showManualPick); }
void layOutOpenedReading(int count) { run(handOverRoute().layOutOpenedReading, count); }
void showFrontPage() { run(handOverRoute().showFrontPage); }

void unloadBoard() { platform::Forms::unloadByName(QStringLiteral("frmAuto")); }

void placeBoardTopLeft() {
  // Does nothing when no window named frmAuto is loaded.
  if (platform::Form* board = platform::Forms::findByName(QStringLiteral("frmAuto"))) {
    board->setLeft(0);
    board->setTop(0);
  }
}

void unloadManualPick() { platform::Forms::unloadByName(QStringLiteral("frmTarotManual")); }

}  // namespace tarot
