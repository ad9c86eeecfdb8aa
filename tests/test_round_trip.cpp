// Every reading the windows can make - by typing, pasting or opening - is
// saved and opened again to the same reading, or its save asks first and
// names what it leaves out; and what cannot be shown whole is never cut
// without a word.
#include <QFile>

#include "numerology/NumerologyReadingFile.h"
#include "numfixtures.h"
#include "shell/EncodedLinesFile.h"
#include "tarot/TarotReadingFile.h"
#include "tarot/TarotReadingState.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"
#include "tarot_numerology/TarotNumerologyState.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "tarot_numerology/frmTarotNumerologySave.h"

using namespace numfixtures;
using platform::Forms;
using testsupport::fakes;

Q_DECLARE_METATYPE(numerology::NumerologyReading)

namespace {

QString tempPath(const QString& name) { return testsupport::tempDir() + QLatin1Char('/') + name; }

// Numerology: the reading of the page's "&Next", saved from the Life Path
// window.
void saveNumerology(frmKestrune* c, const QString& path) {
  fakes().saveChoices.push_back(path);
  QVERIFY(whileModal<frmKestruneSoftwareDisplay>([c] { c->cmdLifePath->click(); },
                                                  [](frmKestruneSoftwareDisplay* w) { w->cmdSave->click(); }));
}

// Opens a saved numerology reading from the input page, which first holds
// another reading.
frmKestruneSoftwareMain* openNumerology(const QString& path) {
  frmKestruneSoftwareMain* page = openInputPage();
  fill(page, "OTHER", "", "PERSON", "May", "1", "2000");
  fakes().openChoices.push_back(path);
  page->cmdOpen->click();
  return page;
}

frmTarotNumerologyMain* openTnForm() {
  Forms::get<frmMDI>()->show();
  Forms::get<frmMDI>()->cmdSelectOption[2]->click();
  return Forms::find<frmTarotNumerologyMain>();
}

// Tarot numerology: a reading of the form, saved from the report window.
void saveTarotNumerology(const QString& name, const QString& path, const QString& day = "31",
                         const QString& month = "September", const QString& year = "2050") {
  frmTarotNumerologyMain* f = openTnForm();
  QVERIFY(f);
  f->txtName->setText(name);
  f->cboDate->setCurrentText(day);
  f->cboMonth->setCurrentText(month);
  f->cboYear->setCurrentText(year);
  f->cmdProceed->click();
  QVERIFY(Forms::isLoaded<frmTarotNumerologyDisplay>());
  fakes().saveChoices.push_back(path);
  Forms::get<frmTarotNumerologySave>()->cmdSave->click();
  Forms::unload<frmTarotNumerologySave>();
}

frmTarotNumerologyMain* openTarotNumerology(const QString& path) {
  frmTarotNumerologyMain* f = openTnForm();
  f->txtName->setText(QStringLiteral("Other Person"));
  fakes().openChoices.push_back(path);
  f->cmdOpen->click();
  return f;
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

QByteArray line(const QString& plain) { return EncodedLinesFile::encode({plain}); }

}  // namespace

class TestRoundTrip : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    reset();
    tarotState() = TarotReadingState();
  }

  // The largest reading each mode's Save can write opens again: names of
  // the most characters a name box holds, the longest date, the tarot
  // spread of the most cards with every card reversed.
  void largestReadingOpensAgain_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("numerology") << "num";
    QTest::newRow("tarot numerology") << "tnm";
    QTest::newRow("tarot") << "lqs";
  }
  void largestReadingOpensAgain() {
    QFETCH(QString, mode);
    const int longest = EncodedLinesFile::kLongestName;
    const QString path = tempPath(QStringLiteral("largest.") + mode);
    if (mode == QLatin1String("num")) {
      frmKestrune* c = openChooser(QString(longest, 'A'), QString(longest, 'B'), QString(longest, 'C'),
                                   "September", "31", "2050");
      QVERIFY(c);
      const numerology::NumerologyReading saved = numerologyState().reading();
      saveNumerology(c, path);
      QCOMPARE(QFileInfo(path).size(), qint64(3 * (longest + 2) + 11 + 4 + 6));
      QVERIFY(QFileInfo(path).size() > 64 * 1024);
      Forms::unload<frmKestrune>();
      frmKestruneSoftwareMain* page = openNumerology(path);
      QVERIFY2(fakes().boxes.isEmpty(), qPrintable(fakes().boxes.value(0).text));
      QVERIFY(Forms::isLoaded<frmKestrune>());
      QCOMPARE(page->txtLastName->text().size(), longest);
      QVERIFY(numerologyState().reading() == saved);
    } else if (mode == QLatin1String("tnm")) {
      const QString name = QString(longest, 'Z');
      saveTarotNumerology(name, path);
      QCOMPARE(QFileInfo(path).size(), qint64(longest + 2 + 4 + 11 + 6));
      openTarotNumerology(path);
      QVERIFY2(fakes().boxes.isEmpty(), qPrintable(fakes().boxes.value(0).text));
      QCOMPARE(tnState().TNName, name);
      QCOMPARE(tnState().TNBirthDate, QStringLiteral("31 September 2050"));
    } else {
      TarotReadingState& s = tarotState();
      s.strSpreadName = QStringLiteral("The Romany/ Gypsy Spread");
      s.strDeckLetter = QStringLiteral("m");
      s.blnManualMode = true;
      for (int c = 57; c < 78; ++c) s.lngChosenCards.append(c);
      for (int c = 77; c >= 57; --c) s.lngReversedCards.append(c);
      fakes().saveChoices.push_back(path);
      frmMDI* m = Forms::get<frmMDI>();
      m->querentStrip()->show();
      m->cmdSave->click();
      QVERIFY(fakes().boxes.isEmpty());
      const auto back = TarotReadingFile::load(path);
      QVERIFY(back);
      QCOMPARE(int(back->cards.size()), 21);
      QCOMPARE(int(back->reversed.size()), 21);
      QCOMPARE(back->reversed.front(), 77);
      QCOMPARE(back->spreadName, s.strSpreadName);
    }
  }

  // A saved name longer than its box holds is refused whole, with the
  // file message, and nothing on the page changes; at the box's length it
  // opens (above).
  void nameLongerThanItsBoxIsRefused_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("line");  // the name line that is too long
    QTest::newRow("numerology, first name") << "num" << 0;
    QTest::newRow("numerology, middle name") << "num" << 1;
    QTest::newRow("numerology, last name") << "num" << 2;
    QTest::newRow("tarot numerology") << "tnm" << 0;
  }
  void nameLongerThanItsBoxIsRefused() {
    QFETCH(QString, mode);
    QFETCH(int, line);
    const QString tooLong(EncodedLinesFile::kLongestName + 1, 'A');
    const QString path = tempPath(QStringLiteral("overlong.") + mode);
    if (mode == QLatin1String("num")) {
      QStringList names = {"ANN", "", "LEE"};
      names[line] = tooLong;
      writeBytes(path, EncodedLinesFile::encode(names + QStringList{"August", "6", "1979"}));
      frmKestruneSoftwareMain* page = openNumerology(path);
      QCOMPARE(page->txtFirstName->text(), QStringLiteral("OTHER"));
      QCOMPARE(page->txtMiddleName->text(), QString());
      QCOMPARE(page->txtLastName->text(), QStringLiteral("PERSON"));
      QCOMPARE(page->cboMonth->currentText(), QStringLiteral("May"));
      QVERIFY(!Forms::isLoaded<frmKestrune>());
    } else {
      writeBytes(path, EncodedLinesFile::encode({tooLong, "6", "August", "1979"}));
      frmTarotNumerologyMain* f = openTarotNumerology(path);
      QCOMPARE(f->txtName->text(), QStringLiteral("Other Person"));
      QCOMPARE(f->cboMonth->currentText(), QStringLiteral("January"));
      QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
    }
    QCOMPARE(fakes().boxes.size(), 1);
    QCOMPARE(fakes().boxes[0].text, QStringLiteral("Please Check The File."));
    QCOMPARE(fakes().boxes[0].style, int(platform::vbCritical));
  }
};

AURAVANE_TEST_MAIN(TestRoundTrip)
#include "test_round_trip.moc"
