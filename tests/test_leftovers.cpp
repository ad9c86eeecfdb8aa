#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <memory>
#include <utility>
#include <vector>

#include "filefixtures.h"
#include "platform/ReplaceFile.h"
#include "platform/Settings.h"
#include "shell/EncodedLinesFile.h"
#include "testsupport_core.h"

using platform::SaveOutcome;
using namespace filefixtures;

namespace {

// The program's folder of records beside the settings.
QDir recordsFolder() { return QDir(testsupport::tempDir() + "/settings/auravane-temporaries"); }

// Starts a save into the folder, as on a file system without unnamed
// files, that is killed in its file's sync, or stopped there where
// `stopped`: it leaves its named temporary file. The saver's process ID
// (reaped, unless stopped), or -1.
pid_t cutShortSave(const QString& dir, bool stopped) {
  const pid_t saver = ::fork();
  if (saver == 0) {
    platform::services().unnamedFiles = false;
    platform::services().syncToDisk = [stopped](int) {
      return ::raise(stopped ? SIGSTOP : SIGKILL);
    };
    platform::replaceFile(dir + "/killed.num", EncodedLinesFile::encode(kReading));
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(saver, &status, WUNTRACED) != saver) return -1;
  return (stopped ? WIFSTOPPED(status) : WIFSIGNALED(status)) ? saver : -1;
}

// Starts a save into the folder that is killed at its rename, after its
// unnamed temporary file was named: it leaves that file. The saver's
// process ID (reaped), or -1; 0 where the system cannot filter a process's
// calls.
pid_t killedAtRename(const QString& dir) {
  const pid_t saver = ::fork();
  if (saver == 0) {
    if (!onSystemCalls({SYS_rename, SYS_renameat, SYS_renameat2}, 0)) ::_exit(99);
    platform::replaceFile(dir + "/killed.num", EncodedLinesFile::encode(kReading));
    ::_exit(0);
  }
  int status = 0;
  if (::waitpid(saver, &status, 0) != saver) return -1;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 99) return 0;
  return WIFSIGNALED(status) ? saver : -1;
}

// The records in the program's folder (its other files have longer names).
QStringList records() {
  return recordsFolder().entryList({QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
}

// What stands at the path, as a person would see it: a file's bytes, a
// folder, or where a link leads.
QString whatStands(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return "a link to " + info.symLinkTarget();
  if (info.isDir()) return QStringLiteral("a folder");
  return info.exists() ? "a file holding " + QString::fromLatin1(readAll(path).toPercentEncoding())
                       : QStringLiteral("nothing");
}

// Runs a program to its end, its output dropped; whether it succeeded.
bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) {
  QProcess process;
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return false;
  if (output) *output = process.readAllStandardOutput().trimmed();
  return process.exitCode() == 0;
}

// A small disk mounted on a folder while it lives (root only): "ramfs" or
// "tmpfs" in memory; "ext4", "ext4 128" (made with 128-byte inodes), "xfs"
// or "btrfs" on a loop device; or "exfat" served through FUSE, as a USB
// stick is. One on a device can be unplugged and plugged in again.
class SmallDisk {
 public:
  SmallDisk(const QString& kind, const QString& at) : kind_(kind), at_(at), image_(at + ".img") {
    if (!QDir().mkpath(at)) return;
    if (kind == "ramfs" || kind == "tmpfs") {
      plugged_ = run("mount", {"-t", kind, "-o", "mode=0700", kind, at});
      return;
    }
    // The smallest each file system is made on.
    const qint64 size = kind == "xfs" ? 300 << 20 : kind == "btrfs" ? 128 << 20 : 16 << 20;
    QFile image(image_);
    if (!image.open(QIODevice::WriteOnly) || !image.resize(size)) return;
    image.close();
    const bool made = kind == "ext4 128" ? run("mkfs.ext4", {"-q", "-F", "-I", "128", image_})
                      : kind == "ext4"   ? run("mkfs.ext4", {"-q", "-F", image_})
                      : kind == "xfs"    ? run("mkfs.xfs", {"-q", "-f", image_})
                      : kind == "btrfs"  ? run("mkfs.btrfs", {"-q", "-f", image_})
                                         : run("mkfs.exfat", {image_}) &&
                                              run("losetup", {"-f", "--show", image_}, &device_);
    if (made) plug();
  }
  ~SmallDisk() {
    unplug();
    if (!device_.isEmpty()) run("losetup", {"-d", QString::fromLocal8Bit(device_)});
    QFile::remove(image_);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool plugged() const { return plugged_; }
  bool replug() { return unplug() && plug(); }

 private:
  bool plug() {
    plugged_ = kind_ == "exfat" ? run("mount.exfat-fuse", {QString::fromLocal8Bit(device_), at_})
                                : run("mount", {"-o", "loop", image_, at_});
    return plugged_;
  }
  bool unplug() {
    if (plugged_ && run("umount", {at_})) plugged_ = false;
    return !plugged_;
  }

  QString kind_, at_, image_;
  QByteArray device_;
  bool plugged_ = false;
};

}  // namespace

class TestLeftovers : public QObject {
  Q_OBJECT
  // Where a save is killed and its leftover looked at: the tests' own
  // folder, and a disk of each kind that makes unnamed files, where this
  // machine lets the tests mount one.
  struct Place {
    QString disk;
    QString folder;
  };
  QList<Place> places_;
  std::vector<std::unique_ptr<SmallDisk>> disks_;

 private slots:
  void initTestCase() {
    places_ = {{QStringLiteral("the tests' folder"), testsupport::tempDir()}};
    for (const char* kind : {"tmpfs", "ext4", "xfs", "btrfs"}) {
      const QString at = testsupport::tempDir() + "/" + kind;
      auto disk = ::geteuid() == 0 ? std::make_unique<SmallDisk>(kind, at) : nullptr;
      if (!disk || !disk->plugged()) {
        qInfo("%s: this machine lets the tests mount none", kind);
        continue;
      }
      places_ << Place{QString::fromLatin1(kind), at};
      disks_.push_back(std::move(disk));
    }
  }
  void cleanupTestCase() { disks_.clear(); }
  void init() { testsupport::resetModel(); }

  // A save removes only what the program made as its temporary file: no
  // other file, whatever its name, is taken for a leftover (a person's own
  // note, another name of a reading, a file another program has open or
  // holds locked, a reading saved under such a name).
  void othersFilesNeverTakenForLeftovers_data() {
    QTest::addColumn<QString>("name");
    // "file", "held", "open", "second name", "tarot reading", "folder",
    // "link", "another person's"
    QTest::addColumn<QString>("kind");
    QTest::newRow("a note of one's own") << ".auravane-abc123"
                                         << "file";
    QTest::newRow("a second name of a reading") << ".auravane-abc123"
                                                << "second name";
    QTest::newRow("open in another program, unlocked") << ".auravane-abc123"
                                                       << "open";
    QTest::newRow("held locked by another program") << ".auravane-Ab12Cd"
                                                    << "held";
    QTest::newRow("a tarot reading") << ".auravane-tarot1"
                                     << "tarot reading";
    QTest::newRow("five letters") << ".auravane-Ab12C"
                                  << "file";
    QTest::newRow("seven letters") << ".auravane-Ab12Cde"
                                   << "file";
    QTest::newRow("something added") << ".auravane-Ab12Cd.num"
                                     << "file";
    QTest::newRow("not hidden") << "auravane-Ab12Cd"
                                << "file";
    QTest::newRow("a sign that is no letter") << ".auravane-Ab1-Cd"
                                              << "file";
    QTest::newRow("a folder") << ".auravane-Ab12Cd"
                              << "folder";
    QTest::newRow("a link") << ".auravane-Ab12Cd"
                            << "link";
    QTest::newRow("another person's") << ".auravane-Ab12Cd"
                                      << "another person's";
  }
  void othersFilesNeverTakenForLeftovers() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    if (kind == "another person's" && ::geteuid() != 0)
      QSKIP("only root can give a file to another person");
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString left = temporary.path() + "/" + name;
    QFile held(left);
    QStringList expected{name, "reading.num"};
    if (kind == "folder") {
      QVERIFY(QDir().mkdir(left));
    } else if (kind == "link") {
      QVERIFY(QFile::link(temporary.path() + "/elsewhere", left));
    } else if (kind == "tarot reading") {
      QCOMPARE(modeFile("tarot").save(left), SaveOutcome::Saved);
    } else if (kind == "second name") {
      writeBytes(temporary.path() + "/first.num", "a reading");
      QCOMPARE(::link(QFile::encodeName(temporary.path() + "/first.num").constData(),
                      QFile::encodeName(left).constData()),
               0);
      expected << "first.num";
    } else {
      writeBytes(left, EncodedLinesFile::encode(kReading));
      if (kind == "another person's")
        QCOMPARE(::chown(QFile::encodeName(left).constData(), kOtherPerson, kOtherPerson), 0);
      if (kind == "held" || kind == "open") QVERIFY(held.open(QIODevice::ReadWrite));
      if (kind == "held") QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
    }
    const QByteArray before = readAll(left);
    const QString path = temporary.path() + "/reading.num";
    QCOMPARE(platform::replaceFile(path, EncodedLinesFile::encode(kReading)), SaveOutcome::Saved);
    QCOMPARE(platform::replaceFile(path, EncodedLinesFile::encode(kReading)), SaveOutcome::Saved);
    QCOMPARE(readAll(left), before);
    expected.sort();
    QCOMPARE(QDir(temporary.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDir::Name),
             expected);
  }

  // A save killed between naming its temporary file and the rename (here in
  // the file's sync, on a file system without unnamed files) leaves the
  // file; the next save into the folder removes it, and its record, unless
  // that save is still running.
  void killedSavesLeftoverRemoved_data() {
    QTest::addColumn<bool>("running");
    QTest::newRow("killed") << false;
    QTest::newRow("still running") << true;
  }
  void killedSavesLeftoverRemoved() {
    QFETCH(bool, running);
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path();
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    const pid_t saver = cutShortSave(dir, running);
    QVERIFY(saver > 0);
    bool ended = !running;
    const auto end = qScopeGuard([&] {
      if (!ended) ::kill(saver, SIGKILL);
      if (!ended) ::waitpid(saver, nullptr, 0);
    });
    const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    QVERIFY(left[0].startsWith(".auravane-"));

    const auto names = [&] { return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name); };
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    const QStringList afterNext =
        running ? QStringList{left[0], "next.num"} : QStringList{"next.num"};
    QCOMPARE(names(), afterNext);
    if (running) {
      int status = 0;
      QCOMPARE(::kill(saver, SIGKILL), 0);
      QCOMPARE(::waitpid(saver, &status, 0), saver);
      ended = true;
      QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
      QCOMPARE(names(), QStringList{"next.num"});
    }
    QCOMPARE(readAll(dir + "/next.num"), bytes);
    QCOMPARE(recordsFolder().entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // A person who removes a leftover by hand and then keeps a file of their
  // own under its name (a note, or a reading saved there) may be given the
  // leftover's freed number again at once, as ext4 does. The next save never
  // takes that file for the leftover: its record names the moment the
  // leftover was made, which a file made later cannot share.
  void laterFileUnderAFreedNumberKept_data() {
    QTest::addColumn<bool>("reading");
    QTest::newRow("a note") << false;
    QTest::newRow("a reading saved there") << true;
  }
  void laterFileUnderAFreedNumberKept() {
    QFETCH(bool, reading);
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path();
    QString name, path;
    ino_t number = 0;
    bool sameNumber = false;
    // Another program may take the freed number first: then the person's
    // file is put aside, and another save is cut short.
    for (int round = 0; round < 10 && !sameNumber; ++round) {
      if (!name.isEmpty()) QVERIFY(QFile::remove(path));
      QVERIFY(cutShortSave(dir, false) > 0);
      const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
      QCOMPARE(left.size(), 1);
      name = left[0];
      path = dir + "/" + name;
      number = lstatOf(path).st_ino;
      QVERIFY(QFile::remove(path));
      if (reading)
        QCOMPARE(modeFile("tarot").save(path), SaveOutcome::Saved);
      else
        writeBytes(path, "a note of one's own");
      sameNumber = lstatOf(path).st_ino == number;
    }
    if (!sameNumber) QSKIP("this file system gives no file a freed number again at once");
    const QByteArray kept = readAll(path);

    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(readAll(path), kept);
    QCOMPARE(lstatOf(path).st_ino, number);
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{name, "next.num"}));
    QCOMPARE(recordsFolder().entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // The folder of records is the program's own: it is never followed
  // through a link, and is used only where it is a folder of this person's
  // that no one else may open. Where it is not, every save goes through
  // without records, what is there stays as it is, and so does what a save
  // cut short leaves, since nothing shows it to be the program's.
  void recordsFolderOfNoOneElse_data() {
    QTest::addColumn<QString>("kind");  // "link", "open to others", "file", "another person's"
    QTest::newRow("a link to a folder of the person's") << "link";
    QTest::newRow("a folder others may open") << "open to others";
    QTest::newRow("a file in its place") << "file";
    QTest::newRow("another person's folder") << "another person's";
  }
  void recordsFolderOfNoOneElse() {
    QFETCH(QString, kind);
    if (kind == "another person's" && ::geteuid() != 0)
      QSKIP("only root can give a folder to another person");
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path();
    const QString records = recordsFolder().path();
    QVERIFY(recordsFolder().removeRecursively());
    const auto restore = qScopeGuard([&] {
      if (QFileInfo(records).isSymLink() || !QFileInfo(records).isDir())
        QFile::remove(records);
      else
        QDir(records).removeRecursively();
    });
    const QString mine = temporary.path() + "/mine";
    if (kind == "link") {
      QVERIFY(QDir().mkdir(mine));
      QVERIFY(QFile::link(mine, records));
    } else if (kind == "file") {
      writeBytes(records, "a file of the person's");
    } else {
      QVERIFY(QDir().mkdir(records));
      QCOMPARE(::chmod(QFile::encodeName(records).constData(), 0755), 0);
      if (kind == "another person's")
        QCOMPARE(::chown(QFile::encodeName(records).constData(), kOtherPerson, kOtherPerson), 0);
    }
    // What the person keeps there, some of it named and written as records.
    const QString shown = kind == "link" ? mine : records;
    const QByteArray leftover = ".auravane-Ab12Cd";
    if (kind != "file") {
      writeBytes(shown + "/notes.txt", "my notes");
      writeBytes(shown + "/Ab12Cd", QFile::encodeName(dir) + '\0' + leftover + '\0');
      writeBytes(shown + "/Cd34Ef", "");
    }
    writeBytes(dir + "/" + leftover, "");
    const auto contents = [&] {
      QStringList names;
      for (const QString& name :
           QDir(shown).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        names << name + "=" + QString::fromLatin1(readAll(shown + "/" + name).toPercentEncoding());
      return names;
    };
    const QStringList before = contents();

    QVERIFY(cutShortSave(dir, false) > 0);
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(readAll(dir + "/next.num"), bytes);
    QCOMPARE(contents(), before);
    if (kind == "link") QVERIFY(QFileInfo(records).isSymLink());
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), 3);  // and a leftover
    QVERIFY(QFileInfo::exists(dir + "/" + leftover));
  }

  // In its own folder, the clean-up reads and removes only records: names of
  // six letters or digits, regular files of this person's, written as a
  // record is. A note, a folder, a link, or a file of another form stays,
  // whatever its name; a record of a save cut short goes with its leftover.
  void recordsFolderKeepsWhatIsNoRecord() {
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path();
    const QString records = recordsFolder().path();
    QVERIFY(QDir().mkpath(records));
    QCOMPARE(::chmod(QFile::encodeName(records).constData(), 0700), 0);  // as the program makes it
    QStringList kept{"notes.txt", "Ab12Cd", "Cd34Ef", "Ef56Gh", "Gh78I"};
    writeBytes(records + "/notes.txt", "my notes");
    QVERIFY(QDir().mkdir(records + "/Ab12Cd"));
    writeBytes(dir + "/elsewhere", "a note elsewhere");
    QVERIFY(QFile::link(dir + "/elsewhere", records + "/Cd34Ef"));
    writeBytes(records + "/Ef56Gh", "a list of my own\n");
    writeBytes(records + "/Gh78I", "");
    const auto tidy = qScopeGuard([&] {
      for (const QString& name : kept)
        if (!QFile::remove(records + "/" + name)) QDir(records).rmdir(name);
    });

    QVERIFY(cutShortSave(dir, false) > 0);
    QCOMPARE(recordsFolder()
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
                 .size(),
             kept.size() + 1);
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    kept.sort();
    QCOMPARE(recordsFolder().entryList(
                 QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
             kept);
    QCOMPARE(readAll(records + "/Ef56Gh"), QByteArray("a list of my own\n"));
    QCOMPARE(readAll(dir + "/elsewhere"), QByteArray("a note elsewhere"));
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"elsewhere", "next.num"}));
  }

  // A save over a reading killed at any one of its calls on files (the
  // record's making, its write, statx, name_to_handle_at and syncs, the
  // file's linking and rename among them) leaves nothing beside the reading
  // once the next save has gone into the folder, on every disk that makes
  // unnamed files: no temporary file and no record, and the reading is
  // whole, old or new.
  void killAtAnyCallLeavesNothing() {
    const QByteArray old = "an earlier reading\n";
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    for (const Place& place : std::as_const(places_)) {
      const QTemporaryDir temporary(place.folder + "/XXXXXX");
      const QString dir = temporary.path();
      const QString path = dir + "/reading.num";
      int call = 1, killedNamed = 0;
      for (;; ++call) {
        writeBytes(path, old);
        const int made = killedAtCall(call, [&] { platform::replaceFile(path, bytes); });
        if (made < 0) QSKIP("this system cannot stop a process at its calls");
        if (!QDir(dir).entryList({".auravane-*"}, QDir::Files | QDir::Hidden).isEmpty())
          ++killedNamed;
        QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
        const QString at = place.disk + ", call " + QString::number(call) + ": ";
        const QStringList expected{"next.num", "reading.num"};
        QCOMPARE(at + QDir(dir)
                          .entryList(
                              QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Name)
                          .join(", "),
                 at + expected.join(", "));
        const QByteArray reading = readAll(path);
        QVERIFY2(reading == bytes || reading == old, qPrintable(at + "torn"));
        QCOMPARE(at + records().join(", "), at);
        if (made < call) break;
      }
      qInfo("%s: killed at each of %d calls; %d left a temporary file, the next save removed it",
            qPrintable(place.disk), call - 1, killedNamed);
      QVERIFY(killedNamed > 0);
    }
  }

  // A leftover is removed only while it holds the bytes its save left,
  // whichever road the save took (a file made with its name, killed in its
  // sync; a file made unnamed, killed at its rename once it was named), on
  // every disk that proves it. Any write of the person's (copied over,
  // appended, written over at the same size, written through a map,
  // truncated, touched), another owner, or anything in its place keeps what
  // stands there. A leftover only given a second name or another mode, or
  // renamed away and back, still holds the save's bytes, and goes. The
  // record goes either way.
  void leftoverRemovedOnlyAsItWasLeft_data() {
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("goes");
    const QList<std::pair<const char*, bool>> changes{{"none", true},
                                                      {"a second name", true},
                                                      {"another mode", true},
                                                      {"renamed away and back", true},
                                                      {"another owner", false},
                                                      {"a letter copied over it", false},
                                                      {"as many bytes written over it", false},
                                                      {"a line appended", false},
                                                      {"a letter written through a map", false},
                                                      {"truncated", false},
                                                      {"touched", false},
                                                      {"a note in its place", false},
                                                      {"a folder in its place", false},
                                                      {"a link in its place", false}};
    for (const bool unnamed : {false, true})
      for (const auto& [change, goes] : changes)
        QTest::addRow("%s, %s", unnamed ? "killed at its rename" : "killed in its sync", change)
            << unnamed << QString::fromLatin1(change) << goes;
  }
  void leftoverRemovedOnlyAsItWasLeft() {
    QFETCH(bool, unnamed);
    QFETCH(QString, change);
    QFETCH(bool, goes);
    if (change == "another owner" && ::geteuid() != 0)
      QSKIP("only root can give a file to another person");
    std::vector<std::unique_ptr<QTemporaryDir>> folders;
    QStringList paths;
    for (const Place& place : std::as_const(places_)) {
      folders.push_back(std::make_unique<QTemporaryDir>(place.folder + "/XXXXXX"));
      const QString dir = folders.back()->path();
      const pid_t saver = unnamed ? killedAtRename(dir) : cutShortSave(dir, false);
      if (saver == 0) QSKIP("this system cannot filter a process's calls");
      QVERIFY(saver > 0);
      const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
      QCOMPARE(left.size(), 1);
      QCOMPARE(records().size(), paths.size() + 1);
      paths << dir + "/" + left[0];
    }
    // The person comes to the leftovers later than their saves, on a later
    // tick of each disk's clock.
    QThread::msleep(20);
    for (int i = 0; i < paths.size(); ++i) {
      const QString at = places_[i].disk + ": ";
      const QString& path = paths[i];
      const QString dir = QFileInfo(path).path();
      const QByteArray name = QFile::encodeName(path);
      const auto overwrite = [&](QIODevice::OpenMode mode, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(mode));
        QCOMPARE(f.write(bytes), bytes.size());
      };
      if (change == "a second name") {
        QCOMPARE(::link(name.constData(), QFile::encodeName(dir + "/kept.num").constData()), 0);
      } else if (change == "another owner") {
        QCOMPARE(::chown(name.constData(), kOtherPerson, kOtherPerson), 0);
      } else if (change == "another mode") {
        QCOMPARE(::chmod(name.constData(), 0640), 0);
      } else if (change == "a letter copied over it") {
        overwrite(QIODevice::WriteOnly | QIODevice::Truncate, "Dear Ann,\nthe cards came.\n");
      } else if (change == "as many bytes written over it") {
        overwrite(QIODevice::ReadWrite, QByteArray(int(QFileInfo(path).size()), 'x'));
      } else if (change == "a line appended") {
        overwrite(QIODevice::Append, "a line of mine\n");
      } else if (change == "a letter written through a map") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        uchar* map = f.map(0, 1);
        QVERIFY(map);
        map[0] = 'X';
        QVERIFY(f.unmap(map));
      } else if (change == "truncated") {
        QVERIFY(QFile::resize(path, 1));
      } else if (change == "touched") {
        QCOMPARE(::utimensat(AT_FDCWD, name.constData(), nullptr, 0), 0);
      } else if (change == "renamed away and back") {
        QVERIFY(QFile::rename(path, dir + "/away"));
        QVERIFY(QFile::rename(dir + "/away", path));
      } else if (change != "none") {
        QVERIFY(QFile::remove(path));
        if (change == "a note in its place") writeBytes(path, "a note of mine");
        if (change == "a folder in its place") QVERIFY(QDir().mkdir(path));
        if (change == "a link in its place") QVERIFY(QFile::link(dir + "/elsewhere", path));
      }
      const QString before = whatStands(path);

      const QByteArray bytes = EncodedLinesFile::encode(kReading);
      QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
      QCOMPARE(readAll(dir + "/next.num"), bytes);
      QCOMPARE(at + whatStands(path), at + (goes ? QStringLiteral("nothing") : before));
      if (change == "a second name") QCOMPARE(readAll(dir + "/kept.num"), bytes);
    }
    QCOMPARE(records(), QStringList());
  }

  // A reading saved under a leftover's own name, its record still there,
  // is the person's: the save writes it, the record never removes it.
  void savedOverALeftoverByItsName() {
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path();
    const pid_t saver = killedAtRename(dir);
    if (saver == 0) QSKIP("this system cannot filter a process's calls");
    QVERIFY(saver > 0);
    const QStringList left = QDir(dir).entryList({".auravane-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    QCOMPARE(records().size(), 1);
    const QString path = dir + "/" + left[0];
    const ModeFile tarot = modeFile("tarot");
    QCOMPARE(tarot.save(path), SaveOutcome::Saved);
    QCOMPARE(readAll(path), tarot.bytes);
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(readAll(path), tarot.bytes);
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{left[0], "next.num"}));
    QCOMPARE(records(), QStringList());
  }

  // Where the file system gives no birth time (a FUSE driver of a USB
  // stick, whose handles carry no generation and whose numbers start again
  // at each mount; ext4 made with 128-byte inodes) or no handle either
  // (ramfs), nothing shows a leftover to be the save's: it stays, no record
  // of it is kept, and a note the person keeps under its name once the
  // stick is plugged in again, under the number the leftover had, stays.
  void leftoverStaysWhereNothingProvesIt_data() {
    QTest::addColumn<QString>("disk");
    QTest::newRow("ramfs: no birth time, no handle") << "ramfs";
    QTest::newRow("ext4 with 128-byte inodes: a handle, no birth time") << "ext4 128";
    QTest::newRow("exFAT through FUSE: numbered afresh at each mount") << "exfat";
  }
  void leftoverStaysWhereNothingProvesIt() {
    QFETCH(QString, disk);
    if (::geteuid() != 0) QSKIP("only root mounts a disk");
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path() + "/stick";
    SmallDisk stick(disk, dir);
    if (!stick.plugged()) QSKIP(qPrintable("this machine cannot mount " + disk));
    const auto leftovers = [&] {
      return QDir(dir).entryList({".auravane-*"}, QDir::Files | QDir::Hidden);
    };
    QVERIFY(cutShortSave(dir, false) > 0);
    const QStringList left = leftovers();
    QCOMPARE(left.size(), 1);
    QCOMPARE(records(), QStringList());

    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(leftovers(), left);
    QVERIFY(QFile::remove(dir + "/" + left[0]));
    if (disk != "ramfs") QVERIFY(stick.replug());
    writeBytes(dir + "/" + left[0], "a note of mine");
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(readAll(dir + "/" + left[0]), QByteArray("a note of mine"));
    QCOMPARE(readAll(dir + "/next.num"), bytes);
  }

  // Where someone else may write the settings folder, they may rename a
  // folder of the person's in as the program's own: no save then reads or
  // removes anything of the folder found there (records of the person's
  // among them), and every save, and the settings, are still written.
  // Where only its owner may rename in it (the sticky bit), or only the
  // person's own group of one may write it (their primary group, no one
  // else's, as with the mask 002 on many desktops), the folder is the
  // program's own.
  void carelessSettingsFolderNeverRead_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("sharedGroup");
    QTest::addColumn<bool>("used");
    QTest::newRow("others may write it") << 0777 << false << false;
    QTest::newRow("a group of others may write it") << 0770 << true << false;
    QTest::newRow("others may write it, with the sticky bit") << 01777 << false << true;
    QTest::newRow("the person's own group of one may write it") << 0775 << false << true;
  }
  void carelessSettingsFolderNeverRead() {
    QFETCH(int, mode);
    QFETCH(bool, sharedGroup);
    QFETCH(bool, used);
    if (sharedGroup && ::geteuid() != 0) QSKIP("only root can give a folder to another group");
    if (mode == 0775) {
      const struct group* own = ::getgrgid(::getegid());
      bool alone = own && !own->gr_mem[0];
      ::setpwent();
      while (const struct passwd* other = ::getpwent())
        alone = alone && (other->pw_gid != ::getegid() || other->pw_uid == ::geteuid());
      ::endpwent();
      if (!alone) QSKIP("the person's primary group is not theirs alone here");
    }
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString dir = temporary.path();
    const QString settings = QFileInfo(recordsFolder().path()).path();
    const QString mine = settings + "/mine";
    QVERIFY(recordsFolder().removeRecursively());
    const auto restore = qScopeGuard([&] {
      ::chmod(QFile::encodeName(settings).constData(), 0700);
      recordsFolder().removeRecursively();
      QDir(mine).removeRecursively();
    });
    // A save killed while the folder was the program's left a record; the
    // folder holding it is the person's now, with more of theirs in it.
    QVERIFY(cutShortSave(dir, false) > 0);
    const QStringList left = QDir(dir).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left.size(), 1);
    QCOMPARE(records().size(), 1);
    QVERIFY(QDir().rename(recordsFolder().path(), mine));
    writeBytes(mine + "/Ab12Cd", "");
    writeBytes(mine + "/notes.txt", "my notes");
    const auto contents = [](const QString& folder) {
      QStringList names;
      for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        names << name + "=" + QString::fromLatin1(readAll(folder + "/" + name).toPercentEncoding());
      return names;
    };
    const QStringList before = contents(mine);
    const QByteArray settingsName = QFile::encodeName(settings);
    const gid_t group = lstatOf(settings).st_gid;
    const auto regroup = qScopeGuard([&] { ::chown(settingsName.constData(), uid_t(-1), group); });
    if (sharedGroup) QCOMPARE(::chown(settingsName.constData(), uid_t(-1), kSharedGroup), 0);
    QCOMPARE(::chmod(settingsName.constData(), mode_t(mode)), 0);
    QVERIFY(QDir().rename(mine, recordsFolder().path()));

    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(platform::replaceFile(dir + "/next.num", bytes), SaveOutcome::Saved);
    QCOMPARE(readAll(dir + "/next.num"), bytes);
    QCOMPARE(QFileInfo::exists(dir + "/" + left[0]), !used);
    // Where the folder is the program's, its records go: the one with its
    // leftover, and the empty one, as a save's killed before it wrote it.
    QCOMPARE(contents(recordsFolder().path()), used ? QStringList{"notes.txt=my%20notes"} : before);
    QVERIFY(platform::SaveSetting("auravane-careless", "Settings", "Key", "value"));
    QCOMPARE(platform::GetSetting("auravane-careless", "Settings", "Key"), QString("value"));
    QFile::remove(platform::settingsPath("auravane-careless"));
  }

  // A reading may bear the program's own pattern as its name: the save that
  // replaces it never takes it for a leftover.
  void readingNamedAsALeftover() {
    const QTemporaryDir temporary(testsupport::tempDir() + "/XXXXXX");
    const QString path = temporary.path() + "/.auravane-Ab12Cd";
    writeBytes(path, "an earlier reading");
    QCOMPARE(platform::replaceFile(path, EncodedLinesFile::encode(kReading)), SaveOutcome::Saved);
    QCOMPARE(readAll(path), EncodedLinesFile::encode(kReading));
    QCOMPARE(QDir(temporary.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{".auravane-Ab12Cd"});
  }
};

AURAVANE_MODEL_TEST_MAIN(TestLeftovers)
#include "test_leftovers.moc"
