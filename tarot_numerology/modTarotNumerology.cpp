/*
 * Shows a number's reading on the life-path or destiny page of the display form, then loads that
 * number's cards. showReading does nothing for a number without a row in the number table.
 * Otherwise it shows the values, points the shared state's page at the number and loads the cards,
 * in that order.
 */
#include "tarot_numerology/modTarotNumerology.h"

#include "platform/Forms.h"
#include "tarot_numerology/TarotNumerologyState.h"
#include "tarot_numerology/TarotNumerologyTables.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"

namespace modTarotNumerology {
namespace {

using Page = TarotNumerologyState::Page;

void showReading(Page page, qint16 n) {
  const modTarotNumerology::NumberRow* row = modTarotNumerology::numberRow(n);
  if (!row) return;
  frmTarotNumerologyDisplay* w = platform::Forms::get<frmTarotNumerologyDisplay>();
  w->showNumberValues(page, n);
  tnState().pointPageAt(page, n);
  LoadCardsForNumber(n);
}

}  // namespace

void ShowLifePathReading(qint16 n) { showReading(Page::LifePath, n); }

void ShowDestinyReading(qint16 n) { showReading(Page::Destiny, n); }

void LoadCardsForNumber(qint16 n) {
  TarotNumerologyState& s = tnState();
  // When the state declines to load cards, nothing is shown. Otherwise each of the two pages for
  // which takePendingFirstCard answers true shows card 0 of the number.
  if (!s.loadCardsForNumber(n)) return;
  for (Page page : {Page::LifePath, Page::Destiny})
    if (s.takePendingFirstCard(page))
      platform::Forms::get<frmTarotNumerologyDisplay>()->showCard(page, n, 0);
}

}  // namespace modTarotNumerology
