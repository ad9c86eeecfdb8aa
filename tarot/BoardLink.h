#pragma once
#include <functional>

// How the tarot pages hand a reading over to the windows that make it: the
// spread board (AutoCast, an opened saved reading) and the manual pick
// window (Manual); and how the spread page goes back to the front page. The
// tarot pages know none of these classes: the program's wiring installs the
// route, and a test puts stand-ins in its place.
namespace tarot {

struct HandOverRoute {
  // Shows the board modeless. A board that is not loaded loads first, and
  // its load deals the reading; a loaded board is only shown.
  std::function<void()> showBoard;
  // Shows the pick window modeless, loading it first when it is not loaded.
  std::function<void()> showManualPick;
  // Lays the opened saved reading of the current-reading record out on the
  // board (loading it when needed) and writes its report; the argument is
  // the number of saved positions.
  std::function<void(int count)> layOutOpenedReading;
  // Shows the front page, loading it first when it is not loaded.
  std::function<void()> showFrontPage;
};
HandOverRoute& handOverRoute();

// The steps of the route; each does nothing while no route is installed.
void showBoardForAutoCast();
void showManualPick();
void layOutOpenedReading(int count);
void showFrontPage();

// By window name ("frmAuto", "frmTarotManual"), so that whatever stands in
// a window's place goes too.
void unloadBoard();
void unloadManualPick();
// Moves a loaded board to the left top of the main window's client area, so
// that it never lies under the report panel.
void placeBoardTopLeft();

}  // namespace tarot
