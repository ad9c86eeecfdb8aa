#pragma once
#include <QList>
#include <QtGlobal>

#include "tarot_numerology/TarotNumerologyReading.h"

namespace tarotnumerology {

// The tarot-numerology reading in progress: the last reading with its two
// numbers, what each number page shows of its number's cards, and the
// Numerology Spread. It outlives the result window, which is built afresh
// for every reading and fills itself from here.
struct TarotNumerologyState {
  enum class Page { LifePath, Destiny };

  // The reading last begun, each value trimmed of blanks: the name and date
  // that the report writes and Save keeps. Empty before the first reading.
  Reading reading;
  // Its Life Path and Destiny numbers (0 before the first reading).
  qint16 TNLifePath = 0;
  qint16 TNDestiny = 0;

  // One number page: the number whose card set it shows, the set's card
  // count, the position (from 1) of the card on show, and whether the set's
  // first card waits to be shown, with the number's values, when the result
  // window shows the reading. Card k of the set (modTarotNumerology::cardSet)
  // is on show when the index is k + 1. A page keeps its number and count
  // until a reading points it at another number.
  struct CardPage {
    qint16 number = 0;
    qint16 count = 0;
    qint16 index = 0;
    bool firstCardPending = false;
  };
  CardPage lifePathPage;
  CardPage destinyPage;

  // The Numerology Spread drawn for the reading: element k holds the card
  // (0..77 of the mode's deck) of position k + 1. Empty until the first
  // draw; each reading draws it anew.
  QList<int> NSSpreadCards;

  // Keeps the cards of a newly drawn Numerology Spread, position 1 first.
  void recordSpread(const QList<int>& cards);

  // Keeps a reading (each value trimmed of blanks), computes its Life Path
  // and Destiny numbers and points each page at its number (pointPageAt); a
  // page whose number has no card set keeps its number and count, with no
  // first card pending.
  void beginReading(const Reading& r);

  // Points a page at number n: its number, card count and pending first
  // card. False, and nothing changes, for a number without a card set.
  bool pointPageAt(Page page, qint16 n);
  // Takes a page's pending first card: true when it was pending (and now is
  // not).
  bool takePendingFirstCard(Page page);
  // The result window was loaded: both pages start on their first card.
  void resetCardIndexes();

  // What a press of Next or Back comes to.
  struct Step {
    enum Kind { ShowCard, LastRecord, FirstRecord, Nothing } kind = Nothing;
    int card = -1;  // the card (from 0) of the page's set to show, for ShowCard
  };
  // Next: the following card, or the last-record message at the end.
  Step next(Page page);
  // Back: the preceding card, or the first-record message at the start.
  Step back(Page page);

  const CardPage& page(Page which) const;

 private:
  CardPage& pageRef(Page which);
};

// The one state of the mode, for the whole run.
TarotNumerologyState& tnState();

}  // namespace tarotnumerology
