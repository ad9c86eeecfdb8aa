#include "numerology/NumerologyState.h"

#include "platform/ProgramState.h"

namespace numerology {

void NumerologyState::beginReading(const NumerologyReading& r) {
  fields_.reading = r;
  fields_.chooser = ChooserState();
}

void NumerologyState::recordLifePath(int number, int karmicSum) {
  fields_.chooser.LifePathNum = number;
  fields_.chooser.LifePathKarmicSum = karmicSum;
}

void NumerologyState::recordBirthDay(int day) { fields_.chooser.BirthDayNum = day; }

void NumerologyState::recordDestiny(int total, int number) {
  fields_.chooser.DestinyTotal = total;
  fields_.chooser.DestinyNum = number;
}

void NumerologyState::recordSoulUrge(int total, int number) {
  fields_.chooser.SoulUrgeTotal = total;
  fields_.chooser.SoulUrgeNum = number;
}

void NumerologyState::recordInnerDreams(int total, int number) {
  fields_.chooser.InnerDreamsTotal = total;
  fields_.chooser.InnerDreamsNum = number;
}

void NumerologyState::recordHiddenPassion(int number) { fields_.chooser.HiddenPassionNum = number; }

NumerologyState& numerologyState() {
  static NumerologyState s;
  static const bool registered =
      platform::registerStateReset([] { numerologyState() = NumerologyState(); });
  (void)registered;
  return s;
}

}  // namespace numerology
