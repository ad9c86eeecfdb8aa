/*
 * Holds hand-written expected openings and headings for the numerology report texts, in two
 * namespaces that match the two text modules. Namespace one keys each row by a Number enum value,
 * a key and a paragraph index, and hands the constant array out as a raw pointer plus a count.
 * Namespace two keys rows by a section name string and a key, and wraps them in a QVector that is
 * built lazily on first use. It also provides three heading builders that turn a challenge,
 * pinnacle or period position and a value into the expected heading line, or an empty QString when
 * either argument is out of range. Every table and function is inline, so each translation unit
 * that includes the header shares one definition.
 */
#pragma once
#include <QString>
#include <QVector>
#include <iterator>

#include "numerology/NumberTextsOne.h"
#include "numerology/NumberTextsTwo.h"

// Reference text for the numerology text tests: the words every text opens
// with, and the heading lines of challenges, pinnacles and life path periods
// spelt out in full. Kept apart from the program's tables and arithmetic so
// that a slip in either shows against the other.
namespace numtextsref {

// ---- Life Path to Karmic Debt ----
namespace one {

using NumberTextsOne::Number;

// The words each text opens with, as the report must show them (spelling and
// punctuation kept, a leading blank where the text starts with one). `key` is
// `DescriptionKey` for the general description, else the row's value;
// `paragraph` counts the CR LF separated pieces of the text from 0.
constexpr int DescriptionKey = -1;

// One row of the opening list. The struct is a plain aggregate, so kOpenings is a constant array
// with brace-initialised rows and needs no startup code.
struct Opening {
  // The number the text belongs to, from the enum that NumberTextsOne declares.
  Number number;
  // Keys do not run in an unbroken sequence, so a row must be found by searching rather than by
  // indexing. LifePath jumps from 9 to 11 to 22, and KarmicDebt uses only 0, 13, 14, 16 and 19.
  // Key 0 is a real value for SubconsciousSelf, LEBridge, HPBridge and KarmicDebt, so it must not
  // be read as "no key".
  int key;
  // Only Destiny rows go past 0. Destiny 4 has pieces 0, 1 and 2, and the other Destiny values
  // have 0 and 1. Number, key and paragraph together pick out a single row; number and key alone
  // do not.
  int paragraph;
  // Usually only a leading piece of the text, often cut mid-sentence: LifePath 4 stops at
  // "practical,". It can therefore match the start of a text but not the whole of it. The same
  // words can appear under more than one row: SubconsciousSelf 0 to 2 all read "This number is not
  // valid for this name.", and LEBridge and HPBridge share their 6, 7 and 8 texts. A lookup by
  // words alone is therefore ambiguous.
  const char* words;
};

// The words every text opens with. Kept apart from the texts above so that a
// slip in a paragraph's opening shows against this list.
inline const Opening kOpenings[] = {
    {Number::LifePath, DescriptionKey, 0,
     "This is one of the most important numbers. Sometimes it is also called the Life Direction "
     "Number."},
    {Number::LifePath, 1, 0, "Your main purpose should be attaining independency."},
    {Number::LifePath, 2, 0, "Usually you are creative and follow certain protocols."},
    {Number::LifePath, 3, 0, "You are entertainers, optimists and very creative."},
    {Number::LifePath, 4, 0, "The Life Path 4 produces the most reliable, practical,"},
    {Number::LifePath, 5, 0,
     "Generally people with 5 are very multitalented, bold, and progressive."},
    {Number::LifePath, 6, 0, "The Life Path 6 indicates that you have a strong sense"},
    {Number::LifePath, 7, 0, "You tend to be calm and affectionate by nature."},
    {Number::LifePath, 8, 0, "You are very materialistic and are focused on learning"},
    {Number::LifePath, 9, 0, "People with number 9 are generous, loving and have"},
    {Number::LifePath, 11, 0,
     "This is a master number and is associated with spiritual awareness."},
    {Number::LifePath, 22, 0, "The number 22 is the most powerful of all the"},

    {Number::Birthday, DescriptionKey, 0,
     "This describes what may happen in your middle years. It also tells you about the various "
     "talents you possess."},
    {Number::Birthday, 1, 0, "People associated with 1 prefer their uniqueness."},
    {Number::Birthday, 2, 0, "Generally people having number 2 love to keep peaceful relations."},
    {Number::Birthday, 3, 0, "People having 3, are very creative, social, charming,"},
    {Number::Birthday, 4, 0, "4s are known for their sensible nature."},
    {Number::Birthday, 5, 0, "People with number 5 as their birthday, are diehard adventurers."},
    {Number::Birthday, 6, 0, "A happy and loving family association is important to you."},
    {Number::Birthday, 7, 0, "You are technically sound and make grand researchers,"},
    {Number::Birthday, 8, 0, "8s can solve almost all problems that come through"},
    {Number::Birthday, 9, 0, "You are extremely charming, caring and entertaining by nature."},
    {Number::Birthday, 10, 0, "You are ambitious, skilled and creative."},
    {Number::Birthday, 11, 0, "You make a perfect visionary."},
    {Number::Birthday, 12, 0, "Your nature allows you to bounce back rapidly from setbacks,"},
    {Number::Birthday, 13, 0, " People with 13 in their pocket are very honest"},
    {Number::Birthday, 14, 0, "14s are immensely talented and versatile,"},
    {Number::Birthday, 15, 0, "You are homely by nature,"},
    {Number::Birthday, 16, 0, "You must work hard to maintain relations."},
    {Number::Birthday, 17, 0, "17s goal oriented personalities as you are honest and ethical."},
    {Number::Birthday, 18, 0, "You can become the corporate leader,"},
    {Number::Birthday, 19, 0, "Generally people with 19 are self-confident."},
    {Number::Birthday, 20, 0, "You are emotional and sensitive in nature."},
    {Number::Birthday, 21, 0, "You have easygoing nature but still there is restlessness"},
    {Number::Birthday, 22, 0, "You are a responsible person with a firm vision"},
    {Number::Birthday, 23, 0, "You are extremely talented and versatile,"},
    {Number::Birthday, 24, 0, "Born on the 24th, you have a better capacity"},
    {Number::Birthday, 25, 0,
     "You have special interest in technical, scientific, or other complex"},
    {Number::Birthday, 26, 0, "This number will increase your managerial qualities,"},
    {Number::Birthday, 27, 0, "You are a social worker at heart"},
    {Number::Birthday, 28, 0, "This number adds extra energy and independence to your life."},
    {Number::Birthday, 29, 0, "Optimism will be your best friend."},
    {Number::Birthday, 30, 0, "You are a good conversationalist,"},
    {Number::Birthday, 31, 0, "This birthday suggests that you are a good coordinator"},

    {Number::Maturity, DescriptionKey, 0,
     "The Maturity Number describes your underlying wishes, desires, and goals"},
    {Number::Maturity, 1, 0, "As you grow older, will love being independent."},
    {Number::Maturity, 2, 0,
     "You will discover unique in-built talent for understanding and handling"},
    {Number::Maturity, 3, 0, "Fame, relations, confidence are some the key factor"},
    {Number::Maturity, 4, 0, "Remember you have the capability to think big"},
    {Number::Maturity, 5, 0, "You will discover your true goal of life, as you mature."},
    {Number::Maturity, 6, 0, "You have a golden heart."},
    {Number::Maturity, 7, 0, "You start contemplating about the life your lead"},
    {Number::Maturity, 8, 0, "You are devoted and a determined person."},
    {Number::Maturity, 9, 0, "Service to the mankind is the vision of your life."},
    {Number::Maturity, 11, 0,
     "You are highly spiritual and endowed with an exceptional understanding"},

    {Number::Destiny, DescriptionKey, 0,
     "This number describes your vibration in the world and the tasks"},
    {Number::Destiny, 1, 0, "This tells you are a leader."},
    {Number::Destiny, 1, 1, "The negative trait of this number includes one becoming egotistic"},
    {Number::Destiny, 2, 0, "This number gives you good people managing skills."},
    {Number::Destiny, 2, 1, "The negative trait of this number is that you can be sensitive"},
    {Number::Destiny, 3, 0, "This number indicates a strong creativity in your nature."},
    {Number::Destiny, 3, 1, "The negative trait of Destiny number 3 is unwanted display of show."},
    {Number::Destiny, 4, 0, "You will have good management and organizational skills."},
    {Number::Destiny, 4, 1, "All with Destiny 4, and especially the master number 22/4,"},
    {Number::Destiny, 4, 2,
     "The negative trait of 4 often produces arrogant and dominating individuals."},
    {Number::Destiny, 5, 0, "You are gifted with multiple talents."},
    {Number::Destiny, 5, 1,
     "The negative side of the number says that your restless and impatient"},
    {Number::Destiny, 6, 0, "Your goal of life is to have the right balance of love"},
    {Number::Destiny, 6, 1,
     "The negative traits associated with this number, are stubbornness, arrogance"},
    {Number::Destiny, 7, 0, "You will be interested in analysis and the development of a mind"},
    {Number::Destiny, 7, 1, "The negative trait of this number is that you do not trust"},
    {Number::Destiny, 8, 0, "You need to achieve material and financial comfort above all things."},
    {Number::Destiny, 8, 1, "A negative 8 can be very rigid and stubborn."},
    {Number::Destiny, 9, 0, "Your prime focus will be in activities of compassion,"},
    {Number::Destiny, 9, 1, "The negative traits of 9 Destiny can be selfishness and an egoistic"},
    {Number::Destiny, 11, 0, "The Number Eleven is a highly charged number."},
    {Number::Destiny, 11, 1, "You may be unrealistic in your expectations."},
    {Number::Destiny, 22, 0, "The Number 22 is a constructive and creative figure."},
    {Number::Destiny, 22, 1, "However, twenty-twos can be very sensitive,"},

    {Number::SoulUrge, DescriptionKey, 0,
     "This number tries to close the gap between how you think"},
    {Number::SoulUrge, 1, 0, "You achieve a sense of gratification when you succeed"},
    {Number::SoulUrge, 2, 0, "You enclose a deep internal necessitate for love and harmony"},
    {Number::SoulUrge, 3, 0, "You achieve a sense of pleasure when you are involved"},
    {Number::SoulUrge, 4, 0, "At hand there is an ever-present need to consider sheltered"},
    {Number::SoulUrge, 5, 0, "The yearning to have complete liberty to be in control"},
    {Number::SoulUrge, 6, 0, "Having the knowledge of being wanted and respected"},
    {Number::SoulUrge, 7, 0, "You encompass an in-built secret need to gain a spiritual"},
    {Number::SoulUrge, 8, 0, "You have a focused drive to achieve in a material"},
    {Number::SoulUrge, 9, 0, "You feel proud and satisfied, when you do something impressive"},
    {Number::SoulUrge, 11, 0, "Master number 11 has resemblance with number 2."},
    {Number::SoulUrge, 22, 0, "With a master number 22 Soul Urge, there is an"},

    {Number::InnerDreams, DescriptionKey, 0,
     "As the name suggests this number is associated with your personality"},
    {Number::InnerDreams, 1, 0, "Great feeling of importance is what you love."},
    {Number::InnerDreams, 2, 0, "You dream about having close relationships with your friends"},
    {Number::InnerDreams, 3, 0, "All forms of art are you dream roles."},
    {Number::InnerDreams, 4, 0, "You visualize of being someone rock-solid whom everyone can"},
    {Number::InnerDreams, 5, 0, "You would love to be totally free and unreserved"},
    {Number::InnerDreams, 6, 0, "You love your family and relations."},
    {Number::InnerDreams, 7, 0, "You love to grab all opportunities you get to read"},
    {Number::InnerDreams, 8, 0, "Your vision is success in the business or political world,"},
    {Number::InnerDreams, 9, 0, "You are kind and compassionate."},
    {Number::InnerDreams, 11, 0, "You have the dream of casting the light of illumination;"},
    {Number::InnerDreams, 22, 0, "You have big dreams of being the pioneer behind something"},

    {Number::HiddenPassion, DescriptionKey, 0,
     "The Hidden Passion Number unleashes the special talents and strengths"},
    {Number::HiddenPassion, 1, 0,
     "Originality and individuality are the strong hidden senses for this number."},
    {Number::HiddenPassion, 2, 0, "Your hidden passion is harmony and you are a peacemaker."},
    {Number::HiddenPassion, 3, 0, "Your hidden passion is creative expression and joy."},
    {Number::HiddenPassion, 4, 0, "You like the taste of hard work."},
    {Number::HiddenPassion, 5, 0, "Adventure is the passion, says the number!"},
    {Number::HiddenPassion, 6, 0, "You want to love and be loved."},
    {Number::HiddenPassion, 7, 0, "Knowledge is power."},
    {Number::HiddenPassion, 8, 0, "You are a born leader and manager."},
    {Number::HiddenPassion, 9, 0, "You have the passion for serving the mankind."},

    {Number::KarmicLessons, DescriptionKey, 0,
     "Karmic Lessons are areas that you are presently weak in,"},
    {Number::KarmicLessons, 1, 0,
     "In this life span, situations frequently come up that force you"},
    {Number::KarmicLessons, 2, 0,
     "There may be an inclination to overlook the small things in life."},
    {Number::KarmicLessons, 3, 0, "In this life span, situations and experiences may come up that"},
    {Number::KarmicLessons, 4, 0,
     "This shows an earlier battle against being disorganized and more methodical."},
    {Number::KarmicLessons, 5, 0, "You need to learn to live life and not fear it."},
    {Number::KarmicLessons, 6, 0,
     "In this lifetime, family and associates will do little for you."},
    {Number::KarmicLessons, 7, 0,
     "In this life span, there will be steady opportunities to restore"},
    {Number::KarmicLessons, 8, 0,
     "In this generation, you will be enforced to handle your own business."},
    {Number::KarmicLessons, 9, 0, "In this life span, you will face bad blows to your emotional"},

    {Number::SubconsciousSelf, DescriptionKey, 0,
     "This number shows how you deal and respond in sudden situations."},
    {Number::SubconsciousSelf, 0, 0, "This number is not valid for this name."},
    {Number::SubconsciousSelf, 1, 0, "This number is not valid for this name."},
    {Number::SubconsciousSelf, 2, 0, "This number is not valid for this name."},
    {Number::SubconsciousSelf, 3, 0,
     "You depend on others to take care of both you and your problems."},
    {Number::SubconsciousSelf, 4, 0, "You are a slow to react to issues."},
    {Number::SubconsciousSelf, 5, 0, "You adapt to change very well."},
    {Number::SubconsciousSelf, 6, 0,
     "You frequently help others, willing to sacrifice your needs for yours."},
    {Number::SubconsciousSelf, 7, 0, "You are well-balanced person."},
    {Number::SubconsciousSelf, 8, 0, "You love challenging tasks and like to play with them."},
    {Number::SubconsciousSelf, 9, 0, "It's difficult for anyone to understand you."},

    {Number::Balance, DescriptionKey, 0,
     "The Balance Number describes how you react to life's challenges."},
    {Number::Balance, 1, 0, "You should make use of your keen sense of awareness."},
    {Number::Balance, 2, 0, "Learn to be tactful."},
    {Number::Balance, 3, 0, "Apply simple solutions for your problems and don't mess it up."},
    {Number::Balance, 4, 0, "Learn to be practical while solving your problems."},
    {Number::Balance, 5, 0, "Accept changes and try to adapt them."},
    {Number::Balance, 6, 0, "Honesty is the best policy; use it when dealing with conflict."},
    {Number::Balance, 7, 0, "Fight your own battles."},
    {Number::Balance, 8, 0, "You may try to solve your problems by using manipulative"},
    {Number::Balance, 9, 0, "Use your empathetic nature to understand and deal with problems."},

    {Number::RationalThought, DescriptionKey, 0,
     "The Rational thought Number reveals your particular way of thinking."},
    {Number::RationalThought, 1, 0, "You do not copy ideas but are an innovative thinker."},
    {Number::RationalThought, 2, 0,
     "You are a very careful thinker, finding solutions to problems"},
    {Number::RationalThought, 3, 0, "You have a creative nature."},
    {Number::RationalThought, 4, 0, "Different ideas wander in your mind."},
    {Number::RationalThought, 5, 0, "You are a spontaneous and unconventional thinker."},
    {Number::RationalThought, 6, 0, "You often lose concentration, focusing solely on details"},
    {Number::RationalThought, 7, 0, "You got a deep analytical way of thinking."},
    {Number::RationalThought, 8, 0, "You have a quick mind always look for big picture."},
    {Number::RationalThought, 9, 0, "You want this world to be a place where equality and peace"},
    {Number::RationalThought, 11, 0, "You are creative, innovative and will shine in which field"},
    {Number::RationalThought, 22, 0,
     "You combine the methodology of the Number Four with the dreams"},

    {Number::LEBridge, DescriptionKey, 0, "This number answers the 'whom' in you."},
    {Number::LEBridge, 0, 0, "You will probably experience a great deal of peace in your life."},
    {Number::LEBridge, 1, 0,
     "Behave autonomously, demonstrating more creativity and self-confidence."},
    {Number::LEBridge, 2, 0, "Be confident and open-minded."},
    {Number::LEBridge, 3, 0, "You may need to have fun more often."},
    {Number::LEBridge, 4, 0, "You have to be fast with the world."},
    {Number::LEBridge, 5, 0, "You need to become more daring and unconventional."},
    {Number::LEBridge, 6, 0, "You need to spend some good time with your family."},
    {Number::LEBridge, 7, 0, "You may need to spend more time alone and think about matters"},
    {Number::LEBridge, 8, 0, "Don't try to find short cuts; you have to climb every step"},

    {Number::HPBridge, DescriptionKey, 0,
     "This number tries to close the gap between how you think"},
    {Number::HPBridge, 0, 0, "This is very lucky number and you will make people feel comfortable"},
    {Number::HPBridge, 1, 0, "Know your greatest strengths and potentials."},
    {Number::HPBridge, 2, 0, "Use your potentials to influence others with gentle nature."},
    {Number::HPBridge, 3, 0, "Don't loose your heart if you are hurt."},
    {Number::HPBridge, 4, 0, "Don't be confused or indecisive."},
    {Number::HPBridge, 5, 0, "Flexibility and adaptability is seriously needed."},
    {Number::HPBridge, 6, 0, "You need to spend some good time with your family."},
    {Number::HPBridge, 7, 0, "You may need to spend more time alone and think about matters"},
    {Number::HPBridge, 8, 0, "Don't try to find short cuts; you have to climb every step"},

    {Number::KarmicDebt, DescriptionKey, 0,
     "This number signifies some mistake or misuse of opportunities"},
    {Number::KarmicDebt, 0, 0, "Not Applicable"},
    {Number::KarmicDebt, 13, 0,
     "People with this number your kitty are hard worker and strugglers."},
    {Number::KarmicDebt, 14, 0,
     "Be optimistic and goal oriented, you will come up with flying colors."},
    {Number::KarmicDebt, 16, 0,
     "This number is probably the route to attain the real truth of life."},
    {Number::KarmicDebt, 19, 0, "You are a self-made man forced to stand on your own feet"},
};

// The array decays to a pointer to its first row. The pointer refers to static storage, so it
// stays valid for the life of the program. Callers must bound any walk over it with
// openingCount().
inline const Opening* openings() { return kOpenings; }
// std::size takes the element count from the array type at compile time, as a size_t, which is
// then narrowed to int. Adding or removing a row in kOpenings updates this count with no other
// edit.
inline int openingCount() { return int(std::size(kOpenings)); }

}  // namespace one

// ---- Cycles and planes ----
namespace two {

using namespace NumberTextsTwo;

// Row of the second list. Here the section is named by a string rather than an enum value, and
// there is no paragraph index, because each key has a single opening.
struct Opening {
  // Holds one of the section names brought in by the using-directive. This includes PinnacleThird
  // and PeriodDescription, which act as sections of their own. PinnacleThird 3 repeats the
  // Pinnacle 3 words.
  const char* number;
  // Either GeneralDescription or the value. Plane rows use the plane constants from NumberTextsTwo
  // instead of plain numbers. Challenge is the only section with a 0 row, and PeriodDescription
  // uses 1 to 3 for the period's position.
  int key;
  // Compared byte for byte, blanks included. LifePathPeriods 1 starts with a blank (" It's a time
  // of progress."), and the LifePathPeriods 2 text has two blanks after "race.". Trimming either
  // side before comparing would hide differences in those blanks.
  const char* words;
};

// The words each text opens with, spelt exactly as the sections print them.
inline const Opening kOpenings[] = {
    {Challenge, GeneralDescription,
     "This number indicates what you must understand and learn in the various"},
    {Challenge, 0, "There is no consistent challenge during this period in particular."},
    {Challenge, 1, "You are expected to learn to be independent."},
    {Challenge, 2, "You are very sensitive person and this may cause fear,"},
    {Challenge, 3, "Don't try to run away from your own individuality."},
    {Challenge, 4, "Sometimes you tend to be disorganized."},
    {Challenge, 5, "Don't be in a hurry. Be tolerant and understanding."},
    {Challenge, 6, "You don't have a broad vision, which makes you think"},
    {Challenge, 7, "Try to attain peace by learning to see the life"},
    {Challenge, 8, "You have the hunger for achieving money and power."},

    {Pinnacle, GeneralDescription,
     "Pinnacles represent moments in your life in which you understand the goals"},
    {Pinnacle, 1, "This signifies the period when you will be aiming for independence."},
    {Pinnacle, 2,
     "This signifies the period when you will be aiming to improve your economic life"},
    {Pinnacle, 3,
     "This signifies the period when you will want to be happy and express yourself "
     "creatively."},
    {Pinnacle, 4, "This signifies the period when you will believe in making a strong foundation"},
    {Pinnacle, 5, "This signifies the period when you will want to achieve freedom."},
    {Pinnacle, 6,
     "This signifies the period when you wish to have peaceful and happy family life."},
    {Pinnacle, 7, "In this period you would like to come to terms with yourself"},
    {Pinnacle, 8,
     "This signifies the period when you will want to achieve success, fame and wealth."},
    {Pinnacle, 9,
     "This signifies the period when you will get into loving and satisfying relationships."},
    {Pinnacle, 11, "This signifies the period when you will want to attain enlightenment."},
    {Pinnacle, 22, "This signifies the period when you want to do something for the mankind."},
    {PinnacleThird, 3,
     "This signifies the period when you will want to be happy and express yourself "
     "creatively."},

    {LifePathPeriods, GeneralDescription,
     "This number describes the general influences on the life of a person."},
    {LifePathPeriods, 1, " It's a time of progress."},
    {LifePathPeriods, 2, "Slow and steady wins the race.  This is a period to maintain patience."},
    {LifePathPeriods, 3,
     "During this period you will become more mature enough to face new challenges."},
    {LifePathPeriods, 4, "It's the time strong hard work."},
    {LifePathPeriods, 5,
     "You will experience lots of rapid changes taking in your life during this period."},
    {LifePathPeriods, 6,
     "Now it's all about loving your family and taking more responsibilities on your shoulder."},
    {LifePathPeriods, 7, "This is the period for inner spiritual development."},
    {LifePathPeriods, 8, "You are at the breaking point of your career, so you need to work hard."},
    {LifePathPeriods, 9, "During this period you will develop feelings for social well-being."},
    {LifePathPeriods, 11, "You will learn to grow spiritually."},
    {LifePathPeriods, 22, "You have a mammoth task to achieve."},
    {PeriodDescription, 1, "The first Life Path Period begins at birth (early years)."},
    {PeriodDescription, 2, "The second Life Path Period is our most productive time of life"},
    {PeriodDescription, 3, "The third Life Path Period is a time for introspection."},

    {PersonalYear, GeneralDescription, "This number describes the pattern of the particular year."},
    {PersonalYear, 1, "It's a perfect time to start any new venture."},
    {PersonalYear, 2, "Your patience will be tested."},
    {PersonalYear, 3, "You will get recognition and rewards this year."},
    {PersonalYear, 4, "Focus on your dreams and developments."},
    {PersonalYear, 5, "Your previous year's hard work will be paid."},
    {PersonalYear, 6, "Relationships with family, friends, and co-workers play a key role"},
    {PersonalYear, 7, "This is a year of introspection and reflection."},
    {PersonalYear, 8, "Focus on those tasks, which you are mostly, associated with."},
    {PersonalYear, 9, "Anticipation of future possibilities vanishes from you."},

    {PersonalMonth, GeneralDescription,
     "The Personal Month number describes what your lessons are"},
    {PersonalMonth, 1, "This is a time for new beginnings."},
    {PersonalMonth, 2, "You will make new friends."},
    {PersonalMonth, 3, "This is the month of creativity."},
    {PersonalMonth, 4, "Pay attention to legal, property and financial matters."},
    {PersonalMonth, 5, "Leave behind old problems and look at life"},
    {PersonalMonth, 6, "This Month calls for the spirit of willingness."},
    {PersonalMonth, 7, "Listen to your heart, the inner soul."},
    {PersonalMonth, 8, "Efforts are required to reach the heights of success."},
    {PersonalMonth, 9, "Don't try to stop anything"},

    {PersonalDay, GeneralDescription, "What you think, imagine and do during the day sets"},
    {PersonalDay, 1, "Personal day is an excellent occasion to think about self"},
    {PersonalDay, 2, "Accept anything that comes your way"},
    {PersonalDay, 3, "It is a nice day for some cool fun."},
    {PersonalDay, 4, "The 4 Personal Day is the occasion to craft"},
    {PersonalDay, 5, "Change, tour, renovation, and feeling free are all part"},
    {PersonalDay, 6, "6 is the number of balance,"},
    {PersonalDay, 7, "Maintaining cool is the key to this day."},
    {PersonalDay, 8, "The power of the 8-day is victory."},
    {PersonalDay, 9, "If others need what you have, then share it willingly,"},

    {Essence, GeneralDescription,
     "This particular number indicates the possibilities that may arise"},
    {Essence, 1, "This is a year of new beginnings."},
    {Essence, 2, "This is good year for staring something new and completing all pending tasks."},
    {Essence, 3, "Many joyful moments are ahead during this very period."},
    {Essence, 4, "This is the ideal time to lay down very strong foundation for the future."},
    {Essence, 5, "During this period you will try to start new things with some unique ideas."},
    {Essence, 6, "You will become more responsible towards you family."},
    {Essence, 7, "This is a time of inner reflection and contemplation."},
    {Essence, 8, "Don't worry, the time has come and you will get the rewards"},
    {Essence, 9, "During this particular period, there can emotional moments for you ahead."},
    {Essence, 11, "This is a period of deeper mysticism and possibly even leadership."},
    {Essence, 22, "You will taste the success and will have fun with your friends and family."},

    {Plane, GeneralDescription, "These numbers shows a person's temperament and expression."},
    {Plane, PhysicalPlane, "Physical Plane of Expression tells how you react and can adjust"},
    {Plane, MentalPlane, "Mental Plane of Expression describes your thought process"},
    {Plane, EmotionalPlane, "Your heart rules your emotional senses."},
    {Plane, IntuitivePlane, "This plane reveals how sensitive you are about your inner self."},
};

// Every text with the words it must open with, as the section tables give
// them (spelling, punctuation and blanks exactly as printed).
struct OpeningWords {
  // Section name as a QString. It is converted from Latin-1, which carries ASCII names through
  // unchanged.
  QString number;
  // Copied as is from the Opening row.
  int key;
  // Decoded as UTF-8 from the row's bytes.
  QString words;
};
// Returns a reference to one shared vector, so repeated calls neither rebuild nor copy the rows.
// The reference stays valid until the program exits.
inline const QVector<OpeningWords>& openingWords() {
  // A function-local static set by an immediately invoked lambda. The vector is built only on the
  // first call, and since C++11 that first initialisation is safe when several threads call at
  // once.
  static const QVector<OpeningWords> table = [] {
    QVector<OpeningWords> rows;
    // Reserving the full row count up front lets the loop append every row without the vector
    // reallocating.
    rows.reserve(int(std::size(kOpenings)));
    // Appends in the order of kOpenings, so row i of the vector matches kOpenings[i].
    for (const Opening& o : kOpenings)
      rows.append({QLatin1String(o.number), o.key, QString::fromUtf8(o.words)});
    // Returned by value from the lambda into the static.
    return rows;
  }();
  return table;
}

// Indexed by challenge position minus one, so positions 1 to 4 map to entries 0 to 3. The four
// entries match the range that challengeHeading accepts.
inline const char* const kChallengeOrdinals[4] = {"First", "Second", "Third", "Fourth"};

// "First Challenge Number is 0" .. "Fourth Challenge Number is 8"; challenge
// 1 to 4, key 0 to 8; empty outside.
inline QString challengeHeading(int challenge, int key) {
  // Checking the range first keeps the array index within 0 to 3. challengeHeading(5, 3) and
  // challengeHeading(1, 9) both return an empty QString. Key 0 passes, since challenges can be 0.
  if (challenge < 1 || challenge > 4 || key < 0 || key > 8) return QString();
  // Joins three pieces. For example, challengeHeading(2, 5) selects "Second", then adds the fixed
  // middle and QString::number(5), giving "Second Challenge Number is 5".
  return QLatin1String(kChallengeOrdinals[challenge - 1]) + QLatin1String(" Challenge Number is ") +
         QString::number(key);
}

// Heading texts by value, one column per pinnacle. Each names the age span
// that the pinnacle's own value gives; the third pinnacle's text for 4 ends
// in two blanks.
struct PinnacleHeadings {
  // Value the row serves. Rows are looked up by matching this field, not by position, because the
  // values skip 10 and run on to 11 and 22.
  int key;
  // Column i holds the heading for pinnacle i + 1. Each string ends in the blank or blanks that
  // come before the value.
  const char* text[4];
};
// The row for 11 has the same spans as the row for 2, and the row for 22 has the same spans as the
// row for 4. Row 22 lacks the second trailing blank that row 4 has in its third column. Each step
// down in value from 1 to 9 moves every age boundary down by one year.
inline const PinnacleHeadings kPinnacleHeadings[] = {
    {1,
     {"First Pinnacle from age 0-35 years is ", "Second Pinnacle from age 36-44 is ",
      "Third Pinnacle from age 45-53 is ", "Fourth Pinnacle from age 54 & beyond is "}},
    {2,
     {"First Pinnacle from age 0-34 years is ", "Second Pinnacle from age 35-43 is ",
      "Third Pinnacle from age 44-52 is ", "Fourth Pinnacle from age 53 & beyond is "}},
    {3,
     {"First Pinnacle from age 0-33 years is ", "Second Pinnacle from age 34-42 is ",
      "Third Pinnacle from age 43-51 is ", "Fourth Pinnacle from age 52 & beyond is "}},
    {4,
     {"First Pinnacle from age 0-32 years is ", "Second Pinnacle from age 33-41 is ",
      "Third Pinnacle from age 42-50 is  ", "Fourth Pinnacle from age 51 & beyond is "}},
    {5,
     {"First Pinnacle from age 0-31 years is ", "Second Pinnacle from age 32-40 is ",
      "Third Pinnacle from age 41-49 is ", "Fourth Pinnacle from age 50 & beyond is "}},
    {6,
     {"First Pinnacle from age 0-30 years is ", "Second Pinnacle from age 31-39 is ",
      "Third Pinnacle from age 40-48 is ", "Fourth Pinnacle from age 49 & beyond is "}},
    {7,
     {"First Pinnacle from age 0-29 years is ", "Second Pinnacle from age 30-38 is ",
      "Third Pinnacle from age 39-47 is ", "Fourth Pinnacle from age 48 & beyond is "}},
    {8,
     {"First Pinnacle from age 0-28 years is ", "Second Pinnacle from age 29-37 is ",
      "Third Pinnacle from age 38-46 is ", "Fourth Pinnacle from age 47 & beyond is "}},
    {9,
     {"First Pinnacle from age 0-27 years is ", "Second Pinnacle from age 28-36 is ",
      "Third Pinnacle from age 37-45 is ", "Fourth Pinnacle from age 46 & beyond is "}},
    {11,
     {"First Pinnacle from age 0-34 years is ", "Second Pinnacle from age 35-43 is ",
      "Third Pinnacle from age 44-52 is ", "Fourth Pinnacle from age 53 & beyond is "}},
    {22,
     {"First Pinnacle from age 0-32 years is ", "Second Pinnacle from age 33-41 is ",
      "Third Pinnacle from age 42-50 is ", "Fourth Pinnacle from age 51 & beyond is "}},
};

// The heading before a pinnacle's value, for pinnacle 1 to 4 and value 1 to
// 9, 11, 22; empty outside.
inline QString pinnacleHeadingText(int pinnacle, int key) {
  // Rejects a bad pinnacle position before the loop, so row.text is never indexed outside 0 to 3.
  if (pinnacle < 1 || pinnacle > 4) return QString();
  // A linear scan over eleven rows. The first row whose key matches wins, and the keys in the
  // shown table are all distinct.
  for (const PinnacleHeadings& row : kPinnacleHeadings) {
    // pinnacleHeadingText(3, 4) finds the row for 4 and returns column 2, "Third Pinnacle from age
    // 42-50 is  ", with both trailing blanks.
    if (row.key == key) return QLatin1String(row.text[pinnacle - 1]);
  }
  // Reached for any value that has no row, such as 0, 10 or 33. The result is then empty even
  // though the pinnacle position was valid.
  return QString();
}

// Heading texts of the three periods for Life Path values 1 to 9; 11 and 22
// use the spans of 1.
inline const char* const kPeriodHeadings[9][3] = {
    {"Life Path Period 1 from age 0 - 26 is ", "Life Path Period 2 from age 27 - 53 is ",
     "Life Path Period 3 from age 54 on is "},
    {"Life Path Period 1 from age 0 - 25 is ", "Life Path Period 2 from age 26 - 52 is ",
     "Life Path Period 3 from age 53 on is "},
    {"Life Path Period 1 from age 0 - 24 is ", "Life Path Period 2 from age 25 - 51 is ",
     "Life Path Period 3 from age 52 on is "},
    {"Life Path Period 1 from age 0 - 23 is ", "Life Path Period 2 from age 24 - 59 is ",
     "Life Path Period 3 from age 60 on is "},
    {"Life Path Period 1 from age 0 - 31 is ", "Life Path Period 2 from age 32 - 58 is ",
     "Life Path Period 3 from age 59 on is "},
    {"Life Path Period 1 from age 0 - 30 is ", "Life Path Period 2 from age 31 - 57 is ",
     "Life Path Period 3 from age 58 on is "},
    {"Life Path Period 1 from age 0 - 29 is ", "Life Path Period 2 from age 30 - 56 is ",
     "Life Path Period 3 from age 57 on is "},
    {"Life Path Period 1 from age 0 - 28 is ", "Life Path Period 2 from age 29 - 55 is ",
     "Life Path Period 3 from age 56 on is "},
    {"Life Path Period 1 from age 0 - 27 is ", "Life Path Period 2 from age 28 - 54 is ",
     "Life Path Period 3 from age 55 on is "},
};

// The heading before a period's number, for period 1 to 3 and Life Path
// value 1 to 9, 11, 22; empty outside.
inline QString periodHeadingText(int period, int lifePath) {
  // The period is checked before lifePath is changed, so a bad period returns empty whatever
  // lifePath holds.
  if (period < 1 || period > 3) return QString();
  // Must come before the range check below, or 11 and 22 would fail it and return empty. For
  // example, periodHeadingText(2, 22) becomes lifePath 1 and gives "Life Path Period 2 from age 27
  // - 53 is ".
  if (lifePath == 11 || lifePath == 22) lifePath = 1;
  // After the remap, this leaves 1 to 9, so the row index below stays within 0 to 8. Values such
  // as 0, 10 and 33 return empty.
  if (lifePath < 1 || lifePath > 9) return QString();
  // Row lifePath - 1, column period - 1. For example, periodHeadingText(3, 4) reads row 3, column
  // 2, and gives "Life Path Period 3 from age 60 on is ".
  return QLatin1String(kPeriodHeadings[lifePath - 1][period - 1]);
}

}  // namespace two

}  // namespace numtextsref
