#include "tarot_numerology/TarotNumerologyState.h"

#include "platform/ProgramState.h"
#include "tarot_numerology/TarotNumerologyNumbers.h"
#include "tarot_numerology/TarotNumerologyTables.h"

void TarotNumerologyState::beginReading(const tarotnumerology::TarotNumerologyReading& r) {
  reading = r.trimmed();
  TNLifePath = tarotnumerology::Life_Path_Number(reading.day, reading.month, reading.year);
  TNDestiny = tarotnumerology::Destiny_Number(reading.name);
}

bool TarotNumerologyState::pointPageAt(Page page, qint16 n) {
  const modTarotNumerology::NumberRow* row = modTarotNumerology::numberRow(n);
  if (!row) return false;
  const qint16 count = qint16(row->cardCount);
  if (page == Page::LifePath) {
    LifePathPageNumber = n;
    LifePathCardCount = count;
    LifePathFirstCardPending = true;
  } else {
    DestinyPageNumber = n;
    DestinyCardCount = count;
    DestinyFirstCardPending = true;
  }
  return true;
}

bool TarotNumerologyState::loadCardsForNumber(qint16 n) {
  const std::vector<modTarotNumerology::SetCard> set = modTarotNumerology::cardSet(n);
  if (set.empty()) return false;
  std::vector<QString> names(set.size()), descriptions(set.size()), keywords(set.size());
  for (std::size_t k = 0; k < set.size(); ++k) {
    names[k] = set[k].name;
    descriptions[k] = set[k].description;
    keywords[k] = set[k].keywords;
  }
  CardNames = std::move(names);
  CardDescriptions = std::move(descriptions);
  CardKeywords = std::move(keywords);
  return true;
}

void TarotNumerologyState::recordSpread(const QList<int>& cards) { NSSpreadCards = cards; }

bool TarotNumerologyState::takePendingFirstCard(Page page) {
  bool& flag = page == Page::LifePath ? LifePathFirstCardPending : DestinyFirstCardPending;
  const bool was = flag;
  flag = false;
  return was;
}

void TarotNumerologyState::resetCardIndexes() {
  LifePathCardIndex = 1;
  DestinyCardIndex = 1;
}

TarotNumerologyState::Step TarotNumerologyState::next(Page page) {
  qint16& index = page == Page::LifePath ? LifePathCardIndex : DestinyCardIndex;
  const qint16 count = cardCount(page);
  Step s;
  if (index == count) {
    s.kind = Step::LastRecord;
  } else if (index < count) {
    s.kind = Step::ShowCard;
    s.card = index;  // the card after the one on show
    ++index;
  }
  return s;
}

TarotNumerologyState::Step TarotNumerologyState::back(Page page) {
  qint16& index = page == Page::LifePath ? LifePathCardIndex : DestinyCardIndex;
  Step s;
  --index;
  if (index < 1) {
    index = 1;
    s.kind = Step::FirstRecord;
  } else {
    s.kind = Step::ShowCard;
    s.card = index - 1;  // the card before the one that was on show
  }
  return s;
}

qint16 TarotNumerologyState::pageNumber(Page page) const {
  return page == Page::LifePath ? LifePathPageNumber : DestinyPageNumber;
}
qint16 TarotNumerologyState::cardCount(Page page) const {
  return page == Page::LifePath ? LifePathCardCount : DestinyCardCount;
}
qint16 TarotNumerologyState::cardIndex(Page page) const {
  return page == Page::LifePath ? LifePathCardIndex : DestinyCardIndex;
}

TarotNumerologyState& tnState() {
  static TarotNumerologyState s;
  static const bool registered =
      platform::registerStateReset([] { tnState() = TarotNumerologyState(); });
  (void)registered;
  return s;
}
