/*
 * Gives the spread board its card pictures. Card backs are kept in a cache that lives in the
 * function, keyed by size and ratio. Faces are read anew on each call. FacesAhead passes every
 * card's picture path to PicturesAhead in list order when it is made, so a card's index in cards_
 * is its picture's index there, and face and halfTurnedFace map a card number to that index.
 */
#include "board/CardPictures.h"

#include <QHash>
#include <algorithm>

#include "platform/Pictures.h"
#include "shell/Artwork.h"
#include "tarot/TarotCardTable.h"

namespace CardPictures {

QPixmap cardBack(int width, int height, qreal dpr) {
  // Lives for the whole program and gains one pixmap for each distinct size and ratio asked for.
  static QHash<QString, QPixmap> backs;
  // For example, "145x250@1" for the default size at ratio 1.
  const QString key = QStringLiteral("%1x%2@%3").arg(width).arg(height).arg(dpr);
  auto it = backs.find(key);
  if (it == backs.end()) {
    QPixmap back = shell::cardBack(dpr, QSize(width, height));
    if (back.isNull()) {
      back = QPixmap(width, height);
      back.fill(QColor(60, 30, 80));
    }
    it = backs.insert(key, back);
  }
  return *it;
}

QPixmap cardFace(const QString& deckLetter, int number, qreal dpr) {
  const QString path = TarotCardTable::picturePath(deckLetter, number);
  // An empty path gives a null pixmap without any attempt to load.
  return path.isEmpty() ? QPixmap() : platform::loadPicture(path, dpr);
}

FacesAhead::FacesAhead(const QString& deckLetter, const std::vector<int>& cards,
                       const std::vector<int>& reversed, qreal dpr)
    : deckLetter_(deckLetter), cards_(cards), dpr_(dpr), pictures_(QStringList(), dpr) {
  // Added in list order, each with whether the card is also in reversed.
  for (int card : cards)
    pictures_.add(TarotCardTable::picturePath(deckLetter, card),
                  std::find(reversed.begin(), reversed.end(), card) != reversed.end());
}

int FacesAhead::indexOf(int number) const {
  const auto it = std::find(cards_.begin(), cards_.end(), number);
  // Gives the first place of the number in the list.
  return it == cards_.end() ? -1 : int(it - cards_.begin());
}

QPixmap FacesAhead::face(int number) {
  const int i = indexOf(number);
  // A card not read ahead is read now, on the calling thread.
  return i < 0 ? cardFace(deckLetter_, number, dpr_) : pictures_.picture(i);
}

QPixmap FacesAhead::halfTurnedFace(int number) {
  const int i = indexOf(number);
  return i < 0 ? QPixmap() : pictures_.halfTurned(i);
}

}  // namespace CardPictures
