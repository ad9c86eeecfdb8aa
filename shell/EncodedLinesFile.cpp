#include "shell/EncodedLinesFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#endif

#include "platform/Cp1252.h"
#include "platform/RegularFile.h"
#include "shell/modTextEncoding.h"

namespace EncodedLinesFile {

namespace {

bool isControl(QChar c) { return c.category() == QChar::Other_Control; }

}  // namespace

QByteArray encode(const QStringList& lines) {
  QByteArray out;
  for (QString line : lines) {
    // A control character would come back from the file as it went in: a
    // line end inside a value, or a character the readers refuse.
    line.removeIf(isControl);
    out += platform::cp1252::toBytes(modTextEncoding::EncodeText(line));
    out += "\r\n";
  }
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

bool writeAll(QIODevice& device, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += n;
  }
  // A buffered device may still hold bytes; they must reach the disk before
  // the write counts.
  if (auto* file = qobject_cast<QFileDevice*>(&device)) {
    if (!file->flush()) return false;
    if (file->error() != QFileDevice::NoError) return false;
  }
  return true;
}

bool write(const QString& path, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
  // A link stays a link: the file it leads to is the one replaced.
  QString target = path;
  const QFileInfo info(path);
  if (info.isSymLink()) {
    target = info.canonicalFilePath();
    if (target.isEmpty()) target = info.symLinkTarget();  // a link to nothing yet
  }
  const QFileInfo targetInfo(target);
  const bool replacing = targetInfo.exists();
  if (replacing && !targetInfo.isFile()) return false;  // a folder, pipe or device stays

  // The temporary file has a short name of its own in the target's folder,
  // so that any name the folder takes can be saved over (a name made from
  // the target's by adding to it would pass the file system's limit for a
  // long one), and the rename that replaces the target stays in one file
  // system.
  QTemporaryFile temp(targetInfo.absolutePath() + QStringLiteral("/.auravane-XXXXXX"));
  if (!temp.open()) return false;
  // The new file takes the old one's permissions, or those of a file made
  // new (the temporary file starts readable by its owner only).
  QFileDevice::Permissions permissions;
  if (replacing) {
    permissions = QFile::permissions(target);
  } else {
    // The mask can only be read by setting it; it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto& [bit, permission] : bits)
      if (mode & bit) permissions |= permission;
  }
  if (!temp.setPermissions(permissions)) return false;
  if (!writeAll(temp, bytes)) return false;
  // Every byte is on the disk before the old file goes.
  if (::fsync(temp.handle()) != 0) return false;
  temp.close();
  if (temp.error() != QFileDevice::NoError) return false;
  // The rename replaces the old file in one step: a reader sees the old
  // file or the new one, never a part of either.
  if (::rename(QFile::encodeName(temp.fileName()).constData(),
               QFile::encodeName(target).constData()) != 0)
    return false;  // the temporary file is removed as it goes
  temp.setAutoRemove(false);
  return true;
#else
  QSaveFile f(path);
  // Never fall back to writing over the old file in place.
  f.setDirectWriteFallback(false);
  // Unbuffered, so a write that hits a full disk fails at once instead of in
  // a flush whose failure the commit would not report.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (!writeAll(f, bytes)) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
#endif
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

QString keptText(const QString& text) { return decode(encode({text})).value(0); }

QString unkeptCharacters(const QString& text) {
  QList<char32_t> seen;
  QString out;
  for (const char32_t cp : codePoints(text)) {
    if (seen.contains(cp)) continue;
    const QString character = fromCodePoint(cp);
    if (keptText(character) == character) continue;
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
