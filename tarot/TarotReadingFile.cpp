/*
 * Turns a Reading into tagged text lines and back, checking every line read, and hands both
 * directions to a shell::ReadingFile that adds the encoding, the size limit and the file input and
 * output. Lines are tag plus value; fromLines refuses the whole reading on any bad card value or
 * on a missing or unknown spread and deck.
 */
#include "tarot/TarotReadingFile.h"

#include "shell/ReadingFile.h"
#include "tarot/SpreadSlotLayout.h"

namespace TarotReadingFile {
namespace {

// A whole number from 0 to 77 in decimal digits, with or without leading
// zeros ("7", "07", "077"); no sign or blanks.
std::optional<int> cardValue(const QString& text) {
  if (text.isEmpty()) return std::nullopt;
  for (QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
  qsizetype first = 0;
  while (first + 1 < text.size() && text.at(first) == QLatin1Char('0')) ++first;
  const QString digits = text.mid(first);
  // A third digit is refused before toInt, so a long run of digits can never overflow.
  if (digits.size() > 2) return std::nullopt;
  const int v = digits.toInt();
  if (v > 77) return std::nullopt;
  return v;
}

}  // namespace

QStringList lines(const Reading& r) {
  QStringList out;
  out << QStringLiteral("s") + r.spreadName << QStringLiteral("d") + r.deckLetter;
  for (int c : r.cards) out << QStringLiteral("c") + QString::number(c);
  for (int c : r.reversed) out << QStringLiteral("r") + QString::number(c);
  return out;
}

std::optional<Reading> fromLines(const QStringList& lines) {
  Reading r;
  bool haveSpread = false, haveDeck = false;
  for (const QString& line : lines) {
    if (line.isEmpty()) continue;
    const QChar tag = line.at(0);
    const QString value = line.mid(1);
    if (tag == QLatin1Char('s')) {
      r.spreadName = value;
      haveSpread = true;
    } else if (tag == QLatin1Char('d')) {
      r.deckLetter = value;
      haveDeck = true;
    } else if (tag == QLatin1Char('c') || tag == QLatin1Char('r')) {
      const auto v = cardValue(value);
      if (!v) return std::nullopt;
      (tag == QLatin1Char('c') ? r.cards : r.reversed).push_back(*v);
    }
  }
  if (!haveSpread || !haveDeck) return std::nullopt;
  if (r.deckLetter != QLatin1String("r") && r.deckLetter != QLatin1String("m")) return std::nullopt;
  // The card count must match a layout for the named spread; the reversed list is not checked
  // here.
  if (SpreadSlotLayout::lookup(int(r.cards.size()), r.spreadName) < 0) return std::nullopt;
  return r;
}

namespace {
// One object binds the line writer, the line checker and the size limit; each public function
// below only forwards to it.
constexpr shell::ReadingFile<Reading> kFile{lines, fromLines, kMaxFileSize};
}  // namespace

QString unkeptCharacters(const Reading& r) { return kFile.unkeptCharacters(r); }
QByteArray encode(const Reading& r) { return kFile.encode(r); }
std::optional<Reading> decode(const QByteArray& bytes) { return kFile.decode(bytes); }
std::optional<Reading> load(const QString& path) { return kFile.load(path); }
platform::SaveOutcome save(const QString& path, const Reading& r) { return kFile.save(path, r); }

}  // namespace TarotReadingFile
