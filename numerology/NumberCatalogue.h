#pragma once
#include <QDate>
#include <QString>
#include <utility>
#include <vector>

#include "numerology/NumberEntry.h"

// The numbers of the numerology mode as one catalogue: each number is an
// entry with its button, result label, texts and computation; one section
// writer serves them all, and the comprehensive reading is the ordered list
// of entries.
namespace numerology {

class NumerologyState;

// Every number, in the order of the chooser's buttons.
const std::vector<NumberEntry>& catalogue();
const NumberEntry& entry(NumberId id);
// The numbers of the comprehensive reading, in its order (all but Marriage
// Vibration).
const std::vector<NumberId>& comprehensiveOrder();

// The entry's section: its own layout, or the common one.
ReportPieces sectionPieces(const NumberEntry& e, const NumberResult& r, bool comprehensive);
// What one number writes.
struct NumberSection {
  QString labelCaption;  // the result label's new caption; a null string leaves it
  bool refused = false;  // the refusal stands in place of the section
  ReportPieces pieces;
};
// Computes a number from the state's reading and today's date, records in
// the state what other numbers need, and lays out its section for the
// report the state's mode names (single or comprehensive). A refusal stands
// alone in a single report, in the box's present look; in the comprehensive
// one it is a plain black line followed by two line ends. A number without
// a computation writes nothing.
NumberSection numberSection(NumberId id, NumerologyState& state, const QDate& today);

// The whole comprehensive reading and the result labels it sets.
struct ComprehensiveReport {
  ReportPieces pieces;
  std::vector<std::pair<NumberId, QString>> labelCaptions;  // in the order they are set
};
// The header (the names as typed, an empty middle name leaving two blanks,
// and the birth date), every number of comprehensiveOrder() in turn, and
// two closing line ends. The header and the closing line ends keep the
// box's present look. The state is in comprehensive mode while the numbers
// run, so dependent numbers rest on numbers of this same reading.
ComprehensiveReport comprehensiveReading(NumerologyState& state, const QDate& today);

}  // namespace numerology
