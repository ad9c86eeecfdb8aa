#pragma once
#include <QString>

namespace numerology {

// One numerology reading, as the input page's "&Next" (or an opened file)
// hands it on: the three names exactly as typed and the texts of the three
// birth-date lists. Every number is computed from this value; the saved
// reading keeps the names trimmed of blanks.
struct NumerologyReading {
  QString firstName;   // as typed (not trimmed)
  QString middleName;  // as typed; may be empty
  QString lastName;    // as typed
  QString day;         // "1" .. "31"
  QString month;       // "January" .. "December"
  QString year;        // "1900" .. "2050"

  // The values a saved reading keeps: the names trimmed of blanks, the
  // list texts as they are.
  QString ReadingFirstName() const;
  QString ReadingMiddleName() const;
  QString ReadingLastName() const;
  QString ReadingBirthMonth() const { return month; }
  QString ReadingBirthDate() const { return day; }
  QString ReadingBirthYear() const { return year; }

  bool operator==(const NumerologyReading& o) const;
  bool operator!=(const NumerologyReading& o) const { return !(*this == o); }
};

}  // namespace numerology
