#include "tarot_numerology/TarotNumerologyState.h"

#include "platform/ProgramState.h"
#include "tarot_numerology/TarotNumerologyNumbers.h"
#include "tarot_numerology/TarotNumerologyTables.h"

namespace tarotnumerology {

void TarotNumerologyState::beginReading(const Reading& r) {
  reading = r.trimmed();
  TNLifePath = Life_Path_Number(reading.day, reading.month, reading.year);
  TNDestiny = Destiny_Number(reading.name);
  // Only this reading's numbers wait to be shown: a page without a number
  // (a Destiny of 0) keeps what it showed, and no first card of an earlier
  // reading that was never shown takes its place.
  lifePathPage.firstCardPending = false;
  destinyPage.firstCardPending = false;
  pointPageAt(Page::LifePath, TNLifePath);
  pointPageAt(Page::Destiny, TNDestiny);
}

bool TarotNumerologyState::pointPageAt(Page page, qint16 n) {
  const modTarotNumerology::NumberRow* row = modTarotNumerology::numberRow(n);
  if (!row) return false;
  CardPage& p = pageRef(page);
  p.number = n;
  p.count = qint16(row->cardCount);
  p.firstCardPending = true;
  return true;
}

void TarotNumerologyState::recordSpread(const QList<int>& cards) { NSSpreadCards = cards; }

bool TarotNumerologyState::takePendingFirstCard(Page page) {
  bool& flag = pageRef(page).firstCardPending;
  const bool was = flag;
  flag = false;
  return was;
}

void TarotNumerologyState::resetCardIndexes() {
  lifePathPage.index = 1;
  destinyPage.index = 1;
}

TarotNumerologyState::Step TarotNumerologyState::next(Page page) {
  CardPage& p = pageRef(page);
  Step s;
  if (p.index == p.count) {
    s.kind = Step::LastRecord;
  } else if (p.index < p.count) {
    s.kind = Step::ShowCard;
    s.card = p.index;  // the card after the one on show
    ++p.index;
  }
  return s;
}

TarotNumerologyState::Step TarotNumerologyState::back(Page page) {
  CardPage& p = pageRef(page);
  Step s;
  --p.index;
  if (p.index < 1) {
    p.index = 1;
    s.kind = Step::FirstRecord;
  } else {
    s.kind = Step::ShowCard;
    s.card = p.index - 1;  // the card before the one that was on show
  }
  return s;
}

const TarotNumerologyState::CardPage& TarotNumerologyState::page(Page which) const {
  return which == Page::LifePath ? lifePathPage : destinyPage;
}

TarotNumerologyState::CardPage& TarotNumerologyState::pageRef(Page which) {
  return which == Page::LifePath ? lifePathPage : destinyPage;
}

TarotNumerologyState& tnState() { return platform::programState<TarotNumerologyState>(); }

}  // namespace tarotnumerology
