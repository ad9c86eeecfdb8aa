/*
 * Holds one fixed table of every number the numerology mode knows and turns it, on first use, into
 * the catalogue the rest of the mode reads by id. numberSection runs one entry's computation on
 * the shared NumerologyState and lays out its result, or its refusal, as report pieces.
 * comprehensiveReading chains those sections in comprehensiveOrder under a header of name and
 * birth date. The comprehensive form is chosen through state.comprehensive(), so
 * comprehensiveReading calls beginComprehensive before its sections and endComprehensive after
 * them.
 */
#include "numerology/NumberCatalogue.h"

#include "numerology/NumberEntriesOne.h"
#include "numerology/NumberEntriesTwo.h"
#include "numerology/NumberTextsOne.h"
#include "numerology/NumberTextsTwo.h"
#include "numerology/NumerologyState.h"
#include "shell/ReportWords.h"

namespace numerology {
namespace {

using shell::kCrLf;

// --- The catalogue ---------------------------------------------------------

// One number: its chooser button and caption, its hidden result label and
// the label's design caption (none: no label), the caption of the
// single-number window, the heading (the number follows it), the general
// description, the computation (none: the button does nothing), whether the
// heading keeps two line ends in the comprehensive reading, and its layout
// (none: the common one).
struct Row {
  NumberId id;
  const char* button;
  const char* caption;
  const char* label;
  const char* labelCaption;
  const char* title;
  const char* heading;
  QString (*description)();
  // The computation gets the whole state as well as its reading, so it may read or change what
  // later computations see; in comprehensiveReading they run in comprehensiveOrder.
  NumberResult (*compute)(const NumerologyReading&, const QDate&, NumerologyState&);
  bool twoLineEndsAfterHeading;
  // A null layout means sectionPieces uses commonLayout.
  ReportPieces (*layout)(const NumberEntry&, const NumberResult&, bool);
};

// The Marriage Vibration row's description is an empty string, because build copies every row's
// description pointer without a check.
QString noDescription() { return QString(); }

std::vector<NumberEntry> build() {
  using N = NumberId;
  namespace T1 = NumberTextsOne;
  namespace T2 = NumberTextsTwo;
  // Static, so the table lives for the whole program; its strings pass through QLatin1String, so
  // they must stay Latin-1. The row order becomes the catalogue's order, while comprehensiveOrder
  // sets the reading's order on its own.
  static const Row rows[] = {
      {N::LifePath, "cmdLifePath", "LifePath Number", "lblLifePath", "LifePath Number",
       "LifePath Number", "Your LifePath Number is: ", T1::lifePathDescription, lifePathNumber,
       true, nullptr},
      {N::BirthDay, "cmdBirthDay", "Birthday Number", "lblBirthDay", "BirthDay Number",
       "BirthDay Number", "Your BirthDay Number is: ", T1::birthdayDescription, birthdayNumber,
       false, nullptr},
      {N::Maturity, "cmdMaturityNumber", "Realization or Maturity Number", "lblMaturity",
       "Maturity Number", "Maturity Number", "Your Maturity Number is: ", T1::maturityDescription,
       maturityNumber, false, nullptr},
      {N::Destiny, "cmdDestiny", "Destiny or Expressions Number", "lblDestiny", "Destiny Number",
       "Destiny / Expression Number", "Your Destiny Number is: ", T1::destinyDescription,
       destinyNumber, false, nullptr},
      {N::SoulUrge, "cmdSoulUrge", "Soul Urge or Heart's Desire Number", "lblSoulUrge",
       "Soul Urge Number", "Soul Urge Number", "Your Soul Urge Number is:", T1::soulUrgeDescription,
       soulUrgeNumber, false, nullptr},
      {N::InnerDreams, "cmdInnerDreams", "Inner Dreams or Personality Number", "lblInnerDreams",
       "Inner Dreams", "Inner Dream Number", "Your InnerDream Number is: ",
       T1::innerDreamsDescription, innerDreamsNumber, false, nullptr},
      {N::HiddenPassion, "cmdHiddenPassionNumber", "Hidden Passion Number",
       "lblHiddenPassionNumber", "Hidden Passion Number", "Hidden Passion Number",
       "Your Hidden Passion Number is:", T1::hiddenPassionDescription, hiddenPassionNumber, false,
       nullptr},
      {N::KarmicLessons, "cmdKarmicLessonsNumber", "Karmic Lessons Number",
       "lblKarmicLessonsNumber", "Karmic Lessons Number", "Karmic Lesson Number",
       "Your Karmic Lesson Number is: ", T1::karmicLessonsDescription, karmicLessonsNumber, true,
       karmicLessonsLayout},
      {N::SubconsciousSelf, "cmdSubconsciousSelfNumber", "Subconscious Self Number",
       "lblSubconsciousSelfNumber", "Subconscious Self Number", "Subconscious Self Number",
       "Your Subconscious Self Number is: ", T1::subconsciousSelfDescription,
       subconsciousSelfNumber, false, nullptr},
      {N::Balance, "cmdBalanceNumber", "Balance Number", "lblBalanceNumber", "Balanc Number",
       "Balance Number", "Your Balance Number is: ", T1::balanceDescription, balanceNumber, false,
       nullptr},
      {N::RationalThought, "cmdRationalThoughtNumber", "Rational Thought Number",
       "lblRationalThoughtNumber", "Rational Thought Number", "Rational Thought Number",
       "Your Rational Thought Number is: ", T1::rationalThoughtDescription, rationalThoughtNumber,
       false, rationalThoughtLayout},
      {N::LEBridge, "cmdLEBidgeNumber", "L/E Bridge Number", "lblLEBridgeNumber", "L/E",
       "L/E Bridge Number", "Your L/E Bridge Number is: ", T1::leBridgeDescription, leBridgeNumber,
       false, nullptr},
      {N::HPBridge, "cmdHPBridgeNumber", "H/P Bridge Number", "lblHPBridgeNumber", "H/P",
       "H/P Bridge Number", "Your H/P Bridge Number is: ", T1::hpBridgeDescription, hpBridgeNumber,
       false, nullptr},
      {N::KarmicDebt, "cmdKarmicDebtNumbers", "Karmic Debt Numbers", "lblKarmicDebtNumbers",
       "Karmic Debt Numbers", "Karmic Debt Numbers",
       "Karmic Debt Number: ", T1::karmicDebtDescription, karmicDebtNumber, false, nullptr},
      // The Marriage Vibration button does nothing: it has no computation.
      {N::MarriageVibration, "cmdMarriageVibrationNumber", "Marriage Vibration Number", "", "", "",
       "", noDescription, nullptr, false, nullptr},
      {N::Challenge, "cmdChallenge(1)", "Challenge Number", "lblChallenge", "Challenge Number",
       "Challenge Number", "Your Challenge Numbers are: ", T2::challengeDescription,
       challengeNumbers, true, cycleLayout},
      // The window's caption over a Pinnacles section ends in a line end.
      {N::PinnaclePhases, "cmdPinnaclePhases", "Pinnacle Phases", "", "", "Pinnacle Phases\r\n",
       "Pinnacle Phases", T2::pinnacleDescription, pinnaclePhases, true, cycleLayout},
      {N::LifePathPeriods, "cmdLifePathPeriods", "Life Path Periods", "", "", "LifePath Periods",
       "Your Current LifePath Period Number is: ", T2::periodsDescription, lifePathPeriodNumbers,
       false, periodsLayout},
      {N::PersonalYear, "cmdPersonal", "Personal Year", "lblPersonal", "Personal Year",
       "Personal Year", "Your Personal Year is: ", T2::personalYearDescription, personalYearNumber,
       false, nullptr},
      {N::PersonalMonth, "cmdPersonalMonth", "Personal Month", "", "", "Personal Month",
       "Your Personal Month Number is: ", T2::personalMonthDescription, personalMonthNumber, false,
       nullptr},
      {N::PersonalDay, "cmdPersonalDay", "Personal Day", "", "", "Personal Day",
       "Your Personal Day is:", T2::personalDayDescription, personalDayNumber, false, nullptr},
      {N::Essence, "cmdEssence", "Essence", "", "", "Essence",
       "Your Essence Number is: ", T2::essenceDescription, essenceNumber, false, nullptr},
      {N::PersonalAspects, "cmdPersonalAspects", "Planes of Expression or Personal Aspects",
       "lblPersonalAspects", "Personal Aspects", "Personal Aspects",
       "Your Planes of Expression is towards ", T2::personalAspectsDescription, planesOfExpression,
       true, planesLayout},
  };
  std::vector<NumberEntry> c;
  for (const Row& row : rows) {
    NumberEntry e;
    e.id = row.id;
    e.button = QLatin1String(row.button);
    e.caption = QLatin1String(row.caption);
    e.label = QLatin1String(row.label);
    e.labelCaption = QLatin1String(row.labelCaption);
    e.title = QLatin1String(row.title);
    e.heading = QLatin1String(row.heading);
    e.description = row.description;
    // Only a row with a computation sets one; the Marriage Vibration entry keeps an empty compute,
    // which numberSection answers with an empty section.
    if (row.compute) e.compute = row.compute;
    e.twoLineEndsAfterHeading = row.twoLineEndsAfterHeading;
    // Likewise, a null layout leaves e.layout empty, which sectionPieces reads as the common
    // layout.
    if (row.layout) e.layout = row.layout;
    c.push_back(std::move(e));
  }
  return c;
}

}  // namespace

const std::vector<NumberEntry>& catalogue() {
  // A function-local static: build runs once, on the first call, and the entries that entry()
  // refers to stay valid for the rest of the program.
  static const std::vector<NumberEntry> c = build();
  return c;
}

const NumberEntry& entry(NumberId id) {
  // A linear search over the 23 entries that returns the first one with the id.
  for (const NumberEntry& e : catalogue())
    if (e.id == id) return e;
  // An id absent from the table would get the first row, LifePath, rather than fail.
  return catalogue().front();  // every id has an entry
}

const std::vector<NumberId>& comprehensiveOrder() {
  using N = NumberId;
  // 22 ids: every entry but Marriage Vibration, which has no computation. Personal Day comes
  // before Personal Month here.
  static const std::vector<NumberId> order = {
      N::LifePath,        N::Destiny,         N::SoulUrge,         N::InnerDreams,
      N::BirthDay,        N::Challenge,       N::PersonalYear,     N::PersonalDay,
      N::PersonalMonth,   N::LifePathPeriods, N::Maturity,         N::Essence,
      N::PersonalAspects, N::PinnaclePhases,  N::HiddenPassion,    N::KarmicLessons,
      N::Balance,         N::KarmicDebt,      N::SubconsciousSelf, N::LEBridge,
      N::HPBridge,        N::RationalThought};
  return order;
}

ReportPieces sectionPieces(const NumberEntry& e, const NumberResult& r, bool comprehensive) {
  // A number with a layout of its own (Karmic Lessons, Rational Thought, the two cycles, the
  // periods, the planes) lays itself out; the rest share commonLayout.
  return e.layout ? e.layout(e, r, comprehensive) : commonLayout(e, r, comprehensive);
}

NumberSection numberSection(NumberId id, NumerologyState& state, const QDate& today) {
  const NumberEntry& e = entry(id);
  NumberSection s;
  // With no computation, the section comes back default-built and nothing runs.
  if (!e.compute) return s;
  const NumberResult r = e.compute(state.reading, today, state);
  // The label caption is taken before the refusal test, so a refused number still hands its
  // caption to the caller.
  s.labelCaption = r.labelCaption;
  const bool comprehensive = state.comprehensive();
  // A non-empty refusal replaces the section's layout. In the comprehensive reading it is followed
  // by two line ends, so the next section starts apart; on its own it is a single piece with the
  // fourth field set.
  if (!r.refusal.isEmpty()) {
    s.refused = true;
    if (comprehensive)
      s.pieces = {{r.refusal + kCrLf + kCrLf, false, shell::ReportColour::Black}};
    else
      s.pieces = {{r.refusal, false, shell::ReportColour::Black, true}};
    return s;
  }
  s.pieces = sectionPieces(e, r, comprehensive);
  return s;
}

ComprehensiveReport comprehensiveReading(NumerologyState& state, const QDate& today) {
  const NumerologyReading& reading = state.reading;
  // Each name part is joined with one blank even when it is empty: first Ann, no middle name and
  // last Lee give "Name: Ann  Lee", with two blanks.
  const QString blank = QStringLiteral(" ");
  ComprehensiveReport report;
  // The header holds the name line and the birth line (month, blank, day, comma, year), then a
  // separate piece of three line ends before the first section.
  report.pieces = {
      {QStringLiteral("Name: ") + reading.firstName + blank + reading.middleName + blank +
           reading.lastName + kCrLf + QStringLiteral("Date of Birth: ") + reading.month + blank +
           reading.day + QStringLiteral(", ") + reading.year + kCrLf + kCrLf,
       false, shell::ReportColour::Black, true},
      {kCrLf + kCrLf + kCrLf, false, shell::ReportColour::Black, true},
  };
  // numberSection reads state.comprehensive() to choose each section's form, so every section is
  // built between these two calls, and endComprehensive must follow the loop.
  state.beginComprehensive();
  for (NumberId id : comprehensiveOrder()) {
    NumberSection s = numberSection(id, state, today);
    // Only non-null captions are kept, each paired with its id, in reading order.
    if (!s.labelCaption.isNull()) report.labelCaptions.emplace_back(id, s.labelCaption);
    // The section is dropped after this, so its pieces are moved rather than copied.
    for (ReportPiece& p : s.pieces) report.pieces.push_back(std::move(p));
  }
  state.endComprehensive();
  // Two closing line ends follow the last section.
  report.pieces.push_back({kCrLf + kCrLf, false, shell::ReportColour::Black, true});
  return report;
}

}  // namespace numerology
