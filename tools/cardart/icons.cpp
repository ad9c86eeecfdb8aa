// programicons <icon theme folder> <icon name>
//
// Draws the program's emblem, the window icon's design, at the sizes a
// desktop's icon theme asks for, as <folder>/hicolor/NxN/apps/<name>.png.
// Exits non-zero when any file cannot be written.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "WindowArt.h"

int main(int argc, char** argv) {
  // Only painting is needed, never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: programicons <icon theme folder> <icon name>\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const QString name = QString::fromLocal8Bit(argv[2]);
  bool ok = true;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString folder = root.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!QDir().mkpath(folder) || !drawProgramIcon(size).save(path, "PNG")) {
      std::fprintf(stderr, "programicons: cannot write %s\n",
                   qPrintable(QDir::toNativeSeparators(path)));
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
