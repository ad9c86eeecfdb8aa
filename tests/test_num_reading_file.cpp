/*
 * Checks the numerology reading file, which holds six lines (first, middle and last name, month,
 * day, year), each character stored as its code page 1252 code plus 85 and each line ended by CR
 * LF. Rows test encode against bytes built separately, then save to disk, read the raw file back
 * and load it to compare with the original reading. Other rows cover which characters are reported
 * as unkept and dropped, which byte layouts decode or are refused, and how load and save react to
 * missing, oversized or unwritable paths.
 */
#include <QDir>
#include <QFile>

#include <QTest>

#include "numerology/NumerologyReadingFile.h"
#include "platform/Cp1252.h"
#include "testsupport_core.h"

using numerology::NumerologyReading;
// Registering the type lets it serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(NumerologyReading)

namespace {

// One encoded line of a reading file: each byte its character's code + 85.
QByteArray encodedLine(const QString& plain) {
  // Builds expected bytes apart from the encoder, so the tests compare two separate encodings. For
  // example, 'A' (code 65) becomes byte 150.
  QByteArray out;
  for (QChar c : plain) out += char(platform::cp1252::toCode(c) + 85);
  return out + "\r\n";
}

QByteArray readAll(const QString& path) {
  QFile f(path);
  // A file that cannot be opened yields an empty array, so a later comparison fails instead of
  // stopping the run.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  // Checking the count against the full size makes a short write fail the test.
  QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

NumerologyReading reading(const QString& first, const QString& middle, const QString& last,
                          const QString& month, const QString& day, const QString& year) {
  NumerologyReading r;
  r.firstName = first;
  r.middleName = middle;
  r.lastName = last;
  r.month = month;
  r.day = day;
  r.year = year;
  return r;
}

const NumerologyReading& ann() {
  // The function-local static is built on first call and then shared by every row that uses it.
  static const NumerologyReading r = reading("ANN", "", "LEE", "August", "6", "1979");
  return r;
}

}  // namespace

class TestNumReadingFile : public QObject {
  Q_OBJECT
 private slots:
  // The six lines, byte for byte: each character's code plus 85, CR LF after
  // every line, an empty middle name an empty line.
  void bytes_data() {
    QTest::addColumn<NumerologyReading>("r");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty middle name")
        << ann()
        << QByteArray(
               "\x96\xa3\xa3\r\n\r\n\xa1\x9a\x9a\r\n\x96\xca\xbc\xca\xc8\xc9\r\n\x8b\r\n"
               "\x86\x8e\x8c\x8e\r\n");
    QTest::newRow("middle name, hyphen, apostrophe, lower case")
        << reading("mary-ann", "O'NEIL", "SMITH", "December", "31", "2050")
        << (encodedLine("mary-ann") + encodedLine("O'NEIL") + encodedLine("SMITH") +
            encodedLine("December") + encodedLine("31") + encodedLine("2050"));
    // QChar(0xAA) is code 170, and 170 + 85 = 255, the largest byte value; code 171 is the first
    // that unkeptCharacters reports.
    QTest::newRow("highest kept code")
        << reading(QString(QChar(0xAA)), "~", "Z", "May", "1", "1900")
        << (QByteArray("\xff\r\n") + QByteArray("\xd3\r\n") + encodedLine("Z") +
            encodedLine("May") + encodedLine("1") + encodedLine("1900"));
  }
  void bytes() {
    QFETCH(NumerologyReading, r);
    QFETCH(QByteArray, expected);
    // The same bytes are checked three ways: encode in memory, the file save writes, and a load
    // that must compare equal to the input reading.
    QCOMPARE(NumerologyReadingFile::encode(r), expected);
    const QString path = testsupport::tempDir() + "/bytes.num";
    QCOMPARE(NumerologyReadingFile::save(path, r), platform::SaveOutcome::Saved);
    QCOMPARE(readAll(path), expected);
    const auto back = NumerologyReadingFile::load(path);
    QVERIFY(back);
    QVERIFY(*back == r);
  }

  // The file keeps the names trimmed of blanks; the date as the lists give it.
  void savesTrimmedNames() {
    // A middle name of only a blank trims to nothing and so encodes as an empty line.
    const NumerologyReading typed = reading("  MARY ", " ", "SMITH  ", "May", "1", "1900");
    QCOMPARE(NumerologyReadingFile::encode(typed),
             NumerologyReadingFile::encode(reading("MARY", "", "SMITH", "May", "1", "1900")));
  }

  // Characters the file cannot keep are named once each, in order; the saved
  // bytes simply leave them out.
  void unkeptCharacters_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("unkept");
    QTest::newRow("all kept") << "JOHN"
                              << "";
    // É occurs twice in the name but is expected once, since each unkept character is named only
    // once.
    QTest::newRow("above 170") << QString::fromUtf8("JOSÉ ÉLAN") << QString::fromUtf8("É");
    QTest::newRow("171 is the first lost") << QString(QChar(0xAB)) << QString(QChar(0xAB));
    // Characters with no code page 1252 code at all are reported the same way as those above 170.
    QTest::newRow("outside the code page")
        << QString::fromUtf8("ŁUKASZ Ωß") << QString::fromUtf8("ŁΩß");
  }
  void unkeptCharacters() {
    QFETCH(QString, first);
    QFETCH(QString, unkept);
    NumerologyReading r = ann();
    r.firstName = first;
    QCOMPARE(NumerologyReadingFile::unkeptCharacters(r), unkept);
    const auto back = NumerologyReadingFile::decode(NumerologyReadingFile::encode(r));
    QVERIFY(back);
    QString kept = first;
    // Removing the unkept characters can leave edge blanks. For example, "ŁUKASZ Ωß" becomes
    // "UKASZ ", and trimming that gives "UKASZ", the name the decoded file holds.
    for (QChar c : unkept) kept.remove(c);
    QCOMPARE(back->firstName, kept.trimmed());  // trimmed once they are gone
  }

  // What a file may hold and still open, and what is refused.
  void decode_data() {
    const QByteArray names = encodedLine("ANN") + encodedLine("") + encodedLine("LEE");
    const QByteArray date = encodedLine("August") + encodedLine("6") + encodedLine("1979");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("first");
    QTest::newRow("as saved") << names + date << true << "ANN";
    QByteArray lf = names + date;
    lf.replace("\r\n", "\n");
    QTest::newRow("LF line ends") << lf << true << "ANN";
    QByteArray cr = names + date;
    cr.replace("\r\n", "\r");
    QTest::newRow("CR line ends") << cr << true << "ANN";
    QByteArray lastOpen = names + date;
    // Dropping the last two bytes removes the CR LF after the year.
    lastOpen.chop(2);
    QTest::newRow("no line end after the year") << lastOpen << true << "ANN";
    QTest::newRow("lines after the sixth ignored")
        << names + date + encodedLine("EXTRA") << true << "ANN";
    QTest::newRow("empty first name still opens")
        << encodedLine("") + encodedLine("") + encodedLine("LEE") + date << true << "";
    QTest::newRow("empty file") << QByteArray() << false << "";
    QTest::newRow("names only") << names << false << "";
    QTest::newRow("five lines") << names + encodedLine("August") + encodedLine("6") << false << "";
    QTest::newRow("month in lower case")
        << names + encodedLine("august") + encodedLine("6") + encodedLine("1979") << false << "";
    QTest::newRow("day with a leading zero")
        << names + encodedLine("August") + encodedLine("06") + encodedLine("1979") << false << "";
    QTest::newRow("day 32") << names + encodedLine("August") + encodedLine("32") +
                                   encodedLine("1979")
                            << false << "";
    QTest::newRow("year 1899") << names + encodedLine("August") + encodedLine("6") +
                                      encodedLine("1899")
                               << false << "";
    QTest::newRow("day with a blank")
        << names + encodedLine("August") + encodedLine(" 6") + encodedLine("1979") << false << "";
    // Unshifted text is refused, so a file counts as a reading only in its encoded form.
    QTest::newRow("plain text, not encoded")
        << QByteArray("ANN\r\n\r\nLEE\r\nAugust\r\n6\r\n1979\r\n") << false << "";
    // The length is given explicitly because the literal holds NUL bytes, which would otherwise
    // end it early.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << false << "";
  }
  void decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(QString, first);
    const auto r = NumerologyReadingFile::decode(bytes);
    // decode returns a value that tests false when refused, so its truth must match the row's
    // expectation.
    QCOMPARE(bool(r), opens);
    if (r) {
      QCOMPARE(r->firstName, first);
      // Every row that opens uses LEE and August, so these fixed checks hold for all of them.
      QCOMPARE(r->lastName, QStringLiteral("LEE"));
      QCOMPARE(r->month, QStringLiteral("August"));
    }
  }

  // Files that cannot be read whole are refused without reading them.
  void loadRefuses() {
    const QString dir = testsupport::tempDir();
    QVERIFY(!NumerologyReadingFile::load(dir + "/missing.num"));
    QVERIFY(QDir(dir).mkpath("folder.num"));
    QVERIFY(!NumerologyReadingFile::load(dir + "/folder.num"));
    QByteArray big = NumerologyReadingFile::encode(ann());
    // Padding by kMaxFileSize puts the file over the limit even though it begins with a valid
    // reading, so the refusal rests on size alone.
    big += QByteArray(NumerologyReadingFile::kMaxFileSize, 'x');
    writeFile(dir + "/big.num", big);
    QVERIFY(!NumerologyReadingFile::load(dir + "/big.num"));
  }

  // A save that cannot write says so and leaves nothing behind.
  void saveFailure() {
    const QString dir = testsupport::tempDir();
    // A plain file standing where a folder is expected gets the same FolderMissing outcome as a
    // path whose folders do not exist.
    writeFile(dir + "/plainfile", "x");
    QCOMPARE(NumerologyReadingFile::save(dir + "/plainfile/inside.num", ann()),
             platform::SaveOutcome::FolderMissing);
    QCOMPARE(NumerologyReadingFile::save(dir + "/no/such/folder/r.num", ann()),
             platform::SaveOutcome::FolderMissing);
  }
};

AURAVANE_MODEL_TEST_MAIN(TestNumReadingFile)
#include "test_num_reading_file.moc"
