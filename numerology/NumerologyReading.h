#pragma once
#include <QString>
#include <optional>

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

// The fields of a reading, one for each control of the input page.
enum class ReadingField { FirstName, MiddleName, LastName, Month, Day, Year };

// Why a reading cannot begin: the message to show, and the field to put
// right (the control that gets the focus).
struct InputRefusal {
  QString message;
  ReadingField field;
};

// The input checks, in their order: first name, last name, day, month,
// year; the first that fails refuses. A name of nothing but blanks and
// control characters counts as empty: it would be saved as an empty line
// that could never be opened again. So is a name a saved reading would keep
// nothing of (EncodedLinesFile::keptText is empty: another script, an
// emoji, invisible characters), with a message of its own. A date text is empty when its list has
// nothing chosen. The middle name may be empty. Nothing when the reading can begin.
std::optional<InputRefusal> firstRefusal(const NumerologyReading& r);

}  // namespace numerology
