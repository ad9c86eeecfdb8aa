#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <vector>

#include "filefixtures.h"
#include "platform/Fd.h"
#include "platform/ReplaceFile.h"
#include "shell/EncodedLinesFile.h"
#include "testsupport_core.h"

using platform::SaveOutcome;
using namespace filefixtures;

namespace {

// A device that takes the first `room` bytes, then fails every write.
class FailingDevice : public QIODevice {
 public:
  explicit FailingDevice(qint64 room) : room_(room) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  QByteArray written;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 len) override {
    if (room_ <= 0) return -1;
    const qint64 n = qMin(len, room_);
    written.append(data, n);
    room_ -= n;
    return n;
  }

 private:
  qint64 room_;
};

// While it lives, the process acts as another person (root only): their
// user and group, and the supplementary groups given. Root's own come back
// at the end.
class ActingAs {
 public:
  ActingAs(uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
    groups_.resize(std::size_t(::getgroups(0, nullptr)));
    ::getgroups(int(groups_.size()), groups_.data());
    ok_ = ::setgroups(groups.size(), groups.data()) == 0 && ::setegid(gid) == 0 &&
          ::seteuid(uid) == 0;
  }
  ~ActingAs() {
    ::seteuid(0);
    ::setegid(0);
    ::setgroups(groups_.size(), groups_.data());
  }
  bool ok() const { return ok_; }

 private:
  std::vector<gid_t> groups_;
  bool ok_ = false;
};

// A folder's default access list, in the system's own form: the owner may
// read and write, and so may one other person; the group and others read.
QByteArray defaultAccessList(uid_t person) {
  QByteArray list;
  const auto add32 = [&list](quint32 v) {
    for (int i = 0; i < 4; ++i) list += char((v >> (8 * i)) & 0xFF);
  };
  const auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
    list += char(tag & 0xFF);
    list += char(tag >> 8);
    list += char(perm & 0xFF);
    list += char(perm >> 8);
    add32(id);
  };
  add32(2);                    // the form's version
  entry(0x01, 6, 0xFFFFFFFF);  // the owner
  entry(0x02, 6, person);      // one other person
  entry(0x04, 4, 0xFFFFFFFF);  // the group
  entry(0x10, 6, 0xFFFFFFFF);  // the mask
  entry(0x20, 4, 0xFFFFFFFF);  // others
  return list;
}

// The names in a folder and the folders in it, as bytes, from the folder.
QList<QByteArray> rawNames(const QByteArray& dir, const QByteArray& under = QByteArray()) {
  QList<QByteArray> names;
  DIR* d = ::opendir(QByteArray(dir + "/" + under).constData());
  if (!d) return names;
  while (const dirent* e = ::readdir(d)) {
    const QByteArray name(e->d_name);
    if (name == "." || name == "..") continue;
    const QByteArray relative = under.isEmpty() ? name : under + "/" + name;
    names << relative;
    if (e->d_type == DT_DIR) names << rawNames(dir, relative);
  }
  ::closedir(d);
  return names;
}

QByteArray attribute(const QString& path, const char* name) {
  char value[256];
  const ssize_t n = ::lgetxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
  return n < 0 ? QByteArray() : QByteArray(value, n);
}

}  // namespace

class TestAtomicReplace : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::resetModel(); }

  // A device that stops taking bytes part-way fails the write, wherever it
  // stops; one that takes them in small pieces does not.
  void writeAllSeesEveryFailure_data() {
    QTest::addColumn<qint64>("room");
    QTest::newRow("nothing taken") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("half") << qint64(20);
    QTest::newRow("all but the last byte") << qint64(EncodedLinesFile::encode(kReading).size() - 1);
  }
  void writeAllSeesEveryFailure() {
    QFETCH(qint64, room);
    FailingDevice device(room);
    QVERIFY(!platform::writeAll(device, EncodedLinesFile::encode(kReading)));
    QCOMPARE(device.written.size(), room);

    FailingDevice roomy(1 << 20);
    QVERIFY(platform::writeAll(roomy, EncodedLinesFile::encode(kReading)));
    QCOMPARE(roomy.written, EncodedLinesFile::encode(kReading));
  }

  // A disk that fills up part-way through a save: the save fails, and the
  // file that was there keeps every byte.
  void failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<qint64>("limit");
    QTest::newRow("disk already full") << qint64(0);
    QTest::newRow("full after one byte") << qint64(1);
    QTest::newRow("full mid-line") << qint64(9);
    QTest::newRow("full before the last byte")
        << qint64(EncodedLinesFile::encode(kReading).size() - 1);
  }
  void failedWriteKeepsTheOldFile() {
    QFETCH(qint64, limit);
    const QTemporaryDir dir(testsupport::tempDir() + "/XXXXXX");
    const QString path = dir.path() + "/old.txt";
    const QByteArray old = EncodedLinesFile::encode({"an", "earlier", "reading"});
    writeBytes(path, old);
    SaveOutcome saved = SaveOutcome::Saved;
    {
      testsupport::FileSizeLimit full(limit);
      saved = platform::replaceFile(path, EncodedLinesFile::encode(kReading));
    }
    QCOMPARE(saved, SaveOutcome::TooLarge);
    QCOMPARE(readAll(path), old);
    // Nothing is left behind beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
  }

  void failedWriteWithoutFolder() {
    QCOMPARE(platform::replaceFile(testsupport::tempDir() + "/no/such/folder/x.txt",
                                   EncodedLinesFile::encode(kReading)),
             SaveOutcome::FolderMissing);
  }

  // A reading whose file name is as long as the file system takes (255
  // bytes) or nearly so is saved over as it is saved new, in every mode;
  // a disk that fills up leaves the earlier file whole.
  void longNamesSaveOver_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("length");
    for (const char* mode : {"tarot", "numerology", "tarot numerology"})
      for (int length = 249; length <= 255; ++length)
        QTest::addRow("%s, %d bytes", mode, length) << QString::fromLatin1(mode) << length;
  }
  void longNamesSaveOver() {
    QFETCH(QString, mode);
    QFETCH(int, length);
    const ModeFile file = modeFile(mode);
    const QString name = QString(length - 4, QLatin1Char('r')) + "." + file.extension;
    QCOMPARE(QFile::encodeName(name).size(), length);
    const QTemporaryDir dir(testsupport::tempDir() + "/XXXXXX");
    const QString path = dir.path() + "/" + name;
    QCOMPARE(file.save(path), SaveOutcome::Saved);  // new
    QCOMPARE(readAll(path), file.bytes);

    writeBytes(path, "an earlier reading");
    SaveOutcome saved = SaveOutcome::Saved;
    {
      testsupport::FileSizeLimit full(5);
      saved = file.save(path);
    }
    QCOMPARE(saved, SaveOutcome::TooLarge);
    QCOMPARE(readAll(path), QByteArray("an earlier reading"));

    QCOMPARE(file.save(path), SaveOutcome::Saved);  // over the earlier one
    QCOMPARE(readAll(path), file.bytes);
    QVERIFY(file.opens(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
  }

  // A save over an earlier file keeps what the file was: its owner, group,
  // all twelve mode bits and extended attributes. A file the person may not
  // write is refused and stays as it was (for root too, judged by its mode
  // bits). Another person's file that this person may write, as a group's
  // shared one, is refused too, and stays as it was, since a new file could
  // not be given back to its owner. The folder lets anyone replace anything
  // in it (777, not sticky), so only the writer's own care keeps these
  // files; its default access list would give every new file in it a list
  // of its own.
  void replacedFileKeepsWhatItWas_data() {
    QTest::addColumn<QString>("owner");  // "me", "another person", "a stranger"
    QTest::addColumn<QString>("group");  // "mine", "shared"
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("saver");  // "me", "a group member", "a stranger"
    // "replaced"; "read-only", "not permitted": refused as a file the saver
    // may not write; "disk failed": refused as the disk failed;
    // "another's": refused as another person's file;
    // "another group's": refused as one's own file of a group one is not in;
    // "unconfirmed": replaced, but not known to be on the disk
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<qint64>("room");  // the most a file may hold while it is saved; -1: no end
    QTest::addColumn<QString>("failingSync");  // "", "folder", "file", "file, once"
    QTest::newRow("a 444 file of one's own") << "me"
                                             << "mine" << 0444 << "me"
                                             << "read-only" << qint64(-1) << "";
    QTest::newRow("a 000 file of one's own") << "me"
                                             << "mine" << 0000 << "me"
                                             << "read-only" << qint64(-1) << "";
    QTest::newRow("a 040 file of one's own") << "me"
                                             << "mine" << 0040 << "me"
                                             << "read-only" << qint64(-1) << "";
    QTest::newRow("600 kept exactly") << "me"
                                      << "mine" << 0600 << "me"
                                      << "replaced" << qint64(-1) << "";
    QTest::newRow("set-user, set-group and sticky bits") << "me"
                                                         << "mine" << 07764 << "me"
                                                         << "replaced" << qint64(-1) << "";
    QTest::newRow("another person's 644, saved by a stranger")
        << "another person"
        << "mine" << 0644 << "a stranger"
        << "not permitted" << qint64(-1) << "";
    QTest::newRow("another person's 644, saved by root") << "another person"
                                                         << "mine" << 0644 << "me"
                                                         << "replaced" << qint64(-1) << "";
    QTest::newRow("a group-shared 664 file, saved by a member")
        << "another person"
        << "shared" << 0664 << "a group member"
        << "another's" << qint64(-1) << "";
    QTest::newRow("a group-shared 2664 file, saved by a member")
        << "another person"
        << "shared" << 02664 << "a group member"
        << "another's" << qint64(-1) << "";
    QTest::newRow("one's own 644 file of a group one is no member of")
        << "a stranger"
        << "mine" << 0644 << "a stranger"
        << "another group's" << qint64(-1) << "";
    // Refused before a byte is written, whatever the disk would do.
    QTest::newRow("a group-shared 664 file, the disk full part-way")
        << "another person"
        << "shared" << 0664 << "a group member"
        << "another's" << qint64(25) << "";
    QTest::newRow("a group-shared 664 file, its sync fails once")
        << "another person"
        << "shared" << 0664 << "a group member"
        << "another's" << qint64(-1) << "file, once";
    QTest::newRow("a group-shared 664 file, its sync fails every time")
        << "another person"
        << "shared" << 0664 << "a group member"
        << "another's" << qint64(-1) << "file";
    // A disk that fails to sync. Past the rename the new file is the file,
    // but the folder that names it may not be on the disk yet; before it,
    // the old file stays.
    QTest::newRow("600, the folder's sync fails") << "me"
                                                  << "mine" << 0600 << "me"
                                                  << "unconfirmed" << qint64(-1) << "folder";
    QTest::newRow("600, the new file's sync fails") << "me"
                                                    << "mine" << 0600 << "me"
                                                    << "disk failed" << qint64(-1) << "file";
    QTest::newRow("600, the new file's sync fails once")
        << "me"
        << "mine" << 0600 << "me"
        << "disk failed" << qint64(-1) << "file, once";
  }
  void replacedFileKeepsWhatItWas() {
    QFETCH(QString, owner);
    QFETCH(QString, group);
    QFETCH(int, mode);
    QFETCH(QString, saver);
    QFETCH(QString, outcome);
    QFETCH(qint64, room);
    QFETCH(QString, failingSync);
    const bool root = ::geteuid() == 0;
    if ((owner != "me" || saver != "me") && !root)
      QSKIP("only root can give a file to another person and act as another person");
    if (root && !idsUnused()) QSKIP("the IDs the test gives other people are in use here");

    // A folder of its own that anyone may write, under the shared /tmp.
    QTemporaryDir temporary(QDir::tempPath() + "/auravane-keep-XXXXXX");
    QVERIFY(temporary.isValid());
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 0777) == 0);
    const QString path = temporary.path() + "/reading.num";
    const QByteArray old = "an earlier reading";
    writeBytes(path, old);
    const QByteArray name = QFile::encodeName(path);
    const bool attributes = ::setxattr(name.constData(), "user.note", "kept", 4, 0) == 0;
    const uid_t uid = owner == "me"           ? ::geteuid()
                      : owner == "a stranger" ? kStranger
                                              : kOtherPerson;
    const gid_t gid = group == "mine" ? (owner == "me" ? ::getegid() : kOtherPerson) : kSharedGroup;
    if (uid != ::geteuid() || gid != ::getegid()) QCOMPARE(::chown(name.constData(), uid, gid), 0);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    const struct stat before = lstatOf(path);
    QCOMPARE(QString::number(before.st_mode & 07777, 8), QString::number(mode, 8));
    const QByteArray folderList = defaultAccessList(kOtherPerson);
    const bool accessLists =
        ::setxattr(QFile::encodeName(temporary.path()).constData(), "system.posix_acl_default",
                   folderList.constData(), size_t(folderList.size()), 0) == 0;

    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    SaveOutcome saved = SaveOutcome::Saved;
    {
      std::optional<ActingAs> person;
      if (saver != "me") {
        const uid_t who = saver == "a group member" ? kGroupMember : kStranger;
        person.emplace(who, who, std::vector<gid_t>{kSharedGroup});
        QVERIFY(person->ok());
      }
      std::optional<testsupport::FileSizeLimit> full;
      if (room >= 0) full.emplace(room);
      std::optional<testsupport::FailingSync> failing;
      if (!failingSync.isEmpty())
        failing.emplace(failingSync == "folder" ? testsupport::FailingSync::Folders
                                                : testsupport::FailingSync::Files,
                        failingSync == "file, once" ? 1 : -1);
      saved = platform::replaceFile(path, bytes);
    }

    QCOMPARE(saved, outcome == "read-only"         ? SaveOutcome::ReadOnlyFile
                    : outcome == "not permitted"   ? SaveOutcome::FileNotPermitted
                    : outcome == "disk failed"     ? SaveOutcome::DiskFailed
                    : outcome == "another's"       ? SaveOutcome::BelongsToAnother
                    : outcome == "another group's" ? SaveOutcome::BelongsToAnotherGroup
                    : outcome == "unconfirmed"     ? SaveOutcome::WrittenUnconfirmed
                                                   : SaveOutcome::Saved);
    const struct stat after = lstatOf(path);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(QString::number(after.st_mode & 07777, 8), QString::number(mode, 8));
    const bool replaced = outcome == "replaced" || outcome == "unconfirmed";
    QCOMPARE(after.st_ino == before.st_ino, !replaced);
    if (!replaced)
      QVERIFY(after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
              after.st_mtim.tv_nsec == before.st_mtim.tv_nsec);
    if (accessLists) QCOMPARE(attribute(path, "system.posix_acl_access"), QByteArray());
    // Readable now, whatever its mode was.
    QCOMPARE(::chmod(name.constData(), 0600), 0);
    if (attributes) QCOMPARE(attribute(path, "user.note"), QByteArray("kept"));
    QCOMPARE(readAll(path), replaced ? bytes : old);
    QCOMPARE(QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"reading.num"});
  }

  // A file system that makes no change of owner or mode (a FUSE driver of
  // a FAT stick answers every one "not implemented") is asked for none the
  // new file does not need: a reading saved over with the owner, group and
  // mode a new file gets already is saved. Where a change is needed, the
  // save is refused, names what could not be kept, and the file stays.
  void noChangeAskedOfADiskThatMakesNone_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sharedGroup");  // the file of a group of one's own, not one's first
    QTest::addColumn<int>("outcome");
    QTest::newRow("as a new file is made") << 0600 << false << int(SaveOutcome::Saved);
    QTest::newRow("another mode") << 0644 << false << int(SaveOutcome::ModeNotKept);
    QTest::newRow("another group") << 0600 << true << int(SaveOutcome::OwnerNotKept);
  }
  void noChangeAskedOfADiskThatMakesNone() {
    QFETCH(int, mode);
    QFETCH(bool, sharedGroup);
    QFETCH(int, outcome);
    if (sharedGroup && ::geteuid() != 0) QSKIP("only root can give a file to another group");
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString path = temporary.path() + "/reading.num";
    const QByteArray name = QFile::encodeName(path);
    writeBytes(path, "an earlier reading");
    if (sharedGroup) QCOMPARE(::chown(name.constData(), ::geteuid(), kSharedGroup), 0);
    QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
    const struct stat before = lstatOf(path);

    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    const pid_t saver = ::fork();
    if (saver == 0) {
      if (!onSystemCalls({SYS_fchown, SYS_fchownat, SYS_fchmod, SYS_fchmodat}, ENOSYS)) ::_exit(99);
      ::_exit(int(platform::replaceFile(path, bytes)));
    }
    int status = 0;
    QCOMPARE(::waitpid(saver, &status, 0), saver);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 99) QSKIP("this system cannot filter a process's calls");
    QCOMPARE(WEXITSTATUS(status), outcome);
    const struct stat after = lstatOf(path);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(readAll(path), outcome == int(SaveOutcome::Saved) ? bytes : "an earlier reading");
    QCOMPARE(QDir(temporary.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList{"reading.num"});
  }

  // Links are followed to their end, however many: the reading is made or
  // replaced where the last one points, relative links from the folder each
  // stands in, and every link stays a link. A loop is refused.
  void linksFollowedToTheirEnd_data() {
    QTest::addColumn<QStringList>("links");  // "name>target", made in order
    QTest::addColumn<QString>("end");        // the file saved into; empty: refused
    QTest::newRow("one link to a file") << QStringList{"first>end.num"} << "end.num";
    QTest::newRow("a chain to a file") << QStringList{"first>mid", "mid>end.num"} << "end.num";
    QTest::newRow("a chain to nothing yet")
        << QStringList{"first>mid", "mid>made.num"} << "made.num";
    QTest::newRow("relative links across folders")
        << QStringList{"first>sub/mid", "sub/mid>../sub/deeper/../../end.num"} << "end.num";
    QTest::newRow("a link to itself") << QStringList{"first>first"} << "";
    QTest::newRow("two links to each other") << QStringList{"first>mid", "mid>first"} << "";
    QTest::newRow("a loop further down") << QStringList{"first>mid", "mid>last", "last>mid"} << "";
  }
  void linksFollowedToTheirEnd() {
    QFETCH(QStringList, links);
    QFETCH(QString, end);
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path();
    QVERIFY(QDir(dir).mkpath("sub/deeper"));
    const QByteArray old = "an earlier reading";
    writeBytes(dir + "/end.num", old);
    for (const QString& link : links) {
      const QStringList parts = link.split('>');
      QCOMPARE(::symlink(QFile::encodeName(parts[1]).constData(),
                         QFile::encodeName(dir + "/" + parts[0]).constData()),
               0);
    }
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QCOMPARE(platform::replaceFile(dir + "/first", bytes),
             end.isEmpty() ? SaveOutcome::LinkLoop : SaveOutcome::Saved);
    for (const QString& link : links)
      QVERIFY(S_ISLNK(lstatOf(dir + "/" + link.split('>')[0]).st_mode));
    QCOMPARE(readAll(dir + "/end.num"), end == "end.num" ? bytes : old);
    QCOMPARE(readAll(dir + "/made.num"), end == "made.num" ? bytes : QByteArray());
    QStringList names;
    for (QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();)
      names << QDir(dir).relativeFilePath(it.next());
    names.sort();
    QStringList expected{"end.num", "sub", "sub/deeper"};
    for (const QString& link : links) expected << link.split('>')[0];
    if (end == "made.num") expected << "made.num";
    expected.sort();
    QCOMPARE(names, expected);
  }

  // A path names one file only when it encodes back to the bytes it was
  // read from. A name whose bytes are no text reads with U+FFFD in their
  // place (as the file dialog shows it); saving under it would make a
  // second file and leave the chosen one as it was, so it is refused.
  void namesThatAreNoTextRefused_data() {
    QTest::addColumn<QByteArray>("existing");  // a file there first, by its bytes
    QTest::addColumn<QString>("name");         // the name as the program has it
    QTest::addColumn<bool>("saved");
    QTest::newRow("bytes that are no text")
        << QByteArray("\xE9t\xE9.num") << QFile::decodeName("\xE9t\xE9.num") << false;
    QTest::newRow("a folder whose name is no text")
        << QByteArray("\xFF/reading.num") << QFile::decodeName("\xFF/reading.num") << false;
    QTest::newRow("half of a character")
        << QByteArray() << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral(".num")) << false;
    QTest::newRow("accented letters, as text")
        << QByteArray("\xC3\xA9t\xC3\xA9.num") << QString::fromUtf8("\u00E9t\u00E9.num") << true;
  }
  void namesThatAreNoTextRefused() {
    QFETCH(QByteArray, existing);
    QFETCH(QString, name);
    QFETCH(bool, saved);
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QByteArray dir = QFile::encodeName(temporary.path());
    const QByteArray old = "an earlier reading";
    if (!existing.isEmpty()) {
      if (existing.contains('/')) {
        const QByteArray folder = dir + "/" + existing.left(existing.indexOf('/'));
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
      }
      QFile f;
      const QByteArray raw = dir + "/" + existing;
      const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      QVERIFY(fd >= 0);
      QVERIFY(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
      QCOMPARE(f.write(old), old.size());
    }
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QCOMPARE(platform::replaceFile(temporary.path() + "/" + name, bytes),
             saved ? SaveOutcome::Saved : SaveOutcome::NameNotHeld);
    if (!existing.isEmpty()) {
      QFile f;
      const QByteArray raw = dir + "/" + existing;
      const int fd = ::open(raw.constData(), O_RDONLY);
      QVERIFY(fd >= 0);
      QVERIFY(f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
      QCOMPARE(f.readAll(), saved ? bytes : old);
    }
    // No second file beside the chosen one. The names are looked at as
    // bytes (Qt's listing passes over names that are no text), and taken
    // away so that the temporary folder can go.
    QList<QByteArray> names = rawNames(dir);
    std::sort(names.begin(), names.end());
    QList<QByteArray> expected;
    if (existing.contains('/')) expected << existing.left(existing.indexOf('/'));
    if (!existing.isEmpty()) expected << existing;
    QCOMPARE(names, expected);
    for (auto it = names.crbegin(); it != names.crend(); ++it)
      ::remove(QByteArray(dir + "/" + *it).constData());
  }

  // The system's own labels (integrity and access marks) on a reading can
  // be given to a new file by root only. Its owner's save goes through all
  // the same, and the new file has what the system gives any new file of
  // theirs; root's save keeps them. Other attributes are kept by both.
  void systemLabelsNeverStopASave_data() {
    QTest::addColumn<bool>("byOwner");
    QTest::newRow("saved by its owner") << true;
    QTest::newRow("saved by root") << false;
  }
  void systemLabelsNeverStopASave() {
    QFETCH(bool, byOwner);
    if (::geteuid() != 0) QSKIP("only root can set the system's labels");
    if (!idsUnused()) QSKIP("the IDs the test gives other people are in use here");
    QTemporaryDir temporary(QDir::tempPath() + "/auravane-labels-XXXXXX");
    QVERIFY(temporary.isValid());
    QVERIFY(::chmod(QFile::encodeName(temporary.path()).constData(), 0777) == 0);
    const QString path = temporary.path() + "/reading.num";
    const QByteArray name = QFile::encodeName(path);
    writeBytes(path, "an earlier reading");
    const char* const labels[] = {"security.ima", "security.evm", "security.apparmor",
                                  "security.SMACK64"};
    for (const char* label : labels)
      if (::setxattr(name.constData(), label, "\x03\x02label", 7, 0) != 0)
        QSKIP("this system keeps no such labels");
    QCOMPARE(::setxattr(name.constData(), "user.note", "kept", 4, 0), 0);
    QCOMPARE(::chown(name.constData(), kOtherPerson, kOtherPerson), 0);
    QCOMPARE(::chmod(name.constData(), 0644), 0);

    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    SaveOutcome saved = SaveOutcome::NothingWritten;
    const QString probe = temporary.path() + "/new.num";
    {
      std::optional<ActingAs> owner;
      if (byOwner) {
        owner.emplace(kOtherPerson, kOtherPerson, std::vector<gid_t>{});
        QVERIFY(owner->ok());
      }
      saved = platform::replaceFile(path, bytes);
      writeBytes(probe, "");  // a new file of the saver's, as the system makes it
    }
    QCOMPARE(saved, SaveOutcome::Saved);
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(lstatOf(path).st_uid, uid_t(kOtherPerson));
    QCOMPARE(QString::number(lstatOf(path).st_mode & 07777, 8), QString("644"));
    QCOMPARE(attribute(path, "user.note"), QByteArray("kept"));
    for (const char* label : labels)
      QCOMPARE(attribute(path, label),
               byOwner ? attribute(probe, label) : QByteArray("\x03\x02label", 7));
  }

  // Every cause a save can meet gives its own outcome, and the file that
  // was there stays as it was, with nothing left beside it. The causes a
  // person can make are made as they are (a read-only file, a folder one may
  // not write, a loop of links); the others are the errors a disk gives,
  // injected into the save's calls. Each save runs in a process of its own,
  // as the person the row names: for root, another person (root may write
  // anything), who owns the folder, and is no member of the shared group.
  void everyCauseHasItsOwnOutcome_data() {
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("outcome");
    const auto row = [](const char* cause, SaveOutcome outcome) {
      QTest::newRow(cause) << QString::fromLatin1(cause) << int(outcome);
    };
    row("a 0444 file", SaveOutcome::ReadOnlyFile);
    row("another person's 0644 file", SaveOutcome::FileNotPermitted);
    row("a file the system keeps from any change", SaveOutcome::FileNotPermitted);
    row("a 0555 folder, a new file", SaveOutcome::FolderNotPermitted);
    row("a 0555 folder, over a file one may write", SaveOutcome::FolderNotPermitted);
    row("a folder that is not there", SaveOutcome::FolderMissing);
    row("a file where a folder would be", SaveOutcome::FolderMissing);
    row("a folder at the path", SaveOutcome::NotAFile);
    row("a pipe at the path", SaveOutcome::NotAFile);
    row("a link to itself", SaveOutcome::LinkLoop);
    row("a name of 256 bytes", SaveOutcome::NameTooLong);
    row("a name whose bytes are no text", SaveOutcome::NameNotHeld);
    row("a name the disk refuses", SaveOutcome::NameNotHeld);
    row("the size limit", SaveOutcome::TooLarge);
    row("a full disk", SaveOutcome::NoRoom);
    row("a disk without room for another file", SaveOutcome::NoRoom);
    row("one's share of the disk used up", SaveOutcome::NoRoom);
    row("a read-only disk, a new file", SaveOutcome::ReadOnlyDisk);
    row("a read-only disk, over a file", SaveOutcome::ReadOnlyDisk);
    row("a disk that fails a write", SaveOutcome::DiskFailed);
    row("a disk that fails to sync the file", SaveOutcome::DiskFailed);
    row("a disk unplugged", SaveOutcome::DiskGone);
    row("a disk that refuses an extended attribute", SaveOutcome::AttributesNotKept);
    row("a set-group-ID file of a group one is not in", SaveOutcome::SetGroupNotKept);
    row("the same file, saved by a member of its group", SaveOutcome::Saved);
  }
  void everyCauseHasItsOwnOutcome() {
    QFETCH(QString, cause);
    QFETCH(int, outcome);
    const bool root = ::geteuid() == 0;
    const bool rootOnly = cause.startsWith("another person's") || cause.contains("set-group-ID") ||
                          cause.contains("member") || cause.contains("keeps from any change");
    if (rootOnly && !root) QSKIP("only root can give a file to another person or group");
    if (root && !idsUnused()) QSKIP("the IDs the test gives other people are in use here");

    // A folder under the shared /tmp that the person saving owns.
    QTemporaryDir temporary(QDir::tempPath() + "/auravane-causes-XXXXXX");
    QVERIFY(temporary.isValid());
    const QString dir = temporary.path();
    const QByteArray dirName = QFile::encodeName(dir);
    const bool member = cause.contains("member");
    const uid_t person = !root ? ::geteuid() : member ? kGroupMember : kStranger;
    const gid_t group = !root ? ::getegid() : person;
    QString path = dir + "/reading.num";
    const QByteArray old = "an earlier reading";
    bool existing = true;
    if (cause.contains("new file") || cause == "a folder that is not there" ||
        cause.contains("link to itself") || cause.contains("256 bytes"))
      existing = false;
    if (existing) writeBytes(path, old);
    const QByteArray name = QFile::encodeName(path);
    if (existing) QCOMPARE(::chown(name.constData(), person, group), 0);
    QCOMPARE(::chown(dirName.constData(), person, group), 0);
    QCOMPARE(::chmod(dirName.constData(), 0755), 0);

    if (cause == "a 0444 file") {
      QCOMPARE(::chmod(name.constData(), 0444), 0);
    } else if (cause.startsWith("another person's")) {
      QCOMPARE(::chown(name.constData(), kOtherPerson, kOtherPerson), 0);
    } else if (cause.contains("keeps from any change")) {
      const platform::Fd file(::open(name.constData(), O_RDONLY | O_CLOEXEC));
      int flags = FS_IMMUTABLE_FL;
      if (::ioctl(file.get(), FS_IOC_SETFLAGS, &flags) != 0)
        QSKIP("this disk keeps no file from change");
    } else if (cause.startsWith("a 0555 folder")) {
      QCOMPARE(::chmod(dirName.constData(), 0555), 0);
    } else if (cause == "a folder that is not there") {
      path = dir + "/no/such/folder/reading.num";
    } else if (cause == "a file where a folder would be") {
      path += "/reading.num";
    } else if (cause == "a folder at the path") {
      QVERIFY(QFile::remove(path));
      QVERIFY(QDir(dir).mkdir("reading.num"));
    } else if (cause == "a pipe at the path") {
      QVERIFY(QFile::remove(path));
      QCOMPARE(::mkfifo(name.constData(), 0644), 0);
    } else if (cause == "a link to itself") {
      QCOMPARE(::symlink("reading.num", name.constData()), 0);
    } else if (cause == "a name of 256 bytes") {
      path = dir + "/" + QString(252, QLatin1Char('r')) + ".num";
    } else if (cause == "a name whose bytes are no text") {
      path = dir + "/" + QFile::decodeName("\xE9t\xE9.num");
    } else if (cause == "a disk that refuses an extended attribute") {
      if (::setxattr(name.constData(), "user.note", "kept", 4, 0) != 0)
        QSKIP("this disk keeps no extended attributes");
    } else if (cause.contains("set-group-ID") || member) {
      // A folder of the shared group, whose files take its group, as a
      // group's shared folder is set up; the person's own file in it keeps
      // its group's set-group-ID bit.
      QCOMPARE(::chown(dirName.constData(), person, kSharedGroup), 0);
      QCOMPARE(::chmod(dirName.constData(), 02777), 0);
      QCOMPARE(::chown(name.constData(), person, kSharedGroup), 0);
      QCOMPARE(::chmod(name.constData(), 02644), 0);
    }
    const struct stat before = lstatOf(path);
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    const pid_t saver = ::fork();
    if (saver == 0) {
      if (root) {
        std::vector<gid_t> groups;
        if (member) groups.push_back(kSharedGroup);
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(group) != 0 ||
            ::setuid(person) != 0)
          ::_exit(98);
      }
      std::optional<testsupport::FileSizeLimit> limit;
      std::optional<testsupport::FailingSync> failing;
      bool filtered = true;
      if (cause == "the size limit") limit.emplace(5);
      if (cause == "a disk that fails to sync the file")
        failing.emplace(testsupport::FailingSync::Files);
      if (cause == "a full disk") filtered = onSystemCalls({SYS_pwrite64}, ENOSPC);
      if (cause == "one's share of the disk used up")
        filtered = onSystemCalls({SYS_pwrite64}, EDQUOT);
      if (cause == "a disk that fails a write") filtered = onSystemCalls({SYS_pwrite64}, EIO);
      if (cause == "a disk unplugged") filtered = onSystemCalls({SYS_pwrite64}, ENOTCONN);
      if (cause == "a name the disk refuses")
        filtered = onSystemCalls({SYS_renameat, SYS_renameat2}, EINVAL);
      if (cause == "a disk that refuses an extended attribute")
        filtered = onSystemCalls({SYS_fsetxattr}, EPERM);
      if (cause == "a disk without room for another file")
        filtered = onOpensWith(O_TMPFILE, ENOSPC);
      if (cause.startsWith("a read-only disk")) filtered = onOpensWith(O_TMPFILE, EROFS);
      if (!filtered) ::_exit(99);
      ::_exit(int(platform::replaceFile(path, bytes)));
    }
    int status = 0;
    QCOMPARE(::waitpid(saver, &status, 0), saver);
    if (cause.contains("keeps from any change")) {
      const platform::Fd file(::open(name.constData(), O_RDONLY | O_CLOEXEC));
      int flags = 0;
      QCOMPARE(::ioctl(file.get(), FS_IOC_SETFLAGS, &flags), 0);
    }
    QCOMPARE(::chmod(dirName.constData(), 0700), 0);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == 99) QSKIP("this system cannot filter a process's calls");
    QVERIFY2(WEXITSTATUS(status) != 98, "the save could not be made as another person");
    QCOMPARE(WEXITSTATUS(status), outcome);

    // Refused: the file as it was, nothing beside it. Saved: the new
    // reading, with the mode bits of the old.
    const struct stat after = lstatOf(path);
    QCOMPARE(after.st_ino == before.st_ino, outcome != int(SaveOutcome::Saved));
    QCOMPARE(QString::number(after.st_mode, 8), QString::number(before.st_mode, 8));
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    if (existing && S_ISREG(before.st_mode)) {
      QVERIFY(after.st_mtim.tv_sec == before.st_mtim.tv_sec || outcome == int(SaveOutcome::Saved));
      QCOMPARE(readAll(path), outcome == int(SaveOutcome::Saved) ? bytes : old);
    }
    QCOMPARE(
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        names);
  }

  // A save over an earlier file keeps its permissions; a new file gets those
  // of any file made new; a link stays a link to the file it saves into;
  // a folder in the file's place is left as it is.
  void replacedFileKeepsItsKind() {
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path();
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    const QString kept = dir + "/kept.txt";
    writeBytes(kept, "old");
    QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QCOMPARE(platform::replaceFile(kept, bytes), SaveOutcome::Saved);
    QCOMPARE(readAll(kept), bytes);
    QCOMPARE(QFile::permissions(kept) & 0x7077,
             QFile::Permissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    const QString made = dir + "/made.txt";
    writeBytes(made, "");  // made the ordinary way, by the same mask
    const QFile::Permissions usual = QFile::permissions(made);
    QVERIFY(QFile::remove(made));
    QCOMPARE(platform::replaceFile(made, bytes), SaveOutcome::Saved);
    QCOMPARE(QFile::permissions(made), usual);

    const QString link = dir + "/link.txt";
    QVERIFY(QFile::link(kept, link));
    QCOMPARE(platform::replaceFile(link, EncodedLinesFile::encode({"linked"})), SaveOutcome::Saved);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readAll(kept), EncodedLinesFile::encode({"linked"}));

    QVERIFY(QDir(dir).mkdir("folder.txt"));
    QCOMPARE(platform::replaceFile(dir + "/folder.txt", bytes), SaveOutcome::NotAFile);
    QVERIFY(QFileInfo(dir + "/folder.txt").isDir());
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"folder.txt", "kept.txt", "link.txt", "made.txt"}));
  }
};

AURAVANE_MODEL_TEST_MAIN(TestAtomicReplace)
#include "test_atomic_replace.moc"
