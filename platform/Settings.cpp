#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <QTemporaryDir>
#include <optional>

#include "platform/Leftovers.h"
#include "platform/RegularFile.h"
#include "platform/ReplaceFile.h"
#include "platform/Services.h"

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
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

// The store's lock, "<store>.lock", is the one QSettings takes to write the
// store (its name is not documented; tested): a QLockFile, which opens and
// reads the lock, and the ".rmlock" it takes to remove a stale one.
QString lockPath(const QString& store) { return store + QStringLiteral(".lock"); }

bool writable(const QString& path) {
  const QString lock = lockPath(path);
  return usable(path) && usable(lock) && usable(lock + QStringLiteral(".rmlock"));
}

#ifdef Q_OS_LINUX
// The names the settings check gives what it makes in a folder of its
// copy: the copy, QSettings' lock of the copy and the stale-lock guard of
// that, QSaveFile's temporary of the copy (".", six letters or digits), and
// where `withLock`, the check's own lock.
bool checkMade(const char* name, bool withLock) {
  static const char* const fixed[] = {"settings.ini", "settings.ini.lock",
                                      "settings.ini.lock.rmlock"};
  if (withLock && std::strcmp(name, "settings.lock") == 0) return true;
  for (const char* f : fixed)
    if (std::strcmp(name, f) == 0) return true;
  static const char kCopy[] = "settings.ini.";
  const std::size_t prefix = sizeof kCopy - 1;
  if (std::strncmp(name, kCopy, prefix) != 0 || std::strlen(name) != prefix + 6) return false;
  for (const char* c = name + prefix; *c; ++c)
    if (!(('a' <= *c && *c <= 'z') || ('A' <= *c && *c <= 'Z') || ('0' <= *c && *c <= '9')))
      return false;
  return true;
}

// Whether `name` is `prefix` and six letters or digits, as a temporary
// folder's name is.
bool temporaryName(const QByteArray& name, const QByteArray& prefix) {
  if (!name.startsWith(prefix) || name.size() != prefix.size() + 6) return false;
  for (const char c : name.mid(prefix.size()))
    if (!(('a' <= c && c <= 'z') || ('A' <= c && c <= 'Z') || ('0' <= c && c <= '9'))) return false;
  return true;
}

// The names in the folder open as `dirFd` that `wanted` takes, read from
// the start whatever the descriptor has read before; none where the folder
// cannot be read.
template <typename Wanted>
QList<QByteArray> namesIn(int dirFd, Wanted wanted) {
  QList<QByteArray> names;
  const int listFd = ::dup(dirFd);
  if (listFd < 0) return names;
  DIR* dir = ::fdopendir(listFd);
  if (!dir) {
    ::close(listFd);
    return names;
  }
  ::rewinddir(dir);
  while (const dirent* e = ::readdir(dir))
    if (wanted(e->d_name)) names << QByteArray(e->d_name);
  ::closedir(dir);
  return names;
}

// Removes from the folder open as `dirFd` the regular files of the
// person's that bear a name the check gives (its lock too, where
// `withLock`); anything else stays.
void removeCheckFiles(int dirFd, bool withLock) {
  const QList<QByteArray> names =
      namesIn(dirFd, [withLock](const char* name) { return checkMade(name, withLock); });
  for (const QByteArray& name : names) {
    struct stat st {};
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid())
      ::unlinkat(dirFd, name.constData(), 0);
  }
}

// Removes the folder `name` in the folder open as `parentFd`, a copy's
// folder of a check that was killed: the person's, not reached through a
// link, holding only what a check makes. Where `marked`, it must bear the
// check's lock, and no running check may hold the folder.
void removeKilledCheckFolder(int parentFd, const QByteArray& name, bool marked) {
  const Fd dir(
      ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (!dir || ::fstat(dir.get(), &st) != 0 || st.st_uid != ::geteuid()) return;
  if (marked && (::flock(dir.get(), LOCK_EX | LOCK_NB) != 0 ||
                 ::fstatat(dir.get(), "settings.lock", &st, AT_SYMLINK_NOFOLLOW) != 0))
    return;
  removeCheckFiles(dir.get(), true);
  ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);  // only where it is empty now
}

// Removes the folders named `prefix` and six letters or digits in the
// folder open as `parentFd` that killed checks left.
void removeKilledCheckFolders(int parentFd, const QByteArray& prefix, bool marked) {
  const QList<QByteArray> names = namesIn(
      parentFd, [&prefix](const char* name) { return temporaryName(QByteArray(name), prefix); });
  for (const QByteArray& name : names) removeKilledCheckFolder(parentFd, name, marked);
}
#endif

// A folder of the settings check's own, new for each check, where the
// store's copy is made: nothing another program, or a killed check, left
// can stand at the copy's path or its lock's, and QSettings, which keeps
// what it read of a file by the file's path, reads each copy afresh.
//
// It is made in the program's own folder (platform/Leftovers.h), as
// "settings-" and six letters or digits, under the system's lock on
// "settings.lock" there, which ends with its holder however it ends; so
// every such folder found while the lock is held is a killed check's, and
// goes, as do the copy and its lock and temporaries that checks made
// directly in the program's folder before. Where that folder cannot be
// used, or a check of another running program holds it, the copy's folder
// is made beside the store, as the store's name, "-" and six letters or
// digits, and holds the system's lock and a file "settings.lock" while the
// check runs; such a folder of the person's that bears "settings.lock",
// holds only what a check makes and that no check holds is a killed
// check's, and goes at a later check. The copy's folder goes when its
// check ends.
class CheckFolder {
 public:
  explicit CheckFolder(const QString& store) {
#ifdef Q_OS_LINUX
    const QFileInfo info(store);
    const Fd beside(
        ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (beside)
      removeKilledCheckFolders(beside.get(), QFile::encodeName(info.fileName()) + '-', true);
    OwnFolder own = openOwnFolder();
    if (own.fd) {
      lock_ = Fd(
          ::openat(own.fd.get(), "settings.lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
      if (lock_ && ::flock(lock_.get(), LOCK_EX | LOCK_NB) == 0) {
        removeCheckFiles(own.fd.get(), false);
        removeKilledCheckFolders(own.fd.get(), QByteArrayLiteral("settings-"), false);
        folder_.emplace(own.path + QStringLiteral("/settings-XXXXXX"));
        if (folder_->isValid()) path_ = folder_->path();
        return;
      }
      lock_.reset();
    }
#endif
    folder_.emplace(store + QStringLiteral("-XXXXXX"));
    if (!folder_->isValid()) return;
#ifdef Q_OS_LINUX
    // Held before it is marked, so that a later check never takes the
    // folder for a killed one's while this one runs. Where the disk gives
    // no such lock (some network disks), the folder is left unmarked.
    lock_ = Fd(::open(QFile::encodeName(folder_->path()).constData(),
                      O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!lock_) return;
    if (::flock(lock_.get(), LOCK_EX | LOCK_NB) == 0) {
      Fd(::openat(lock_.get(), "settings.lock", O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0600));
    } else if (errno == EWOULDBLOCK) {
      return;  // a later check looking at it as this one made it
    }
#endif
    path_ = folder_->path();
  }
  CheckFolder(const CheckFolder&) = delete;
  CheckFolder& operator=(const CheckFolder&) = delete;

  // The copy's path; empty where no folder could be had.
  QString copy() const {
    return path_.isEmpty() ? QString() : path_ + QStringLiteral("/settings.ini");
  }

 private:
#ifdef Q_OS_LINUX
  Fd lock_;
#endif
  std::optional<QTemporaryDir> folder_;
  QString path_;
};

// The store as the change leaves it, where that stays within
// kLargestSettingsStore, past which the program would take it for no store
// of its own at the next start. QSettings writes the whole store anew, in
// its own form, so the change is made on a copy (not in the temporary
// folder, which may be unwritable), whose bytes tell.
template <typename Change>
std::optional<QByteArray> changed(const QString& path, Change change) {
  const CheckFolder folder(path);
  const QString copy = folder.copy();
  if (copy.isEmpty()) return std::nullopt;
  if (pathKind(path) == PathKind::RegularFile) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kLargestSettingsStore);
    QFile f(copy);
    if (!bytes || !f.open(QIODevice::WriteOnly) || f.write(*bytes) != bytes->size() || !f.flush())
      return std::nullopt;
  }
  {
    QSettings s(copy, QSettings::IniFormat);
    change(s);
    s.sync();
    if (s.status() != QSettings::NoError) return std::nullopt;
  }
  if (pathKind(copy) == PathKind::Missing) return QByteArray();
  return readRegularFile(copy, kLargestSettingsStore);
}

// QLockFile's stale time: a lock this old is no one's, since a write holds
// it a moment only.
constexpr int kStaleLock = 30 * 1000;

#ifdef Q_OS_LINUX
// Whether the lock, which the person cannot open to write, is dead by
// QLockFile's own rule: older than its stale time, or naming a program of
// this machine that has ended.
bool deadUnopenable(const QString& lock, const struct stat& st) {
  QLockFile reader(lock);
  qint64 pid = 0;
  QString host, app;
  if (reader.getLockInfo(&pid, &host, &app) && pid > 0 &&
      (host.isEmpty() || host == QSysInfo::machineHostName()) && ::kill(pid_t(pid), 0) != 0 &&
      errno == ESRCH)
    return true;
  const qint64 age = qint64(std::time(nullptr)) - qint64(st.st_mtime);
  return age > kStaleLock / 1000 || age < -kStaleLock / 1000;
}
#endif

// Removes a dead lock that QLockFile takes for live or cannot remove:
// one that names no holder (a start was killed as it made it; QLockFile
// writes its holder at once), which QLockFile would wait on until it is 30
// seconds old, and one the person cannot open to write (root's, or another
// person's), which QLockFile opens before it removes a stale lock, and so
// never removes. The first goes through QLockFile's removal, which leaves
// a lock a running program holds; the second where the person may remove
// it from its folder, under the ".rmlock" guard QLockFile takes to remove a
// stale lock.
void clearDeadLock(const QString& lock) {
  const QByteArray name = QFile::encodeName(lock);
#ifdef Q_OS_LINUX
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  const Fd writer(::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!writer) {
    if (errno != EACCES || !deadUnopenable(lock, st)) return;
    QLockFile guard(lock + QStringLiteral(".rmlock"));
    struct stat now {};
    if (guard.tryLock(0) && ::lstat(name.constData(), &now) == 0 && now.st_dev == st.st_dev &&
        now.st_ino == st.st_ino)
      ::unlink(name.constData());
    return;
  }
#endif
  QLockFile named(lock);
  qint64 pid = 0;
  QString host, app;
  if (!named.getLockInfo(&pid, &host, &app)) named.removeStaleLockFile();
}

// How long a write waits for a lock a running program holds: a moment.
constexpr int kLockWait = 50;

// The store is written only under its lock, as QSettings writes it, and
// the lock is never waited on: no lock holds a start or a write longer
// than a moment, whatever it is and whoever owns it. The lock is taken at
// once where it is free, or stale by QLockFile's rule and removable, or
// dead and removable by the person (clearDeadLock), or freed within a
// moment by the program holding it. Otherwise (a lock of a running
// program, one another machine made less than 30 seconds ago, a dead lock
// the person may not remove, anything but a file at the lock's path) the
// store is not written: the write reports failure, and the setting waits
// for a later start. Reads take no lock (QSettings reads without it;
// tested).
//
// Since QSettings would wait on the lock without end, it never writes the
// store: under the lock, the change is made on a copy (changed()), and the
// copy's bytes replace the store by the road every file of the program is
// saved by, platform::replaceFile (a link stays, the file it leads to is
// replaced whole, and keeps its owner and mode).
template <typename Change>
bool write(const QString& path, Change change) {
  if (!writable(path)) return false;
  QDir().mkpath(QFileInfo(path).path());  // as QSettings makes it to write
  QLockFile lock(lockPath(path));
  lock.setStaleLockTime(kStaleLock);
  if (!lock.tryLock(0)) {
    if (lock.error() != QLockFile::LockFailedError) return false;
    clearDeadLock(lockPath(path));
    if (!lock.tryLock(kLockWait)) return false;
  }
  const std::optional<QByteArray> bytes = changed(path, change);
  if (!bytes) return false;
  const SaveOutcome saved = replaceFile(path, *bytes);
  return saved == SaveOutcome::Saved || saved == SaveOutcome::WrittenUnconfirmed;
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
