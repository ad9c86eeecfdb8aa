/*
 * Maps text to single-byte codes and back: codes below 0x80 and from 0xA0 to 0xFF are the
 * character's own value, while codes 0x80 to 0x9F go through the kHigh table, searched in reverse
 * by toCode; the byte conversions apply this character by character.
 */
#include "platform/Cp1252.h"

namespace platform::cp1252 {
namespace {
// 0x80..0x9F; the undefined positions keep their own value.
const char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

int toCode(QChar ch) {
  const char16_t u = ch.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u) return 0x80 + i;
  // Returns -1 for a character no code holds; toBytes writes '?' in its place.
  return -1;
}

QChar fromCode(int code) {
  // Only the low byte counts, so 0x141 reads as 0x41.
  code &= 0xFF;
  if (code >= 0x80 && code < 0xA0) return QChar(kHigh[code - 0x80]);
  return QChar(char16_t(code));
}

QByteArray toBytes(const QString& text) {
  QByteArray out;
  out.reserve(text.size());
  for (QChar ch : text) {
    const int c = toCode(ch);
    out.append(char(c < 0 ? '?' : c));
  }
  return out;
}

QString fromBytes(const QByteArray& bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char b : bytes) out.append(fromCode(static_cast<unsigned char>(b)));
  return out;
}

}  // namespace platform::cp1252
