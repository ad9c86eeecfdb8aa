#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCommonStyle>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/App.h"
#include "platform/ChildMenus.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/ProgramState.h"
#include "platform/ProgramStyle.h"
#include "platform/RichTextBox.h"
#include "platform/TextBoxes.h"
#include "platform/ValueBox.h"
#include "platform/VbString.h"
#include "shell/frmMDI.h"
#include "testsupport.h"

using platform::Forms;

namespace {

struct Counters {
  int loads = 0, queries = 0, unloads = 0;
  bool refuse = false;
  // What the child window's load handler does with the window: 0 nothing,
  // 1 hides it, 2 hides it and shows it again.
  int loadHides = 0;
};
Counters counters;

class Child : public QWidget, public platform::Form {
 public:
  Child() : platform::Form(this, Kind::MdiChild) { setObjectName("child"); }
  std::function<void()> duringUnload;

 protected:
  void Form_Load() override {
    ++counters.loads;
    if (counters.loadHides >= 1) Hide();
    if (counters.loadHides == 2) Show();
  }
  void Form_QueryUnload(bool& cancel) override {
    ++counters.queries;
    cancel = counters.refuse;
  }
  void Form_Unload(bool&) override {
    ++counters.unloads;
    if (duringUnload) duringUnload();
  }
};

// Two program states: one returns to a fresh value, one keeps counting.
struct PlainState {
  int value = 1;
};
struct CountingState {
  int resets = 0;
  int value = 1;
};
void countReset(CountingState& s) { s = CountingState{s.resets + 1, 1}; }

class Lone : public QWidget, public platform::Form {
 public:
  Lone() : platform::Form(this) { setObjectName("lone"); }
  void Form_Load() override { ++counters.loads; }
};

}  // namespace

class TestPlatform : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    testsupport::resetProgram();
    counters = Counters();
  }

  // A value box shows its value from its start; where the box is too
  // narrow for it, the font shrinks until it fits, never under 7 pt.
  void valueBoxShowsItsValue_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<bool>("fits");
    QTest::newRow("fits as designed") << "1 May 1985" << false << true;
    QTest::newRow("a little too wide") << "10 December 1985" << true << true;
    QTest::newRow("far too wide") << "Wednesday 10 December 1985, in the morning" << true << false;
  }
  void valueBoxShowsItsValue() {
    QFETCH(QString, value);
    QFETCH(bool, shrinks);
    QFETCH(bool, fits);
    QWidget window;
    platform::ValueBox box(&window);
    QFont design(QStringLiteral("DejaVu Sans"));
    design.setPointSizeF(8.25);
    box.setFont(design);
    box.setGeometry(0, 0, 105, 19);
    window.show();
    box.setText(value);
    QVERIFY(box.isReadOnly());
    QCOMPARE(box.text(), value);
    QCOMPARE(box.cursorPosition(), 0);
    QCOMPARE(box.font().pointSizeF() < 8.25, shrinks);
    QVERIFY(box.font().pointSizeF() >= 7.0);
    QCOMPARE(QFontMetricsF(box.font()).horizontalAdvance(value) <= box.textRoom(), fits);
    // A shorter value takes the design font again.
    box.setText(QStringLiteral("1 May"));
    QCOMPARE(box.font().pointSizeF(), 8.25);
  }

  // The value box's room for its text copies the margins the line edit
  // keeps inside its contents, which Qt does not promise: a text as wide as
  // the room shows unscrolled with the caret at its end, and in a box one
  // pixel narrower the line edit scrolls it.
  void valueBoxRoomIsWhatTheLineEditShows() {
    QWidget window;
    QFont design(QStringLiteral("DejaVu Sans"));
    design.setPointSizeF(8.25);
    // Full blocks fill their width with ink, so the first inked column is
    // where the text starts.
    const QString text(11, QChar(0x2588));
    const double advance = QFontMetricsF(design).horizontalAdvance(text);
    // The line edit rounds the text's width; here that is the width rounded up.
    QVERIFY(advance - std::floor(advance) >= 0.5);
    platform::ValueBox box(&window, design.pointSizeF());  // never shrinks the font
    box.setFont(design);
    box.setGeometry(0, 0, 120, 19);
    window.show();
    box.setText(text);
    const auto firstInk = [&box] {
      const QImage shot = box.grab().toImage();
      const int y = shot.height() / 2;
      for (int x = 0; x < shot.width(); ++x)
        if (qGray(shot.pixel(x, y)) < 128) return x;
      return -1;
    };
    const int start = firstInk();
    QVERIFY(start > 0);
    for (const int less : {0, 1}) {
      box.resize(box.width() + int(std::ceil(advance) - box.textRoom()) - less, box.height());
      QCOMPARE(box.textRoom(), std::ceil(advance) - less);
      QCOMPARE(box.font().pointSizeF(), design.pointSizeF());
      box.end(false);
      QCOMPARE(firstInk() == start, less == 0);
      box.home(false);
    }
  }

  // Text an input method commits goes into a one-line box as typed text:
  // no control character stays, the box's key filter sees each character
  // as a typed key, and what would pass the box's limit is left out, never
  // half of a character. The commit takes the place of the selection.
  void committedTextGoesInAsTyped_data() {
    QTest::addColumn<QString>("filter");  // "", "capitals" or "no digits"
    QTest::addColumn<int>("room");        // characters the box takes past "held"; -1: no limit
    QTest::addColumn<bool>("selected");   // "held" is selected
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");  // the box's text after the commit
    const QString emoji = QString::fromUtf8("\U0001F600");
    QTest::newRow("as it stands") << "" << -1 << false << "ab"
                                  << "heldab";
    QTest::newRow("control characters") << "" << -1 << false << "a\tb\r\n"
                                        << "heldab";
    QTest::newRow("capitals as typed") << "capitals" << -1 << false << "ab"
                                       << "heldAB";
    QTest::newRow("refused digits") << "no digits" << -1 << false << "a1b2"
                                    << "heldab";
    QTest::newRow("fits exactly") << "" << 2 << false << "ab"
                                  << "heldab";
    QTest::newRow("past the limit") << "" << 2 << false << "abc"
                                    << "heldab";
    QTest::newRow("filtered, then cut") << "capitals" << 2 << false << "a\tbc"
                                        << "heldAB";
    QTest::newRow("an emoji with one place left") << "" << 1 << false << emoji << "held";
    QTest::newRow("an emoji is not split") << "" << 2 << false << QString(u'x' + emoji) << "heldx";
    QTest::newRow("an emoji that fits")
        << "no digits" << 3 << false << QString(u'x' + emoji) << QString("heldx" + emoji);
    QTest::newRow("a full box, over its selection")
        << "" << 0 << true << QString(emoji + "abc") << QString(emoji + "ab");
  }
  void committedTextGoesInAsTyped() {
    QFETCH(QString, filter);
    QFETCH(int, room);
    QFETCH(bool, selected);
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    QWidget window;
    auto* box = new QLineEdit(QStringLiteral("held"), &window);
    if (filter == QLatin1String("capitals"))
      platform::onKeyPress(box, [](int& k) {
        if (k >= 'a' && k <= 'z') k -= 32;
      });
    else if (filter == QLatin1String("no digits"))
      platform::onKeyPress(box, [](int& k) {
        if (k >= '0' && k <= '9') k = 0;
      });
    if (room >= 0) box->setMaxLength(int(box->text().size()) + room);
    window.show();
    box->setFocus();
    if (selected) box->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), shown);
  }

  void windowLoadsOnFirstTouchOnly() {
    QVERIFY(!Forms::find<Lone>());
    Lone* a = Forms::get<Lone>();
    QCOMPARE(Forms::get<Lone>(), a);
    QCOMPARE(counters.loads, 1);
    QVERIFY(Forms::unload<Lone>());
    QVERIFY(!Forms::find<Lone>());
    QVERIFY(Forms::unload<Lone>());  // not loaded: nothing happens
    Forms::get<Lone>();
    QCOMPARE(counters.loads, 2);  // a new instance, loaded afresh
  }

  // A program state is one object from its first use on; the program's reset
  // returns it to a fresh value, or runs the reset its first use gave.
  void programStateResets() {
    PlainState& plain = platform::programState<PlainState>();
    CountingState& counting = platform::programState<CountingState>(countReset);
    QCOMPARE(&platform::programState<PlainState>(), &plain);
    const int resets = counting.resets;
    plain.value = counting.value = 7;
    platform::resetProgramState();
    QCOMPARE(plain.value, 1);
    QCOMPARE(counting.value, 1);
    QCOMPARE(counting.resets, resets + 1);
    platform::resetProgramState();
    QCOMPARE(platform::programState<CountingState>().resets, resets + 2);
  }

  // Unloading from inside the window's own handler keeps the object alive
  // until control returns to the event loop.
  void destructionIsDeferred() {
    Child* c = Forms::get<Child>();
    QPointer<QWidget> guard(c);
    QVERIFY(Forms::unload(c));
    QVERIFY(guard);
    QVERIFY(!c->isLoaded());
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
  }

  // A window unloaded inside a nested loop (a message box, a dialog, a
  // pause that runs events, here with a real event loop of its own, and one
  // nested in another) is destroyed neither there nor when the inner loop
  // ends, but only once the outermost has ended and the event loop runs:
  // the handler that opened it may still ask the window whether it is
  // loaded. While a box is up, and only then, a modal loop is said to be up.
  void destructionWaitsForNestedLoops() {
    Child* c = Forms::get<Child>();
    const QPointer<QWidget> guard(c);
    const auto runEvents = [] {
      QEventLoop loop;
      QTimer::singleShot(0, &loop, &QEventLoop::quit);
      loop.exec();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    bool modalInBox = false, modalInPause = true, aliveInInnerBox = false, aliveInOuterBox = false;
    testsupport::fakes().meanwhile = [&] {
      modalInBox = platform::NestedLoop::modalUp();
      testsupport::fakes().meanwhile = [&] {
        QTimer::singleShot(0, [c] { Forms::unload(c); });
        runEvents();
        aliveInInnerBox = guard && !c->stillLoaded();
      };
      platform::MsgBox(QStringLiteral("inner"));
      runEvents();  // the outer box's loop goes on
      aliveInOuterBox = bool(guard);
    };
    platform::MsgBox(QStringLiteral("outer"));
    QVERIFY(modalInBox);
    QVERIFY(aliveInInnerBox);
    QVERIFY(aliveInOuterBox);
    QVERIFY(guard);
    QVERIFY(!c->stillLoaded());
    QVERIFY(!platform::NestedLoop::modalUp());
    testsupport::fakes().meanwhile = [&] { modalInPause = platform::NestedLoop::modalUp(); };
    platform::DoEvents();
    QVERIFY(!modalInPause);
    runEvents();
    QVERIFY(!guard);
  }

  // A text box's key handler that asks something may see its window go
  // while the box is up: the rest of a pasted text does not go through the
  // handler again, and nothing goes into the box.
  void keyHandlerWhoseWindowGoes() {
    Child* c = Forms::get<Child>();
    auto* box = new QLineEdit(c);
    int refused = 0;
    platform::onKeyPress(box, [&refused](int& key) {
      if (key != '1') return;
      key = 0;
      ++refused;
      platform::MsgBox(QStringLiteral("No digits, please"));
    });
    testsupport::fakes().meanwhile = [c] { Forms::unload(c); };
    platform::pasteInto(box, QStringLiteral("a1b1"));
    QCOMPARE(refused, 1);
    QCOMPARE(box->text(), QString());
  }

  void refusalAndReentry() {
    Child* c = Forms::get<Child>();
    counters.refuse = true;
    QVERIFY(!Forms::unload(c));
    QVERIFY(c->isLoaded());
    counters.refuse = false;
    c->duringUnload = [c] { Forms::unload(c); };  // re-entered: no second run
    QVERIFY(Forms::unload(c));
    QCOMPARE(counters.unloads, 1);
    QCOMPARE(counters.queries, 2);
  }

  void closeBoxGoesThroughUnload() {
    Child* c = Forms::get<Child>();
    c->frame()->close();
    QCOMPARE(counters.unloads, 1);
    QVERIFY(!Forms::find<Child>());
  }

  // A child window sits in the main window's client area, visible once
  // loaded; the main window unloads its children before itself.
  void childWindowsLiveInTheFrame() {
    frmMDI* m = Forms::get<frmMDI>();
    Child* c = Forms::get<Child>();
    QVERIFY(c->frame() != c->formWidget());
    QCOMPARE(qobject_cast<QMdiSubWindow*>(c->frame())->mdiArea(), m->mdiArea());
    QVERIFY(!c->frame()->isHidden());
    c->setLeft(300);
    c->setTop(0);
    QCOMPARE(c->Left(), 300.0);
    QCOMPARE(c->frame()->pos(), QPoint(20, 0));
    QCOMPARE(Forms::findByName("child"), static_cast<platform::Form*>(c));
    Forms::unload(m);
    QCOMPARE(counters.unloads, 1);
    QVERIFY(!Forms::find<Child>());
    QVERIFY(!Forms::find<frmMDI>());
  }

  // A child window that its load handler hides stays hidden once loaded,
  // until it is shown; one the handler hid and showed again is shown, as is
  // one the handler left alone.
  void childHiddenByItsLoadStaysHidden_data() {
    QTest::addColumn<int>("loadHides");
    QTest::addColumn<bool>("shown");
    QTest::newRow("left alone") << 0 << true;
    QTest::newRow("hidden") << 1 << false;
    QTest::newRow("hidden, then shown") << 2 << true;
  }
  void childHiddenByItsLoadStaysHidden() {
    QFETCH(int, loadHides);
    QFETCH(bool, shown);
    frmMDI* m = Forms::get<frmMDI>();
    m->show();
    counters.loadHides = loadHides;
    Child* c = Forms::get<Child>();
    QVERIFY(c->isLoaded());
    QCOMPARE(c->FormVisible(), shown);
    c->Show();
    QVERIFY(c->FormVisible());
    // Hidden after its load, it is not shown again by anything but Show.
    c->Hide();
    QVERIFY(!c->FormVisible());
    Forms::get<Child>();
    QVERIFY(!c->FormVisible());
  }

  // A frame goes with its child windows still in it, one of them showing
  // its menus in the frame's bar. The area's viewport reports the children
  // it loses while the area's base classes are being destroyed; the menus'
  // filter must not touch the area then (the sanitized build reports any
  // call on it as undefined behaviour).
  void childMenusLetTheAreaGo() {
    auto* frame = new QMainWindow;
    QMenuBar* frameBar = frame->menuBar();
    frameBar->addMenu(QStringLiteral("&File"));
    auto* area = new QMdiArea;
    frame->setCentralWidget(area);
    platform::ChildMenus* menus = platform::ChildMenus::install(frameBar, area);
    QPointer<platform::ChildMenus> menusGuard(menus);
    QList<QPointer<QWidget>> children;
    for (const char* title : {"&One", "&Two"}) {
      auto* child = new QWidget;
      platform::declareMenus(child, {(new QMenu(QString::fromLatin1(title), child))->menuAction()});
      area->addSubWindow(child)->show();
      children << child;
    }
    frame->show();
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(children[1]->parentWidget()));
    QCOMPARE(menus->shownChild(), children[1].data());
    QCOMPARE(frameBar->actions().value(0)->text(), QStringLiteral("&Two"));
    delete frame;
    QVERIFY(!menusGuard);
    for (const auto& child : children) QVERIFY(!child);
  }

  // The frame's bar shows the declared menus of the active child, in their
  // order, and the frame's own otherwise; no child window owns a bar. A
  // child that declares menus while active shows them at once, and one
  // that takes them back leaves the bar to the frame's. A child destroyed
  // while its menus stand there takes them with it and leaves the bar to
  // the next child's menus or the frame's own.
  void childMenusFollowTheActiveChild() {
    QMainWindow frame;
    QMenuBar* frameBar = frame.menuBar();
    frameBar->addMenu(QStringLiteral("&File"));
    const QList<QAction*> frameMenus = frameBar->actions();
    auto* area = new QMdiArea;
    frame.setCentralWidget(area);
    platform::ChildMenus* menus = platform::ChildMenus::install(frameBar, area);
    QList<QPointer<QWidget>> children;
    QList<QList<QAction*>> childMenus;
    for (const char* title : {"&One", "&Two"}) {
      auto* child = new QWidget;
      const QList<QAction*> declared = {
          (new QMenu(QString::fromLatin1(title), child))->menuAction(),
          new QAction(QStringLiteral("&Donate"), child)};
      platform::declareMenus(child, declared);
      childMenus << declared;
      area->addSubWindow(child)->show();
      children << child;
    }
    frame.show();
    const auto activate = [&](int i) {
      area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(children[i]->parentWidget()));
    };
    activate(0);
    QCOMPARE(frameBar->actions(), childMenus[0]);
    QCOMPARE(menus->shownChild(), children[0].data());
    activate(1);
    QCOMPARE(frameBar->actions(), childMenus[1]);
    QCOMPARE(frame.findChildren<QMenuBar*>(), QList<QMenuBar*>{frameBar});
    platform::declareMenus(children[1], {});
    QCOMPARE(frameBar->actions(), frameMenus);
    QCOMPARE(menus->shownChild(), nullptr);
    platform::declareMenus(children[1], childMenus[1]);
    QCOMPARE(frameBar->actions(), childMenus[1]);
    delete children[1]->parentWidget();
    menus->refresh();
    // The area may hand the activation to the child left or to none.
    QVERIFY(frameBar->actions() == childMenus[0] || frameBar->actions() == frameMenus);
    for (QAction* a : frameBar->actions()) QVERIFY(!a->text().isEmpty());
    delete children[0]->parentWidget();
    menus->refresh();
    QCOMPARE(frameBar->actions(), frameMenus);
    QCOMPARE(menus->shownChild(), nullptr);
  }

  // tabOrder puts each control of its list after the one before, also
  // where the first of a pair is the last control of the window's focus
  // chain. QWidget::setTabOrder alone leaves such a pair as it was in this
  // Qt, which the stand-in in tabOrder works round; when the first check
  // fails, Qt orders the pair itself and the stand-in can go.
  void tabOrderReachesTheLastControl() {
    const auto boxes = [](QWidget& window) {
      QList<QWidget*> made;
      for (const char* name : {"a", "b", "c", "d"})
        made << platform::named(new QLineEdit(&window), QString::fromLatin1(name));
      return made;
    };
    const auto chain = [](QWidget& window) {
      QStringList names;
      for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        names << w->objectName();
      return names;
    };
    QWidget bare;
    const QList<QWidget*> b = boxes(bare);
    QWidget::setTabOrder(b[3], b[0]);
    QCOMPARE(chain(bare), QStringList({"a", "b", "c", "d"}));

    QWidget window;
    const QList<QWidget*> w = boxes(window);
    platform::tabOrder({w[3], w[2], w[1], w[0]});
    QCOMPARE(chain(window), QStringList({"d", "c", "b", "a"}));
    platform::tabOrder({w[1], w[3]});
    QCOMPARE(chain(window), QStringList({"c", "b", "d", "a"}));
  }

  void richTextPositionsCountLineBreaksTwice() {
    platform::RichTextBox box;
    box.setSelText("ab\r\ncd\r\n");
    QCOMPARE(box.Text(), QString("ab\r\ncd\r\n"));
    QCOMPARE(box.TextLength(), 8);
    QCOMPARE(box.SelStart(), 8);
    box.setSelStart(4);
    box.setSelLength(2);
    QCOMPARE(box.SelText(), QString("cd"));
    box.setSelStart(box.Text().size());
    box.setSelBold(true);
    box.setSelText("X");
    box.setSelBold(false);
    box.setSelText("y");
    QCOMPARE(box.Text(), QString("ab\r\ncd\r\nXy"));
    const QTextBlock last = box.document()->lastBlock();
    QVERIFY(last.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    QCOMPARE(last.begin().fragment().text(), QString("X"));
    box.setSelStart(0);
    box.setSelAlignment(2);
    QCOMPARE(box.document()->firstBlock().blockFormat().alignment() & Qt::AlignHCenter,
             Qt::AlignHCenter);
    QCOMPARE(box.TextLength(), box.Text().size());
    box.setText("");
    QCOMPARE(box.Text(), QString());
    QCOMPARE(box.TextLength(), 0);
    QCOMPARE(box.SelStart(), 0);
  }

  // Pieces written as one edit come out as the same text and looks as
  // pieces written one by one, and leave the insertion point in the same
  // place; emptying the box inside an edit leaves the edit writing into the
  // emptied box.
  void oneEditWritesWhatPiecesWrite() {
    const auto write = [](platform::RichTextBox& box) {
      box.setSelText("ab\r\n");
      box.setSelBold(true);
      box.setSelText("B");
      box.setSelBold(false);
      box.setSelAlignment(2);
      box.setSelText("c\r\n");
      box.setSelAlignment(0);
      box.setSelUnderline(true);
      box.setSelText("   ");
      box.setSelUnderline(false);
      box.setSelStart(2);
      box.setSelText("X");
    };
    platform::RichTextBox pieces, edit;
    write(pieces);
    {
      platform::RichTextBox::Writing outer(&edit);
      {
        platform::RichTextBox::Writing inner(&edit);
        write(edit);
      }
      QCOMPARE(edit.SelStart(), 3);
    }
    QCOMPARE(edit.Text(), pieces.Text());
    QCOMPARE(edit.document()->toHtml(), pieces.document()->toHtml());
    QCOMPARE(edit.SelStart(), pieces.SelStart());
    QCOMPARE(edit.textCursor().position(), pieces.textCursor().position());

    {
      platform::RichTextBox::Writing w(&edit);
      edit.setSelText("old");
      edit.setText("");
      edit.setSelBold(true);
      edit.setSelText("new");
    }
    QCOMPARE(edit.Text(), QString("new"));
    QCOMPARE(edit.SelStart(), 3);
    QVERIFY(edit.document()->firstBlock().begin().fragment().charFormat().fontWeight() >=
            QFont::Bold);
  }

  // A write that makes the text outgrow the box lays it out once, beside the
  // scroll bar it brings, whether the box is in sight or not; a text that
  // fits again lets the bar go. A box whose bar is kept in sight keeps it.
  void writePastTheBoxLaysOutOnce() {
    QString longText;
    for (int i = 0; i < 60; ++i) longText += QString("Line %1 of a long reading.\r\n").arg(i);
    for (const bool shown : {true, false}) {
      QWidget host;
      host.resize(320, 240);
      auto* panel = new QWidget(&host);
      panel->setGeometry(0, 0, 240, 160);
      platform::RichTextBox box(panel);
      box.setGeometry(0, 0, 200, 120);
      host.show();
      QVERIFY(QTest::qWaitForWindowExposed(&host));
      if (!shown) panel->hide();
      QVERIFY(!box.verticalScrollBar()->isVisibleTo(&box));
      // The text edit lays the text out again when its view changes width:
      // the view the write ends in is the one it is left with.
      int widthWritten = 0;
      {
        platform::RichTextBox::Writing writing(&box);
        box.setText("");
        box.setSelText(longText);
        widthWritten = box.viewport()->width();
      }
      QCOMPARE(box.viewport()->width(), widthWritten);
      QVERIFY(box.verticalScrollBar()->isVisibleTo(&box));
      QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
      QVERIFY(box.verticalScrollBar()->maximum() > 0);
      {
        platform::RichTextBox::Writing writing(&box);
        box.setText("");
        box.setSelText("short");
      }
      QVERIFY(!box.verticalScrollBar()->isVisibleTo(&box));
      QCOMPARE(box.Text(), QString("short"));
    }
    platform::RichTextBox kept;
    kept.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    {
      platform::RichTextBox::Writing writing(&kept);
      kept.setSelText("x");
    }
    QCOMPARE(kept.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }

  // The rich-text box relies on this Qt behaviour, which Qt does not
  // promise: setting a scroll area's viewport margins, even to the ones it
  // has, lays it out at once, so that a hidden box takes the scroll bar a
  // new policy gives it.
  void viewportMarginsLayOutAtOnce() {
    struct Box : QTextEdit {
      using QTextEdit::setViewportMargins;
      using QTextEdit::viewportMargins;
    };
    QWidget host;
    host.resize(320, 240);
    auto* panel = new QWidget(&host);
    panel->setGeometry(0, 0, 240, 160);
    Box box;
    box.setParent(panel);
    box.setGeometry(0, 0, 200, 120);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    panel->hide();
    const int wide = box.viewport()->width();
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setViewportMargins(box.viewportMargins());
    QVERIFY(box.verticalScrollBar()->isVisibleTo(&box));
    QCOMPARE(box.viewport()->width(), wide - box.verticalScrollBar()->width());
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box.setViewportMargins(box.viewportMargins());
    QVERIFY(!box.verticalScrollBar()->isVisibleTo(&box));
    QCOMPARE(box.viewport()->width(), wide);
  }

  // Pictures read ahead come back whole, in any order and more than once;
  // a file that is missing or not a picture, or an index past the list,
  // gives a null picture. A batch dropped while it is being read leaves
  // its workers nothing dangling.
  void picturesReadAhead() {
    const QString dir = testsupport::tempDir();
    QImage small(3, 2, QImage::Format_RGB32);
    small.fill(Qt::red);
    QVERIFY(small.save(dir + "/a.png"));
    QImage tall(4, 5, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    QVERIFY(tall.save(dir + "/b.jpg"));
    QFile junk(dir + "/c.jpg");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();

    platform::PicturesAhead ahead(
        {dir + "/a.png", dir + "/missing.jpg", dir + "/b.jpg", dir + "/c.jpg"});
    QCOMPARE(ahead.picture(2).size(), QSize(4, 5));
    QCOMPARE(ahead.picture(0).size(), QSize(3, 2));
    QCOMPARE(ahead.picture(0).toImage().pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(ahead.picture(2).size(), QSize(4, 5));
    QVERIFY(ahead.picture(1).isNull());
    QVERIFY(ahead.picture(3).isNull());
    QVERIFY(ahead.picture(4).isNull());
    QVERIFY(ahead.picture(-1).isNull());
    // One more picture joins the batch after it started.
    QCOMPARE(ahead.add(dir + "/b.jpg"), 4);
    QCOMPARE(ahead.picture(4).size(), QSize(4, 5));
    QCOMPARE(ahead.picture(0).size(), QSize(3, 2));
    QVERIFY(ahead.halfTurned(0).isNull());  // not asked for

    // A picture asked for with its half turn gives both; the turn is the
    // one turnHalf makes. An unreadable one gives neither.
    QImage marked(3, 2, QImage::Format_RGB32);
    marked.fill(Qt::white);
    marked.setPixel(0, 0, qRgb(255, 0, 0));
    QVERIFY(marked.save(dir + "/d.png"));
    const int d = ahead.add(dir + "/d.png", true);
    const int bad = ahead.add(dir + "/c.jpg", true);
    QCOMPARE(ahead.halfTurned(d).toImage().convertToFormat(QImage::Format_RGB32),
             platform::turnHalf(marked).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(ahead.halfTurned(d).toImage().pixelColor(2, 1), QColor(Qt::red));
    QCOMPARE(ahead.picture(d).toImage().pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(ahead.picture(bad).isNull());
    QVERIFY(ahead.halfTurned(bad).isNull());
    QVERIFY(ahead.halfTurned(99).isNull());

    for (int i = 0; i < 20; ++i) platform::PicturesAhead dropped({dir + "/a.png", dir + "/b.jpg"});
  }

  // While every worker is held up on a picture that has not arrived (named
  // pipes no one has written to yet), a picture asked for meanwhile is read
  // by the asking thread instead of waiting behind them. The held pictures
  // come in afterwards and are handed out as usual.
  void pictureReadByTheAskerWhenWorkersAreHeld() {
#if defined(Q_OS_UNIX)
    const QString dir = testsupport::tempDir();
    QImage small(3, 2, QImage::Format_RGB32);
    small.fill(Qt::green);
    QVERIFY(small.save(dir + "/mine.png"));
    QByteArray png;
    {
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      QVERIFY(small.save(&buffer, "PNG"));
    }
    // At least as many held pictures as there can be workers.
    const int held = std::max(2, QThread::idealThreadCount());
    QStringList pipes;
    for (int k = 0; k < held; ++k) {
      pipes << dir + QStringLiteral("/held%1.png").arg(k);
      QCOMPARE(::mkfifo(QFile::encodeName(pipes.back()).constData(), 0600), 0);
    }
    platform::PicturesAhead ahead{QStringList()};
    for (const QString& pipe : pipes) ahead.add(pipe);
    const int mine = ahead.add(dir + "/mine.png");

    std::mutex m;
    std::condition_variable cv;
    bool handedOut = false;
    bool releasedFirst = false;
    std::thread releaser([&] {
      {
        std::unique_lock<std::mutex> lock(m);
        // Long enough never to pass by on a slow machine; without the
        // asker reading the picture itself, it would come only after this.
        if (!cv.wait_for(lock, std::chrono::seconds(20), [&] { return handedOut; }))
          releasedFirst = true;
      }
      for (const QString& pipe : pipes) {
        const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY);
        if (fd < 0) continue;
        (void)!::write(fd, png.constData(), size_t(png.size()));
        ::close(fd);
      }
    });
    const QPixmap got = ahead.picture(mine);
    {
      std::lock_guard<std::mutex> lock(m);
      handedOut = true;
    }
    cv.notify_all();
    QCOMPARE(got.size(), QSize(3, 2));
    QCOMPARE(got.toImage().pixelColor(1, 1), QColor(Qt::green));
    for (int k = 0; k < held; ++k) QCOMPARE(ahead.picture(k).size(), QSize(3, 2));
    releaser.join();
    QVERIFY2(!releasedFirst, "the picture waited for the held workers");
#else
    QSKIP("needs named pipes");
#endif
  }

  void vbFunctions() {
    using namespace platform::vb;
    QCOMPARE(Trim("  a b \t "), QString("a b \t"));
    QCOMPARE(Round(0.5), 0.0);
    QCOMPARE(Round(1.5), 2.0);
    QCOMPARE(Round(2.5), 2.0);
    QCOMPARE(Round(-0.5), 0.0);
    QCOMPARE(Int(-0.5), -1LL);
    QCOMPARE(Int(77.99), 77LL);
    QCOMPARE(Val(" 12ab"), 12.0);
    QCOMPARE(Val("-3.5x"), -3.5);
    QCOMPARE(Val("x1"), 0.0);
    QCOMPARE(InStr("hello", "l"), 3);
    QCOMPARE(InStr("hello", "z"), 0);
    QCOMPARE(toCrLf("a\nb\rc\r\nd"), QString("a\r\nb\r\nc\r\nd"));
  }

  // The program's style draws a scroll bar exactly as the style beneath it
  // does, for every size, value and state, at any scale or pixel ratio, the
  // first time and when it draws a kept drawing again; it keeps only a few
  // drawings.
  void scrollBarsDrawnAsTheStyleBeneath() {
    auto* style = qobject_cast<platform::ProgramStyle*>(QApplication::style());
    QVERIFY(style);
    QStyle* beneath = style->baseStyle();
    struct Bar : QScrollBar {
      using QScrollBar::initStyleOption;
      using QScrollBar::QScrollBar;
    };
    // A scale is either the painter's (printing, previews) or the picture's
    // pixel ratio (a screen of high density).
    const auto drawn = [](QStyle* by, Bar& bar, qreal scale, bool ratio = false) {
      QStyleOptionSlider opt;
      bar.initStyleOption(&opt);
      opt.subControls = QStyle::SC_All;
      QImage img(bar.size() * scale, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      if (ratio) img.setDevicePixelRatio(scale);
      QPainter p(&img);
      if (!ratio) p.scale(scale, scale);
      by->drawComplexControl(QStyle::CC_ScrollBar, &opt, &p, &bar);
      return img;
    };
    for (Qt::Orientation o : {Qt::Vertical, Qt::Horizontal})
      for (int value : {0, 40, 100})
        for (bool enabled : {true, false})
          for (qreal scale : {1.0, 2.0, 1.5})
            for (bool ratio : {false, true}) {
              Bar bar(o);
              bar.resize(o == Qt::Vertical ? QSize(14, 300) : QSize(260, 14));
              bar.setRange(0, 100);
              bar.setPageStep(30);
              bar.setValue(value);
              bar.setEnabled(enabled);
              const QImage expected = drawn(beneath, bar, scale, ratio);
              QVERIFY(expected.pixel(expected.width() / 2, expected.height() / 2) != 0);
              QCOMPARE(drawn(style, bar, scale, ratio), expected);
              QCOMPARE(drawn(style, bar, scale, ratio), expected);  // from what was kept
            }
    QVERIFY(style->keptCount() <= platform::ProgramStyle::kKept);
    Bar bar(Qt::Vertical);
    for (int h = 100; h < 100 + 2 * platform::ProgramStyle::kKept; ++h) {
      bar.resize(14, h);
      drawn(style, bar, 1.0);
    }
    QCOMPARE(style->keptCount(), platform::ProgramStyle::kKept);
  }

  // Palettes alike in every colour reach the style beneath as one palette,
  // for a part or a whole control, so that a drawing it keeps by its
  // palette is found again for a window made anew; other colours, or a
  // brush with a pattern, reach it as they are, and the option keeps its
  // own palette.
  void alikePalettesReachTheStyleBeneathAsOne() {
    struct Beneath : QCommonStyle {
      mutable QList<qint64> seen;
      void drawPrimitive(PrimitiveElement, const QStyleOption* o, QPainter*,
                         const QWidget*) const override {
        seen << o->palette.cacheKey();
      }
      void drawComplexControl(ComplexControl, const QStyleOptionComplex* o, QPainter*,
                              const QWidget*) const override {
        seen << o->palette.cacheKey();
      }
    };
    platform::ProgramStyle style;
    auto* beneath = new Beneath;
    style.setBaseStyle(beneath);
    QImage img(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    const QPalette first(QColor(64, 64, 64)), again(QColor(64, 64, 64)), other(Qt::red);
    QPalette patterned(first);
    patterned.setBrush(QPalette::Button, QBrush(Qt::black, Qt::Dense4Pattern));
    QVERIFY(first.cacheKey() != again.cacheKey());
    const QList<std::function<void(const QPalette&)>> draws = {
        [&](const QPalette& pal) {
          QStyleOption o;
          o.palette = pal;
          style.drawPrimitive(QStyle::PE_PanelButtonCommand, &o, &p);
          QCOMPARE(o.palette.cacheKey(), pal.cacheKey());
        },
        [&](const QPalette& pal) {
          QStyleOptionComboBox o;
          o.palette = pal;
          style.drawComplexControl(QStyle::CC_ComboBox, &o, &p);
          QCOMPARE(o.palette.cacheKey(), pal.cacheKey());
        }};
    for (const auto& draw : draws) {
      beneath->seen.clear();
      for (const QPalette& pal : {first, again, other, patterned}) draw(pal);
      QCOMPARE(beneath->seen.size(), 4);
      QCOMPARE(beneath->seen[1], beneath->seen[0]);
      QVERIFY(beneath->seen[2] != beneath->seen[0]);
      QCOMPARE(beneath->seen[3], patterned.cacheKey());
    }
  }

  // The style's standard icons are those of the style beneath, made once
  // for each layout direction.
  void standardIconsMadeOnce() {
    auto* style = qobject_cast<platform::ProgramStyle*>(QApplication::style());
    QVERIFY(style);
    QStyle* beneath = style->baseStyle();
    QStyleOption rtl;
    rtl.direction = Qt::RightToLeft;
    const auto pixels = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    for (QStyle::StandardPixmap sp :
         {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMinButton,
          QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ArrowBack}) {
      const QIcon kept = style->standardIcon(sp);
      QCOMPARE(style->standardIcon(sp).cacheKey(), kept.cacheKey());
      QCOMPARE(pixels(kept), pixels(beneath->standardIcon(sp)));
      QCOMPARE(pixels(style->standardIcon(sp, &rtl)), pixels(beneath->standardIcon(sp, &rtl)));
    }
    // Back points the other way in a right-to-left layout.
    QVERIFY(pixels(style->standardIcon(QStyle::SP_ArrowBack)) !=
            pixels(style->standardIcon(QStyle::SP_ArrowBack, &rtl)));
  }

  // A font names a missing family's stand-in outright: the face drawn is
  // the one the font system would have found for the missing name.
  void installedFamilyStandsIn() {
    const QStringList installed = QFontDatabase::families();
    for (const char* asked : {"Verdana", "Arial Black", "MS Sans Serif"}) {
      const QString family = platform::installedFamily(QString::fromLatin1(asked));
      QVERIFY2(installed.contains(family), asked);  // as the font system spells it
      QCOMPARE(QFontInfo(QFont(family)).family(),
               QFontInfo(QFont(QString::fromLatin1(asked))).family());
    }
    QCOMPARE(platform::installedFamily(QStringLiteral("DejaVu Sans")),
             QStringLiteral("DejaVu Sans"));
    // Neither installed nor given a stand-in: the name is kept, and the font
    // system chooses as it would.
    QCOMPARE(platform::installedFamily(QStringLiteral("No Such Face 1x")),
             QStringLiteral("No Such Face 1x"));
    // A stand-in that is itself missing is passed over for the next.
    QFont::insertSubstitutions(QStringLiteral("No Such Face 2x"),
                               {QStringLiteral("No Such Face 3x"), QStringLiteral("dejavu serif")});
    QCOMPARE(platform::installedFamily(QStringLiteral("No Such Face 2x")),
             QStringLiteral("DejaVu Serif"));
  }

  // The generator's values lie on a 2^-24 grid in [0, 1), so Int(n * r)
  // never reaches n.
  void generatorStaysBelowOne() {
    platform::Lcg24 g(1);
    for (int i = 0; i < 100000; ++i) {
      const double r = g.next();
      QVERIFY(r >= 0.0 && r < 1.0);
      QCOMPARE(double(qint64(r * (1 << 24))), r * (1 << 24));
      QVERIFY(platform::vb::Int(78 * r) < 78);
    }
  }
};

AURAVANE_TEST_MAIN(TestPlatform)
#include "test_platform.moc"
