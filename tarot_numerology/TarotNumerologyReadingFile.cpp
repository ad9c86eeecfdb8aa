/*
 * Ties the reading to the shared line-file code. values turns a reading into its four lines, and
 * fromLines turns decoded lines back into a reading or refuses them. kFile, a shell::ReadingFile
 * built from these two and the size limit, carries out every public call below (encode, decode,
 * load, save and the unkept characters).
 */
#include "tarot_numerology/TarotNumerologyReadingFile.h"

#include "shell/Calendar.h"
#include "shell/EncodedLinesFile.h"
#include "shell/ReadingFile.h"

namespace TarotNumerologyReadingFile {

using tarotnumerology::Reading;

namespace {

// Stops at the first character of Unicode category Cc and returns true; an empty string holds
// none.
bool holdsControl(const QString& s) {
  for (QChar c : s)
    if (c.category() == QChar::Other_Control) return true;
  return false;
}

// The file's lines: the reading's four values in file order.
QStringList values(const Reading& r) { return {r.name, r.day, r.month, r.year}; }

// The reading in the decoded lines: the first four, a missing one empty.
std::optional<Reading> fromLines(const QStringList& decoded) {
  QStringList lines = decoded;
  while (lines.size() < 4) lines << QString();
  // Padding comes before cutting to four. So a two-line file gets empty day and month... in fact
  // empty month and year values, which the list check then refuses, and a fifth line is never
  // examined.
  lines = lines.mid(0, 4);
  for (const QString& l : lines)
    if (holdsControl(l)) return std::nullopt;
  if (lines.at(0).size() > EncodedLinesFile::kLongestName) return std::nullopt;
  Reading r{lines.at(0), lines.at(1), lines.at(2), lines.at(3)};
  if (!shell::dayEntries().contains(r.day) || !shell::monthNames().contains(r.month) ||
      !shell::yearEntries().contains(r.year))
    return std::nullopt;
  return r;
}

constexpr shell::ReadingFile<Reading> kFile{values, fromLines, kMaxFileSize};

}  // namespace

QString unkeptCharacters(const Reading& r) { return kFile.unkeptCharacters(r); }
QByteArray encode(const Reading& r) { return kFile.encode(r); }
std::optional<Reading> decode(const QByteArray& bytes) { return kFile.decode(bytes); }
std::optional<Reading> load(const QString& path) { return kFile.load(path); }
platform::SaveOutcome save(const QString& path, const Reading& r) { return kFile.save(path, r); }

}  // namespace TarotNumerologyReadingFile
