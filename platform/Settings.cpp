#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <optional>

#include "platform/Leftovers.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"

namespace platform {
namespace {
// Keys may hold any character; QSettings would read '/' and '\' as group
// separators, so those two are escaped.
QString keyPath(const QString& section, const QString& key) {
  QString k = key;
  k.replace(QLatin1Char('%'), QLatin1String("%25"));
  k.replace(QLatin1Char('/'), QLatin1String("%2F"));
  k.replace(QLatin1Char('\\'), QLatin1String("%5C"));
  return section + QLatin1Char('/') + k;
}

// QSettings opens its file as it is made, and a save replaces whatever the
// path leads to; so the path is looked at first, without opening it. (A
// named pipe would hold the open until a writer came; a save through a link
// to a device would put a file of settings in the device's place.)
//
// A store larger than the program could ever write is no store of its own
// either: QSettings would read all of it, holding the start for seconds.
bool usable(const QString& path) {
  switch (pathKind(path)) {
    case PathKind::Missing:
      return true;
    case PathKind::RegularFile:
      return QFileInfo(path).size() <= kLargestSettingsStore;  // a link's target
    case PathKind::Other:
      break;
  }
  return false;
}

// While it writes, QSettings takes a lock file named after the store with
// ".lock" added (not documented; tested), which it opens and reads as well.
bool writable(const QString& path) {
  return usable(path) && usable(path + QStringLiteral(".lock"));
}

// Whether the store, changed, stays within kLargestSettingsStore, past
// which the program would take it for no store of its own at the next
// start. QSettings writes the whole store anew, in its own form, so the
// change is first made on a copy in a folder of its own beside the store
// (not in the temporary folder, which may be unwritable), and the copy's
// size tells. The folder goes when the check is done; one that a check cut
// short left, the next check removes.
template <typename Change>
bool staysWithinLimit(const QString& path, Change change) {
  QDir().mkpath(QFileInfo(path).path());  // as QSettings makes it to write
  const QString copyName = QStringLiteral("store.ini");
  const ScratchFolder folder(path, copyName);
  if (!folder.isValid()) return false;
  const QString copy = folder.filePath(copyName);
  if (pathKind(path) == PathKind::RegularFile) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kLargestSettingsStore);
    QFile f(copy);
    if (!bytes || !f.open(QIODevice::WriteOnly) || f.write(*bytes) != bytes->size() || !f.flush())
      return false;
  }
  {
    QSettings s(copy, QSettings::IniFormat);
    change(s);
    s.sync();
    if (s.status() != QSettings::NoError) return false;
  }
  return QFileInfo(copy).size() <= kLargestSettingsStore;
}

}  // namespace

QString settingsPath(const QString& app) {
  return services().settingsFolder() + QLatin1Char('/') + app + QStringLiteral(".ini");
}

QString GetSetting(const QString& app, const QString& section, const QString& key,
                   const QString& defaultValue) {
  const QString path = settingsPath(app);
  if (!usable(path)) return defaultValue;
  QSettings s(path, QSettings::IniFormat);
  if (s.status() != QSettings::NoError) return defaultValue;
  return s.value(keyPath(section, key), defaultValue).toString();
}

bool SaveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value) {
  const QString path = settingsPath(app);
  const auto change = [&](QSettings& s) { s.setValue(keyPath(section, key), value); };
  if (!writable(path) || !staysWithinLimit(path, change)) return false;
  QSettings s(path, QSettings::IniFormat);
  change(s);
  s.sync();
  return s.status() == QSettings::NoError;
}

void DeleteSetting(const QString& app, const QString& section, const QString& key) {
  const QString path = settingsPath(app);
  const auto change = [&](QSettings& s) { s.remove(keyPath(section, key)); };
  if (!writable(path) || !staysWithinLimit(path, change)) return;
  QSettings s(path, QSettings::IniFormat);
  change(s);
  s.sync();
}

}  // namespace platform
