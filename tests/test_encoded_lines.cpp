#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <vector>

#include "numerology/NumerologyReadingFile.h"
#include "platform/Cp1252.h"
#include "platform/ReplaceFile.h"
#include "shell/EncodedLinesFile.h"
#include "shell/modTextEncoding.h"
#include "tarot/TarotReadingFile.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"
#include "testsupport_core.h"

using platform::SaveOutcome;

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

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

// Each mode's save, the bytes it writes and whether its reader takes the
// file back.
struct ModeFile {
  QString extension;
  std::function<SaveOutcome(const QString&)> save;
  QByteArray bytes;
  std::function<bool(const QString&)> opens;
};

ModeFile modeFile(const QString& mode) {
  if (mode == QLatin1String("tarot")) {
    const TarotReadingFile::Reading r{"Three Cards", "m", {12, 0, 77}, {77}};
    return {"lqs", [r](const QString& p) { return TarotReadingFile::save(p, r); },
            TarotReadingFile::encode(r),
            [](const QString& p) { return TarotReadingFile::load(p).has_value(); }};
  }
  if (mode == QLatin1String("numerology")) {
    numerology::NumerologyReading r{"ANNA", "", "LEE", "7", "March", "1984"};
    return {"num", [r](const QString& p) { return NumerologyReadingFile::save(p, r); },
            NumerologyReadingFile::encode(r),
            [r](const QString& p) { return NumerologyReadingFile::load(p) == r; }};
  }
  const tarotnumerology::Reading r{"Ann Lee", "31", "December", "2050"};
  return {"tnm", [r](const QString& p) { return TarotNumerologyReadingFile::save(p, r); },
          TarotNumerologyReadingFile::encode(r),
          [r](const QString& p) { return TarotNumerologyReadingFile::load(p) == r; }};
}

const QStringList kReading = {QStringLiteral("Anna"),   QString(),
                              QStringLiteral("Larsen"), QStringLiteral("March"),
                              QStringLiteral("7"),      QStringLiteral("1984")};
// People other than the one running the tests: IDs that no account on the
// machine has, so that a fault could harm no one's files.
constexpr uid_t kOtherPerson = 47110;
constexpr uid_t kGroupMember = 47111;
constexpr gid_t kSharedGroup = 47112;
constexpr uid_t kStranger = 47113;

bool idsUnused() {
  for (const uid_t id : {kOtherPerson, kGroupMember, kSharedGroup, kStranger})
    if (::getpwuid(id) || ::getgrgid(id)) return false;
  return true;
}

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

struct stat lstatOf(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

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

class TestEncodedLines : public QObject {
  Q_OBJECT
 private slots:
  void init() { testsupport::resetModel(); }

  void lineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("CR LF") << QByteArray("\xB6\r\n\xB7\r\n") << QStringList{"a", "b"};
    QTest::newRow("CR") << QByteArray("\xB6\r\xB7\r") << QStringList{"a", "b"};
    QTest::newRow("LF") << QByteArray("\xB6\n\xB7\n") << QStringList{"a", "b"};
    QTest::newRow("mixed, last line open")
        << QByteArray("\xB6\r\n\xB7\r\xB8\n\xB9") << QStringList{"a", "b", "c", "d"};
    // A blank field is a line of its own, whichever line end follows it.
    QTest::newRow("empty lines kept")
        << QByteArray("\xB6\r\n\r\n\xB7\n\n\r\r") << QStringList{"a", "", "b", "", "", ""};
  }
  void lineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(EncodedLinesFile::decode(bytes), lines);
  }

  // Every line goes through the encoding and ends in CR LF; reading gives
  // the same lines back, blank ones included.
  void roundTrip() {
    const QByteArray bytes = EncodedLinesFile::encode(kReading);
    QVERIFY(bytes.startsWith(platform::cp1252::toBytes(modTextEncoding::EncodeText("Anna")) +
                             "\r\n\r\n"));
    QCOMPARE(bytes.count("\r\n"), 6);
    QCOMPARE(EncodedLinesFile::decode(bytes), kReading);
    const QString path = testsupport::tempDir() + "/round.txt";
    QCOMPARE(platform::replaceFile(path, bytes), SaveOutcome::Saved);
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(EncodedLinesFile::read(path), std::optional<QStringList>(kReading));
  }

  // The characters a line cannot keep are whole code points, each once, and
  // a message names each so that a person sees it: itself when it shows on
  // its own, its code when it is invisible or joins the letter before it.
  void unkeptCharactersNamed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unkept");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("saved");  // the line as it reads back
    QTest::newRow("all kept, code 170 the highest")
        << QString::fromUtf8("Ann Lee \u00AA") << QString() << QStringList()
        << QString::fromUtf8("Ann Lee \u00AA");
    QTest::newRow("accented letters above 170, each once")
        << QString::fromUtf8("Zo\u00EB \u00EBam\u00AB") << QString::fromUtf8("\u00EB\u00AB")
        << QStringList{QString::fromUtf8("\u00EB"), QString::fromUtf8("\u00AB")} << "Zo am";
    QTest::newRow("emoji: one character, not two halves")
        << QString::fromUtf8("Ann \U0001F600\U0001F600") << QString::fromUtf8("\U0001F600")
        << QStringList{QString::fromUtf8("\U0001F600")} << "Ann";
    QTest::newRow("right-to-left mark by its code")
        << QString::fromUtf8("Ann\u200F Lee") << QString::fromUtf8("\u200F")
        << QStringList{"U+200F"} << "Ann Lee";
    QTest::newRow("joining accent after its letter: the letter is kept")
        << QString::fromUtf8("Zoe\u0301") << QString::fromUtf8("\u0301") << QStringList{"U+0301"}
        << "Zoe";
    QTest::newRow("wide blank and zero-width joiner")
        << QString::fromUtf8("A\u2003B\u200DC") << QString::fromUtf8("\u2003\u200D")
        << QStringList{"U+2003", "U+200D"} << "ABC";
    QTest::newRow("a letter beyond the first 65,536")
        << QString::fromUtf8("\U00010400x") << QString::fromUtf8("\U00010400")
        << QStringList{QString::fromUtf8("\U00010400")} << "x";
    // A control character would bring a line end into the value, or one
    // the readers refuse: each is named by its code and never written.
    QTest::newRow("line ends and a tab")
        << QStringLiteral("ANN\r\nLEE\t\n") << QStringLiteral("\r\n\t")
        << QStringList{"U+000D", "U+000A", "U+0009"} << "ANNLEE";
    QTest::newRow("DEL and the controls above 127, in the code page or not")
        << (QStringLiteral("A") + QChar(0x7F) + QStringLiteral(" B") + QChar(0x85) +
            QStringLiteral("C") + QChar(0x81))
        << (QString(QChar(0x7F)) + QChar(0x85) + QChar(0x81))
        << QStringList{"U+007F", "U+0085", "U+0081"} << "A BC";
    QTest::newRow("a half without its partner")
        << (QStringLiteral("A") + QChar(0xD83D) + QStringLiteral("B")) << QString(QChar(0xD83D))
        << QStringList{"U+D83D"} << "AB";
    // A decoder would take U+FEFF for a byte-order mark and drop it from
    // the message; it is left out all the same, and named.
    QTest::newRow("zero-width no-break space, alone and within")
        << (QChar(0xFEFF) + QStringLiteral("Ann") + QChar(0xFEFF) + QStringLiteral(" Lee"))
        << QString(QChar(0xFEFF)) << QStringList{"U+FEFF"} << "Ann Lee";
    // Names of nothing the file keeps: every character is named, and
    // nothing is saved.
    QTest::newRow("Cyrillic") << QString::fromUtf8("ИВАН") << QString::fromUtf8("ИВАН")
                              << QStringList{QString::fromUtf8("И"), QString::fromUtf8("В"),
                                             QString::fromUtf8("А"), QString::fromUtf8("Н")}
                              << "";
    QTest::newRow("Chinese") << QString::fromUtf8("王芳") << QString::fromUtf8("王芳")
                             << QStringList{QString::fromUtf8("王"), QString::fromUtf8("芳")} << "";
    QTest::newRow("Greek, a letter twice")
        << QString::fromUtf8("ΕΛΕΝΗ") << QString::fromUtf8("ΕΛΝΗ")
        << QStringList{QString::fromUtf8("Ε"), QString::fromUtf8("Λ"), QString::fromUtf8("Ν"),
                       QString::fromUtf8("Η")}
        << "";
    QTest::newRow("invisible characters and a wide blank")
        << QString::fromUtf8("\u200B\u200F\u3000") << QString::fromUtf8("\u200B\u200F\u3000")
        << QStringList{"U+200B", "U+200F", "U+3000"} << "";
    QTest::newRow("Cyrillic beside Latin letters")
        << QString::fromUtf8("Иван Smith") << QString::fromUtf8("Иван")
        << QStringList{QString::fromUtf8("И"), QString::fromUtf8("в"), QString::fromUtf8("а"),
                       QString::fromUtf8("н")}
        << "Smith";
  }
  void unkeptCharactersNamed() {
    QFETCH(QString, text);
    QFETCH(QString, unkept);
    QFETCH(QStringList, names);
    QFETCH(QString, saved);
    QCOMPARE(EncodedLinesFile::unkeptCharacters(text), unkept);
    QCOMPARE(EncodedLinesFile::namedCharacters(unkept), names);
    // What is saved is the text without exactly those characters.
    QCOMPARE(EncodedLinesFile::decode(EncodedLinesFile::encode({text})), QStringList{saved});
    QCOMPARE(EncodedLinesFile::keptText(text), saved);
  }

  // Every mode's file answers which characters of a reading it cannot
  // keep, over all the values it writes, each once in the order they first
  // stand; and what it writes is the reading without exactly those.
  void everyFileNamesWhatItCannotKeep_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("unkept");
    QTest::newRow("tarot") << "tarot" << QString::fromUtf8("\u00EB\U0001F600");
    QTest::newRow("numerology") << "numerology" << QString::fromUtf8("\U0001F600\u00CB\u200F");
    QTest::newRow("tarot numerology") << "tarot numerology" << QString::fromUtf8("\u200F\u00EB");
    QTest::newRow("all kept") << "all kept" << QString();
  }
  void everyFileNamesWhatItCannotKeep() {
    QFETCH(QString, mode);
    QFETCH(QString, unkept);
    const auto text = [](const char* utf8) { return QString::fromUtf8(utf8); };
    if (mode == "tarot") {
      const TarotReadingFile::Reading r{text("Thr\u00EBe \U0001F600\u00EB"), "m", {1, 2, 3}, {2}};
      QCOMPARE(TarotReadingFile::unkeptCharacters(r), unkept);
      QCOMPARE(TarotReadingFile::decode(TarotReadingFile::encode(r))->spreadName, text("Thre"));
    } else if (mode == "numerology") {
      const numerology::NumerologyReading r{text("ANN\U0001F600"),
                                            text("L\u00CBE"),
                                            text("LEE\u200F\U0001F600"),
                                            "7",
                                            "March",
                                            "1984"};
      QCOMPARE(NumerologyReadingFile::unkeptCharacters(r), unkept);
      const numerology::NumerologyReading kept{"ANN", "LE", "LEE", "7", "March", "1984"};
      QCOMPARE(NumerologyReadingFile::decode(NumerologyReadingFile::encode(r)), kept);
    } else if (mode == "tarot numerology") {
      const tarotnumerology::Reading r{text("Ann\u200F Zo\u00EB"), "31", "December", "2050"};
      QCOMPARE(TarotNumerologyReadingFile::unkeptCharacters(r), unkept);
      const tarotnumerology::Reading kept{"Ann Zo", "31", "December", "2050"};
      QCOMPARE(TarotNumerologyReadingFile::decode(TarotNumerologyReadingFile::encode(r)), kept);
    } else {
      QCOMPARE(TarotReadingFile::unkeptCharacters({"Three Cards", "m", {1, 2, 3}, {}}), unkept);
      QCOMPARE(NumerologyReadingFile::unkeptCharacters({"ANN", "", "LEE", "7", "March", "1984"}),
               unkept);
      QCOMPARE(TarotNumerologyReadingFile::unkeptCharacters({"Ann Lee", "31", "December", "2050"}),
               unkept);
    }
  }

  // A saved name is trimmed once the characters its file cannot keep are
  // gone, so that no blank stays at an end that stood beside them; a name of
  // kept characters keeps its bytes, inner blanks and all. Each mode's file
  // opens again with the kept name (the tarot file holds no name: its spread
  // line goes the same way).
  void namesTrimmedOnceUnkeptCharactersAreGone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kept");
    QTest::newRow("another script first") << QString::fromUtf8("Иван Smith") << "Smith";
    QTest::newRow("another script last") << QString::fromUtf8("Smith Иван") << "Smith";
    QTest::newRow("emoji at both ends, blanks around")
        << QString::fromUtf8(" \U0001F600 Ann  Lee\t\u200F ") << "Ann  Lee";
    QTest::newRow("nothing kept") << QString::fromUtf8("Иван Петров") << "";
    QTest::newRow("all kept, inner blanks")
        << QString::fromUtf8("Ann  Lee \u00AA") << "Ann  Lee \u00AA";
  }
  void namesTrimmedOnceUnkeptCharactersAreGone() {
    QFETCH(QString, name);
    QFETCH(QString, kept);
    QCOMPARE(EncodedLinesFile::keptText(name), kept);
    QCOMPARE(EncodedLinesFile::encode({name}),
             platform::cp1252::toBytes(modTextEncoding::EncodeText(kept)) + "\r\n");
    const QString path = testsupport::tempDir() + "/trimmed.";
    const numerology::NumerologyReading num{name, name, name, "7", "March", "1984"};
    QCOMPARE(NumerologyReadingFile::save(path + "num", num), SaveOutcome::Saved);
    QCOMPARE(NumerologyReadingFile::load(path + "num"),
             (numerology::NumerologyReading{kept, kept, kept, "7", "March", "1984"}));
    QCOMPARE(TarotNumerologyReadingFile::save(path + "tnm", {name, "31", "December", "2050"}),
             SaveOutcome::Saved);
    QCOMPARE(TarotNumerologyReadingFile::load(path + "tnm"),
             (tarotnumerology::Reading{kept, "31", "December", "2050"}));
    const QString spread = "Three Cards " + EncodedLinesFile::unkeptCharacters(name);
    QCOMPARE(TarotReadingFile::save(path + "lqs", {spread, "m", {1, 2, 3}, {}}),
             SaveOutcome::Saved);
    QCOMPARE(TarotReadingFile::load(path + "lqs")->spreadName, QStringLiteral("Three Cards"));
  }

  // What is not a regular file of a sensible size is refused, and at once:
  // a named pipe without a writer must not hold the reader.
  void readRefuses() {
    const QString dir = testsupport::tempDir();
    QVERIFY(!EncodedLinesFile::read(dir + "/missing.txt"));
    QVERIFY(!EncodedLinesFile::read(dir));
    const QString fifo = dir + "/pipe";
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QElapsedTimer t;
    t.start();
    QVERIFY(!EncodedLinesFile::read(fifo));
    QVERIFY(t.elapsed() < 5000);

    const QString big = dir + "/big.txt";
    writeBytes(big, QByteArray(100, '\xB6'));
    QVERIFY(EncodedLinesFile::read(big, 100));
    QVERIFY(!EncodedLinesFile::read(big, 99));
  }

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
    QCOMPARE(saved, SaveOutcome::NothingWritten);
    QCOMPARE(readAll(path), old);
    // Nothing is left behind beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
  }

  void failedWriteWithoutFolder() {
    QCOMPARE(platform::replaceFile(testsupport::tempDir() + "/no/such/folder/x.txt",
                                   EncodedLinesFile::encode(kReading)),
             SaveOutcome::NothingWritten);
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
    QCOMPARE(saved, SaveOutcome::NothingWritten);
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
    // "replaced", "refused"; "another's": refused as another person's file;
    // "another group's": refused as one's own file of a group one is not in;
    // "unconfirmed": replaced, but not known to be on the disk
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<qint64>("room");  // the most a file may hold while it is saved; -1: no end
    QTest::addColumn<QString>("failingSync");  // "", "folder", "file", "file, once"
    QTest::newRow("a 444 file of one's own") << "me"
                                             << "mine" << 0444 << "me"
                                             << "refused" << qint64(-1) << "";
    QTest::newRow("a 000 file of one's own") << "me"
                                             << "mine" << 0000 << "me"
                                             << "refused" << qint64(-1) << "";
    QTest::newRow("a 040 file of one's own") << "me"
                                             << "mine" << 0040 << "me"
                                             << "refused" << qint64(-1) << "";
    QTest::newRow("600 kept exactly") << "me"
                                      << "mine" << 0600 << "me"
                                      << "replaced" << qint64(-1) << "";
    QTest::newRow("set-user, set-group and sticky bits") << "me"
                                                         << "mine" << 07764 << "me"
                                                         << "replaced" << qint64(-1) << "";
    QTest::newRow("another person's 644, saved by a stranger") << "another person"
                                                               << "mine" << 0644 << "a stranger"
                                                               << "refused" << qint64(-1) << "";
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
                                                    << "refused" << qint64(-1) << "file";
    QTest::newRow("600, the new file's sync fails once") << "me"
                                                         << "mine" << 0600 << "me"
                                                         << "refused" << qint64(-1) << "file, once";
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

    QCOMPARE(saved, outcome == "refused"           ? SaveOutcome::NothingWritten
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
             end.isEmpty() ? SaveOutcome::NothingWritten : SaveOutcome::Saved);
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
             saved ? SaveOutcome::Saved : SaveOutcome::NothingWritten);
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
    QCOMPARE(platform::replaceFile(dir + "/folder.txt", bytes), SaveOutcome::NothingWritten);
    QVERIFY(QFileInfo(dir + "/folder.txt").isDir());
    QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"folder.txt", "kept.txt", "link.txt", "made.txt"}));
  }
};

AURAVANE_MODEL_TEST_MAIN(TestEncodedLines)
#include "test_encoded_lines.moc"
