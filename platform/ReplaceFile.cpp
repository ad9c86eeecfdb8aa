#include "platform/ReplaceFile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/Services.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif
#ifdef Q_OS_LINUX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <utility>
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {
extern "C" void onFileSizeSignal(int) {}
}  // namespace
#endif

void catchFileSizeSignal() {
#ifdef Q_OS_UNIX
  struct sigaction action {};
  action.sa_handler = onFileSizeSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &action, nullptr);
#endif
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

#ifdef Q_OS_LINUX
namespace {

// What a save that failed before the file changed comes to.
constexpr SaveOutcome kNothingWritten = SaveOutcome::NothingWritten;

// A file descriptor, closed as it goes.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&& other) noexcept {
    if (this != &other) {
      reset();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Asks the system to put what the open file or folder holds on the disk,
// through the service a test may replace with a failing disk's.
bool synced(int fd) { return services().syncToDisk(fd) == 0; }

// Writes size bytes at offset, however many calls it takes.
bool writeAt(int fd, const char* data, qint64 size, qint64 offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= n;
    offset += n;
  }
  return true;
}

// Reads the file's first size bytes.
bool readAt(int fd, QByteArray& out, qint64 size) {
  out.resize(size);
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::pread(fd, out.data() + done, size_t(size - done), off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += n;
  }
  return true;
}

// Where a save writes: the folder, opened, and the file's name in it.
struct Place {
  QByteArray folderPath;
  Fd folder;
  QByteArray name;
  QByteArray path() const { return folderPath + '/' + name; }
};

std::optional<Place> placeOf(const QByteArray& path) {
  Place place;
  const qsizetype slash = path.lastIndexOf('/');
  place.folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
  place.name = path.mid(slash + 1);
  if (place.name.isEmpty() || place.name == "." || place.name == "..") return std::nullopt;
  place.folder = Fd(::open(place.folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!place.folder) return std::nullopt;
  return place;
}

// The most links a save follows, as many as the system follows in one path.
constexpr int kMostLinks = 40;

// Where a path leads: each link followed to its end, a relative one from
// the folder it stands in, so that the file made or replaced is the one the
// last link points at (which may not be there yet) and every link stays a
// link. Nothing for a loop of links, or a chain longer than the system
// would follow.
std::optional<QByteArray> endOfLinks(QByteArray path) {
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size()) return std::nullopt;
    target.truncate(n);
    const qsizetype slash = path.lastIndexOf('/');
    path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
  }
  return std::nullopt;
}

// Whether the person may write over the file. A person other than root is
// asked of the system, which knows every right that applies; root may write
// anything, so for root the file's own mode bits decide: a file that no one
// may write (no write bit for its owner, its group or others) is read-only
// for root too, as it is for the person who made it so.
bool mayWrite(const Place& place, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return ::faccessat(place.folder.get(), place.name.constData(), W_OK, AT_EACCESS) == 0;
}

// The names of the extended attributes a file has, as list(buffer, size)
// gives them; nothing when they cannot be listed. A file system without
// them lists none.
template <typename List>
std::optional<QList<QByteArray>> attributeNames(List list) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const ssize_t size = list(nullptr, 0);
    if (size < 0) {
      if (errno == ENOTSUP) return QList<QByteArray>();
      return std::nullopt;
    }
    QByteArray buffer(size, '\0');
    const ssize_t n = list(buffer.data(), size_t(buffer.size()));
    if (n < 0 && errno == ERANGE) continue;  // it grew between the two calls
    if (n < 0) return std::nullopt;
    buffer.truncate(n);
    QList<QByteArray> names = buffer.split('\0');
    names.removeAll(QByteArray());
    return names;
  }
  return std::nullopt;
}

bool sameOwnerAndMode(int fd, const struct stat& old);

// The new file takes the old one's extended attributes (an access list
// among them), owner, group and all twelve mode bits. False when any of
// them could not be given exactly: a person other than root cannot give a
// file away, nor a group of which they are no member.
bool takeOver(int temp, const QByteArray& oldPath, const struct stat& old) {
  if ((::fchown(temp, old.st_uid, old.st_gid) != 0) || ::fchmod(temp, old.st_mode & 07777) != 0)
    return false;

  // The temporary file may have taken attributes of its own from the
  // folder (a default access list); it ends with the old file's, no more.
  const auto oldNames = attributeNames(
      [&](char* list, size_t size) { return ::llistxattr(oldPath.constData(), list, size); });
  const auto tempNames =
      attributeNames([&](char* list, size_t size) { return ::flistxattr(temp, list, size); });
  if (!oldNames || !tempNames) return false;
  for (const QByteArray& name : *tempNames)
    if (!oldNames->contains(name) && ::fremovexattr(temp, name.constData()) != 0) return false;
  for (const QByteArray& name : *oldNames) {
    const ssize_t size = ::lgetxattr(oldPath.constData(), name.constData(), nullptr, 0);
    if (size < 0) return false;
    QByteArray value(size, '\0');
    const ssize_t n =
        ::lgetxattr(oldPath.constData(), name.constData(), value.data(), size_t(value.size()));
    if (n < 0) return false;
    value.truncate(n);
    if (::fsetxattr(temp, name.constData(), value.constData(), size_t(value.size()), 0) != 0)
      return false;
  }

  // An access list set last rewrites the group bits from its mask, which
  // the old file's mode already shows; the system may also have dropped a
  // set-group bit on the way. What stands now is what counts.
  return sameOwnerAndMode(temp, old);
}

// Whether the file has the old one's owner, group and mode bits.
bool sameOwnerAndMode(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
         (now.st_mode & 07777) == (old.st_mode & 07777);
}

// The system drops the set-user and set-group bits of a file written by
// anyone but root; the file's owner, who could set them before, sets them
// again after the write.
bool keepsMode(int fd, const struct stat& old) {
  return ::fchmod(fd, old.st_mode & 07777) == 0 && sameOwnerAndMode(fd, old);
}

// The most an old file may hold for a write in place, which keeps the old
// bytes to put them back if the write fails.
constexpr qint64 kLargestWrittenInPlace = 16 * 1024 * 1024;

// Writes over the old file itself, for a file that a replacement could not
// give back its owner, group, mode or attributes (another person's file
// that this person may write, as a group's shared file). Every byte is on
// the disk before it counts; when anything fails, the old bytes are put
// back and the file keeps its size (FileMayBeDamaged when they could not
// be, or are not known to be on the disk). A file with a set-user or
// set-group bit is refused: the system drops those bits when anyone but
// root writes to it.
SaveOutcome writeInPlace(const Place& place, const struct stat& old, const QByteArray& bytes) {
  if (old.st_size > kLargestWrittenInPlace) return kNothingWritten;
  if (::geteuid() != 0 && (old.st_mode & (S_ISUID | S_ISGID))) return kNothingWritten;
  const Fd file(::openat(place.folder.get(), place.name.constData(),
                         O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file) return kNothingWritten;
  struct stat st {};
  if (::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != old.st_dev ||
      st.st_ino != old.st_ino)
    return kNothingWritten;
  QByteArray kept;
  if (!readAt(file.get(), kept, st.st_size)) return kNothingWritten;

  const qint64 size = bytes.size();
  // Room for the longer file first, where the file system can promise it,
  // so that a full disk is found before a byte of the old file changes.
  if (size > st.st_size &&
      ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, st.st_size, size - st.st_size) != 0 &&
      errno != EOPNOTSUPP)
    return kNothingWritten;
  if (writeAt(file.get(), bytes.constData(), size, 0) &&
      (size >= st.st_size || ::ftruncate(file.get(), size) == 0) && synced(file.get()))
    return SaveOutcome::Saved;
  // The old bytes go back where they were, the file to its old length; only
  // once all of them are on the disk again is the file as it was.
  const bool putBack = writeAt(file.get(), kept.constData(), kept.size(), 0);
  if (::ftruncate(file.get(), kept.size()) == 0 && synced(file.get()) && putBack)
    return kNothingWritten;
  return SaveOutcome::FileMayBeDamaged;
}

// Temporary files are named ".auravane-" and six letters or digits.
const QByteArray kTempPrefix = QByteArrayLiteral(".auravane-");
constexpr int kTempLetters = 6;

bool isTempName(const QByteArray& name) {
  if (!name.startsWith(kTempPrefix) || name.size() != kTempPrefix.size() + kTempLetters)
    return false;
  for (qsizetype i = kTempPrefix.size(); i < name.size(); ++i) {
    const char c = name.at(i);
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// A save holds its temporary file locked for the file's whole life, so that
// a later save can tell it from one that an ended save left. False when
// another holds it; a file system without locks gives no answer, and the
// save goes on.
bool lockForLife(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

// Whether the name in the folder is still the open file.
bool stillNamed(int folder, const QByteArray& name, int fd) {
  struct stat named {};
  struct stat open {};
  return ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Removes the temporary files that earlier saves left in the folder when
// they ended before their rename (a program killed or cut off by a power
// cut): only regular files of the program's own pattern, of this person,
// and only those no running save holds. Where the system cannot lock, no
// file can be told from a running save's, and none is removed.
void removeLeftovers(const Place& place) {
  DIR* folder = ::fdopendir(::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) return;
  while (const dirent* entry = ::readdir(folder)) {
    const QByteArray name(entry->d_name);
    if (!isTempName(name) || name == place.name) continue;  // a reading may bear such a name
    struct stat st {};
    if (::fstatat(place.folder.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    // Opened for writing, as a lock over a network file system needs.
    const Fd file(::openat(place.folder.get(), name.constData(),
                           O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (stillNamed(place.folder.get(), name, file.get()))
      ::unlinkat(place.folder.get(), name.constData(), 0);
  }
  ::closedir(folder);
}

// A temporary file in the save's folder. Where the file system can, it is
// made without a name, and named only to replace the target, so that a
// save cut short leaves nothing behind; where it cannot (vfat, exfat, NFS),
// a later save removes what a save cut short left. It is removed as it
// goes unless it became the file itself.
class TempFile {
 public:
  explicit TempFile(const Place& place) : place_(place) {}
  ~TempFile() { discard(); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return file_.get(); }

  // Makes the file with the given mode, as the system makes a file (the
  // mask or the folder's default access list apply).
  bool make(mode_t mode) {
    // An unnamed file is named through the process's own view of its
    // files, which needs /proc.
    static const bool canName = ::access("/proc/self/fd", F_OK) == 0;
    if (canName) {
      file_ = Fd(::openat(place_.folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
      if (file_) return lockForLife(file_.get());
      // Not every file system makes unnamed files (vfat, exfat, NFS).
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    }
    return withName([&](const QByteArray& name) {
      Fd file(::openat(place_.folder.get(), name.constData(),
                       O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
      if (!file) return false;
      // A later save's sweep may have taken the file between its making and
      // its lock: then it is that save's to remove, and another name is
      // tried.
      if (!lockForLife(file.get()) || !stillNamed(place_.folder.get(), name, file.get())) {
        errno = EEXIST;
        return false;
      }
      file_ = std::move(file);
      return true;
    });
  }

  // Replaces the target with the file, in one step: a reader sees the old
  // file or the new one, never a part of either. The folder is synced after
  // the rename, so that after a power cut the old file cannot come back.
  // When that sync fails, the new file stands in the old one's place but is
  // not known to be on the disk there (a file system that cannot sync a
  // folder at all says so, and is taken at its word).
  SaveOutcome replaceTarget() {
    if (name_.isEmpty()) {
      const QByteArray self = "/proc/self/fd/" + QByteArray::number(file_.get());
      const bool named = withName([&](const QByteArray& name) {
        return ::linkat(AT_FDCWD, self.constData(), place_.folder.get(), name.constData(),
                        AT_SYMLINK_FOLLOW) == 0;
      });
      if (!named) return kNothingWritten;
    }
    if (::renameat(place_.folder.get(), name_.constData(), place_.folder.get(),
                   place_.name.constData()) != 0)
      return kNothingWritten;
    name_.clear();
    if (synced(place_.folder.get()) || errno == EINVAL || errno == EOPNOTSUPP)
      return SaveOutcome::Saved;
    return SaveOutcome::WrittenUnconfirmed;
  }

  void discard() {
    file_.reset();
    if (!name_.isEmpty()) ::unlinkat(place_.folder.get(), name_.constData(), 0);
    name_.clear();
  }

 private:
  // Gives the file a short name of its own in the folder (a name made from
  // the target's by adding to it would pass the file system's limit for a
  // long one), through give(name), which fails with EEXIST when the name is
  // taken. The rename then stays in one file system.
  template <typename Give>
  bool withName(Give give) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
      QByteArray name = kTempPrefix;
      for (int i = 0; i < kTempLetters; ++i)
        name += kLetters[::arc4random_uniform(sizeof kLetters - 1)];
      if (give(name)) {
        name_ = name;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  const Place& place_;
  Fd file_;
  QByteArray name_;
};

}  // namespace
#endif

SaveOutcome replaceFile(const QString& path, const QByteArray& bytes) {
  // A name whose bytes are no text (on a system whose names are bytes) is
  // read with U+FFFD in their place, and encoded back it names another
  // file; so does a path with a half of a character. Such a path cannot
  // name the file the person chose.
  if (path.contains(QChar::ReplacementCharacter) ||
      QFile::decodeName(QFile::encodeName(path)) != path)
    return SaveOutcome::NothingWritten;
#ifdef Q_OS_LINUX
  const std::optional<QByteArray> target = endOfLinks(QFile::encodeName(path));
  if (!target) return kNothingWritten;
  const std::optional<Place> found = placeOf(*target);
  if (!found) return kNothingWritten;
  const Place& place = *found;

  struct stat old {};
  bool replacing = false;
  if (::fstatat(place.folder.get(), place.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISREG(old.st_mode)) return kNothingWritten;  // a folder, pipe or device stays
    if (!mayWrite(place, old)) return kNothingWritten;  // a read-only file stays as it is
    replacing = true;
  } else if (errno != ENOENT) {
    return kNothingWritten;
  }

  removeLeftovers(place);

  // A new file is made as any file is made new; a replacing one is private
  // until it has the old one's owner, group, mode and attributes.
  TempFile temp(place);
  if (!temp.make(replacing ? 0600 : 0666)) return kNothingWritten;
  if (replacing && !takeOver(temp.fd(), place.path(), old)) {
    // A replacement could not keep what the file was: the old file is
    // written over instead.
    temp.discard();
    return writeInPlace(place, old, bytes);
  }
  if (!writeAt(temp.fd(), bytes.constData(), bytes.size(), 0)) return kNothingWritten;
  if (replacing && !keepsMode(temp.fd(), old)) return kNothingWritten;
  // Every byte is on the disk before the old file goes.
  if (!synced(temp.fd())) return kNothingWritten;
  return temp.replaceTarget();
#else
  QSaveFile f(path);
  // Never fall back to writing over the old file in place.
  f.setDirectWriteFallback(false);
  // Unbuffered, so a write that hits a full disk fails at once instead of in
  // a flush whose failure the commit would not report.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return SaveOutcome::NothingWritten;
  if (!writeAll(f, bytes)) {
    f.cancelWriting();
    return SaveOutcome::NothingWritten;
  }
  return f.commit() ? SaveOutcome::Saved : SaveOutcome::NothingWritten;
#endif
}

}  // namespace platform
