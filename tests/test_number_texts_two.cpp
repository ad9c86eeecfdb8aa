/*
 * Checks NumberTextsTwo's keyed tables and general descriptions, the captions from
 * numerology::entry, and the heading builders in numtextsref::two. It then runs NumerologyEngine
 * over many birth dates to confirm that the headings it builds equal the reference. tables() pairs
 * each lookup function with the keys that must have a row, and each lookup is compared with the
 * string-keyed textFor(id, key) view. Each reference opening becomes its own data row for the
 * paragraph checks. The heading tests first check a few exact strings and then rebuild every age
 * span arithmetically.
 */
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include "testsupport_core.h"

#include "numerology/NumberCatalogue.h"
#include "numerology/NumberTextsTwo.h"
#include "numerology/NumerologyEngine.h"
#include "numtextsref.h"

namespace T = NumberTextsTwo;
namespace R = numtextsref::two;

namespace {

// Uses the same rule as the other suite's counter: terminal punctuation counts only when
// whitespace or the end of the text follows it.
int sentenceCount(const QString& text) {
  static const QRegularExpression end(QStringLiteral("[.!?](\\s|$)"));
  return int(text.count(end));
}

// Checks each UTF-16 unit, so CR, LF and tab fail along with anything past tilde; an empty string
// passes.
bool isPlainAscii(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  }
  return true;
}

using TextOf = QString (*)(int);

// Every keyed table with the keys that must have a row.
struct Table {
  const char* name;
  TextOf text;
  // Keys that must give a non-empty text; every other key must give an empty one.
  QList<int> keys;
};

const QList<int> kOneToNine = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const QList<int> kWithMasters = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22};

using N = numerology::NumberId;
// Read the caption fields of the catalogue entry for an id, for the exact-string checks in
// fixedTexts.
QString title(N id) { return numerology::entry(id).title; }
QString heading(N id) { return numerology::entry(id).heading; }

QList<Table> tables() {
  // Only the challenge table includes 0, and it stops at 8; period descriptions have keys 1 to 3
  // only, and planes and their headings have 1 to 4.
  return {
      {"challenge", T::challengeText, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"pinnacle", T::pinnacleText, kWithMasters},
      {"life path periods", T::periodsText, kWithMasters},
      {"period description", T::periodDescription, {1, 2, 3}},
      {"personal year", T::personalYearText, kOneToNine},
      {"personal month", T::personalMonthText, kOneToNine},
      {"personal day", T::personalDayText, kOneToNine},
      {"essence", T::essenceText, kWithMasters},
      {"plane", T::planeText, {1, 2, 3, 4}},
      {"plane heading", T::planeHeading, {1, 2, 3, 4}},
  };
}

}  // namespace

class TestNumberTextsTwo : public QObject {
  Q_OBJECT
 private slots:
  // Each text opens with exactly its given words and goes on into a real
  // paragraph of plain sentences.
  void textsOpenWithTheirWords_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("words");
    for (const R::OpeningWords& row : R::openingWords()) {
      const QByteArray tag = row.number.toUtf8() + ' ' + QByteArray::number(row.key);
      QTest::newRow(tag.constData()) << row.number << row.key << row.words;
    }
  }
  void textsOpenWithTheirWords() {
    QFETCH(QString, number);
    QFETCH(int, key);
    QFETCH(QString, words);
    // Reads through the string-keyed view, so a row the view does not route to fails here.
    const QString text = T::textFor(number, key);
    QVERIFY2(text.startsWith(words), qPrintable(text.left(words.size() + 20)));
    // The text must go on for more than 200 characters past its opening, which also makes
    // rest.at(1) below valid.
    QVERIFY2(text.size() > words.size() + 200, "the paragraph barely goes on");
    QVERIFY2(sentenceCount(text) >= 4, qPrintable(text));
    QVERIFY2(text.endsWith(u'.'), qPrintable(text.right(30)));
    // Unlike NumberTextsOne's texts these must be single lines, since isPlainAscii rejects CR and
    // LF.
    QVERIFY2(isPlainAscii(text), "line break or character outside plain ASCII");
    // The only doubled blanks are those the opening words carry.
    QCOMPARE(text.mid(words.size()).indexOf(QLatin1String("  ")), -1);
    // The continuation starts as a sentence or runs on from the opening.
    // (The third pinnacle's form of row 3 has no blank there: see below.)
    if (number == QLatin1String(T::PinnacleThird)) return;
    QString rest = text.mid(words.size());
    // Opening words that stop mid-sentence may be followed by a comma, which is dropped first:
    // "You are" continued as ", and" leaves " and", a blank and then a lower-case letter.
    if (!words.endsWith(u'.') && rest.startsWith(u',')) rest.remove(0, 1);
    QVERIFY(rest.startsWith(u' '));
    if (words.endsWith(u'.'))
      QVERIFY(rest.at(1).isUpper());
    else
      QVERIFY(rest.at(1).isLower() || rest.at(1).isDigit());
  }

  // Every row the tables need exists and has its opening words; a value
  // without a row, or out of any range, gives an empty text.
  void rowsExactlyWhereValuesHaveThem() {
    QSet<QString> opened;
    // Each entry is the table id with the key's digits appended; the size check below fails if the
    // reference lists any id and key twice.
    for (const R::OpeningWords& row : R::openingWords())
      opened.insert(row.number + QString::number(row.key));
    QCOMPARE(opened.size(), R::openingWords().size());

    for (const Table& table : tables()) {
      // Every key from -3 to 30 must give text exactly when it is in the table's list, so a row
      // added or lost at any of those keys fails.
      for (int key = -3; key <= 30; ++key) {
        const bool hasRow = table.keys.contains(key);
        QVERIFY2(table.text(key).isEmpty() != hasRow,
                 qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(table.name)).arg(key)));
      }
      for (int key : {-2147483647 - 1, 2147483647, 33, 100}) QVERIFY(table.text(key).isEmpty());
    }
    // Personal year, month and day 11 and 22, Essence 0 and period 0.
    QVERIFY(T::personalYearText(11).isEmpty() && T::personalYearText(22).isEmpty());
    QVERIFY(T::personalMonthText(11).isEmpty() && T::personalMonthText(22).isEmpty());
    QVERIFY(T::personalDayText(11).isEmpty() && T::personalDayText(22).isEmpty());
    QVERIFY(T::essenceText(0).isEmpty());
    QVERIFY(T::periodDescription(0).isEmpty() && T::periodsText(0).isEmpty());

    // The named lookups and the one view give the same texts, and every
    // text with a row has its opening words in the table.
    const QList<std::pair<const char*, TextOf>> byId = {
        {T::Challenge, T::challengeText},
        {T::Pinnacle, T::pinnacleText},
        {T::LifePathPeriods, T::periodsText},
        {T::PeriodDescription, T::periodDescription},
        {T::PersonalYear, T::personalYearText},
        {T::PersonalMonth, T::personalMonthText},
        {T::PersonalDay, T::personalDayText},
        {T::Essence, T::essenceText},
        {T::Plane, T::planeText}};
    for (const auto& [id, text] : byId) {
      // Keys 0 to 22 reach every row of these tables; textFor must return the named lookup's text,
      // and each non-empty text must have an opening in the reference.
      for (int key = 0; key <= 22; ++key) {
        const QString name = QLatin1String(id);
        QCOMPARE(T::textFor(name, key), text(key));
        if (!text(key).isEmpty()) QVERIFY2(opened.contains(name + QString::number(key)), id);
      }
    }
    // An unknown id gives an empty text, and period descriptions have no general description of
    // their own.
    QVERIFY(T::textFor(QStringLiteral("Nothing"), 1).isEmpty());
    QVERIFY(T::textFor(QLatin1String(T::PeriodDescription), T::GeneralDescription).isEmpty());
  }

  // The general descriptions are reached through the one view too, and no two
  // texts are the same (a table wired to another number's rows shows here).
  void descriptionsAndNoSharedTexts() {
    // The plane table's general description is personalAspectsDescription.
    const QList<std::pair<const char*, QString>> descriptions = {
        {T::Challenge, T::challengeDescription()},
        {T::Pinnacle, T::pinnacleDescription()},
        {T::LifePathPeriods, T::periodsDescription()},
        {T::PersonalYear, T::personalYearDescription()},
        {T::PersonalMonth, T::personalMonthDescription()},
        {T::PersonalDay, T::personalDayDescription()},
        {T::Essence, T::essenceDescription()},
        {T::Plane, T::personalAspectsDescription()}};
    for (const auto& [id, text] : descriptions)
      QCOMPARE(T::textFor(QLatin1String(id), T::GeneralDescription), text);

    // Each opening row's text goes into a set, so two rows with the same text would leave the set
    // smaller than the count; PinnacleThird rows are left out of both.
    QSet<QString> seen;
    int count = 0;
    for (const R::OpeningWords& row : R::openingWords()) {
      if (row.number == QLatin1String(T::PinnacleThird)) continue;
      seen.insert(T::textFor(row.number, row.key));
      ++count;
    }
    QCOMPARE(seen.size(), count);
  }

  // Captions and heading lines, with their exact blanks.
  void fixedTexts_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* tag, const QString& actual, const char* expected) {
      QTest::newRow(tag) << actual << QString::fromUtf8(expected);
    };
    // Trailing blanks and line ends are part of each expected string: the challenge line ends in
    // one blank, the day heading in none, and the pinnacle title in CR LF.
    row("challenge title", title(N::Challenge), "Challenge Number");
    row("challenge line", heading(N::Challenge), "Your Challenge Numbers are: ");
    row("pinnacle title", title(N::PinnaclePhases), "Pinnacle Phases\r\n");
    row("pinnacle heading", heading(N::PinnaclePhases), "Pinnacle Phases");
    row("periods title", title(N::LifePathPeriods), "LifePath Periods");
    row("periods heading", heading(N::LifePathPeriods), "Your Current LifePath Period Number is: ");
    row("year title", title(N::PersonalYear), "Personal Year");
    row("year heading", heading(N::PersonalYear), "Your Personal Year is: ");
    row("month title", title(N::PersonalMonth), "Personal Month");
    row("month heading", heading(N::PersonalMonth), "Your Personal Month Number is: ");
    row("day title", title(N::PersonalDay), "Personal Day");
    row("day heading", heading(N::PersonalDay), "Your Personal Day is:");
    row("essence title", title(N::Essence), "Essence");
    row("essence heading", heading(N::Essence), "Your Essence Number is: ");
    row("aspects title", title(N::PersonalAspects), "Personal Aspects");
    row("aspects dominant", heading(N::PersonalAspects), "Your Planes of Expression is towards ");
    row("aspects list", T::personalAspectsListLine(), "Your Personal Aspects: ");
    row("physical heading", T::planeHeading(T::PhysicalPlane),
        "Plane of expression: Physical (body):");
    row("mental heading", T::planeHeading(T::MentalPlane), "Planes of expression: Mental (mind): ");
    row("emotional heading", T::planeHeading(T::EmotionalPlane),
        "Plane of Expression: Emotional (heart): ");
    row("intuitive heading", T::planeHeading(T::IntuitivePlane),
        "Plane of Expression: Intuitive (spirit):");
    row("first challenge 0", R::challengeHeading(1, 0), "First Challenge Number is 0");
    row("fourth challenge 8", R::challengeHeading(4, 8), "Fourth Challenge Number is 8");
    // Value 4 ends the third pinnacle heading with two blanks and 22 with one, although both name
    // ages 42-50.
    row("third pinnacle 4", R::pinnacleHeadingText(3, 4), "Third Pinnacle from age 42-50 is  ");
    row("third pinnacle 22", R::pinnacleHeadingText(3, 22), "Third Pinnacle from age 42-50 is ");
    row("fourth pinnacle 7", R::pinnacleHeadingText(4, 7),
        "Fourth Pinnacle from age 48 & beyond is ");
    // Life Path 4's first two periods end at 23 and 59, so the second runs from 24 to 59.
    row("period 2 of 4", R::periodHeadingText(2, 4), "Life Path Period 2 from age 24 - 59 is ");
  }
  void fixedTexts() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
  }

  // The challenge headings name the challenge and end in the key's digit.
  void challengeHeadings() {
    const char* const ordinals[] = {"First", "Second", "Third", "Fourth"};
    for (int k = 1; k <= 4; ++k) {
      for (int key = 0; key <= 8; ++key)
        QCOMPARE(R::challengeHeading(k, key), QLatin1String(ordinals[k - 1]) +
                                                  QLatin1String(" Challenge Number is ") +
                                                  QString::number(key));
    }
    // Ordinals outside 1 to 4 and keys outside 0 to 8 give an empty heading.
    for (const auto& [k, key] : QList<std::pair<int, int>>{{0, 1}, {5, 1}, {1, -1}, {1, 9}})
      QVERIFY(R::challengeHeading(k, key).isEmpty());
  }

  // Each pinnacle heading names the span its own value gives: 0 to 36 - v,
  // 37 - v to 45 - v, 46 - v to 54 - v, 55 - v on; 11 as 2, 22 as 4.
  void pinnacleHeadingSpans() {
    for (int v : kWithMasters) {
      // Master numbers take the span of their reduced value, 11 as 2 and 22 as 4. For v = 7 the
      // spans are 0-29, 30-38, 39-47 and 48 on, matching the fixed fourth pinnacle heading.
      const int s = v == 11 ? 2 : v == 22 ? 4 : v;
      // Only v == 4 gets the extra blank on the third heading; 22 shares its ages but not the
      // blank.
      const QString expected[4] = {
          QStringLiteral("First Pinnacle from age 0-%1 years is ").arg(36 - s),
          QStringLiteral("Second Pinnacle from age %1-%2 is ").arg(37 - s).arg(45 - s),
          QStringLiteral("Third Pinnacle from age %1-%2 is ").arg(46 - s).arg(54 - s) +
              (v == 4 ? QStringLiteral(" ") : QString()),
          QStringLiteral("Fourth Pinnacle from age %1 & beyond is ").arg(55 - s)};
      for (int k = 1; k <= 4; ++k) QCOMPARE(R::pinnacleHeadingText(k, v), expected[k - 1]);
    }
    // Pinnacle numbers outside 1 to 4 and values without a row, such as 0, 10 or 33, give an empty
    // heading.
    for (const auto& [k, v] : QList<std::pair<int, int>>{{0, 1}, {5, 1}, {1, 0}, {1, 10}, {2, 33}})
      QVERIFY(R::pinnacleHeadingText(k, v).isEmpty());
  }

  // The period headings follow each Life Path value's bounds; 11 and 22 take
  // those of 1.
  void periodHeadings() {
    // Row i holds the ages at which Life Path i's first and second periods end; row 0 is filler so
    // the table can be indexed by value. For Life Path 3 the headings read 0 - 24, 25 - 51 and 52
    // on.
    const int bounds[10][2] = {{0, 0},   {26, 53}, {25, 52}, {24, 51}, {23, 59},
                               {31, 58}, {30, 57}, {29, 56}, {28, 55}, {27, 54}};
    for (int l : kWithMasters) {
      const int row = l > 9 ? 1 : l;
      const int e1 = bounds[row][0], e2 = bounds[row][1];
      QCOMPARE(R::periodHeadingText(1, l),
               QStringLiteral("Life Path Period 1 from age 0 - %1 is ").arg(e1));
      QCOMPARE(R::periodHeadingText(2, l),
               QStringLiteral("Life Path Period 2 from age %1 - %2 is ").arg(e1 + 1).arg(e2));
      QCOMPARE(R::periodHeadingText(3, l),
               QStringLiteral("Life Path Period 3 from age %1 on is ").arg(e2 + 1));
    }
    // Period numbers outside 1 to 3 and Life Paths without a row give an empty heading.
    for (const auto& [p, l] : QList<std::pair<int, int>>{{0, 1}, {4, 1}, {1, 0}, {1, 10}, {2, 33}})
      QVERIFY(R::periodHeadingText(p, l).isEmpty());
  }

  // The headings the engine builds for challenges, pinnacles and periods
  // are the reference text, over every day and month of a run of years.
  void engineHeadingsMatchTheReference() {
    // A fixed date is passed to every engine call, so the results do not depend on when the test
    // runs.
    const QDate today(2026, 12, 10);
    const QStringList months = {"January",   "February", "March",    "April",
                                "May",       "June",     "July",     "August",
                                "September", "October",  "November", "December"};
    QSet<int> pinnacleValues, lifePaths;
    // Covers the years 1900 to 2050 in steps of 7, each with all twelve months and days 1 to 31,
    // so dates such as February 30 are fed in too.
    for (int year = 1900; year <= 2050; year += 7) {
      for (const QString& month : months) {
        for (int day = 1; day <= 31; ++day) {
          const numerology::NumerologyReading r{
              QStringLiteral("ANN"), QString(), QStringLiteral("LEE"),
              QString::number(day),  month,     QString::number(year)};
          const numerology::ChallengesResult c = numerology::challenges(r, today);
          for (int k = 0; k < 4; ++k)
            QCOMPARE(c.headings[k], R::challengeHeading(k + 1, c.challenge[k]));
          const numerology::PinnaclesResult p = numerology::pinnacles(r, today);
          for (int k = 0; k < 4; ++k) {
            QCOMPARE(p.pinnacle[k].heading, R::pinnacleHeadingText(k + 1, p.pinnacle[k].value));
            pinnacleValues.insert(p.pinnacle[k].value);
          }
          const numerology::LifePathPeriodsResult l = numerology::lifePathPeriods(r, today);
          for (int k = 0; k < 3; ++k)
            QCOMPARE(l.period[k].heading, R::periodHeadingText(k + 1, l.lifePath));
          lifePaths.insert(l.lifePath);
        }
      }
    }
    // Every value the reference has a heading for was met.
    for (int v : kWithMasters) {
      QVERIFY2(pinnacleValues.contains(v), qPrintable(QString::number(v)));
      QVERIFY2(lifePaths.contains(v), qPrintable(QString::number(v)));
    }
  }

  // The third pinnacle prints row 3 without the blank after "creatively."
  // and follows row 1 with one more line end; the others print the rows.
  void pinnacleParagraphs() {
    const QString row3 = T::pinnacleText(3);
    const QString variant = T::pinnacleThirdRowThree();
    // The third pinnacle's row 3 is exactly one character shorter, and putting the blank back
    // after "creatively." rebuilds the plain row.
    QCOMPARE(variant.size(), row3.size() - 1);
    QVERIFY(variant.contains(QLatin1String("creatively.Your")));
    QCOMPARE(QString(variant).replace(QLatin1String("creatively."), QLatin1String("creatively. ")),
             row3);
    QCOMPARE(T::pinnacleParagraph(3, 3), variant);
    // Row 1 under the third pinnacle gains one CR LF at its end.
    QCOMPARE(T::pinnacleParagraph(3, 1), T::pinnacleText(1) + QLatin1String("\r\n"));
    // Every other pinnacle and value, including 22 under the third pinnacle, gives the plain row
    // unchanged.
    for (int k : {1, 2, 4}) {
      for (int v : kWithMasters) QCOMPARE(T::pinnacleParagraph(k, v), T::pinnacleText(v));
    }
    QCOMPARE(T::pinnacleParagraph(3, 22), T::pinnacleText(22));
    // Pinnacle numbers 0 and 5 and the value 10 give empty paragraphs.
    QVERIFY(T::pinnacleParagraph(0, 1).isEmpty());
    QVERIFY(T::pinnacleParagraph(5, 1).isEmpty());
    QVERIFY(T::pinnacleParagraph(3, 10).isEmpty());
  }
};

AURAVANE_MODEL_TEST_MAIN(TestNumberTextsTwo)
#include "test_number_texts_two.moc"
