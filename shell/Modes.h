#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform {
class Form;
}

// The program's modes as the main window offers them: a mode button and a
// line on the welcome panel each, in the list's order. The shell knows no
// mode: the program's wiring fills the list before the main window is made.
namespace shell {

struct Mode {
  // The mode button's caption, also the mode's line on the welcome panel.
  QString caption;
  // The picture in front of the mode button: its name among the pictures
  // the windows carry (shell/Artwork.h).
  QString icon;
  // The look of the mode's line on the welcome panel: its colour
  // (0x00BBGGRR), and its top and width in twips; it is centred across the
  // window.
  struct WelcomeLine {
    quint32 colour;
    double top;
    double width;
  } welcomeLine;
  // The mode's first window, shown and placed top-centre when the mode is
  // chosen; loaded on first touch.
  std::function<platform::Form*()> firstWindow;
  // The mode's windows by name, in the order the mode switch asks to unload
  // them. A name that stands twice is asked twice (a window no longer
  // loaded is passed over).
  QStringList unloads;
  // While this says the mode's first window is still coming up (the tarot
  // splash's wait), choosing the mode again changes nothing, where it would
  // close the window and start it over. Empty: never.
  std::function<bool()> coming;
};

// Replaces the list of modes.
void registerModes(std::vector<Mode> modes);
const std::vector<Mode>& modes();

// The first window of a mode, shown and placed top-centre; nothing when the
// mode is not in the list or has no first window.
void openModeWindow(int mode);
// The windows the mode switch unloads, in order: every mode's, mode by mode.
QStringList modeSwitchUnloads();

}  // namespace shell
