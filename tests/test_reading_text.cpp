/*
 * Checks the report text that modInfo writes into the main window's rich-text box: the spread
 * header, each card entry with its position text, name, meaning and rule, and the closing line.
 * Each case is compared through reportmarkup as markup lines. init resets the program and empties
 * the box before every case, so each case starts from default reading state. Cases set tarotState
 * fields first: spread name, manual and opened flags. WriteReadingCards then records the spread
 * name in force in strReportSpread, which WritePositionMeaning reads instead of taking a name.
 * Expected descriptions and meanings come from the spread and card tables, not copies of them.
 */
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include "platform/Forms.h"
#include "reportmarkup.h"
#include "shell/Site.h"
#include "shell/frmMDI.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotSpreadTable.h"
#include "tarot/modInfo.h"
#include "testsupport.h"

namespace {

using reportmarkup::closingLine;
using reportmarkup::invitation;
using reportmarkup::markup;

// Computed once at start-up; ruleShowsAsLine looks for it in the box's plain text followed by a CR
// LF pair.
const QString kRule = reportmarkup::rule();

// Looked up on each call rather than stored, so no case keeps a pointer to the box across init's
// reset.
platform::RichTextBox* rtb() { return platform::Forms::get<frmMDI>()->RTB; }

void compareReport(const QStringList& expected) { reportmarkup::compareReport(rtb(), expected); }

// Expected texts are read from the tables, so the comparisons follow the table content; the cases
// use row 0 for Celtic Cross, 1 for One Card, 3 for Three Cards, 4 for the wheel and 7 for Four
// Seasons.
QString desc(int spread) { return TarotSpreadTable::row(spread).description; }
QString up(int card) { return TarotCardTable::uprightMeaning(card); }
QString rev(int card) { return TarotCardTable::reversedMeaning(card); }

// Fills the list by appending, unlike redim, which sizes a list and leaves its elements at zero.
tarot::CardList list(std::initializer_list<int> values) {
  tarot::CardList l;
  for (int v : values) l.append(v);
  return l;
}

}  // namespace

class TestReadingText : public QObject {
  Q_OBJECT
 private slots:
  // Emptying the box here lets every expected report start with the first line the code under
  // check writes.
  void init() {
    testsupport::resetProgram();
    rtb()->setText(QString());
  }

  void arrayHelpers_data() {
    QTest::addColumn<int>("shape");  // 0 never dimensioned, 1 erased, 2 re-created 0..2, 3 filled
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("dimensioned");
    QTest::addColumn<bool>("found");
    // An unfilled list from redim(2) holds zeros, so 0 is found in it and 5 is not; an erased list
    // counts as never dimensioned and finds nothing.
    QTest::newRow("never, 0") << 0 << 0 << false << false;
    QTest::newRow("erased, 0") << 1 << 0 << false << false;
    QTest::newRow("unfilled, 0") << 2 << 0 << true << true;
    QTest::newRow("unfilled, 5") << 2 << 5 << true << false;
    QTest::newRow("filled, first") << 3 << 14 << true << true;
    QTest::newRow("filled, last") << 3 << 77 << true << true;
    QTest::newRow("filled, absent") << 3 << 0 << true << false;
    QTest::newRow("filled, negative") << 3 << -1 << true << false;
  }
  void arrayHelpers() {
    QFETCH(int, shape);
    QFETCH(int, value);
    QFETCH(bool, dimensioned);
    QFETCH(bool, found);
    tarot::CardList l;
    // redim(3) then erase gives a list that was sized once but reports no bounds.
    if (shape == 1) {
      l.redim(3);
      l.erase();
    } else if (shape == 2) {
      l.redim(2);
    } else if (shape == 3) {
      l = list({14, 3, 77});
    }
    QCOMPARE(modInfo::IsArrayDimensioned(l), dimensioned);
    QCOMPARE(modInfo::IsInArray(value, l), found);
  }

  // A name that is no list text, compared whole and case-sensitively: the
  // header gets the opening lines and the first rule only, and no position
  // has a text.
  void unknownSpreadName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("reset value") << "-1";
    QTest::newRow("trailing blank") << "Celtic Cross ";
    QTest::newRow("small letters") << "celtic cross";
    QTest::newRow("heading") << "Spread Type - Celtic Cross Spread";
    QTest::newRow("heading form of row 7") << "Four Seasons Spread";
  }
  void unknownSpreadName() {
    QFETCH(QString, name);
    // Confirms the name really is unknown, so a table change that makes it known fails here rather
    // than as a puzzling report difference.
    QCOMPARE(TarotSpreadTable::findByName(name), -1);
    modInfo::WriteSpreadHeader(rtb(), name);
    compareReport(invitation() << "");
    rtb()->setText(QString());
    // WritePositionMeaning takes the spread from strReportSpread, so the unknown name is put
    // there; with no matching row it writes nothing.
    tarot::tarotState().strReportSpread = name;
    modInfo::WritePositionMeaning(rtb(), 0);
    QCOMPARE(rtb()->Text(), QString());
  }

  // The three ways a description is framed.
  void headerOfKnownSpread_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("tail");
    // Celtic Cross: the description follows the heading directly and the rule follows the
    // description.
    QTest::newRow("celtic") << "Celtic Cross"
                            << QStringList{"*Spread Type - Celtic Cross Spread*", desc(0),
                                           "_{512}_", "", ""};
    // One Card: an empty line sits between the description and the rule.
    QTest::newRow("one card") << "One Card"
                              << QStringList{
                                     "*Spread Type - One Card*", desc(1), "", "_{512}_", "", ""};
    // The wheel's heading keeps the bracketed suffix, and an empty line comes before the
    // description instead of after it.
    QTest::newRow("wheel")
        << "Ulvarin Wheel Spread(Tarlen)"
        << QStringList{
               "*Spread Type - Ulvarin Wheel Spread(Tarlen)*", "", desc(4), "_{512}_", "", ""};
    // Four Seasons: the heading drops the bracketed suffix of the list name, giving the plain
    // heading that unknownSpreadName shows is no list name.
    QTest::newRow("seasons") << "Four Seasons Spread(Mavrine/Yorv)"
                             << QStringList{"*Spread Type - Four Seasons Spread*", desc(7),
                                            "_{512}_", "", ""};
  }
  void headerOfKnownSpread() {
    QFETCH(QString, name);
    QFETCH(QStringList, tail);
    modInfo::WriteSpreadHeader(rtb(), name);
    compareReport(invitation() << tail);
    // The insertion point waits at the end for the card entries.
    QCOMPARE(rtb()->SelStart(), rtb()->Text().size());
  }

  // The header goes after whatever the box holds.
  void headerAppends() {
    rtb()->setText(QStringLiteral("earlier"));
    // The insertion point is put at the start, yet the header still lands at the end.
    rtb()->setSelStart(0);
    modInfo::WriteSpreadHeader(rtb(), QStringLiteral("-1"));
    // The first invitation line joins "earlier" on the same line, so the header is appended right
    // after the last character, with no line break added.
    compareReport(QStringList{"earlier" + invitation().first()} << invitation().mid(1) << "");
  }

  // A whole automatic One Card report: inline position text, spare element
  // skipped, no reversed list; in the box's own font and colour.
  void oneCardReport() {
    tarot::TarotReadingState& st = tarot::tarotState();
    st.strSpreadName = QStringLiteral("One Card");
    modInfo::WriteSpreadHeader(rtb(), st.strSpreadName);
    tarot::CardList cards;
    // redim(1) gives elements 0 and 1; element 1 is the automatic deal's spare, so only card 14
    // gets an entry even though the spare holds 0, which is Death.
    cards.redim(1);
    cards[0] = 14;
    // An empty reversed list leaves the card upright.
    modInfo::WriteReadingCards(rtb(), cards, tarot::CardList());
    compareReport(
        invitation() << QStringList{
            "*Spread Type - One Card*", desc(1), "", "_{512}_", "",
            "*Card 1:  *This represents the most important factor that affects the issue in hand.",
            "", "*The Lovers*", up(14), "_{512}_", "", closingLine(), ""});
    // strReportSpread takes the live strSpreadName when it is set.
    QCOMPARE(st.strReportSpread, QStringLiteral("One Card"));

    const QFont boxFont = rtb()->document()->defaultFont();
    // Every fragment must carry no colour of its own and the document's default font family and
    // size, so the report takes on the box's look.
    for (QTextBlock b = rtb()->document()->begin(); b.isValid(); b = b.next())
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat f = it.fragment().charFormat();
        QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush));
        QCOMPARE(f.font().family(), boxFont.family());
        QCOMPARE(f.font().pointSizeF(), boxFont.pointSizeF());
      }
  }

  // A manual Three Cards reading with reversed cards: every element is a
  // card; the reversed Death follows its position text without an empty
  // line; the reversed World shares the reversed Hanged Man's text.
  void manualReadingWithReversedCards() {
    tarot::TarotReadingState& st = tarot::tarotState();
    st.strSpreadName = QStringLiteral("Three Cards");
    st.blnManualMode = true;
    // In manual mode all three elements are cards, with no spare; cards 20 and 0 are reversed, in
    // any order of the reversed list, and 11 stays upright.
    modInfo::WriteReadingCards(rtb(), list({0, 11, 20}), list({20, 0}));
    // No header was written, so the report begins with the first card entry, and in manual mode no
    // empty line separates one entry's rule from the next.
    compareReport(
        {"*Card 1 - Past*",
         TarotSpreadTable::row(3).positionTexts[0].meaning,
         "*Death - Reversed*",
         rev(0),
         "_{512}_",
         "*Card 2 - Present*",
         TarotSpreadTable::row(3).positionTexts[1].meaning,
         "",
         "*The Hanged Man*",
         up(11),
         "_{512}_",
         "*Card 3 - Future*",
         "This card represents the future outcome of the present circumstances or events that "
         "may lead to the outcome.",
         "",
         "*The World - Reversed*",
         rev(11),
         "_{512}_",
         "",
         closingLine(),
         ""});
  }

  // The upright Death keeps its empty line; a card outside the deck gets
  // only its rule; an unknown spread name writes no position texts.
  void oddCardsAndNames() {
    tarot::TarotReadingState& st = tarot::tarotState();
    st.strSpreadName = QStringLiteral("-1");
    tarot::CardList cards;
    cards.redim(3);
    // Four elements result: 0 (Death, upright because the reversed list holds only 5), 99 and -3
    // (outside the deck), and a spare that is skipped.
    cards[0] = 0;
    cards[1] = 99;
    cards[2] = -3;
    modInfo::WriteReadingCards(rtb(), cards, list({5}));
    compareReport(
        {"", "", "*Death*", up(0), "_{512}_", "", "_{512}_", "", "_{512}_", "", closingLine(), ""});
  }

  // Which elements are written: all of a manual reading's, all but the spare
  // of an automatic deal's or an opened reading's.
  void lastIndex_data() {
    QTest::addColumn<bool>("manual");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("entries");
    // redim(10) gives eleven elements; an automatic deal writes ten, leaving index 10 as the
    // spare.
    QTest::newRow("automatic 10") << false << false << 10 << 10;
    // A manual reading of upper bound 9 has ten elements and writes all of them.
    QTest::newRow("manual 10") << true << false << 9 << 10;
    // An opened reading drops the spare whatever the manual flag says: eleven elements, ten
    // entries.
    QTest::newRow("opened after manual") << true << true << 10 << 10;
    QTest::newRow("opened after automatic") << false << true << 10 << 10;
    // A single element is the spare alone, so no card is written, yet the closing line still is.
    QTest::newRow("automatic spare only") << false << false << 0 << 0;
    QTest::newRow("manual one card") << true << false << 0 << 1;
  }
  void lastIndex() {
    QFETCH(bool, manual);
    QFETCH(bool, opened);
    QFETCH(int, upper);
    QFETCH(int, entries);
    tarot::TarotReadingState& st = tarot::tarotState();
    st.blnManualMode = manual;
    st.blnOpenedReading = opened;
    st.strSpreadName = QStringLiteral("Celtic Cross");
    tarot::CardList cards;
    cards.redim(upper);
    // Card 30 + i at each index gives every entry a distinct name, so the count of names written
    // shows which indices were used.
    for (int i = 0; i <= upper; ++i) cards[i] = 30 + i;
    modInfo::WriteReadingCards(rtb(), cards, tarot::CardList());
    const QString text = markup(rtb()->document());
    QCOMPARE(int(text.count(QStringLiteral("_{512}_"))), entries);
    for (int i = 0; i < 10; ++i) QCOMPARE(text.contains(TarotCardTable::name(30 + i)), i < entries);
    // Index 10 is never written: in the manual row it does not exist, and elsewhere it is the
    // spare.
    QVERIFY(!text.contains(TarotCardTable::name(30 + 10)));
    if (entries == 10) QVERIFY(text.contains(QStringLiteral("*Card 10: The Outcome*")));
    QVERIFY(text.endsWith(closingLine() + "\n"));
  }

  // A list without bounds writes nothing at all; the spread name in force
  // falls back to the opened reading's when the live one is empty.
  void cardsWithoutBounds() {
    tarot::TarotReadingState& st = tarot::tarotState();
    st.strSpreadName.clear();
    st.strOpenedSpreadName = QStringLiteral("Zodiac Spread");
    // A list never dimensioned writes nothing, not even the closing line, though the spread name
    // in force is still recorded.
    modInfo::WriteReadingCards(rtb(), tarot::CardList(), list({1}));
    QCOMPARE(st.strReportSpread, QStringLiteral("Zodiac Spread"));
    QCOMPARE(rtb()->Text(), QString());
  }

  void openedReadingNameFallback() {
    tarot::TarotReadingState& st = tarot::tarotState();
    // strSpreadName stays empty after the reset, so the opened reading's name is the one in force.
    st.blnOpenedReading = true;
    st.strOpenedSpreadName = QStringLiteral("The Line Spread");
    tarot::CardList cards;
    cards.redim(1);
    // Two elements from redim(1); as an opened reading the spare is dropped, and card 57, listed
    // as reversed, gives one reversed entry.
    cards[0] = 57;
    modInfo::WriteReadingCards(rtb(), cards, list({57}));
    compareReport({"*Card 1 - *This card represents the distant past.", "",
                   "*Ace of Cups - Reversed*", rev(57), "_{512}_", "", closingLine(), ""});
  }

  void positionMeaning_data() {
    QTest::addColumn<QString>("spread");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    // Celtic Cross puts the position title in the bold heading and the text on the next line.
    QTest::newRow("celtic 0")
        << "Celtic Cross" << 0
        << "*Card 1: The Covering*\nThis represents the overall events, situations or "
           "influences surrounding the present question.";
    // Celtic Cross has positions 0 to 9, so 10 and -1 write nothing, as does position 1 of One
    // Card.
    QTest::newRow("celtic 10") << "Celtic Cross" << 10 << "";
    QTest::newRow("negative") << "Celtic Cross" << -1 << "";
    QTest::newRow("one card 1") << "One Card" << 1 << "";
    // Two Cards puts the text inline after a bold "Card n:".
    QTest::newRow("two cards 0")
        << "Two Cards" << 0
        << "*Card 1: *This card signifies what can happen if you carry out the "
           "solution that this card represents.";
    // The Line Spread uses a dash instead of a colon.
    QTest::newRow("line 2") << "The Line Spread" << 2
                            << "*Card 3 - *This card represents the present.";
    // Four Seasons gives a bold card number alone and the text on the next line.
    QTest::newRow("seasons") << "Four Seasons Spread(Mavrine/Yorv)" << 7
                             << "*Card 8*\nThis card alters Card 1.";
    QTest::newRow("romany 21") << "The Romany/ Gypsy Spread" << 21 << "";
  }
  void positionMeaning() {
    QFETCH(QString, spread);
    QFETCH(int, position);
    QFETCH(QString, expected);
    tarot::tarotState().strReportSpread = spread;
    modInfo::WritePositionMeaning(rtb(), position);
    QCOMPARE(markup(rtb()->document()), expected);
    // Bold is switched off again after the heading, so nothing written next is bold.
    QVERIFY(!rtb()->SelBold());
  }

  // A rule shows as one horizontal line across the box, not as blank or
  // wrapped lines; the report's text stays as written.
  void ruleShowsAsLine() {
    // Counts the rows of the box's visible image in which more than nine tenths of the pixels are
    // dark; in a 400-pixel-wide view a row needs over 360 dark pixels.
    auto linesAcross = [] {
      const QImage img = rtb()->viewport()->grab().toImage();
      int rows = 0;
      for (int y = 0; y < img.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
        rows += dark > img.width() * 9 / 10;
      }
      return rows;
    };
    rtb()->setText(QStringLiteral("Spread Type"));
    // Plain text alone draws no such row, so a row found later can only come from the rule.
    QCOMPARE(linesAcross(), 0);
    rtb()->setText(QString());
    modInfo::WriteSpreadHeader(rtb(), QStringLiteral("-1"));
    const int rows = linesAcross();
    // One or two rows allow for the drawn thickness of a single line.
    QVERIFY(rows >= 1 && rows <= 2);
    // Text() uses CR LF line ends, and the rule keeps its written characters there.
    QVERIFY(rtb()->Text().contains(kRule + QStringLiteral("\r\n")));
  }

  // Closing every window ends the program, as quitting does.
  void unloadAllForms() {
    QVERIFY(platform::Forms::isLoaded<frmMDI>());
    modInfo::UnloadAllForms();
    QVERIFY(!platform::Forms::isLoaded<frmMDI>());
    // The faked end of the program is counted, and unloading every form must reach it exactly
    // once.
    QCOMPARE(testsupport::fakes().endCalls, 1);
  }
};

AURAVANE_TEST_MAIN(TestReadingText)
#include "test_reading_text.moc"
