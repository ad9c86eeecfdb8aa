/*
 * Drives the manual tarot reading window end to end through Qt Test, with a fresh program for each
 * test from init. Helpers in the anonymous namespace walk from the main window's tarot mode button
 * to the spread page and press Manual with a chosen spread row, deck part, reversal setting and
 * deck. They then pick face-down buttons named p(i) until the spread's positions are filled.
 * Scripted generator values (scriptRnd) make the completing draw produce known cards and reversal
 * values. The tests then check the shared tarotState arrays, the frmAuto board's slot pictures,
 * the main window's report and the fakes that record pauses, message boxes, saved and printed
 * output and opened links. Some tests swap the doEvents or rnd hooks of platform::services() to
 * act in the middle of a completing reading.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>

#include "board/CardDeal.h"
#include "board/frmAuto.h"
#include "manual/ManualReading.h"
#include "manual/frmTarotManual.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "reportmarkup.h"
#include "shell/frmMDI.h"
#include "tarot/SpreadSlotLayout.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotReadingState.h"
#include "tarot/TarotSpreadTable.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarotfixtures.h"
#include "testsupport.h"

using platform::Forms;
using testsupport::fakes;

namespace {

using namespace tarotfixtures;

// Generator values that draw a card from a part of the deck.
double whole(int card) { return valueFor(card, 0, 78); }
// The Major Arcana part is the 22 cards from 0 and the Minor Arcana part the 56 cards from 22, as
// faceDownCards counts them, so minor() is used only with cards 22 to 77.
double major(int card) { return valueFor(card, 0, 22); }
double minor(int card) { return valueFor(card, 22, 56); }

frmMDI* mdi() { return Forms::get<frmMDI>(); }

// The tarot road from the main window's mode button to the spread page.
frmTarot* openSpreadPage() {
  // Button 1 is the tarot mode. The splash's timer handler is then called directly rather than
  // waited for.
  mdi()->cmdSelectOption[1]->click();
  frmTarotOpen* splash = Forms::find<frmTarotOpen>();
  splash->Timer1_Timer();
  splash->cmdContd->click();
  frmTarotFront* front = Forms::find<frmTarotFront>();
  // These front page answers come back on the main window in completionHandsOver.
  front->txtName->setText(QStringLiteral("Ann"));
  front->txtCountry->setText(QStringLiteral("Peru"));
  front->txtQuestion->setPlainText(QStringLiteral("Will it rain?"));
  front->cmdNext->click();
  // find rather than get, so a failed road yields no spread page instead of loading one.
  return Forms::find<frmTarot>();
}

enum Part { WholeDeck, MajorOnly, MinorOnly };

// "Manual" on the spread page with these choices.
frmTarotManual* startManual(int spread, Part part = WholeDeck, bool reversals = true,
                            int deck = 0) {
  frmTarot* page = Forms::find<frmTarot>();
  // A visible spread page is reused. After a reading or a Back it is hidden, so the whole road
  // from the mode button is walked again.
  if (!page || !page->isVisible()) page = openSpreadPage();
  // The list row is the TarotSpreadTable row: the tests use 0 for Celtic Cross, 3 for Three Cards
  // and 9 for Romany.
  page->lstOption->setCurrentRow(spread);
  // Deck 0 gives card faces under "r" and saved files a "dr" line; saveThenPrintThenOpen uses deck
  // 1 and expects "m" and "dm".
  page->cboCards->setCurrentIndex(deck);
  // The part is set by two check boxes; WholeDeck clears both, and at most one is ever set here.
  page->chkHA->setChecked(part == MajorOnly);
  page->chkLA->setChecked(part == MinorOnly);
  page->chkRev->setChecked(reversals);
  page->cmdManual->click();
  return Forms::find<frmTarotManual>();
}

QAbstractButton* faceDown(frmTarotManual* w, int i) {
  // The deck buttons are found by object name, p(0) to p(77).
  return w->findChild<QAbstractButton*>(QStringLiteral("p(%1)").arg(i));
}

QList<int> cardsOnTable(frmTarotManual* w) {
  QList<int> out;
  // Cards outside the chosen part are hidden from the start, and picked cards are hidden too, so
  // this lists exactly the cards still pickable.
  for (int i = 0; i < frmTarotManual::kDeckSize; ++i)
    if (!faceDown(w, i)->isHidden()) out << i;
  return out;
}

// Clicks the first n face-down cards still on the table.
void pick(frmTarotManual* w, int n) {
  // The list is taken once before clicking, so the n clicks go to n distinct cards. The click that
  // fills the last position completes the reading inside this loop.
  for (int i : cardsOnTable(w).mid(0, n)) faceDown(w, i)->click();
}

QString shownText(frmTarotManual* w) { return platform::plainText(w->txtDisp); }

// A report entry of a spread whose titles stand on a line of their own.
QStringList entry(int spread, int position, int card, bool reversed) {
  // Each position entry is six lines: the starred position title, its meaning, a blank, the
  // starred card name, the card meaning and a marker line. A reversed card takes its reversed name
  // and meaning.
  const auto& pos = TarotSpreadTable::row(spread).positionTexts[std::size_t(position)];
  return {'*' + pos.title + '*',
          pos.meaning,
          "",
          '*' + (reversed ? TarotCardTable::reversedName(card) : TarotCardTable::name(card)) + '*',
          reversed ? TarotCardTable::reversedMeaning(card) : TarotCardTable::uprightMeaning(card),
          "_{512}_"};
}

// The whole report of a Three Cards reading.
QStringList threeCardsReport(const QList<int>& cards, const QList<int>& reversed) {
  // Row 3 is Three Cards. The report opens with the shared invitation lines, then the spread
  // header, its description and a marker line, then one entry per drawn card in draw order.
  const TarotSpreadTable::Spread& three = TarotSpreadTable::row(3);
  QStringList out = reportmarkup::invitation();
  out << "*Spread Type - Three Cards*" << three.description << ""
      << "_{512}_"
      << "";
  // A card is written reversed only when it appears in the reversed list, so the caller passes
  // card numbers, not positions.
  for (int i = 0; i < 3; ++i) out << entry(3, i, cards[i], reversed.contains(cards[i]));
  out << "" << reportmarkup::closingLine() << "";
  return out;
}

QString savedCelticCross() {
  // Saved readings are lines: "s" and the spread name, "d" and the deck letter, one "c" line per
  // card in slot order, then one "r" line per reversed card. Here ten cards are saved with card 40
  // reversed.
  QByteArray b = line("sCeltic Cross") + line("dr");
  for (int c : {3, 40, 12, 0, 77, 22, 5, 60, 31, 18}) b += line("c" + QString::number(c));
  return writeFile("opened.lqs", b + line("r40"));
}

void openSaved(const QString& path) {
  // The fake open dialog answers with the queued path, so the Open click loads that file with no
  // dialog shown.
  fakes().openChoices.push_back(path);
  Forms::get<frmTarotFront>()->cmdOpen->click();
}

// For a query such as page=donate this keeps donate; only the field after the first = is returned.
QString pageOf(const QUrl& url) { return url.query().section(QLatin1Char('='), 1); }

}  // namespace

// Notes every widget of the main window painted while watching is set.
class PaintWatch : public QObject {
 public:
  PaintWatch() { qApp->installEventFilter(this); }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool watching = false;
  QList<QObject*> painted;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (watching && e->type() == QEvent::Paint) painted << o;
    // Returning false lets every event go on to its target; the filter only watches.
    return false;
  }
};

// Each test begins from the program state that init restores, so forms loaded or hidden by one
// test never reach the next.
class TestManualReading : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // Reset first so loaded forms, reading state and the fakes' records start empty before the
    // main window is shown.
    testsupport::resetProgram();
    // No update reminder on the way to the tarot pages.
    testsupport::setReminderDate(testsupport::fakes().today);
    mdi()->show();
  }

  // The face-down deck holds as many cards as the part of the deck the
  // reading draws from; the window shows the spread's picture and its first
  // position, and a pick, by mouse or by Space, takes a card off the table.
  void faceDownCards_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("shown");
    QTest::newRow("whole deck") << int(WholeDeck) << 78;
    QTest::newRow("Major Arcana") << int(MajorOnly) << 22;
    QTest::newRow("Minor Arcana") << int(MinorOnly) << 56;
  }
  void faceDownCards() {
    QFETCH(int, part);
    QFETCH(int, shown);
    // Spread 9 (Romany) is used for the deck check, whatever part is chosen.
    frmTarotManual* w = startManual(9, Part(part));
    QVERIFY(w && w->FormVisible());
    QVERIFY(!Forms::find<frmTarot>()->isVisible());
    QVERIFY(mdi()->picMain->isHidden());
    for (int i = 0; i < frmTarotManual::kDeckSize; ++i) {
      // For Major Arcana only, buttons 0 to 21 show and 22 to 77 are hidden and disabled, so
      // nothing outside the part can be picked.
      QCOMPARE(faceDown(w, i)->isHidden(), i >= shown);
      QCOMPARE(faceDown(w, i)->isEnabled(), i < shown);
    }
    QCOMPARE(rgb(w->picManual->pixmap()),
             rgb(platform::loadPicture(TarotSpreadTable::picturePath(9))));
    // Before any pick, the text shows the first position of the chosen spread.
    QCOMPARE(shownText(w), QStringLiteral("Card 1\r\nRepresent the past."));

    faceDown(w, 5)->click();
    // The last shown button is the last card of the part, e.g. index 21 for Major Arcana, and is
    // picked by keyboard rather than by mouse.
    QAbstractButton* byKey = faceDown(w, shown - 1);
    byKey->setFocus();
    QTest::keyClick(byKey, Qt::Key_Space);
    for (QAbstractButton* picked : {faceDown(w, 5), byKey}) {
      QVERIFY(picked->isHidden());
      QVERIFY(!picked->isEnabled());
    }
    QCOMPARE(cardsOnTable(w).size(), shown - 2);
    // A disabled button ignores click(), so the count stays at the two real picks.
    faceDown(w, 5)->click();  // a picked card cannot be picked again
    QCOMPARE(w->intPicked, 2);
    // After two picks the text names position 3, the one the next pick fills.
    QCOMPARE(shownText(w), QStringLiteral("Card 3\r\nRepresent the past."));
  }

  // The position the next pick fills, shown exactly as the report writes it,
  // after a number of picks.
  void positionTexts_data() {
    QTest::addColumn<int>("spread");
    QTest::addColumn<int>("picks");
    QTest::addColumn<QString>("text");
    QTest::newRow("One Card")
        << 1 << 0
        << "Card 1:  This represents the most important factor that affects the issue in hand.";
    QTest::newRow("Two Cards, second") << 2 << 1
                                       << "Card 2: This card signifies what can happen if you "
                                          "carry out the solution that this card represents.";
    QTest::newRow("The Line, third") << 5 << 2 << "Card 3 - This card represents the present.";
    QTest::newRow("Three Cards, second") << 3 << 1
                                         << "Card 2 - Present\r\nThis card represents the present "
                                            "state surrounding some current event or "
                                            "situation. This may also be the problems and "
                                            "obstacles that the person may have to face.";
    QTest::newRow("Romany, eighth") << 9 << 7 << "Card 8\r\nRepresent the present.";
    QTest::newRow("Celtic Cross, last")
        << 0 << 9 << "Card 10: The Outcome\r\nThis represents the final outcome of the situation.";
  }
  void positionTexts() {
    QFETCH(int, spread);
    QFETCH(int, picks);
    QFETCH(QString, text);
    frmTarotManual* w = startManual(spread);
    const auto& positions = TarotSpreadTable::row(spread).positionTexts;
    for (int m = 0; m < picks; ++m) {
      // Before each pick the text already starts with the title of the position that pick fills.
      QVERIFY(shownText(w).startsWith(positions[std::size_t(m)].title));
      pick(w, 1);
    }
    QCOMPARE(shownText(w), text);
    QVERIFY(!w->isCompleting());
    // Picking only counts positions; cards are drawn at completion, so the chosen-card array has
    // no bounds until the last pick.
    QVERIFY(!tarot::tarotState().lngChosenCards.hasBounds());  // nothing drawn while picking
  }

  // A spread or position the table does not have leaves the text as it was.
  void unknownPositionLeavesText_data() {
    QTest::addColumn<QString>("spreadName");
    QTest::addColumn<QString>("position");
    // Three Cards has positions 0 to 2, so 3 is past the end. The other rows show the spread name
    // must match in case and with no trailing blank, and the position must be numeric.
    QTest::newRow("past the last position") << "Three Cards"
                                            << "3";
    QTest::newRow("other letter case") << "three cards"
                                       << "0";
    QTest::newRow("trailing blank") << "Three Cards "
                                    << "0";
    QTest::newRow("not a number") << "Three Cards"
                                  << "x";
  }
  void unknownPositionLeavesText() {
    QFETCH(QString, spreadName);
    QFETCH(QString, position);
    frmTarotManual* w = startManual(3);
    const QString before = shownText(w);
    // Setting the spread name directly lets one call look up a position the window itself would
    // never ask for.
    w->strSpread = spreadName;
    w->ShowCardInfo(position);
    QCOMPARE(shownText(w), before);
  }

  // The manual rule: ten times the value, rounded half to even; odd means
  // reversed.
  void reversalRule_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("reversed");
    // Traces: 0.25 gives 2.5, which rounds to the even 2, so upright; 0.75 gives 7.5, rounded to
    // 8, upright; 0.0625 gives 0.625, rounded to 1, reversed.
    QTest::newRow("0") << 0.0 << false;
    QTest::newRow("0.0625 -> 1") << 0.0625 << true;
    QTest::newRow("0.1 -> 1") << 0.1 << true;
    QTest::newRow("0.125 -> 1") << 0.125 << true;
    QTest::newRow("0.25 half -> 2") << 0.25 << false;
    QTest::newRow("0.375 -> 4") << 0.375 << false;
    QTest::newRow("0.5 -> 5") << 0.5 << true;
    QTest::newRow("0.75 half -> 8") << 0.75 << false;
    QTest::newRow("0.9375 -> 9") << 0.9375 << true;
    // 9.6875 rounds up to 10, which is even, so upright, as is the value just below 1 in the next
    // row.
    QTest::newRow("0.96875 -> 10") << 0.96875 << false;
    QTest::newRow("largest value -> 10") << 1.0 - 1.0 / 16777216.0 << false;
  }
  void reversalRule() {
    QFETCH(double, value);
    QFETCH(bool, reversed);
    // Only the pure rule is checked here, with no window involved.
    QCOMPARE(ManualReading::liesReversed(value), reversed);
  }

  // The cards and reversed cards of a completed Three Cards pick: one draw
  // per attempt, repeats refused, a reversal value per card only where
  // reversed cards are allowed; the board's pictures follow.
  void completedPick_data() {
    QTest::addColumn<int>("part");
    QTest::addColumn<bool>("reversals");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QList<int>>("reversed");
    // With reversals off, each value is a card draw. The second whole(0) repeats card 0, is
    // refused and drawn again, giving 0, 77, 40 from four values.
    QTest::newRow("whole deck, upright")
        << int(WholeDeck) << false << QList<double>{whole(0), whole(0), whole(77), whole(40)}
        << QList<int>{0, 77, 40} << QList<int>{};
    // With reversals on, each accepted card is followed by its reversal value: 0.1 gives 1, so
    // card 5 is reversed; 0.25 gives 2, so 6 is upright; 0.5 gives 5, so 7 is reversed.
    QTest::newRow("whole deck, reversed")
        << int(WholeDeck) << true << QList<double>{whole(5), 0.1, whole(6), 0.25, whole(7), 0.5}
        << QList<int>{5, 6, 7} << QList<int>{5, 7};
    QTest::newRow("Major Arcana, upright")
        << int(MajorOnly) << false << QList<double>{major(21), major(0), major(21), major(10)}
        << QList<int>{21, 0, 10} << QList<int>{};
    QTest::newRow("Major Arcana, reversed")
        << int(MajorOnly) << true
        << QList<double>{major(1), 0.0, major(21), 0.94, major(1), major(3), 0.96875}
        << QList<int>{1, 21, 3} << QList<int>{21};
    QTest::newRow("Minor Arcana, upright")
        << int(MinorOnly) << false << QList<double>{minor(22), minor(77), minor(50)}
        << QList<int>{22, 77, 50} << QList<int>{};
    QTest::newRow("Minor Arcana, reversed")
        << int(MinorOnly) << true
        << QList<double>{minor(77), 0.125, minor(77), minor(22), 0.75, minor(30), 0.0625}
        << QList<int>{77, 22, 30} << QList<int>{77, 30};
  }
  void completedPick() {
    QFETCH(int, part);
    QFETCH(bool, reversals);
    QFETCH(QList<double>, values);
    QFETCH(QList<int>, cards);
    QFETCH(QList<int>, reversed);
    frmTarotManual* w = startManual(3, Part(part), reversals);
    // Queues the generator values the completing draw consumes in order.
    scriptRnd(values);
    pick(w, 3);

    const tarot::TarotReadingState& st = tarot::tarotState();
    QCOMPARE(toList(st.lngChosenCards), cards);  // one element per card, no spare
    QCOMPARE(toList(st.lngReversedCards), reversed);
    // With no reversed card, the reversed array stays without bounds rather than holding an empty
    // range.
    QCOMPARE(st.lngReversedCards.hasBounds(), !reversed.isEmpty());
    QVERIFY(st.blnManualMode);
    // Every scripted value is used and no draw asks for one beyond the script, so each row's count
    // of values is exact.
    QVERIFY(script().values.empty());
    QCOMPARE(script().overrun, 0);
    QCOMPARE(fakes().randomizeCalls, 1);  // seeded once for the whole reading
    int paused = 0;
    for (int ms : fakes().sleeps) paused += ms;
    // The pauses of the reading add up to 3000 ms, however they are split.
    QCOMPARE(paused, 3000);

    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board);
    for (int k = 0; k < 3; ++k) {
      // Deck 0 faces are under "r". A reversed card's slot shows its face turned half round.
      const QImage upright = face("r", cards[k]);
      QCOMPARE(rgb(board->p[std::size_t(k)]->pixmap()),
               reversed.contains(cards[k]) ? rgb(platform::turnHalf(upright)) : upright);
    }
    reportmarkup::compareReport(mdi()->RTB, threeCardsReport(cards, reversed));
  }

  // Where a finished manual reading leaves the windows. Window events run
  // during the please-wait pause only, never once the new board is up and
  // the cards are drawn; once they lie, the board is painted with its cards.
  void completionHandsOver() {
    frmTarotManual* w = startManual(3);
    PaintWatch afterPumps;
    int pumps = 0, pumpsWithBoard = 0;
    // The original hook is kept and still called, so events keep running while each pump is
    // counted. Pumps that happen once the board is loaded are counted separately.
    const auto doEvents = platform::services().doEvents;
    platform::services().doEvents = [&] {
      ++pumps;
      if (Forms::isLoaded<frmAuto>()) ++pumpsWithBoard;
      doEvents();
    };
    pick(w, 3);
    // Restored before watching so the QTRY wait below pumps events through the normal hook.
    platform::services().doEvents = doEvents;
    afterPumps.watching = true;
    QVERIFY(pumps > 0);
    // No pump may run after frmAuto loads: events run only during the pause, before the board
    // exists.
    QCOMPARE(pumpsWithBoard, 0);
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board && board->slotArea()->isVisible());
    // QTRY_VERIFY runs the event loop until slot 0 is painted or the wait times out.
    QTRY_VERIFY(afterPumps.painted.contains(board->p[0]));
    afterPumps.watching = false;
    QVERIFY(Forms::isLoaded<frmTarotManual>());
    // The manual window stays loaded but is hidden once the board takes over.
    QVERIFY(!w->FormVisible());
    QVERIFY(!w->isCompleting());
    frmMDI* m = mdi();
    QVERIFY(!m->picRight->isHidden());
    QVERIFY(!m->picTop->isHidden());
    QVERIFY(m->picMain->isHidden());
    QCOMPARE(m->RTB->SelStart(), 0);
    const double strips = platform::twHeight(m->picTop) + platform::twHeight(m->Picture1) +
                          platform::twHeight(m->PicCoBrand) + platform::twHeight(m->Picture6);
    // The report box fills the screen height less the four strips above it and a further 1200
    // twips.
    QCOMPARE(platform::twHeight(m->RTB), platform::screenHeightTwips() - (strips + 1200));
    // The front page answers given in openSpreadPage are copied onto the main window.
    QCOMPARE(m->txtName->text(), QStringLiteral("Ann"));
    QCOMPARE(m->txtDOB->text(), QStringLiteral("1 January 1980"));
    QCOMPARE(m->txtCountry->text(), QStringLiteral("Peru"));
    QCOMPARE(m->questionText(), QStringLiteral("Will it rain?"));
    QVERIFY(w->picMessage->isVisibleTo(w));
  }

  // Each spread's cards lie at the spread's slot positions, numbered, the
  // crossing card of the Celtic Cross upright and a quarter turn across the
  // first; no other slot shows. The text box keeps the last placement's text.
  void placement_data() {
    QTest::addColumn<int>("spread");
    QTest::addColumn<QString>("lastText");
    // Celtic Cross ends with one text naming both its ninth and tenth cards; the Romany and
    // Numerology rows end on an empty text.
    const QString nine10 = "Card 9: The Inside\r\nCard 10: The Outcome";
    QTest::newRow("Celtic Cross") << 0 << nine10;
    QTest::newRow("One Card")
        << 1
        << "Card 1:  This represents the most important factor that affects the issue in hand.";
    QTest::newRow("Two Cards") << 2
                               << "Card 2: This card signifies what can happen if you carry out "
                                  "the solution that this card represents.";
    QTest::newRow("Three Cards") << 3
                                 << "Card 3 - Future\r\nThis card represents the future outcome of "
                                    "the present circumstances or "
                                    "events that may lead to the outcome.";
    QTest::newRow("Ulvarin Wheel") << 4
                                   << "Card 5 - Synthesis\r\nThis represents the synthesis of the "
                                      "whole situation and the meaning "
                                      "of all the influences.";
    QTest::newRow("The Line") << 5 << "Card 5 - This card represents the distant future.";
    QTest::newRow("Chakra") << 6
                            << "Card 7 - The Crown\r\nThis represents the querent's connection to "
                               "a higher begin whom he "
                               "reveres, final goals and aspirations.";
    QTest::newRow("Four Seasons") << 7 << "Card 8\r\nThis card alters Card 1.";
    QTest::newRow("Relationship")
        << 8 << "Card 10 tells the ways your partner can improve your relationship.";
    QTest::newRow("Romany") << 9 << "";
    QTest::newRow("Zodiac")
        << 10 << "Card 12 is Related to Pisces which represents your strengths and weaknesses.";
    QTest::newRow("Tree of Life") << 11 << "Card 10 - feet: Reveals our basic nature.";
    QTest::newRow("Numerology") << 12 << "";
  }
  void placement() {
    QFETCH(int, spread);
    QFETCH(QString, lastText);
    // n is the spread's position count, and exactly n picks fill it.
    const int n = TarotSpreadTable::row(spread).positions;
    frmTarotManual* w = startManual(spread);
    // Every card reversed, so a crossing card lies upright only by its turn.
    QList<double> values;
    // Cards 1, 4, 7 and so on never repeat, and 0.1 rounds to 1, so every card is reversed and k's
    // card is 3k+1.
    for (int k = 0; k < n; ++k) values << whole(3 * k + 1) << 0.1;
    scriptRnd(values);
    pick(w, n);

    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board);
    const tarot::TarotReadingState& st = tarot::tarotState();
    QCOMPARE(st.lngChosenCards.count(), n);
    QCOMPARE(st.lngReversedCards.count(), n);
    const auto& places = SpreadSlotLayout::positions(spread);
    for (int k = 0; k < frmAuto::kSlotCount; ++k) {
      QLabel* slot = board->p[std::size_t(k)];
      // Slots from n up, and their number labels, are hidden; only the spread's own slots show.
      QCOMPARE(slot->isHidden(), k >= n);
      QCOMPARE(board->lbl[std::size_t(k)]->isHidden(), k >= n);
      if (k >= n) continue;
      QVERIFY(board->lbl[std::size_t(k)]->isEnabled());
      // Slot positions are compared in twips against the spread's layout table.
      QCOMPARE(platform::twLeft(slot), places[std::size_t(k)].left);
      QCOMPARE(platform::twTop(slot), places[std::size_t(k)].top);
      const QImage upright = face("r", 3 * k + 1);
      // The Celtic Cross crossing card in slot 1 is card 4, drawn reversed. It shows a quarter
      // turn, wider than tall, instead of the half turn the other reversed cards show.
      if (spread == 0 && k == 1) {
        QVERIFY(slot->width() > slot->height());
        QCOMPARE(rgb(slot->pixmap()), rgb(platform::turnQuarter(upright)));
      } else {
        QVERIFY(slot->height() > slot->width());
        QCOMPARE(rgb(slot->pixmap()), rgb(platform::turnHalf(upright)));
      }
    }
    QCOMPARE(shownText(w), lastText);
    // The report still names the crossing card as it was drawn.
    if (spread == 0) QVERIFY(mdi()->RTB->Text().contains(TarotCardTable::reversedName(4)));
  }

  // The texts the window shows as the cards are laid, slot by slot.
  void placementTexts_data() {
    QTest::addColumn<int>("spread");
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<QString>("text");
    // Placement texts describe the next slot: after slot 0 of Celtic Cross the window names Card
    // 2.
    QTest::newRow("Celtic Cross 0") << 0 << 0 << true << "Card 2\r\n\r\nThe Crossing";
    QTest::newRow("Celtic Cross 1") << 0 << 1 << true << "Card 3: The Root";
    QTest::newRow("Celtic Cross 8")
        << 0 << 8 << true << "Card 9: The Inside\r\nCard 10: The Outcome";
    // An empty optional means the slot writes no text, which differs from writing an empty text as
    // Romany 20 and Numerology 0 do.
    QTest::newRow("Celtic Cross 9") << 0 << 9 << false << "";
    QTest::newRow("One Card 0") << 1 << 0 << false << "";
    QTest::newRow("Two Cards 1") << 2 << 1 << false << "";
    QTest::newRow("Three Cards 0") << 3 << 0 << true
                                   << "Card 2 - Present\r\nThis card represents the present state "
                                      "surrounding some current event or "
                                      "situation. This may also be the problems and obstacles that "
                                      "the person may have to face.";
    QTest::newRow("Relationship 0")
        << 8 << 0 << true << "Card 2 represents your partner's view towards you.";
    QTest::newRow("Romany 5") << 9 << 5 << true << "Card 7 represents the past";
    QTest::newRow("Romany 6") << 9 << 6 << true << "Card 8 represents the present";
    QTest::newRow("Romany 13") << 9 << 13 << true << "Card 15 reflects the future";
    QTest::newRow("Romany 20") << 9 << 20 << true << "";
    QTest::newRow("Zodiac 0")
        << 10 << 0 << true
        << "Card 2 is Related to Taurus which represents your financial and business matters.";
    QTest::newRow("Tree of Life 0")
        << 11 << 0 << true
        << "Card 2 - Right temple: Reveals the basic emotions, feelings and intuitions.";
    QTest::newRow("Numerology 0") << 12 << 0 << true << "";
    QTest::newRow("Numerology 8") << 12 << 8 << false << "";
    // Slot 7 lies beyond Three Cards' three positions and writes nothing.
    QTest::newRow("beyond the spread") << 3 << 7 << false << "";
  }
  void placementTexts() {
    QFETCH(int, spread);
    QFETCH(int, slot);
    QFETCH(bool, writes);
    QFETCH(QString, text);
    // A pure lookup by spread and slot, with no window needed.
    const std::optional<QString> got = ManualReading::placementText(spread, slot);
    QCOMPARE(got.has_value(), writes);
    if (writes) QCOMPARE(*got, text);
  }

  // Whatever came before, a manual reading is laid out on a freshly loaded
  // board and reports and records only its own cards.
  void startsClean_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("after Back") << "back";
    QTest::newRow("after an opened reading") << "opened";
    QTest::newRow("after an automatic reading") << "automatic";
    QTest::newRow("a reading opened while picking") << "opened while picking";
  }
  void startsClean() {
    QFETCH(QString, before);
    frmTarotManual* w = nullptr;
    if (before == "back") {
      frmTarotManual* first = startManual(0);
      // Four picks are made and then abandoned with Back.
      pick(first, 4);
      first->cmdBack->click();
      // Back unloads the manual window, so the later start builds a new one with no picks.
      QVERIFY(!Forms::isLoaded<frmTarotManual>());
      QVERIFY(Forms::find<frmTarotFront>()->FormVisible());
      QVERIFY(mdi()->picMain->isHidden());
      frmTarot* page = Forms::find<frmTarot>();
      Forms::find<frmTarotFront>()->cmdNext->click();
      // Next on the front page shows the same spread page object again.
      QCOMPARE(Forms::find<frmTarot>(), page);
      w = startManual(3);
      QVERIFY(w != first);
      QCOMPARE(w->intPicked, 0);
      QCOMPARE(cardsOnTable(w).size(), 78);
    } else if (before == "opened") {
      openSpreadPage();
      // A saved Celtic Cross is opened from the front page, loading a board before the manual
      // reading.
      openSaved(savedCelticCross());
      QVERIFY(Forms::find<frmAuto>());
      Forms::find<frmTarotFront>()->cmdNext->click();
      w = startManual(3);
    } else if (before == "automatic") {
      frmTarot* page = openSpreadPage();
      page->lstOption->setCurrentRow(9);
      page->cmdAuto->click();
      // Romany's automatic reading leaves 22 chosen cards, which the manual reading must not keep.
      QCOMPARE(tarot::tarotState().lngChosenCards.count(), 22);
      w = startManual(3);  // through the mode button: a new tarot visit
    } else {
      w = startManual(3);
      pick(w, 1);
      openSaved(savedCelticCross());
      // Opening a file mid-pick replaces the chosen cards. The manual window still holds its one
      // pick.
      QCOMPARE(tarot::tarotState().lngChosenCards.count(), 11);
    }
    // Reset so only the seeding of this reading is counted.
    fakes().randomizeCalls = 0;
    scriptRnd({whole(70), 0.1, whole(3), 0.0, whole(12), 0.0});
    // Only the picks still missing are made: 3 after Back, and 2 where one card was picked before
    // the file was opened.
    pick(w, 3 - w->intPicked);

    const tarot::TarotReadingState& st = tarot::tarotState();
    QCOMPARE(toList(st.lngChosenCards), (QList<int>{70, 3, 12}));
    // Card 70 with 0.1 rounds to 1, reversed; cards 3 and 12 with 0.0 stay upright.
    QCOMPARE(toList(st.lngReversedCards), QList<int>{70});
    QCOMPARE(fakes().randomizeCalls, 1);
    reportmarkup::compareReport(mdi()->RTB, threeCardsReport({70, 3, 12}, {70}));
    frmAuto* board = Forms::find<frmAuto>();
    for (int k = 0; k < frmAuto::kSlotCount; ++k)
      QCOMPARE(board->p[std::size_t(k)]->isHidden(), k >= 3);
    // Slot 1 holds card 3 with a deck 0 face, so no picture from the earlier reading survives.
    QCOMPARE(rgb(board->p[1]->pixmap()), face("r", 3));
    QVERIFY(mdi()->picMain->isHidden());
  }

  // Save writes every card of a manual reading; Print prints its report;
  // opening the saved file lays the same reading out again.
  void saveThenPrintThenOpen() {
    // Deck 1, so faces are under "m" and the saved deck line is "dm".
    frmTarotManual* w = startManual(0, WholeDeck, true, 1);
    const QList<int> cards = {3, 40, 12, 1, 77, 22, 5, 60, 31, 18};
    // 0.1, 0.5 and 0.9 round to 1, 5 and 9, all odd, so cards 40, 1 and 60 are reversed; 0.0
    // leaves the rest upright.
    const QList<double> turns = {0.0, 0.1, 0.0, 0.5, 0.0, 0.0, 0.0, 0.9, 0.0, 0.0};
    QList<double> values;
    for (int k = 0; k < 10; ++k) values << whole(cards[k]) << turns[k];
    scriptRnd(values);
    pick(w, 10);

    const QString path = testsupport::tempDir() + "/manual.lqs";
    QFile::remove(path);
    // The fake save dialog answers with this path.
    fakes().saveChoices.push_back(path);
    mdi()->cmdSave->click();
    QByteArray expected = line("sCeltic Cross") + line("dm");
    for (int c : cards) expected += line("c" + QString::number(c));
    // Reversed cards follow all ten card lines, in draw order.
    for (int c : {40, 1, 60}) expected += line("r" + QString::number(c));
    QCOMPARE(readAll(path), expected);

    mdi()->cmdPrint->click();
    QCOMPARE(fakes().printed.size(), 1);
    QVERIFY(fakes().printed[0].contains(TarotCardTable::reversedName(60)));
    QVERIFY(fakes().printed[0].contains(TarotCardTable::name(77)));

    const QString report = mdi()->RTB->Text();
    frmAuto* board = Forms::find<frmAuto>();
    QList<QImage> pictures;
    for (int k = 0; k < 10; ++k) pictures << rgb(board->p[std::size_t(k)]->pixmap());
    // Card 40 lies in the crossing slot, so its reversed draw shows as a quarter turn, while card
    // 1 in slot 3 shows a half turn.
    QCOMPARE(pictures[1], rgb(platform::turnQuarter(face("m", 40))));
    QCOMPARE(pictures[3], rgb(platform::turnHalf(face("m", 1))));

    // Opening the saved file must reproduce the report text and every slot picture exactly.
    openSaved(path);
    QCOMPARE(mdi()->RTB->Text(), report);
    for (int k = 0; k < 10; ++k) QCOMPARE(rgb(board->p[std::size_t(k)]->pixmap()), pictures[k]);
  }

  // A click on a face-down card that arrives while the reading is being
  // completed (here in its pause, where events run) picks nothing: one
  // reading, written once.
  void clickWhileLayingOut() {
    // Reversals off, so only three card values would be drawn.
    frmTarotManual* w = startManual(3, WholeDeck, false);
    bool clicked = false;
    // The hook replaces the normal pump and clicks card 77 once, at the first pump that comes
    // during completion.
    platform::services().doEvents = [w, &clicked] {
      if (!clicked && w->isCompleting()) {
        clicked = true;
        faceDown(w, 77)->click();
      }
    };
    pick(w, 3);
    QVERIFY(clicked);
    QCOMPARE(tarot::tarotState().lngChosenCards.count(), 3);
    // The closing thank-you line appears once, so the report was written by one completion only.
    QCOMPARE(mdi()->RTB->Text().count(QStringLiteral("Thank You for using Auravane")), 1);
    // The late click took nothing: card 77 is still on the table.
    QVERIFY(!faceDown(w, 77)->isHidden());
  }

  // A reading that cannot be laid out to its end is dropped, never left
  // half-drawn: a generator that keeps repeating itself, or the tarot
  // windows closed by a mode switch during the please-wait pause.
  void readingThatCannotFinish_data() {
    QTest::addColumn<bool>("modeSwitch");
    QTest::newRow("generator repeats itself") << false;
    QTest::newRow("mode switch during the pause") << true;
  }
  void readingThatCannotFinish() {
    QFETCH(bool, modeSwitch);
    frmTarotManual* w = startManual(3, WholeDeck, false);
    int draws = 0;
    // Every draw returns 0.3, so every card drawn after the first repeats it.
    platform::services().rnd = [&draws] { return ++draws, 0.3; };
    if (modeSwitch)
      platform::services().doEvents = [switched = false]() mutable {
        if (!switched && Forms::isLoaded<frmTarotManual>()) {
          switched = true;
          mdi()->cmdSelectOption[1]->click();
        }
      };
    pick(w, 3);

    const tarot::TarotReadingState& st = tarot::tarotState();
    QVERIFY(!st.lngChosenCards.hasBounds());
    QVERIFY(!st.lngReversedCards.hasBounds());
    QVERIFY(!Forms::isLoaded<frmAuto>());
    QVERIFY(!Forms::isLoaded<frmTarotManual>());
    QVERIFY(mdi()->picRight->isHidden());
    if (modeSwitch) {
      // With the mode switch, nothing is drawn and no message is shown; the program is back on the
      // tarot splash.
      QCOMPARE(draws, 0);
      QVERIFY(fakes().boxes.isEmpty());
      QVERIFY(Forms::isLoaded<frmTarotOpen>());
    } else {
      // One draw gives the first card. The second position then uses up its whole attempt limit on
      // repeats before the reading is dropped.
      QCOMPARE(draws, 1 + CardDeal::kMaxAttemptsPerPosition);
      QCOMPARE(fakes().boxes.size(), 1);
      // The dropped reading is reported once in a critical message box, and the main picture shows
      // again.
      QCOMPARE(fakes().boxes[0].style, int(platform::vbCritical));
      QVERIFY(!mdi()->picMain->isHidden());
    }
  }

  // Back, Start Again, Exit, its menu item and the close box.
  void leaving_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("toFrontPage");
    QTest::newRow("Back") << "back" << true;
    QTest::newRow("Start Again") << "start again" << true;
    QTest::newRow("Exit") << "exit" << false;
    QTest::newRow("File Exit") << "file exit" << false;
    QTest::newRow("close box") << "close" << false;
  }
  void leaving() {
    QFETCH(QString, how);
    QFETCH(bool, toFrontPage);
    // Two picks first, so leaving drops a reading that is part way through.
    frmTarotManual* w = startManual(0);
    pick(w, 2);
    if (how == "back")
      w->cmdBack->click();
    else if (how == "start again")
      w->mnuStart->trigger();
    else if (how == "exit")
      w->cmdCancel->click();
    else if (how == "file exit")
      w->mnuExit->trigger();
    else
      w->frame()->close();
    QVERIFY(!Forms::isLoaded<frmTarotManual>());
    QCOMPARE(Forms::find<frmTarotFront>()->FormVisible(), toFrontPage);
    // Back and Start Again return to the front page with the main picture hidden; the three exits
    // leave the picture shown.
    QCOMPARE(mdi()->picMain->isHidden(), toFrontPage);
    QVERIFY(Forms::isLoaded<frmTarot>());
    // Every way out leaves the spread page loaded but hidden, with no board and no drawn cards.
    QVERIFY(!Forms::find<frmTarot>()->FormVisible());
    QVERIFY(!Forms::isLoaded<frmAuto>());
    QVERIFY(!tarot::tarotState().lngChosenCards.hasBounds());
  }

  // The links of the window and its switched-off menu.
  void links() {
    frmTarotManual* w = startManual(1);
    // The make-money link item starts switched off.
    QVERIFY(!w->linkMenus.makeMoney->isEnabled());
    QCOMPARE(w->windowTitle(), QStringLiteral("Dravenna"));
    emit w->Label6->Click();
    for (QAction* a :
         {w->linkMenus.online, w->linkMenus.visit, w->linkMenus.update, w->linkMenus.donate})
      a->trigger();
    // The About box opens modally over the window; close it from inside.
    bool aboutShown = false;
    // A zero-delay timer fires inside the About box's modal loop, so it can check the box and
    // unload it.
    QTimer::singleShot(0, [&] {
      if (platform::Form* about = Forms::findByName("frmAbout")) {
        aboutShown = about->FormVisible();
        Forms::unload(about);
      }
    });
    w->linkMenus.about->trigger();
    QVERIFY(aboutShown);
    QStringList pages;
    for (const QUrl& u : fakes().urls) pages << pageOf(u);
    // One page per link, in the order used: the label, then online, visit, update and donate. The
    // About item opens no page.
    QCOMPARE(pages, (QStringList{"home-page", "help-web-page", "home-page", "download-web-page",
                                 "donate"}));
    QVERIFY(w->FormVisible());
  }
};

AURAVANE_TEST_MAIN(TestManualReading)
#include "test_manual_reading.moc"
