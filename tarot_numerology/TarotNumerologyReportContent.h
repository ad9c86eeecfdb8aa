#pragma once
#include <QList>
#include <QString>
#include <vector>

#include "tarot_numerology/TarotNumerologyState.h"
#include "tarot_numerology/TarotNumerologyTables.h"

// What the tarot-numerology report says, as a value: the querent, the Life
// Path and Destiny numbers with their values, texts and cards, and the nine
// cards of the Numerology Spread. It is built from the mode's state and
// tables alone (what the result window's pages show); the report window
// hands it to the writer (TarotNumerologyReport.h), which writes all of it.
namespace tarotnumerology {

// One number's block, as its page shows it.
struct NumberBlock {
  QString explanation;  // the paragraph at the head of the page's number area
  QString number;       // the values as the page's labels show them
  QString planet;
  QString luckyDay;
  QString bestDays;
  QString colours;
  QString stones;
  QString numberText;  // the number's text (lines joined by CR LF)
  QString planetText;  // the planet's text
  // Every card of the number's set, in set order.
  std::vector<modTarotNumerology::SetCard> cards;
};

struct ReportContent {
  QString name;
  QString birthDate;
  NumberBlock lifePath;
  NumberBlock destiny;
  QList<int> spreadCards;  // the Numerology Spread's cards, position 1 first
};

// A page's block for number n: the page's paragraph, and n's values, texts
// and cards from the tables; only the paragraph for a number without a row.
NumberBlock numberBlock(TarotNumerologyState::Page page, qint16 n);

// The report content of the mode's state: the name and date, the number blocks of
// the two pages' numbers from the tables (every card of each number's set;
// empty values and no cards for a page without a number) and the spread.
ReportContent reportContentOf(const TarotNumerologyState& state);

}  // namespace tarotnumerology
