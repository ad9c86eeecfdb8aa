#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The program's saved files (readings of every mode) are short lists of
// lines, each line stored through EncodeText in the Windows-1252 code page
// and ended with CR LF. This makes such a file's bytes and reads it back
// whole (platform::replaceFile writes the bytes); what the lines mean is
// the caller's affair.
namespace EncodedLinesFile {

// The largest file any mode's reading needs, with room to spare.
constexpr qint64 kDefaultMaxSize = 64 * 1024;

// The most characters a name box holds (a one-line text box's limit). A
// saved name line longer than this could not be shown whole, so a reader
// refuses it; a reader's size cap leaves room for its names at this length.
constexpr int kLongestName = 32767;

// The file's bytes for the given lines: each line's keptText encoded, then
// CR LF. What a line cannot keep (see unkeptCharacters) is left out,
// control characters included, so that no value ever carries a line break
// or another character a reader would take for damage.
QByteArray encode(const QStringList& lines);
// The decoded lines of a file's bytes. A line ends at CR LF, a lone CR or a
// lone LF; empty lines count (a blank field is a line of its own), and the
// end of the last line needs no line end.
QStringList decode(const QByteArray& bytes);

// Reads a file's decoded lines. Nothing when the path is not a regular file
// (a pipe or a device is never opened, so nothing blocks), cannot be read,
// or is larger than maxSize.
std::optional<QStringList> read(const QString& path, qint64 maxSize = kDefaultMaxSize);

// What a saved line keeps of text (decode of encode): text without its
// unkept characters, then trimmed of blanks (spaces) at both ends. The one
// rule of what a file keeps, for the file modules and for the input checks
// that refuse a name a saved reading would lose.
QString keptText(const QString& text);

// The characters of text that a saved line cannot keep (keptText leaves
// them out): those the code page lacks, those whose encoded code would pass
// 255 (above 170), and control characters (line ends, tabs, U+007F, U+0080
// to U+009F), each once, in the order they first stand. A character is a
// whole code point: a character beyond the first 65,536 (an emoji) stands
// with both its UTF-16 halves; a half without its partner stands alone.
QString unkeptCharacters(const QString& text);

// How a message names each character of characters, one entry per code
// point: the character itself when it shows on its own (a letter, digit,
// punctuation or symbol, an emoji included), otherwise its code in the
// form "U+200F" (blanks, format and control characters, marks that join
// the letter before them, surrogate halves).
QStringList namedCharacters(const QString& characters);

}  // namespace EncodedLinesFile
