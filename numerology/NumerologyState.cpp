#include "numerology/NumerologyState.h"

#include "platform/ProgramState.h"

namespace numerology {

void NumerologyState::beginReading(const NumerologyReading& r) {
  reading_ = r;
  chooser_ = ChooserState();
}

void NumerologyState::recordLifePath(int number, int karmicSum) {
  chooser_.LifePathNum = number;
  chooser_.LifePathKarmicSum = karmicSum;
}

void NumerologyState::recordBirthDay(int day) { chooser_.BirthDayNum = day; }

void NumerologyState::recordDestiny(int total, int number) {
  chooser_.DestinyTotal = total;
  chooser_.DestinyNum = number;
}

void NumerologyState::recordSoulUrge(int total, int number) {
  chooser_.SoulUrgeTotal = total;
  chooser_.SoulUrgeNum = number;
}

void NumerologyState::recordInnerDreams(int total, int number) {
  chooser_.InnerDreamsTotal = total;
  chooser_.InnerDreamsNum = number;
}

void NumerologyState::recordHiddenPassion(int number) { chooser_.HiddenPassionNum = number; }

NumerologyState& numerologyState() {
  static NumerologyState s;
  static const bool registered =
      platform::registerStateReset([] { numerologyState() = NumerologyState(); });
  (void)registered;
  return s;
}

}  // namespace numerology
