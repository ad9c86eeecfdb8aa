/*
 * Trims the names a saved reading keeps, compares readings and checks the input of one reading.
 * Equality compares all six texts as typed, so readings that differ only in blanks around a name
 * are unequal. firstRefusal runs its checks in a fixed order and returns the first failure.
 */
#include "numerology/NumerologyReading.h"

#include "platform/VbString.h"
#include "shell/EncodedLinesFile.h"

namespace numerology {

QString NumerologyReading::ReadingFirstName() const { return platform::vb::Trim(firstName); }
QString NumerologyReading::ReadingMiddleName() const { return platform::vb::Trim(middleName); }
QString NumerologyReading::ReadingLastName() const { return platform::vb::Trim(lastName); }

bool NumerologyReading::operator==(const NumerologyReading& o) const {
  return firstName == o.firstName && middleName == o.middleName && lastName == o.lastName &&
         day == o.day && month == o.month && year == o.year;
}

namespace {

// A name of nothing but blanks and control characters is no name: a saved
// reading keeps no control character, so it would open again without one.
bool isBlankName(const QString& name) {
  for (const QChar c : name)
    if (c != QLatin1Char(' ') && c.category() != QChar::Other_Control) return false;
  return true;
}

}  // namespace

std::optional<InputRefusal> firstRefusal(const NumerologyReading& r) {
  using F = ReadingField;
  if (isBlankName(r.firstName))
    return InputRefusal{QStringLiteral("Please Enter Your First Name"), F::FirstName};
  // Runs only after the blank test, so a name of visible but unkeepable characters gets this
  // longer message.
  if (EncodedLinesFile::keptText(r.firstName).isEmpty())
    return InputRefusal{
        QStringLiteral("Please Enter Your First Name In Letters A Saved Reading Can "
                       "Keep, Such As A To Z"),
        F::FirstName};
  if (isBlankName(r.lastName))
    return InputRefusal{QStringLiteral("Please Enter Your Last Name"), F::LastName};
  if (EncodedLinesFile::keptText(r.lastName).isEmpty())
    return InputRefusal{QStringLiteral("Please Enter Your Last Name In Letters A Saved Reading Can "
                                       "Keep, Such As A To Z"),
                        F::LastName};
  // Only emptiness is tested here; the middle name is never checked.
  if (r.day.isEmpty())
    return InputRefusal{QStringLiteral("Please Specify Your Birth Date"), F::Day};
  if (r.month.isEmpty())
    return InputRefusal{QStringLiteral("Please Specify Your Birth Month"), F::Month};
  if (r.year.isEmpty())
    return InputRefusal{QStringLiteral("Please Specify Your Birth Year"), F::Year};
  return std::nullopt;
}

}  // namespace numerology
