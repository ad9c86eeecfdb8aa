#include "numerology/NumberEntriesTwo.h"

#include "numerology/NumberTextsTwo.h"
#include "numerology/NumerologyEngine.h"
#include "numerology/NumerologyState.h"
#include "shell/ReportWords.h"

namespace numerology {
namespace {

using shell::kCrLf;
const QString kTwoLineEnds = kCrLf + kCrLf;

}  // namespace

// --- Computations ----------------------------------------------------------
//
// Sections with sub-headings (Challenges, Pinnacles, Life Path periods) keep
// them in NumberResult::texts as pairs: a sub-heading line (the number
// already after it), then its paragraph.

NumberResult challengeNumbers(const NumerologyReading& in, const QDate& today, NumerologyState&) {
  const ChallengesResult c = challenges(in, today);
  NumberResult r;
  r.labelCaption = c.text;  // the four challenges, also on the first line
  for (int k = 0; k < 4; ++k) {
    r.values << c.challenge[k];
    r.texts << c.headings[k] << NumberTextsTwo::challengeText(c.challenge[k]);
  }
  return r;
}

NumberResult pinnaclePhases(const NumerologyReading& in, const QDate& today, NumerologyState&) {
  const PinnaclesResult p = pinnacles(in, today);
  NumberResult r;  // no result label
  for (int k = 0; k < 4; ++k) {
    const int v = p.pinnacle[k].value;
    r.values << v;
    r.texts << p.pinnacle[k].heading + QString::number(v)
            << NumberTextsTwo::pinnacleParagraph(k + 1, v);
  }
  return r;
}

NumberResult lifePathPeriodNumbers(const NumerologyReading& in, const QDate& today,
                                   NumerologyState&) {
  const LifePathPeriodsResult p = numerology::lifePathPeriods(in, today);
  NumberResult r;  // no result label
  r.number = p.current;
  r.interpretation = NumberTextsTwo::periodsText(p.lifePath);
  for (int k = 0; k < 3; ++k) {
    r.values << p.period[k].number;
    r.texts << p.period[k].heading + QString::number(p.period[k].number)
            << NumberTextsTwo::periodDescription(k + 1);
  }
  return r;
}

NumberResult personalYearNumber(const NumerologyReading& in, const QDate& today, NumerologyState&) {
  const PersonalYearResult y = personalYear(in, today);
  NumberResult r;
  r.number = y.number;
  r.labelCaption = y.label;  // "Your Personal Year is: " and the number
  r.interpretation = NumberTextsTwo::personalYearText(y.number);
  return r;
}

NumberResult personalMonthNumber(const NumerologyReading& in, const QDate& today,
                                 NumerologyState&) {
  NumberResult r;
  r.number = personalMonth(in, today).number;
  r.interpretation = NumberTextsTwo::personalMonthText(r.number);
  return r;
}

NumberResult personalDayNumber(const NumerologyReading& in, const QDate& today, NumerologyState&) {
  NumberResult r;
  r.number = personalDay(in, today).number;
  r.interpretation = NumberTextsTwo::personalDayText(r.number);
  return r;
}

NumberResult essenceNumber(const NumerologyReading& in, const QDate& today, NumerologyState&) {
  NumberResult r;
  r.number = essence(in, today).number;
  r.interpretation = NumberTextsTwo::essenceText(r.number);  // 0 has no row
  return r;
}

// texts: the dominant plane (empty when planes tie), then the plane lines.
NumberResult planesOfExpression(const NumerologyReading& in, const QDate& today, NumerologyState&) {
  const PersonalAspectsResult a = personalAspects(in, today);
  NumberResult r;
  r.labelCaption = a.label;
  for (const PlaneResult& p : a.planes) r.values << p.percent;
  r.texts << a.dominant << a.planeLines;
  return r;
}

// --- Layouts ---------------------------------------------------------------

namespace {

// Sub-heading and paragraph pairs: each sub-heading bold, each paragraph
// not, both in palette colour 4 and followed by two line ends.
void appendSubSections(ReportPieces& pieces, const QStringList& pairs) {
  for (int i = 0; i + 1 < pairs.size(); i += 2) {
    pieces.push_back({pairs[i] + kTwoLineEnds, true, shell::ReportColour::Red});
    pieces.push_back({pairs[i + 1] + kTwoLineEnds, false, shell::ReportColour::Red});
  }
}

// The closing line of the sections with sub-headings: red and not bold.
ReportPiece redClosingLine() { return {reportGeneratedByLine(), false, shell::ReportColour::Red}; }

}  // namespace

// Challenges and Pinnacles: a bold first line followed by two line ends in
// both reports, the description and the paragraphs not bold, a red bold
// sub-heading before each challenge or pinnacle, a red closing line. The
// first line of Challenges carries the four challenges; Pinnacles has none.
ReportPieces cycleLayout(const NumberEntry& e, const NumberResult& r, bool) {
  const QString firstLine = e.id == NumberId::Challenge ? e.heading + r.labelCaption : e.heading;
  ReportPieces pieces = {
      {firstLine + kTwoLineEnds, true, shell::ReportColour::Cyan},
      {e.description() + kTwoLineEnds, false, shell::ReportColour::Cyan},
  };
  appendSubSections(pieces, r.texts);
  pieces.push_back(redClosingLine());
  return pieces;
}

// Life Path periods: the current period after the heading (one line end in
// the comprehensive report, two in a single one), the description and the
// Life Path paragraph not bold, then the three periods as red sub-sections.
ReportPieces periodsLayout(const NumberEntry& e, const NumberResult& r, bool comprehensive) {
  ReportPieces pieces = {
      {e.heading + QString::number(r.number) + (comprehensive ? kCrLf : kTwoLineEnds), true,
       shell::ReportColour::Cyan},
      {e.description() + kTwoLineEnds, false, shell::ReportColour::Cyan},
      {r.interpretation + kTwoLineEnds, false, shell::ReportColour::Cyan},
  };
  appendSubSections(pieces, r.texts);
  pieces.push_back(redClosingLine());
  return pieces;
}

// Planes of expression: the dominant plane and the plane lines in both
// reports, the description only in a single one, the four plane blocks
// bold and red, and a red closing line that is not bold.
ReportPieces planesLayout(const NumberEntry& e, const NumberResult& r, bool comprehensive) {
  const QString dominant = r.texts.value(0);
  const QString planeLines = r.texts.value(1);
  ReportPieces pieces = {
      {e.heading + dominant + kTwoLineEnds + NumberTextsTwo::personalAspectsListLine() + kCrLf +
           planeLines + kTwoLineEnds,
       true, shell::ReportColour::Cyan},
  };
  if (!comprehensive)
    pieces.push_back({e.description() + kTwoLineEnds, true, shell::ReportColour::Cyan});
  using B = NumberTextsTwo::PlaneBlock;
  for (int block : {B::PhysicalPlane, B::MentalPlane, B::EmotionalPlane, B::IntuitivePlane})
    pieces.push_back({NumberTextsTwo::planeHeading(block) + kCrLf +
                          NumberTextsTwo::planeText(block) + kTwoLineEnds,
                      true, shell::ReportColour::Red});
  pieces.push_back(redClosingLine());
  return pieces;
}

}  // namespace numerology
