/*
 * Fills a rich-text box with the Numerology Spread reading: a promotional heading, the spread's
 * name and description, one block for each laid card, and a closing line. DrawNumerologySpread
 * draws the cards. Only when a draw comes back does it hand them to WriteNumerologySpreadReport.
 * That function also reports each card it writes through the layCard callback, so the caller can
 * place the card's picture. The ReportWriter keeps colour, weight and centring between calls, so
 * each piece sets the ones it needs.
 */
#include "tarot_numerology/NumerologySpreadReport.h"

#include "platform/RichTextBox.h"
#include "shell/ReportWriter.h"
#include "shell/Site.h"
#include "tarot_numerology/NumerologySpreadCards.h"
#include "tarot_numerology/modNumerologySpread.h"

namespace modNumerologySpread {
namespace {

using shell::kCrLf;

using Colour = shell::ReportColour;

}  // namespace

void WriteNumerologySpreadReport(platform::RichTextBox* box, const QList<int>& cards,
                                 const LayCard& layCard) {
  // The box is cleared first, so each call replaces the previous reading instead of adding to it.
  box->setText(QString());
  shell::ReportWriter w(box);

  // The invitation to the forum, centred between the opening line and the
  // rule.
  w.setColour(Colour::Red)
      .setBold(true)
      .plain(shell::siteDomain() +
             QStringLiteral(" the most popular online discussion forum. A place to learn, to share "
                            "and to make new friends.") +
             kCrLf + kCrLf);
  w.setColour(Colour::Black).setCentred(true).plain(QStringLiteral("Visit ") + kCrLf);
  w.plain(shell::siteBase() + QStringLiteral(" ") + kCrLf);
  w.plain(QStringLiteral("Now ") + kCrLf);
  w.setBold(false).setCentred(false).underlined(shell::ruleSpaces() + kCrLf);

  w.setColour(Colour::Cyan).setBold(true).plain(kCrLf + QStringLiteral("Spread Name: ") + kCrLf);
  w.setColour(Colour::Magenta).plain(QStringLiteral("Numerology Grid") + kCrLf);
  w.setBold(false).plain(NSSpreadDescription() + kCrLf + kCrLf);

  // Cards beyond kPositionCount are ignored, and a shorter list leaves the later positions out.
  const int count = qMin(int(cards.size()), kPositionCount);
  for (int k = 0; k < count; ++k) {
    const int n = cards[k];
    // A number outside the deck skips the whole position, its callback included. The next position
    // still uses its own k + 1 label, so the numbering can show a gap.
    if (!NSCardTable::isCard(n)) continue;
    if (layCard) layCard(k, n);
    w.setColour(Colour::Cyan)
        .setBold(true)
        .plain(kCrLf + QStringLiteral("Position ") + QString::number(k + 1) + QStringLiteral(": ") +
               kCrLf);
    w.setColour(Colour::Black).setBold(false).plain(NSPositions(k));
    w.setColour(Colour::Cyan).setBold(true).plain(kCrLf + QStringLiteral("Card Name: ") + kCrLf);
    w.setColour(Colour::Black).setBold(false).plain(NSCardTable::name(n));
    w.setColour(Colour::Cyan).setBold(true).plain(kCrLf + QStringLiteral("Keywords: "));
    w.setColour(Colour::Black).setBold(false).plain(kCrLf + NSCardTable::keywords(n));
    w.setColour(Colour::Cyan).setBold(true).plain(kCrLf + QStringLiteral("Description: "));
    w.setColour(Colour::Black)
        .setBold(false)
        .plain(kCrLf + NSCardTable::description(n) + kCrLf + kCrLf);
  }

  w.setColour(Colour::Black).setBold(false).ReportRuleLine();
  w.setColour(Colour::Red)
      .setBold(true)
      .plain(kCrLf +
             QStringLiteral("Thank You for using Sylvaric Software. Come spend some time with us "
                            "online at ") +
             shell::siteBase() +
             QStringLiteral(". The best online discussion forum for every esoteric."));
  // Leaves the writer black and not bold.
  w.setColour(Colour::Black).setBold(false);
}

std::optional<QList<int>> DrawNumerologySpread(int spread, platform::RichTextBox* box,
                                               const LayCard& layCard) {
  std::optional<QList<int>> cards = DrawSpreadCards(spread);
  if (cards) WriteNumerologySpreadReport(box, *cards, layCard);
  return cards;
}

}  // namespace modNumerologySpread
