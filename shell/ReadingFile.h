#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/ReplaceFile.h"
#include "shell/EncodedLinesFile.h"

namespace shell {

// What every mode's reading file does the same way: a reading becomes its
// lines, the lines are encoded (EncodedLinesFile), checked with the file's
// own reader before anything is written, written whole
// (platform::replaceFile) and read back. A mode's file module names its
// reading's lines, the reader that takes decoded lines to a reading or
// refuses them, and the largest file its reader opens.
template <typename Reading>
struct ReadingFile {
  QStringList (*linesOf)(const Reading&);
  std::optional<Reading> (*readingOf)(const QStringList&);
  qint64 maxFileSize;

  QByteArray encode(const Reading& r) const { return EncodedLinesFile::encode(linesOf(r)); }

  std::optional<Reading> decode(const QByteArray& bytes) const {
    return readingOf(EncodedLinesFile::decode(bytes));
  }

  // Nothing when the file is not a regular file, cannot be read, is larger
  // than maxFileSize or is refused by the reader. It never waits for a
  // writer.
  std::optional<Reading> load(const QString& path) const {
    const std::optional<QStringList> lines = EncodedLinesFile::read(path, maxFileSize);
    if (!lines) return std::nullopt;
    return readingOf(*lines);
  }

  // The bytes written are the bytes the reader accepted: a file it would
  // refuse is never written, and the old one stays (NotWhole). Otherwise
  // what the write came to (platform::replaceFile).
  platform::SaveOutcome save(const QString& path, const Reading& r) const {
    const QByteArray bytes = encode(r);
    if (bytes.size() > maxFileSize || !decode(bytes)) return platform::SaveOutcome::NotWhole;
    return platform::replaceFile(path, bytes);
  }

  // The characters of the reading that its file cannot keep, over every
  // value it writes, each once, in the order they first stand.
  QString unkeptCharacters(const Reading& r) const {
    return EncodedLinesFile::unkeptCharacters(linesOf(r).join(QString()));
  }
};

}  // namespace shell
