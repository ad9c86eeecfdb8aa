#include "numerology/NumerologyReadingFile.h"

#include "shell/EncodedLinesFile.h"
#include "shell/Calendar.h"

namespace NumerologyReadingFile {
namespace {

QStringList values(const CurrentReading& r) {
  return {r.ReadingFirstName,  r.ReadingMiddleName, r.ReadingLastName,
          r.ReadingBirthMonth, r.ReadingBirthDate,  r.ReadingBirthYear};
}

// The six values of the file's lines; a missing line is empty, lines after
// the sixth are ignored. Refused when the date lines are not list entries
// or a name is longer than its box holds.
std::optional<CurrentReading> fromLines(const QStringList& lines) {
  for (int i = 0; i < 3; ++i)
    if (lines.value(i).size() > EncodedLinesFile::kLongestName) return std::nullopt;
  CurrentReading r;
  r.ReadingFirstName = lines.value(0);
  r.ReadingMiddleName = lines.value(1);
  r.ReadingLastName = lines.value(2);
  r.ReadingBirthMonth = lines.value(3);
  r.ReadingBirthDate = lines.value(4);
  r.ReadingBirthYear = lines.value(5);
  if (!shell::monthNames().contains(r.ReadingBirthMonth) ||
      !shell::dayEntries().contains(r.ReadingBirthDate) ||
      !shell::yearEntries().contains(r.ReadingBirthYear))
    return std::nullopt;
  return r;
}

}  // namespace

QString unkeptCharacters(const CurrentReading& r) {
  return EncodedLinesFile::unkeptCharacters(values(r).join(QString()));
}

QByteArray encode(const CurrentReading& r) { return EncodedLinesFile::encode(values(r)); }

std::optional<CurrentReading> decode(const QByteArray& bytes) {
  return fromLines(EncodedLinesFile::decode(bytes));
}

std::optional<CurrentReading> load(const QString& path) {
  const std::optional<QStringList> lines = EncodedLinesFile::read(path, kMaxFileSize);
  if (!lines) return std::nullopt;
  return fromLines(*lines);
}

bool save(const QString& path, const CurrentReading& r) {
  return EncodedLinesFile::write(path, values(r));
}

}  // namespace NumerologyReadingFile
