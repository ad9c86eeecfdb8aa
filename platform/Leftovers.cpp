#include "platform/Leftovers.h"

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/Services.h"

namespace platform {
namespace {

const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kLetters = 6;
const QByteArray kPrefix = QByteArrayLiteral(".auravane-");

// A record, named by the six letters of its file's name:
//   <folder> NUL <major>:<minor> <number> <birth s>.<ns> <handle type>:<hex> <owner> <size>
//   <modified s>.<ns>
// At most the folder, the handle in hex and ten numbers of 21 characters
// with their separators.
constexpr qint64 kLongestRecord = PATH_MAX + 2 * MAX_HANDLE_SZ + 10 * 22;

bool isLetters(const QByteArray& name) {
  if (name.size() != kLetters) return false;
  for (const char c : name)
    if (!std::memchr(kAlphabet, c, sizeof kAlphabet - 1)) return false;
  return true;
}

// Whether the group is the person's own group of one: their primary group,
// with no member named and no one else's primary group.
bool groupOfOne(gid_t group) {
  const struct passwd* self = ::getpwuid(::geteuid());
  if (!self || self->pw_gid != group) return false;
  const QByteArray name(self->pw_name);
  const struct group* entry = ::getgrgid(group);
  if (!entry) return false;
  for (char** member = entry->gr_mem; *member; ++member)
    if (name != *member) return false;
  bool alone = true;
  ::setpwent();
  while (const struct passwd* other = ::getpwent())
    if (other->pw_gid == group && other->pw_uid != ::geteuid()) alone = false;
  ::endpwent();
  return alone;
}

// No one but the person and root may rename what lies in the folder.
bool keptFromOthers(const struct stat& st) {
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return false;
  if ((st.st_mode & S_ISVTX) != 0 || (st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return true;
  return (st.st_mode & S_IWOTH) == 0 && groupOfOne(st.st_gid);
}

QByteArray number(qint64 n) { return QByteArray::number(n); }

// Which file the name is, as it stands (see the record's form above):
// what a later write changes and naming does not; empty where the file
// system gives no birth time or no handle.
QByteArray identityOf(int folder, const char* name, int flags) {
  struct statx st {};
  if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME, &st) !=
          0 ||
      !(st.stx_mask & STATX_BTIME) || (st.stx_btime.tv_sec == 0 && st.stx_btime.tv_nsec == 0))
    return QByteArray();
  alignas(struct file_handle) unsigned char buffer[sizeof(struct file_handle) + MAX_HANDLE_SZ];
  auto* handle = reinterpret_cast<struct file_handle*>(buffer);
  handle->handle_bytes = MAX_HANDLE_SZ;
  int mount = 0;
  if (::name_to_handle_at(folder, name, handle, &mount, flags) != 0) return QByteArray();
  const QByteArray handleBytes(reinterpret_cast<const char*>(handle->f_handle),
                               int(handle->handle_bytes));
  return number(st.stx_dev_major) + ':' + number(st.stx_dev_minor) + ' ' +
         QByteArray::number(quint64(st.stx_ino)) + ' ' + number(st.stx_btime.tv_sec) + '.' +
         number(st.stx_btime.tv_nsec) + ' ' + number(handle->handle_type) + ':' +
         handleBytes.toHex() + ' ' + number(st.stx_uid) + ' ' +
         QByteArray::number(quint64(st.stx_size)) + ' ' + number(st.stx_mtime.tv_sec) + '.' +
         number(st.stx_mtime.tv_nsec);
}

struct Recorded {
  QByteArray folder;
  QByteArray identity;
};

// Nothing for a text of any other form.
std::optional<Recorded> readRecord(const QByteArray& text) {
  const QList<QByteArray> fields = text.split('\0');
  if (fields.size() != 2 || !fields[0].startsWith('/') || fields[1].isEmpty()) return std::nullopt;
  for (const char c : fields[1])
    if (!std::strchr("0123456789abcdef:. -", c)) return std::nullopt;
  return Recorded{fields[0], fields[1]};
}

}  // namespace

OwnFolder openOwnFolder() {
  const QString settings = services().settingsFolder();
  QDir().mkpath(settings);
  char* resolved = ::realpath(QFile::encodeName(settings).constData(), nullptr);
  if (!resolved) return OwnFolder();
  const QByteArray path(resolved);
  std::free(resolved);
  for (QByteArray up = path;; up.truncate(qMax<qsizetype>(up.lastIndexOf('/'), 1))) {
    struct stat st {};
    if (::stat(up.constData(), &st) != 0 || !keptFromOthers(st)) return OwnFolder();
    if (up == "/") break;
  }
  const Fd parent(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!parent) return OwnFolder();
  const char name[] = "auravane-temporaries";
  ::mkdirat(parent.get(), name, 0700);
  Fd own(::openat(parent.get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (!own || ::fstat(own.get(), &st) != 0 || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
    return OwnFolder();
  return {std::move(own), QFile::decodeName(path + '/' + name)};
}

QByteArray leftoverName() {
  QByteArray name = kPrefix;
  for (int i = 0; i < kLetters; ++i) name += kAlphabet[::arc4random_uniform(sizeof kAlphabet - 1)];
  return name;
}

bool LeftoverRecord::make(const SaveFolder& folder, const QByteArray& name) {
  own_ = openOwnFolder().fd;
  if (!own_ || folder.realPath.isEmpty()) return true;
  const QByteArray letters = name.mid(kPrefix.size());
  record_ = Fd(::openat(own_.get(), letters.constData(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!record_) return errno != EEXIST;
  folder_ = folder.realPath;
  letters_ = letters;
  if (::flock(record_.get(), LOCK_EX | LOCK_NB) != 0) drop();
  return true;
}

void LeftoverRecord::note(int file) {
  if (!record_) return;
  const QByteArray identity = identityOf(file, "", AT_EMPTY_PATH);
  const QByteArray text = folder_ + '\0' + identity;
  if (identity.isEmpty() ||
      ::pwrite(record_.get(), text.constData(), size_t(text.size()), 0) != text.size() ||
      ::fsync(record_.get()) != 0 || ::fsync(own_.get()) != 0)
    drop();
}

void LeftoverRecord::drop() {
  if (!letters_.isEmpty()) ::unlinkat(own_.get(), letters_.constData(), 0);
  letters_.clear();
  record_.reset();
  own_.reset();
}

void removeLeftovers(const SaveFolder& folder, const QByteArray& spare) {
  const OwnFolder own = openOwnFolder();
  if (!own.fd || folder.realPath.isEmpty()) return;
  DIR* list = ::fdopendir(::openat(own.fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!list) return;
  while (const dirent* entry = ::readdir(list)) {
    const QByteArray letters(entry->d_name);
    if (!isLetters(letters)) continue;
    const Fd record(
        ::openat(own.fd.get(), letters.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    // Only a record of this person's, not a running save's, of a record's
    // form and of this folder; anything else there stays as it is.
    if (!record || ::fstat(record.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || st.st_nlink != 1 || st.st_size > kLongestRecord ||
        ::flock(record.get(), LOCK_EX | LOCK_NB) != 0)
      continue;
    QByteArray text(st.st_size, '\0');
    if (::pread(record.get(), text.data(), size_t(text.size()), 0) != text.size()) continue;
    // An empty record is of a save killed before it wrote it: it goes, and
    // its file, if there is one, stays.
    const std::optional<Recorded> recorded = readRecord(text);
    const QByteArray name = kPrefix + letters;
    if (!text.isEmpty() && (!recorded || recorded->folder != folder.realPath || name == spare))
      continue;
    const int in = folder.folder.get();
    if (recorded && identityOf(in, name.constData(), 0) == recorded->identity)
      ::unlinkat(in, name.constData(), 0);
    ::unlinkat(own.fd.get(), letters.constData(), 0);
  }
  ::closedir(list);
}

}  // namespace platform
#endif
