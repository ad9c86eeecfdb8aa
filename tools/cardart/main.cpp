// cardart <picture folder> <art folder>
//
// Draws the card pictures into <picture folder>/cards, the spread pictures
// into <picture folder>/pic, and the pictures the windows carry into
// <art folder>, each also drawn at twice its size under its "@2x" name
// beside it. Exits non-zero when any file cannot be written.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <functional>

#include "CardFaces.h"
#include "SpreadPictures.h"
#include "WindowArt.h"
#include "platform/Pictures.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotSpreadTable.h"
#include "tarot_numerology/NumerologySpreadCards.h"
#include "tarot_numerology/TarotNumerologyPictures.h"

namespace {

bool save(const QImage& img, const QString& path, const char* format, int quality = -1) {
  if (img.save(path, format, quality)) return true;
  std::fprintf(stderr, "cardart: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
  return false;
}

// Draws a picture at its ordinary size into path, and at twice the size
// into its double-size name beside it.
bool saveBoth(const std::function<QImage(int scale)>& draw, const QString& path, const char* format,
              int quality = -1) {
  const bool ordinary = save(draw(1), path, format, quality);
  const bool doubled = save(draw(2), platform::doubleSizePath(path), format, quality);
  return ordinary && doubled;
}

}  // namespace

int main(int argc, char** argv) {
  // Only fonts are needed, never a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: cardart <picture folder> <art folder>\n");
    return 2;
  }
  const QDir root(QString::fromLocal8Bit(argv[1]));
  const QDir art(QString::fromLocal8Bit(argv[2]));
  for (const QString& path :
       {root.filePath(QStringLiteral("cards")), root.filePath(QStringLiteral("pic")), art.path(),
        art.filePath(QStringLiteral("tn"))})
    if (!QDir().mkpath(path)) {
      std::fprintf(stderr, "cardart: cannot create %s\n", qPrintable(path));
      return 1;
    }

  constexpr int kJpegQuality = 90;
  bool ok = true;
  for (const DeckStyle* deck : {&firstDeck(), &secondDeck()})
    for (int n = 0; n < TarotCardTable::kCardCount; ++n)
      ok &= saveBoth([&](int scale) { return drawCardFace(*deck, n, scale); },
                     root.filePath(QStringLiteral("cards/%1%2.jpg").arg(deck->letter).arg(n)),
                     "JPG", kJpegQuality);
  for (int i = 0; i < TarotSpreadTable::kSpreadCount; ++i)
    ok &= saveBoth([&](int scale) { return drawSpreadPicture(i, scale); },
                   root.filePath(TarotSpreadTable::pictureName(i)), "JPG", kJpegQuality);

  for (int size : {16, 32, 48, 64})
    ok &= saveBoth([&](int scale) { return drawProgramIcon(size, scale); },
                   art.filePath(QStringLiteral("program-%1.png").arg(size)), "PNG");
  for (int mode = 0; mode < kModeIconCount; ++mode)
    ok &= saveBoth([&](int scale) { return drawModeIcon(mode, 64, scale); },
                   art.filePath(QStringLiteral("mode-%1.png").arg(mode)), "PNG");
  for (int size : {16, 32})
    ok &= saveBoth([&](int scale) { return drawBoardIcon(size, scale); },
                   art.filePath(QStringLiteral("board-%1.png").arg(size)), "PNG");
  ok &= saveBoth([](int scale) { return drawCardBack(kCardWidth, kCardHeight, scale); },
                 art.filePath(QStringLiteral("back.png")), "PNG");
  ok &= saveBoth([](int scale) { return drawCardBack(27, 48, scale); },
                 art.filePath(QStringLiteral("back-small.png")), "PNG");
  // The tarot-numerology mode's pictures: the grid's small faces, the
  // number pages' larger pictures of the cards the number sets show, and a
  // face-down card of each size.
  for (int n = 0; n < NSCardTable::kCardCount; ++n)
    ok &=
        saveBoth([&](int scale) { return drawNumerologyFace(n, NumerologyFaceSize::Small, scale); },
                 art.filePath(QStringLiteral("tn/card-%1.jpg").arg(n)), "JPG", kJpegQuality);
  QList<int> shown;
  for (int number : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22})
    for (int k = 0; k < tarotnumerology::numberCardCount(number); ++k) {
      const int card = tarotnumerology::numberCardShows(number, k);
      if (shown.contains(card)) continue;
      shown.append(card);
      ok &= saveBoth(
          [&](int scale) { return drawNumerologyFace(card, NumerologyFaceSize::Large, scale); },
          art.filePath(QStringLiteral("tn/number-card-%1.jpg").arg(card)), "JPG", kJpegQuality);
    }
  ok &= saveBoth(
      [](int scale) {
        return drawCardBack(tarotnumerology::kSmallWidth, tarotnumerology::kSmallHeight, scale);
      },
      art.filePath(QStringLiteral("tn/back-small.png")), "PNG");
  ok &= saveBoth(
      [](int scale) {
        return drawCardBack(tarotnumerology::kLargeWidth, tarotnumerology::kLargeHeight, scale);
      },
      art.filePath(QStringLiteral("tn/back.png")), "PNG");
  return ok ? 0 : 1;
}
