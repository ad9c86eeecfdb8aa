#pragma once
#include <QDate>

#include "numerology/NumberEntry.h"

// The computations and layouts of the numbers from Life Path to Karmic
// Debt, for their rows of the catalogue. Each computation runs the number
// engine over the reading, records in the mode's state what the dependent
// numbers need (Maturity, the bridges, Karmic Debt), and picks the
// interpretation from the number's text table.
namespace numerology {

NumberResult lifePathNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state);
NumberResult birthdayNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state);
// Maturity rests on the Life Path and Destiny numbers this reading has
// computed so far; while either is missing it refuses (maturityRefusal).
NumberResult maturityNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state);
NumberResult destinyNumber(const NumerologyReading& in, const QDate& today, NumerologyState& state);
NumberResult soulUrgeNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state);
NumberResult innerDreamsNumber(const NumerologyReading& in, const QDate& today,
                               NumerologyState& state);
NumberResult hiddenPassionNumber(const NumerologyReading& in, const QDate& today,
                                 NumerologyState& state);
NumberResult karmicLessonsNumber(const NumerologyReading& in, const QDate& today,
                                 NumerologyState& state);
NumberResult subconsciousSelfNumber(const NumerologyReading& in, const QDate& today,
                                    NumerologyState& state);
NumberResult balanceNumber(const NumerologyReading& in, const QDate& today, NumerologyState& state);
NumberResult rationalThoughtNumber(const NumerologyReading& in, const QDate& today,
                                   NumerologyState& state);
NumberResult leBridgeNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state);
NumberResult hpBridgeNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state);
NumberResult karmicDebtNumber(const NumerologyReading& in, const QDate& today,
                              NumerologyState& state);

// Karmic Lessons: the list of missing values after the heading, two line
// ends after it in both reports, one after the description.
ReportPieces karmicLessonsLayout(const NumberEntry& e, const NumberResult& r, bool comprehensive);
// Rational Thought: only the heading line is bold.
ReportPieces rationalThoughtLayout(const NumberEntry& e, const NumberResult& r, bool comprehensive);

// The refusal Maturity gives while Life Path or Destiny is missing (0) for
// the present reading.
QString maturityRefusal();

}  // namespace numerology
