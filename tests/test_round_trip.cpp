// Every reading the windows can make - by typing, pasting or opening - is
// saved and opened again to the same reading, or its save asks first and
// names what it leaves out; and what cannot be shown whole is never cut
// without a word.
#include <QFile>
#include <QPlainTextEdit>

#include "numerology/NumerologyReadingFile.h"
#include "numfixtures.h"
#include "platform/TextBoxes.h"
#include "shell/EncodedLinesFile.h"
#include "shell/frmExitScreen.h"
#include "tarot/TarotReadingFile.h"
#include "tarot/TarotReadingState.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"
#include "tarot_numerology/TarotNumerologyState.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "tarot_numerology/frmTarotNumerologySave.h"

using namespace numfixtures;
using platform::Forms;
using testsupport::fakes;

// Registers the numerology reading type with Qt's meta-type system so values of it can be carried
// in a QVariant.
Q_DECLARE_METATYPE(numerology::NumerologyReading)

namespace {

QString tempPath(const QString& name) { return testsupport::tempDir() + QLatin1Char('/') + name; }

// Numerology: the reading of the page's "&Next", saved from the Life Path
// window.
void saveNumerology(frmKestrune* c, const QString& path) {
  // Queued before the click, so the faked save dialog answers with this path.
  fakes().saveChoices.push_back(path);
  // The Life Path window opens as a modal window; the save is clicked while it is up.
  QVERIFY(whileModal<frmKestruneSoftwareDisplay>(
      [c] { c->cmdLifePath->click(); },
      [](frmKestruneSoftwareDisplay* w) { w->cmdSave->click(); }));
}

// Opens a saved numerology reading from the input page, which first holds
// another reading.
frmKestruneSoftwareMain* openNumerology(const QString& path) {
  frmKestruneSoftwareMain* page = openInputPage();
  // The page holds another reading first, so a refused open can be seen to leave OTHER, PERSON and
  // May in place.
  fill(page, "OTHER", "", "PERSON", "May", "1", "2000");
  fakes().openChoices.push_back(path);
  page->cmdOpen->click();
  return page;
}

// Option 2 of the main window opens the tarot-numerology form; find returns null if it did not
// come up.
frmTarotNumerologyMain* openTnForm() {
  Forms::get<frmMDI>()->show();
  Forms::get<frmMDI>()->cmdSelectOption[2]->click();
  return Forms::find<frmTarotNumerologyMain>();
}

// Tarot numerology: a reading of the form, saved from the report window.
void saveTarotNumerology(const QString& name, const QString& path, const QString& day = "31",
                         const QString& month = "September", const QString& year = "2050") {
  // The default date, 31 September 2050, is the longest date the form's lists give.
  frmTarotNumerologyMain* f = openTnForm();
  QVERIFY(f);
  f->txtName->setText(name);
  f->cboDate->setCurrentText(day);
  f->cboMonth->setCurrentText(month);
  f->cboYear->setCurrentText(year);
  f->cmdProceed->click();
  QVERIFY(Forms::isLoaded<frmTarotNumerologyDisplay>());
  // The path is queued before Save so the faked save dialog returns it.
  fakes().saveChoices.push_back(path);
  Forms::get<frmTarotNumerologySave>()->cmdSave->click();
  // The save window is unloaded so a later open of the form starts without it.
  Forms::unload<frmTarotNumerologySave>();
}

frmTarotNumerologyMain* openTarotNumerology(const QString& path) {
  frmTarotNumerologyMain* f = openTnForm();
  // A different name first, so the check afterwards shows whether the opened file replaced it.
  f->txtName->setText(QStringLiteral("Other Person"));
  fakes().openChoices.push_back(path);
  f->cmdOpen->click();
  return f;
}

// A text box of a window, as "mode.name": tnm (the tarot-numerology form),
// num (the numerology input page), lqs (the tarot front page), exit (the
// exit screen).
QWidget* textBox(const QString& key) {
  // "tnm.txtName" splits into mode "tnm" and object name "txtName"; the name part is everything
  // after the first dot.
  const QString mode = key.section(QLatin1Char('.'), 0, 0);
  const QString name = key.section(QLatin1Char('.'), 1);
  QWidget* window = nullptr;
  if (mode == QLatin1String("tnm")) {
    window = openTnForm();
  } else if (mode == QLatin1String("num")) {
    window = openInputPage();
  } else if (mode == QLatin1String("lqs")) {
    Forms::get<frmMDI>()->show();
    // The tarot front page is reached as a person does: option 1, the splash's timer fired by
    // hand, then Continue.
    Forms::get<frmMDI>()->cmdSelectOption[1]->click();
    frmTarotOpen* splash = Forms::find<frmTarotOpen>();
    if (!splash) return nullptr;
    splash->Timer1_Timer();
    splash->cmdContd->click();
    window = Forms::find<frmTarotFront>();
  } else {
    frmExitScreen* x = Forms::get<frmExitScreen>();
    x->Show();
    window = x;
  }
  // The box is found by object name; null when the window or the box is not there.
  return window ? window->findChild<QWidget*>(name) : nullptr;
}

QString textOf(QWidget* w) {
  if (auto* le = qobject_cast<QLineEdit*>(w)) return le->text();
  // Any box that is not a QLineEdit is taken to be a QPlainTextEdit, so only those two kinds may
  // be passed.
  return static_cast<QPlainTextEdit*>(w)->toPlainText();
}

void clearBox(QWidget* w) {
  if (auto* le = qobject_cast<QLineEdit*>(w))
    le->clear();
  else
    static_cast<QPlainTextEdit*>(w)->clear();
  // Messages raised while opening the window are dropped, so the checks after a paste see only the
  // paste's own message.
  fakes().boxes.clear();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // Truncate, so a shorter file leaves no tail of an earlier longer one.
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
    // The tarot reading state is replaced by a default one, so cards, flags and names set by an
    // earlier case do not carry over.
    tarot::tarotState() = tarot::TarotReadingState();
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
    // The paste-limit message checked further down puts this limit at 32,767 characters.
    const int longest = EncodedLinesFile::kLongestName;
    const QString path = tempPath(QStringLiteral("largest.") + mode);
    if (mode == QLatin1String("num")) {
      frmKestrune* c = openChooser(QString(longest, 'A'), QString(longest, 'B'),
                                   QString(longest, 'C'), "September", "31", "2050");
      QVERIFY(c);
      const numerology::NumerologyReading saved = numerology::numerologyState().reading;
      saveNumerology(c, path);
      // Each of the six lines takes its characters plus two bytes: three names of longest + 2,
      // "September" 11, "31" 4 and "2050" 6; at 32,767 that is 3 × 32,769 + 21 = 98,328 bytes.
      QCOMPARE(QFileInfo(path).size(), qint64(3 * (longest + 2) + 11 + 4 + 6));
      // The file must pass 64 KiB, so any 16-bit size or offset limit in the reader would show
      // here.
      QVERIFY(QFileInfo(path).size() > 64 * 1024);
      Forms::unload<frmKestrune>();
      frmKestruneSoftwareMain* page = openNumerology(path);
      // On failure this prints the first message's text; value(0) gives an empty one when there is
      // none.
      QVERIFY2(fakes().boxes.isEmpty(), qPrintable(fakes().boxes.value(0).text));
      QVERIFY(Forms::isLoaded<frmKestrune>());
      // The last-name box takes all longest characters, so its limit equals the file's.
      QCOMPARE(page->txtLastName->text().size(), longest);
      QVERIFY(numerology::numerologyState().reading == saved);
    } else if (mode == QLatin1String("tnm")) {
      const QString name = QString(longest, 'Z');
      saveTarotNumerology(name, path);
      // The line order is name, day, month, year: longest + 2, then "31" 4, "September" 11 and
      // "2050" 6 bytes.
      QCOMPARE(QFileInfo(path).size(), qint64(longest + 2 + 4 + 11 + 6));
      openTarotNumerology(path);
      QVERIFY2(fakes().boxes.isEmpty(), qPrintable(fakes().boxes.value(0).text));
      QCOMPARE(tarotnumerology::tnState().reading.name, name);
      QCOMPARE(tarotnumerology::tnState().reading.birthDate(), QStringLiteral("31 September 2050"));
    } else {
      tarot::TarotReadingState& s = tarot::tarotState();
      // The Romany spread has 21 positions, filled with cards 57 to 77 and every one reversed.
      s.strSpreadName = QStringLiteral("The Romany/ Gypsy Spread");
      s.strDeckLetter = QStringLiteral("m");
      s.blnManualMode = true;
      for (int c = 57; c < 78; ++c) s.lngChosenCards.append(c);
      // The reversed list is filled in descending order, and the reload checks that the first
      // entry is still 77, so the written order is kept.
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
    // One character past what a box can hold.
    const QString tooLong(EncodedLinesFile::kLongestName + 1, 'A');
    const QString path = tempPath(QStringLiteral("overlong.") + mode);
    if (mode == QLatin1String("num")) {
      QStringList names = {"ANN", "", "LEE"};
      names[line] = tooLong;
      // The numerology file's line order is first, middle and last name, then month, day and year.
      writeBytes(path, EncodedLinesFile::encode(names + QStringList{"August", "6", "1979"}));
      frmKestruneSoftwareMain* page = openNumerology(path);
      QCOMPARE(page->txtFirstName->text(), QStringLiteral("OTHER"));
      QCOMPARE(page->txtMiddleName->text(), QString());
      QCOMPARE(page->txtLastName->text(), QStringLiteral("PERSON"));
      QCOMPARE(page->cboMonth->currentText(), QStringLiteral("May"));
      // The refused open also brings up no result window.
      QVERIFY(!Forms::isLoaded<frmKestrune>());
    } else {
      writeBytes(path, EncodedLinesFile::encode({tooLong, "6", "August", "1979"}));
      frmTarotNumerologyMain* f = openTarotNumerology(path);
      QCOMPARE(f->txtName->text(), QStringLiteral("Other Person"));
      // Only the name was set before opening, so the month still shows the form's initial January.
      QCOMPARE(f->cboMonth->currentText(), QStringLiteral("January"));
      QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
    }
    // A refused file shows exactly one critical message.
    QCOMPARE(fakes().boxes.size(), 1);
    QCOMPARE(fakes().boxes[0].text, QStringLiteral("Please Check The File."));
    QCOMPARE(fakes().boxes[0].style, int(platform::vbCritical));
  }

  // Whatever a reading's values hold, each mode's writer leaves out the
  // control characters (a line end would split a value, and a reader
  // refuses or garbles the rest) and its reader opens what it wrote, with
  // exactly those characters gone. The numerology file's question names
  // them by their codes.
  void writersLeaveOutControlCharacters_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("inserted");  // put inside every text the file holds
    QTest::addColumn<QStringList>("named");
    const struct {
      const char* tag;
      QString inserted;
      QStringList named;
    } values[] = {
        {"ordinary text", QString(), {}},
        {"CR", QStringLiteral("\r"), {"U+000D"}},
        {"LF", QStringLiteral("\n"), {"U+000A"}},
        {"CR LF", QStringLiteral("\r\n"), {"U+000D", "U+000A"}},
        {"tab", QStringLiteral("\t"), {"U+0009"}},
        {"DEL", QString(QChar(0x7F)), {"U+007F"}},
        {"U+0085, not in the code page", QString(QChar(0x85)), {"U+0085"}},
        {"U+0081, in the code page", QString(QChar(0x81)), {"U+0081"}},
    };
    // Every inserted value is tried in every mode, eight values times three modes.
    for (const char* mode : {"num", "tnm", "lqs"})
      for (const auto& v : values)
        QTest::addRow("%s, %s", mode, v.tag) << QString::fromLatin1(mode) << v.inserted << v.named;
  }
  void writersLeaveOutControlCharacters() {
    QFETCH(QString, mode);
    QFETCH(QString, inserted);
    QFETCH(QStringList, named);
    const QString& v = inserted;
    const QString path = tempPath(QStringLiteral("controls.") + mode);
    // Removes any file left by an earlier row, so a load can only succeed on what this row wrote.
    QFile::remove(path);
    if (mode == QLatin1String("num")) {
      numerology::NumerologyReading r;
      // The inserted text goes inside, before and after the values, so a writer that left out
      // characters only at the ends would fail.
      r.firstName = "AN" + v + "N";
      r.middleName = v + "MAE";
      r.lastName = "LEE" + v;
      r.month = "Aug" + v + "ust";
      r.day = v + "6";
      r.year = "19" + v + "79";
      // namedCharacters gives each unkept character as "U+" and four hex digits, in the order
      // found; CR LF gives U+000D before U+000A, and ordinary text gives none.
      QCOMPARE(EncodedLinesFile::namedCharacters(NumerologyReadingFile::unkeptCharacters(r)),
               named);
      QCOMPARE(NumerologyReadingFile::save(path, r), platform::SaveOutcome::Saved);
      const auto back = NumerologyReadingFile::load(path);
      QVERIFY(back);
      const QStringList values = {back->firstName, back->middleName, back->lastName,
                                  back->month,     back->day,        back->year};
      // Reading back must give the values with the inserted characters gone: "AN" + CR + "N"
      // returns as "ANN".
      QCOMPARE(values, (QStringList{"ANN", "MAE", "LEE", "August", "6", "1979"}));
    } else if (mode == QLatin1String("tnm")) {
      // The reading's fields are name, day, month and year.
      const tarotnumerology::Reading r{"Ann" + v + " Lee", "2" + v + "9", "Sep" + v + "tember",
                                       "19" + v + "99"};
      QCOMPARE(TarotNumerologyReadingFile::save(path, r), platform::SaveOutcome::Saved);
      const auto back = TarotNumerologyReadingFile::load(path);
      QVERIFY(back);
      const QStringList values = {back->name, back->day, back->month, back->year};
      QCOMPARE(values, (QStringList{"Ann Lee", "29", "September", "1999"}));
    } else {
      // The reading's fields are spread name, deck letter, cards and reversed cards.
      const TarotReadingFile::Reading r{"Three" + v + " Cards", "r" + v, {12, 0, 77}, {0}};
      QCOMPARE(TarotReadingFile::save(path, r), platform::SaveOutcome::Saved);
      const auto back = TarotReadingFile::load(path);
      QVERIFY(back);
      QCOMPARE(back->spreadName, QStringLiteral("Three Cards"));
      QCOMPARE(back->deckLetter, QStringLiteral("r"));
      QCOMPARE(back->cards, r.cards);
      QCOMPARE(back->reversed, r.reversed);
    }
  }

  // No writer writes a file its own reader would refuse: such a save fails
  // (the window says so) and an earlier file stays whole. What counts is
  // the line as written, after what it cannot keep is left out.
  void writersNeverWriteWhatTheirReadersRefuse_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("name");  // numerology first name, tarot-numerology name, spread name
    QTest::addColumn<QString>("day");   // tarot numerology only
    QTest::addColumn<QList<int>>("cards");  // tarot only
    QTest::addColumn<bool>("written");
    const int longest = EncodedLinesFile::kLongestName;
    const QString tooLong(longest + 1, 'A');
    // Too long as given, but exactly the limit once its CR LF is left out, so the length is judged
    // after leaving out.
    const QString fitsWithoutLineEnd = QString(longest, 'A') + QStringLiteral("\r\n");
    QTest::newRow("numerology, a name longer than a box holds")
        << "num" << tooLong << "" << QList<int>{} << false;
    QTest::newRow("numerology, a name that fits once its line end is left out")
        << "num" << fitsWithoutLineEnd << "" << QList<int>{} << true;
    QTest::newRow("tarot numerology, a name longer than the box holds")
        << "tnm" << tooLong << "1" << QList<int>{} << false;
    QTest::newRow("tarot numerology, a name that fits once its line end is left out")
        << "tnm" << fitsWithoutLineEnd << "1" << QList<int>{} << true;
    // No day list holds 32, so the reader would refuse that line.
    QTest::newRow("tarot numerology, a day no list holds")
        << "tnm" << QStringLiteral("Ann") << "32" << QList<int>{} << false;
    const QString three = QStringLiteral("Three Cards");
    // The deck runs from 0 to 77, so 78 and -1 are refused.
    QTest::newRow("tarot, card 78") << "lqs" << three << "" << QList<int>{1, 2, 78} << false;
    QTest::newRow("tarot, card -1") << "lqs" << three << "" << QList<int>{-1, 2, 3} << false;
    // A spread with no cards has no layout to write.
    QTest::newRow("tarot, no card: no layout")
        << "lqs" << QStringLiteral("Celtic Cross") << "" << QList<int>{} << false;
    QTest::newRow("tarot, a whole reading") << "lqs" << three << "" << QList<int>{1, 2, 3} << true;
  }
  void writersNeverWriteWhatTheirReadersRefuse() {
    QFETCH(QString, mode);
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QList<int>, cards);
    QFETCH(bool, written);
    const QString path = tempPath(QStringLiteral("refused.") + mode);
    const QByteArray earlier("an earlier file");
    // Known content is written first, so a refused save can be seen to leave it byte for byte.
    writeBytes(path, earlier);
    platform::SaveOutcome saved = platform::SaveOutcome::Saved;
    if (mode == QLatin1String("num")) {
      numerology::NumerologyReading r;
      r.firstName = name;
      r.lastName = QStringLiteral("LEE");
      r.month = QStringLiteral("August");
      r.day = QStringLiteral("6");
      r.year = QStringLiteral("1979");
      saved = NumerologyReadingFile::save(path, r);
      // Only a written file is loaded back; refused rows check the earlier bytes instead.
      if (written) QVERIFY(NumerologyReadingFile::load(path));
    } else if (mode == QLatin1String("tnm")) {
      saved = TarotNumerologyReadingFile::save(
          path, {name, day, QStringLiteral("May"), QStringLiteral("2000")});
      if (written) QVERIFY(TarotNumerologyReadingFile::load(path));
    } else {
      saved = TarotReadingFile::save(path,
                                     {name, QStringLiteral("m"), {cards.begin(), cards.end()}, {}});
      if (written) QVERIFY(TarotReadingFile::load(path));
    }
    QCOMPARE(saved, written ? platform::SaveOutcome::Saved : platform::SaveOutcome::NotWhole);
    if (!written) QCOMPARE(readAll(path), earlier);
  }

  // Every route of text into a box - the paste keys, the box's right-click
  // Paste, a drop - takes it as typed: no control character stays (a
  // one-line box drops a copied line's break, a multi-line box keeps it as
  // one line break), and the box's key filter changes each character as it
  // would a typed key; a paste with a character the filter refuses is
  // refused whole, with the filter's message once.
  void pastedTextGoesInAsTyped_data() {
    QTest::addColumn<QString>("box");  // mode and box
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");  // the box's text after the paste
    QTest::addColumn<QString>("message");
    const QString nameRule = QStringLiteral("Name cannot contain Numbers and Special Characters");
    // A one-line box drops the copied line's CR LF.
    QTest::newRow("tarot numerology, copied line, Ctrl+V") << "tnm.txtName"
                                                           << "ctrl+v"
                                                           << "Ann Lee\r\n"
                                                           << "Ann Lee"
                                                           << "";
    // A tab is dropped, not turned into a space, giving "AnnLee".
    QTest::newRow("tarot numerology, tab, right-click Paste") << "tnm.txtName"
                                                              << "menu"
                                                              << "Ann\tLee\n"
                                                              << "AnnLee"
                                                              << "";
    QTest::newRow("tarot numerology, copied line, drop") << "tnm.txtName"
                                                         << "drop"
                                                         << "Ann Lee\n"
                                                         << "Ann Lee"
                                                         << "";
    // BEL, U+0085 and DEL are all dropped, whatever their place in the text.
    QTest::newRow("tarot numerology, other controls, Shift+Insert")
        << "tnm.txtName"
        << "shift+insert" << QString::fromUtf8("A\u0007nn\u0085 Lee\u007F") << "Ann Lee"
        << "";
    // The numerology box upper-cases as it does typed keys, accented letters included.
    QTest::newRow("numerology, capitals as typed, Ctrl+V")
        << "num.txtFirstName"
        << "ctrl+v" << QString::fromUtf8("ann zo\u00EB\r\n") << QString::fromUtf8("ANN ZO\u00EB")
        << "";
    QTest::newRow("numerology, capitals as typed, right-click Paste") << "num.txtLastName"
                                                                      << "menu"
                                                                      << "lee\n"
                                                                      << "LEE"
                                                                      << "";
    QTest::newRow("numerology, capitals as typed, drop") << "num.txtMiddleName"
                                                         << "drop"
                                                         << "q\t"
                                                         << "Q"
                                                         << "";
    // Digits are refused by the name box's filter, so nothing of the paste goes in and the rule's
    // message shows once.
    QTest::newRow("tarot, refused characters: refused whole, one message, Shift+Insert")
        << "lqs.txtName"
        << "shift+insert"
        << "Ann2 Lee3\n"
        << "" << nameRule;
    QTest::newRow("tarot, refused characters, right-click Paste")
        << "lqs.txtCountry"
        << "menu"
        << "New-Zealand\n"
        << "" << QStringLiteral("Country cannot contain Numbers and Special Characters");
    QTest::newRow("tarot, a copied line, Ctrl+V") << "lqs.txtName"
                                                  << "ctrl+v"
                                                  << "Ann Lee\r\n"
                                                  << "Ann Lee"
                                                  << "";
    // A multi-line box turns CR LF and a lone CR each into one line break and drops the tab.
    QTest::newRow("tarot, question keeps its lines") << "lqs.txtQuestion"
                                                     << "menu"
                                                     << "Will I\r\ntravel?\tSoon\r"
                                                     << "Will I\ntravel?Soon\n"
                                                     << "";
    // The blank line between CR LF pairs stays; the trailing U+0001 is dropped.
    QTest::newRow("tarot, question, drop") << "lqs.txtQuestion"
                                           << "drop"
                                           << "Why\r\n\r\nnot\u0001"
                                           << "Why\n\nnot"
                                           << "";
    // A space anywhere refuses the whole address.
    QTest::newRow("exit screen, address refuses spaces")
        << "exit.txtEmail"
        << "ctrl+v"
        << "ann @ lee.org\n"
        << "" << QStringLiteral("Email Address Cannot Contain Space");
    QTest::newRow("exit screen, address, drop") << "exit.txtEmail"
                                                << "drop"
                                                << "ann@lee.org\n"
                                                << "ann@lee.org"
                                                << "";
    QTest::newRow("exit screen, message keeps its lines") << "exit.txtMessage"
                                                          << "ctrl+v"
                                                          << "Hello\r\nthere\t!"
                                                          << "Hello\nthere!"
                                                          << "";
  }
  void pastedTextGoesInAsTyped() {
    QFETCH(QString, box);
    QFETCH(QString, route);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QWidget* w = textBox(box);
    QVERIFY(w);
    // The box starts empty and no earlier message is counted.
    clearBox(w);
    testsupport::pasteBy(route, w, pasted);
    QCOMPARE(textOf(w), shown);
    if (message.isEmpty()) {
      QVERIFY2(fakes().boxes.isEmpty(), qPrintable(fakes().boxes.value(0).text));
    } else {
      QCOMPARE(fakes().boxes.size(), 1);
      QCOMPARE(fakes().boxes[0].text, message);
    }
  }

  // A paste that would pass a box's limit keeps what fits, leaves the rest
  // out whole and says so; a paste that fits says nothing.
  void pastePastTheLimitSaysSo_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("held");  // characters in the box before
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");  // what of the paste goes in
    const int limit = EncodedLinesFile::kLongestName;
    // With three characters of room, "abc" plus a line break fits exactly, because the break is
    // dropped first; so no message.
    QTest::newRow("fits exactly") << "ctrl+v" << limit - 3 << "abc\n"
                                  << "abc";
    QTest::newRow("three too many, Ctrl+V") << "ctrl+v" << limit - 3 << "abcdef"
                                            << "abc";
    QTest::newRow("three too many, right-click Paste") << "menu" << limit - 3 << "abcdef"
                                                       << "abc";
    QTest::newRow("three too many, drop") << "drop" << limit - 3 << "abcdef"
                                          << "abc";
    // A full box keeps none of the paste and still shows the message.
    QTest::newRow("full box") << "ctrl+v" << limit << "abc"
                              << "";
    // The emoji takes two UTF-16 units, so "ab" plus the emoji needs four units where three
    // remain; the emoji is left out whole, not split.
    QTest::newRow("an emoji is not split")
        << "ctrl+v" << limit - 3 << QString::fromUtf8("ab\U0001F600") << "ab";
  }
  void pastePastTheLimitSaysSo() {
    QFETCH(QString, route);
    QFETCH(int, held);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    QWidget* w = textBox("tnm.txtName");
    auto* le = qobject_cast<QLineEdit*>(w);
    QVERIFY(le);
    QCOMPARE(le->maxLength(), EncodedLinesFile::kLongestName);
    le->setText(QString(held, 'x'));
    // The cursor goes to the end, so the paste is added after the held characters.
    le->end(false);
    testsupport::pasteBy(route, w, pasted);
    QCOMPARE(le->text().size(), held + kept.size());
    // The held characters are all still there, so a paste never replaces what the box held.
    QCOMPARE(le->text().count(QLatin1Char('x')), held);
    QVERIFY(le->text().contains(kept));
    // A message is expected exactly when what went in differs from the paste with its control
    // characters left out.
    if (platform::withoutControls(pasted, false) == kept) {
      QVERIFY(fakes().boxes.isEmpty());
    } else {
      QCOMPARE(fakes().boxes.size(), 1);
      QCOMPARE(fakes().boxes[0].text,
               platform::pasteTooLongMessage(EncodedLinesFile::kLongestName));
      // The message names the limit with a thousands separator.
      QCOMPARE(fakes().boxes[0].text,
               QStringLiteral("This box holds at most 32,767 characters. The part "
                              "of the pasted text past that was left out."));
    }
  }

  // A name pasted into each mode's boxes, or set through the accessibility
  // interface (as an assistive or automation tool does, past the boxes'
  // guards), is saved and opened again to the same reading, or Save asks
  // first and names exactly what it leaves out.
  void pastedReadingOpensAgain_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("named");  // what Save's question names; empty: no question
    QTest::addColumn<QString>("reopened");
    QTest::newRow("tarot numerology, copied line") << "tnm"
                                                   << "ctrl+v"
                                                   << "Ann Lee\r\n"
                                                   << ""
                                                   << "Ann Lee";
    QTest::newRow("tarot numerology, tab") << "tnm"
                                           << "ctrl+v"
                                           << "Ann\tLee"
                                           << ""
                                           << "AnnLee";
    // The emoji is named by Save's question and left out, leaving the two spaces around it: "Ann
    // Lee".
    QTest::newRow("tarot numerology, emoji") << "tnm"
                                             << "ctrl+v" << QString::fromUtf8("Ann \U0001F600 Lee")
                                             << QString::fromUtf8("\U0001F600") << "Ann  Lee";
    // A right-to-left mark is named as U+200F and left out.
    QTest::newRow("tarot numerology, right-to-left mark")
        << "tnm"
        << "ctrl+v" << QString::fromUtf8("Ann\u200F Lee\n") << "U+200F"
        << "Ann Lee";
    // Set through the accessibility interface, the line end and tab pass the box's own filtering,
    // so it is Save that must name and leave them out.
    QTest::newRow("tarot numerology, line end and tab set by an assistive tool") << "tnm"
                                                                                 << "accessible"
                                                                                 << "ANN\nLEE\t"
                                                                                 << "U+000A U+0009"
                                                                                 << "ANNLEE";
    QTest::newRow("numerology, copied line") << "num"
                                             << "ctrl+v"
                                             << "ann\r\n"
                                             << ""
                                             << "ANN";
    // The joining accent is named and left out, so "zoe" with the accent returns as "ZOE".
    QTest::newRow("numerology, joining accent")
        << "num"
        << "ctrl+v" << QString::fromUtf8("zoe\u0301\n") << "U+0301"
        << "ZOE";
    QTest::newRow("numerology, CR LF set by an assistive tool") << "num"
                                                                << "accessible"
                                                                << "ANN\r\nLEE"
                                                                << "U+000D U+000A"
                                                                << "ANNLEE";
  }
  void pastedReadingOpensAgain() {
    QFETCH(QString, mode);
    QFETCH(QString, route);
    QFETCH(QString, pasted);
    QFETCH(QString, named);
    QFETCH(QString, reopened);
    const QString path = tempPath(QStringLiteral("pasted.") + mode);
    QFile::remove(path);
    // A Yes answer is queued only when Save is expected to ask; an unexpected question would use
    // it up and show in the message count.
    if (!named.isEmpty()) fakes().answers.push_back(platform::vbYes);
    if (mode == QLatin1String("tnm")) {
      frmTarotNumerologyMain* f = openTnForm();
      testsupport::pasteBy(route, f->txtName, pasted);
      f->cmdProceed->click();
      QVERIFY(Forms::isLoaded<frmTarotNumerologyDisplay>());
      fakes().saveChoices.push_back(path);
      Forms::get<frmTarotNumerologySave>()->cmdSave->click();
      Forms::unload<frmTarotNumerologySave>();
    } else {
      frmKestruneSoftwareMain* page = openInputPage();
      // The last name is filled normally and the first name comes only from the paste.
      fill(page, "", "", "LEE");
      testsupport::pasteBy(route, page->txtFirstName, pasted);
      page->cmdNext->click();
      frmKestrune* c = Forms::find<frmKestrune>();
      QVERIFY(c);
      saveNumerology(c, path);
      Forms::unload<frmKestrune>();
    }
    if (named.isEmpty()) {
      QVERIFY2(fakes().boxes.isEmpty(), qPrintable(fakes().boxes.value(0).text));
    } else {
      QCOMPARE(fakes().boxes.size(), 1);
      // Style & 7 keeps only the buttons part of the style, so the icon does not matter.
      QCOMPARE(fakes().boxes[0].style & 7, int(platform::vbYesNo));
      // The list of named characters sits between ": " and a CR, so the check matches it whole,
      // not as part of a longer list.
      QVERIFY2(fakes().boxes[0].text.contains(QStringLiteral(": ") + named + QLatin1Char('\r')),
               qPrintable(fakes().boxes[0].text));
    }
    // Save's question is cleared so the check after opening sees only messages from the open.
    fakes().boxes.clear();
    if (mode == QLatin1String("tnm")) {
      openTarotNumerology(path);
      QCOMPARE(tarotnumerology::tnState().reading.name, reopened);
    } else {
      openNumerology(path);
      // The reopened first name must equal the name as saved, without the characters that were
      // left out.
      QCOMPARE(numerology::numerologyState().reading.ReadingFirstName(), reopened);
    }
    QVERIFY2(fakes().boxes.isEmpty(), qPrintable(fakes().boxes.value(0).text));
  }
};

AURAVANE_TEST_MAIN(TestRoundTrip)
#include "test_round_trip.moc"
