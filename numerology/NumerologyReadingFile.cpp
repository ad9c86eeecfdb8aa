#include "numerology/NumerologyReadingFile.h"

#include "platform/ReplaceFile.h"
#include "shell/EncodedLinesFile.h"
#include "shell/Calendar.h"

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
  if (!shell::monthNames().contains(r.month) ||
      !shell::dayEntries().contains(r.day) ||
      !shell::yearEntries().contains(r.year))
    return std::nullopt;
  return r;
}

}  // namespace

QString unkeptCharacters(const NumerologyReading& r) {
  return EncodedLinesFile::unkeptCharacters(values(r).join(QString()));
}

QByteArray encode(const NumerologyReading& r) { return EncodedLinesFile::encode(values(r)); }

std::optional<NumerologyReading> decode(const QByteArray& bytes) {
  return fromLines(EncodedLinesFile::decode(bytes));
}

std::optional<NumerologyReading> load(const QString& path) {
  const std::optional<QStringList> lines = EncodedLinesFile::read(path, kMaxFileSize);
  if (!lines) return std::nullopt;
  return fromLines(*lines);
}

bool save(const QString& path, const NumerologyReading& r) {
  // The bytes written are the bytes the reader accepted; a file it would
  // refuse is never written, and the old one stays.
  const QByteArray bytes = encode(r);
  if (!decode(bytes)) return false;
  return platform::replaceFile(path, bytes);
}

}  // namespace NumerologyReadingFile
