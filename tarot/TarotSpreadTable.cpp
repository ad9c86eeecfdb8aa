/*
 * Holds the fixed table of tarot spreads: for each one its list text, position count, report
 * heading and header break, description, inline form, per-position texts, File menu item and board
 * layout. build assembles the rows once, and table caches the result in a function-local static. A
 * row's index is its place in the table, written in after the rows are made. row, findByName and
 * the picture name helpers are the only ways out of this file. Position texts come either inline
 * or from TarotSpreadTexts, and numbered and grid generate the repeated ones.
 */
#include "tarot/TarotSpreadTable.h"

#include <iterator>
#include <type_traits>
#include <utility>

#include "platform/Services.h"
#include "tarot/TarotSpreadTexts.h"

namespace TarotSpreadTable {
namespace {

using HB = HeaderBreak;

std::vector<Position> numbered(const QString& prefix, const std::vector<QString>& meanings) {
  std::vector<Position> out;
  // Numbers from 1: with prefix "Card " and three meanings the titles are "Card 1", "Card 2",
  // "Card 3", each paired with its meaning in order.
  for (std::size_t p = 0; p < meanings.size(); ++p)
    out.push_back({prefix + QString::number(p + 1), meanings[p]});
  return out;
}

// Slots in rows: each top in turn, with every left in turn.
std::vector<SlotPosition> grid(const std::vector<double>& lefts, const std::vector<double>& tops) {
  // The outer loop runs over tops, so each row of lefts is finished before the next top. Seven
  // lefts and three tops give 21 slots, the first seven at top 11040 from left 13800 down to 120.
  std::vector<SlotPosition> out;
  for (double top : tops)
    for (double left : lefts) out.push_back({left, top});
  return out;
}

// A row without its index, which comes from its place in the table.
Spread spread(const QString& listText, int positions, const QString& heading,
              HeaderBreak headerBreak, const QString& description, bool inlineForm,
              std::vector<Position> positionTexts, MenuItem menu, Layout layout) {
  // -1 is only a placeholder; build overwrites it with the row's position, so no row leaves build
  // with -1.
  return {-1,
          listText,
          positions,
          heading,
          headerBreak,
          description,
          inlineForm,
          std::move(positionTexts),
          std::move(menu),
          std::move(layout)};
}

// In every row the slot list has as many {left, top} entries as the row's positions, so position p
// lands on slot p. Romany gets its 21 through grid and its 21 texts through numbered.
std::vector<Spread> build() {
  namespace T = TarotSpreadTexts;
  // Shared by both positions of the Two Cards row.
  const QString twoCards =
      "This card signifies what can happen if you carry out the solution that this card "
      "represents.";
  std::vector<QString> romany;
  // Positions 0 to 6 read past, 7 to 13 present and 14 to 20 future, giving numbered the 21
  // meanings of the Romany row.
  for (int p = 0; p < 21; ++p)
    romany.push_back(QString::fromLatin1(p < 7    ? "Represent the past."
                                         : p < 14 ? "Represent the present."
                                                  : "Represent the future."));
  // Each row: list text, positions, report heading, header break,
  // description, inline form, position texts, File menu item, board layout.
  // The texts stand whole, one position to a line.
  // clang-format off
  const Spread rows[] = {
      spread("Celtic Cross", 10, "Spread Type - Celtic Cross Spread", HB::None,
             T::celticCrossDescription(), false,
             {{"Card 1: The Covering", "This represents the overall events, situations or influences surrounding the present question."},
              {"Card 2: The Crossing", "This represents the current problems, challenges and negative influences that the querent has to face."},
              {"Card 3: The Root", "This represents what was the actual reason for the problem to occur or how the querent feels about it subconsciously."},
              {"Card 4: The Past", "This represents events that have occurred in the near past that are going away."},
              {"Card 5: The Crown", "This signifies the querent's knowledge of the present situation and the influences affecting it."},
              {"Card 6: The Future", "This represents events that will occur in the near future."},
              {"Card 7: The Questioner", "This represents the attitude of the querent and the negative feelings he may have regarding the question."},
              {"Card 8: The House", "This represents the opinions and influences of friends and family."},
              {"Card 9: The Inside", "This represents the querent's hopes and fears regarding the situation."},
              {"Card 10: The Outcome", "This represents the final outcome of the situation."}},
             {"mnuCeltic", "&Celtic Cross"},
             {false,
              {{3200, 3700}, {2300, 4200}, {3200, 7500}, {100, 3700}, {3200, 0},
               {6200, 3700}, {8500, 11300}, {8500, 7500}, {8500, 3700}, {8500, 0}},
              1}),
      spread("One Card", 1, "Spread Type - One Card", HB::AfterDescription,
             T::oneCardDescription(), true,
             {{"Card 1:  ", "This represents the most important factor that affects the issue in hand."}},
             {"mnuOne", "&One Card"},
             {true, {{5000, 2500}}, -1}),
      spread("Two Cards", 2, "Spread Type - Two Cards", HB::AfterDescription,
             T::twoCardsDescription(), true,
             {{"Card 1: ", twoCards}, {"Card 2: ", twoCards}},
             {"mnuTwo", "&Two Cards"},
             {true, {{4000, 2500}, {6200, 2500}}, -1}),
      spread("Three Cards", 3, "Spread Type - Three Cards", HB::AfterDescription,
             T::threeCardsDescription(), false,
             {{"Card 1 - Past", T::threeCardsPast()},
              {"Card 2 - Present", T::threeCardsPresent()},
              {"Card 3 - Future", "This card represents the future outcome of the present circumstances or events that may lead to the outcome."}},
             {"mnyThree", "T&hree Cards"},
             {true, {{2200, 2500}, {4400, 2500}, {6600, 2500}}, -1}),
      spread("Ulvarin Wheel Spread(Tarlen)", 5, "Spread Type - Ulvarin Wheel Spread(Tarlen)", HB::BetweenHeadingAndDescription,
             T::ulvarinWheelDescription(), false,
             {{"Card 1 - The Present", "This card represents the current influences on the present situation or event."},
              {"Card 2 - Waning Influences", "This card represents the influences that have affected the event and have been overcome."},
              {"Card 3 - Hidden or Unconscious Influences", "This card represents hidden or unknown influences."},
              {"Card 4 - Emerging Influences", "This card represents new influences that may effect the situation."},
              {"Card 5 - Synthesis", "This represents the synthesis of the whole situation and the meaning of all the influences."}},
             {"mnuUlvarin", "&Ulvarin Wheel Spread(Tarlen)"},
             {false, {{8900, 2500}, {6700, 2500}, {4500, 2500}, {2300, 2500}, {100, 2500}}, -1}),
      spread("The Line Spread", 5, "Spread Type - The Line Spread", HB::None,
             T::lineDescription(), true,
             {{"Card 1 - ", "This card represents the distant past."},
              {"Card 2 - ", "This card represents the recent past."},
              {"Card 3 - ", "This card represents the present."},
              {"Card 4 - ", "This card represents the near future."},
              {"Card 5 - ", "This card represents the distant future."}},
             {"mnuLine", "The &Line Spread"},
             {false, {{5000, 3800}, {7200, 3800}, {5000, 7600}, {2800, 3800}, {5000, 0}}, -1}),
      spread("Seven Card Chakra Layout", 7, "Spread Type - Seven Card Chakra Spread", HB::None,
             T::chakraDescription(), false,
             {{"Card 1 - The Root", T::chakraRoot()},
              {"Card 2 - Sexual Center", "This card represents the querent's emotions, desire, sexual passion, pleasure and self love."},
              {"Card 3 - Power Center", "This card is associated with the querent's relation with honor, truth, ego, self confidence, power and energy levels."},
              {"Card 4 - The Heart", "This is related to feelings for others, compassion and relationship."},
              {"Card 5 - The Throat", T::chakraThroat()},
              {"Card 6 - The Third Eye", "This represents the intuition, spiritual awareness, imagination, visualization and perception."},
              {"Card 7 - The Crown", "This represents the querent's connection to a higher begin whom he reveres, final goals and aspirations."}},
             {"mnuSeven", "&Seven card chakra layout"},
             {true,
              {{4500, 22600}, {4500, 18800}, {4500, 15000}, {4500, 11200},
               {4500, 7500}, {4500, 3800}, {4500, 0}},
              -1}),
      spread("Four Seasons Spread(Mavrine/Yorv)", 8, "Spread Type - Four Seasons Spread", HB::None,
             T::fourSeasonsDescription(), false,
             {{"Card 1 - The Spring", "This card represents the new beginning of an idea, like the planting of a seed for a new venture."},
              {"Card 2", "This card alters the next card (Card 3)"},
              {"Card 3 - The Summer", "This card represents the flowering or progression of an idea."},
              {"Card 4", "This card alters the next card (Card5)"},
              {"Card 5 - Autumn", "This card signifies the finalization of the plan and how events will wind up."},
              {"Card 6", "This card modifies the next card (Card 7)"},
              {"Card 7 - Winter", "This represents the period of reflection as to what the querent may have learnt from the progression of the plan."},
              {"Card 8", "This card alters Card 1."}},
             {"mnuFour", "F&our Seasons Spread(Mavrine/Yorv)"},
             {true,
              {{100, 7600}, {2300, 11400}, {4500, 0}, {2300, 3800},
               {8900, 7600}, {6700, 3800}, {4500, 15200}, {6700, 11400}},
              -1}),
      spread("Relationship Spread", 10, "Spread Type - Relationship Spread", HB::None,
             T::relationshipDescription(), false,
             numbered("Card ", {"Represents your view of a partner i.e. it interprets your way of looking at your partner.",
                                "Represents your partner's view towards you.",
                                "Reflects you expressions, feelings, desires and sentiments.",
                                "Represents your partner's expressions and sentiments.",
                                "Represents your unconscious expressions.",
                                "Represents your partner's unconscious expressions.",
                                "Represents your inner desires and needs.",
                                "Represents your partner's inner desires and needs.",
                                "Tells you about ways of improving your relationship with your partner.",
                                "Tells the ways your partner can improve your relationship."}),
             {"mnuRelationship", "&Relationship Spread"},
             {false,
              {{3840, 240}, {6480, 240}, {3840, 4200}, {6480, 4200}, {3840, 8160},
               {6480, 8160}, {3840, 12120}, {6480, 12120}, {3840, 16080}, {6480, 16080}},
              -1}),
      spread("The Romany/ Gypsy Spread", 21, "Spread Type - The Romany/ Gypsy Spread", HB::None,
             T::romanyDescription(), false,
             numbered("Card ", romany),
             {"mnuRomany", "The Romany/ &Gypsy Spread"},
             {false,
              // Three rows of seven from the right, the first row at the bottom.
              grid({13800, 11480, 9193, 6921, 4634, 2377, 120}, {11040, 6180, 1320}),
              -1}),
      spread("Zodiac Spread", 12, "Spread Type - Zodiac Spread", HB::None,
             T::zodiacDescription(), false,
             numbered("Card ", {"Related to Aries which represents your attitude and your basic personality.",
                                "Related to Taurus which represents your financial and business matters.",
                                "Related to Gemini which represents communication and education.",
                                "Related to Cancer which represents home, family and childhood concerns.",
                                "Related to Leo which represents the pleasures and leisure of life.",
                                "Related to Virgo which represents work and responsibility.",
                                "Related to Libra which represents close partnership and love.",
                                "Related to Scorpio which reveals all your hidden influences and desires.",
                                "Related to Sagittarius which represents you intimacy in religion and philosophy.",
                                "Related to Capricorn which represents your career and ambition.",
                                "Related to Aquarius which represents your social life and acquaintances.",
                                "Related to Pisces which represents your strengths and weaknesses."}),
             {"mnuZodiac", "&Zodiac Spread"},
             {false,
              {{120, 6720}, {2385, 9720}, {4650, 10440}, {6930, 10920},
               {9225, 10440}, {11505, 9720}, {13800, 6720}, {11505, 3480},
               {9225, 3000}, {6930, 2400}, {4650, 3000}, {2385, 3480}},
              -1}),
      spread("Tree of Life", 10, "Spread Type - Tree of Life", HB::None,
             T::treeOfLifeDescription(), false,
             {{"Card 1 - Top card:", "Reveals the present situation and how we react to each of these situations."},
              {"Card 2 - Right temple:", "Reveals the basic emotions, feelings and intuitions."},
              {"Card 3 - Left temple:", "Reveals the level of practicality and rationality."},
              {"Card 4 - Right shoulder:", "Reveals our natural ability and common sense."},
              {"Card 5 - Left shoulder:", "Reveals our learning skills and our capacity to take up things."},
              {"Card 6 - Heart/ centre position:", "Related to how we tackle our emotions."},
              {"Card 7 - Right hip:", "Relates to our destiny - the path which we choose."},
              {"Card 8 - Left hip:", "Reveals our energy level."},
              {"Card 9 - Groin:", "Reveals the level of sexuality and sensuality."},
              {"Card 10 - feet:", "Reveals our basic nature."}},
             {"mnuTree", "&Tree of Life"},
             {false,
              {{5840, 120}, {8120, 3960}, {3560, 3960}, {8120, 7800}, {3560, 7800},
               {5840, 11640}, {3560, 15480}, {8120, 15480}, {5840, 19320}, {5840, 23160}},
              -1}),
      spread("Numerology Spread", 9, "Spread Type - Numerology Spread", HB::None,
             T::numerologyDescription(), false,
             numbered("Card ", {"You see yourself as an Innovator.", "You see yourself as an Integrator.",
                                "You see yourself as an Entertainer.", "You see yourself as a Builder.",
                                "You see yourself as a Communicator.", "You see yourself as a Peacemaker.",
                                "You see yourself as an Individualist.", "You see yourself as an Entrepreneur.",
                                "You see yourself as a Crusader."}),
             {"mnuNumerology", "&Numerology Spread"},
             {false,
              {{2760, 240}, {5280, 240}, {7800, 240}, {2760, 4320}, {5280, 4320},
               {7800, 4320}, {2760, 8400}, {5280, 8400}, {7800, 8400}},
              -1}),
  };
  // clang-format on
  static_assert(std::extent_v<decltype(rows)> == kSpreadCount, "one row per spread");
  // The rows are copied into the vector in table order. The static_assert above fails the build if
  // their count ever differs from kSpreadCount.
  std::vector<Spread> out(std::begin(rows), std::end(rows));
  // Each index equals the row's place, so Celtic Cross is 0, One Card 1, Three Cards 3 and
  // Numerology Spread 12. findByName and row rely on this.
  for (int i = 0; i < kSpreadCount; ++i) out[std::size_t(i)].index = i;
  return out;
}

const std::vector<Spread>& table() {
  // The table is built on first use only. C++ makes that first initialisation happen once even
  // when several threads call at the same time, and later calls return the same vector.
  static const std::vector<Spread> t = build();
  return t;
}

}  // namespace

// at() throws std::out_of_range for an index below 0 or from kSpreadCount up, rather than reading
// past the table.
const Spread& row(int index) { return table().at(std::size_t(index)); }

int findByName(const QString& name) {
  // The match is exact and case-sensitive against the list text. The first matching row wins, so
  // "Three Cards" gives 3.
  for (const Spread& s : table())
    if (s.listText == name) return s.index;
  // -1 for a name that is in no row, for example an empty name or one with a different case.
  return -1;
}

QString pictureName(int index) {
  // The picture file name for an index, relative to the picture folder: index 3 gives
  // "pic/c3.jpg".
  return QStringLiteral("pic/c") + QString::number(index) + QStringLiteral(".jpg");
}

QString picturePath(int index) {
  // The full path joins platform::pictureFolder() and the name with a single "/".
  return platform::pictureFolder() + QLatin1Char('/') + pictureName(index);
}

}  // namespace TarotSpreadTable
