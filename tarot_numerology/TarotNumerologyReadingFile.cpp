#include "tarot_numerology/TarotNumerologyReadingFile.h"

#include "platform/ReplaceFile.h"
#include "shell/EncodedLinesFile.h"
#include "shell/Calendar.h"

namespace TarotNumerologyReadingFile {

using tarotnumerology::Reading;

namespace {

bool holdsControl(const QString& s) {
  for (QChar c : s)
    if (c.category() == QChar::Other_Control) return true;
  return false;
}

// The reading in the decoded lines: the first four, a missing one empty.
std::optional<Reading> fromLines(QStringList lines) {
  while (lines.size() < 4) lines << QString();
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

}  // namespace

QByteArray encode(const Reading& r) { return EncodedLinesFile::encode({r.name, r.day, r.month, r.year}); }

std::optional<Reading> decode(const QByteArray& bytes) {
  return fromLines(EncodedLinesFile::decode(bytes));
}

std::optional<Reading> load(const QString& path) {
  const std::optional<QStringList> lines = EncodedLinesFile::read(path, kMaxFileSize);
  if (!lines) return std::nullopt;
  return fromLines(*lines);
}

bool save(const QString& path, const Reading& r) {
  // The bytes written are the bytes the reader accepted; a file it would
  // refuse is never written, and the old one stays.
  const QByteArray bytes = encode(r);
  if (!decode(bytes)) return false;
  return platform::replaceFile(path, bytes);
}

}  // namespace TarotNumerologyReadingFile
