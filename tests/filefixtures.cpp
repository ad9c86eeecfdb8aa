#include "filefixtures.h"

#include <grp.h>
#include <pwd.h>
#include <QFile>
#include <QTest>

#include "numerology/NumerologyReadingFile.h"
#include "tarot/TarotReadingFile.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"

using platform::SaveOutcome;

namespace filefixtures {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

ModeFile modeFile(const QString& mode) {
  if (mode == QLatin1String("tarot")) {
    const TarotReadingFile::Reading r{"Three Cards", "m", {12, 0, 77}, {77}};
    return {"lqs", [r](const QString& p) { return TarotReadingFile::save(p, r); },
            TarotReadingFile::encode(r),
            [](const QString& p) { return TarotReadingFile::load(p).has_value(); }};
  }
  if (mode == QLatin1String("numerology")) {
    numerology::NumerologyReading r{"ANNA", "", "LEE", "7", "March", "1984"};
    return {"num", [r](const QString& p) { return NumerologyReadingFile::save(p, r); },
            NumerologyReadingFile::encode(r),
            [r](const QString& p) { return NumerologyReadingFile::load(p) == r; }};
  }
  const tarotnumerology::Reading r{"Ann Lee", "31", "December", "2050"};
  return {"tnm", [r](const QString& p) { return TarotNumerologyReadingFile::save(p, r); },
          TarotNumerologyReadingFile::encode(r),
          [r](const QString& p) { return TarotNumerologyReadingFile::load(p) == r; }};
}

const QStringList kReading = {QStringLiteral("Anna"),   QString(),
                              QStringLiteral("Larsen"), QStringLiteral("March"),
                              QStringLiteral("7"),      QStringLiteral("1984")};

bool idsUnused() {
  for (const uid_t id : {kOtherPerson, kGroupMember, kSharedGroup, kStranger})
    if (::getpwuid(id) || ::getgrgid(id)) return false;
  return true;
}

struct stat lstatOf(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

}  // namespace filefixtures
