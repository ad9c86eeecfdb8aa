/*
 * Tests the numerology arithmetic, the lookup tables, the saved-reading file format and the report
 * content, all without opening a window. The Life Path and Destiny rows trace totals digit by
 * digit, including the kept totals 11 and 22 and the 16-bit limit on a name's total. The file
 * tests build byte images with the same encoding the file uses. They check those images against
 * encode, decode, save and load, including refusals and a save into a folder that cannot be
 * written. The last two tests run a decoded reading through the state object and into the report,
 * so they depend on the same rules as the form.
 */
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include "platform/Cp1252.h"
#include "shell/Calendar.h"
#include "shell/modTextEncoding.h"
#include "tarot_numerology/TarotNumerologyNumbers.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"
#include "tarot_numerology/TarotNumerologyReportContent.h"
#include "tarot_numerology/TarotNumerologyState.h"
#include "tarot_numerology/TarotNumerologyTables.h"
#include "testsupport_core.h"

using namespace tarotnumerology;
namespace File = TarotNumerologyReadingFile;

namespace {

// Builds one line exactly as a reading file stores it: the text goes through EncodeText, is turned
// into cp1252 bytes and gets a CR LF ending. The tests reuse it so that expected bytes never
// restate the encoding by hand.
QByteArray encodedLine(const QString& value) {
  return platform::cp1252::toBytes(modTextEncoding::EncodeText(value)) + "\r\n";
}

// Concatenates one encoded line per value in order; an empty list gives an empty array, which the
// decode rows use as the empty file.
QByteArray fileOf(const QStringList& values) {
  QByteArray out;
  for (const QString& v : values) out += encodedLine(v);
  return out;
}

// Returns an empty path when the file cannot be opened, so a caller that compares or loads the
// result fails instead of reading an older file. The QFile closes, and so flushes, when it goes
// out of scope at the return.
QString writeTemp(const QString& name, const QByteArray& bytes) {
  const QString path = testsupport::tempDir() + QLatin1Char('/') + name;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return QString();
  f.write(bytes);
  return path;
}

}  // namespace

class TestTarotNumerologyNumbers : public QObject {
  Q_OBJECT
 private slots:
  // Worked rows: 29 gives 11, which is kept; 38 gives 11; 1993 gives 22; 33 gives 3 + 3 = 6
  // because 33 is not kept; 49 gives 13 and then 4. 1999 gives 28, then 10, then 1. 32767, the
  // largest qint16, gives 25 and then 7, and -5 comes out as 5.
  void reduceNumber_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    for (auto [n, e] : std::initializer_list<std::pair<int, int>>{{0, 0},
                                                                  {9, 9},
                                                                  {10, 1},
                                                                  {11, 11},
                                                                  {22, 22},
                                                                  {29, 11},
                                                                  {38, 11},
                                                                  {56, 11},
                                                                  {1993, 22},
                                                                  {33, 6},
                                                                  {49, 4},
                                                                  {1999, 1},
                                                                  {2999, 2},
                                                                  {32767, 7},
                                                                  {-5, 5}})
      QTest::addRow("%d", n) << n << e;
  }
  // The result is also stored back into the caller's variable.
  void reduceNumber() {
    QFETCH(int, n);
    QFETCH(int, expected);
    // ReduceNumber works on a qint16 variable, so the row's int is narrowed first; every row lies
    // within the 16-bit range.
    qint16 v = qint16(n);
    QCOMPARE(int(ReduceNumber(v)), expected);
    // Checks the write-back described above: the variable itself now holds the reduced value.
    QCOMPARE(int(v), expected);
  }

  // The day and year parts are reduced once only, and only the total is
  // looked at for 11 and 22.
  void lifePath_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("expected");
    // Day 1, January 1 and 1970 counting 8 make 10, which reduces to 1.
    QTest::newRow("1 January 1970") << "1"
                                    << "January"
                                    << "1970" << 1;
    // February counts 2, so the total is 1 + 2 + 8 = 11, and it is kept as it stands.
    QTest::newRow("1 February 1970: total 11") << "1"
                                               << "February"
                                               << "1970" << 11;
    // August counts 8 and 1979 counts 8, so 6 + 8 + 8 = 22 is kept.
    QTest::newRow("6 August 1979: total 22") << "6"
                                             << "August"
                                             << "1979" << 22;
    // 2 + 9 + 10 = 21, which reduces to 3.
    QTest::newRow("29 September 1999: day 2, year 10") << "29"
                                                       << "September"
                                                       << "1999" << 3;
    // 2 + 3 + 8 = 13, which reduces to 4; had the day counted 11, the total would have been 22.
    QTest::newRow("29th counts 2, not 11") << "29"
                                           << "March"
                                           << "1970" << 4;
    // 1 + 2 + 8 = 11; had the day counted 10, the total would have been 20.
    QTest::newRow("19th counts 1, not 10") << "19"
                                           << "February"
                                           << "1970" << 11;
    // 31 counts 4 and 4 + 2 + 8 = 14 gives 5: the day's digits are used with no check against the
    // month's length.
    QTest::newRow("31 February is not checked") << "31"
                                                << "February"
                                                << "1970" << 5;
    // 8 + 1 + 10 = 19, then 10, then 1.
    QTest::newRow("1999 keeps 10: total 19") << "8"
                                             << "January"
                                             << "1999" << 1;
    // 9 + 9 + 10 = 28, then 10, then 1.
    QTest::newRow("total 28") << "9"
                              << "September"
                              << "1999" << 1;
    // 9 + 9 + 4 (1993: 22, then 2 + 2): a master total, so September's 9
    // shows; with any other digit for September the total is no longer 22.
    QTest::newRow("9 September 1993: total 22") << "9"
                                                << "September"
                                                << "1993" << 22;
    QTest::newRow("total 22 from 4 + 8 + 10") << "4"
                                              << "August"
                                              << "1999" << 22;
    QTest::newRow("total 11 from 2 + 1 + 8") << "29"
                                             << "October"
                                             << "1970" << 11;
    // 2050 counts 7, so 1 + 1 + 7 = 9.
    QTest::newRow("October counts 1") << "1"
                                      << "October"
                                      << "2050" << 9;
    // Day 12 counts 3 and 1900 counts 1, so 3 + 3 + 1 = 7.
    QTest::newRow("December counts 3") << "12"
                                       << "December"
                                       << "1900" << 7;
    // The month name is matched with its case, so "january" adds 0 and the total is 1 + 0 + 8 = 9.
    QTest::newRow("a month name in lower case counts 0") << "1"
                                                         << "january"
                                                         << "1970" << 9;
  }
  void lifePath() {
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, expected);
    QCOMPARE(int(Life_Path_Number(day, month, year)), expected);
  }

  // Every date the lists offer gives a number that has a page.
  void lifePathOverEveryListedDate() {
    // The numbers that have a page: 1 to 9 and the kept totals 11 and 22.
    const QSet<int> valid = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22};
    QSet<int> seen;
    // Walks every combination of the day, month and year lists the form offers, so no choosable
    // date can land on a number without a page.
    for (const QString& d : shell::dayEntries())
      for (const QString& m : shell::monthNames())
        for (const QString& y : shell::yearEntries()) {
          const int lp = Life_Path_Number(d, m, y);
          // Stops at the first date outside the set and names the date and its number.
          if (!valid.contains(lp))
            QFAIL(qPrintable(QStringLiteral("%1 %2 %3 gives %4").arg(d, m, y).arg(lp)));
          seen.insert(lp);
        }
    // The set of numbers reached must equal the valid set, so every page can be reached from some
    // listed date.
    QCOMPARE(seen, valid);
  }

  void destiny_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // a, b and c count 1, 2 and 3, making 6.
    QTest::newRow("abc") << "abc" << 6;
    QTest::newRow("ABC") << "ABC" << 6;
    // The digits and the blank add nothing, so the total is the same as for "Abc".
    QTest::newRow("digits and blanks count nothing") << "Abc 123" << 6;
    // 1 + 2 + 5 = 8.
    QTest::newRow("Abe") << "Abe" << 8;
    QTest::newRow("total 29 gives 11") << "RRIB" << 11;  // 9 + 9 + 9 + 2
    QTest::newRow("total 22 stays") << "RRD" << 22;      // 9 + 9 + 4
    // J, o and s count 1, 6 and 1 for 8, and the accented letter adds 0.
    QTest::newRow("accented letters count nothing") << QString::fromUtf8("Jos\u00e9") << 8;
    QTest::newRow("dotless i is not I") << QString::fromUtf8("\u0131") << 0;
    QTest::newRow("long s is not S") << QString::fromUtf8("\u017f") << 0;
    QTest::newRow("digits only") << "1234" << 0;
    QTest::newRow("another script") << QString::fromUtf8("\u03a9\u03bc\u03ad\u03b3\u03b1") << 0;
    QTest::newRow("empty") << "" << 0;
    // 3640 nines make 32760; G brings the total to 32767, and a further A
    // would carry it past, so it is not added.
    QTest::newRow("16-bit total") << (QString(3640, QLatin1Char('r')) + QStringLiteral("gA")) << 7;
    QTest::newRow("past 16 bits") << QString(5000, QLatin1Char('R')) << 9;
  }
  void destiny() {
    QFETCH(QString, name);
    QFETCH(int, expected);
    QCOMPARE(int(Destiny_Number(name)), expected);
    // hasCountedLetter must agree with the Destiny total: a name counts a letter exactly when its
    // number is non-zero.
    QCOMPARE(hasCountedLetter(name), expected != 0);
  }

  // The input check looks at the name alone, as the form's box holds it: the
  // empty box first, then a name that has no Destiny number.
  void inputCheck_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("refusal");  // empty: the reading may begin
    // This refusal covers every non-empty name with no letter from A to Z, blanks included.
    const QString noLetter = "Please Enter A Name With At Least One Letter From A To Z";
    QTest::newRow("empty") << ""
                           << "Please Enter Your Name";
    QTest::newRow("blanks") << "   " << noLetter;
    QTest::newRow("digits") << "1234" << noLetter;
    QTest::newRow("another script")
        << QString::fromUtf8("\u03a9\u03bc\u03ad\u03b3\u03b1") << noLetter;
    QTest::newRow("one letter among blanks") << " a "
                                             << "";
    QTest::newRow("ordinary") << "Ann Lee"
                              << "";
  }
  void inputCheck() {
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    // The date parts hold a fixed valid date, so only the name can cause a refusal.
    const Reading r{name, QStringLiteral("1"), QStringLiteral("January"), QStringLiteral("1970")};
    // value_or turns "no refusal" into the empty string that the rows use for an accepted name.
    QCOMPARE(firstRefusal(r).value_or(QString()), refusal);
  }

  // What the pages rely on: each number's card count is the size of its set,
  // and every text a page shows is there.
  void tablesAgree() {
    // Checks each number that has a page: its row, its card set and every text that page shows.
    for (int n : modTarotNumerology::numbers()) {
      const modTarotNumerology::NumberRow* row = modTarotNumerology::numberRow(n);
      QVERIFY(row);
      const auto set = modTarotNumerology::cardSet(n);
      // The row's card count must equal the size of its set, because paging stops at that count.
      QCOMPARE(int(set.size()), row->cardCount);
      QVERIFY(!modTarotNumerology::lifePathText(n).isEmpty());
      QVERIFY(!modTarotNumerology::destinyText(n).isEmpty());
      // The planet text is found by the planet name stored in the number's row.
      QVERIFY(!modTarotNumerology::planetText(QString::fromLatin1(row->planet)).isEmpty());
      for (const auto& c : set) {
        // Each card description must be between 196 and 654 characters long; a failure names the
        // card.
        QVERIFY2(c.description.size() >= 196 && c.description.size() <= 654, qPrintable(c.name));
        // Each card's deck position must lie between 0 and 77 inclusive.
        QVERIFY(c.deckCard >= 0 && c.deckCard <= 77);
      }
    }
    // Numbers with no page, including the unkept 33 and a negative, give no row and an empty set.
    for (int n : {0, 10, 12, 21, 33, -1}) {
      QVERIFY(!modTarotNumerology::numberRow(n));
      QVERIFY(modTarotNumerology::cardSet(n).empty());
    }
    // The High Priestess is one card in the sets of 2 and 5.
    const auto two = modTarotNumerology::cardSet(2), five = modTarotNumerology::cardSet(5);
    // Both sets hold the same card at index 1, so its name, description and deck position must all
    // match.
    QCOMPARE(two[1].name, five[1].name);
    QCOMPARE(two[1].description, five[1].description);
    QCOMPARE(two[1].deckCard, five[1].deckCard);
  }

  // The file holds exactly four encoded lines ending in CR LF.
  void fileBytes() {
    const QByteArray bytes = File::encode({QStringLiteral("Ann Lee"), QStringLiteral("6"),
                                           QStringLiteral("August"), QStringLiteral("1979")});
    QCOMPARE(bytes, fileOf({"Ann Lee", "6", "August", "1979"}));
    QCOMPARE(bytes.left(3), QByteArray("\x96\xC3\xC3"));  // "Ann" raised by 85
    // Exactly four CR LF pairs, so encode adds no header and no trailing blank line.
    QCOMPARE(bytes.count("\r\n"), 4);
  }

  void fileRoundTrip() {
    // The name has a hyphen, an apostrophe and a blank, and the day has two digits, so all of
    // these must survive the encoding both ways.
    const Reading r{QStringLiteral("Mary-Ann O'Neil"), QStringLiteral("29"),
                    QStringLiteral("September"), QStringLiteral("1999")};
    const QString path = testsupport::tempDir() + QStringLiteral("/round.tnm");
    // save reports a SaveOutcome rather than a bool; Saved is the only outcome expected here.
    QCOMPARE(File::save(path, r), platform::SaveOutcome::Saved);
    const auto back = File::load(path);
    QVERIFY(back);
    QCOMPARE(back->name, r.name);
    QCOMPARE(back->day, r.day);
    QCOMPARE(back->month, r.month);
    QCOMPARE(back->year, r.year);
  }

  // A save that cannot be made says so and leaves the old file whole.
  void failedSaveKeepsOldFile() {
    // Writes an old reading into a subfolder and then takes write permission away from the folder
    // only; the old file keeps its own permissions.
    const QString dir = testsupport::tempDir() + QStringLiteral("/locked");
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/old.tnm");
    const QByteArray old = fileOf({"Old", "1", "January", "1970"});
    QCOMPARE(writeTemp(QStringLiteral("locked/old.tnm"), old), path);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    const platform::SaveOutcome saved =
        File::save(path, {QStringLiteral("New"), QStringLiteral("2"), QStringLiteral("May"),
                          QStringLiteral("1980")});
    // Restores the folder's permissions before any check, because a failing QCOMPARE returns at
    // once and the temporary folder must stay removable.
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A user whose writes ignore folder permissions can still save, so the test cannot prove
    // anything for that user and is skipped.
    if (saved == platform::SaveOutcome::Saved) QSKIP("the folder cannot be locked for this user");
    // The refusal must name the folder, and the old file's bytes must come back unchanged.
    QCOMPARE(saved, platform::SaveOutcome::FolderNotPermitted);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
  }

  void fileDecode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("name");
    const QByteArray good = fileOf({"Ann", "6", "August", "1979"});
    QTest::newRow("good") << good << true << "Ann";
    // LF, CR and CR LF line ends are all accepted, and so is a last line with no ending.
    QTest::newRow("LF line ends") << QByteArray(good).replace("\r\n", "\n") << true << "Ann";
    QTest::newRow("CR line ends") << QByteArray(good).replace("\r\n", "\r") << true << "Ann";
    QTest::newRow("no line end at the end") << good.chopped(2) << true << "Ann";
    QTest::newRow("lines after the fourth are ignored")
        << good + encodedLine("anything") << true << "Ann";
    // decode accepts an empty name; refusing it is left to firstRefusal, as in inputCheck.
    QTest::newRow("empty name: the form answers it")
        << fileOf({"", "6", "August", "1979"}) << true << "";
    QTest::newRow("name characters above 170 were dropped when saved")
        << fileOf({QString::fromUtf8("Ren\u00e9e"), "6", "August", "1979"}) << true << "Rene";
    // The refusal rows: the file is too short, a date part is not an entry of its list, the date
    // parts are out of order, or the name holds a control character.
    QTest::newRow("empty file") << QByteArray() << false << "";
    QTest::newRow("three lines") << fileOf({"Ann", "6", "August"}) << false << "";
    QTest::newRow("day not in the list") << fileOf({"Ann", "32", "August", "1979"}) << false << "";
    QTest::newRow("day with a leading zero")
        << fileOf({"Ann", "06", "August", "1979"}) << false << "";
    QTest::newRow("short month name") << fileOf({"Ann", "6", "Sept", "1979"}) << false << "";
    QTest::newRow("year before the list") << fileOf({"Ann", "6", "August", "1899"}) << false << "";
    QTest::newRow("month before day") << fileOf({"Ann", "August", "6", "1979"}) << false << "";
    QTest::newRow("a plain text file decodes to control characters")
        << QByteArray("Ann\r\n6\r\nAugust\r\n1979\r\n") << false << "";
    // Appends one raw byte after the encoded "A", so the name line decodes with a control
    // character in it, followed by three good date lines.
    QTest::newRow("a control character in the name")
        << (platform::cp1252::toBytes(modTextEncoding::EncodeText(QStringLiteral("A"))) +
            char(85 + 7) + "\r\n" + fileOf({"6", "August", "1979"}))
        << false << "";
  }
  void fileDecode() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(QString, name);
    const auto r = File::decode(bytes);
    // decode gives an optional reading; its presence is what the row calls accepted.
    QCOMPARE(bool(r), accepted);
    // The name is checked only for accepted files, since a refused file has no reading.
    if (r) QCOMPARE(r->name, name);
  }

  void fileLoadRefusals() {
    // load refuses a path with no file and a path that is a folder.
    QVERIFY(!File::load(testsupport::tempDir() + QStringLiteral("/missing.tnm")));
    QVERIFY(!File::load(testsupport::tempDir()));  // a folder
    // Larger than 64 KiB, though its first four lines are good.
    QByteArray big = fileOf({"Ann", "6", "August", "1979"});
    // Adding kMaxFileSize bytes makes the file larger than the limit whatever the first four lines
    // weigh. Since lines after the fourth are otherwise ignored, only the size can cause this
    // refusal.
    big += QByteArray(File::kMaxFileSize, char(0xAA));
    QVERIFY(!File::load(writeTemp(QStringLiteral("big.tnm"), big)));
    // The same four lines under the limit load, which shows that the size alone refused the larger
    // file.
    QVERIFY(
        File::load(writeTemp(QStringLiteral("ok.tnm"), fileOf({"Ann", "6", "August", "1979"}))));
  }

  // A saved reading from its bytes to the report's value, with no window:
  // the file's value is checked as a typed one, begins the reading, and the
  // report lists both numbers' sets whole.
  void openedReadingToReport() {
    using Page = tarotnumerology::TarotNumerologyState::Page;
    const std::optional<Reading> opened =
        File::decode(fileOf({"Ann Lee", "29", "September", "1999"}));
    QVERIFY(opened);
    // A decoded reading passes the same input check as one typed into the form.
    QVERIFY(!firstRefusal(*opened));
    tarotnumerology::TarotNumerologyState s;
    s.beginReading(*opened);
    // Records nine spread card numbers; the report must copy them as they are.
    s.recordSpread({8, 11, 0, 22, 77, 39, 70, 2, 46});
    QCOMPARE(s.reading, *opened);
    // beginReading leaves a first card waiting on both pages.
    QVERIFY(s.page(Page::LifePath).firstCardPending && s.page(Page::Destiny).firstCardPending);
    const tarotnumerology::ReportContent report = reportContentOf(s);
    QCOMPARE(report.name, QStringLiteral("Ann Lee"));
    QCOMPARE(report.birthDate, QStringLiteral("29 September 1999"));
    // 29 September 1999 gives 3 (see lifePath_data), and Ann Lee gives 1 + 5 + 5 + 3 + 5 + 5 = 24,
    // which reduces to 6.
    QCOMPARE(report.lifePath.number, QStringLiteral("3"));
    QCOMPARE(report.destiny.number, QStringLiteral("6"));
    // The set of 3 holds four cards and the set of 6 holds three; the report lists each set whole.
    QCOMPARE(int(report.lifePath.cards.size()), 4);
    QCOMPARE(report.lifePath.cards.front().name, QStringLiteral("The Empress - Major Arcana"));
    QCOMPARE(int(report.destiny.cards.size()), 3);
    QCOMPARE(report.destiny.cards.front().name, QStringLiteral("The Devil - Major Arcana"));
    QCOMPARE(report.spreadCards, s.NSSpreadCards);

    // A whole file whose name has no letter is refused by the same check.
    const std::optional<Reading> digits = File::decode(fileOf({"123", "6", "August", "1979"}));
    QVERIFY(digits);
    QCOMPARE(firstRefusal(*digits).value_or(QString()),
             QStringLiteral("Please Enter A Name With At Least One Letter From A To Z"));
    // Begun all the same, it points only the Life Path page anew: the
    // Destiny page keeps the last number, with no first card waiting.
    s.beginReading(*digits);
    // 6 August 1979 gives 22 for the Life Path page.
    QCOMPARE(s.page(Page::LifePath).number, qint16(22));
    QVERIFY(s.page(Page::LifePath).firstCardPending);
    // The Destiny page keeps the number 6 and the count 3 from the reading before.
    QCOMPARE(s.page(Page::Destiny).number, qint16(6));
    QCOMPARE(s.page(Page::Destiny).count, qint16(3));
    QVERIFY(!s.page(Page::Destiny).firstCardPending);
  }

  // The report's reading comes from the state and the tables alone: each
  // block lists every card of its page's number, and a page without a
  // number has empty values.
  void reportReadingOfState() {
    using Page = tarotnumerology::TarotNumerologyState::Page;
    tarotnumerology::TarotNumerologyState s;
    // A fresh state with no reading begun yet.
    const tarotnumerology::ReportContent none = tarotnumerology::reportContentOf(s);
    // The explanation paragraphs appear even when a page has no number; the number, the planet
    // text and the cards are empty.
    QCOMPARE(none.lifePath.explanation, modTarotNumerology::lifePathParagraph());
    QCOMPARE(none.destiny.explanation, modTarotNumerology::destinyParagraph());
    QVERIFY(none.lifePath.number.isEmpty() && none.lifePath.planetText.isEmpty());
    QVERIFY(none.lifePath.cards.empty() && none.destiny.cards.empty());

    // The blanks around the name are trimmed in the report.
    s.beginReading({QStringLiteral(" Ann "), QStringLiteral("5"), QStringLiteral("May"),
                    QStringLiteral("1970")});
    // pointPageAt returns true for a number that has a page, and here it puts 5 and 2 in place of
    // the computed numbers.
    QVERIFY(s.pointPageAt(Page::LifePath, 5));
    QVERIFY(s.pointPageAt(Page::Destiny, 2));
    s.recordSpread({3, 1, 4, 15, 9, 26, 53, 58, 77});
    const tarotnumerology::ReportContent r = tarotnumerology::reportContentOf(s);
    QCOMPARE(r.name, QStringLiteral("Ann"));
    QCOMPARE(r.birthDate, QStringLiteral("5 May 1970"));
    QCOMPARE(r.lifePath.number, QStringLiteral("5"));
    QCOMPARE(r.lifePath.planet, QStringLiteral("Mercury"));
    QCOMPARE(r.lifePath.numberText, modTarotNumerology::lifePathText(5));
    QCOMPARE(r.lifePath.planetText, modTarotNumerology::planetText(QStringLiteral("Mercury")));
    // The set of 5 holds three cards, from Temperance to the Fives.
    QCOMPARE(int(r.lifePath.cards.size()), 3);
    QCOMPARE(r.lifePath.cards.front().name, QStringLiteral("Temperance - Major Arcana"));
    QCOMPARE(r.lifePath.cards.back().name, QStringLiteral("The Fives - Minor Arcana"));
    QCOMPARE(r.destiny.number, QStringLiteral("2"));
    QCOMPARE(r.destiny.bestDays, modTarotNumerology::destinyBestDays(2));  // its trailing blank
    QCOMPARE(r.destiny.numberText, modTarotNumerology::destinyText(2));
    QCOMPARE(r.destiny.cards.front().name, QStringLiteral("Judgement - Major Arcana"));
    QCOMPARE(r.spreadCards, (QList<int>{3, 1, 4, 15, 9, 26, 53, 58, 77}));
  }
};

// Runs the test class under the model-only main, which opens no main window.
AURAVANE_MODEL_TEST_MAIN(TestTarotNumerologyNumbers)
#include "test_tarot_numerology_numbers.moc"
