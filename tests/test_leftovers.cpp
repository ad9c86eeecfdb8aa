#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <csignal>

#include "filefixtures.h"
#include "platform/ReplaceFile.h"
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

}  // namespace

class TestLeftovers : public QObject {
  Q_OBJECT
 private slots:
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
