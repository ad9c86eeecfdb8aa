/*
 * Checks how the tarot board deals cards, with a scripted random generator in place of the real
 * one. Each test starts from a reset program, a fresh shared reading state and an open main
 * window. It writes the reading's options into that state and scripts the values each draw will
 * return. Loading the board then deals. The tests compare the chosen and reversed card lists, each
 * slot's picture, turn and twip position, and the report written to the main window, against the
 * values traced by hand.
 */
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <set>

#include "board/CardDeal.h"
#include "board/CardPictures.h"
#include "board/frmAuto.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "reportmarkup.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"
#include "tarot/SpreadSlotLayout.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotReadingState.h"
#include "tarot/TarotSpreadTable.h"
#include "tarotfixtures.h"
#include "testsupport.h"

using platform::Forms;

namespace {

// The generator's largest value.
constexpr double kTop = 1.0 - 1.0 / 16777216.0;

using namespace tarotfixtures;

// Card pictures come from deck letter "r", the same letter chooseReading sets, so a slot's picture
// can be compared with the upright face of the card expected there.
QImage face(int card) { return tarotfixtures::face(QStringLiteral("r"), card); }

// Builds a CardList from plain ints, so tests can seed the state's card lists with known contents
// before a deal.
tarot::CardList listOf(const QList<int>& values) {
  tarot::CardList l;
  for (int v : values) l.append(v);
  return l;
}

// Sets the reading's options as the spread page hands them over.
void chooseReading(int method, const QString& spread, int count) {
  // Auto cast is on and manual cast off, so loading the board deals at once. The arcana and
  // reversal flags are copied from the method's rule, so the board's own dispatch picks that same
  // method back.
  tarot::TarotReadingState& st = tarot::tarotState();
  const CardDeal::Rule& r = CardDeal::rule(method);
  st.blnAutoCast = true;
  st.blnManualCast = false;
  st.blnMinorArcana = r.minorArcana;
  st.blnMajorArcana = r.majorArcana;
  st.blnReverseCards = r.reverseCards;
  st.strSpreadName = spread;
  st.lngCardCount = count;
  st.strDeckLetter = QStringLiteral("r");
}

// k must be below the spread's number of positions; the index is not checked here.
const SpreadSlotLayout::SlotPosition& placeOf(int spread, int k) {
  return SpreadSlotLayout::positions(spread)[std::size_t(k)];
}

}  // namespace

class TestBoardDeal : public QObject {
  Q_OBJECT
 private slots:
  // The deals are checked against the card pictures beside the program.
  void initTestCase() {
    // A missing picture fails here, at once, rather than later as an unexplained mismatch in a
    // picture comparison.
    for (int n = 0; n < TarotCardTable::kCardCount; ++n)
      QVERIFY(QFile::exists(TarotCardTable::picturePath(QStringLiteral("r"), n)));
  }

  // The main window is opened first because the board writes its report to that window's text box
  // and shows its top picture.
  void init() {
    testsupport::resetProgram();
    tarot::tarotState() = tarot::TarotReadingState();
    Forms::get<frmMDI>();
  }

  // Each deal method, loaded through the board's own dispatch, deals exactly
  // the cards and reversals that the generator's values give.
  void scriptedDeal_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("spread");
    QTest::addColumn<int>("count");
    // Consumed in order, one value per draw. The card values come first, then one reversal value
    // per position, for methods that reverse.
    QTest::addColumn<QList<double>>("values");
    // Cards are listed in position order; the test appends the spare trailing 0 itself.
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QList<int>>("reversed");  // the reversed list afterwards; {5} kept

    // Values that pick cards 10 to 19 in turn from the whole 78-card deck.
    const QList<double> celticCards = {
        valueFor(10, 0, 78), valueFor(11, 0, 78), valueFor(12, 0, 78), valueFor(13, 0, 78),
        valueFor(14, 0, 78), valueFor(15, 0, 78), valueFor(16, 0, 78), valueFor(17, 0, 78),
        valueFor(18, 0, 78), valueFor(19, 0, 78)};
    // Rounded half to even: 0.5 stays upright, anything above reverses.
    const QList<double> nineCoins = {0.9, 0.5, 0.5000001, 0.1, 0.7, 0.5, 0.2, 0.99, 0.0};
    // Traced reversal values for positions 0 to 9: 0.9 reverses card 10; 0.95 goes to the crossing
    // card; 0.5 keeps 12 upright; 0.5000001 reverses 13; 0.1 keeps 14 upright; 0.7 reverses 15;
    // 0.5 keeps 16 upright; 0.2 keeps 17 upright; 0.99 reverses 18; 0.0 keeps 19 upright. The
    // result is {10, 13, 15, 18}.
    QList<double> done4 = celticCards;
    done4 << 0.9 << 0.95 << nineCoins.mid(1);  // the crossing card's value is drawn, not used
    QList<double> minorCeltic;
    // The +30 shifts each card to 40..49, re-encoded against the 56 Minor Arcana cards that start
    // at 22, as this row expects.
    for (double v : celticCards) minorCeltic << valueFor(int(v * 78) + 30, 22, 56);
    // The nine values of nineCoins fall on the nine positions other than 1. They reverse 40, 43,
    // 45 and 48, the same pattern as in done4.
    QList<double> done5 = minorCeltic + nineCoins;  // no value for the crossing card

    // Draws 0.0 for card 0, 0.5 for card 39, 0.0 again for card 0, which is refused as a repeat,
    // then kTop for card 77. This method makes no reversals, so the seeded {5} survives.
    QTest::newRow("DONE1 repeat refused, first and last card")
        << 1 << "Three Cards" << 3 << QList<double>{0.0, 0.5, 0.0, kTop} << QList<int>{0, 39, 77}
        << QList<int>{5};
    // Within the Minor Arcana, 0.0 gives the first card, 22, and kTop the last, 77.
    QTest::newRow("DONE2 Minor Arcana ends")
        << 2 << "Two Cards" << 2 << QList<double>{0.0, kTop} << QList<int>{22, 77} << QList<int>{5};
    // Within the 22 Major Arcana, 0.0 gives 0, and 0.01 gives 0 again, which is refused. kTop
    // gives 21 and 0.5 gives 11.
    QTest::newRow("DONE3 Major Arcana, 0 refused once dealt")
        << 3 << "Three Cards" << 3 << QList<double>{0.0, 0.01, kTop, 0.5} << QList<int>{0, 21, 11}
        << QList<int>{5};
    QTest::newRow("DONE4 Celtic Cross")
        << 4 << "Celtic Cross" << 10 << done4 << QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}
        << QList<int>{10, 13, 15, 18};
    // 0.5 picks card 39, and the reversal value 0.5 leaves it upright. The seeded {5} is erased,
    // leaving an empty list with no bounds.
    QTest::newRow("DONE4 tie stays upright")
        << 4 << "One Card" << 1 << QList<double>{0.5, 0.5} << QList<int>{39} << QList<int>{};
    QTest::newRow("DONE5 Celtic Cross")
        << 5 << "Celtic Cross" << 10 << done5 << QList<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}
        << QList<int>{40, 43, 45, 48};
    // Card 0 from 0.0, then 0.75 reverses it.
    QTest::newRow("DONE6 card 0 accepted")
        << 6 << "One Card" << 1 << QList<double>{0.0, 0.75} << QList<int>{0} << QList<int>{0};
    // kTop gives 21, kTop again repeats and is refused, and 0.3 gives 6. Only then come the
    // reversal values: 0.6 reverses 21 and 0.2 leaves 6 upright, so every card is drawn before any
    // reversal.
    QTest::newRow("DONE6 card 21 and a repeat")
        << 6 << "Two Cards" << 2 << QList<double>{kTop, kTop, 0.3, 0.6, 0.2} << QList<int>{21, 6}
        << QList<int>{21};
  }
  void scriptedDeal() {
    QFETCH(int, method);
    QFETCH(QString, spread);
    QFETCH(int, count);
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, cards);
    QFETCH(QList<int>, reversed);

    chooseReading(method, spread, count);
    // Seeds a reversed list so each row shows whether its method rewrites the list or leaves it as
    // it was.
    tarot::tarotState().lngReversedCards = listOf({5});
    scriptRnd(values);
    // Loading the board is what runs the deal.
    frmAuto* board = Forms::get<frmAuto>();

    const tarot::TarotReadingState& st = tarot::tarotState();
    // The chosen list always carries one spare trailing 0 after the dealt cards.
    QCOMPARE(toList(st.lngChosenCards), cards + QList<int>{0});
    QCOMPARE(toList(st.lngReversedCards), reversed);
    // An emptied reversed list must also lose its bounds, not merely hold zero elements.
    QCOMPARE(st.lngReversedCards.hasBounds(), !reversed.isEmpty());
    // Every scripted value must be drawn, and no draw may go past the script.
    QVERIFY(script().values.empty());
    QCOMPARE(script().overrun, 0);
    QCOMPARE(testsupport::fakes().randomizeCalls, 1);
    // No window events run while a deal draws.
    QCOMPARE(testsupport::fakes().doEventsCalls, 0);

    // Every card lies in its slot, upside down exactly when reversed.
    const int crossing = spread == QLatin1String("Celtic Cross") ? 1 : -1;
    // The crossing card at position 1 is always drawn turned a quarter, whatever its reversal.
    // Other cards are turned half only when reversed.
    for (int k = 0; k < count; ++k) {
      const QImage shown = rgb(board->p[std::size_t(k)]->pixmap());
      const QImage upright = face(cards[k]);
      if (k == crossing)
        QCOMPARE(shown, rgb(platform::turnQuarter(upright)));
      else if (reversed.contains(cards[k]))
        QCOMPARE(shown, rgb(platform::turnHalf(upright)));
      else
        QCOMPARE(shown, upright);
    }
    // The report is shown from its beginning.
    QCOMPARE(Forms::get<frmMDI>()->RTB->SelStart(), 0);
  }

  // The options the board's load reads choose the deal, or none.
  void loadChoosesDeal_data() {
    QTest::addColumn<bool>("autoCast");
    QTest::addColumn<bool>("manualCast");
    QTest::addColumn<bool>("minor");
    QTest::addColumn<bool>("major");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QList<int>>("cards");  // lngChosenCards afterwards
    QTest::addColumn<bool>("picturesCleared");
    // One Card; values 0.0 then 0.9: card 0 or 22, reversed by the second value.
    const QList<int> untouched = {7, 7};
    QTest::newRow("whole deck") << true << false << false << false << false << QList<int>{0, 0}
                                << false;
    QTest::newRow("minor") << true << false << true << false << false << QList<int>{22, 0} << false;
    QTest::newRow("major reversed")
        << true << false << false << true << true << QList<int>{0, 0} << false;
    // With both arcana flags set, the state's chosen cards stay as seeded, {7, 7}.
    QTest::newRow("both arcana") << true << false << true << true << false << untouched << false;
    // Manual casting deals nothing, yet clears the pictures of slots 0 to 9; the other untouched
    // rows leave the pictures alone.
    QTest::newRow("manual") << false << true << false << false << true << untouched << true;
    QTest::newRow("manual both arcana")
        << false << true << true << true << true << untouched << false;
    QTest::newRow("neither") << false << false << false << false << false << untouched << false;
  }
  void loadChoosesDeal() {
    QFETCH(bool, autoCast);
    QFETCH(bool, manualCast);
    QFETCH(bool, minor);
    QFETCH(bool, major);
    QFETCH(bool, reverse);
    QFETCH(QList<int>, cards);
    QFETCH(bool, picturesCleared);
    tarot::TarotReadingState& st = tarot::tarotState();
    st.blnAutoCast = autoCast;
    st.blnManualCast = manualCast;
    st.blnMinorArcana = minor;
    st.blnMajorArcana = major;
    st.blnReverseCards = reverse;
    st.strSpreadName = QStringLiteral("One Card");
    st.lngCardCount = 1;
    st.strDeckLetter = QStringLiteral("r");
    // Seeded so that rows which deal nothing can be told apart from rows that deal; a deal always
    // overwrites this list.
    st.lngChosenCards = listOf({7, 7});
    scriptRnd({0.0, 0.9});

    frmAuto* board = Forms::get<frmAuto>();
    frmMDI* mdi = Forms::get<frmMDI>();
    QVERIFY(!board->frame()->isHidden());
    QCOMPARE(toList(st.lngChosenCards), cards);
    QVERIFY(!mdi->picTop->isHidden());
    QVERIFY(mdi->RTB->Text().contains(QLatin1String("One Card")));
    for (int k = 0; k < frmAuto::kSlotCount; ++k)
      QCOMPARE(board->p[std::size_t(k)]->pixmap().isNull(), picturesCleared && k <= 9);
    // The first slot stays hidden exactly when nothing was dealt.
    QCOMPARE(board->p[0]->isHidden(), (cards == QList<int>{7, 7}));

    // Unloading the board hides the main window's top picture and shows its main picture again.
    Forms::unload(board);
    QVERIFY(mdi->picTop->isHidden());
    QVERIFY(!mdi->picMain->isHidden());
  }

  // Over many generator seeds and every spread, each deal gives distinct
  // cards of its own part of the deck, and every card of the part turns up.
  void distinctAndInRange_data() {
    QTest::addColumn<int>("method");
    for (int m = 1; m <= CardDeal::kMethodCount; ++m)
      QTest::newRow(qPrintable(QStringLiteral("DONE%1").arg(m))) << m;
  }
  void distinctAndInRange() {
    QFETCH(int, method);
    const CardDeal::Rule& rule = CardDeal::rule(method);
    std::set<int> seen;
    int reversedSeen = 0, uprightSeen = 0;
    for (int spread = 0; spread < TarotSpreadTable::kSpreadCount; ++spread) {
      // The number of positions comes from the spread table, so every spread size is exercised.
      const int count = TarotSpreadTable::row(spread).positions;
      // In the spread table, row 0 is the one with a crossing card at position 1.
      const int crossing = spread == 0 ? 1 : -1;
      for (quint32 seed = 1; seed <= 60; ++seed) {
        // The multiplier spreads the 60 seeds apart; each seed fixes every value that
        // CardDeal::draw receives.
        testsupport::fakes().fallback = platform::Lcg24(seed * 7919u);
        const auto dealt = CardDeal::draw(rule, count, crossing);
        QVERIFY(dealt);
        QCOMPARE(int(dealt->cards.size()), count);
        // Copying the cards into a set and comparing its size with count proves the cards are
        // distinct.
        QCOMPARE(int(std::set<int>(dealt->cards.begin(), dealt->cards.end()).size()), count);
        for (int i = 0; i < count; ++i) {
          const int c = dealt->cards[std::size_t(i)];
          QVERIFY2(c >= rule.firstCard && c < rule.firstCard + rule.cardCount,
                   qPrintable(QString::number(c)));
          seen.insert(c);
          const bool rev = dealt->reversed[std::size_t(i)];
          // The crossing position, and every position under a rule without reversals, must come
          // out upright. All other positions count toward both outcomes.
          if (i == crossing || !rule.reversals)
            QVERIFY(!rev);
          else
            (rev ? reversedSeen : uprightSeen)++;
        }
      }
    }
    // Over all spreads and seeds, every card of the rule's part of the deck must turn up at least
    // once.
    QCOMPARE(int(seen.size()), rule.cardCount);
    if (rule.reversals) QVERIFY(reversedSeen > 0 && uprightSeen > 0);
  }

  // The Romany spread dealt from the 22 Major Arcana cards: 21 distinct
  // cards, each slot at its place; with and without reversed cards.
  void majorArcanaRomany_data() {
    QTest::addColumn<int>("method");
    QTest::newRow("upright") << 3;
    QTest::newRow("reversed cards") << 6;
  }
  void majorArcanaRomany() {
    QFETCH(int, method);
    const QString romany = QStringLiteral("The Romany/ Gypsy Spread");
    std::set<int> everDealt;
    for (quint32 seed = 1; seed <= 8; ++seed) {
      // init() is called by hand because the test function runs only once for all eight seeds;
      // each deal needs a fresh program and state.
      init();
      testsupport::fakes().fallback = platform::Lcg24(seed * 104729u);
      chooseReading(method, romany, 21);
      frmAuto* board = Forms::get<frmAuto>();
      const tarot::TarotReadingState& st = tarot::tarotState();
      // 22 elements: the 21 dealt cards plus the spare.
      QCOMPARE(st.lngChosenCards.count(), 22);
      QCOMPARE(st.lngChosenCards.at(21), 0);
      QList<int> cards = toList(st.lngChosenCards).mid(0, 21);
      const std::set<int> distinct(cards.begin(), cards.end());
      QCOMPARE(int(distinct.size()), 21);
      // The largest dealt card is at most 21, so all 21 come from the Major Arcana.
      QVERIFY(*distinct.rbegin() <= 21);
      everDealt.insert(distinct.begin(), distinct.end());
      // Reversed cards are cards of the reading, in position order.
      int from = 0;
      // Each reversed card is searched for after the last one found, which proves the reversed
      // list keeps position order.
      for (int c : toList(st.lngReversedCards)) {
        const int at = cards.indexOf(c, from);
        QVERIFY(at >= 0);
        from = at + 1;
      }
      // Method 3 makes no reversals, so its reversed list never gets bounds.
      if (method == 3) QVERIFY(!st.lngReversedCards.hasBounds());
      for (int k = 0; k < 21; ++k) {
        QLabel* slot = board->p[std::size_t(k)];
        QVERIFY(!slot->isHidden());
        QVERIFY(!board->lbl[std::size_t(k)]->isHidden());
        QCOMPARE(platform::twLeft(slot), placeOf(9, k).left);
        QCOMPARE(platform::twTop(slot), placeOf(9, k).top);
      }
    }
    // Across the seeds, both ends of the Major Arcana, 0 and 21, must be dealt.
    QVERIFY(everDealt.count(0) && everDealt.count(21));
  }

  // The Celtic Cross crossing card lies a quarter turn across the first and
  // is never reversed, even when its value would reverse it.
  void crossingCard() {
    chooseReading(4, QStringLiteral("Celtic Cross"), 10);
    QList<double> values;
    for (int c = 0; c < 10; ++c) values << valueFor(c + 40, 0, 78);
    // One 0.9 for each of the ten positions, including the crossing position's value, which is
    // drawn but ignored.
    for (int c = 0; c < 10; ++c) values << 0.9;
    scriptRnd(values);
    frmAuto* board = Forms::get<frmAuto>();
    const tarot::TarotReadingState& st = tarot::tarotState();
    // Every card is reversed except 41, the crossing card at position 1.
    QCOMPARE(toList(st.lngReversedCards), (QList<int>{40, 42, 43, 44, 45, 46, 47, 48, 49}));
    QLabel* crossing = board->p[1];
    QVERIFY(crossing->width() > crossing->height());
    QCOMPARE(rgb(crossing->pixmap()), rgb(platform::turnQuarter(face(41))));
    // Fixed twip position of the crossing slot for this spread.
    QCOMPARE(platform::twLeft(crossing), 2300.0);
    QCOMPARE(platform::twTop(crossing), 4200.0);
    QVERIFY(board->p[0]->height() > board->p[0]->width());
    // It lies above the first card.
    QVERIFY(board->p[0]->parentWidget()->children().indexOf(crossing) >
            board->p[0]->parentWidget()->children().indexOf(board->p[0]));
  }

  // A smaller spread dealt on a board that shows a larger one: nothing of
  // the earlier reading stays.
  void smallerSpreadAfterLarger_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("Romany then One Card") << "The Romany/ Gypsy Spread"
                                          << "One Card";
    QTest::newRow("Celtic Cross then Three Cards") << "Celtic Cross"
                                                   << "Three Cards";
    QTest::newRow("Zodiac then The Line") << "Zodiac Spread"
                                          << "The Line Spread";
  }
  void smallerSpreadAfterLarger() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    const int firstIndex = TarotSpreadTable::findByName(first);
    const int secondIndex = TarotSpreadTable::findByName(second);
    const int n = TarotSpreadTable::row(secondIndex).positions;
    // The first, larger spread is dealt by loading the board; the second is dealt by calling DONE1
    // directly on the same board.
    chooseReading(4, first, TarotSpreadTable::row(firstIndex).positions);
    frmAuto* board = Forms::get<frmAuto>();
    chooseReading(1, second, n);
    board->DONE1(n);
    // Slots beyond the new count must be hidden. The ones in use must sit at the new spread's
    // places, stand upright even at the old crossing slot, and show the new cards.
    for (int k = 0; k < frmAuto::kSlotCount; ++k) {
      QLabel* slot = board->p[std::size_t(k)];
      QCOMPARE(slot->isHidden(), k >= n);
      QCOMPARE(board->lbl[std::size_t(k)]->isHidden(), k >= n);
      if (k >= n) continue;
      QCOMPARE(platform::twLeft(slot), placeOf(secondIndex, k).left);
      QCOMPARE(platform::twTop(slot), placeOf(secondIndex, k).top);
      QVERIFY(slot->height() > slot->width());
      QCOMPARE(rgb(slot->pixmap()), face(tarot::tarotState().lngChosenCards.at(k)));
    }
  }

  // An unloaded board lets its card pictures go at once, though the window
  // itself is deleted only later: the next reading is dealt meanwhile.
  void unloadedBoardLetsPicturesGo() {
    chooseReading(1, QStringLiteral("Three Cards"), 3);
    frmAuto* board = Forms::get<frmAuto>();
    // A QPointer becomes null if the label is deleted, so the next check can show the label still
    // exists after the unload.
    const QPointer<QLabel> slot = board->p[0];
    QVERIFY(!slot->pixmap().isNull());
    Forms::unload<frmAuto>();
    QVERIFY(slot);
    // The label is alive, since deletion is deferred, but its picture is already released.
    QVERIFY(slot->pixmap().isNull());
  }

  // A card whose picture cannot be read shows a plain card back, never the
  // card that lay in the slot before.
  void missingPictureShowsCardBack() {
    chooseReading(4, QStringLiteral("Three Cards"), 3);
    frmAuto* board = Forms::get<frmAuto>();
    // The slot first holds a real card face, so the later card-back match shows the picture was
    // replaced.
    QVERIFY(rgb(board->p[0]->pixmap()) != rgb(CardPictures::cardBack()));
    tarot::tarotState().strDeckLetter = QStringLiteral("x");
    // 0.1, 0.2 and 0.3 give cards 7, 15 and 23. Then 0.9 reverses 7, 0.1 keeps 15 upright, and 0.9
    // reverses 23.
    scriptRnd({0.1, 0.2, 0.3, 0.9, 0.1, 0.9});
    board->DONE4(3);
    QCOMPARE(toList(tarot::tarotState().lngReversedCards), (QList<int>{7, 23}));
    for (int k = 0; k < 3; ++k)
      QCOMPARE(rgb(board->p[std::size_t(k)]->pixmap()), rgb(CardPictures::cardBack()));
  }

  // A deal that finds no new card (a generator that keeps repeating
  // itself) gives up and leaves the reading as it was.
  void dealThatCannotFinish() {
    chooseReading(4, QStringLiteral("Three Cards"), 3);
    tarot::TarotReadingState& st = tarot::tarotState();
    st.lngChosenCards = listOf({1, 2, 3, 0});
    st.lngReversedCards = listOf({2});
    int draws = 0;
    // Every draw returns 0.25, so once the first card is accepted each later draw repeats it.
    platform::services().rnd = [&draws] { return ++draws, 0.25; };
    frmAuto* board = Forms::get<frmAuto>();
    QCOMPARE(toList(st.lngChosenCards), (QList<int>{1, 2, 3, 0}));
    QCOMPARE(toList(st.lngReversedCards), QList<int>{2});
    // One accepted draw, then the second position's whole allowance of attempts, all refused.
    // After that the deal stops.
    QCOMPARE(draws, 1 + CardDeal::kMaxAttemptsPerPosition);
    // The reading is left as it was and no slot is shown, yet the board stays loaded.
    QVERIFY(board->p[0]->isHidden());
    QVERIFY(board->isLoaded());
  }

  // A click that arrives while the cards are being drawn waits until the
  // deal has ended: it never meets a half-made reading.
  void clickWaitsForTheDeal() {
    QPushButton button(QStringLiteral("Elsewhere"));
    button.setGeometry(10, 10, 120, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    int clicks = 0;
    bool dealtBeforeClick = false;
    // Records whether the dealt cards already existed when the click was handled.
    connect(&button, &QPushButton::clicked, &button, [&] {
      ++clicks;
      dealtBeforeClick = tarot::tarotState().lngChosenCards.hasBounds();
    });
    chooseReading(1, QStringLiteral("Three Cards"), 3);
    const QList<double> values = {valueFor(5, 0, 78), valueFor(6, 0, 78), valueFor(7, 0, 78)};
    int draws = 0;
    QList<int> clicksSeenByDraw;
    platform::services().rnd = [&] {
      // The press and release are posted during the first draw. If the deal ran the event loop
      // between draws, the click would be counted before the next draw.
      if (draws == 0) {
        const QPointF at(60, 20);
        QCoreApplication::postEvent(
            &button, new QMouseEvent(QEvent::MouseButtonPress, at, at, button.mapToGlobal(at),
                                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            &button, new QMouseEvent(QEvent::MouseButtonRelease, at, at, button.mapToGlobal(at),
                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
      }
      clicksSeenByDraw << clicks;
      // values.value returns 0 past the end of the list, but exactly three draws are expected.
      return values.value(draws++);
    };
    frmAuto* board = Forms::get<frmAuto>();  // its load deals
    QCOMPARE(draws, 3);
    // No draw saw the click, so no events were processed during the deal.
    QCOMPARE(clicksSeenByDraw, (QList<int>{0, 0, 0}));
    QCOMPARE(toList(tarot::tarotState().lngChosenCards), (QList<int>{5, 6, 7, 0}));
    QCOMPARE(clicks, 0);
    QVERIFY(board->isLoaded());
    // Once the deal has ended, the click is handled.
    QTRY_COMPARE(clicks, 1);
    QVERIFY(dealtBeforeClick);
  }

  // The report of a deal: one header, then each dealt card in its position,
  // reversed ones marked, the spare element left out; shown from its top.
  void reportOfDeal() {
    chooseReading(4, QStringLiteral("Three Cards"), 3);
    // Deals cards 0, 14 and 57. Then 0.9 reverses the first, 0.1 keeps the second upright, and 0.6
    // reverses the third, which gives the report's three headings.
    scriptRnd({valueFor(0, 0, 78), valueFor(14, 0, 78), valueFor(57, 0, 78), 0.9, 0.1, 0.6});
    Forms::get<frmAuto>();
    // Row 3 of the spread table is the Three Cards spread chosen above.
    const TarotSpreadTable::Spread& three = TarotSpreadTable::row(3);
    auto title = [&three](int i) { return '*' + three.positionTexts[std::size_t(i)].title + '*'; };
    auto meaning = [&three](int i) { return three.positionTexts[std::size_t(i)].meaning; };
    platform::RichTextBox* rtb = Forms::get<frmMDI>()->RTB;
    reportmarkup::compareReport(rtb, reportmarkup::invitation()
                                         << QStringList{"*Spread Type - Three Cards*",
                                                        three.description,
                                                        "",
                                                        "_{512}_",
                                                        "",
                                                        title(0),
                                                        meaning(0),
                                                        "*Death - Reversed*",
                                                        TarotCardTable::reversedMeaning(0),
                                                        "_{512}_",
                                                        title(1),
                                                        meaning(1),
                                                        "",
                                                        "*The Lovers*",
                                                        TarotCardTable::uprightMeaning(14),
                                                        "_{512}_",
                                                        title(2),
                                                        meaning(2),
                                                        "",
                                                        "*Ace of Cups - Reversed*",
                                                        TarotCardTable::reversedMeaning(57),
                                                        "_{512}_",
                                                        "",
                                                        reportmarkup::closingLine(),
                                                        ""});
    QCOMPARE(rtb->SelStart(), 0);
  }

  // The board's menus and what they do.
  void menus() {
    frmAuto* board = Forms::get<frmAuto>();
    QCOMPARE(board->mnuFile->text(), QStringLiteral("File"));
    QCOMPARE(board->mnuStart->text(), QStringLiteral("&Start Again"));
    QVERIFY(!board->linkMenus.makeMoney->isEnabled());
    // Neither Start Again nor Exit unloads the board here, and no link is opened.
    board->mnuStart->trigger();
    board->mnuExit->trigger();
    QVERIFY(Forms::isLoaded<frmAuto>());
    QVERIFY(testsupport::fakes().urls.isEmpty());
    QAction* links[] = {board->linkMenus.online, board->linkMenus.visit, board->linkMenus.update,
                        board->linkMenus.donate};
    void (*pages[])() = {modHelp::GoToHelpPage, modHelp::GoToHomePage, modHelp::GoToDownloadPage,
                         modHelp::GoToDonatePage};
    // Each link menu and its matching help function both open a page. The two newest URLs must be
    // equal, adding two per pair.
    for (int i = 0; i < 4; ++i) {
      links[i]->trigger();
      pages[i]();
      const QList<QUrl>& urls = testsupport::fakes().urls;
      QCOMPARE(urls.size(), 2 * (i + 1));
      QCOMPARE(urls[urls.size() - 2], urls.last());
    }
  }
};

// Provides the test program's main function for this test class.
AURAVANE_TEST_MAIN(TestBoardDeal)
#include "test_board_deal.moc"
