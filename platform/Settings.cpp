#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>

#include "platform/Leftovers.h"
#include "platform/RegularFile.h"
#include "platform/Services.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/file.h>
#endif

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

// Where the size check makes its copy. In the program's own folder
// (platform/Leftovers.h), under the system's lock on "settings.lock"
// there, which ends with its holder however it ends: what a check cut
// short left (the copy "settings.ini" and QSettings' lock of it) the next
// check removes before it begins. Where that folder cannot be used, or a
// check of another running program holds it, in a folder of its own beside
// the store, which goes when the check ends.
class CheckFolder {
 public:
  explicit CheckFolder(const QString& store) {
#ifdef Q_OS_LINUX
    OwnFolder own = openOwnFolder();
    if (own.fd) {
      lock_ = Fd(
          ::openat(own.fd.get(), "settings.lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (lock_ && ::flock(lock_.get(), LOCK_EX | LOCK_NB) == 0) {
        own_ = std::move(own.fd);
        removeCopy();
        path_ = own.path;
        return;
      }
    }
#endif
    beside_.emplace(store + QStringLiteral("-XXXXXX"));
    if (beside_->isValid()) path_ = beside_->path();
  }
  ~CheckFolder() { removeCopy(); }
  CheckFolder(const CheckFolder&) = delete;
  CheckFolder& operator=(const CheckFolder&) = delete;

  // The copy's path; empty where no folder could be had.
  QString copy() const {
    return path_.isEmpty() ? QString() : path_ + QStringLiteral("/settings.ini");
  }

 private:
  void removeCopy() {
#ifdef Q_OS_LINUX
    if (!own_) return;
    ::unlinkat(own_.get(), "settings.ini", 0);
    ::unlinkat(own_.get(), "settings.ini.lock", 0);
#endif
  }

#ifdef Q_OS_LINUX
  Fd own_;
  Fd lock_;
#endif
  std::optional<QTemporaryDir> beside_;
  QString path_;
};

// Whether the store, changed, stays within kLargestSettingsStore, past
// which the program would take it for no store of its own at the next
// start. QSettings writes the whole store anew, in its own form, so the
// change is first made on a copy (not in the temporary folder, which may
// be unwritable), and the copy's size tells.
template <typename Change>
bool staysWithinLimit(const QString& path, Change change) {
  QDir().mkpath(QFileInfo(path).path());  // as QSettings makes it to write
  const CheckFolder folder(path);
  const QString copy = folder.copy();
  if (copy.isEmpty()) return false;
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

// A lock that names no holder is one a start was killed in the making of
// (QLockFile writes its holder into it at once): QSettings would wait 30
// seconds for it to age before taking it for stale, holding the start.
// QLockFile's own removal takes it at once, and leaves a lock that a
// running program holds.
void clearDeadLock(const QString& path) {
  QLockFile lock(path + QStringLiteral(".lock"));
  qint64 pid = 0;
  QString host, app;
  if (!lock.getLockInfo(&pid, &host, &app)) lock.removeStaleLockFile();
}

// Writes the change to the store where it keeps the store within the limit.
template <typename Change>
bool write(const QString& path, Change change) {
  if (!writable(path) || !staysWithinLimit(path, change)) return false;
  clearDeadLock(path);
  QSettings s(path, QSettings::IniFormat);
  change(s);
  s.sync();
  return s.status() == QSettings::NoError;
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
  return write(settingsPath(app), [&](QSettings& s) { s.setValue(keyPath(section, key), value); });
}

void DeleteSetting(const QString& app, const QString& section, const QString& key) {
  write(settingsPath(app), [&](QSettings& s) { s.remove(keyPath(section, key)); });
}

}  // namespace platform
