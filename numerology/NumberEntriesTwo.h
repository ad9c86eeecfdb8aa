#pragma once
#include <QDate>

#include "numerology/NumberEntry.h"

// The computations and layouts of the cycles and planes - Challenges,
// Pinnacles, Life Path periods, Personal year, month and day, Essence and
// the planes of expression - for their rows of the catalogue. Each
// computation runs the number engine over the reading and today's date and
// picks its paragraphs from the number's text tables. Sections with
// sub-headings (Challenges, Pinnacles, Life Path periods) keep them in
// NumberResult::texts as pairs: a sub-heading line (the number already after
// it), then its paragraph.
namespace numerology {

NumberResult challengeNumbers(const NumerologyReading& in, const QDate& today,
                              NumerologyState& state);
NumberResult pinnaclePhases(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state);
NumberResult lifePathPeriodNumbers(const NumerologyReading& in, const QDate& today,
                                   NumerologyState& state);
NumberResult personalYearNumber(const NumerologyReading& in, const QDate& today,
                                NumerologyState& state);
NumberResult personalMonthNumber(const NumerologyReading& in, const QDate& today,
                                 NumerologyState& state);
NumberResult personalDayNumber(const NumerologyReading& in, const QDate& today,
                               NumerologyState& state);
NumberResult essenceNumber(const NumerologyReading& in, const QDate& today, NumerologyState& state);
// texts: the dominant plane (empty when planes tie), then the plane lines.
NumberResult planesOfExpression(const NumerologyReading& in, const QDate& today,
                                NumerologyState& state);

// Challenges and Pinnacles: a bold first line and two line ends in both
// reports, the description not bold, a red bold sub-heading before each
// challenge or pinnacle, a red closing line.
ReportPieces cycleLayout(const NumberEntry& e, const NumberResult& r, bool comprehensive);
// Life Path periods: the current period after the heading, the description
// and the Life Path paragraph not bold, the three periods as red sub-sections.
ReportPieces periodsLayout(const NumberEntry& e, const NumberResult& r, bool comprehensive);
// Planes of expression: the dominant plane and the plane lines, the
// description only in a single report, four red plane blocks.
ReportPieces planesLayout(const NumberEntry& e, const NumberResult& r, bool comprehensive);

}  // namespace numerology
