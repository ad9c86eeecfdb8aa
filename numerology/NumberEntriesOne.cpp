#include "numerology/NumberEntriesOne.h"

#include "numerology/NumberTextsOne.h"
#include "numerology/NumerologyEngine.h"
#include "numerology/NumerologyState.h"
#include "shell/ReportWords.h"

namespace numerology {
namespace {

using shell::kCrLf;

// A number shown in decimal, in its label and after its heading.
NumberResult shown(int number, const QString& interpretation) {
  NumberResult r;
  r.number = number;
  r.labelCaption = QString::number(number);
  r.interpretation = interpretation;
  return r;
}

}  // namespace

// --- Computations ----------------------------------------------------------

NumberResult lifePathNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state) {
  const LifePathResult lp = lifePath(in, today);
  state.recordLifePath(lp.number, lp.karmicSum);
  return shown(lp.number, NumberTextsOne::lifePathText(lp.number));
}

NumberResult birthdayNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state) {
  const BirthdayResult b = birthday(in, today);
  state.recordBirthDay(b.number);
  NumberResult r = shown(b.number, NumberTextsOne::birthdayText(b.number));
  r.labelCaption = b.label;  // the day as the list shows it
  return r;
}

// Maturity rests on the Life Path and Destiny numbers this reading has
// computed so far; while either is missing it refuses and names both.
NumberResult maturityNumber(const NumerologyReading&, const QDate&, NumerologyState& state) {
  const MaturityResult m = maturityFrom(state.chooser.LifePathNum, state.chooser.DestinyNum);
  if (m.refused) {
    NumberResult r;
    r.refusal = maturityRefusal();  // the label keeps its caption
    return r;
  }
  return shown(m.number, NumberTextsOne::maturityText(m.number));
}

NumberResult destinyNumber(const NumerologyReading& in, const QDate& today,
                           NumerologyState& state) {
  const NameNumberResult d = destiny(in, today);
  state.recordDestiny(d.total, d.number);
  return shown(d.number, NumberTextsOne::destinyText(d.number));
}

NumberResult soulUrgeNumber(const NumerologyReading& in, const QDate& today,
                            NumerologyState& state) {
  const NameNumberResult s = soulUrge(in, today);
  state.recordSoulUrge(s.total, s.number);
  return shown(s.number, NumberTextsOne::soulUrgeText(s.number));
}

NumberResult innerDreamsNumber(const NumerologyReading& in, const QDate& today,
                               NumerologyState& state) {
  const NameNumberResult d = innerDreams(in, today);
  state.recordInnerDreams(d.total, d.number);
  return shown(d.number, NumberTextsOne::innerDreamsText(d.number));
}

NumberResult hiddenPassionNumber(const NumerologyReading& in, const QDate& today,
                                 NumerologyState& state) {
  const HiddenPassionResult h = hiddenPassion(in, today);
  state.recordHiddenPassion(h.number);
  return shown(h.number, NumberTextsOne::hiddenPassionText(h.number));
}

// The missing values stand in the label and after the heading as a list,
// each after one blank; the interpretation gives each value on a line of
// its own with its lesson on the next.
NumberResult karmicLessonsNumber(const NumerologyReading& in, const QDate& today,
                                 NumerologyState&) {
  const KarmicLessonsResult k = karmicLessons(in, today);
  NumberResult r;
  r.number = int(k.missing.size());
  // Not null even when nothing is missing: the label then turns empty.
  r.labelCaption = k.list.isNull() ? QString(QLatin1String("")) : k.list;
  for (int v : k.missing) {
    r.values << v;
    r.interpretation += kCrLf + QString::number(v) + kCrLf + NumberTextsOne::karmicLessonsText(v);
  }
  return r;
}

NumberResult subconsciousSelfNumber(const NumerologyReading& in, const QDate& today,
                                    NumerologyState&) {
  const SubconsciousSelfResult s = subconsciousSelf(in, today);
  return shown(s.number, NumberTextsOne::subconsciousSelfText(s.number));
}

NumberResult balanceNumber(const NumerologyReading& in, const QDate& today, NumerologyState&) {
  const BalanceResult b = balance(in, today);
  return shown(b.number, NumberTextsOne::balanceText(b.number));
}

NumberResult rationalThoughtNumber(const NumerologyReading& in, const QDate& today,
                                   NumerologyState&) {
  const RationalThoughtResult t = rationalThought(in, today);
  NumberResult r = shown(t.number, NumberTextsOne::rationalThoughtText(t.number));
  r.labelCaption = QString::number(t.number) + QLatin1Char(' ') + r.interpretation;
  return r;
}

NumberResult leBridgeNumber(const NumerologyReading&, const QDate&, NumerologyState& state) {
  const BridgeResult b = bridgeFrom(state.chooser.DestinyNum, state.chooser.LifePathNum);
  return shown(b.number, NumberTextsOne::leBridgeText(b.number));
}

NumberResult hpBridgeNumber(const NumerologyReading&, const QDate&, NumerologyState& state) {
  const BridgeResult b = bridgeFrom(state.chooser.SoulUrgeNum, state.chooser.InnerDreamsNum);
  return shown(b.number, NumberTextsOne::hpBridgeText(b.number));
}

NumberResult karmicDebtNumber(const NumerologyReading&, const QDate&, NumerologyState& state) {
  const ChooserState& c = state.chooser;
  const KarmicDebtResult k = karmicDebtFrom(c.LifePathKarmicSum, c.DestinyTotal, c.SoulUrgeTotal,
                                            c.InnerDreamsTotal, c.BirthDayNum);
  return shown(k.number, NumberTextsOne::karmicDebtText(k.number));
}

// --- Layouts ---------------------------------------------------------------

// Karmic Lessons: the list of missing values after the heading, two line
// ends after the heading in both reports, and one after the description,
// since the interpretation opens with its own.
ReportPieces karmicLessonsLayout(const NumberEntry& e, const NumberResult& r, bool comprehensive) {
  ReportPieces pieces = commonLayout(e, r, comprehensive);
  pieces[0].text = e.heading + r.labelCaption + kCrLf + kCrLf;
  pieces[1].text = e.description() + kCrLf;
  return pieces;
}

// Rational Thought: only the heading line is bold.
ReportPieces rationalThoughtLayout(const NumberEntry& e, const NumberResult& r,
                                   bool comprehensive) {
  ReportPieces pieces = commonLayout(e, r, comprehensive);
  for (std::size_t i = 1; i < pieces.size(); ++i) pieces[i].bold = false;
  return pieces;
}

QString maturityRefusal() {
  return QStringLiteral(
             "Your Maturity Number is dependent on your LifePath Number and Destiny Number. ") +
         QStringLiteral("Please calculate these two figures first");
}

}  // namespace numerology
