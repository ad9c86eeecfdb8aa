#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

#include "numerology/NumerologyReading.h"
#include "platform/ReplaceFile.h"
#include "shell/EncodedLinesFile.h"

// The saved numerology reading (".num"): six lines, each the EncodeText of
// one value as the file keeps it (EncodedLinesFile::keptText: first, middle
// and last name, month name, day, year), one byte per character, each ended by CR LF.
// Nothing else: no report text, header or version mark. A reading read back
// holds each line as its value.
namespace NumerologyReadingFile {

// Files larger than this are refused unread. It is above the largest file
// Save writes: three name lines of the longest name a box holds, the
// longest date lines ("September", "31", "2050"), each with CR LF, and room
// to spare.
constexpr qint64 kMaxFileSize = 3 * (EncodedLinesFile::kLongestName + 2) + 1024;
static_assert(kMaxFileSize > 3 * (EncodedLinesFile::kLongestName + 2) + (9 + 2) + (2 + 2) + (4 + 2),
              "every file Save writes opens again");

// The characters of a reading that the file cannot keep (outside the code
// page, above code 170 so that the shift would pass 255, or control
// characters), each once, in the order they first appear. Empty when the
// whole reading can be kept.
QString unkeptCharacters(const numerology::NumerologyReading& r);

// The file's bytes. Characters the file cannot keep are left out.
QByteArray encode(const numerology::NumerologyReading& r);

// Reads a file's bytes. Lines may end in CR LF, CR or LF; a missing line
// counts as empty and lines after the sixth are ignored. Refused (nothing
// returned) when lines 4 to 6 are not exactly entries of the month, day
// and year lists, or when a name line is longer than a name box holds
// (EncodedLinesFile::kLongestName), so that the box could not show it
// whole. The names are not checked further here: the input page's "&Next"
// checks them.
std::optional<numerology::NumerologyReading> decode(const QByteArray& bytes);

// Reads and decodes a file; nothing when it cannot be read, is larger than
// kMaxFileSize or is refused by decode.
std::optional<numerology::NumerologyReading> load(const QString& path);
// Writes through a temporary file, so a failed write leaves an existing file
// whole, and says what the save came to (platform::replaceFile). Nothing is
// written when decode would refuse what encode gives (a name longer than a
// box holds, a date that is no list entry).
platform::SaveOutcome save(const QString& path, const numerology::NumerologyReading& r);

}  // namespace NumerologyReadingFile
