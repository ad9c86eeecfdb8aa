/*
 * Checks the numerology spread report and the whole tarot-numerology reading report by writing
 * them into a RichTextBox and comparing the box's formatted lines, run by run, with expected lists
 * built from the card table and position texts. Each case starts from a reset program, so windows
 * and fakes from an earlier case cannot leak in. The spread cases also pass a callback that
 * WriteNumerologySpreadReport and DrawNumerologySpread call once for each card they lay. This lets
 * the tests check the order of laying and writing, which numbers are skipped, and which spread
 * numbers are refused.
 */
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/RichTextBox.h"
#include "reportmarkup.h"
#include "shell/ReportWriter.h"
#include "shell/Site.h"
#include "tarot_numerology/NumerologySpreadCards.h"
#include "tarot_numerology/NumerologySpreadReport.h"
#include "tarot_numerology/TarotNumerologyReport.h"
#include "tarot_numerology/modNumerologySpread.h"
#include "testsupport.h"

namespace {

using reportmarkup::compareLines;

// The box's document as lines of formatted runs (reportmarkup.h).
QStringList markup(const platform::RichTextBox& box) {
  return reportmarkup::colourLines(box.document());
}

// The spread of the fixed reading: Justice and Strength where this deck
// puts them, the first and the last card, and cards whose keyword lines
// are out of the ordinary.
const QList<int> kSpread = {8, 11, 0, 22, 77, 39, 70, 2, 46};

// The expected lines of one position block of the spread report: an empty
// line, the position and its text, the card's name, keywords and
// description, and the empty line that parts it from the next.
QStringList spreadBlock(int position, int card) {
  // Takes a 1-based position and a card number and gives the ten expected lines of that block,
  // empty lines included. NSPositions is 0-based, hence position - 1; spreadBlock(2, 11) gives
  // "Position 2: ", NSPositions(1) and card 11's name, keywords and description.
  const QString name = NSCardTable::name(card);
  const QString head = QStringLiteral("{3b}Position %1: ").arg(position);
  return {QString(),
          head,
          QStringLiteral("{0}") + modNumerologySpread::NSPositions(position - 1),
          QStringLiteral("{3b}Card Name: "),
          QStringLiteral("{0}") + name,
          QStringLiteral("{3b}Keywords: "),
          QStringLiteral("{0}") + NSCardTable::keywords(card),
          QStringLiteral("{3b}Description: "),
          QStringLiteral("{0}") + NSCardTable::description(card),
          QString()};
}

}  // namespace

class TestTarotNumerologyReports : public QObject {
  Q_OBJECT
 private slots:
  // Runs before every test case and gives each one fresh fakes and windows.
  void init() { testsupport::resetProgram(); }

  // The spread report of a fixed spread, whole: texts, colours, weights,
  // underlines and alignment, line by line.
  void spreadReportWhole() {
    // The box holds earlier text so the case can show that the report replaces it rather than
    // appending to it.
    platform::RichTextBox box;
    box.setText(QStringLiteral("an earlier report"));
    modNumerologySpread::WriteNumerologySpreadReport(&box, kSpread);

    // The fixed header comes first: the site line, an empty line, three centred lines, the rule,
    // then the spread's name and description.
    QStringList want = {
        "{4b}" + shell::siteDomain() +
            " the most popular online discussion forum. A place to learn, to share and to make "
            "new friends.",
        "",
        "^{0b}Visit ",
        "^{0b}" + shell::siteBase() + " ",
        "^{0b}Now ",
        "{0u}<512>",
        "",
        "{3b}Spread Name: ",
        "{5b}Numerology Grid",
        "{5}" + modNumerologySpread::NSSpreadDescription(),
        "",
    };
    // The first block, written out.
    want << ""
         << "{3b}Position 1: "
         << "{0}Card 1 - You see yourself as an Innovator."
         << "{3b}Card Name: "
         << "{0}Justice"
         << "{3b}Keywords: "
         << "{0}Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause & Effect."
         << "{3b}Description: "
         << "{0}" + NSCardTable::description(8) << "";
    // Block 1 is spelled out above, so Justice's keyword line is checked against literal text and
    // not only against the table. The loop builds blocks 2 to 9; k = 1 gives position 2 with card
    // 11.
    for (int k = 1; k < 9; ++k) want << spreadBlock(k + 1, kSpread[k]);
    want << ""
         << "{0u}<512>"
         << ""
         << "{4b}Thank You for using Sylvaric Software. Come spend some time with us "
            "online at " +
                shell::siteBase() + ". The best online discussion forum for every esoteric.";
    // compareLines compares the formatted runs line by line, so a wrong colour, weight or
    // underline fails even when the plain text matches.
    compareLines(markup(box), want);
    // The plain text must begin at the header, which proves nothing of the earlier text was left
    // above it.
    QVERIFY(box.Text().startsWith(shell::siteDomain()));
    QVERIFY(!box.Text().contains(QStringLiteral("an earlier report")));
  }

  // Writing again replaces the report, and what the box keeps for typing
  // afterwards is black and regular.
  void spreadReportReplacesTheLast() {
    platform::RichTextBox box;
    modNumerologySpread::WriteNumerologySpreadReport(&box, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    // A second write over the first must match a single write into a fresh box, with exactly nine
    // positions and one closing line, so nothing of the first report survives.
    modNumerologySpread::WriteNumerologySpreadReport(&box, kSpread);
    platform::RichTextBox fresh;
    modNumerologySpread::WriteNumerologySpreadReport(&fresh, kSpread);
    QCOMPARE(markup(box), markup(fresh));
    QCOMPARE(box.Text().count(QStringLiteral("Position ")), 9);
    QCOMPARE(box.Text().count(QStringLiteral("Thank You for using")), 1);
    // After the report, the selection format that typing would continue with must be regular
    // weight in palette colour 0.
    QVERIFY(!box.SelBold());
    QCOMPARE(box.SelColor(), shell::paletteColour(0));
  }

  // Each card is laid in its grid place just before its block is written,
  // and the block names the card laid.
  void cardsAreLaidBeforeTheirBlocks() {
    platform::RichTextBox box;
    QList<QPair<int, int>> laid;
    // The callback gets the 0-based position k and the card. At that moment, block k + 1 must not
    // be written yet, and from k = 1 on, the previous block k must already be in the box.
    modNumerologySpread::WriteNumerologySpreadReport(&box, kSpread, [&](int k, int card) {
      QVERIFY(!box.Text().contains(QStringLiteral("Position %1: ").arg(k + 1)));
      if (k > 0) QVERIFY(box.Text().contains(QStringLiteral("Position %1: ").arg(k)));
      laid.append({k, card});
    });
    QCOMPARE(laid.size(), 9);
    const QString text = box.Text();
    for (int k = 0; k < 9; ++k) {
      QCOMPARE(laid[k], qMakePair(k, kSpread[k]));
      const int at = text.indexOf(QStringLiteral("Position %1: ").arg(k + 1));
      // Text() separates lines with CR LF. Within the block that starts at "Position k+1: ", the
      // laid card's name must stand on its own line just before the Keywords label.
      QVERIFY(text.indexOf(NSCardTable::name(kSpread[k]) + QStringLiteral("\r\nKeywords: "), at) >
              at);
    }
  }

  // The report writes the positions it has cards for and no further; a
  // number that names no card is left out.
  void spreadReportReadsOnlyTheCardsGiven() {
    platform::RichTextBox box;
    int laid = 0;
    // The middle entry, 78, names no card: the callback runs only twice, and position 2 is left
    // out. The third card keeps position 3 instead of moving up to fill the gap.
    modNumerologySpread::WriteNumerologySpreadReport(&box, {3, 78, 5}, [&](int, int) { ++laid; });
    QCOMPARE(laid, 2);
    const QString text = box.Text();
    QVERIFY(text.contains(QStringLiteral("Position 1: ")));
    QVERIFY(!text.contains(QStringLiteral("Position 2: ")));
    QVERIFY(text.contains(QStringLiteral("Position 3: ")));
    QVERIFY(!text.contains(QStringLiteral("Position 4: ")));
    QVERIFY(text.contains(QStringLiteral("Thank You for using")));

    // Twelve zeros and then a 1 make thirteen valid numbers, but only nine positions are written,
    // so anything past the ninth entry is ignored.
    modNumerologySpread::WriteNumerologySpreadReport(&box, QList<int>(12, 0) << 1);
    QCOMPARE(box.Text().count(QStringLiteral("Position ")), 9);
  }

  // Drawing reports the drawn cards; another spread number leaves the box
  // as it was.
  void drawAndReport() {
    platform::RichTextBox box;
    // Each queued random value sits at the middle of the n-th of 78 equal slots of [0,1); n = 5
    // gives 5.5/78. The draw is expected to return exactly these nine cards, in this order.
    for (int n : {5, 70, 12, 0, 77, 40, 41, 42, 43})
      testsupport::fakes().rnd.push_back((n + 0.5) / 78);
    QList<int> laid;
    const auto cards = modNumerologySpread::DrawNumerologySpread(
        14, &box, [&](int, int card) { laid.append(card); });
    QVERIFY(cards.has_value());
    QCOMPARE(*cards, QList<int>({5, 70, 12, 0, 77, 40, 41, 42, 43}));
    QCOMPARE(laid, *cards);
    platform::RichTextBox fresh;
    modNumerologySpread::WriteNumerologySpreadReport(&fresh, *cards);
    // The report a draw writes must match, run for run, the report written directly from the same
    // cards.
    QCOMPARE(markup(box), markup(fresh));

    const QString before = box.Text();
    // Spread number 6 gives an empty optional. It must lay no card, since the callback fails the
    // test, and it must leave the box's text unchanged.
    QVERIFY(!modNumerologySpread::DrawNumerologySpread(6, &box, [&](int, int) { QFAIL("laid"); }));
    QCOMPARE(box.Text(), before);
  }

  // The whole reading's report for one fixed reading, whole.
  void readingReportWhole() {
    using namespace tarotnumerology;
    ReportContent r;
    r.name = QStringLiteral("Sylvaric");
    r.birthDate = QStringLiteral("January 1, 1970");
    // These fields follow ReportContent's order. The card list holds name, description and
    // keywords for each card; the expected lines below print them in that same order.
    r.lifePath = {QStringLiteral("Life path explanation."),
                  QStringLiteral("8"),
                  QStringLiteral("Saturn"),
                  QStringLiteral("Saturday"),
                  QStringLiteral("8, 17, 26"),
                  QStringLiteral("Dark Gray, Black"),
                  QStringLiteral("Amethyst"),
                  QStringLiteral("Number text,\r\nsecond line."),
                  QStringLiteral("Planet text."),
                  {{QStringLiteral("Strength - Major Arcana"), QStringLiteral("Strength text."),
                    QStringLiteral("Courage.")},
                   {QStringLiteral("The Eights - Minor Arcana"), QStringLiteral("Eights text."),
                    QStringLiteral("Passion.")}}};
    r.destiny = {QStringLiteral("Destiny explanation."),
                 QStringLiteral("11"),
                 QStringLiteral("Moon"),
                 QStringLiteral("Monday"),
                 QStringLiteral("2, 11 "),
                 QStringLiteral("Silver"),
                 QStringLiteral("Pearl"),
                 QStringLiteral("Eleven."),
                 QStringLiteral("Moon text."),
                 {{QStringLiteral("Justice - Major Arcana"), QStringLiteral("Justice text."),
                   QStringLiteral("Balance.")}}};
    r.spreadCards = kSpread;

    platform::RichTextBox box;
    box.setText(QStringLiteral("something older"));
    WriteTarotNumerologyReport(&box, r);

    // Name and date share one line, with the label and the value in different formats. Each "Cards
    // Use" list ends with an empty line after every card.
    QStringList want = {
        "{3b}Name: {0}Sylvaric",
        "",
        "{3b}Date of Birth: {0}January 1, 1970",
        "",
        "{5b}Tarot & Life Path Number",
        "{5}Life path explanation.",
        "{3b}Life Path Number: {0}8",
        "{0}Number text,",
        "{0}second line.",
        "{3b}Associated Planet: {0}Saturn",
        "{0}Planet text.",
        "{3b}Lucky Day: {0}Saturday",
        "{3b}Best Day: {0}8, 17, 26",
        "{3b}Best Colors: {0}Dark Gray, Black",
        "{3b}Lucky Stones: {0}Amethyst",
        "",
        "{3b}Cards Use: ",
        "{2b}Card Name: {0}Strength - Major Arcana",
        "{2b}Card Description: {0}Strength text.",
        "{2b}Card Keywords: {0}Courage.",
        "",
        "{2b}Card Name: {0}The Eights - Minor Arcana",
        "{2b}Card Description: {0}Eights text.",
        "{2b}Card Keywords: {0}Passion.",
        "",
        "{5b}Tarot & Destiny Number",
        "{5}Destiny explanation.",
        "{3b}Destiny Number: {0}11",
        "{0}Eleven.",
        "{3b}Associated Planet: {0}Moon",
        "{0}Moon text.",
        "{3b}Lucky Day: {0}Monday",
        "{3b}Best Day: {0}2, 11 ",
        "{3b}Best Colors: {0}Silver",
        "{3b}Lucky Stones: {0}Pearl",
        "",
        "{3b}Cards Use: ",
        "{2b}Card Name: {0}Justice - Major Arcana",
        "{2b}Card Description: {0}Justice text.",
        "{2b}Card Keywords: {0}Balance.",
        "",
        "{5b}Numerology Spread",
        "{5b}" + modNumerologySpread::NSSpreadDescription(),
    };
    // Here each block has a single empty line before it and none after it; one empty line closes
    // the report. spreadBlock adds one before and one after, so it cannot be reused here.
    for (int k = 0; k < 9; ++k) {
      const int c = kSpread[k];
      want << "" << QStringLiteral("{3b}Position %1: ").arg(k + 1)
           << "{0}" + modNumerologySpread::NSPositions(k) << "{3b}Card Name: "
           << "{0}" + NSCardTable::name(c) << "{3b}Keywords: "
           << "{0}" + NSCardTable::keywords(c) << "{3b}Description: "
           << "{0}" + NSCardTable::description(c);
    }
    want << "";
    compareLines(markup(box), want);
    // No rule, no thank-you line, nothing centred or underlined.
    QVERIFY(!box.Text().contains(reportmarkup::rule()));
    QVERIFY(!box.Text().contains(QStringLiteral("Thank You")));
  }

  // A block without cards lists none; a spread of fewer cards lists those.
  void readingReportWithFewerCards() {
    using namespace tarotnumerology;
    // Everything else is left at its default, so name and date print as empty values and both card
    // lists are empty.
    ReportContent r;
    r.spreadCards = {4, 5};
    platform::RichTextBox box;
    WriteTarotNumerologyReport(&box, r);
    const QString text = box.Text();
    // Empty values still keep their labels and the empty lines that follow them.
    QVERIFY(text.startsWith(QStringLiteral("Name: \r\n\r\nDate of Birth: \r\n\r\n")));
    QCOMPARE(text.count(QStringLiteral("Cards Use: \r\n")), 2);
    QVERIFY(!text.contains(QStringLiteral("Card Name: \r\n") + NSCardTable::name(4) +
                           QStringLiteral("\r\nCard")));
    // An empty card list puts the next section heading directly after "Cards Use: ", with no empty
    // line between them.
    QVERIFY(text.contains(QStringLiteral("Cards Use: \r\nTarot & Destiny Number")));
    // Two spread cards give two positions, and the report ends with the last card's description
    // followed by a line break.
    QCOMPARE(text.count(QStringLiteral("Position ")), 2);
    QVERIFY(text.endsWith(NSCardTable::description(5) + QStringLiteral("\r\n")));
  }
};

// Builds the test's main function: the QApplication, then initTestApp, then QTest running this
// class.
AURAVANE_TEST_MAIN(TestTarotNumerologyReports)
#include "test_tn_reports.moc"
