/*
 * Turns a reading's name boxes, birth day, month and year texts and a given today date into
 * numerology numbers, each in its own result struct. Names prepares the name parts once per call
 * (trimmed, joined, capital letters counted with their first positions), and the name-based
 * computations read only that census and the trimmed parts. Each public function builds what it
 * needs and hands it to one computation in the anonymous namespace; those that take no part of the
 * date ignore it. computeAll builds Names once and reuses earlier results for maturity, the two
 * bridges and karmic debt, so the derived numbers agree with the ones beside them.
 */
#include "numerology/NumerologyEngine.h"

#include <cstdlib>

#include "numerology/modNumerology.h"
#include "platform/VbString.h"

namespace numerology {

using modNumerology::DigitTotal;
using modNumerology::FirstPlusLast;
using modNumerology::LetterValue;
using modNumerology::MonthDigit;
using modNumerology::NameValue;
using modNumerology::ReduceDigitString;
using modNumerology::ReduceDigitStringOnce;
using modNumerology::ReduceNumber;
using platform::vb::Trim;

namespace {

constexpr int Limit = modNumerology::TotalLimit;

// ReduceNumber on a value rather than a variable.
int reduced(int v) { return ReduceNumber(v); }

// Adds v to a letter total unless that would carry it past the 16-bit limit.
void addLetter(int& total, int v) {
  // A value that would carry the total past Limit is dropped, not clamped: the total stays as it
  // was, and later smaller values can still be added.
  if (total + v <= Limit) total += v;
}

// The month digit by the month's English name only ("10" gives 0 here).
int monthDigitByName(const QString& m) {
  // Any text toInt accepts as a number counts as no month name, so a numeric month gives 0 here
  // even when MonthDigit would map it.
  bool isNumber = false;
  m.toInt(&isNumber);
  return isNumber ? 0 : MonthDigit(m);
}

// A trimmed day or year text as a whole number. A text that is not one (or
// lies outside 16 bits) counts 0, as the number a failed conversion leaves.
int wholeNumber(const QString& trimmed) {
  bool ok = false;
  const int v = trimmed.toInt(&ok, 10);
  // Failed conversions and values outside the signed 16-bit range both give 0; for example "40000"
  // and "abc" each count 0.
  return ok && v >= -32768 && v <= 32767 ? v : 0;
}

// Today's year minus the trimmed birth year; 0 when the year is no number.
int ageIn(const QString& year, const QDate& today) {
  bool ok = false;
  const int birth = Trim(year).toInt(&ok, 10);
  // The age can come out negative when the birth year is after today's year; lifePathPeriodsOf
  // turns that into period 0, and transitOf then counts no letter.
  if (!ok || birth < -32768 || birth > 32767) return 0;
  return today.year() - birth;
}

QString num(int v) { return QString::number(v); }

bool isVowel(QChar c) {
  // Only capital A, E, I, O and U are vowels; lowercase letters and Y fall among the consonants
  // that innerDreamsOf counts.
  const char16_t u = c.unicode();
  return u == u'A' || u == u'E' || u == u'I' || u == u'O' || u == u'U';
}

// The letters of the four planes, indexed A..Z: 0 Mental, 1 Physical,
// 2 Emotional, 3 Intuitive.
constexpr std::array<char, 26> PlaneOf{
    /*A*/ 0, /*B*/ 2, /*C*/ 3, /*D*/ 1, /*E*/ 1, /*F*/ 3, /*G*/ 0, /*H*/ 0, /*I*/ 2,
    /*J*/ 0, /*K*/ 3, /*L*/ 0, /*M*/ 1, /*N*/ 0, /*O*/ 2, /*P*/ 0, /*Q*/ 3, /*R*/ 2,
    /*S*/ 2, /*T*/ 2, /*U*/ 3, /*V*/ 3, /*W*/ 1, /*X*/ 2, /*Y*/ 3, /*Z*/ 2};

// The reading's names made ready once: trimmed, joined, and a census of
// the capital letters of the full name taken in one pass.
struct Names {
  QString first, middle, last;    // trimmed
  QString full;                   // first + middle + last
  // Only characters 'A' to 'Z' are counted; lowercase letters and other characters are left out of
  // both arrays but still count towards full.size().
  std::array<int, 26> count{};    // occurrences of each capital letter
  std::array<int, 26> firstAt{};  // position of its first occurrence

  explicit Names(const NumerologyReading& r)
      : first(Trim(r.firstName)), middle(Trim(r.middleName)), last(Trim(r.lastName)) {
    full.reserve(first.size() + middle.size() + last.size());
    full.append(first).append(middle).append(last);
    for (qsizetype i = 0, n = full.size(); i < n; ++i) {
      const char16_t u = full.at(i).unicode();
      if (u < u'A' || u > u'Z') continue;
      // The post-increment compares the count before this letter, so firstAt is written only on a
      // letter's first occurrence and keeps its earliest position.
      if (count[u - u'A']++ == 0) firstAt[u - u'A'] = int(i);
    }
  }
  // Which of the letter values 1..9 occur in the full name.
  std::array<bool, 10> valuesPresent() const {
    // Index 0 is never read by the callers, which only look at 1 to 9.
    std::array<bool, 10> present{};
    for (int i = 0; i < 26; ++i)
      if (count[i] > 0) present[LetterValue(QChar(char16_t(u'A' + i)))] = true;
    return present;
  }
};

// ---- computations over prepared names ----

NameNumberResult destinyOf(const Names& n) {
  NameNumberResult res;
  for (const QString* part : {&n.first, &n.middle, &n.last})
    for (const QChar c : *part) addLetter(res.total, LetterValue(c));
  res.number = reduced(res.total);
  return res;
}

NameNumberResult soulUrgeOf(const Names& n) {
  NameNumberResult res;
  for (const QChar c : n.full)
    if (isVowel(c)) addLetter(res.total, LetterValue(c));
  // With no vowel in the name, each capital Y adds a fixed 7 instead: for "LYNN" the total is 7.
  if (res.total == 0) {
    for (const QChar c : n.full)
      if (c == QLatin1Char('Y')) addLetter(res.total, 7);
  }
  res.number = reduced(res.total);
  return res;
}

NameNumberResult innerDreamsOf(const Names& n) {
  NameNumberResult res;
  // Every non-vowel character adds its LetterValue, Y included.
  for (const QChar c : n.full)
    if (!isVowel(c)) addLetter(res.total, LetterValue(c));
  res.number = reduced(res.total);
  return res;
}

HiddenPassionResult hiddenPassionOf(const Names& n) {
  HiddenPassionResult res;
  int best = -1;
  for (int i = 0; i < 26; ++i) {
    if (n.count[i] == 0) continue;
    // The most frequent capital wins; a tie goes to the letter that first appears earlier. For
    // "ANNA", A and N both count 2, and A wins because it occurs at position 0 and N at 1.
    if (best < 0 || n.count[i] > n.count[best] ||
        (n.count[i] == n.count[best] && n.firstAt[i] < n.firstAt[best]))
      best = i;
  }
  // Without any capital letter, res is returned as constructed.
  if (best >= 0) {
    res.letter = QChar(char16_t(u'A' + best));
    res.count = n.count[best];
    res.number = LetterValue(res.letter);
  }
  return res;
}

KarmicLessonsResult karmicLessonsOf(const Names& n) {
  KarmicLessonsResult res;
  const auto present = n.valuesPresent();
  for (int v = 1; v <= 9; ++v) {
    if (present[v]) continue;
    res.missing.append(v);
    // Each missing value adds a blank before it, so missing 4 and 8 give " 4 8" with a leading
    // blank.
    res.list += QLatin1Char(' ') + num(v);
  }
  return res;
}

SubconsciousSelfResult subconsciousSelfOf(const Names& n) {
  SubconsciousSelfResult res;
  const auto present = n.valuesPresent();
  // Counts the distinct values 1 to 9 present, so it equals 9 minus the number of karmic lessons.
  for (int v = 1; v <= 9; ++v) res.number += present[v] ? 1 : 0;
  return res;
}

BalanceResult balanceOf(const NumerologyReading& r) {
  BalanceResult res;
  const QString* boxes[3] = {&r.firstName, &r.middleName, &r.lastName};
  for (int i = 0; i < 3; ++i) {
    // Reads the untrimmed boxes, so the initial is the first character exactly as entered; an
    // empty box adds 0.
    res.initials[i] = boxes[i]->isEmpty() ? 0 : LetterValue(boxes[i]->at(0));
    res.sum += res.initials[i];
  }
  res.number = ReduceDigitString(num(res.sum));
  return res;
}

RationalThoughtResult rationalThoughtOf(const NumerologyReading& r, const Names& n) {
  RationalThoughtResult res;
  // Uses the trimmed day digits rather than the whole-number conversion that birthdayOf uses.
  res.dayValue = ReduceDigitString(Trim(r.day));
  res.firstNameValue = NameValue(n.first);
  res.number = reduced(res.dayValue + res.firstNameValue);  // wide: no overflow
  return res;
}

LifePathResult lifePathOf(const NumerologyReading& r) {
  LifePathResult res;
  res.dayPart = FirstPlusLast(DigitTotal(r.day));
  res.monthDigit = monthDigitByName(r.month);
  res.yearPart = FirstPlusLast(DigitTotal(r.year));
  // The sum is kept unreduced because karmicDebtFrom tests it for 13, 14, 16 and 19.
  res.karmicSum = res.dayPart + res.monthDigit + res.yearPart;
  const int t = res.karmicSum;
  // Totals of 11 and 22 stay as they are; every other total is reduced with DigitTotal and
  // FirstPlusLast.
  res.number = (t == 11 || t == 22) ? t : FirstPlusLast(DigitTotal(num(t)));
  return res;
}

BirthdayResult birthdayOf(const NumerologyReading& r) {
  BirthdayResult res;
  // The label keeps the trimmed text as entered; number is its whole value, or 0 when it is no
  // number.
  res.label = Trim(r.day);
  res.number = wholeNumber(res.label);
  return res;
}

// Letters of one name part counted in cycle order, each lasting as many
// years as its value, until the running total reaches the age; the last
// letter counted is the transit letter.
struct Transit {
  QChar letter;
  int value = 0;
};
Transit transitOf(const QString& part, int age) {
  Transit t;
  long long cycle = 0;  // the letter total of one pass
  qsizetype lastLetter = -1;
  for (qsizetype i = 0, n = part.size(); i < n; ++i) {
    const int v = LetterValue(part.at(i));
    if (v == 0) continue;
    cycle += v;
    lastLetter = i;
  }
  // Returning here keeps the pass loop below from running with nothing to add, which for a
  // positive age would never reach it.
  if (cycle == 0) return t;  // nothing to count: the part gives 0

  long long total = 0;
  // Whole passes that end below the age change nothing but the total and
  // end on the part's last letter: take them at once.
  if (age >= 1) {
    // whole * cycle is at most age - 1, so these passes end strictly below the age. Example:
    // values 1 and 2 (cycle 3) at age 7 give whole 2 and total 6.
    const long long whole = (age - 1) / cycle;
    if (whole > 0) {
      total = whole * cycle;
      t.letter = part.at(lastLetter);
      t.value = LetterValue(t.letter);
    }
  }
  // At most two passes remain. A pass counts a letter while the total is at
  // most the age; another pass follows only while the total is below it.
  for (;;) {
    for (const QChar c : part) {
      const int v = LetterValue(c);
      // The test is made before adding, so the letter that carries the total past the age still
      // counts. Continuing the example: 6 + 1 = 7, then 7 is not above 7, so 2 is added (total 9)
      // and the transit is the second letter with value 2.
      if (v == 0 || total > age) continue;
      total += v;
      t.letter = c;
      t.value = v;
    }
    // Age 0 stops after the first letter; a negative age counts none and returns an empty letter
    // with value 0.
    if (total >= age) break;
  }
  return t;
}

EssenceResult essenceOf(const NumerologyReading& r, const Names& n, const QDate& today) {
  EssenceResult res;
  // The age is today's year minus the birth year, not a full age by birthday.
  res.age = ageIn(r.year, today);
  const QString* parts[3] = {&n.first, &n.middle, &n.last};
  int sum = 0;
  // An empty part, such as a blank middle name, has a cycle of 0 and adds 0 to the sum.
  for (int i = 0; i < 3; ++i) {
    const Transit t = transitOf(*parts[i], res.age);
    res.transitLetter[i] = t.letter;
    res.transitValue[i] = t.value;
    sum += t.value;
  }
  res.number = reduced(sum);
  return res;
}

PersonalAspectsResult personalAspectsOf(const Names& n) {
  static const std::array<QString, 4> names{QStringLiteral("Mental"), QStringLiteral("Physical"),
                                            QStringLiteral("Emotional"),
                                            QStringLiteral("Intuitive")};
  // Highest percentage that is still Weak, and still Average, per plane.
  static constexpr int weakUpTo[4] = {25, 17, 20, 11};
  static constexpr int averageUpTo[4] = {32, 23, 34, 17};

  PersonalAspectsResult res;
  const long long length = n.full.size();
  res.length = int(length);
  // Only capitals are counted per plane, yet the percentage below divides by the whole joined
  // length, so lowercase letters and other characters lower every plane's share.
  for (int i = 0; i < 26; ++i) res.planes[PlaneOf[i]].count += n.count[i];
  for (int p = 0; p < 4; ++p) {
    PlaneResult& plane = res.planes[p];
    // The division truncates: 5 capitals of one plane in 17 characters give 500 / 17 = 29.
    plane.percent = length > 0 ? int(plane.count * 100LL / length) : 0;
    plane.rating = plane.percent <= weakUpTo[p]      ? QStringLiteral("Weak")
                   : plane.percent <= averageUpTo[p] ? QStringLiteral("Average")
                                                     : QStringLiteral("Strong");
  }
  // A plane is dominant only when its percentage is strictly above all three others; when the top
  // is tied, dominant stays empty.
  for (int p = 0; p < 4 && res.dominant.isEmpty(); ++p) {
    bool above = true;
    for (int q = 0; q < 4; ++q)
      if (q != p && res.planes[p].percent <= res.planes[q].percent) above = false;
    if (above) res.dominant = names[p];
  }
  for (int p = 0; p < 4; ++p) {
    const PlaneResult& plane = res.planes[p];
    if (p > 0) res.label += QLatin1Char(' ');
    res.label += num(plane.percent) + QLatin1Char(' ') + plane.rating;
    res.planeLines += names[p] + QStringLiteral(" Ability ") + num(plane.percent) +
                      QStringLiteral(" - ") + plane.rating;
    // Lines are joined with " \r\n", with nothing after the last plane.
    if (p < 3) res.planeLines += QStringLiteral(" \r\n");
  }
  return res;
}

ChallengesResult challengesOf(const NumerologyReading& r) {
  static const std::array<QString, 4> ordinals{QStringLiteral("First"), QStringLiteral("Second"),
                                               QStringLiteral("Third"), QStringLiteral("Fourth")};
  ChallengesResult res;
  res.dayValue = FirstPlusLast(DigitTotal(r.day));
  res.monthValue = monthDigitByName(r.month);
  // FirstPlusLast is applied twice to the year total, once more than to the day.
  res.yearValue = FirstPlusLast(FirstPlusLast(DigitTotal(r.year)));
  auto& c = res.challenge;
  c[0] = std::abs(res.monthValue - res.dayValue);
  c[1] = std::abs(res.yearValue - res.dayValue);
  // The third challenge is the difference of the first two. Example: month 3, day 5, year 8 give
  // 2, 3, 1 and 5, and text "2 3 1 5".
  c[2] = std::abs(c[0] - c[1]);
  c[3] = std::abs(res.yearValue - res.monthValue);
  for (int k = 0; k < 4; ++k) {
    if (k > 0) res.text += QLatin1Char(' ');
    res.text += num(c[k]);
    res.headings[k] = ordinals[k] + QStringLiteral(" Challenge Number is ") + num(c[k]);
  }
  return res;
}

PinnaclesResult pinnaclesOf(const NumerologyReading& r) {
  PinnaclesResult res;
  // Day and year enter as whole numbers, not reduced digits; a text that is no number counts 0.
  const int day = wholeNumber(Trim(r.day));
  const int year = wholeNumber(Trim(r.year));
  // MonthDigit is given the trimmed month directly, unlike monthDigitByName, so a numeric month
  // text is passed on as it stands.
  res.monthDigit = MonthDigit(Trim(r.month));
  const int m = res.monthDigit;
  auto& p = res.pinnacle;
  p[0].value = reduced(m + day);
  p[1].value = reduced(day + year);
  p[2].value = reduced(p[0].value + p[1].value);
  p[3].value = reduced(m + year);
  for (int k = 0; k < 4; ++k) {
    const int v = p[k].value;
    // 11 takes the spans of 2, 22 those of 4.
    const int s = v == 11 ? 2 : v == 22 ? 4 : v;
    // Each bound uses that pinnacle's own value. Example: a first pinnacle of 5 ends at 36 - 5 =
    // 31; a second of 3 runs from 28 + 9 - 3 = 34 to 36 + 9 - 3 = 42.
    p[k].fromAge = k == 0 ? 0 : 28 + 9 * k - s;
    // -1 marks the open end of the fourth pinnacle, whose heading says "& beyond" instead of an
    // upper age.
    p[k].toAge = k == 3 ? -1 : 36 + 9 * k - s;
  }
  p[0].heading =
      QStringLiteral("First Pinnacle from age 0-") + num(p[0].toAge) + QStringLiteral(" years is ");
  p[1].heading = QStringLiteral("Second Pinnacle from age ") + num(p[1].fromAge) +
                 QLatin1Char('-') + num(p[1].toAge) + QStringLiteral(" is ");
  p[2].heading = QStringLiteral("Third Pinnacle from age ") + num(p[2].fromAge) + QLatin1Char('-') +
                 num(p[2].toAge) +
                 (p[2].value == 4 ? QStringLiteral(" is  ") : QStringLiteral(" is "));
  p[3].heading = QStringLiteral("Fourth Pinnacle from age ") + num(p[3].fromAge) +
                 QStringLiteral(" & beyond is ");
  return res;
}

LifePathPeriodsResult lifePathPeriodsOf(const NumerologyReading& r, const QDate& today) {
  LifePathPeriodsResult res;
  res.monthValue = MonthDigit(Trim(r.month));
  res.dayValue = ReduceDigitString(Trim(r.day));
  res.yearValue = ReduceDigitString(Trim(r.year));
  res.age = ageIn(r.year, today);
  res.lifePath = reduced(res.monthValue + res.dayValue + res.yearValue);

  // Last age of periods 1 and 2 for L = 1..9; 11, 22 (and a value without a
  // row) take those of 1.
  static constexpr int end1[10] = {26, 26, 25, 24, 23, 31, 30, 29, 28, 27};
  static constexpr int end2[10] = {53, 53, 52, 51, 59, 58, 57, 56, 55, 54};
  // Index 0 of the tables is never chosen; any value outside 1 to 9 takes row 1.
  const int row = (res.lifePath >= 1 && res.lifePath <= 9) ? res.lifePath : 1;
  const int e1 = end1[row], e2 = end2[row];

  // Example: Life Path 5 gives e1 23 and e2 59, so age 30 falls in period 2; a negative age gives
  // 0.
  res.current = res.age < 0 ? 0 : res.age <= e1 ? 1 : res.age <= e2 ? 2 : 3;

  auto& p = res.period;
  p[0] = {res.monthValue, 0, e1, {}};
  p[1] = {res.dayValue, e1 + 1, e2, {}};
  // -1 marks the open end of period 3, whose heading says "on" instead of an upper age.
  p[2] = {res.yearValue, e2 + 1, -1, {}};
  p[0].heading =
      QStringLiteral("Life Path Period 1 from age 0 - ") + num(e1) + QStringLiteral(" is ");
  p[1].heading = QStringLiteral("Life Path Period 2 from age ") + num(e1 + 1) +
                 QStringLiteral(" - ") + num(e2) + QStringLiteral(" is ");
  p[2].heading =
      QStringLiteral("Life Path Period 3 from age ") + num(e2 + 1) + QStringLiteral(" on is ");
  return res;
}

PersonalYearResult personalYearOf(const NumerologyReading& r, const QDate& today) {
  PersonalYearResult res;
  const int s = FirstPlusLast(DigitTotal(r.day));
  // The day part and the month digit by name are combined with FirstPlusLast before today's
  // reduced year is added.
  const int t = FirstPlusLast(s + monthDigitByName(r.month));
  const int y = ReduceDigitString(num(today.year()));
  res.number = ReduceDigitString(num(t + y));
  res.label = QStringLiteral("Your Personal Year is: ") + num(res.number);
  return res;
}

PersonalNumberResult personalMonthOf(const NumerologyReading& r, const QDate& today) {
  const int d = ReduceDigitString(Trim(r.day));
  // Unlike personalYearOf, the month goes to MonthDigit as trimmed text; the four reduced parts
  // are added and reduced once more.
  const int m = MonthDigit(Trim(r.month));
  const int c = ReduceDigitString(num(today.month()));
  const int y = ReduceDigitString(num(today.year()));
  return {ReduceDigitString(num(d + m + c + y))};
}

PersonalNumberResult personalDayOf(const NumerologyReading& r, const QDate& today) {
  const int d = ReduceDigitString(Trim(r.day));
  const int m = MonthDigit(Trim(r.month));
  const int e = ReduceDigitString(num(today.day()));
  const int c = ReduceDigitString(num(today.month()));
  const int y = ReduceDigitString(num(today.year()));
  // Adds today's reduced day to the parts personalMonthOf uses.
  return {ReduceDigitString(num(d + m + e + c + y))};
}

}  // namespace

// ---- public functions ----

LifePathResult lifePath(const NumerologyReading& r, const QDate&) { return lifePathOf(r); }

BirthdayResult birthday(const NumerologyReading& r, const QDate&) { return birthdayOf(r); }

MaturityResult maturityFrom(int lifePathNum, int destinyNum) {
  MaturityResult res;
  res.lifePath = lifePathNum;
  res.destiny = destinyNum;
  // Either input being 0 refuses the number, and digits and number are left as constructed.
  if (lifePathNum == 0 || destinyNum == 0) {
    res.refused = true;
    return res;
  }
  // The two numbers are joined as text, not added: 7 and 11 give "711", reduced once by
  // ReduceDigitStringOnce.
  res.digits = num(lifePathNum) + num(destinyNum);
  res.number = ReduceDigitStringOnce(res.digits);
  return res;
}

MaturityResult maturity(const NumerologyReading& r, const QDate&) {
  // Builds the life path and a fresh Names of its own; computeAll instead reuses results it has
  // already computed.
  return maturityFrom(lifePathOf(r).number, destinyOf(Names(r)).number);
}

NameNumberResult destiny(const NumerologyReading& r, const QDate&) { return destinyOf(Names(r)); }
NameNumberResult soulUrge(const NumerologyReading& r, const QDate&) { return soulUrgeOf(Names(r)); }
NameNumberResult innerDreams(const NumerologyReading& r, const QDate&) {
  return innerDreamsOf(Names(r));
}

HiddenPassionResult hiddenPassion(const NumerologyReading& r, const QDate&) {
  return hiddenPassionOf(Names(r));
}
KarmicLessonsResult karmicLessons(const NumerologyReading& r, const QDate&) {
  return karmicLessonsOf(Names(r));
}
SubconsciousSelfResult subconsciousSelf(const NumerologyReading& r, const QDate&) {
  return subconsciousSelfOf(Names(r));
}

BalanceResult balance(const NumerologyReading& r, const QDate&) { return balanceOf(r); }

RationalThoughtResult rationalThought(const NumerologyReading& r, const QDate&) {
  return rationalThoughtOf(r, Names(r));
}

BridgeResult bridgeFrom(int from, int to) {
  BridgeResult res;
  res.from = from;
  res.to = to;
  // The difference is absolute, so swapping the two numbers gives the same bridge.
  res.difference = std::abs(from - to);
  res.number = ReduceDigitString(num(res.difference));
  return res;
}

BridgeResult leBridge(const NumerologyReading& r, const QDate&) {
  return bridgeFrom(destinyOf(Names(r)).number, lifePathOf(r).number);
}

BridgeResult hpBridge(const NumerologyReading& r, const QDate&) {
  const Names n(r);
  return bridgeFrom(soulUrgeOf(n).number, innerDreamsOf(n).number);
}

KarmicDebtResult karmicDebtFrom(int lifePathKarmicSum, int destinyTotal, int soulUrgeTotal,
                                int innerDreamsTotal, int birthDayNum) {
  const std::pair<int, KarmicDebtSource> tested[] = {
      {lifePathKarmicSum, KarmicDebtSource::LifePath},
      {destinyTotal, KarmicDebtSource::Destiny},
      {soulUrgeTotal, KarmicDebtSource::SoulUrge},
      {innerDreamsTotal, KarmicDebtSource::InnerDreams},
      {birthDayNum, KarmicDebtSource::BirthDay}};
  KarmicDebtResult res;
  // Every entry is tested in order and a later match replaces an earlier one, so the last source
  // wins: a destiny total of 13 with a birth day of 16 gives 16 from BirthDay. With no match, res
  // is returned as constructed.
  for (const auto& [value, source] : tested) {
    if (value == 13 || value == 14 || value == 16 || value == 19) {
      res.number = value;
      res.source = source;
    }
  }
  return res;
}

KarmicDebtResult karmicDebt(const NumerologyReading& r, const QDate&) {
  const Names n(r);
  // The tests use unreduced totals and the karmic sum, since a reduced number can never be 13, 14,
  // 16 or 19.
  return karmicDebtFrom(lifePathOf(r).karmicSum, destinyOf(n).total, soulUrgeOf(n).total,
                        innerDreamsOf(n).total, birthdayOf(r).number);
}

ChallengesResult challenges(const NumerologyReading& r, const QDate&) { return challengesOf(r); }
PinnaclesResult pinnacles(const NumerologyReading& r, const QDate&) { return pinnaclesOf(r); }

LifePathPeriodsResult lifePathPeriods(const NumerologyReading& r, const QDate& today) {
  return lifePathPeriodsOf(r, today);
}
PersonalYearResult personalYear(const NumerologyReading& r, const QDate& today) {
  return personalYearOf(r, today);
}
PersonalNumberResult personalMonth(const NumerologyReading& r, const QDate& today) {
  return personalMonthOf(r, today);
}
PersonalNumberResult personalDay(const NumerologyReading& r, const QDate& today) {
  return personalDayOf(r, today);
}

EssenceResult essence(const NumerologyReading& r, const QDate& today) {
  return essenceOf(r, Names(r), today);
}

PersonalAspectsResult personalAspects(const NumerologyReading& r, const QDate&) {
  return personalAspectsOf(Names(r));
}

AllNumbers computeAll(const NumerologyReading& r, const QDate& today) {
  // One Names serves every name-based result, and maturity, the bridges and karmic debt are built
  // from the results computed just before them.
  const Names n(r);
  AllNumbers all;
  all.lifePath = lifePathOf(r);
  all.birthday = birthdayOf(r);
  all.destiny = destinyOf(n);
  all.soulUrge = soulUrgeOf(n);
  all.innerDreams = innerDreamsOf(n);
  all.maturity = maturityFrom(all.lifePath.number, all.destiny.number);
  all.hiddenPassion = hiddenPassionOf(n);
  all.karmicLessons = karmicLessonsOf(n);
  all.subconsciousSelf = subconsciousSelfOf(n);
  all.balance = balanceOf(r);
  all.rationalThought = rationalThoughtOf(r, n);
  all.leBridge = bridgeFrom(all.destiny.number, all.lifePath.number);
  all.hpBridge = bridgeFrom(all.soulUrge.number, all.innerDreams.number);
  all.karmicDebt = karmicDebtFrom(all.lifePath.karmicSum, all.destiny.total, all.soulUrge.total,
                                  all.innerDreams.total, all.birthday.number);
  all.challenges = challengesOf(r);
  all.pinnacles = pinnaclesOf(r);
  all.lifePathPeriods = lifePathPeriodsOf(r, today);
  all.personalYear = personalYearOf(r, today);
  all.personalMonth = personalMonthOf(r, today);
  all.personalDay = personalDayOf(r, today);
  all.essence = essenceOf(r, n, today);
  all.personalAspects = personalAspectsOf(n);
  return all;
}

}  // namespace numerology
