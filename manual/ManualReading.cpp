/*
 * Supplies the manual reading's helpers: the range of the deck a draw takes from, whether a random
 * value lays a card reversed, and the texts for the position box. positionText looks a spread up
 * by name in the spread table and joins a position's title and meaning. placementText picks, by
 * spread index, a fixed list of slot texts, a computed Romany text, an empty string or the next
 * position's text from the table. An empty optional means the caller leaves the box as it is,
 * while an empty string clears it.
 */
#include "manual/ManualReading.h"

#include <QStringList>
#include <cmath>

#include "platform/VbString.h"
#include "shell/ReportWords.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotSpreadTable.h"

namespace ManualReading {
namespace {

using shell::kCrLf;

// Spreads with texts of their own for the slots they place (slot k gets
// entry k; a slot past the list keeps the box as it is).
const QStringList& celticCrossTexts() {
  // Entries 7 and 8 are the same, so the box shows the texts of cards 9 and 10 together while
  // either of those slots is placed.
  static const QStringList t = {
      QStringLiteral("Card 2") + kCrLf + kCrLf + QStringLiteral("The Crossing"),
      QStringLiteral("Card 3: The Root"),
      QStringLiteral("Card 4: The Past"),
      QStringLiteral("Card 5: The Crown"),
      QStringLiteral("Card 6: The Future"),
      QStringLiteral("Card 7: The Questioner"),
      QStringLiteral("Card 8: The House"),
      QStringLiteral("Card 9: The Inside") + kCrLf + QStringLiteral("Card 10: The Outcome"),
      QStringLiteral("Card 9: The Inside") + kCrLf + QStringLiteral("Card 10: The Outcome")};
  return t;
}

const QStringList& relationshipTexts() {
  static const QStringList t = {
      QStringLiteral("Card 2 represents your partner's view towards you."),
      QStringLiteral("Card 3 reflects you expressions, feelings, desires and sentiments."),
      QStringLiteral("Card 4 represents your partner's expressions and sentiments."),
      QStringLiteral("Card 5 represents your unconscious expressions."),
      QStringLiteral("Card 6 represents your partner's unconscious expressions."),
      QStringLiteral("Card 7 represents your inner desires and needs."),
      QStringLiteral("Card 8 represents your partner's inner desires and needs."),
      QStringLiteral(
          "Card 9 tells you about ways of improving your relationship with your partner."),
      QStringLiteral("Card 10 tells the ways your partner can improve your relationship.")};
  return t;
}

const QStringList& treeOfLifeTexts() {
  static const QStringList t = {
      QStringLiteral("Card 2 - Right temple: Reveals the basic emotions, feelings and intuitions."),
      QStringLiteral("Card 3 - Left temple: Reveals the level of practicality and rationality."),
      QStringLiteral("Card 4 - Right shoulder: Reveals our natural ability and common sense."),
      QStringLiteral("Card 5 - Left shoulder: Reveals our learning skills and our capacity to take "
                     "up things."),
      QStringLiteral("Card 6 - Heart/ centre position: Related to how we tackle our emotions."),
      QStringLiteral("Card 7 - Right hip: Relates to our destiny - the path which we choose."),
      QStringLiteral("Card 8 - Left hip: Reveals our energy level."),
      QStringLiteral("Card 9 - Groin: Reveals the level of sexuality and sensuality."),
      QStringLiteral("Card 10 - feet: Reveals our basic nature.")};
  return t;
}

const QStringList& zodiacTexts() {
  static const QStringList t = {
      QStringLiteral(
          "Card 2 is Related to Taurus which represents your financial and business matters."),
      QStringLiteral("Card 3 is Related to Gemini which represents communication and education."),
      QStringLiteral(
          "Card 4 is Related to Cancer which represents home, family and childhood concerns."),
      QStringLiteral(
          "Card 5 is Related to Leo which represents the pleasures and leisure of life."),
      QStringLiteral("Card 6 is Related to Virgo which represents work and responsibility."),
      QStringLiteral("Card 7 is Related to Libra which represents close partnership and love."),
      QStringLiteral(
          "Card 8 is Related to Scorpio which reveals all your hidden influences and desires."),
      QStringLiteral("Card 9 is Related to Sagittarius which represents you intimacy in religion "
                     "and philosophy."),
      QStringLiteral("Card 10 is Related to Capricorn which represents your career and ambition."),
      QStringLiteral(
          "Card 11 is Related to Aquarius which represents your social life and acquaintances."),
      QStringLiteral(
          "Card 12 is Related to Pisces which represents your strengths and weaknesses.")};
  return t;
}

std::optional<QString> entry(const QStringList& texts, int k) {
  // Zodiac has 11 entries, so k = 11 or more returns nullopt and the box is left unchanged; the
  // other lists have 9.
  if (k < 0 || k >= texts.size()) return std::nullopt;
  return texts[k];
}

// The Romany spread names the part of time of the next card; its last slot
// empties the box.
std::optional<QString> romanyText(int k) {
  if (k < 0 || k > 20) return std::nullopt;
  if (k == 20) return QString();
  // Slot k announces the card after it. For example, k = 5 gives n = 7 ("past"), k = 6 gives n = 8
  // ("present") and k = 13 gives n = 15 ("future"). Cards 2 to 7 are past, 8 to 14 present and 15
  // to 21 future.
  const int n = k + 2;
  const char* tail = n <= 7    ? " represents the past"
                     : n <= 14 ? " represents the present"
                               : " reflects the future";
  return QStringLiteral("Card ") + QString::number(n) + QLatin1String(tail);
}

}  // namespace

DeckPart deckPart(bool majorArcana, bool minorArcana) {
  using namespace TarotCardTable;
  // Major Arcana wins when both flags are set; with neither flag the whole deck from card 0 is
  // used.
  if (majorArcana) return {kFirstMajor, kMajorCount};
  if (minorArcana) return {kFirstMinor, kMinorCount};
  return {0, kCardCount};
}

bool liesReversed(double value) {
  // Only the parity of value scaled by ten and rounded decides the turn. For example, 0.34 gives
  // 3, which is odd, so the card is reversed; 0.56 gives 6, which is even, so it is upright.
  const double rounded = platform::vb::Round(value * 10.0);
  return std::fmod(rounded, 2.0) != 0.0;
}

std::optional<QString> positionText(const QString& spreadName, int position) {
  const int index = TarotSpreadTable::findByName(spreadName);
  // An unknown spread name gives no text, so the box keeps its current content.
  if (index < 0) return std::nullopt;
  const TarotSpreadTable::Spread& spread = TarotSpreadTable::row(index);
  // The position must lie within both the spread's position count and its text list, because
  // either may be the shorter.
  if (position < 0 || position >= spread.positions || position >= int(spread.positionTexts.size()))
    return std::nullopt;
  const TarotSpreadTable::Position& p = spread.positionTexts[std::size_t(position)];
  // Inline spreads put the meaning straight after the title; the others put a CR-LF between them.
  return p.title + (spread.inlineForm ? QString() : kCrLf) + p.meaning;
}

std::optional<QString> placementText(int spreadIndex, int k) {
  // An index outside the table gives no text before row() is read.
  if (spreadIndex < 0 || spreadIndex >= TarotSpreadTable::kSpreadCount) return std::nullopt;
  const TarotSpreadTable::Spread& spread = TarotSpreadTable::row(spreadIndex);
  switch (spreadIndex) {
    case 0:
      return entry(celticCrossTexts(), k);
    case 1:
      // The spread at index 1 never changes the box while its slots are placed.
      return std::nullopt;
    case 8:
      return entry(relationshipTexts(), k);
    case 9:
      return romanyText(k);
    case 10:
      return entry(zodiacTexts(), k);
    case 11:
      return entry(treeOfLifeTexts(), k);
    case 12:
      // Every slot but the last empties the box.
      if (k >= 0 && k < spread.positions - 1) return QString();
      return std::nullopt;
    default:
      // The position the next slot holds, as the picks showed it; the last
      // slot keeps the box as it is.
      if (k < 0 || k >= spread.positions - 1) return std::nullopt;
      return positionText(spread.listText, k + 1);
  }
}

}  // namespace ManualReading
