/*
 * Holds the numerology mode's single state. beginReading swaps in a reading and resets the
 * chooser's numbers, and each record call stores what one number handler computed for the numbers
 * that depend on it. numerologyState returns the program's one instance from
 * platform::programState.
 */
#include "numerology/NumerologyState.h"

#include "platform/ProgramState.h"

namespace numerology {

void NumerologyState::beginReading(const NumerologyReading& r) {
  reading = r;
  // A default ChooserState zeroes every number and also clears ComprehensiveMode, so a
  // comprehensive run left open does not carry into the new reading.
  chooser = ChooserState();
}

void NumerologyState::recordLifePath(int number, int karmicSum) {
  chooser.LifePathNum = number;
  chooser.LifePathKarmicSum = karmicSum;
}

void NumerologyState::recordBirthDay(int day) { chooser.BirthDayNum = day; }

void NumerologyState::recordDestiny(int total, int number) {
  chooser.DestinyTotal = total;
  chooser.DestinyNum = number;
}

void NumerologyState::recordSoulUrge(int total, int number) {
  chooser.SoulUrgeTotal = total;
  chooser.SoulUrgeNum = number;
}

void NumerologyState::recordInnerDreams(int total, int number) {
  chooser.InnerDreamsTotal = total;
  chooser.InnerDreamsNum = number;
}

void NumerologyState::recordHiddenPassion(int number) { chooser.HiddenPassionNum = number; }

NumerologyState& numerologyState() { return platform::programState<NumerologyState>(); }

}  // namespace numerology
