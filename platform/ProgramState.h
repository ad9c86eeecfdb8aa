#pragma once
#include <functional>
#include <type_traits>

// The program's state objects (the shell's state, each mode's state) live
// from their first use until the program ends. Each registers, on its first
// use, how to return to its first state, so that one call returns the whole
// program to its start: what a test does before every case.
//
// A state accessor is one line over programState, which makes the state and
// registers its reset together:
//
//   ModeState& modeState() { return platform::programState<ModeState>(); }
namespace platform {

// Adds a reset to the registry; returns true (for a static initialiser).
bool registerStateReset(std::function<void()> reset);
// Runs every registered reset, in the order they were registered.
void resetProgramState();

// The one state of class T, made on its first use, when its reset is
// registered: a fresh T, or what reset makes of the state (the reset of the
// first use counts). Each state has a class of its own: the class names it.
template <class T>
T& programState(void (*reset)(T&) = nullptr) {
  static_assert(std::is_class_v<T>, "a program state has a class of its own");
  static T state;
  static const bool registered =
      registerStateReset([reset] { reset ? reset(state) : void(state = T()); });
  (void)registered;
  return state;
}

}  // namespace platform
