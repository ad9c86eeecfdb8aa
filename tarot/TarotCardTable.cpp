/*
 * Maps card numbers to names, meanings and picture files, and converts minor cards to and from a
 * value and a suit. Numbers below kMajorCount are the Major Arcana, whose traditional numbers come
 * from kTraditional; the rest are minor cards, which minorNumber and minorOf convert. Names come
 * from kNames and meanings from TarotCardTexts. Input out of range gives an empty string, -1 or
 * false.
 */
#include "tarot/TarotCardTable.h"

#include "platform/Services.h"
#include "tarot/TarotCardTexts.h"

namespace TarotCardTable {
namespace {

// Indexed by card number: the Major Arcana first, then the minors in blocks of four per value,
// with the Two of Pentacles alone at the end, where minorNumber puts it.
const char* const kNames[kCardCount] = {"Death",
                                        "The Hermit",
                                        "Judgement",
                                        "Justice",
                                        "Strength",
                                        "Temperance",
                                        "The Fool",
                                        "The Chariot",
                                        "The Devil",
                                        "The Emperor",
                                        "The Empress",
                                        "The Hanged Man",
                                        "The Hierophant",
                                        "The High Priestess",
                                        "The Lovers",
                                        "The Magician",
                                        "The Moon",
                                        "The Star",
                                        "The Sun",
                                        "The Tower",
                                        "The World",
                                        "Wheel Fortune",
                                        "Two of Cups",
                                        "Two of Swords",
                                        "Two of Wands",
                                        "Three of Cups",
                                        "Three of Pentacles",
                                        "Three of Swords",
                                        "Three of Wands",
                                        "Four of Cups",
                                        "Four of Pentacles",
                                        "Four of Swords",
                                        "Four of Wands",
                                        "Five of Cups",
                                        "Five of Pentacles",
                                        "Five of Swords",
                                        "Five of Wands",
                                        "Six of Cups",
                                        "Six of Pentacles",
                                        "Six of Swords",
                                        "Six of Wands",
                                        "Seven of Cups",
                                        "Seven of Pentacles",
                                        "Seven of Swords",
                                        "Seven of Wands",
                                        "Eight of Cups",
                                        "Eight of Pentacles",
                                        "Eight of Swords",
                                        "Eight of Wands",
                                        "Nine of Cups",
                                        "Nine of Pentacles",
                                        "Nine of Swords",
                                        "Nine of Wands",
                                        "Ten of Cups",
                                        "Ten of Pentacles",
                                        "Ten of Swords",
                                        "Ten of Wands",
                                        "Ace of Cups",
                                        "Ace of Pentacles",
                                        "Ace of Swords",
                                        "Ace of Wands",
                                        "King of Cups",
                                        "King of Pentacles",
                                        "King of Swords",
                                        "King of Wands",
                                        "Knight of Cups",
                                        "Knight of Pentacles",
                                        "Knight of Swords",
                                        "Knight of Wands",
                                        "Page of Cups",
                                        "Page of Pentacles",
                                        "Page of Swords",
                                        "Page of Wands",
                                        "Queen of Cups",
                                        "Queen of Pentacles",
                                        "Queen of Swords",
                                        "Queen of Wands",
                                        "Two of Pentacles"};

// Traditional numbers of the Major Arcana in the program's order.
const int kTraditional[kMajorCount] = {13, 9, 20, 11, 8, 14, 0,  7,  15, 4,  3,
                                       12, 5, 2,  6,  1, 18, 17, 19, 16, 21, 10};

}  // namespace

bool isCard(int number) { return number >= 0 && number < kCardCount; }

QString name(int number) {
  // The names are plain ASCII strings, read as Latin-1.
  return isCard(number) ? QString::fromLatin1(kNames[number]) : QString();
}

QString reversedName(int number) {
  // For example, card 0 gives "Death - Reversed".
  return isCard(number) ? name(number) + QStringLiteral(" - Reversed") : QString();
}

int minorNumber(int value, Suit suit) {
  const int s = int(suit);
  // The twos sit apart from the other values: Cups, Swords and Wands at 22 to 24 and Pentacles at
  // 77, so the suit is chosen by name rather than by its number.
  if (value == 2) return suit == Pentacles ? 77 : 22 + (s == Cups ? 0 : s == Swords ? 1 : 2);
  // Values 3 to 10 take blocks of four from 25. For example, value 10 gives 25 + 4 × 7 = 53 plus
  // the suit's number, which lands on the Tens in kNames.
  if (value >= 3 && value <= 10) return 25 + 4 * (value - 3) + s;
  // Aces (1) start at 57. Then, by kNames, value 14 lands on the Kings at 61, 12 on the Knights at
  // 65, 11 on the Pages at 69 and 13 on the Queens at 73; any other value gives -1.
  switch (value) {
    case 1:
      return 57 + s;
    case 14:
      return 61 + s;
    case 12:
      return 65 + s;
    case 11:
      return 69 + s;
    case 13:
      return 73 + s;
    default:
      return -1;
  }
}

// Inverts minorNumber by trying every suit and every value from 1 to 14. Either out-pointer may be
// null and is then skipped, and both are left untouched when it returns false.
bool minorOf(int number, Suit* suit, int* value) {
  // Major Arcana and numbers past the table's end are refused before the search.
  if (number < kFirstMinor || number >= kCardCount) return false;
  for (int s = 0; s < 4; ++s)
    for (int v = 1; v <= 14; ++v)
      if (minorNumber(v, Suit(s)) == number) {
        if (suit) *suit = Suit(s);
        if (value) *value = v;
        return true;
      }
  return false;
}

int majorTraditionalNumber(int number) {
  // For example, index 0 (Death) gives 13 and index 6 (The Fool) gives 0; it gives -1 outside the
  // Major Arcana.
  return number >= 0 && number < kMajorCount ? kTraditional[number] : -1;
}

QString uprightMeaning(int number) {
  // The meanings are decoded as UTF-8, unlike the names, which are read as Latin-1.
  return isCard(number) ? QString::fromUtf8(TarotCardTexts::upright(number)) : QString();
}

QString reversedMeaning(int number) {
  return isCard(number) ? QString::fromUtf8(TarotCardTexts::reversed(number)) : QString();
}

// The number is written without padding, so deck letter "A" and card 5 give cards/A5.jpg in the
// picture folder; the deck letter is used as given.
QString picturePath(const QString& deckLetter, int number) {
  if (!isCard(number)) return QString();
  return platform::pictureFolder() + QStringLiteral("/cards/") + deckLetter +
         QString::number(number) + QStringLiteral(".jpg");
}

}  // namespace TarotCardTable
