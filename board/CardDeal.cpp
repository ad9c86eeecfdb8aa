/*
 * Makes the automatic deals of a reading from a table of six rules, where method m is the rule at
 * index m - 1. methodFor finds a method by matching the reading options against that table. draw
 * seeds the generator, draws each position's card by rejection through drawOne, and only after all
 * the cards draws the reversal values, so the order of the generator's values is cards first and
 * then reversals.
 */
#include "board/CardDeal.h"

#include <algorithm>
#include <array>

#include "platform/Services.h"
#include "platform/VbString.h"
#include "tarot/TarotCardTable.h"

namespace CardDeal {
namespace {

using namespace TarotCardTable;

const std::array<Rule, kMethodCount> kRules = {{
    // first card, count, reversals, crossing value, empties list, minor, major, reverse
    {0, kCardCount, false, false, false, false, false, false},
    {kFirstMinor, kMinorCount, false, false, false, true, false, false},
    {kFirstMajor, kMajorCount, false, false, false, false, true, false},
    {0, kCardCount, true, true, true, false, false, true},
    {kFirstMinor, kMinorCount, true, false, true, true, false, true},
    {kFirstMajor, kMajorCount, true, false, true, false, true, true},
}};

}  // namespace

// at() throws std::out_of_range for any method outside 1 to 6, including 0.
const Rule& rule(int method) { return kRules.at(std::size_t(method - 1)); }

int methodFor(bool autoCast, bool minorArcana, bool majorArcana, bool reverseCards) {
  if (!autoCast) return 0;
  // The first matching rule wins; minor and major both true match no rule and give 0.
  for (int m = 1; m <= kMethodCount; ++m) {
    const Rule& r = rule(m);
    if (r.minorArcana == minorArcana && r.majorArcana == majorArcana &&
        r.reverseCards == reverseCards)
      return m;
  }
  return 0;
}

std::optional<int> drawOne(int firstCard, int cardCount, const std::function<bool(int)>& taken) {
  for (int attempt = 1; attempt <= kMaxAttemptsPerPosition; ++attempt) {
    // With cardCount 22 and a generator value of 0.5, vb::Int(11.0) is 11, so the card is
    // firstCard + 11.
    const long long card = firstCard + platform::vb::Int(double(cardCount) * platform::Rnd());
    // A value outside [0, 1) from the generator gives no card of the part.
    if (card < firstCard || card >= firstCard + cardCount) continue;
    // A refused card still uses up one attempt; an empty taken refuses nothing.
    if (taken && taken(int(card))) continue;
    return int(card);
  }
  return std::nullopt;
}

std::optional<Dealt> draw(const Rule& rule, int count, int crossingPosition) {
  // More positions than the part's cards could never all be distinct, so such a deal is refused at
  // once; count 0 gives an empty deal.
  if (count < 0 || count > rule.cardCount) return std::nullopt;
  platform::Randomize();
  Dealt d;
  d.cards.reserve(std::size_t(count));
  const auto taken = [&d](int card) {
    return std::find(d.cards.begin(), d.cards.end(), card) != d.cards.end();
  };
  for (int i = 0; i < count; ++i) {
    const std::optional<int> card = drawOne(rule.firstCard, rule.cardCount, taken);
    // One position without a card throws away the whole deal.
    if (!card) return std::nullopt;
    d.cards.push_back(*card);
  }
  d.reversed.assign(std::size_t(count), false);
  if (!rule.reversals) return d;
  for (int i = 0; i < count; ++i) {
    // The crossing card stays upright; when the rule says so, a value is drawn and discarded for
    // it, so later positions get the values they would get if it had been used. A crossingPosition
    // of -1 matches no position.
    if (i == crossingPosition) {
      if (rule.reversalValueForCrossingCard) platform::Rnd();
      continue;
    }
    // Rounded half to even: exactly one half leaves the card upright.
    d.reversed[std::size_t(i)] = platform::vb::Round(platform::Rnd()) == 1;
  }
  return d;
}

}  // namespace CardDeal
