#pragma once
// The desktop that the start-up benchmarks start their programs in: by
// default a session bus of its own with the accessibility bus up
// (dbus-run-session, at-spi-bus-launcher), so that each program connects its
// accessibility bridge as it does on a desktop; with --no-bus no session bus
// at all.
#include <QProcess>
#include <QString>

namespace bench {

// Reads --no-bus from the front of the arguments. Without it, starts the
// process again inside a session bus of its own (and never returns) unless
// it already runs in one; without dbus-run-session or the accessibility bus
// launcher it says what is missing and ends. With it, clears the session
// bus's address for this process and the programs it starts. Returns the
// index of the first argument after the flag.
int enterStartupSession(int argc, char** argv);

// Brings the accessibility bus up in the session, as a desktop has it
// before any program starts (nothing with --no-bus); false when it does not
// come up. Needs the application object.
bool startAccessibilityBus(QProcess& launcher);

// Stops what startAccessibilityBus started.
void stopAccessibilityBus(QProcess& launcher);

// "a session bus of their own with the accessibility bus up", or "no session
// bus", for the heading.
const char* startupSessionDescription();

// The display the programs start on, for the last line: "display :N", and
// whether it is the benchmark's private Xvfb (which has no window manager),
// or "offscreen".
QString startupDisplayDescription();

}  // namespace bench
