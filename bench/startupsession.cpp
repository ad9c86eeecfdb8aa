/*
 * Puts the start-up benchmarks into the desktop their programs start in and describes it for the
 * report. enterStartupSession either clears the bus addresses (--no-bus) or runs the process again
 * under dbus-run-session, marking the environment so that the new process does not do so again. It
 * sets noBus, which startAccessibilityBus and startupSessionDescription read, so it has to be
 * called before them. startAccessibilityBus starts the launcher and polls the session bus until
 * org.a11y.Bus is registered; stopAccessibilityBus ends that launcher.
 */
#include "startupsession.h"

#include "benchsupport.h"

#include <unistd.h>
#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace bench {

namespace {

bool noBus = false;

// The accessibility bus launcher, where Debian and others install it.
QString busLauncher() {
  // Fixed install paths are checked first, then PATH; an empty string means no launcher was found.
  for (const char* path :
       {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
        "/usr/lib/at-spi2/at-spi-bus-launcher"})
    if (QFileInfo(QString::fromLatin1(path)).isExecutable()) return QString::fromLatin1(path);
  return QStandardPaths::findExecutable(QStringLiteral("at-spi-bus-launcher"));
}

}  // namespace

int enterStartupSession(int argc, char** argv) {
  // The flag is recognised only as the very first argument.
  noBus = argc > 1 && QByteArray(argv[1]) == "--no-bus";
  if (noBus) {
    // Neither this process nor the programs it starts find a session bus.
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    // 2 skips both the program name and the flag; the 1 returned below skips only the program
    // name.
    return 2;
  }
  // The marker set before the exec is inherited by the process started inside dbus-run-session, so
  // that process returns here instead of starting itself yet again.
  if (!qEnvironmentVariableIsEmpty("AURAVANE_BENCH_SESSION")) return 1;
  const bool haveSession =
      !QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty();
  const bool haveLauncher = !busLauncher().isEmpty();
  if (!haveSession || !haveLauncher) {
    // Names only what is missing, joined with " and " only when both are missing.
    std::fprintf(stderr,
                 "%s needs %s%s%s (Debian: apt-get install dbus-daemon at-spi2-core, or "
                 "tools/install-deps.sh); with --no-bus it runs without a session bus\n",
                 argv[0], haveSession ? "" : "dbus-run-session",
                 !haveSession && !haveLauncher ? " and " : "",
                 haveLauncher ? "" : "at-spi-bus-launcher");
    std::exit(2);
  }
  ::setenv("AURAVANE_BENCH_SESSION", "1", 1);
  execSelfUnder({"dbus-run-session", "--"}, argc, argv);
  // Reached only if execSelfUnder returns, that is, when the new start did not happen.
  std::exit(2);
}

bool startAccessibilityBus(QProcess& launcher) {
  if (noBus) return true;
  launcher.setProcessChannelMode(QProcess::ForwardedChannels);
  launcher.start(busLauncher(), {QStringLiteral("--launch-immediately")});
  if (!launcher.waitForStarted(5000)) return false;
  QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
  // 500 polls 10 ms apart give the bus about 5 seconds to register; a null bus interface counts as
  // not yet up.
  for (int i = 0; i < 500; ++i) {
    if (bus && bus->isServiceRegistered(QStringLiteral("org.a11y.Bus"))) return true;
    QThread::msleep(10);
  }
  return false;
}

void stopAccessibilityBus(QProcess& launcher) {
  if (launcher.state() == QProcess::NotRunning) return;
  launcher.terminate();
  launcher.waitForFinished(2000);
}

QString startupDisplayDescription() {
  const QString display = qEnvironmentVariable("DISPLAY");
  // For example, DISPLAY=:99 with AURAVANE_BENCH_UNDER_XVFB set gives "display :99 (a private
  // Xvfb, no window manager)".
  if (display.isEmpty()) return QStringLiteral("offscreen");
  return QStringLiteral("display ") + display +
         (qEnvironmentVariableIsEmpty("AURAVANE_BENCH_UNDER_XVFB")
              ? QString()
              : QStringLiteral(" (a private Xvfb, no window manager)"));
}

const char* startupSessionDescription() {
  return noBus ? "no session bus" : "a session bus of their own with the accessibility bus up";
}

}  // namespace bench
