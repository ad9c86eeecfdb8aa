#include "shell/Artwork.h"

#include <QString>

#include "platform/Pictures.h"

// The resource file is compiled into this static library; its registration
// must be named from code that runs, or the linker leaves it out.
static void registerArtResources() { Q_INIT_RESOURCE(art); }

namespace shell {
namespace {

QString artPath(const QString& name) {
  static const bool registered = (registerArtResources(), true);
  Q_UNUSED(registered);
  return QStringLiteral(":/art/") + name;
}

QPixmap art(const QString& path, qreal dpr) { return platform::loadPicture(path, dpr); }

// An icon of the pictures of the given sizes: each ordinary picture and
// its double-size drawing, marked as such, so that the icon draws the one
// that fits the window it is drawn for.
QIcon iconOf(const QString& pattern, std::initializer_list<int> sizes) {
  QIcon icon;
  for (int s : sizes)
    for (qreal dpr : {1.0, 2.0}) {
      const QPixmap pm = art(artPath(pattern.arg(s)), dpr);
      if (!pm.isNull()) icon.addPixmap(pm);
    }
  return icon;
}

// A picture as it is, or brought to a logical size.
QPixmap sized(const QString& path, qreal dpr, const QSize& logical) {
  return logical.isEmpty() ? art(path, dpr)
                           : QPixmap::fromImage(platform::readPicture(path, logical, dpr));
}

}  // namespace

QIcon programIcon() { return iconOf(QStringLiteral("program-%1.png"), {16, 32, 48, 64}); }

QPixmap modeIcon(const QString& picture, int size, qreal dpr) {
  return QPixmap::fromImage(platform::readPicture(artPath(picture), QSize(size, size), dpr));
}

QIcon boardIcon() { return iconOf(QStringLiteral("board-%1.png"), {16, 32}); }

QPixmap cardBack(qreal dpr, const QSize& logical) {
  return sized(artPath(QStringLiteral("back.png")), dpr, logical);
}

QPixmap cardBackSmall(qreal dpr, const QSize& logical) {
  return sized(artPath(QStringLiteral("back-small.png")), dpr, logical);
}

}  // namespace shell
