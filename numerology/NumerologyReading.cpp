#include "numerology/NumerologyReading.h"

#include "platform/VbString.h"

namespace numerology {

QString NumerologyReading::ReadingFirstName() const { return platform::vb::Trim(firstName); }
QString NumerologyReading::ReadingMiddleName() const { return platform::vb::Trim(middleName); }
QString NumerologyReading::ReadingLastName() const { return platform::vb::Trim(lastName); }

bool NumerologyReading::operator==(const NumerologyReading& o) const {
  return firstName == o.firstName && middleName == o.middleName && lastName == o.lastName &&
         day == o.day && month == o.month && year == o.year;
}

}  // namespace numerology
