#include "platform/ReplaceFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include "platform/Leftovers.h"
#include "platform/Services.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif
#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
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

SaveOutcome failureOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return SaveOutcome::FolderNotPermitted;
    case ENOENT:
    case ENOTDIR:
      return SaveOutcome::FolderMissing;
    case EISDIR:
      return SaveOutcome::NotAFile;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return SaveOutcome::NoRoom;
    case EROFS:
      return SaveOutcome::ReadOnlyDisk;
    case EFBIG:
      return SaveOutcome::TooLarge;
    case ELOOP:
      return SaveOutcome::LinkLoop;
    case ENAMETOOLONG:
      return SaveOutcome::NameTooLong;
    case EILSEQ:
      return SaveOutcome::NameNotHeld;
    case EIO:
      return SaveOutcome::DiskFailed;
    case ENODEV:
#ifdef ENOTCONN
    case ENOTCONN:
#endif
#ifdef ESTALE
    case ESTALE:
#endif
      return SaveOutcome::DiskGone;
    default:
      return SaveOutcome::NothingWritten;
  }
}

#ifdef Q_OS_LINUX
namespace {

// What a save that failed before the file changed comes to: the cause the
// failing call gave.
SaveOutcome failed() { return failureOf(errno); }

// What a step that says only that it failed comes to; the failing call's
// error names the cause.
constexpr SaveOutcome kNothingWritten = SaveOutcome::NothingWritten;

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

// Where a save writes: its folder (platform/Leftovers.h) and the file's
// name in it.
struct Place : SaveFolder {
  QByteArray name;
  QByteArray path() const { return folderPath + '/' + name; }
};

std::optional<Place> placeOf(const QByteArray& path) {
  Place place;
  const qsizetype slash = path.lastIndexOf('/');
  place.folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
  place.name = path.mid(slash + 1);
  if (place.name.isEmpty() || place.name == "." || place.name == "..") {
    errno = EISDIR;  // the path names a folder
    return std::nullopt;
  }
  place.folder = Fd(::open(place.folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!place.folder) return std::nullopt;
  if (char* real = ::realpath(place.folderPath.constData(), nullptr)) {
    place.realPath = real;
    std::free(real);
  }
  return place;
}

// The most links a save follows, as many as the system follows in one path.
constexpr int kMostLinks = 40;

// Where a path leads: each link followed to its end, a relative one from
// the folder it stands in, so that the file made or replaced is the one the
// last link points at (which may not be there yet) and every link stays a
// link. Nothing for a loop of links, or a chain longer than the system
// would follow (errno ELOOP), or a link that cannot be read.
std::optional<QByteArray> endOfLinks(QByteArray path) {
  for (int links = 0; links <= kMostLinks; ++links) {
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    QByteArray target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size()) {
      if (n > 0) errno = ENAMETOOLONG;
      return std::nullopt;
    }
    target.truncate(n);
    const qsizetype slash = path.lastIndexOf('/');
    path = target.startsWith('/') || slash < 0 ? target : path.left(slash + 1) + target;
  }
  errno = ELOOP;
  return std::nullopt;
}

// Saved where the person may write over the file; else why not. A person
// other than root is asked of the system, which knows every right that
// applies: their own file they may not write is read-only, another's is
// not theirs to change, and a disk that can only be read says so. Root may
// write anything, so for root the file's own mode bits decide: a file that
// no one may write (no write bit for its owner, its group or others) is
// read-only for root too, as it is for the person who made it so.
SaveOutcome mayWrite(const Place& place, const struct stat& st) {
  if (::geteuid() == 0)
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 ? SaveOutcome::Saved
                                                             : SaveOutcome::ReadOnlyFile;
  if (::faccessat(place.folder.get(), place.name.constData(), W_OK, AT_EACCESS) == 0)
    return SaveOutcome::Saved;
  if (errno == EACCES)
    return st.st_uid == ::geteuid() ? SaveOutcome::ReadOnlyFile : SaveOutcome::FileNotPermitted;
  // A file the system keeps from any change (immutable, append-only).
  if (errno == EPERM) return SaveOutcome::FileNotPermitted;
  return failed();
}

// Whether the person is a member of the group, as the system judges it
// when a file is given the set-group-ID bit: their own group, or one of
// their others.
bool memberOf(gid_t group) {
  if (::getegid() == group) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(std::size_t(count), 0);
  const int n = ::getgroups(count, groups.data());
  return n > 0 && std::find(groups.begin(), groups.begin() + n, group) != groups.begin() + n;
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

// The value of a file's extended attribute; nothing when it cannot be read.
std::optional<QByteArray> attributeValue(const QByteArray& path, const QByteArray& name) {
  const ssize_t size = ::lgetxattr(path.constData(), name.constData(), nullptr, 0);
  if (size < 0) return std::nullopt;
  QByteArray value(size, '\0');
  const ssize_t n = ::lgetxattr(path.constData(), name.constData(), value.data(), size_t(size));
  if (n < 0) return std::nullopt;
  value.truncate(n);
  return value;
}

// A security label (the system's access, integrity or capability marks)
// is the system's to give: a person may not set most of them, and the
// system gives a new file the ones it gives. A label the save cannot read
// from the old file, give the new one or take from it is no reason to
// refuse the save; the new file keeps what the system gave it.
bool systemGiven(const QByteArray& name) { return name.startsWith("security."); }

// Gives the new file the old one's owner and group, and all twelve mode
// bits, asking the file system only for what differs (a FUSE driver of a
// FAT stick refuses every change of owner or mode, and needs none). Saved
// when the new file has them; else what could not be kept: a person other
// than root can give a file neither to another person nor to a group of
// which they are no member, nor the set-group-ID bit of such a group (the
// system takes the change and leaves the bit off, whatever the disk).
SaveOutcome keepOwnerAndMode(int fd, const struct stat& old) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return failed();
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    if (errno != EPERM) return SaveOutcome::OwnerNotKept;
    return old.st_uid != ::geteuid() ? SaveOutcome::BelongsToAnother
                                     : SaveOutcome::BelongsToAnotherGroup;
  }
  if ((now.st_mode & 07777) != (old.st_mode & 07777) && ::fchmod(fd, old.st_mode & 07777) != 0)
    return SaveOutcome::ModeNotKept;
  // What stands now is what counts: a file system may take a request
  // without doing it.
  if (::fstat(fd, &now) != 0) return failed();
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) return SaveOutcome::OwnerNotKept;
  if ((old.st_mode & S_ISGID) && (now.st_mode & 07777) == (old.st_mode & 07777 & ~S_ISGID) &&
      ::geteuid() != 0 && !memberOf(old.st_gid))
    return SaveOutcome::SetGroupNotKept;
  if ((now.st_mode & 07777) != (old.st_mode & 07777)) return SaveOutcome::ModeNotKept;
  return SaveOutcome::Saved;
}

// The new file takes the old one's owner, group, mode bits and extended
// attributes (an access list among them).
SaveOutcome takeOver(int temp, const QByteArray& oldPath, const struct stat& old) {
  const SaveOutcome owned = keepOwnerAndMode(temp, old);
  if (owned != SaveOutcome::Saved) return owned;

  // The temporary file may have taken attributes of its own from the
  // folder (a default access list); it ends with the old file's, no more.
  const auto oldNames = attributeNames(
      [&](char* list, size_t size) { return ::llistxattr(oldPath.constData(), list, size); });
  const auto tempNames =
      attributeNames([&](char* list, size_t size) { return ::flistxattr(temp, list, size); });
  if (!oldNames || !tempNames) return failed();
  for (const QByteArray& name : *tempNames)
    if (!oldNames->contains(name) && ::fremovexattr(temp, name.constData()) != 0 &&
        !systemGiven(name))
      return SaveOutcome::AttributesNotKept;
  for (const QByteArray& name : *oldNames) {
    const std::optional<QByteArray> value = attributeValue(oldPath, name);
    const bool given = value && ::fsetxattr(temp, name.constData(), value->constData(),
                                            size_t(value->size()), 0) == 0;
    if (!given && !systemGiven(name)) return SaveOutcome::AttributesNotKept;
  }

  // An access list set last rewrites the group bits from its mask, which
  // the old file's mode already shows; the system may also have dropped a
  // set-group bit on the way.
  return keepOwnerAndMode(temp, old);
}

// A temporary file in the save's folder. Where the file system can, it is
// made without a name, and named only to replace the target, so that a
// save cut short leaves nothing behind; where it cannot (vfat, exfat, NFS),
// a later save removes what a save cut short left, as its record shows it
// (platform/Leftovers.h). It is removed as it goes unless it became the
// file itself.
class TempFile {
 public:
  explicit TempFile(const Place& place) : place_(place) {}
  ~TempFile() { discard(); }

  int fd() const { return file_.get(); }

  // Makes the file with the given mode, as the system makes a file (the
  // mask or the folder's default access list apply).
  bool make(mode_t mode) {
    // An unnamed file is named through the process's own view of its
    // files, which needs /proc.
    static const bool canName = ::access("/proc/self/fd", F_OK) == 0;
    if (canName && services().unnamedFiles) {
      file_ = Fd(::openat(place_.folder.get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
      if (file_) return true;
      // Not every file system makes unnamed files (vfat, exfat, NFS).
      if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    }
    return withName([&](const QByteArray& name) {
      file_ = Fd(::openat(place_.folder.get(), name.constData(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
      return bool(file_);
    });
  }

  // The file holds what it will hold: a named one is recorded now, an
  // unnamed one as it is named.
  void settled() {
    if (!name_.isEmpty()) record_.note(file_.get());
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
      if (!withName([&](const QByteArray& name) {
            return ::linkat(AT_FDCWD, self.constData(), place_.folder.get(), name.constData(),
                            AT_SYMLINK_FOLLOW) == 0;
          }))
        return kNothingWritten;
    }
    if (::renameat(place_.folder.get(), name_.constData(), place_.folder.get(),
                   place_.name.constData()) != 0)
      return kNothingWritten;
    name_.clear();
    record_.drop();
    if (synced(place_.folder.get()) || errno == EINVAL || errno == EOPNOTSUPP)
      return SaveOutcome::Saved;
    return SaveOutcome::WrittenUnconfirmed;
  }

  void discard() {
    file_.reset();
    if (!name_.isEmpty()) ::unlinkat(place_.folder.get(), name_.constData(), 0);
    name_.clear();
    record_.drop();
  }

 private:
  // Gives the file a short name of its own in the folder (a name made from
  // the target's by adding to it would pass the file system's limit for a
  // long one), recorded before it is given, through give(name), which fails
  // with EEXIST where the name is taken. The rename then stays in one file
  // system. An unnamed file is noted in its record, which is on the disk,
  // before it is named: a save killed at any moment after leaves a file
  // that its record proves.
  bool withName(const std::function<bool(const QByteArray&)>& give) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const QByteArray name = leftoverName();
      if (!record_.make(place_, name)) continue;
      if (file_) record_.note(file_.get());
      if (give(name)) {
        name_ = name;
        return true;
      }
      const int error = errno;
      record_.drop();
      errno = error;  // the cause, for the caller
      if (error != EEXIST) return false;
    }
    return false;
  }

  const Place& place_;
  Fd file_;
  QByteArray name_;
  LeftoverRecord record_;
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
    return SaveOutcome::NameNotHeld;
#ifdef Q_OS_LINUX
  const std::optional<QByteArray> target = endOfLinks(QFile::encodeName(path));
  if (!target) return failed();
  const std::optional<Place> found = placeOf(*target);
  if (!found) return failed();
  const Place& place = *found;

  struct stat old {};
  bool replacing = false;
  if (::fstatat(place.folder.get(), place.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0) {
    if (!S_ISREG(old.st_mode)) return SaveOutcome::NotAFile;  // a folder, pipe or device stays
    // A file the person may not write stays as it is.
    const SaveOutcome writable = mayWrite(place, old);
    if (writable != SaveOutcome::Saved) return writable;
    replacing = true;
  } else if (errno != ENOENT) {
    return failed();
  }

  removeLeftovers(place, place.name);

  // A new file is made as any file is made new; a replacing one is private
  // until it has the old one's owner, group, mode and attributes.
  TempFile temp(place);
  if (!temp.make(replacing ? 0600 : 0666)) return failed();
  if (replacing) {
    const SaveOutcome kept = takeOver(temp.fd(), place.path(), old);
    if (kept != SaveOutcome::Saved) return kept;
  }
  if (!writeAt(temp.fd(), bytes.constData(), bytes.size(), 0)) return failed();
  // The system drops the set-user and set-group bits of a file written by
  // anyone but root; they are set again.
  if (replacing) {
    const SaveOutcome kept = keepOwnerAndMode(temp.fd(), old);
    if (kept != SaveOutcome::Saved) return kept;
  }
  temp.settled();
  // Every byte is on the disk before the old file goes.
  if (!synced(temp.fd())) return failed();
  const SaveOutcome done = temp.replaceTarget();
  if (done != kNothingWritten) return done;
  // Naming the file failed. A folder that took the temporary file lets the
  // person write in it: what refuses is the old file (another's in a folder
  // with the sticky bit, or one the system keeps from any change), or the
  // disk, which takes no such name.
  if (replacing && (errno == EACCES || errno == EPERM)) return SaveOutcome::FileNotPermitted;
  if (errno == EINVAL) return SaveOutcome::NameNotHeld;
  return failed();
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
