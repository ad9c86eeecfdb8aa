#pragma once
#include <QString>
#include <vector>

#include "tarot/TarotSpreadTable.h"

// Where the card of each position of a spread lies on the spread board, as
// each spread's row of TarotSpreadTable says: slot p(k) holds position k+1,
// at (left, top) in twips from the board's top-left corner.
namespace SpreadSlotLayout {

using SlotPosition = TarotSpreadTable::SlotPosition;

// The spread index whose layout applies to a card count and spread name,
// or -1 when none does. Counts 1, 2, 3, 7 and 8 choose by count alone;
// 5, 9, 10, 12 and 21 also need the spread's exact list text.
int lookup(int count, const QString& spreadName);
// The slot positions of a spread index; empty for any other number.
const std::vector<SlotPosition>& positions(int spreadIndex);
// The slot of a spread whose card lies a quarter turn across another (slot
// p(1) of the Celtic Cross, across p(0)), or -1.
int crossingSlot(int spreadIndex);

}  // namespace SpreadSlotLayout
