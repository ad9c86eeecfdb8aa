#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QWheelEvent>

#include "board/frmAuto.h"
#include "manual/frmTarotManual.h"
#include "platform/ChildMenus.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "platform/WindowServices.h"
#include "shell/frmMDI.h"
#include "tarot/SpreadSlotLayout.h"
#include "tarot/TarotReadingState.h"
#include "tarot/TarotSpreadTable.h"
#include "tarot/frmTarot.h"
#include "tarot/frmTarotFront.h"
#include "tarot/frmTarotOpen.h"
#include "tarotfixtures.h"
#include "testsupport.h"

using platform::Forms;
using namespace tarotfixtures;

// The tarot road as a person goes it with the keyboard and the menus: one
// menu bar, the focus after every hand-over, Tab and Enter in every window,
// the board beside the report, and text that shows whole.
namespace {

frmMDI* mdi() { return Forms::get<frmMDI>(); }

frmTarotOpen* openSplash() {
  mdi()->cmdSelectOption[1]->click();
  return Forms::find<frmTarotOpen>();
}

frmTarotFront* openFront() {
  frmTarotOpen* splash = openSplash();
  splash->Timer1_Timer();
  splash->cmdContd->click();
  return Forms::find<frmTarotFront>();
}

frmTarot* openSpreadPage() {
  frmTarotFront* front = openFront();
  front->txtName->setText(QStringLiteral("Ann"));
  front->txtQuestion->setPlainText(QStringLiteral("Will it rain?"));
  front->cmdNext->click();
  return Forms::find<frmTarot>();
}

frmTarotManual* openManual(int spread) {
  frmTarot* page = openSpreadPage();
  page->lstOption->setCurrentRow(spread);
  page->cmdManual->click();
  return Forms::find<frmTarotManual>();
}

QAbstractButton* faceDown(frmTarotManual* w, int i) {
  return w->findChild<QAbstractButton*>(QStringLiteral("p(%1)").arg(i));
}

QString savedCelticCross() {
  QByteArray b = line("sCeltic Cross") + line("dr");
  for (int c : {3, 40, 12, 0, 77, 22, 5, 60, 31, 18}) b += line("c" + QString::number(c));
  return writeFile("road.lqs", b + line("r40"));
}

QStringList captions(const QList<QAction*>& actions) {
  QStringList out;
  for (QAction* a : actions) out << a->text();
  return out;
}

// The menu bars in the main window, shown or not: child windows own none.
QList<QMenuBar*> menuBars() { return mdi()->findChildren<QMenuBar*>(); }

// The focus order of a window: Tab pressed from its first control until the
// focus comes back to it (at most 40 stops).
QStringList tabWalk(QWidget* first) {
  QStringList order;
  first->setFocus(Qt::TabFocusReason);
  QWidget* at = QApplication::focusWidget();
  for (int i = 0; i < 40 && at; ++i) {
    order << at->objectName();
    QTest::keyClick(at, Qt::Key_Tab);
    at = QApplication::focusWidget();
    if (at == first) break;
  }
  return order;
}

// The control of a window that has the focus within it.
QString focusIn(QWidget* window) {
  QWidget* f = window->focusWidget();
  return f ? f->objectName() : QString();
}

void typeCharacter(QWidget* box, const QString& ch) {
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ch);
  QApplication::sendEvent(box, &press);
}

// Asks every object of the accessible tree under iface for its children,
// as a screen reader does when it reads a window. Hidden widgets are in the
// tree, so a hidden child window is asked too.
void walkAccessibleTree(QAccessibleInterface* iface, int depth = 0) {
  if (!iface || depth > 50) return;
  for (int i = 0; i < iface->childCount(); ++i) walkAccessibleTree(iface->child(i), depth + 1);
}

bool belongsTo(QObject* o, const QObject* owner) {
  for (; o; o = o->parent())
    if (o == owner) return true;
  return false;
}

// What a screen reader is told wrongly of the frame's menu bar: an item
// that is not the bar's action, reported hidden though it shows, placed
// outside the bar or owned by another object.
QStringList misreadBarItems() {
  QMenuBar* bar = mdi()->menuBar();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar);
  const QList<QAction*> actions = bar->actions();
  const QRect inBar(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  QStringList out;
  if (iface->childCount() != actions.size()) out << QStringLiteral("item count");
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* item = iface->child(i);
    if (!item) {
      out << QStringLiteral("item %1 missing").arg(i);
      continue;
    }
    const QString name = item->text(QAccessible::Name);
    if (item->object() != actions.value(i)) out << name + QStringLiteral(": another action");
    // An item the window hides (a switched-off offer) is told hidden.
    const bool shows = actions.value(i) && actions.value(i)->isVisible();
    if (item->state().invisible == shows)
      out << name + (shows ? QStringLiteral(": invisible") : QStringLiteral(": shown"));
    if (shows && !inBar.contains(item->rect())) out << name + QStringLiteral(": outside the bar");
    QAccessibleInterface* parent = item->parent();
    if (!parent || parent->object() != bar) out << name + QStringLiteral(": another parent");
  }
  return out;
}

// Where a control lies in the client area as a person sees it.
QRect seenAt(QWidget* w) {
  QWidget* area = mdi()->mdiArea()->viewport();
  return QRect(w->mapTo(area, QPoint(0, 0)), w->size());
}
bool wholeInSight(QWidget* w) { return mdi()->mdiArea()->viewport()->rect().contains(seenAt(w)); }

// A child window's place in the client area as scrolled: its position plus
// the scroll bars' values.
QPoint scrolledPlace(platform::Form* f) {
  QMdiArea* area = mdi()->mdiArea();
  return f->frame()->pos() +
         QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

// An AutoCast of the Romany spread, 21 cards; its board.
frmAuto* autoCastRomany() {
  frmTarot* page = openSpreadPage();
  page->lstOption->setCurrentRow(9);
  page->cmdAuto->click();
  return Forms::find<frmAuto>();
}

bool scrolledToEnd() {
  QMdiArea* area = mdi()->mdiArea();
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
    if (bar->value() < bar->maximum()) return false;
  return true;
}

// One notch of the mouse wheel over the middle of the client area; down,
// or to the right. The board's controls leave the wheel to the area (the
// window system hands it on from the control under the pointer; an event
// sent here is not handed on, so it is sent to the area after).
void wheel(Qt::Orientation orientation) {
  QWidget* area = mdi()->mdiArea()->viewport();
  const QPoint at = area->rect().center();
  const QPoint delta = orientation == Qt::Vertical ? QPoint(0, -120) : QPoint(-120, 0);
  QWidget* under = area->childAt(at);
  QVERIFY(under);
  for (QWidget* w = under; w; w = w == area ? nullptr : w->parentWidget()) {
    const QPoint local = w->mapFrom(area, at);
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
    QCOMPARE(e.isAccepted(), w == area);
  }
}

}  // namespace

class TestTarotRoad : public QObject {
  Q_OBJECT
 private slots:
  void init() { QVERIFY(testsupport::startAtActiveMainWindow()); }

  // While a child window with menus is active its menus stand in the main
  // window's menu bar; with no such child the main window's menus show.
  // There is never a second bar: child windows only declare their menus.
  void oneMenuBar_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("menus");
    const QStringList own = {"&File", "&Help", "&Donate", "Make Money &Online"};
    QTest::newRow("welcome") << "" << own;
    QTest::newRow("splash, which has no menus") << "frmTarotOpen" << own;
    QTest::newRow("front page") << "frmTarotFront"
                                << QStringList{"File", "Help", "Donate", "Make Money &Online"};
    QTest::newRow("spread page") << "frmTarot"
                                 << QStringList{"&File", "&Help", "Donate", "Make Money &Online"};
    QTest::newRow("pick window") << "frmTarotManual"
                                 << QStringList{"&File", "&Help", "Donate", "Make Money &Online"};
    QTest::newRow("board") << "frmAuto"
                           << QStringList{"File", "&Help", "Donate", "Make Money &Online"};
    QTest::newRow("after the mode windows close") << "closed" << own;
  }
  void oneMenuBar() {
    QFETCH(QString, window);
    QFETCH(QStringList, menus);
    if (window == "frmTarotOpen") openSplash();
    if (window == "frmTarotFront") openFront();
    if (window == "frmTarot") openSpreadPage();
    if (window == "frmTarotManual") openManual(1);
    if (window == "frmAuto") openSpreadPage()->cmdAuto->click();
    if (window == "closed") {
      openSpreadPage();
      mdi()->lblCaption_Click(0);  // closes every mode window
    }
    QCOMPARE(captions(mdi()->menuBar()->actions()), menus);
    QCOMPARE(menuBars(), QList<QMenuBar*>{mdi()->menuBar()});
    // The bar's items are the child's own: choosing one runs its handler.
    if (window == "frmTarotFront") {
      frmTarotFront* front = Forms::find<frmTarotFront>();
      QCOMPARE(mdi()->menuBar()->actions().at(0), front->mnuFile);
      front->txtName->setText("Ann");
      front->mnuReset->trigger();
      QCOMPARE(front->txtName->text(), QString());
    }
    // The spread page's File menu stays switched off in the frame's bar.
    if (window == "frmTarot") QVERIFY(!mdi()->menuBar()->actions().at(0)->isEnabled());
  }

  // A child window hidden on its way to the next one hands the bar over;
  // the board's menus follow once the reading is on it.
  void menusFollowTheHandOver() {
    frmTarotFront* front = openFront();
    QCOMPARE(mdi()->menuBar()->actions().at(0), front->mnuFile);
    front->cmdNext->click();
    frmTarot* page = Forms::find<frmTarot>();
    QCOMPARE(mdi()->menuBar()->actions().at(0), page->mnuFile);
    page->cmdBack->click();
    QCOMPARE(mdi()->menuBar()->actions().at(0), front->mnuFile);
    front->cmdCancel->click();
    QCOMPARE(mdi()->menuBar()->actions().at(0), mdi()->mnuFile);
  }

  // A child window hidden hands the bar to the topmost child still shown,
  // else back to the frame's own menus (one that held the focus, once the
  // focus has gone on); shown again, it takes the bar back.
  void hiddenChildHandsTheBarOn_data() {
    QTest::addColumn<bool>("frontStays");
    QTest::newRow("the front page stays behind the board") << true;
    QTest::newRow("the board the last child shown") << false;
  }
  void hiddenChildHandsTheBarOn() {
    QFETCH(bool, frontStays);
    openSpreadPage()->cmdAuto->click();
    frmAuto* board = Forms::find<frmAuto>();
    frmTarotFront* front = Forms::find<frmTarotFront>();
    QVERIFY(board && front);
    if (frontStays) {
      front->Show();
      board->Show();
    }
    QCOMPARE(front->FormVisible(), frontStays);
    QCOMPARE(mdi()->menuBar()->actions().at(0), board->mnuFile);
    board->Hide();
    // The board held the focus: it hands the bar on once Hide's caller returns.
    testsupport::handlePendingEvents();
    QCOMPARE(mdi()->menuBar()->actions().at(0), frontStays ? front->mnuFile : mdi()->mnuFile);
    board->Show();
    QCOMPARE(mdi()->menuBar()->actions().at(0), board->mnuFile);
  }

  // A screen reader finds the frame's menu bar as it shows: each item
  // showing, inside the bar, the bar's own, before a mode window opens,
  // while it is the active child and after it closes, though the reader
  // read the child window first. A child whose menus
  // leave the frame and come back reads right too.
  void menuBarReadsRight_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("numerology input page") << "frmKestruneSoftwareMain";
    QTest::newRow("tarot splash") << "frmTarotOpen";
    QTest::newRow("tarot-numerology form") << "frmTarotNumerologyMain";
    QTest::newRow("board") << "frmAuto";
    QTest::newRow("front page back from the spread page") << "frmTarotFront";
  }
  void menuBarReadsRight() {
    QFETCH(QString, window);
    walkAccessibleTree(QAccessible::queryAccessibleInterface(mdi()));
    QCOMPARE(misreadBarItems(), QStringList());
    if (window == "frmKestruneSoftwareMain") mdi()->cmdSelectOption[0]->click();
    if (window == "frmTarotOpen") openSplash();
    if (window == "frmTarotNumerologyMain") mdi()->cmdSelectOption[2]->click();
    if (window == "frmAuto") openSpreadPage()->cmdAuto->click();
    if (window == "frmTarotFront") {
      frmTarotFront* front = openFront();
      walkAccessibleTree(QAccessible::queryAccessibleInterface(front));
      front->cmdNext->click();
      // Hidden, the front page's menus have left the bar: the reader asks the page again.
      walkAccessibleTree(QAccessible::queryAccessibleInterface(front));
      QCOMPARE(misreadBarItems(), QStringList());
      Forms::find<frmTarot>()->cmdBack->click();
    }
    platform::Form* shown = Forms::findByName(window);
    QVERIFY(shown);
    walkAccessibleTree(QAccessible::queryAccessibleInterface(shown->formWidget()));
    walkAccessibleTree(QAccessible::queryAccessibleInterface(mdi()));
    // The bar holds the child's menus; the splash has none, and the frame's show.
    QObject* owner = window == "frmTarotOpen" ? static_cast<QObject*>(mdi()) : shown->formWidget();
    for (QAction* a : mdi()->menuBar()->actions()) QVERIFY(belongsTo(a, owner));
    QCOMPARE(misreadBarItems(), QStringList());
    mdi()->lblCaption_Click(0);  // closes every mode window
    walkAccessibleTree(QAccessible::queryAccessibleInterface(mdi()));
    QCOMPARE(mdi()->menuBar()->actions().value(0), mdi()->mnuFile);
    QCOMPARE(misreadBarItems(), QStringList());
  }

  // The title bar shows the main window's caption as it stands: no display
  // name is set that the window system would append to it.
  void captionsAsGiven() {
    QCOMPARE(mdi()->windowTitle(), QString("Auravane v1.15"));
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("probe");
    const QString shown = QGuiApplication::applicationDisplayName();
    QCoreApplication::setApplicationName(name);
    QCOMPARE(shown, QString("probe"));
  }

  void dialogFileTypes_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("open") << "Auravane (*.lqs)|*.lqs" << QStringList{"Auravane (*.lqs)"};
    QTest::newRow("save") << "Auravane | *.lqs" << QStringList{"Auravane (*.lqs)"};
    QTest::newRow("two types") << "Readings|*.lqs|All files|*.*"
                               << QStringList{"Readings (*.lqs)", "All files (*.*)"};
    QTest::newRow("none") << "" << QStringList{"All files (*)"};
  }
  void dialogFileTypes() {
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    QCOMPARE(platform::dialogNameFilters(filter), shown);
  }

  // The real dialogs: the open dialog shows its file type once and starts in
  // the documents folder; once a file was chosen, the next dialog, open or
  // save, starts in that file's folder.
  void realDialogsStartWhereFilesAre() {
    const platform::Services fakes = platform::services();
    const platform::Services real = platform::realServices();
    platform::services().openDialog = real.openDialog;
    platform::services().saveDialog = real.saveDialog;
    const QString folder = testsupport::tempDir() + "/kept";
    QDir().mkpath(folder);
    const QString path = writeFile("kept/one.lqs", line("sOne Card") + line("dr") + line("c5"));
    QStringList seenFilters;
    QStringList seenFolders;
    auto answer = [&](const QString& choose) {
      QTimer::singleShot(0, this, [&, choose] {
        auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dlg) return;
        seenFilters << dlg->nameFilters();
        seenFolders << QDir(dlg->directory()).absolutePath();
        if (choose.isEmpty()) return dlg->reject();
        dlg->selectFile(choose);
        QMetaObject::invokeMethod(dlg, "accept");
      });
    };
    frmTarotFront* front = openFront();
    answer(path);
    front->cmdOpen->click();
    answer(QString());
    mdi()->cmdSave->click();
    platform::services() = fakes;
    QCOMPARE(seenFilters, (QStringList{"Auravane (*.lqs)", "Auravane (*.lqs)"}));
    QCOMPARE(seenFolders.size(), 2);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(seenFolders[0],
             QDir(QFileInfo(documents).isDir() ? documents : QDir::homePath()).absolutePath());
    QCOMPARE(seenFolders[1], QDir(folder).absolutePath());
    QVERIFY(Forms::find<frmAuto>());  // the chosen file was opened
  }

  // After each hand-over the focus is on the new window's first control.
  void focusAfterHandOver() {
    frmTarotOpen* splash = openSplash();
    QVERIFY(splash->cmdContd->isHidden());
    splash->Timer1_Timer();
    QCOMPARE(focusIn(mdi()), QString("cmdContd"));
    QTest::keyClick(splash->cmdContd, Qt::Key_Return);
    frmTarotFront* front = Forms::find<frmTarotFront>();
    QVERIFY(front && front->isVisible());
    QCOMPARE(focusIn(mdi()), QString("txtName"));
    QTest::keyClick(front->cmdNext, Qt::Key_Return);
    frmTarot* page = Forms::find<frmTarot>();
    QVERIFY(page && page->isVisible());
    QCOMPARE(focusIn(mdi()), QString("lstOption"));
    QTest::keyClick(page->cmdBack, Qt::Key_Return);
    QCOMPARE(focusIn(mdi()), QString("txtName"));
    QTest::keyClick(front->cmdNext, Qt::Key_Return);
    page = Forms::find<frmTarot>();  // Back unloaded the page: this one is new
    page->lstOption->setCurrentRow(1);
    QTest::keyClick(page->cmdManual, Qt::Key_Return);
    frmTarotManual* pick = Forms::find<frmTarotManual>();
    QVERIFY(pick && pick->isVisible());
    QCOMPARE(focusIn(mdi()), QString("cmdBack"));
  }

  // Every row of the spread table reaches every room a spread is written
  // in: its entry in the spread list and in the File menu, its layout
  // picture in both sizes, the board's layout found by its count and name,
  // and a manual reading that lays each card at the row's place (the
  // crossing card across).
  void everySpreadThroughEveryRoom_data() {
    QTest::addColumn<int>("spread");
    for (int s = 0; s < TarotSpreadTable::kSpreadCount; ++s)
      QTest::addRow("%d %s", s, qPrintable(TarotSpreadTable::row(s).listText)) << s;
  }
  void everySpreadThroughEveryRoom() {
    QFETCH(int, spread);
    const TarotSpreadTable::Spread& row = TarotSpreadTable::row(spread);
    frmTarot* page = openSpreadPage();
    QCOMPARE(page->lstOption->count(), TarotSpreadTable::kSpreadCount);
    QCOMPARE(page->lstOption->item(spread)->text(), row.listText);
    QCOMPARE(page->mnuSpread->menu()->actions().size(), TarotSpreadTable::kSpreadCount);
    QAction* item = page->mnuSpread->menu()->actions().at(spread);
    QCOMPARE(item, page->mnuSpreadItem[std::size_t(spread)]);
    QCOMPARE(item->objectName(), row.menu.name);
    page->lstOption->setCurrentRow(spread == 0 ? 1 : 0);
    item->trigger();
    QCOMPARE(page->lstOption->currentRow(), spread);

    const QString picture = TarotSpreadTable::picturePath(spread);
    for (const QString& path : {picture, platform::doubleSizePath(picture)})
      QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    QCOMPARE(SpreadSlotLayout::lookup(row.positions, row.listText), spread);
    const auto& places = SpreadSlotLayout::positions(spread);
    QCOMPARE(int(places.size()), row.positions);

    page->chkRev->setChecked(false);
    page->cmdManual->click();
    frmTarotManual* pick = Forms::find<frmTarotManual>();
    QVERIFY(pick);
    QCOMPARE(rgb(pick->picManual->pixmap()), rgb(platform::loadPicture(picture)));
    for (int i = 0; i < row.positions; ++i) faceDown(pick, i)->click();
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board);
    QCOMPARE(tarot::tarotState().lngChosenCards.count(), row.positions);
    for (int k = 0; k < frmAuto::kSlotCount; ++k) {
      QLabel* slot = board->p[std::size_t(k)];
      QCOMPARE(slot->isHidden(), k >= row.positions);
      if (k >= row.positions) continue;
      QCOMPARE(platform::twLeft(slot), places[std::size_t(k)].left);
      QCOMPARE(platform::twTop(slot), places[std::size_t(k)].top);
      QCOMPARE(slot->width() > slot->height(), k == SpreadSlotLayout::crossingSlot(spread));
    }
    QVERIFY(mdi()->RTB->Text().contains(row.heading));
  }

  // Every road to a reading ends with the board at the client area's left
  // top, beside the report panel, the report at its beginning and the focus
  // on Save.
  void readingHandedToTheReport_data() {
    QTest::addColumn<QString>("road");
    QTest::newRow("AutoCast") << "auto";
    QTest::newRow("manual") << "manual";
    QTest::newRow("open") << "open";
  }
  void readingHandedToTheReport() {
    QFETCH(QString, road);
    if (road == "auto") {
      QTest::keyClick(openSpreadPage()->cmdAuto, Qt::Key_Return);
    } else if (road == "manual") {
      frmTarotManual* pick = openManual(0);
      for (int i = 0; i < 10; ++i) QTest::keyClick(faceDown(pick, i), Qt::Key_Space);
    } else {
      testsupport::fakes().openChoices.push_back(savedCelticCross());
      QTest::keyClick(openFront()->cmdOpen, Qt::Key_Return);
    }
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board && board->isVisible());
    QCOMPARE(board->Left(), 0.0);
    QCOMPARE(board->Top(), 0.0);
    QVERIFY(!mdi()->picRight->isHidden());
    QCOMPARE(board->frame()->pos(), QPoint(0, 0));
    QCOMPARE(mdi()->RTB->SelStart(), 0);
    QVERIFY(mdi()->RTB->verticalScrollBar()->maximum() > 0);
    QCOMPARE(mdi()->RTB->verticalScrollBar()->value(), 0);
    QCOMPARE(focusIn(mdi()), QString("cmdSave"));
    // Enter on the focused Save asks for a file, as a click does.
    QTest::keyClick(mdi()->cmdSave, Qt::Key_Return);
    QCOMPARE(testsupport::fakes().saveRequests.size(), 1);
  }

  // The board is larger than the client area: each route a person takes
  // scrolls it to its every part, the scroll bars, the wheel over the board
  // and the keys on the focused board. Stepping down and to the right, the
  // last card of the Romany spread (the lowest row's right end) comes
  // wholly into sight on the way, and the board's bottom-right corner at
  // the end. Page keys page by what the area shows, not by the whole board.
  void boardScrollsToItsEveryPart_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("scroll bars") << "bars";
    QTest::newRow("wheel") << "wheel";
    QTest::newRow("arrow keys") << "arrows";
    QTest::newRow("page keys") << "pages";
  }
  void boardScrollsToItsEveryPart() {
    QFETCH(QString, route);
    frmAuto* board = autoCastRomany();
    QMdiArea* area = mdi()->mdiArea();
    QScrollBar* across = area->horizontalScrollBar();
    QScrollBar* down = area->verticalScrollBar();
    QWidget* ground = board->slotArea();
    QVERIFY(board->p[20]->isVisible());  // 21 cards
    QLabel* last = board->p[0];
    QVERIFY(last->isVisible() && !wholeInSight(last));
    ground->setFocus(Qt::TabFocusReason);
    bool lastSeen = false;
    for (int step = 0; step < 100 && !scrolledToEnd(); ++step) {
      // To the right end first, then down.
      const bool right = across->value() < across->maximum();
      if (route == "bars") {
        (right ? across : down)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      } else if (route == "wheel") {
        wheel(right ? Qt::Horizontal : Qt::Vertical);
      } else {
        QTest::keyClick(ground, right              ? Qt::Key_Right
                                : route == "pages" ? Qt::Key_PageDown
                                                   : Qt::Key_Down);
      }
      lastSeen = lastSeen || wholeInSight(last);
    }
    QVERIFY(lastSeen);
    QVERIFY(scrolledToEnd());
    QVERIFY(area->viewport()->rect().contains(seenAt(ground).bottomRight()));
    // The board ends where its card area ends: no room is left below it for
    // its own menu bar, whose menus stand in the main window's bar.
    QCOMPARE(board->frame()->size(), ground->size());
    QCOMPARE(scrolledPlace(board), QPoint(0, 0));
    if (route == "pages") {
      const int before = down->value();
      QTest::keyClick(ground, Qt::Key_PageUp);
      QVERIFY(before - down->value() > 0 && before - down->value() < area->viewport()->height());
      QTest::keyClick(ground, Qt::Key_Home);
      QCOMPARE(down->value(), 0);
      QTest::keyClick(ground, Qt::Key_End);
      QCOMPARE(down->value(), down->maximum());
    }
  }

  // The board's scrolling ends where the spread ends: scrolled to its far
  // end, the lowest and the rightmost cards (numbers and all) are wholly in
  // sight, with no more than a narrow margin of empty board past them.
  void boardScrollEndsAtItsCards_data() {
    QTest::addColumn<int>("row");
    for (int row = 0; row < TarotSpreadTable::kSpreadCount; ++row)
      QTest::newRow(qPrintable(QString::number(row))) << row;
  }
  void boardScrollEndsAtItsCards() {
    QFETCH(int, row);
    frmTarot* page = openSpreadPage();
    QVERIFY(row < page->lstOption->count());
    page->lstOption->setCurrentRow(row);
    page->cmdAuto->click();
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(board && board->isVisible());
    QMdiArea* area = mdi()->mdiArea();
    // The area shows or hides its scroll bars from the event loop.
    QApplication::processEvents();
    area->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    QRect cards;
    for (int k = 0; k < frmAuto::kSlotCount; ++k) {
      if (!board->p[k]->isVisible()) continue;
      cards |= seenAt(board->p[k]) | seenAt(board->lbl[k]);
    }
    QVERIFY(!cards.isEmpty());
    const QRect inSight = area->viewport()->rect();
    const QRect ground = seenAt(board->slotArea());
    // Scrolled to the end, the cards reach the edges of what is in sight
    // (or the board fits whole); the board ends close past them, or at
    // the edges of what is in sight, whichever is further: no dark ground
    // shows beside or below a small spread, and no scrolling leads into an
    // empty board.
    QVERIFY(inSight.contains(cards.bottomRight()));
    const QString where = QStringLiteral("board %1,%2 to %3,%4, cards to %5,%6, in sight to %7,%8")
                              .arg(ground.left())
                              .arg(ground.top())
                              .arg(ground.right())
                              .arg(ground.bottom())
                              .arg(cards.right())
                              .arg(cards.bottom())
                              .arg(inSight.right())
                              .arg(inSight.bottom());
    QVERIFY2(ground.contains(inSight), qPrintable(where));
    QVERIFY2(ground.bottom() <= qMax(cards.bottom() + 10, inSight.bottom()) &&
                 ground.right() <= qMax(cards.right() + 10, inSight.right()),
             qPrintable(where));
    QVERIFY(ground.bottom() >= cards.bottom() && ground.right() >= cards.right());
    QCOMPARE(board->frame()->size(), board->slotArea()->size());
  }

  // Made smaller and larger again, the main window keeps the board where it
  // was scrolled to, and the scroll bars still reach its every part.
  void boardKeepsItsPlaceAsTheWindowResizes() {
    frmAuto* board = autoCastRomany();
    QMdiArea* area = mdi()->mdiArea();
    area->verticalScrollBar()->setValue(500);
    area->horizontalScrollBar()->setValue(200);
    const QSize full = mdi()->size();
    const int shown = area->viewport()->height();
    for (int shrink : {150, 0}) {
      mdi()->resize(full - QSize(shrink, shrink));
      QApplication::processEvents();
      QCOMPARE(area->viewport()->height() < shown, shrink > 0);
      QCOMPARE(scrolledPlace(board), QPoint(0, 0));
      area->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
      area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
      QVERIFY(area->viewport()->rect().contains(seenAt(board->slotArea()).bottomRight()));
    }
  }

  // After a saved reading is opened the front page stays open beside the
  // board, and the two scroll together. A window the program places while
  // the area is scrolled comes into sight: the board of the next reading at
  // the area's top left, the spread page with its top-left corner.
  void windowsScrollTogetherAndPlacedOnesShow() {
    QMdiArea* area = mdi()->mdiArea();
    auto toEnd = [area] {
      area->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
      area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    };
    testsupport::fakes().openChoices.push_back(savedCelticCross());
    frmTarotFront* front = openFront();
    front->cmdOpen->click();
    frmAuto* board = Forms::find<frmAuto>();
    QVERIFY(front->isVisible() && board->isVisible());
    const QPoint apart = front->frame()->pos() - board->frame()->pos();
    QLabel* seventh = board->p[6];
    QVERIFY(!wholeInSight(seventh));
    for (int step = 0; step < 100 && !wholeInSight(seventh); ++step) {
      area->horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }
    QVERIFY(wholeInSight(seventh));
    QCOMPARE(front->frame()->pos() - board->frame()->pos(), apart);

    toEnd();
    testsupport::fakes().openChoices.push_back(savedCelticCross());
    front->cmdOpen->click();
    QCOMPARE(board->frame()->pos(), QPoint(0, 0));
    QCOMPARE(scrolledPlace(board), QPoint(0, 0));

    toEnd();
    front->cmdNext->click();
    frmTarot* page = Forms::find<frmTarot>();
    QVERIFY(page->isVisible());
    QVERIFY(area->viewport()->rect().contains(seenAt(page->frame()).topLeft()));
    page->cmdAuto->click();
    board = Forms::find<frmAuto>();
    QCOMPARE(board->frame()->pos(), QPoint(0, 0));
    QCOMPARE(scrolledPlace(board), QPoint(0, 0));
  }

  // While the board has the focus a dotted frame runs round the part of it
  // in sight: each scroll of the area, by whichever route, repaints that
  // part whole, so the frame follows and no piece of it is left behind.
  void focusFrameFollowsTheScroll() {
    frmAuto* board = autoCastRomany();
    QWidget* ground = board->slotArea();
    ground->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    struct Painted : QObject {
      QRegion region;
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
        return false;
      }
    } painted;
    ground->installEventFilter(&painted);
    QScrollBar* down = mdi()->mdiArea()->verticalScrollBar();
    for (int by : {300, -100}) {
      painted.region = QRegion();
      down->setValue(down->value() + by);
      QApplication::processEvents();
      const QRect inSight = ground->visibleRegion().boundingRect();
      // The cards on the ground are painted by themselves.
      QCOMPARE(painted.region.boundingRect(), inSight);
    }
  }

  // The keyboard walk of each window: Tab reaches every control in this
  // order and comes back to the first.
  void keyboardWalk_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("front page") << "front" << QStringList{"txtName", "cmbDate",    "cmbMonth",
                                                          "cmbYear", "txtCountry", "txtQuestion",
                                                          "cmdNext", "cmdReset",   "cmdCancel",
                                                          "cmdOpen", "Label6",     "lblFullBrand"};
    QTest::newRow("spread page") << "spread"
                                 << QStringList{"lstOption", "chkHA",      "chkLA",     "cmdAuto",
                                                "cmdManual", "cmdBack",    "cmdCancel", "txtDisp",
                                                "chkRev",    "pctCard",    "cboCards",  "txtName",
                                                "txtDOB",    "txtCountry", "txtQ",      "Label6"};
    QTest::newRow("pick window: the deck is one stop")
        << "pick" << QStringList{"cmdBack", "cmdCancel", "Label6", "picManual", "p(0)", "txtDisp"};
    QTest::newRow("main window with a reading") << "main"
                                                << QStringList{"cmdSelectOption(0)",
                                                               "cmdSelectOption(1)",
                                                               "cmdSelectOption(2)",
                                                               "txtName",
                                                               "txtDOB",
                                                               "txtCountry",
                                                               "txtQ",
                                                               "cmdSave",
                                                               "cmdPrint",
                                                               "frmAuto_client",
                                                               "RTB",
                                                               "lblQuorvaleBanner",
                                                               "Label7",
                                                               "cmdMdiExit"};
    QTest::newRow("main window, welcome")
        << "welcome"
        << QStringList{
               "cmdSelectOption(0)", "cmdSelectOption(1)", "cmdSelectOption(2)", "lblCaption(3)",
               "lblCaption(4)",      "lblCaption(5)",      "lblQuorvaleBanner",  "Label7",
               "cmdMdiExit"};
  }
  void keyboardWalk() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QWidget* first = nullptr;
    if (window == "front") first = openFront()->txtName;
    if (window == "spread") first = openSpreadPage()->lstOption;
    if (window == "pick") first = openManual(3)->cmdBack;
    if (window == "main") {
      openSpreadPage()->cmdAuto->click();
      first = mdi()->cmdSelectOption[0];
    }
    if (window == "welcome") first = mdi()->cmdSelectOption[0];
    const QStringList walked = tabWalk(first);
    QCOMPARE(walked, order);
  }

  // Tab leaves the report box; typing in it still works.
  void tabLeavesTheReport() {
    openSpreadPage()->cmdAuto->click();
    platform::RichTextBox* rtb = mdi()->RTB;
    const QString before = rtb->Text();
    rtb->setFocus(Qt::TabFocusReason);
    rtb->setSelStart(0);
    QTest::keyClick(rtb, Qt::Key_Tab);
    QCOMPARE(rtb->Text(), before);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(mdi()->lblQuorvaleBanner));
    rtb->setFocus(Qt::TabFocusReason);
    rtb->setSelStart(0);
    QTest::keyClicks(rtb, "Hi ");
    QVERIFY(rtb->Text().startsWith("Hi "));
  }

  // Enter presses the focused button in every window, as Space does.
  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("splash Continue") << "splash";
    QTest::newRow("front page Reset") << "reset";
    QTest::newRow("spread page Exit") << "exit";
    QTest::newRow("pick window Back") << "back";
    QTest::newRow("main window mode button") << "mode";
  }
  void enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    const Qt::Key keys[2] = {Qt::Key_Return, Qt::Key_Enter};
    for (Qt::Key key : keys) {
      testsupport::resetProgram();
      mdi()->show();
      if (button == "splash") {
        frmTarotOpen* splash = openSplash();
        splash->Timer1_Timer();
        QTest::keyClick(splash->cmdContd, key);
        QVERIFY(Forms::find<frmTarotFront>());
        QVERIFY(!splash->isVisible());
      } else if (button == "reset") {
        frmTarotFront* front = openFront();
        front->txtName->setText("Ann");
        QTest::keyClick(front->cmdReset, key);
        QCOMPARE(front->txtName->text(), QString());
      } else if (button == "exit") {
        QTest::keyClick(openSpreadPage()->cmdCancel, key);
        QVERIFY(!Forms::find<frmTarot>());
      } else if (button == "back") {
        QTest::keyClick(openManual(2)->cmdBack, key);
        QVERIFY(!Forms::find<frmTarotManual>());
        QVERIFY(Forms::find<frmTarotFront>()->isVisible());
      } else {
        QTest::keyClick(mdi()->cmdSelectOption[1], key);
        QVERIFY(Forms::find<frmTarotOpen>());
      }
    }
  }

  // The face-down deck is one stop: the arrow keys move among the cards
  // still on the table, Enter or Space picks the focused one, and the stop
  // moves on to the nearest card left.
  void faceDownDeckByKeyboard() {
    frmTarotManual* pick = openManual(3);  // three cards
    QAbstractButton* p0 = faceDown(pick, 0);
    p0->setFocus(Qt::TabFocusReason);
    auto focused = [] {
      return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    QTest::keyClick(p0, Qt::Key_Left);  // nothing before the first card
    QCOMPARE(focused(), QString("p(0)"));
    QTest::keyClick(p0, Qt::Key_Right);
    QCOMPARE(focused(), QString("p(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focused(), QString("p(14)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(focused(), QString("p(77)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QCOMPARE(focused(), QString("p(0)"));
    // Only the focused card is a tab stop.
    int stops = 0;
    for (int i = 0; i < frmTarotManual::kDeckSize; ++i)
      if (faceDown(pick, i)->focusPolicy() & Qt::TabFocus) ++stops;
    QCOMPARE(stops, 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // picks p(0)
    QVERIFY(faceDown(pick, 0)->isHidden());
    QCOMPARE(focused(), QString("p(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);  // p(0) is gone
    QCOMPARE(focused(), QString("p(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);  // no row above
    QCOMPARE(focused(), QString("p(1)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(pick->intPicked, 2);
    QCOMPARE(focused(), QString("p(2)"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);  // the last pick
    QVERIFY(Forms::find<frmAuto>());
    QCOMPARE(focusIn(mdi()), QString("cmdSave"));
  }

  // The name and country boxes refuse every character but letters A to Z,
  // space and the two editing keys, whether typed or committed by an input
  // method: each refusal shows the box's message and keeps the character out.
  void keyFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inputMethod");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("A") << "A" << false << true;
    QTest::newRow("z") << "z" << false << true;
    QTest::newRow("space") << " " << false << true;
    QTest::newRow("hyphen") << "-" << false << false;
    QTest::newRow("apostrophe") << "'" << false << false;
    QTest::newRow("digit") << "7" << false << false;
    QTest::newRow("e acute (233)") << QString::fromUtf8("é") << false << false;
    QTest::newRow("euro sign (128)") << QString::fromUtf8("€") << false << false;
    QTest::newRow("no-break space (160)") << QString(QChar(0xA0)) << false << false;
    QTest::newRow("y diaeresis (255)") << QString::fromUtf8("ÿ") << false << false;
    QTest::newRow("Chinese") << QString::fromUtf8("中") << false << false;
    QTest::newRow("Cyrillic") << QString::fromUtf8("Ж") << false << false;
    QTest::newRow("emoji") << QString::fromUtf8("\U0001F600") << false << false;
    QTest::newRow("Chinese by input method") << QString::fromUtf8("中") << true << false;
    QTest::newRow("Cyrillic by input method") << QString::fromUtf8("Жа") << true << false;
    QTest::newRow("letters by input method") << "ab" << true << true;
  }
  void keyFilter() {
    QFETCH(QString, typed);
    QFETCH(bool, inputMethod);
    QFETCH(bool, accepted);
    frmTarotFront* front = openFront();
    struct Box {
      QLineEdit* edit;
      QString message;
    };
    for (const Box& box :
         {Box{front->txtName, "Name cannot contain Numbers and Special Characters"},
          Box{front->txtCountry, "Country cannot contain Numbers and Special Characters"}}) {
      testsupport::fakes().boxes.clear();
      box.edit->setText("Jo");
      box.edit->setFocus();
      if (inputMethod) {
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QApplication::sendEvent(box.edit, &commit);
      } else {
        typeCharacter(box.edit, typed);
      }
      QCOMPARE(box.edit->text(), accepted ? "Jo" + typed : QString("Jo"));
      if (accepted) {
        QVERIFY(testsupport::fakes().boxes.isEmpty());
      } else {
        QVERIFY(!testsupport::fakes().boxes.isEmpty());
        QCOMPARE(testsupport::fakes().boxes[0].text, box.message);
        QCOMPARE(testsupport::fakes().boxes[0].style, int(platform::vbInformation));
      }
    }
    // The question box has no filter: every character goes in.
    testsupport::fakes().boxes.clear();
    front->txtQuestion->clear();
    typeCharacter(front->txtQuestion, typed);
    if (!inputMethod) QCOMPARE(front->txtQuestion->document()->toRawText(), typed);
    QVERIFY(testsupport::fakes().boxes.isEmpty());
  }

  // Where a design box cannot hold its text in the fonts that stand in for
  // the design's, the text still shows whole: wrapped labels in a smaller
  // font, never under 7 pt, and multi-line boxes in whole lines.
  void noClippedText_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "main";
    QTest::newRow("front page") << "front";
    QTest::newRow("spread page") << "spread";
    QTest::newRow("pick window") << "pick";
  }
  void noClippedText() {
    QFETCH(QString, window);
    QWidget* root = mdi();
    if (window == "front") root = openFront();
    if (window == "spread") root = openSpreadPage();
    if (window == "pick") root = openManual(0);
    int checked = 0;
    for (QLabel* l : root->findChildren<QLabel*>()) {
      if (l->text().isEmpty() || !l->isVisibleTo(root) || l->pixmap().toImage().width() > 0)
        continue;
      if (window == "main" && l->window() != root) continue;
      if (window == "main" && !mdi()->isAncestorOf(l)) continue;
      const QRect room = l->contentsRect();
      QVERIFY2(l->font().pointSizeF() >= 7.0, qPrintable(l->objectName()));
      if (l->wordWrap())
        QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                 qPrintable(l->objectName() + ": " + l->text()));
      else
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(platform::stripAccel(l->text())) <=
                     room.width(),
                 qPrintable(l->objectName() + ": " + l->text()));
      ++checked;
    }
    QVERIFY(checked > 0);
    // A question of two lines shows in whole lines.
    for (auto* box : root->findChildren<platform::WholeLinesBox*>()) {
      box->setPlainText("Will I find my way in the new job this year and will it last, and where?");
      const int line = box->fontMetrics().lineSpacing();
      const int margin = int(box->document()->documentMargin());
      QVERIFY2(box->visibleLines() >= 1, qPrintable(box->objectName()));
      QCOMPARE(box->viewport()->height(), 2 * margin + box->visibleLines() * line);
    }
    // A label shows an "&" as it stands, and its name keeps it.
    if (window == "main")
      QVERIFY(mdi()->lblCaption[1]->accessibleName().startsWith(
          "Welcome to Auravane! Numerology & Tarot"));
  }
};

AURAVANE_TEST_MAIN(TestTarotRoad)
#include "test_tarot_road.moc"
