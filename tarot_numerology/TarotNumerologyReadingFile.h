#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/ReplaceFile.h"
#include "shell/EncodedLinesFile.h"
#include "tarot_numerology/TarotNumerologyReading.h"

// The saved tarot-numerology reading (".tnm"): four lines, each the
// EncodeText of one value and ended by CR LF, in this order: the name, the
// day of the month ("1" to "31"), the month's English name and the year
// ("1900" to "2050"). No header, no numbers, no cards: opening a reading
// computes everything again. The file's value is the mode's reading
// (tarotnumerology::Reading), its four values in file order.
namespace TarotNumerologyReadingFile {

// Files larger than this are refused unread. It is well above the largest
// file Save writes: a name line of the longest name the box holds and the
// longest date lines, each with CR LF.
constexpr qint64 kMaxFileSize = 64 * 1024;
static_assert(kMaxFileSize > (EncodedLinesFile::kLongestName + 2) + (2 + 2) + (9 + 2) + (4 + 2),
              "every file Save writes opens again");

// The characters of the reading that the file cannot keep (see
// EncodedLinesFile::unkeptCharacters), each once, in the order they first
// stand. Empty when the whole reading can be kept.
QString unkeptCharacters(const tarotnumerology::Reading& r);

// The file's bytes. Characters the file cannot keep are left out.
QByteArray encode(const tarotnumerology::Reading& r);

// Reads a file's bytes. Lines may end in CR LF, CR or LF; a missing line
// counts as empty and anything after the fourth is ignored. Refused
// (nothing returned) when a decoded line holds a control character, the
// name is longer than the name box holds (EncodedLinesFile::kLongestName),
// so that the box could not show it whole, or the day, month or year is not
// an entry of its list. An empty name passes: the
// form's own check answers it.
std::optional<tarotnumerology::Reading> decode(const QByteArray& bytes);

// Reads and decodes a file; nothing when it cannot be read, is too large or
// is refused by decode.
std::optional<tarotnumerology::Reading> load(const QString& path);
// Writes through a temporary file, so a failed write leaves an existing file
// whole, and says what the save came to (platform::replaceFile). Nothing is
// written when decode would refuse what encode gives (a name longer than
// the box holds, a date that is no list entry).
platform::SaveOutcome save(const QString& path, const tarotnumerology::Reading& r);

}  // namespace TarotNumerologyReadingFile
