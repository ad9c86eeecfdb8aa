#pragma once
#include <QString>
#include <optional>

namespace tarotnumerology {

// One tarot-numerology reading, as the input form's "Show &Tarot Numerology
// Reading" (or an opened file) hands it on: the name and the texts of the
// three birth-date lists. A saved reading file holds exactly these four
// values; the mode's state keeps them trimmed of blanks.
struct Reading {
  QString name;   // as typed (a file's name line is already trimmed)
  QString day;    // "1" .. "31"
  QString month;  // "January" .. "December"
  QString year;   // "1900" .. "2050"

  // The same reading with each value trimmed of leading and trailing
  // blanks.
  Reading trimmed() const;
  // The birth date as the report writes it: day, month and year parted by
  // single blanks ("1 January 1970").
  QString birthDate() const;

  bool operator==(const Reading& o) const;
  bool operator!=(const Reading& o) const { return !(*this == o); }
};

// The input check, on the name alone (the date texts come from the form's
// lists, or from a file whose date lines were checked whole): an empty name
// ("Please Enter Your Name"), then a name without a letter A to Z, which has
// no Destiny number and so no cards. The message of the first that fails;
// nothing when the reading can begin. A name of blanks only is refused by
// the second check.
std::optional<QString> firstRefusal(const Reading& r);

}  // namespace tarotnumerology
