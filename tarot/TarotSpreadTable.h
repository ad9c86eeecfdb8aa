#pragma once
#include <QString>
#include <vector>

// The spreads the program offers, each in one row with everything that
// belongs to it. A row's index (0 to kSpreadCount - 1) is the spread index
// used everywhere: its place in the spread list and in the spread page's
// File menu, the number of its layout picture, its layout on the spread
// board. A row's list text is its key (stored in saved readings), compared
// whole and case-sensitively.
namespace TarotSpreadTable {

// The number of rows; the table fails to build when it holds another number.
constexpr int kSpreadCount = 13;

enum class HeaderBreak { None, AfterDescription, BetweenHeadingAndDescription };

struct Position {
  QString title;
  QString meaning;
};

// The spread's item of the spread page's File menu.
struct MenuItem {
  QString name;
  QString caption;
};

// Where a card lies on the spread board: (left, top) in twips from the
// board's top-left corner.
struct SlotPosition {
  double left;
  double top;
};

// The spread's layout on the spread board: slot p(k) holds position k + 1.
struct Layout {
  // The board chooses this layout by the card count alone, whatever the
  // spread's name; otherwise by the count and the exact list text.
  bool byCountAlone;
  std::vector<SlotPosition> places;
  // The slot whose card lies a quarter turn across another, or -1.
  int crossingSlot;
};

struct Spread {
  int index;
  QString listText;
  int positions;
  QString heading;
  HeaderBreak headerBreak;
  QString description;
  // Inline rows write title and meaning on one line; block rows put the
  // meaning on the line after the title.
  bool inlineForm;
  std::vector<Position> positionTexts;
  MenuItem menu;
  Layout layout;
};

const Spread& row(int index);
// The row whose list text equals name exactly, or -1.
int findByName(const QString& name);
// "pic/c<index>.jpg": the layout picture's name in the picture folder.
QString pictureName(int index);
// <program folder>/pic/c<index>.jpg
QString picturePath(int index);

}  // namespace TarotSpreadTable
