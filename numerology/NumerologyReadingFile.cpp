#include "numerology/NumerologyReadingFile.h"

#include "shell/Calendar.h"
#include "shell/EncodedLinesFile.h"
#include "shell/ReadingFile.h"

namespace NumerologyReadingFile {
namespace {

using numerology::NumerologyReading;

QStringList values(const NumerologyReading& r) {
  return {r.ReadingFirstName(),  r.ReadingMiddleName(), r.ReadingLastName(),
          r.ReadingBirthMonth(), r.ReadingBirthDate(),  r.ReadingBirthYear()};
}

// The six values of the file's lines; a missing line is empty, lines after
// the sixth are ignored. Refused when the date lines are not list entries
// or a name is longer than its box holds.
std::optional<NumerologyReading> fromLines(const QStringList& lines) {
  for (int i = 0; i < 3; ++i)
    if (lines.value(i).size() > EncodedLinesFile::kLongestName) return std::nullopt;
  NumerologyReading r;
  r.firstName = lines.value(0);
  r.middleName = lines.value(1);
  r.lastName = lines.value(2);
  r.month = lines.value(3);
  r.day = lines.value(4);
  r.year = lines.value(5);
  if (!shell::monthNames().contains(r.month) || !shell::dayEntries().contains(r.day) ||
      !shell::yearEntries().contains(r.year))
    return std::nullopt;
  return r;
}

constexpr shell::ReadingFile<NumerologyReading> kFile{values, fromLines, kMaxFileSize};

}  // namespace

QString unkeptCharacters(const NumerologyReading& r) { return kFile.unkeptCharacters(r); }
QByteArray encode(const NumerologyReading& r) { return kFile.encode(r); }
std::optional<NumerologyReading> decode(const QByteArray& bytes) { return kFile.decode(bytes); }
std::optional<NumerologyReading> load(const QString& path) { return kFile.load(path); }
platform::SaveOutcome save(const QString& path, const NumerologyReading& r) {
  return kFile.save(path, r);
}

}  // namespace NumerologyReadingFile
