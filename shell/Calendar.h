#pragma once
#include <QStringList>

// The birth-date lists every mode offers, in list order: the days "1" to
// "31", the English month names "January" to "December" and the years
// "1900" to "2050".
namespace shell {

const QStringList& dayEntries();
const QStringList& monthNames();
const QStringList& yearEntries();

}  // namespace shell
