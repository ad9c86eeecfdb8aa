#include <sys/stat.h>
#include <QElapsedTimer>
#include <QFile>
#include <optional>

#include "filefixtures.h"
#include "numerology/NumerologyReadingFile.h"
#include "platform/Cp1252.h"
#include "platform/ReplaceFile.h"
#include "shell/EncodedLinesFile.h"
#include "shell/modTextEncoding.h"
#include "tarot/TarotReadingFile.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"
#include "testsupport_core.h"

using platform::SaveOutcome;
using namespace filefixtures;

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
};

AURAVANE_MODEL_TEST_MAIN(TestEncodedLines)
#include "test_encoded_lines.moc"
