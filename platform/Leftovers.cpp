#include "platform/Leftovers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Services.h"

#ifdef Q_OS_LINUX
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#endif

namespace platform {

#ifdef Q_OS_LINUX
namespace {

const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kLetters = 6;
const char kRecordsFolder[] = "auravane-temporaries";
// A record holds a path, a name and a few numbers; anything longer is none.
constexpr qint64 kLongestRecord = PATH_MAX + NAME_MAX + 128;

bool isLetters(const QByteArray& name) {
  if (name.size() != kLetters) return false;
  for (const char c : name)
    if (!std::memchr(kAlphabet, c, sizeof kAlphabet - 1)) return false;
  return true;
}

// The folder of records: made where it is missing, and used only where it
// is a folder of this person's that no one else may open, reached without
// a link.
Fd openRecords() {
  const QString settings = services().settingsFolder();
  QDir().mkpath(settings);
  const Fd parent(
      ::open(QFile::encodeName(settings).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!parent) return Fd();
  ::mkdirat(parent.get(), kRecordsFolder, 0700);
  Fd records(
      ::openat(parent.get(), kRecordsFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st {};
  if (!records || ::fstat(records.get(), &st) != 0 || st.st_uid != ::geteuid() ||
      (st.st_mode & 077) != 0)
    return Fd();
  return records;
}

// A file or folder as the system shows it, and which one it is, as no
// other can be, not even one made later under its freed number: its device
// and number, the moment it was made, and the handle by which the system
// finds it again (which tells a file made later apart even within the
// moment, as it carries the number's generation). Nothing where the file
// system gives neither a birth time nor a handle: no file of it can be
// shown to be the one made.
struct Seen {
  struct statx st;
  QByteArray identity;
};

std::optional<Seen> look(int folder, const char* name, int flags) {
  Seen seen{};
  if (::statx(folder, name, flags | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_BTIME,
              &seen.st) != 0)
    return std::nullopt;
  const struct statx& st = seen.st;
  const bool born =
      (st.stx_mask & STATX_BTIME) && (st.stx_btime.tv_sec != 0 || st.stx_btime.tv_nsec != 0);
  alignas(struct file_handle) unsigned char buffer[sizeof(struct file_handle) + MAX_HANDLE_SZ];
  auto* handle = reinterpret_cast<struct file_handle*>(buffer);
  handle->handle_bytes = MAX_HANDLE_SZ;
  int mount = 0;
  const bool handled = ::name_to_handle_at(folder, name, handle, &mount, flags) == 0;
  if (!born && !handled) return seen;
  seen.identity = QByteArray::number(st.stx_dev_major) + ':' +
                  QByteArray::number(st.stx_dev_minor) + ' ' +
                  QByteArray::number(quint64(st.stx_ino)) + ' ';
  seen.identity += born ? QByteArray::number(qint64(st.stx_btime.tv_sec)) + '.' +
                              QByteArray::number(st.stx_btime.tv_nsec)
                        : QByteArray("-");
  seen.identity += ' ';
  seen.identity += handled ? QByteArray::number(handle->handle_type) + ':' +
                                 QByteArray(reinterpret_cast<const char*>(handle->f_handle),
                                            int(handle->handle_bytes))
                                     .toHex()
                           : QByteArray("-");
  return seen;
}

// What a record says: the folder and the name; which file or folder the
// name is, where it was noted. A record made but not yet written says
// nothing; one of the program's earlier form says its folder only, since it
// named no birth time.
struct Recorded {
  QByteArray folder;
  QByteArray name;
  QByteArray identity;
};

std::optional<Recorded> readRecord(const QByteArray& text) {
  if (text.isEmpty()) return Recorded();
  const QList<QByteArray> fields = text.split('\0');
  if (!fields[0].startsWith('/')) return std::nullopt;
  if (fields.size() == 2) {  // the earlier form: the folder, and the number once known
    for (const char c : fields[1])
      if (c != ' ' && (c < '0' || c > '9')) return std::nullopt;
    return Recorded{fields[0], QByteArray(), QByteArray()};
  }
  if (fields.size() != 3 || fields[1].isEmpty() || fields[1].contains('/')) return std::nullopt;
  return Recorded{fields[0], fields[1], fields[2]};
}

// Removes the folder's files whose names begin with `inside`, then the
// folder, which stays where anything else is in it.
void removeFolder(int parent, const QByteArray& name, const QByteArray& inside) {
  DIR* list = ::fdopendir(
      ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!list) return;
  const int folder = ::dirfd(list);
  while (const dirent* entry = ::readdir(list)) {
    struct stat st {};
    if (QByteArray(entry->d_name).startsWith(inside) &&
        ::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      ::unlinkat(folder, entry->d_name, 0);
  }
  ::closedir(list);
  ::unlinkat(parent, name.constData(), AT_REMOVEDIR);
}

// Removes the name where it is still the file or folder its record names.
void removeIfMade(int folder, const QByteArray& name, const QByteArray& made,
                  const LeftoverForm& form) {
  const std::optional<Seen> seen = look(folder, name.constData(), 0);
  if (!seen || seen->st.stx_uid != ::geteuid() || seen->identity != made) return;
  if (form.folder && S_ISDIR(seen->st.stx_mode)) removeFolder(folder, name, form.inside);
  if (!form.folder && S_ISREG(seen->st.stx_mode) && seen->st.stx_nlink == 1)
    ::unlinkat(folder, name.constData(), 0);
}

// Six letters or digits, at random: the part of a name its record is named
// by.
QByteArray randomLetters() {
  QByteArray letters;
  for (int i = 0; i < kLetters; ++i)
    letters += kAlphabet[::arc4random_uniform(sizeof kAlphabet - 1)];
  return letters;
}

}  // namespace

QByteArray LeftoverRecord::makeName(const QByteArray& folder, const QByteArray& prefix, int made,
                                    const std::function<int(const QByteArray&)>& give) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QByteArray letters = randomLetters();
    const QByteArray name = prefix + letters;
    if (!make(folder, name, letters)) continue;
    note(made);
    const int given = give(name);
    if (given >= 0) {
      if (made < 0) note(given);
      return name;
    }
    const int error = errno;
    drop();
    if (error != EEXIST) return QByteArray();
  }
  return QByteArray();
}

bool LeftoverRecord::make(const QByteArray& folder, const QByteArray& name,
                          const QByteArray& letters) {
  records_ = openRecords();
  if (!records_ || folder.isEmpty()) return true;
  Fd record(::openat(records_.get(), letters.constData(),
                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!record) return errno != EEXIST;
  letters_ = letters;
  record_ = std::move(record);
  named_ = folder + '\0' + name + '\0';
  if (::flock(record_.get(), LOCK_EX | LOCK_NB) != 0) drop();
  return true;
}

void LeftoverRecord::note(int made) {
  if (!record_) return;
  QByteArray text = named_;
  if (made >= 0)
    if (const std::optional<Seen> seen = look(made, "", AT_EMPTY_PATH)) text += seen->identity;
  // The text only grows from one note to the next, so it is written over
  // the last from the start.
  if (::pwrite(record_.get(), text.constData(), size_t(text.size()), 0) != text.size() ||
      ::fsync(record_.get()) != 0 || ::fsync(records_.get()) != 0)
    drop();
}

void LeftoverRecord::drop() {
  if (!letters_.isEmpty()) ::unlinkat(records_.get(), letters_.constData(), 0);
  letters_.clear();
  record_.reset();
}

void removeLeftovers(int folderFd, const QByteArray& folder, const LeftoverForm& form,
                     const QByteArray& spare) {
  const Fd records = openRecords();
  if (!records || folder.isEmpty()) return;
  DIR* list = ::fdopendir(::openat(records.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!list) return;
  while (const dirent* entry = ::readdir(list)) {
    const QByteArray letters(entry->d_name);
    if (!isLetters(letters)) continue;
    const Fd record(
        ::openat(records.get(), letters.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!record || ::fstat(record.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || st.st_nlink != 1 || st.st_size > kLongestRecord)
      continue;
    // A record that running work holds is left to it.
    if (::flock(record.get(), LOCK_EX | LOCK_NB) != 0) continue;
    QByteArray text(kLongestRecord + 1, '\0');
    text.truncate(qMax<ssize_t>(::pread(record.get(), text.data(), size_t(text.size()), 0), 0));
    const std::optional<Recorded> recorded = readRecord(text);
    if (!recorded) continue;
    // A record without its folder is of work that ended before it wrote it:
    // it goes. (Work taken between the record's making and its lock leaves
    // its name unrecorded, and never removes another's.) One of another
    // folder, or of another form, is left to the clean-up of those.
    if (!recorded->folder.isEmpty() && recorded->folder != folder) continue;
    if (!recorded->name.isEmpty() && recorded->name != form.prefix + letters) continue;
    if (!recorded->name.isEmpty() && recorded->name == spare) continue;
    if (!recorded->identity.isEmpty())
      removeIfMade(folderFd, recorded->name, recorded->identity, form);
    ::unlinkat(records.get(), letters.constData(), 0);
  }
  ::closedir(list);
}

struct ScratchFolder::Made {
  Fd parent;
  QByteArray name;
  QByteArray inside;
  LeftoverRecord record;
};

ScratchFolder::ScratchFolder(const QString& beside, const QString& inside) : made_(new Made) {
  const QFileInfo file(beside);
  const QByteArray parentPath = QFile::encodeName(file.path());
  made_->parent = Fd(::open(parentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!made_->parent) return;
  QByteArray real;
  if (char* resolved = ::realpath(parentPath.constData(), nullptr)) {
    real = resolved;
    std::free(resolved);
  }
  made_->inside = QFile::encodeName(inside);
  const LeftoverForm form{QFile::encodeName(file.fileName()) + '-', true, made_->inside};
  removeLeftovers(made_->parent.get(), real, form);
  // The folder is opened as soon as it is made, so that its record names
  // it; one that cannot be opened goes again.
  Fd folder;
  made_->name = made_->record.makeName(real, form.prefix, -1, [&](const QByteArray& name) {
    if (::mkdirat(made_->parent.get(), name.constData(), 0700) != 0) return -1;
    folder = Fd(::openat(made_->parent.get(), name.constData(),
                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder) {
      const int error = errno;
      ::unlinkat(made_->parent.get(), name.constData(), AT_REMOVEDIR);
      errno = error;
    }
    return folder.get();
  });
  if (!made_->name.isEmpty())
    path_ = file.path() + QLatin1Char('/') + QFile::decodeName(made_->name);
}

ScratchFolder::~ScratchFolder() {
  if (!made_->name.isEmpty()) removeFolder(made_->parent.get(), made_->name, made_->inside);
}

#else

struct ScratchFolder::Made {
  explicit Made(const QString& beside) : dir(beside + QStringLiteral("-XXXXXX")) {}
  QTemporaryDir dir;
};

ScratchFolder::ScratchFolder(const QString& beside, const QString&) : made_(new Made(beside)) {
  if (made_->dir.isValid()) path_ = made_->dir.path();
}

ScratchFolder::~ScratchFolder() = default;

#endif

}  // namespace platform
