#include "tarot_numerology/TarotNumerologyPictures.h"

#include "platform/Pictures.h"

// The pictures are part of the program's compiled-in resources; the
// registration must be named from code that runs, or the linker leaves it
// out of a static library.
static void registerArtResources() { Q_INIT_RESOURCE(art); }

namespace tarotnumerology {
namespace {

QImage load(const QString& path, qreal dpr) {
  static const bool registered = (registerArtResources(), true);
  Q_UNUSED(registered);
  return platform::readPicture(path, dpr);
}

// The picture at path if it reads and has the expected size, else the
// fallback.
QImage loadOr(const QString& path, int width, int height, qreal dpr, QImage (*fallback)(qreal)) {
  const QImage img = load(path, dpr);
  if (img.isNull() || platform::logicalSize(img) != QSize(width, height)) return fallback(dpr);
  return img;
}

// A face-down card drawn here, for when even the placeholder picture is
// missing: a plain card in the back's colours.
QImage plainBack(int width, int height) {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(QColor(64, 22, 62));
  return img;
}

}  // namespace

QString spreadCardPath(int cardNumber) {
  return QStringLiteral(":/art/tn/card-%1.jpg").arg(cardNumber);
}

QString numberCardPath(int cardNumber) {
  return QStringLiteral(":/art/tn/number-card-%1.jpg").arg(cardNumber);
}

QString spreadPlaceholderPath() { return QStringLiteral(":/art/tn/back-small.png"); }

QString numberPlaceholderPath() { return QStringLiteral(":/art/tn/back.png"); }

QImage spreadPlaceholder(qreal dpr) {
  const QImage img = load(spreadPlaceholderPath(), dpr);
  return img.isNull() ? plainBack(kSmallWidth, kSmallHeight) : img;
}

QImage numberPlaceholder(qreal dpr) {
  const QImage img = load(numberPlaceholderPath(), dpr);
  return img.isNull() ? plainBack(kLargeWidth, kLargeHeight) : img;
}

QImage spreadCard(int cardNumber, qreal dpr) {
  if (cardNumber < 0 || cardNumber >= 78) return spreadPlaceholder(dpr);
  return loadOr(spreadCardPath(cardNumber), kSmallWidth, kSmallHeight, dpr, spreadPlaceholder);
}

QImage numberCard(int number, int index, qreal dpr) {
  const int card = numberCardShows(number, index);
  if (card < 0) return numberPlaceholder(dpr);
  return loadOr(numberCardPath(card), kLargeWidth, kLargeHeight, dpr, numberPlaceholder);
}

}  // namespace tarotnumerology
