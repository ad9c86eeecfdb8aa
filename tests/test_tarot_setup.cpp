#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include "platform/Forms.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "shell/Site.h"
#include "shell/frmMDI.h"
#include "tarot/BoardLink.h"
#include "tarot/TarotCardTable.h"
#include "tarot/TarotReadingState.h"
#include "tarot/TarotSpreadTable.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "testsupport.h"

using platform::Forms;
using testsupport::fakes;
using testsupport::setReminderDate;

namespace {

// What a window taking the reading over found in the reading record when it
// loaded.
struct Arrival {
  QString window;
  tarot::TarotReadingState state;
};
QList<Arrival>& arrivals() {
  static QList<Arrival> a;
  return a;
}

// Stands in for the spread board: its load "deals" by filling the card
// lists, as a deal does.
class StandInBoard : public QMainWindow, public platform::Form {
 public:
  StandInBoard() : platform::Form(this, Kind::MdiChild) {
    setObjectName(QStringLiteral("frmAuto"));
    resize(300, 200);
  }
  static int loads;

 protected:
  void Form_Load() override {
    ++loads;
    arrivals() << Arrival{QStringLiteral("board"), tarot::tarotState()};
    tarot::TarotReadingState& st = tarot::tarotState();
    st.lngChosenCards.redim(st.lngCardCount);
    for (int k = 0; k < st.lngCardCount; ++k) st.lngChosenCards[k] = 40 + k;
    if (st.blnReverseCards) st.lngReversedCards.append(41);
  }
};
int StandInBoard::loads = 0;

// Stands in for the manual pick window: its pick extends both lists.
class StandInPick : public QWidget, public platform::Form {
 public:
  StandInPick() : platform::Form(this, Kind::MdiChild) {
    setObjectName(QStringLiteral("frmTarotManual"));
  }

 protected:
  void Form_Load() override {
    arrivals() << Arrival{QStringLiteral("manual"), tarot::tarotState()};
    tarot::tarotState().lngChosenCards.append(7);
    tarot::tarotState().lngReversedCards.append(7);
  }
};

frmMDI* mdi() { return Forms::get<frmMDI>(); }

// A folder with the two picture folders; each spread picture is filled with
// its own grey level so a test can tell which one is shown.
QString pictureFolder() {
  const QString root = testsupport::tempDir() + QStringLiteral("/program");
  if (!QDir(root + QStringLiteral("/pic")).exists()) {
    QDir().mkpath(root + QStringLiteral("/cards"));
    QDir().mkpath(root + QStringLiteral("/pic"));
    for (int k = 0; k < TarotSpreadTable::kSpreadCount; ++k) {
      QImage img(120, 200, QImage::Format_RGB32);
      img.fill(QColor(10 + 18 * k, 10 + 18 * k, 10 + 18 * k));
      img.save(root + QStringLiteral("/pic/c%1.jpg").arg(k), "JPG", 100);
    }
  }
  return root;
}

int greyShown(const QLabel* box) {
  const QImage img = box->pixmap().toImage();
  if (img.isNull()) return -1;
  return qGray(img.pixel(img.width() / 2, img.height() / 2));
}

frmTarotOpen* openSplash() {
  mdi()->cmdSelectOption[1]->click();
  return Forms::find<frmTarotOpen>();
}

frmTarotFront* openFrontPage() {
  frmTarotOpen* splash = openSplash();
  splash->Timer1_Timer();
  splash->cmdContd->click();
  return Forms::find<frmTarotFront>();
}

frmTarot* openSpreadPage() {
  openFrontPage()->cmdNext->click();
  return Forms::find<frmTarot>();
}

void typeInto(QWidget* box, const QString& keys) {
  for (QChar c : keys) {
    if (c == QLatin1Char('\b'))
      QTest::keyClick(box, Qt::Key_Backspace);
    else if (c == QLatin1Char('\n'))
      QTest::keyClick(box, Qt::Key_Return);
    else if (c.unicode() < 128)
      QTest::keyClicks(box, QString(c));
    else {  // a character the keyboard types directly, without a key code
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
}

QStringList boxTexts() {
  QStringList out;
  for (const auto& b : fakes().boxes) out << b.text;
  return out;
}

QString pageOf(const QUrl& url) { return url.query().section(QLatin1Char('='), 1); }

}  // namespace

class TestTarotSetup : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::resetProgram();
    arrivals().clear();
    StandInBoard::loads = 0;
    tarot::tarotState() = tarot::TarotReadingState();
    const QString folder = pictureFolder();
    platform::services().programFolder = [folder] { return folder; };
    tarot::handOverRoute().showBoard = [] { Forms::get<StandInBoard>()->Show(); };
    tarot::handOverRoute().showManualPick = [] { Forms::get<StandInPick>()->Show(); };
    setReminderDate(fakes().today);
    mdi()->show();
  }

  // The splash checks for both picture folders, beside the program or in
  // the installed data folder; with neither complete it ends the program
  // after its message, and the update reminder's question comes first.
  void splashFolderCheck_data() {
    QTest::addColumn<bool>("cards");
    QTest::addColumn<bool>("pic");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("reminderDue");
    QTest::newRow("both present") << true << true << false << false;
    QTest::newRow("pic missing") << true << false << false << false;
    QTest::newRow("cards missing") << false << true << false << false;
    QTest::newRow("both missing") << false << false << false << false;
    QTest::newRow("reminder due, pic missing") << true << false << false << true;
    QTest::newRow("installed, both present") << true << true << true << false;
    QTest::newRow("installed, pic missing") << true << false << true << false;
  }
  void splashFolderCheck() {
    QFETCH(bool, cards);
    QFETCH(bool, pic);
    QFETCH(bool, installed);
    QFETCH(bool, reminderDue);
    QDir root(testsupport::tempDir() + QStringLiteral("/folders-") + QTest::currentDataTag());
    root.removeRecursively();
    QDir().mkpath(root.path());
    // An installed program lies in <prefix>/bin, its pictures in
    // <prefix>/share/auravane.
    const QString program = installed ? root.filePath(QStringLiteral("bin")) : root.path();
    QDir data(installed ? root.filePath(QStringLiteral("share/auravane")) : root.path());
    QDir().mkpath(program);
    QDir().mkpath(data.path());
    if (cards)
      data.mkdir(QStringLiteral("cards"));
    else
      QFile(data.filePath(QStringLiteral("cards")))
          .open(QIODevice::WriteOnly);  // a file is no folder
    if (pic) data.mkdir(QStringLiteral("pic"));
    platform::services().programFolder = [program] { return program; };
    if (reminderDue) setReminderDate(fakes().today.addDays(-30));

    frmTarotOpen* splash = openSplash();
    const QString missing =
        QStringLiteral("Cards or Spread Pictures are missing.\rPlease Reinstall Software.");
    QStringList expected;
    if (reminderDue)
      expected << QStringLiteral(
          "There maybe an update to this software available\rDo you want to check for an update?");
    if (!cards || !pic) expected << missing;
    QCOMPARE(boxTexts(), expected);
    if (cards && pic) {
      QVERIFY(splash && splash->FormVisible());
      QCOMPARE(fakes().endCalls, 0);
    } else {
      QCOMPARE(fakes().boxes.last().style, int(platform::vbInformation));
      QCOMPARE(fakes().endCalls, 1);
      QVERIFY(Forms::loadedForms().empty());
    }
  }

  // Card and spread pictures are looked for beside the program first, then
  // in ../share/auravane from it; a folder counts only with both picture
  // folders in it. With neither, the paths stay beside the program.
  void pictureFolderLookup_data() {
    QTest::addColumn<QStringList>("folders");  // made under a fresh root
    QTest::addColumn<QString>("expected");     // the picture folder, from the root
    const QString beside = QStringLiteral("bin");
    const QString shared = QStringLiteral("share/auravane");
    QTest::newRow("beside only") << QStringList{QStringLiteral("bin/cards"),
                                                QStringLiteral("bin/pic")}
                                 << beside;
    QTest::newRow("installed only")
        << QStringList{QStringLiteral("share/auravane/cards"), QStringLiteral("share/auravane/pic")}
        << shared;
    QTest::newRow("both: beside wins")
        << QStringList{QStringLiteral("bin/cards"), QStringLiteral("bin/pic"),
                       QStringLiteral("share/auravane/cards"), QStringLiteral("share/auravane/pic")}
        << beside;
    QTest::newRow("beside half, installed whole")
        << QStringList{QStringLiteral("bin/cards"), QStringLiteral("share/auravane/cards"),
                       QStringLiteral("share/auravane/pic")}
        << shared;
    QTest::newRow("both half") << QStringList{QStringLiteral("bin/pic"),
                                              QStringLiteral("share/auravane/cards")}
                               << beside;
    QTest::newRow("neither") << QStringList{} << beside;
  }
  void pictureFolderLookup() {
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    QDir root(testsupport::tempDir() + QStringLiteral("/lookup-") + QTest::currentDataTag());
    root.removeRecursively();
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
    for (const QString& f : folders) QVERIFY(QDir().mkpath(root.filePath(f)));
    const QString program = root.filePath(QStringLiteral("bin"));
    platform::services().programFolder = [program] { return program; };

    const QString folder = root.filePath(expected);
    QCOMPARE(platform::pictureFolder(), folder);
    QCOMPARE(TarotCardTable::picturePath(QStringLiteral("m"), 12),
             folder + QStringLiteral("/cards/m12.jpg"));
    QCOMPARE(TarotSpreadTable::picturePath(7), folder + QStringLiteral("/pic/c7.jpg"));
  }

  // Continue stays hidden and disabled until the timer's first tick; it then
  // opens the front page and hides the splash. A new visit starts hidden
  // again.
  void splashTimerAndContinue() {
    frmTarotOpen* splash = openSplash();
    QVERIFY(splash->Timer1->isActive());
    QCOMPARE(splash->Timer1->interval(), 3000);
    QVERIFY(!splash->cmdContd->isVisible());
    QVERIFY(!splash->cmdContd->isEnabled());
    QCOMPARE(splash->Left(), (platform::screenWidthTwips() - splash->Width()) / 2);
    QCOMPARE(splash->Top(), 0.0);

    splash->Timer1_Timer();
    QVERIFY(splash->cmdContd->isVisible());
    QVERIFY(splash->cmdContd->isEnabled());
    splash->cmdContd->click();
    frmTarotFront* front = Forms::find<frmTarotFront>();
    QVERIFY(front && front->FormVisible());
    QVERIFY(splash->isLoaded() && !splash->FormVisible());
    QVERIFY(!mdi()->picMain->isVisible());

    frmTarotOpen* again = openSplash();
    QVERIFY(again != splash);
    QVERIFY(!again->cmdContd->isVisible());
    QVERIFY(!Forms::isLoaded<frmTarotFront>());
  }

  // During the splash's wait a press of the "Tarot Reading" button, by Enter,
  // Space or a click, changes nothing: the same splash waits on, its timer
  // not started over and the update reminder not asked again. Once
  // "Continue...." has come, the button opens a fresh splash.
  void splashWaitUnchangedByAPress() {
    setReminderDate(fakes().today.addDays(-30));
    const QPointer<frmTarotOpen> splash = openSplash();
    QVERIFY(splash);
    QCOMPARE(fakes().boxes.size(), 1);  // the reminder's question
    QAbstractButton* tarot = mdi()->cmdSelectOption[1];
    tarot->setFocus();
    int remaining = splash->Timer1->remainingTime();
    for (int press = 0; press < 3; ++press) {
      QTest::qWait(20);
      if (press == 0)
        QTest::keyClick(tarot, Qt::Key_Return);
      else if (press == 1)
        QTest::keyClick(tarot, Qt::Key_Space);
      else
        QTest::mouseClick(tarot, Qt::LeftButton);
      QCOMPARE(Forms::find<frmTarotOpen>(), splash.data());
      QVERIFY(splash->waiting());
      QVERIFY(splash->Timer1->remainingTime() < remaining);
      remaining = splash->Timer1->remainingTime();
    }
    QCOMPARE(fakes().boxes.size(), 1);
    QVERIFY(mdi()->picMain->isHidden());

    splash->Timer1_Timer();
    QVERIFY(!splash->waiting());
    QTest::keyClick(tarot, Qt::Key_Return);
    frmTarotOpen* again = Forms::find<frmTarotOpen>();
    QVERIFY(again && again != splash.data() && again->waiting());
  }

  // A fresh front page, and both resets bring it back to exactly that.
  void frontPageResets_data() {
    QTest::addColumn<bool>("viaMenu");
    QTest::newRow("button") << false;
    QTest::newRow("menu") << true;
  }
  void frontPageResets() {
    QFETCH(bool, viaMenu);
    frmTarotFront* front = openFrontPage();
    QCOMPARE(front->cmbDate->count(), 31);
    QCOMPARE(front->cmbMonth->count(), 12);
    QCOMPARE(front->cmbYear->count(), 151);
    QCOMPARE(front->cmbYear->itemText(150), QStringLiteral("2050"));
    auto fresh = [front] {
      return front->txtName->text().isEmpty() && front->txtCountry->text().isEmpty() &&
             front->txtQuestion->toPlainText().isEmpty() && front->cmbDate->currentText() == "1" &&
             front->cmbMonth->currentText() == "January" && front->cmbYear->currentText() == "1980";
    };
    QVERIFY(fresh());
    front->txtName->setText("Ann");
    front->txtCountry->setText("Peru");
    front->txtQuestion->setPlainText("Why?");
    front->cmbDate->setCurrentIndex(30);
    front->cmbMonth->setCurrentIndex(11);
    front->cmbYear->setCurrentIndex(150);
    if (viaMenu)
      front->mnuReset->trigger();
    else
      front->cmdReset->click();
    QVERIFY(fresh());
  }

  // The name and country boxes take letters, space and backspace; anything
  // else is dropped with the box's own message (Enter goes on to "&Next").
  void nameAndCountryKeys_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("messages");
    QTest::newRow("letters and space") << "txtName"
                                       << "Ann Lee"
                                       << "Ann Lee" << 0;
    QTest::newRow("digit") << "txtName"
                           << "Ann2"
                           << "Ann" << 1;
    QTest::newRow("hyphen") << "txtName"
                            << "Ann-Lee"
                            << "AnnLee" << 1;
    QTest::newRow("apostrophe") << "txtName"
                                << "O'Hara"
                                << "OHara" << 1;
    // Enter is no character of the box: it goes on to "&Next", with no message.
    QTest::newRow("enter") << "txtName"
                           << "Ann\n"
                           << "Ann" << 0;
    QTest::newRow("backspace") << "txtName"
                               << "Anx\bn"
                               << "Ann" << 0;
    QTest::newRow("accented letter") << "txtName" << QString("Ren") + QChar(0xE9) << "Ren" << 1;
    QTest::newRow("country digit") << "txtCountry"
                                   << "Peru1"
                                   << "Peru" << 1;
    QTest::newRow("country dot") << "txtCountry"
                                 << "U.S"
                                 << "US" << 1;
    QTest::newRow("question takes all") << "txtQuestion"
                                        << "Will I, at 30-ish?"
                                        << "Will I, at 30-ish?" << 0;
  }
  void nameAndCountryKeys() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, messages);
    frmTarotFront* front = openFrontPage();
    QWidget* w = front->findChild<QWidget*>(box);
    QVERIFY(w);
    typeInto(w, keys);
    auto* line = qobject_cast<QLineEdit*>(w);
    QCOMPARE(line ? line->text() : qobject_cast<QPlainTextEdit*>(w)->toPlainText(), text);
    QCOMPARE(fakes().boxes.size(), messages);
    const QString message =
        box == "txtCountry"
            ? QStringLiteral("Country cannot contain Numbers and Special Characters")
            : QStringLiteral("Name cannot contain Numbers and Special Characters");
    for (const auto& b : fakes().boxes) {
      QCOMPARE(b.text, message);
      QCOMPARE(b.style, int(platform::vbInformation));
    }
  }

  // The editing keys do their work in the name and country boxes with no
  // message; a paste, by every route, goes in when typing would take it
  // and is refused whole, with the box's message, when it would not. Each
  // row starts from "Ann" set and " Lee" typed, the cursor at the end, and
  // presses its keys in turn ("paste:" a route, with `pasted`).
  void editingKeysAndPaste_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");       // key sequences, or paste:route
    QTest::addColumn<QString>("pasted");     // the clipboard, or the text dropped
    QTest::addColumn<QString>("text");       // the box afterwards
    QTest::addColumn<QString>("selected");   // its selection afterwards
    QTest::addColumn<QString>("clipboard");  // the clipboard afterwards
    QTest::addColumn<int>("messages");
    const QString none;
    QTest::newRow("Ctrl+A selects all") << "txtName"
                                        << "Ctrl+A"
                                        << "x"
                                        << "Ann Lee"
                                        << "Ann Lee"
                                        << "x" << 0;
    QTest::newRow("Ctrl+C copies") << "txtName"
                                   << "Ctrl+A Ctrl+C"
                                   << "x"
                                   << "Ann Lee"
                                   << "Ann Lee"
                                   << "Ann Lee" << 0;
    QTest::newRow("Ctrl+X cuts") << "txtCountry"
                                 << "Ctrl+A Ctrl+X"
                                 << "x"
                                 << "" << none << "Ann Lee" << 0;
    QTest::newRow("Ctrl+Z undoes, Ctrl+Shift+Z redoes") << "txtName"
                                                        << "Ctrl+Z Ctrl+Shift+Z Ctrl+Z"
                                                        << "x"
                                                        << "Ann" << none << "x" << 0;
    QTest::newRow("Ctrl+Backspace deletes a word") << "txtCountry"
                                                   << "Ctrl+Backspace"
                                                   << "x"
                                                   << "Ann " << none << "x" << 0;
    QTest::newRow("Shift+Home, Delete") << "txtName"
                                        << "Shift+Home Del"
                                        << "x"
                                        << "" << none << "x" << 0;
    QTest::newRow("Escape") << "txtName"
                            << "Esc"
                            << "x"
                            << "Ann Lee" << none << "x" << 0;
    QTest::newRow("Alt with a digit types the digit: refused") << "txtName"
                                                               << "Alt+1"
                                                               << "x"
                                                               << "Ann Lee" << none << "x" << 1;
    for (const char* route : {"ctrl+v", "shift+insert", "menu", "drop"}) {
      const QString keys = QStringLiteral("paste:") + QLatin1String(route);
      QTest::addRow("%s, letters", route) << "txtName" << keys << " Jo"
                                          << "Ann Lee Jo" << none << none << 0;
      QTest::addRow("%s, a digit among them", route) << "txtName" << keys << " Jo2"
                                                     << "Ann Lee" << none << none << 1;
    }
    QTest::newRow("ctrl+v over the selection") << "txtCountry"
                                               << "Ctrl+A paste:ctrl+v"
                                               << "Peru"
                                               << "Peru" << none << none << 0;
    QTest::newRow("ctrl+v, a hyphen in the country") << "txtCountry"
                                                     << "paste:ctrl+v"
                                                     << "-Bissau"
                                                     << "Ann Lee" << none << none << 1;
  }
  void editingKeysAndPaste() {
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(QString, clipboard);
    QFETCH(int, messages);
    frmTarotFront* front = openFrontPage();
    auto* edit = front->findChild<QLineEdit*>(box);
    QVERIFY(edit);
    QGuiApplication::clipboard()->setText(pasted);
    edit->setText(QStringLiteral("Ann"));
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral(" Lee"));
    for (const QString& k : keys.split(QLatin1Char(' '))) {
      if (k.startsWith(QLatin1String("paste:"))) {
        testsupport::pasteBy(k.mid(6), edit, pasted);
        continue;
      }
      const QKeyCombination key = QKeySequence(k)[0];
      QTest::keyClick(edit, key.key(), key.keyboardModifiers());
    }
    QCOMPARE(edit->text(), text);
    if (!selected.isNull()) QCOMPARE(edit->selectedText(), selected);
    if (!clipboard.isNull()) QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    QCOMPARE(fakes().boxes.size(), messages);
    const QString message =
        box == "txtCountry"
            ? QStringLiteral("Country cannot contain Numbers and Special Characters")
            : QStringLiteral("Name cannot contain Numbers and Special Characters");
    for (const auto& b : fakes().boxes) QCOMPARE(b.text, message);
    QCOMPARE(front->focusWidget(), static_cast<QWidget*>(edit));
  }

  void keyFilterCodes() {
    for (int code = 0; code < 256; ++code) {
      const bool allowed = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
                           code == 32 || code == 8 || code == 127;
      QCOMPARE(tarot::isNameKey(code), allowed);
    }
  }

  // Next copies the four fields to the spread page as typed, the date day
  // first, and hides the front page.
  void nextCarriesFields_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("dob");
    QTest::newRow("all empty") << ""
                               << ""
                               << "" << 0 << 0 << 80 << "1 January 1980";
    QTest::newRow("last entries") << " Ann  Lee "
                                  << "Peru"
                                  << "Love?\nWork?" << 30 << 11 << 150 << "31 December 2050";
    QTest::newRow("first year") << "Bo"
                                << "Chad"
                                << "x" << 8 << 6 << 0 << "9 July 1900";
  }
  void nextCarriesFields() {
    QFETCH(QString, name);
    QFETCH(QString, country);
    QFETCH(QString, question);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, dob);
    frmTarotFront* front = openFrontPage();
    front->txtName->setText(name);
    front->txtCountry->setText(country);
    front->txtQuestion->setPlainText(question);
    front->cmbDate->setCurrentIndex(day);
    front->cmbMonth->setCurrentIndex(month);
    front->cmbYear->setCurrentIndex(year);
    front->mnuNext->trigger();
    frmTarot* page = Forms::find<frmTarot>();
    QVERIFY(page && page->FormVisible());
    QCOMPARE(page->txtName->text(), name);
    QCOMPARE(page->txtDOB->text(), dob);
    QCOMPARE(page->txtCountry->text(), country);
    QCOMPARE(page->questionText(), QString(question).replace("\n", "\r\n"));
    QVERIFY(front->isLoaded() && !front->FormVisible());
    QVERIFY(!mdi()->picMain->isVisible());
  }

  // The reversal box, only its box showing, is as large as the style draws
  // it, at its design place: the box shows whole. (At 200 %: test_dense_screen.)
  void reverseBoxShowsWhole() {
    QCheckBox* box = openSpreadPage()->chkRev;
    QVERIFY2(box->width() >= box->sizeHint().width() && box->height() >= box->sizeHint().height(),
             qPrintable(QStringLiteral("%1x%2 for %3x%4")
                            .arg(box->width())
                            .arg(box->height())
                            .arg(box->sizeHint().width())
                            .arg(box->sizeHint().height())));
    QCOMPARE(box->pos(), QPoint(platform::toPx(6000), platform::toPx(3990)));
  }

  // Loading the spread page resets the reading record but leaves a saved
  // reading that was read back; the page starts on the first spread and deck.
  void spreadPageLoadResets() {
    tarot::TarotReadingState& st = tarot::tarotState();
    st.blnOpenedReading = true;
    st.strOpenedSpreadName = "Tree of Life";
    st.lngOpenedCards.redim(2);
    st.strReadLine = "c5";
    st.strReportSpread = "One Card";
    st.lngChosenCards.redim(3);
    st.lngReversedCards.append(4);
    st.blnAutoCast = st.blnManualCast = st.blnManualMode = true;
    st.blnMinorArcana = st.blnReverseCards = true;
    st.lngCardCount = 9;
    st.strDeckLetter = "m";
    frmTarot* page = openSpreadPage();

    QCOMPARE(st.strDeckLetter, QStringLiteral("r"));
    QVERIFY(!st.lngChosenCards.hasBounds());
    QVERIFY(!st.lngReversedCards.hasBounds());
    QVERIFY(!st.blnAutoCast && !st.blnManualCast && !st.blnManualMode);
    QVERIFY(!st.blnMinorArcana && !st.blnMajorArcana && !st.blnReverseCards);
    QCOMPARE(st.strSpreadName, QStringLiteral("-1"));
    QCOMPARE(st.lngCardCount, -1);
    QCOMPARE(st.lngSpreadIndex, 0);
    QVERIFY(st.blnOpenedReading);
    QCOMPARE(st.strOpenedSpreadName, QStringLiteral("Tree of Life"));
    QCOMPARE(st.lngOpenedCards.ubound(), 2);
    QCOMPARE(st.strReadLine, QStringLiteral("c5"));
    QCOMPARE(st.strReportSpread, QStringLiteral("One Card"));

    QCOMPARE(page->lstOption->count(), TarotSpreadTable::kSpreadCount);
    QCOMPARE(page->lstOption->currentItem()->text(), QStringLiteral("Celtic Cross"));
    QCOMPARE(page->txtDisp->toPlainText(), TarotSpreadTable::row(0).description);
    QCOMPARE(greyShown(page->pctCard), 10);
    QCOMPARE(page->cboCards->currentText(), QStringLiteral("Brevanth Tarot Deck"));
    QCOMPARE(page->cboCards->itemText(1), QStringLiteral("Marseilles Tarot Deck"));
    QVERIFY(!page->chkHA->isChecked() && !page->chkLA->isChecked() && page->chkRev->isChecked());
    QCOMPARE(page->choice().cardCount, 10);
    QCOMPARE(tarot::tarotState().lngSpreadIndex, 0);
    QVERIFY(!page->picMessage->isVisible());
    QVERIFY(!page->mnuFile->isEnabled());
    QVERIFY(!page->linkMenus.makeMoney->isEnabled());
  }

  // Each spread, chosen in the list or through its File menu item, sets the
  // index, count, description and picture.
  void spreadChoice_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("viaMenu");
    for (int k = TarotSpreadTable::kSpreadCount - 1; k >= 0; --k) {
      QTest::addRow("list %d (%d cards)", k, TarotSpreadTable::row(k).positions) << k << false;
      QTest::addRow("menu %d", k) << k << true;
    }
  }
  void spreadChoice() {
    QFETCH(int, index);
    QFETCH(bool, viaMenu);
    frmTarot* page = openSpreadPage();
    if (index == 0) page->lstOption->setCurrentRow(5);  // so that choosing 0 is a change
    if (viaMenu)
      page->mnuSpreadItem[index]->trigger();
    else
      page->lstOption->setCurrentRow(index);
    const TarotSpreadTable::Spread& row = TarotSpreadTable::row(index);
    QCOMPARE(page->lstOption->currentRow(), index);
    QCOMPARE(tarot::tarotState().lngSpreadIndex, index);
    QCOMPARE(page->choice().spreadName, row.listText);
    QCOMPARE(page->choice().cardCount, row.positions);
    QCOMPARE(page->txtDisp->toPlainText(), row.description);
    QCOMPARE(greyShown(page->pctCard), 10 + 18 * index);
    QCOMPARE(tarot::tarotState().strSpreadName,
             QStringLiteral("-1"));  // only the hand-over sets it
  }

  void missingSpreadPictureKeepsPrevious() {
    frmTarot* page = openSpreadPage();
    page->lstOption->setCurrentRow(3);
    QFile::rename(pictureFolder() + "/pic/c4.jpg", pictureFolder() + "/pic/c4.bak");
    page->lstOption->setCurrentRow(4);
    QFile::rename(pictureFolder() + "/pic/c4.bak", pictureFolder() + "/pic/c4.jpg");
    QCOMPARE(greyShown(page->pctCard), 10 + 18 * 3);
    QCOMPARE(page->choice().cardCount, 5);
    QCOMPARE(page->txtDisp->toPlainText(), TarotSpreadTable::row(4).description);
  }

  void deckChoice() {
    frmTarot* page = openSpreadPage();
    page->cboCards->setCurrentIndex(1);
    QCOMPARE(tarot::tarotState().strDeckLetter, QStringLiteral("m"));
    page->cboCards->setCurrentIndex(0);
    QCOMPARE(tarot::tarotState().strDeckLetter, QStringLiteral("r"));
  }

  // The front page's date lists and the deck list are named by what they
  // show, as the choice changes; what each is for is its description.
  void listsAreNamedByWhatTheyShow() {
    frmTarotFront* front = openFrontPage();
    const QList<QPair<QComboBox*, QString>> frontLists = {{front->cmbDate, "Date of Birth: day"},
                                                          {front->cmbMonth, "Date of Birth: month"},
                                                          {front->cmbYear, "Date of Birth: year"}};
    const auto check = [](QComboBox* list, const QString& purpose) {
      QCOMPARE(list->accessibleDescription(), purpose);
      QCOMPARE(list->accessibleName(), list->currentText());
      list->setFocus(Qt::TabFocusReason);
      QTest::keyClick(list, Qt::Key_Down);
      QCOMPARE(list->accessibleName(), list->currentText());
      QTest::keyClick(list, Qt::Key_Up);
      QCOMPARE(list->accessibleName(), list->currentText());
    };
    for (const auto& l : frontLists) check(l.first, l.second);
    frmTarot* page = openSpreadPage();
    check(page->cboCards, QStringLiteral("Select Deck"));
    page->cboCards->setCurrentIndex(1);
    QCOMPARE(page->cboCards->accessibleName(), page->cboCards->itemText(1));
  }

  // Ticking one arcana box unticks the other; unticking leaves both clear.
  void arcanaBoxes_data() {
    QTest::addColumn<QString>("clicks");  // H = Major Arcana, L = Minor Arcana
    QTest::addColumn<bool>("major");
    QTest::addColumn<bool>("minor");
    QTest::newRow("major") << "H" << true << false;
    QTest::newRow("minor") << "L" << false << true;
    QTest::newRow("major then minor") << "HL" << false << true;
    QTest::newRow("minor then major") << "LH" << true << false;
    QTest::newRow("major twice") << "HH" << false << false;
  }
  void arcanaBoxes() {
    QFETCH(QString, clicks);
    QFETCH(bool, major);
    QFETCH(bool, minor);
    frmTarot* page = openSpreadPage();
    for (QChar c : clicks) (c == 'H' ? page->chkHA : page->chkLA)->click();
    QCOMPARE(page->chkHA->isChecked(), major);
    QCOMPARE(page->chkLA->isChecked(), minor);
  }

  // AutoCast and Manual with every deck, part of the deck and reversal:
  // the record the board or the pick window finds when it loads, the pause,
  // and the panels.
  void handOver_data() {
    QTest::addColumn<bool>("autoCast");
    QTest::addColumn<int>("deck");
    QTest::addColumn<QString>("arcana");
    QTest::addColumn<bool>("reverse");
    for (bool autoCast : {true, false})
      for (int deck : {0, 1})
        for (const char* arcana : {"whole", "major", "minor"})
          for (bool reverse : {true, false})
            QTest::addRow("%s deck %d %s %s", autoCast ? "AutoCast" : "Manual", deck, arcana,
                          reverse ? "reversed" : "upright")
                << autoCast << deck << QString::fromLatin1(arcana) << reverse;
  }
  void handOver() {
    QFETCH(bool, autoCast);
    QFETCH(int, deck);
    QFETCH(QString, arcana);
    QFETCH(bool, reverse);
    frmTarotFront* front = openFrontPage();
    front->txtName->setText("Ann");
    front->txtCountry->setText("Peru");
    front->txtQuestion->setPlainText("Will it rain?");
    front->cmdNext->click();
    frmTarot* page = Forms::find<frmTarot>();
    page->lstOption->setCurrentRow(9);
    page->cboCards->setCurrentIndex(deck);
    if (arcana == "major") page->chkHA->click();
    if (arcana == "minor") page->chkLA->click();
    if (!reverse) page->chkRev->click();
    mdi()->querentStrip();
    mdi()->txtName->setText("aa");

    // During the pause the panel shows and nothing has been handed over yet.
    bool panelDuringPause = true, handedOverDuringPause = false;
    auto fakeSleep = platform::services().sleep;
    platform::services().sleep = [&, fakeSleep](int ms) {
      panelDuringPause = panelDuringPause && page->picMessage->isVisible();
      handedOverDuringPause =
          handedOverDuringPause || tarot::tarotState().blnAutoCast || !arrivals().isEmpty();
      fakeSleep(ms);
    };
    (autoCast ? page->cmdAuto : page->cmdManual)->click();

    QCOMPARE(arrivals().size(), 1);
    const Arrival& a = arrivals().first();
    QCOMPARE(a.window, QString(autoCast ? "board" : "manual"));
    const tarot::TarotReadingState& st = a.state;
    QCOMPARE(st.blnAutoCast, autoCast);
    QCOMPARE(st.blnManualCast, !autoCast);
    QCOMPARE(st.blnManualMode, !autoCast);
    QCOMPARE(st.strSpreadName, QStringLiteral("The Romany/ Gypsy Spread"));
    QCOMPARE(st.lngCardCount, 21);
    QCOMPARE(st.lngSpreadIndex, 9);
    QCOMPARE(st.strDeckLetter, QString(deck == 0 ? "r" : "m"));
    QCOMPARE(st.blnMajorArcana, arcana == "major");
    QCOMPARE(st.blnMinorArcana, arcana == "minor");
    QCOMPARE(st.blnReverseCards, reverse);
    QVERIFY(!st.lngChosenCards.hasBounds());
    QVERIFY(!st.lngReversedCards.hasBounds());
    QCOMPARE(tarot::tarotState().strSpreadName, QStringLiteral("The Romany/ Gypsy Spread"));

    int slept = 0;
    for (int ms : fakes().sleeps) slept += ms;
    QCOMPARE(slept, autoCast && !reverse ? 3000 : 0);
    QVERIFY(panelDuringPause);
    QVERIFY(!handedOverDuringPause);

    QVERIFY(page->isLoaded() && !page->FormVisible());
    QVERIFY(!mdi()->picMain->isVisible());
    QCOMPARE(page->picMessage->isVisible(), false);  // the page itself is hidden
    QCOMPARE(page->picMessage->isVisibleTo(page), autoCast);
    QCOMPARE(mdi()->picRight->isVisibleTo(mdi()), autoCast);
    if (autoCast) {
      QCOMPARE(mdi()->txtName->text(), QStringLiteral("Ann"));
      QCOMPARE(mdi()->txtDOB->text(), QStringLiteral("1 January 1980"));
      QCOMPARE(mdi()->txtCountry->text(), QStringLiteral("Peru"));
      QCOMPARE(mdi()->questionText(), QStringLiteral("Will it rain?"));
      const double strips =
          platform::twHeight(mdi()->picTop) + platform::twHeight(mdi()->Picture1) +
          platform::twHeight(mdi()->PicCoBrand) + platform::twHeight(mdi()->Picture6);
      QCOMPARE(platform::twHeight(mdi()->RTB), platform::screenHeightTwips() - (strips + 1200));
      platform::Form* board = Forms::findByName("frmAuto");
      QCOMPARE(board->Left(), 0.0);
      QCOMPARE(board->Top(), 0.0);
    } else {
      QCOMPARE(mdi()->txtName->text(), QStringLiteral("aa"));
    }
  }

  // A second reading in the same run starts from a clean record, on the
  // deck the page shows, with a board that loads (and deals) afresh.
  void secondReadingStartsClean() {
    frmTarot* page = openSpreadPage();
    page->cmdManual->click();
    Forms::get<StandInBoard>();  // the manual pick lays its cards on the board
    QVERIFY(tarot::tarotState().lngChosenCards.hasBounds());
    // The pick window's Back: the front page again, the pick window gone.
    Forms::get<frmTarotFront>()->Show();
    Forms::unloadByName("frmTarotManual");
    Forms::find<frmTarotFront>()->cmdNext->click();
    QCOMPARE(Forms::find<frmTarot>(), page);  // the same page, not reset
    page->cboCards->setCurrentIndex(1);
    tarot::tarotState().strDeckLetter = "r";  // as a saved reading read back since would leave it
    page->lstOption->setCurrentRow(2);
    page->cmdAuto->click();

    QCOMPARE(StandInBoard::loads, 2);
    const tarot::TarotReadingState& st = arrivals().last().state;
    QCOMPARE(arrivals().last().window, QStringLiteral("board"));
    QVERIFY(!st.lngChosenCards.hasBounds());
    QVERIFY(!st.lngReversedCards.hasBounds());
    QCOMPARE(st.strDeckLetter, QStringLiteral("m"));
    QCOMPARE(st.lngCardCount, 2);
    QVERIFY(st.blnAutoCast && !st.blnManualMode && !st.blnManualCast);

    // A Manual after an unfinished one starts with a fresh pick window too.
    page->Show();
    page->cmdManual->click();
    QCOMPARE(arrivals().last().window, QStringLiteral("manual"));
    QVERIFY(!arrivals().last().state.lngChosenCards.hasBounds());
    QVERIFY(!Forms::findByName("frmAuto"));
  }

  // A querent changed on the front page after a Manual reaches the spread
  // page shown again (loaded all along, not reset) and the reading made
  // from it: the board finds them in the record, the strip shows them.
  void changedQuerentReachesShownPage() {
    frmTarotFront* front = openFrontPage();
    front->txtName->setText("Ann");
    front->txtCountry->setText("Peru");
    front->txtQuestion->setPlainText("Will it rain?");
    front->cmdNext->click();
    frmTarot* page = Forms::find<frmTarot>();
    page->cmdManual->click();
    // The pick window's Back: the front page again, the pick window gone.
    front->Show();
    Forms::unloadByName("frmTarotManual");
    front->txtName->setText("Bo");
    front->txtCountry->clear();
    front->txtQuestion->setPlainText("Why\nnot?");
    front->cmbYear->setCurrentIndex(0);
    front->mnuNext->trigger();

    QCOMPARE(Forms::find<frmTarot>(), page);
    QVERIFY(page->FormVisible());
    QCOMPARE(page->txtName->text(), QStringLiteral("Bo"));
    QCOMPARE(page->txtDOB->text(), QStringLiteral("1 January 1900"));
    QCOMPARE(page->txtCountry->text(), QString());
    QCOMPARE(page->questionText(), QStringLiteral("Why\r\nnot?"));
    page->cmdAuto->click();
    const tarot::TarotReadingState::Querent& found = arrivals().last().state.querent;
    QCOMPARE((QStringList{found.name, found.dateOfBirth, found.country, found.question}),
             (QStringList{"Bo", "1 January 1900", "", "Why\nnot?"}));
    QCOMPARE(mdi()->txtName->text(), QStringLiteral("Bo"));
    QCOMPARE(mdi()->txtDOB->text(), QStringLiteral("1 January 1900"));
    QCOMPARE(mdi()->txtCountry->text(), QString());
    QCOMPARE(mdi()->questionText(), QStringLiteral("Why\r\nnot?"));
  }

  // The File menu's roads: Manual without the button pressed, AutoCast that
  // ends by closing the page.
  void fileMenuRoads() {
    frmTarot* page = openSpreadPage();
    page->mnuManual->trigger();
    QCOMPARE(arrivals().last().window, QStringLiteral("manual"));
    QVERIFY(!arrivals().last().state.blnManualCast);
    QVERIFY(arrivals().last().state.blnManualMode);

    page->mnuCast->trigger();
    QCOMPARE(arrivals().last().window, QStringLiteral("board"));
    QVERIFY(arrivals().last().state.blnAutoCast);
    QVERIFY(!page->isLoaded());
    QVERIFY(mdi()->picMain->isVisible());
    QVERIFY(Forms::findByName("frmAuto"));
  }

  // A tarot window closed while it waits (AutoCast's pause, which lets a
  // press of another control through; the open dialog; the update reminder
  // as the splash loads): once the wait is over, its handler goes no
  // further. Nothing is handed over, read, laid out or asked.
  void closedWhileItWaits_data() {
    QTest::addColumn<QString>("wait");
    QTest::newRow("AutoCast's pause") << "autocast";
    QTest::newRow("File > Cast's pause") << "cast";
    QTest::newRow("the open dialog") << "open";
    QTest::newRow("the update reminder") << "reminder";
  }
  void closedWhileItWaits() {
    QFETCH(QString, wait);
    if (wait == "reminder") {
      // Without its pictures the splash would go on to say so and end the
      // program.
      const QString noPictures = testsupport::tempDir() + "/no-pictures";
      QVERIFY(QDir().mkpath(noPictures));
      platform::services().programFolder = [noPictures] { return noPictures; };
      setReminderDate(fakes().today.addDays(-30));
      fakes().meanwhile = [] { mdi()->cmdMdiExit->click(); };
      mdi()->cmdSelectOption[1]->click();
      QCOMPARE(fakes().boxes.size(), 1);
      QVERIFY(boxTexts().first().startsWith("There maybe an update"));
      QCOMPARE(fakes().endCalls, 0);
      QVERIFY(!Forms::findByName("frmTarotOpen"));
      QVERIFY(!Forms::findByName("frmMDI"));
      return;
    }
    if (wait == "open") {
      frmTarotFront* front = openFrontPage();
      fakes().openChoices.push_back(testsupport::tempDir() + "/absent.lqs");
      fakes().meanwhile = [front] { front->cmdCancel->click(); };
      front->cmdOpen->click();
      QVERIFY(fakes().boxes.isEmpty());
      QVERIFY(!Forms::findByName("frmTarotFront"));
      QVERIFY(!Forms::findByName("frmAuto"));
      return;
    }
    frmTarot* page = openSpreadPage();
    page->chkRev->click();  // upright cards only: AutoCast pauses
    fakes().meanwhile = [] { mdi()->cmdSelectOption[2]->click(); };
    if (wait == "cast")
      page->mnuCast->trigger();
    else
      page->cmdAuto->click();
    QVERIFY(arrivals().isEmpty());
    QVERIFY(!Forms::findByName("frmTarot"));
    QVERIFY(!Forms::findByName("frmAuto"));
    QVERIFY(Forms::findByName("frmTarotNumerologyMain"));
    QVERIFY(mdi()->picRight->isHidden());
  }

  // Leaving the spread page: Back returns to the front page with the welcome
  // panel hidden; Exit, the close box and the menu's Exit show the panel.
  void leavingSpreadPage_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("frontLoaded");
    QTest::addColumn<bool>("welcome");
    QTest::newRow("back") << "back" << true << false;
    QTest::newRow("exit") << "exit" << true << true;
    QTest::newRow("close box") << "close" << true << true;
    QTest::newRow("menu exit") << "menu" << false << true;
  }
  void leavingSpreadPage() {
    QFETCH(QString, how);
    QFETCH(bool, frontLoaded);
    QFETCH(bool, welcome);
    frmTarot* page = openSpreadPage();
    if (how == "back") page->cmdBack->click();
    if (how == "exit") page->cmdCancel->click();
    if (how == "close") page->frame()->close();
    if (how == "menu") page->mnuExit->trigger();
    QVERIFY(!page->isLoaded());
    QCOMPARE(Forms::isLoaded<frmTarotFront>(), frontLoaded);
    if (how == "back") QVERIFY(Forms::find<frmTarotFront>()->FormVisible());
    QCOMPARE(mdi()->picMain->isVisibleTo(mdi()), welcome);
  }

  void frontPageExitShowsWelcome() {
    frmTarotFront* front = openFrontPage();
    front->mnuExit->trigger();
    QVERIFY(!front->isLoaded());
    QVERIFY(mdi()->picMain->isVisibleTo(mdi()));
  }

  // Closing the main window while the tarot windows are open unloads them
  // without bringing up a second main window.
  void closingMainWindowWithTarotOpen() {
    openSpreadPage();
    frmMDI* main = mdi();
    Forms::unload(main);
    // Only the exit screen is left.
    QCOMPARE(Forms::loadedForms().size(), std::size_t(1));
    QCOMPARE(Forms::loadedForms()[0]->formWidget()->objectName(), QStringLiteral("frmExitScreen"));
    QVERIFY(!Forms::find<frmMDI>());
  }

  // Every link of the two pages opens its page.
  void links_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("front forum label") << "front"
                                       << "Label6"
                                       << "home-page";
    QTest::newRow("front business label") << "front"
                                          << "lblFullBrand"
                                          << "fully-branded";
    QTest::newRow("front help") << "front"
                                << "mnuhelp"
                                << "help-web-page";
    QTest::newRow("front visit") << "front"
                                 << "mnuOnline"
                                 << "home-page";
    QTest::newRow("front update") << "front"
                                  << "mnuupdate"
                                  << "download-web-page";
    QTest::newRow("front donate") << "front"
                                  << "mnuDon"
                                  << "donate";
    QTest::newRow("page forum label") << "page"
                                      << "Label6"
                                      << "home-page";
    QTest::newRow("page help") << "page"
                               << "mnuOnline"
                               << "help-web-page";
    QTest::newRow("page visit") << "page"
                                << "mnuVisit"
                                << "home-page";
    QTest::newRow("page update") << "page"
                                 << "mnuUpdate"
                                 << "download-web-page";
    QTest::newRow("page donate") << "page"
                                 << "mnuDonate"
                                 << "donate";
  }
  void links() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, page);
    QWidget* w = window == "front" ? static_cast<QWidget*>(openFrontPage())
                                   : static_cast<QWidget*>(openSpreadPage());
    if (auto* label = w->findChild<platform::VbLabel*>(control)) {
      QTest::mouseClick(label, Qt::LeftButton);
    } else {
      auto* action = w->findChild<QAction*>(control);
      QVERIFY(action && action->isEnabled());
      action->trigger();
    }
    QCOMPARE(fakes().urls.size(), 1);
    QCOMPARE(fakes().urls.first().toString(), shell::pageAddress(page));
  }
};

AURAVANE_TEST_MAIN(TestTarotSetup)
#include "test_tarot_setup.moc"
