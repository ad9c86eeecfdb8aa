/*
 * Builds the trimmed copy of a reading, its written birth date and its equality, and checks the
 * name before a reading begins. The letter test comes from hasCountedLetter in the numbers module.
 */
#include "tarot_numerology/TarotNumerologyReading.h"

#include "platform/VbString.h"
#include "tarot_numerology/TarotNumerologyNumbers.h"

namespace tarotnumerology {

using platform::vb::Trim;

Reading Reading::trimmed() const { return {Trim(name), Trim(day), Trim(month), Trim(year)}; }

QString Reading::birthDate() const {
  return day + QLatin1Char(' ') + month + QLatin1Char(' ') + year;
}

bool Reading::operator==(const Reading& o) const {
  return name == o.name && day == o.day && month == o.month && year == o.year;
}

std::optional<QString> firstRefusal(const Reading& r) {
  // The empty name is tested first so that it gets its own message ahead of the letter test.
  if (r.name.isEmpty()) return QStringLiteral("Please Enter Your Name");
  if (!hasCountedLetter(r.name))
    return QStringLiteral("Please Enter A Name With At Least One Letter From A To Z");
  return std::nullopt;
}

}  // namespace tarotnumerology
