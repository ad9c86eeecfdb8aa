/*
 * Builds the report's value from the mode's state alone. numberBlock gathers one page's paragraph,
 * the values and texts of a number's table row and the number's card set. reportContentOf applies
 * it to both pages' numbers and copies the trimmed name, the written birth date and the spread's
 * cards.
 */
#include "tarot_numerology/TarotNumerologyReportContent.h"

namespace tarotnumerology {

NumberBlock numberBlock(TarotNumerologyState::Page page, qint16 n) {
  const bool lifePath = page == TarotNumerologyState::Page::LifePath;
  NumberBlock b;
  b.explanation =
      lifePath ? modTarotNumerology::lifePathParagraph() : modTarotNumerology::destinyParagraph();
  // For a number without a row, such as the 0 a page holds before any reading, every value and
  // text stays empty and only the paragraph is filled.
  if (const modTarotNumerology::NumberRow* row = modTarotNumerology::numberRow(n)) {
    const QString planet = QString::fromLatin1(row->planet);
    b.number = QString::number(n);
    b.planet = planet;
    b.luckyDay = QString::fromLatin1(row->luckyDay);
    b.bestDays =
        lifePath ? modTarotNumerology::lifePathBestDays(n) : modTarotNumerology::destinyBestDays(n);
    b.colours = QString::fromLatin1(row->colours);
    b.stones = QString::fromLatin1(row->stones);
    b.numberText =
        lifePath ? modTarotNumerology::lifePathText(n) : modTarotNumerology::destinyText(n);
    b.planetText = modTarotNumerology::planetText(planet);
  }
  b.cards = modTarotNumerology::cardSet(n);
  return b;
}

ReportContent reportContentOf(const TarotNumerologyState& s) {
  ReportContent r;
  r.name = s.reading.name;
  r.birthDate = s.reading.birthDate();
  r.lifePath = numberBlock(TarotNumerologyState::Page::LifePath, s.lifePathPage.number);
  r.destiny = numberBlock(TarotNumerologyState::Page::Destiny, s.destinyPage.number);
  r.spreadCards = s.NSSpreadCards;
  return r;
}

}  // namespace tarotnumerology
