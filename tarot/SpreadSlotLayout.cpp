#include "tarot/SpreadSlotLayout.h"

namespace SpreadSlotLayout {

namespace {
bool known(int spreadIndex) {
  return spreadIndex >= 0 && spreadIndex < TarotSpreadTable::kSpreadCount;
}
}  // namespace

int lookup(int count, const QString& name) {
  // No two rows share a key (a count chosen alone is no other row's count),
  // so the first match is the only one.
  for (int i = 0; i < TarotSpreadTable::kSpreadCount; ++i) {
    const TarotSpreadTable::Spread& s = TarotSpreadTable::row(i);
    if (s.positions == count && (s.layout.byCountAlone || s.listText == name)) return i;
  }
  return -1;
}

const std::vector<SlotPosition>& positions(int spreadIndex) {
  static const std::vector<SlotPosition> none;
  return known(spreadIndex) ? TarotSpreadTable::row(spreadIndex).layout.places : none;
}

int crossingSlot(int spreadIndex) {
  return known(spreadIndex) ? TarotSpreadTable::row(spreadIndex).layout.crossingSlot : -1;
}

}  // namespace SpreadSlotLayout
