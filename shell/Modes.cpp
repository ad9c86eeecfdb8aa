#include "shell/Modes.h"

#include "platform/Forms.h"

namespace shell {
namespace {

std::vector<Mode>& list() {
  static std::vector<Mode> modes;
  return modes;
}

}  // namespace

void registerModes(std::vector<Mode> modes) { list() = std::move(modes); }

const std::vector<Mode>& modes() { return list(); }

void openModeWindow(int mode) {
  if (mode < 0 || mode >= int(list().size()) || !list()[size_t(mode)].firstWindow) return;
  platform::Form* first = list()[size_t(mode)].firstWindow();
  // Its load may ask something (the update reminder), and the window may
  // have gone while the box was up.
  if (!first || !first->stillLoaded()) return;
  first->Show();
  first->placeTopCentre();
}

QStringList modeSwitchUnloads() {
  QStringList names;
  for (const Mode& m : list()) names << m.unloads;
  return names;
}

}  // namespace shell
