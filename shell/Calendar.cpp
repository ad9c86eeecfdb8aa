/*
 * Builds each of the three birth-date lists on its first call and returns a reference to that same
 * list on every later call.
 */
#include "shell/Calendar.h"

namespace shell {
namespace {

// Both ends count: 1 to 31 gives 31 entries and 1900 to 2050 gives 151, while a from above to
// gives an empty list.
QStringList numbersFromTo(int from, int to) {
  QStringList list;
  for (int v = from; v <= to; ++v) list << QString::number(v);
  return list;
}

}  // namespace

const QStringList& dayEntries() {
  static const QStringList list = numbersFromTo(1, 31);
  return list;
}

const QStringList& monthNames() {
  static const QStringList list = {
      QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
      QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
      QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
      QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
  return list;
}

const QStringList& yearEntries() {
  static const QStringList list = numbersFromTo(1900, 2050);
  return list;
}

}  // namespace shell
