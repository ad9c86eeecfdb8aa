/*
 * Writes the report value into a rich-text box as styled runs. Writer turns each of five styles
 * into a bold setting and a colour on a shell::ReportWriter, then writes plain text.
 * writeNumberBlock lays out one number's block with its cards. WriteTarotNumerologyReport empties
 * the box, writes the name and date, the Life Path and Destiny blocks, and then the spread's
 * positions.
 */
#include "tarot_numerology/TarotNumerologyReport.h"

#include "platform/RichTextBox.h"
#include "shell/ReportWriter.h"
#include "tarot_numerology/NumerologySpreadCards.h"
#include "tarot_numerology/modNumerologySpread.h"

namespace tarotnumerology {
namespace {

using shell::kCrLf;
using Colour = shell::ReportColour;

// The report's five styles: bold or not, and a palette colour.
enum class Style { Title, Explanation, Label, CardLabel, Value };

class Writer {
 public:
  explicit Writer(platform::RichTextBox* box) : w_(box) {}

  // Every case sets both bold and colour, so no run inherits the style of the run before it,
  // whatever order the calls come in.
  Writer& put(Style style, const QString& text) {
    switch (style) {
      case Style::Title:
        w_.setBold(true).setColour(Colour::Magenta);
        break;
      case Style::Explanation:
        w_.setBold(false).setColour(Colour::Magenta);
        break;
      case Style::Label:
        w_.setBold(true).setColour(Colour::Cyan);
        break;
      case Style::CardLabel:
        w_.setBold(true).setColour(Colour::Green);
        break;
      case Style::Value:
        w_.setBold(false).setColour(Colour::Black);
        break;
    }
    w_.plain(text);
    return *this;
  }

 private:
  shell::ReportWriter w_;
};

void writeNumberBlock(Writer& w, const QString& title, const QString& numberLabel,
                      const NumberBlock& b) {
  w.put(Style::Title, title + kCrLf);
  w.put(Style::Explanation, b.explanation + kCrLf);
  // put returns the Writer, so a label and its value chain on one line: "Life Path Number: " in
  // bold cyan, then "7" and CR LF in plain black.
  w.put(Style::Label, numberLabel).put(Style::Value, b.number + kCrLf);
  w.put(Style::Value, b.numberText + kCrLf);
  w.put(Style::Label, QStringLiteral("Associated Planet: ")).put(Style::Value, b.planet + kCrLf);
  w.put(Style::Value, b.planetText + kCrLf);
  w.put(Style::Label, QStringLiteral("Lucky Day: ")).put(Style::Value, b.luckyDay + kCrLf);
  w.put(Style::Label, QStringLiteral("Best Day: ")).put(Style::Value, b.bestDays + kCrLf);
  w.put(Style::Label, QStringLiteral("Best Colors: ")).put(Style::Value, b.colours + kCrLf);
  // The stones line ends with an extra CR LF, leaving a blank line between the values and the
  // "Cards Use:" list.
  w.put(Style::Label, QStringLiteral("Lucky Stones: ")).put(Style::Value, b.stones + kCrLf + kCrLf);
  w.put(Style::Label, QStringLiteral("Cards Use: ") + kCrLf);
  // Each card of the set gets three labelled lines and then a blank line. An empty set writes only
  // the "Cards Use:" label.
  for (const modTarotNumerology::SetCard& c : b.cards) {
    w.put(Style::CardLabel, QStringLiteral("Card Name: ")).put(Style::Value, c.name + kCrLf);
    w.put(Style::CardLabel, QStringLiteral("Card Description: "))
        .put(Style::Value, c.description + kCrLf);
    w.put(Style::CardLabel, QStringLiteral("Card Keywords: "))
        .put(Style::Value, c.keywords + kCrLf + kCrLf);
  }
}

}  // namespace

void WriteTarotNumerologyReport(platform::RichTextBox* box, const ReportContent& reading) {
  // Emptying the box first makes a second report replace the first instead of following it.
  box->setText(QString());
  Writer w(box);

  w.put(Style::Label, QStringLiteral("Name: ")).put(Style::Value, reading.name + kCrLf + kCrLf);
  w.put(Style::Label, QStringLiteral("Date of Birth: "))
      .put(Style::Value, reading.birthDate + kCrLf + kCrLf);

  writeNumberBlock(w, QStringLiteral("Tarot & Life Path Number"),
                   QStringLiteral("Life Path Number: "), reading.lifePath);
  writeNumberBlock(w, QStringLiteral("Tarot & Destiny Number"), QStringLiteral("Destiny Number: "),
                   reading.destiny);

  w.put(Style::Title, QStringLiteral("Numerology Spread") + kCrLf);
  // The spread's description is written in Title style too, so it shows bold magenta, unlike a
  // number block's explanation, which is not bold.
  w.put(Style::Title, modNumerologySpread::NSSpreadDescription() + kCrLf);
  // Only the positions that were drawn, and only cards of the deck.
  const int count = qMin(int(reading.spreadCards.size()), modNumerologySpread::kPositionCount);
  for (int k = 0; k < count; ++k) {
    const int c = reading.spreadCards[k];
    // A value outside the deck skips its whole position, but later positions keep their own
    // numbers. The text can then go from "Position 2" straight to "Position 4".
    if (!NSCardTable::isCard(c)) continue;
    // Each label begins with CR LF because the value before it ends without one. The description
    // ends with CR LF, so with the next position's leading CR LF a blank line separates the
    // positions.
    w.put(Style::Label, kCrLf + QStringLiteral("Position ") + QString::number(k + 1) +
                            QStringLiteral(": ") + kCrLf);
    w.put(Style::Value, modNumerologySpread::NSPositions(k));
    w.put(Style::Label, kCrLf + QStringLiteral("Card Name: ") + kCrLf);
    w.put(Style::Value, NSCardTable::name(c));
    w.put(Style::Label, kCrLf + QStringLiteral("Keywords: "));
    w.put(Style::Value, kCrLf + NSCardTable::keywords(c));
    w.put(Style::Label, kCrLf + QStringLiteral("Description: "));
    w.put(Style::Value, kCrLf + NSCardTable::description(c) + kCrLf);
  }
}

}  // namespace tarotnumerology
