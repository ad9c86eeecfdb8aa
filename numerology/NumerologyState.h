#pragma once

#include "numerology/NumerologyReading.h"

namespace numerology {

// The numbers the chooser keeps between its handlers, because one number
// feeds another (Maturity, the bridges, Karmic Debt). They outlive the
// chooser window, which is destroyed when it unloads.
struct ChooserState {
  bool ComprehensiveMode = false;
  int LifePathNum = 0;
  int DestinyNum = 0;
  int SoulUrgeNum = 0;
  int InnerDreamsNum = 0;
  int BirthDayNum = 0;
  int LifePathKarmicSum = 0;
  int DestinyTotal = 0;
  int SoulUrgeTotal = 0;
  int InnerDreamsTotal = 0;
  int HiddenPassionNum = 0;
};

// The numerology mode's state for the whole run: the current reading (what
// every number is computed from, and what Save writes) and the chooser's
// numbers. Changes go through the operations.
class NumerologyState {
 public:
  // Named and read like the other modes' state fields.
  NumerologyReading reading;
  ChooserState chooser;

  // A checked reading becomes the current one ("&Next", also after opening
  // a file). The chooser's numbers start afresh, so nothing computed for an
  // earlier person reaches this one's dependent numbers.
  void beginReading(const NumerologyReading& r);

  // The comprehensive reading runs between these two.
  void beginComprehensive() { chooser.ComprehensiveMode = true; }
  void endComprehensive() { chooser.ComprehensiveMode = false; }
  bool comprehensive() const { return chooser.ComprehensiveMode; }

  // What the number handlers leave for the numbers that depend on theirs.
  void recordLifePath(int number, int karmicSum);
  void recordBirthDay(int day);
  void recordDestiny(int total, int number);
  void recordSoulUrge(int total, int number);
  void recordInnerDreams(int total, int number);
  void recordHiddenPassion(int number);
};

// The one numerology state of the program.
NumerologyState& numerologyState();

}  // namespace numerology
