/*
 * Drives the two reading windows through the main window's mode button, with message boxes, file
 * dialogs, links and the clipboard recorded by the test's fakes(). Helpers open the form, fill its
 * boxes, read the result labels and grab widget images. Those images are used to measure focus
 * rings and the tab bar's focus frame. Each test starts from testsupport::resetProgram() with the
 * main window shown, so every form and the shared reading state begin unloaded and empty. The
 * tests cover input refusals, the result pages and their paging, opening saved readings,
 * accessibility names and focus display, and how the windows close. Expected numbers come from the
 * same arithmetic as the model tests.
 */
#include <cmath>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>

#include "platform/Controls.h"
#include "platform/Cp1252.h"
#include "platform/Forms.h"
#include "platform/Twips.h"
#include "shell/Site.h"
#include "shell/frmMDI.h"
#include "shell/modTextEncoding.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"
#include "tarot_numerology/TarotNumerologyState.h"
#include "tarot_numerology/TarotNumerologyTables.h"
#include "tarot_numerology/frmTarotNumerologyDisplay.h"
#include "tarot_numerology/frmTarotNumerologyMain.h"
#include "testsupport.h"

using platform::Forms;
using testsupport::fakes;
using Page = tarotnumerology::TarotNumerologyState::Page;

namespace {

// The main window as Forms holds it; each test's init shows it.
frmMDI* mdi() { return Forms::get<frmMDI>(); }

// Clicks the third mode button and returns the form that click loaded; callers check the result
// before using it.
frmTarotNumerologyMain* openForm() {
  QTest::mouseClick(mdi()->cmdSelectOption[2], Qt::LeftButton);
  return Forms::find<frmTarotNumerologyMain>();
}

// Fills the name box and sets the three lists by their text, then clicks Proceed. On a list that
// cannot be edited, setCurrentText only selects an item with that text, so a value that is not in
// the list leaves the choice unchanged.
frmTarotNumerologyDisplay* reading(const QString& name, const QString& day, const QString& month,
                                   const QString& year) {
  frmTarotNumerologyMain* f = openForm();
  if (!f) return nullptr;
  f->txtName->setText(name);
  f->cboDate->setCurrentText(day);
  f->cboMonth->setCurrentText(month);
  f->cboYear->setCurrentText(year);
  QTest::mouseClick(f->cmdProceed, Qt::LeftButton);
  return Forms::find<frmTarotNumerologyDisplay>();
}

// The Life Path page's six labels are lblResult[0] to [5] and the Destiny page's are [6] to [11].
// Each page shows number, planet, day, dates, colours and stones, in the order of pages_data.
QStringList values(frmTarotNumerologyDisplay* d, Page page) {
  QStringList out;
  const int first = page == Page::LifePath ? 0 : 6;
  for (int i = first; i < first + 6; ++i) out << d->lblResult[std::size_t(i)]->text();
  return out;
}

// The card name label of the given page.
QString cardOn(frmTarotNumerologyDisplay* d, Page page) {
  return (page == Page::LifePath ? d->lblLifePathCardName : d->lblDestinyCardName)->text();
}

// The page lying in front: the last of the three among its siblings.
QWidget* frontPage(frmTarotNumerologyDisplay* d) {
  QWidget* front = nullptr;
  // Qt keeps a parent's children in stacking order and raise() moves a widget to the end of that
  // list, so the last of the three found lies on top.
  for (QObject* o : d->picLifePath->parentWidget()->children())
    if (o == d->picLifePath || o == d->picDestiny || o == d->picNumerologySpread)
      front = static_cast<QWidget*>(o);
  return front;
}

// The texts of every recorded message box, in the order they were shown.
QStringList messages() {
  QStringList out;
  for (const auto& b : fakes().boxes) out << b.text;
  return out;
}

// Same byte layout as a saved reading: each line encoded, turned into cp1252 bytes and ended with
// CR LF.
QByteArray fileOf(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines)
    out += platform::cp1252::toBytes(modTextEncoding::EncodeText(l)) + "\r\n";
  return out;
}

// Returns an empty path if the file cannot be written; the QFile closes when it goes out of scope.
QString writeTemp(const QString& name, const QByteArray& bytes) {
  const QString path = testsupport::tempDir() + QLatin1Char('/') + name;
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return QString();
  f.write(bytes);
  return path;
}

// The site address for a page key, as the link handlers open it.
QString page(const QString& key) { return shell::pageAddress(key); }

// The contrast of two colours as the accessibility guidelines reckon it,
// from 1 (the same) to 21 (black and white).
double contrast(QColor a, QColor b) {
  const auto luminance = [](QColor c) {
    const auto channel = [](double v) {
      // Turns a 0 to 1 channel value into linear light, before the weights below combine the
      // channels into a luminance.
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter colour's luminance plus 0.05 over the darker's plus 0.05: equal colours give 1,
  // and black against white gives 21.
  return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// How many of the four outermost pixels, read inwards from the middle of
// each side of the picture, stand out from the ground (a contrast of 3 or
// more) in `on` and not in `off`; the fewest of the four sides.
int markedDepth(const QImage& off, const QImage& on, const QColor& ground) {
  const int w = on.width();
  const int h = on.height();
  const auto standsOut = [&](const QImage& img, int x, int y) {
    return contrast(img.pixelColor(x, y), ground) >= 3.0;
  };
  // Starts at the most any side can have; each side can only lower it.
  int fewest = 4;
  for (int side = 0; side < 4; ++side) {
    int marked = 0;
    for (int d = 0; d < 4; ++d) {
      // Side 0 is the left edge and side 1 the right, both read on the middle row. Side 2 is the
      // top and side 3 the bottom, both read on the middle column. d steps inwards from the edge.
      const int x = side == 0 ? d : side == 1 ? w - 1 - d : w / 2;
      const int y = side == 2 ? d : side == 3 ? h - 1 - d : h / 2;
      // A pixel counts only if the focused picture stands out there and the unfocused one does
      // not, so a border drawn in both states adds nothing.
      if (standsOut(on, x, y) && !standsOut(off, x, y)) ++marked;
    }
    fewest = qMin(fewest, marked);
  }
  return fewest;
}

// Sends a buttonless move straight to the widget at (5, 5) without moving the real cursor; the
// clipboard rule reacts to this event.
void moveOver(QWidget* w) {
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// How much of the dotted focus frame round the current tab's caption the
// tab bar shows: the share of dark pixels along the frame's top edge.
double tabFrameShown(QTabBar* bar) {
  const QImage img = bar->grab().toImage();
  const QRect tab = bar->tabRect(bar->currentIndex()).intersected(bar->rect());
  const double ratio = img.devicePixelRatio();
  // The sampled row lies two pixels below the tab's top. It is scaled by the device pixel ratio
  // because the grabbed image is in device pixels while tabRect is in logical ones.
  const int y = int((tab.top() + 2) * ratio);
  int dark = 0, all = 0;
  // Stays six pixels in from each end to skip the tab's rounded corners; a pixel counts as dark
  // below a grey level of 100.
  for (int x = int((tab.left() + 6) * ratio); x < int((tab.right() - 6) * ratio); ++x, ++all)
    if (qGray(img.pixel(x, y)) < 100) ++dark;
  // A tab too narrow to sample gives 0 rather than dividing by zero.
  return all ? double(dark) / all : 0;
}

}  // namespace

class TestTarotNumerologyWindows : public QObject {
  Q_OBJECT
 private slots:
  // Each test begins with every form unloaded and the reading state empty, and with the main
  // window shown so the mode buttons can be clicked.
  void init() {
    testsupport::resetProgram();
    mdi()->show();
  }

  void formOpensFromTheModeButton() {
    frmTarotNumerologyMain* f = openForm();
    QVERIFY(f);
    QVERIFY(f->FormVisible());
    QCOMPARE(f->windowTitle(), QString("Sylvaric"));
    QVERIFY(f->txtName->text().isEmpty());
    // 31 days, 12 months and 151 years, with 1 January 1970 chosen at the start.
    QCOMPARE(f->cboDate->count(), 31);
    QCOMPARE(f->cboMonth->count(), 12);
    QCOMPARE(f->cboYear->count(), 151);
    QCOMPARE(f->cboDate->currentText(), QString("1"));
    QCOMPARE(f->cboMonth->currentText(), QString("January"));
    QCOMPARE(f->cboYear->currentText(), QString("1970"));
    QVERIFY(!f->cboYear->isEditable());
    QVERIFY(f->Label4[0]->text().startsWith(
        "Sylvaric helps you in understanding the character of a person in a better way."));
    QVERIFY(f->lblCobrand->text().startsWith("Co-brand this software for your site."));
    QCOMPARE(f->Label3->text(), "Click Here To Visit " + shell::siteHost() + " Now");
    QVERIFY(!f->mnuCalculate->isVisible());
    QVERIFY(!f->linkMenus.makeMoney->isVisible());
    QVERIFY(mdi()->picMain->isHidden());
    QVERIFY(fakes().boxes.isEmpty());  // no update reminder here
    // Every control a person uses can be named by a screen reader.
    for (QWidget* w : f->findChildren<QWidget*>()) {
      // Only controls that are visible on the form and reachable with Tab are checked.
      if (!w->isVisibleTo(f) || !(w->focusPolicy() & Qt::TabFocus)) continue;
      // A button with a caption passes without an accessible name, because its caption serves as
      // its name.
      QVERIFY2(
          !w->accessibleName().isEmpty() || (qobject_cast<QAbstractButton*>(w) &&
                                             !static_cast<QAbstractButton*>(w)->text().isEmpty()),
          qPrintable(w->objectName()));
    }
  }

  // The boxes keep the form's colours; each marks the focus with a ring
  // that stands out from its dark grey ground, two pixels deep all round,
  // by keyboard and by mouse alike, and no other box has it.
  void boxesShowTheFocusClearly() {
    frmTarotNumerologyMain* f = openForm();
    mdi()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mdi()));
    // Every box must draw on the dark grey ground with the form's green text.
    const QColor ground(64, 64, 64);
    const QList<QWidget*> boxes = {f->txtName, f->cboDate, f->cboMonth, f->cboYear};
    for (QWidget* box : boxes) {
      QCOMPARE(box->palette().color(box->backgroundRole()), ground);
      QCOMPARE(box->palette().color(box->foregroundRole()), QColor(128, 255, 128));
    }
    // The focus is first put on the Open button, so the four reference images show no ring.
    f->cmdOpen->setFocus(Qt::TabFocusReason);
    QList<QImage> unfocused;
    for (QWidget* box : boxes) unfocused << box->grab().toImage();
    for (int i = 0; i < boxes.size(); ++i) {
      // Even boxes get the focus by Tab and odd ones by the mouse, so the ring must show either
      // way.
      boxes[i]->setFocus(i % 2 ? Qt::MouseFocusReason : Qt::TabFocusReason);
      QVERIFY(boxes[i]->hasFocus());
      for (int j = 0; j < boxes.size(); ++j) {
        const int depth = markedDepth(unfocused[j], boxes[j]->grab().toImage(), ground);
        // The focused box must be marked at least two pixels deep on every side, and every other
        // box not at all.
        QVERIFY2(i == j ? depth >= 2 : depth == 0, qPrintable(boxes[j]->objectName()));
      }
    }
  }

  // Each list is named by what it shows, as the choice changes by keys or
  // by an opened reading; what the list is for is its description.
  void listsAreNamedByWhatTheyShow() {
    frmTarotNumerologyMain* f = openForm();
    const struct {
      QComboBox* list;
      QString purpose;
      QString shown;  // after nine presses of the down arrow
    } lists[] = {{f->cboDate, "Birth day: day of the month", "10"},
                 {f->cboMonth, "Birth day: month", "October"},
                 {f->cboYear, "Birth day: year", "1979"}};
    for (const auto& l : lists) {
      QCOMPARE(l.list->accessibleDescription(), l.purpose);
      QCOMPARE(l.list->accessibleName(), l.list->currentText());
      l.list->setFocus(Qt::TabFocusReason);
      // Nine Down presses from the first item move 1 to 10, January to October and 1970 to 1979.
      for (int k = 0; k < 9; ++k) QTest::keyClick(l.list, Qt::Key_Down);
      QCOMPARE(l.list->currentText(), l.shown);
      QCOMPARE(l.list->accessibleName(), l.shown);
      // The value a screen reader reads must match the name as well.
      QCOMPARE(QAccessible::queryAccessibleInterface(l.list)->text(QAccessible::Value), l.shown);
    }
    // The queued path answers the next Open dialog, so the click below loads that reading into the
    // lists.
    fakes().openChoices.push_back(
        writeTemp("named.tnm", fileOf({"Ann", "29", "September", "1999"})));
    QTest::mouseClick(f->cmdOpen, Qt::LeftButton);
    QCOMPARE(f->cboDate->accessibleName(), QString("29"));
    QCOMPARE(f->cboMonth->accessibleName(), QString("September"));
    QCOMPARE(f->cboYear->accessibleName(), QString("1999"));
  }

  // A name without a letter A to Z has no Destiny number: it is refused
  // before anything is computed, as the empty box is. So is every name a
  // saved reading would keep nothing of (the file keeps the letters A to Z,
  // so a name that passes is never saved empty).
  void refusedNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString noLetter = "Please Enter A Name With At Least One Letter From A To Z";
    QTest::newRow("empty") << ""
                           << "Please Enter Your Name";
    QTest::newRow("blanks") << "   " << noLetter;
    QTest::newRow("digits") << "1234" << noLetter;
    QTest::newRow("another script")
        << QString::fromUtf8("\u03a9\u03bc\u03ad\u03b3\u03b1") << noLetter;
    // Letters from other scripts, symbols and blanks that are not ASCII all fail the A to Z check.
    QTest::newRow("Cyrillic") << QString::fromUtf8("ИВАН") << noLetter;
    QTest::newRow("Chinese") << QString::fromUtf8("王芳") << noLetter;
    QTest::newRow("Greek capitals") << QString::fromUtf8("ΕΛΕΝΗ") << noLetter;
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F600") << noLetter;
    QTest::newRow("invisible characters and a wide blank")
        << QString::fromUtf8("\u200B\u200F\u3000\uFEFF") << noLetter;
  }
  void refusedNames() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    frmTarotNumerologyMain* f = openForm();
    f->txtName->setText(name);
    // The focus is moved away first, so the check below shows that the refusal puts it back on the
    // name box.
    f->cmdOpen->setFocus();
    QTest::mouseClick(f->cmdProceed, Qt::LeftButton);
    QCOMPARE(messages(), QStringList{message});
    QCOMPARE(fakes().boxes[0].style, int(platform::vbCritical));
    // After the refusal, the focus is on the name box for the person to correct it.
    QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->txtName));
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
    // Nothing was computed: the shared state has no name and the Life Path total is still 0.
    QVERIFY(tarotnumerology::tnState().reading.name.isEmpty());
    QCOMPARE(int(tarotnumerology::tnState().TNLifePath), 0);
    QVERIFY(f->FormVisible());
  }

  // While the form's message is up, a person may reach the main window and
  // the form's own menu through the accessibility interface. A mode button
  // does nothing then, as a click does: once the message is answered the
  // focus goes to the name box as ever. The form's File > Exit, or the main
  // window's Exit, unloads the form: once the message is answered nothing
  // touches it, it outlives the handler, and nothing of the mode comes back.
  // The stand-in boxes run real modal windows, in whose event loops the form
  // would otherwise be destroyed.
  void whileTheMessageIsUp_data() {
    QTest::addColumn<QString>("press");
    QTest::newRow("Kestrune Software") << "mode";
    QTest::newRow("File > Exit") << "form's exit";
    QTest::newRow("the main window's Exit") << "main exit";
  }
  void whileTheMessageIsUp() {
    QFETCH(QString, press);
    // Both exit rows expect the form to be gone afterwards; the mode row expects it to remain.
    const bool exit = press != "mode";
    QVERIFY(testsupport::startAtActiveMainWindow());
    frmTarotNumerologyMain* f = openForm();
    QVERIFY(f);
    // Message boxes from here on run as modal windows with their own event loops, which is where
    // an early unload would happen.
    testsupport::dialogsAsModalWindows();
    f->cboYear->setFocus();
    // The QPointer becomes null once the form is destroyed, so it can be checked after the handler
    // returns.
    const QPointer<frmTarotNumerologyMain> kept(f);
    QWidget* focus = nullptr;
    // This runs while the message box is up.
    fakes().meanwhile = [&] {
      if (press == "form's exit") {
        f->mnuExit->trigger();
      } else {
        // The mode row presses the first mode button; the main exit row presses the main window's
        // Exit button.
        QWidget* button = press == "mode" ? mdi()->cmdSelectOption[0] : mdi()->cmdMdiExit;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
        // The press goes through the accessibility action, which still reaches a control while the
        // message box is modal.
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Gives the press's events time to run while the message is still up.
        QTest::qWait(300);
      }
      // Records the form's focus at that point, if the form still exists, for the comparison after
      // the message is answered.
      if (kept) focus = kept->focusWidget();
    };
    // The name box is empty, so the click raises the empty-name refusal that the callback runs
    // under.
    f->cmdProceed->click();
    QCOMPARE(messages(), QStringList{"Please Enter Your Name"});
    QVERIFY(kept);
    // The first mode's form never opened, and no reading window appeared.
    QVERIFY(!Forms::findByName("frmKestruneSoftwareMain"));
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
    if (!exit) {
      QVERIFY(Forms::isLoaded<frmTarotNumerologyMain>());
      // Once the message is answered, the refusal puts the focus on the name box as usual.
      QCOMPARE(f->focusWidget(), static_cast<QWidget*>(f->txtName));
      return;
    }
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyMain>());
    // The main window is unloaded only by its own Exit.
    QCOMPARE(Forms::isLoaded<frmMDI>(), press != "main exit");
    // The form's focus is the one recorded during the message, so nothing touched the form after
    // it was unloaded.
    QCOMPARE(kept->focusWidget(), focus);
    // The form is deleted later than the unload, so the check waits for the QPointer to become
    // null.
    QTRY_VERIFY(!kept);
  }

  void pages_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QStringList>("lifePath");
    QTest::addColumn<QStringList>("destiny");
    QTest::addColumn<QString>("lifePathCard");
    QTest::addColumn<QString>("destinyCard");
    QTest::addColumn<QString>("lifePathText");
    QTest::addColumn<QString>("destinyText");
    // Ann: 1 + 5 + 5 = 11 for Destiny, and 6 August 1979 gives 22; the blanks around the name are
    // trimmed.
    QTest::newRow("22 and 11") << " Ann "
                               << "6"
                               << "August"
                               << "1979"
                               << QStringList{"22",   "Pluto",           "Friday",
                                              "22nd", "White And Black", "White and Black Pearl"}
                               << QStringList{"11",         "Saturn",      "Saturday",
                                              "11th, 29th", "Indigo Blue", "Amethyst"}
                               << "The Fool - Major Arcana"
                               << "Justice - Major Arcana"
                               << "The number 22 is the most powerful of all the Life Path numbers."
                               << "The Number Eleven is a highly charged number.";
    QTest::newRow("1 and 8, the default date")
        << "Abe"
        << "1"
        << "January"
        << "1970" << QStringList{"1",
                                 "Sun",
                                 "Sunday",
                                 "1st, 10th, 19th, 28th",
                                 "Yellow And Brown",
                                 "Topaz And Amber"}
        << QStringList{"8",
                       "Saturn",
                       "Saturday",
                       "8th, 17th, 26th",
                       "Black, Blue, Purple",
                       "Amethyst, Dark Sapphire, Black Pearl"}
        << "The Magician - Major Arcana"
        << "Strength - Major Arcana"
        << "Your main purpose should be attaining independency."
        << "You need to achieve material and financial comfort above all things.";
    // Equal numbers: the Destiny page's days of 2 end with a blank.
    QTest::newRow("2 and 2") << "Noah"
                             << "9"
                             << "March"
                             << "1970" << QStringList{"2",
                                                      "Moon",
                                                      "Monday",
                                                      "2nd, 11th, 20th, 29th",
                                                      "Cream, White And Green",
                                                      "Pearl, Jade, Moonstone"}
                             << QStringList{"2",
                                            "Moon",
                                            "Monday",
                                            "2nd, 11th, 20th, 29th ",
                                            "Cream, White And Green",
                                            "Pearl, Jade, Moonstone"}
                             << "Judgement - Major Arcana"
                             << "Judgement - Major Arcana"
                             << "Usually you are creative and follow certain protocols."
                             << "This number gives you good people managing skills.";
    // Lower-case letters count like capitals: e, m, m and a give 5 + 4 + 4 + 1 = 14, which reduces
    // to 5.
    QTest::newRow("9 and 5, lower case counts")
        << "emma"
        << "1"
        << "June"
        << "1901"
        << QStringList{"9",       "Sun",
                       "Tuesday", "3rd, 6th, 9th, 12th, 15th, 18th, 21st, 24th, 27th, 30th",
                       "Red",     "Ruby, Garnet"}
        << QStringList{"5", "Mercury", "Wednesday", "5th, 14th, 22nd", "Light Colors", "Diamond"}
        << "The Hermit - Major Arcana"
        << "Temperance - Major Arcana"
        << "People with number 9 are generous, loving and have an inborn drive"
        << "You are gifted with multiple talents.";
  }
  void pages() {
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QStringList, lifePath);
    QFETCH(QStringList, destiny);
    QFETCH(QString, lifePathCard);
    QFETCH(QString, destinyCard);
    QFETCH(QString, lifePathText);
    QFETCH(QString, destinyText);
    frmTarotNumerologyDisplay* d = reading(name, day, month, year);
    QVERIFY(d);
    QVERIFY(fakes().boxes.isEmpty());
    // values() reads the six labels of each page in order.
    QCOMPARE(values(d, Page::LifePath), lifePath);
    QCOMPARE(values(d, Page::Destiny), destiny);
    QCOMPARE(cardOn(d, Page::LifePath), lifePathCard);
    QCOMPARE(cardOn(d, Page::Destiny), destinyCard);
    QVERIFY(d->txtLifePathDesc->toPlainText().startsWith(lifePathText));
    QVERIFY(d->txtDestinyDesc->toPlainText().startsWith(destinyText));
    QVERIFY(!d->lblLifePathCardDesc->text().isEmpty());
    QVERIFY(d->lblLifePathKeywords->text().endsWith('.'));
    QVERIFY(!d->imgLifePathCards->pixmap().isNull());  // a picture, or the placeholder
    QVERIFY(!d->imgDestinyCards->pixmap().isNull());

    const tarotnumerology::TarotNumerologyState& s = tarotnumerology::tnState();
    // The state keeps the trimmed name and joins the date parts with single blanks.
    QCOMPARE(s.reading.name, name.trimmed());
    QCOMPARE(s.reading.birthDate(), day + ' ' + month + ' ' + year);
    // Both pages show their first card, index 1, and no first card is still waiting.
    QCOMPARE(s.lifePathPage.index, qint16(1));
    QCOMPARE(s.destinyPage.index, qint16(1));
    QVERIFY(!s.lifePathPage.firstCardPending && !s.destinyPage.firstCardPending);
    // The Destiny page's number names its set, one card per count.
    const auto destinySet = modTarotNumerology::cardSet(s.destinyPage.number);
    QCOMPARE(destinySet.front().name, destinyCard);
    QCOMPARE(destinySet.size(), std::size_t(s.destinyPage.count));

    QVERIFY(d->FormVisible());
    // The first tab is current and the Life Path page lies on top, while the main form stays
    // loaded but hidden.
    QCOMPARE(d->TS->currentIndex(), 0);
    QCOMPARE(frontPage(d), d->picLifePath);
    QVERIFY(!Forms::find<frmTarotNumerologyMain>()->FormVisible());
    QVERIFY(mdi()->picMain->isHidden());
  }

  void twoParagraphTexts() {
    // Lee: Destiny 4, whose text has two paragraphs; Life Path 2 has the
    // two-paragraph Moon text.
    frmTarotNumerologyDisplay* d = reading("Lee", "9", "March", "1970");
    // lblResult[6] is the Destiny number: L, e and e give 3 + 5 + 5 = 13, which reduces to 4.
    QCOMPARE(d->lblResult[6]->text(), QString("4"));
    // platform::plainText joins paragraphs with CR LF, so a single pair means exactly two
    // paragraphs.
    QCOMPARE(platform::plainText(d->txtDestinyDesc).count("\r\n"), 1);
    QVERIFY(
        platform::plainText(d->txtDestinyDesc)
            .contains(
                "\r\nThe negative trait of 4 often produces arrogant and dominating individuals."));
    QVERIFY(platform::plainText(d->txtLifePathPlanetDesc)
                .contains("\r\nMoon people are very much adaptable and charming."));
    // The Destiny page's planet text is the one for Destiny 4.
    QCOMPARE(d->txtDestinyPlanetDesc->toPlainText().left(20), QString("Sun is the parent of"));
  }

  // Three cards on the Life Path page and the same set on the Destiny page,
  // each paged on its own.
  void pagingThroughASet() {
    // Noah gives 5 + 6 + 1 + 8 = 20, which is 2, and 9 March 1970 gives 9 + 3 + 8 = 20, also 2;
    // both pages use the three-card set of 2.
    frmTarotNumerologyDisplay* d = reading("Noah", "9", "March", "1970");
    const QString last = "You Have Reached The Last Record",
                  first = "You Have Reached The First Record";
    auto press = [&](platform::VbButton* b) { QTest::mouseClick(b, Qt::LeftButton); };

    // Back on the first card raises the first-record message and leaves the card where it was.
    press(d->cmdLifePathBack);
    QCOMPARE(messages(), QStringList{first});
    QCOMPARE(cardOn(d, Page::LifePath), QString("Judgement - Major Arcana"));
    press(d->cmdLifePathNext);
    QCOMPARE(cardOn(d, Page::LifePath), QString("The High Priestess - Major Arcana"));
    press(d->cmdLifePathNext);
    QCOMPARE(cardOn(d, Page::LifePath), QString("The Knights - Minor Arcana"));
    QCOMPARE(
        d->lblLifePathKeywords->text(),
        QString("Service Rendered, Messenger, Intuitive, Loving, Emotional, Loving, Good Taste."));
    QVERIFY(d->lblLifePathCardDesc->text().startsWith(
        "The character of the Princess is absolutely gracious."));
    // Next on the third card raises the last-record message, and the page stays on its last card.
    press(d->cmdLifePathNext);
    QCOMPARE(messages(), (QStringList{first, last}));
    QCOMPARE(cardOn(d, Page::LifePath), QString("The Knights - Minor Arcana"));
    // Each end-of-set message is shown in the critical style.
    for (const auto& b : fakes().boxes) QCOMPARE(b.style, int(platform::vbCritical));

    // The Destiny page has not moved and pages on its own.
    QCOMPARE(cardOn(d, Page::Destiny), QString("Judgement - Major Arcana"));
    press(d->cmdDestinyNext);
    QCOMPARE(cardOn(d, Page::Destiny), QString("The High Priestess - Major Arcana"));
    QCOMPARE(cardOn(d, Page::LifePath), QString("The Knights - Minor Arcana"));

    press(d->cmdLifePathBack);
    QCOMPARE(cardOn(d, Page::LifePath), QString("The High Priestess - Major Arcana"));
    press(d->cmdLifePathBack);
    QCOMPARE(cardOn(d, Page::LifePath), QString("Judgement - Major Arcana"));
    press(d->cmdLifePathBack);
    QCOMPARE(messages(), (QStringList{first, last, first}));
    QCOMPARE(cardOn(d, Page::LifePath), QString("Judgement - Major Arcana"));
    QCOMPARE(cardOn(d, Page::Destiny), QString("The High Priestess - Major Arcana"));
  }

  // Four cards on one page, three on the other: paging one page reloads its
  // own set, whatever the other page loaded last.
  void pagingReloadsThePagesOwnSet() {
    // Abe has the four-card Life Path set of 1 and the three-card Destiny set of 8.
    frmTarotNumerologyDisplay* d = reading("Abe", "1", "January", "1970");  // 1 and 8
    // Three presses of Next reach the fourth and last card.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(d->cmdLifePathNext, Qt::LeftButton);
    QCOMPARE(cardOn(d, Page::LifePath), QString("The Aces - Minor Arcana"));
    QTest::mouseClick(d->cmdDestinyNext, Qt::LeftButton);
    QCOMPARE(cardOn(d, Page::Destiny), QString("The Star - Major Arcana"));
    // Back after the Destiny page has paged moves to the third card of the Life Path's own set.
    QTest::mouseClick(d->cmdLifePathBack, Qt::LeftButton);
    QCOMPARE(cardOn(d, Page::LifePath), QString("Wheel of Fortune - Major Arcana"));
    // The first Next returns to the fourth card; the second, past the end, raises the only
    // message.
    QTest::mouseClick(d->cmdLifePathNext, Qt::LeftButton);
    QTest::mouseClick(d->cmdLifePathNext, Qt::LeftButton);
    QCOMPARE(messages(), QStringList{"You Have Reached The Last Record"});
  }

  void oneCardSets() {
    frmTarotNumerologyDisplay* d = reading("Ann", "6", "August", "1979");  // 22 and 11
    // With one-card sets, each page's Next and Back both hit an end of the set and raise their
    // messages.
    for (platform::VbButton* b :
         {d->cmdLifePathNext, d->cmdLifePathBack, d->cmdDestinyNext, d->cmdDestinyBack})
      QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(
        messages(),
        (QStringList{"You Have Reached The Last Record", "You Have Reached The First Record",
                     "You Have Reached The Last Record", "You Have Reached The First Record"}));
    QCOMPARE(cardOn(d, Page::LifePath), QString("The Fool - Major Arcana"));
    QCOMPARE(cardOn(d, Page::Destiny), QString("Justice - Major Arcana"));
  }

  void tabsBringTheirPageToTheFront() {
    frmTarotNumerologyDisplay* d = reading("Noah", "9", "March", "1970");
    QTest::mouseClick(d->cmdLifePathNext, Qt::LeftButton);
    // Choosing a tab brings its page to the front. Paging on the first page survives the tab
    // changes, as the card check below shows.
    d->TS->setCurrentIndex(2);
    QCOMPARE(frontPage(d), d->picNumerologySpread);
    d->TS->setCurrentIndex(1);
    QCOMPARE(frontPage(d), d->picDestiny);
    d->TS->setCurrentIndex(0);
    QCOMPARE(frontPage(d), d->picLifePath);
    QCOMPARE(cardOn(d, Page::LifePath), QString("The High Priestess - Major Arcana"));
    // The doubled ampersand shows as a literal "&" rather than marking a shortcut key.
    QCOMPARE(d->TS->tabText(0), QString("Tarot && Life Path Number"));
  }

  // The page tabs lie whole in their strip, and the pages right under it,
  // where they have always been.
  void tabsFitTheirStrip() {
    frmTarotNumerologyDisplay* d = reading("Noah", "9", "March", "1970");
    QVERIFY(d);
    // tabNotWhole gives an empty string when every tab lies whole in the strip.
    QCOMPARE(testsupport::tabNotWhole(d->TS), QString());
    QCOMPARE(d->picLifePath->y(), d->TS->geometry().bottom() + 1);
    // The pages sit right under the strip, at 680 twips converted to pixels.
    QCOMPARE(d->picLifePath->y(), platform::toPx(680));
  }

  // The page tabs show the focus with a frame round the current tab's
  // caption once the focus has come there by the keyboard: after a reading
  // asked for by a key, after an Open answered by keys, after Shift+Tab;
  // not after a click, as no focus frame shows then.
  void tabsShowTheFocusFrame_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("framed");
    QTest::newRow("a reading by Enter") << "enter" << true;
    QTest::newRow("an Open answered by keys") << "open" << true;
    QTest::newRow("Shift+Tab after a click") << "shift+tab" << true;
    QTest::newRow("a reading by a click") << "click" << false;
  }
  void tabsShowTheFocusFrame() {
    QFETCH(QString, way);
    QFETCH(bool, framed);
    frmTarotNumerologyMain* f = openForm();
    mdi()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mdi()));
    // Keys go to the window, so they reach whichever control has the focus, as real typing would.
    QWindow* window = mdi()->windowHandle();
    f->txtName->setFocus();
    if (way == "open") {
      testsupport::dialogsAsModalWindows();
      fakes().openChoices.push_back(writeTemp("keys.tnm", fileOf({"Ann", "6", "August", "1979"})));
      f->cmdOpen->setFocus();
      // Space presses the focused Open button; the queued file answers the dialog opened by that
      // key.
      QTest::keyClick(window, Qt::Key_Space);
    } else if (way == "enter") {
      // Types "Ann" into the focused name box and asks for the reading with Return.
      for (Qt::Key k : {Qt::Key_A, Qt::Key_N, Qt::Key_N}) QTest::keyClick(window, k);
      QTest::keyClick(window, Qt::Key_Return);
    } else {
      f->txtName->setText(QStringLiteral("Ann"));
      QTest::mouseClick(f->cmdProceed, Qt::LeftButton);
    }
    // Handles pending events, so the result window is shown and the focus has settled before the
    // checks.
    testsupport::handlePendingEvents();
    frmTarotNumerologyDisplay* d = Forms::find<frmTarotNumerologyDisplay>();
    QVERIFY(d && d->FormVisible());
    if (way == "shift+tab") {
      // After a click, Qt has not marked the focus as changed by the keyboard.
      QVERIFY(!mdi()->testAttribute(Qt::WA_KeyboardFocusChange));
      // Tab takes the focus off the tab bar and Shift+Tab brings it back, now by the keyboard.
      QTest::keyClick(window, Qt::Key_Tab);
      QVERIFY(!d->TS->hasFocus());
      QTest::keyClick(window, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    QVERIFY(d->TS->hasFocus());
    if (framed)
      QVERIFY2(tabFrameShown(d->TS) > 0.3, qPrintable(QString::number(tabFrameShown(d->TS))));
    else
      QCOMPARE(tabFrameShown(d->TS), 0.0);
  }

  void backAndExit() {
    frmTarotNumerologyDisplay* d = reading("Noah", "9", "March", "1970");
    QTest::mouseClick(d->cmdLifePathNext, Qt::LeftButton);
    // Back unloads the result window, and the main form shows again with the typed entries kept.
    QTest::mouseClick(d->cmdBack, Qt::LeftButton);
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
    frmTarotNumerologyMain* f = Forms::find<frmTarotNumerologyMain>();
    QVERIFY(f->FormVisible());
    QCOMPARE(f->txtName->text(), QString("Noah"));
    QCOMPARE(f->cboDate->currentText(), QString("9"));
    QCOMPARE(f->cboMonth->currentText(), QString("March"));
    QVERIFY(mdi()->picMain->isHidden());

    // A new reading starts both pages on their first card again.
    QTest::mouseClick(f->cmdProceed, Qt::LeftButton);
    d = Forms::find<frmTarotNumerologyDisplay>();
    QCOMPARE(cardOn(d, Page::LifePath), QString("Judgement - Major Arcana"));
    QTest::mouseClick(d->cmdLifePathNext, Qt::LeftButton);
    QCOMPARE(cardOn(d, Page::LifePath), QString("The High Priestess - Major Arcana"));

    // File > Exit unloads the result window and shows the main picture, while the main form stays
    // loaded but hidden.
    d->mnuExit->trigger();
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
    QVERIFY(!mdi()->picMain->isHidden());
    QVERIFY(Forms::isLoaded<frmTarotNumerologyMain>());
    QVERIFY(!f->FormVisible());

    // The mode button unloads the form: it opens again on its defaults.
    f = openForm();
    QVERIFY(f->txtName->text().isEmpty());
    QCOMPARE(f->cboYear->currentText(), QString("1970"));
    f->mnuExit->trigger();
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyMain>());
    QVERIFY(!mdi()->picMain->isHidden());
  }

  void openSavedReading() {
    frmTarotNumerologyMain* f = openForm();
    fakes().openChoices.push_back(writeTemp("saved.tnm", fileOf({"Ann", "6", "August", "1979"})));
    QTest::mouseClick(f->cmdOpen, Qt::LeftButton);
    const platform::FileDialogRequest& req = fakes().openRequests.at(0);
    // The filter is in the pipe-separated description|pattern form, with filter index 2 and
    // default extension tnm.
    QCOMPARE(req.filter, QString("Sylvaric (*.tnm)|*.tnm"));
    QCOMPARE(req.filterIndex, 2);
    QCOMPARE(req.defaultExt, QString("tnm"));
    QCOMPARE(req.title, QString("Select the source file"));
    QVERIFY(fakes().boxes.isEmpty());
    frmTarotNumerologyDisplay* d = Forms::find<frmTarotNumerologyDisplay>();
    QVERIFY(d && d->FormVisible());
    QCOMPARE(values(d, Page::LifePath).first(), QString("22"));
    QCOMPARE(values(d, Page::Destiny).first(), QString("11"));
    // Opening a file also fills the form's boxes with the loaded reading.
    QCOMPARE(f->txtName->text(), QString("Ann"));
    QCOMPARE(f->cboMonth->currentText(), QString("August"));
    QCOMPARE(tarotnumerology::tnState().reading.birthDate(), QString("6 August 1979"));
  }

  // A file that is not a whole reading changes nothing: the form keeps what
  // was typed and nothing is computed.
  void openRefusals_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QByteArray good = fileOf({"Ann", "6", "August", "1979"});
    // A good file is refused when its extension is in capitals, so the name must end in the
    // lower-case "tnm".
    QTest::newRow("name in capitals") << "saved.TNM" << good << "Please Check The File.";
    QTest::newRow("short month") << "sept.tnm" << fileOf({"Ann", "6", "Sept", "1979"})
                                 << "Please Check The File.";
    QTest::newRow("plain text") << "plain.tnm" << QByteArray("Ann\r\n6\r\nAugust\r\n1979\r\n")
                                << "Please Check The File.";
    QTest::newRow("missing year") << "short.tnm" << fileOf({"Ann", "6", "August"})
                                  << "Please Check The File.";
    // An empty file name stands for a path where no file exists.
    QTest::newRow("missing file") << "" << QByteArray() << "Please Check The File.";
    // A whole file whose name has no letter reaches the form and is refused
    // there.
    QTest::newRow("name without letters")
        << "digits.tnm" << fileOf({"123", "6", "August", "1979"})
        << "Please Enter A Name With At Least One Letter From A To Z";
  }
  void openRefusals() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    frmTarotNumerologyMain* f = openForm();
    f->txtName->setText("Typed");
    f->cboDate->setCurrentText("3");
    const QString path =
        fileName.isEmpty() ? testsupport::tempDir() + "/nowhere.tnm" : writeTemp(fileName, bytes);
    fakes().openChoices.push_back(path);
    QTest::mouseClick(f->cmdOpen, Qt::LeftButton);
    QCOMPARE(messages(), QStringList{message});
    QCOMPARE(fakes().boxes[0].style, int(platform::vbCritical));
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
    QVERIFY(tarotnumerology::tnState().reading.name.isEmpty());
    // A refused file leaves the typed entries alone. The no-letter row is skipped here, since that
    // file is loaded into the form before the check refuses it.
    if (message == "Please Check The File.") {
      QCOMPARE(f->txtName->text(), QString("Typed"));
      QCOMPARE(f->cboDate->currentText(), QString("3"));
    }
  }

  void openAcceptsANameEndingInTnmWithoutADot() {
    frmTarotNumerologyMain* f = openForm();
    // A file name that ends in "tnm" with no dot before it is still opened.
    fakes().openChoices.push_back(writeTemp("savedtnm", fileOf({"Abe", "1", "January", "1970"})));
    QTest::mouseClick(f->cmdOpen, Qt::LeftButton);
    QVERIFY(fakes().boxes.isEmpty());
    QVERIFY(Forms::isLoaded<frmTarotNumerologyDisplay>());
  }

  void cancelledOpenDoesNothing() {
    frmTarotNumerologyMain* f = openForm();
    f->txtName->setText("Typed");
    // No choice is queued, so the dialog is recorded as asked and answers with nothing, as a
    // cancelled dialog does.
    QTest::mouseClick(f->cmdOpen, Qt::LeftButton);  // no choice: cancelled
    QCOMPARE(fakes().openRequests.size(), 1);
    QVERIFY(fakes().boxes.isEmpty());
    QCOMPARE(f->txtName->text(), QString("Typed"));
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
  }

  void linksAndMenus() {
    frmTarotNumerologyMain* f = openForm();
    // The label clicks are emitted directly; together with the menu actions below they must record
    // nine addresses in order.
    emit f->Label14->Click();
    emit f->Label3->Click();
    emit f->lblCobrand->Click();
    emit f->lblFullBrand->Click();
    for (QAction* a : {f->linkMenus.online, f->linkMenus.visit, f->linkMenus.update,
                       f->linkMenus.donate, f->linkMenus.makeMoney})
      a->trigger();
    const QList<QUrl> expectedForm = {
        QUrl(page("home-page")),         QUrl(page("home-page")),     QUrl(page("co-brand")),
        QUrl(page("fully-branded")),     QUrl(page("help-web-page")), QUrl(page("home-page")),
        QUrl(page("download-web-page")), QUrl(page("donate")),        QUrl(page("fully-branded"))};
    QCOMPARE(fakes().urls, expectedForm);

    fakes().urls.clear();
    frmTarotNumerologyDisplay* d = reading("Abe", "1", "January", "1970");
    emit d->Label14->Click();
    emit d->lblCobrand->Click();
    emit d->lblFullBrand->Click();
    for (QAction* a : {d->linkMenus.online, d->linkMenus.visit, d->linkMenus.update,
                       d->linkMenus.donate, d->linkMenus.makeMoney})
      a->trigger();
    // Three labels and five actions give eight addresses, so triggering the hidden makeMoney
    // action still opens its page.
    QCOMPARE(fakes().urls.size(), 8);
    QCOMPARE(fakes().urls[1], QUrl(page("co-brand")));
    QCOMPARE(fakes().urls[4], QUrl(page("home-page")));
    QVERIFY(!d->linkMenus.makeMoney->isVisible());
    // The Back menu item does what the Back button does.
    d->mnuBack->trigger();
    QVERIFY(!Forms::isLoaded<frmTarotNumerologyDisplay>());
    QVERIFY(Forms::find<frmTarotNumerologyMain>()->FormVisible());
  }

  // Touching a text box of the result window empties the clipboard of what
  // was copied out of the program, and of nothing else.
  void clipboardRule() {
    frmTarotNumerologyDisplay* d = reading("Abe", "1", "January", "1970");
    QClipboard* cb = QGuiApplication::clipboard();
    d->txtLifePathDesc->selectAll();
    d->txtLifePathDesc->copy();
    QVERIFY(cb->text().startsWith("Your main purpose"));
    // Copying puts program text on the clipboard, and moving over another text box of the window
    // then empties it.
    moveOver(d->txtLifePathPlanetDesc->viewport());
    QVERIFY(cb->text().isEmpty());

    // Text the program did not put there must survive moving over the boxes.
    cb->setText("from another program");
    QTest::mouseClick(d->txtLifePathPlanetDesc->viewport(), Qt::LeftButton);
    moveOver(d->txtLifePathDesc->viewport());
    QCOMPARE(cb->text(), QString("from another program"));
    // Empties the clipboard so that later tests do not see this text.
    cb->clear();
  }
};

// Runs the test class under the main that starts the full program with its main window.
AURAVANE_TEST_MAIN(TestTarotNumerologyWindows)
#include "test_tarot_numerology_windows.moc"
