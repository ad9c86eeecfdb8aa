// A bare Qt main window, started the way the program starts: the
// application, one main window on the screen's free area, shown maximised.
// Reports when it is fully drawn (see bench_startup); with --untimed it
// times nothing and runs until it is ended, as a plain program does (see
// bench_startup_seen).
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStandardPaths>
#include <cstring>

#include "benchsupport.h"

namespace {

void showWindow(QMainWindow& window) {
  window.setWindowTitle(QStringLiteral("bare"));
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->availableGeometry());
  window.showMaximized();
}

}  // namespace

int main(int argc, char** argv) {
  const qint64 mainNs = bench::nowNs();
  QStandardPaths::setTestModeEnabled(true);
  if (argc > 1 && std::strcmp(argv[1], "--untimed") == 0) {
    QApplication app(argc, argv);
    QMainWindow window;
    showWindow(window);
    return app.exec();
  }
  bench::PaintClock app(argc, argv);
  const qint64 appNs = bench::nowNs();
  QMainWindow window;
  showWindow(window);
  return bench::reportWhenDrawn(app, mainNs, appNs, bench::nowNs());
}
