#include "shell/EncodedLinesFile.h"

#include "platform/Cp1252.h"
#include "platform/RegularFile.h"
#include "platform/VbString.h"
#include "shell/modTextEncoding.h"

namespace EncodedLinesFile {

namespace {

bool isControl(QChar c) { return c.category() == QChar::Other_Control; }

// keptText untrimmed. A control character would come back from the file as
// it went in: a line end inside a value, or a character the readers refuse.
QString keptCharacters(QString text) {
  return modTextEncoding::DecodeText(modTextEncoding::EncodeText(text.removeIf(isControl)));
}

}  // namespace

QByteArray encode(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines)
    out += platform::cp1252::toBytes(modTextEncoding::EncodeText(keptText(line))) + "\r\n";
  return out;
}

QStringList decode(const QByteArray& bytes) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes.at(i);
    if (c != '\r' && c != '\n') continue;
    lines << modTextEncoding::DecodeText(platform::cp1252::fromBytes(bytes.mid(start, i - start)));
    if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n') ++i;
    start = i + 1;
  }
  if (start < n)
    lines << modTextEncoding::DecodeText(platform::cp1252::fromBytes(bytes.mid(start)));
  return lines;
}

std::optional<QStringList> read(const QString& path, qint64 maxSize) {
  // Only a regular file: opening a named pipe would wait for a writer. The
  // check is made on the opened file, so a file swapped for a pipe after a
  // look at its name is refused too.
  const std::optional<QByteArray> bytes = platform::readRegularFile(path, maxSize);
  if (!bytes) return std::nullopt;
  return decode(*bytes);
}

namespace {

// The code points of text in order. A surrogate half without its partner
// stands for itself, so that it can be named and dropped like any other
// character the file cannot keep.
QList<char32_t> codePoints(const QString& text) {
  QList<char32_t> out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out << QChar::surrogateToUcs4(c, text.at(i + 1));
      ++i;
    } else {
      out << c.unicode();
    }
  }
  return out;
}

// Whether a person sees the character when it stands alone: letters,
// digits, punctuation and symbols. Blanks, marks that join the character
// before them, format and control characters, surrogate halves and
// unassigned codes show nothing (or nothing of their own).
bool showsAlone(char32_t cp) {
  switch (QChar::category(cp)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
      return true;
    default:
      return false;
  }
}

// The code point as text, whatever it is: no decoder stands between (one
// would take U+FEFF for a byte-order mark and drop it, and a surrogate half
// for damage).
QString fromCodePoint(char32_t cp) {
  if (!QChar::requiresSurrogates(cp)) return QString(QChar(char16_t(cp)));
  const QChar pair[] = {QChar(QChar::highSurrogate(cp)), QChar(QChar::lowSurrogate(cp))};
  return QString(pair, 2);
}

}  // namespace

QString keptText(const QString& text) { return platform::vb::Trim(keptCharacters(text)); }

QString unkeptCharacters(const QString& text) {
  QList<char32_t> seen;
  QString out;
  for (const char32_t cp : codePoints(text)) {
    if (seen.contains(cp)) continue;
    const QString character = fromCodePoint(cp);
    if (keptCharacters(character) == character) continue;
    seen << cp;
    out += character;
  }
  return out;
}

QStringList namedCharacters(const QString& characters) {
  QStringList names;
  for (const char32_t cp : codePoints(characters)) {
    if (showsAlone(cp))
      names << fromCodePoint(cp);
    else
      names << QStringLiteral("U+%1").arg(uint(cp), 4, 16, QLatin1Char('0')).toUpper();
  }
  return names;
}

}  // namespace EncodedLinesFile
