#include "testsupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include "app/Wiring.h"
#include "platform/App.h"
#include "platform/Focus.h"
#include "platform/Forms.h"
#include "platform/Settings.h"
#include "shell/frmMDI.h"
#include "shell/modHelp.h"
#include "shell/modTextEncoding.h"

namespace testsupport {
namespace {

// Function-local static, created on first use; it lives for the whole test process.
QStringList& owners() {
  static QStringList names;
  return names;
}

// Runs a real modal QDialog and computes the faked answer inside it. A zero-delay timer, parented
// to the dialog, fires within exec's event loop. It waits for the dialog to become active, calls
// answer(), then presses Return, which reaches the default OK button and accepts the dialog. The
// reference captures stay valid because exec blocks until that has happened. The result type must
// be default-constructible.
template <class Answer>
auto throughModalWindow(HandBack handBack, Answer answer) -> decltype(answer()) {
  // It passes the same hand-over as the program's own modal windows.
  platform::ModalHandOver handOver;
  QDialog window(handOver.owner());
  window.setObjectName(QStringLiteral("modalStandIn"));
  handOver.watch(&window);
  auto* ok = new QPushButton(QStringLiteral("OK"), &window);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
  QWidget* owner = window.parentWidget();
  // A dialog without an owner is recorded as an empty name, so the list keeps one entry for each
  // window shown.
  owners() << (owner ? owner->objectName() : QString());
  decltype(answer()) result{};
  QTimer::singleShot(0, &window, [&] {
    if (!QTest::qWaitForWindowActive(&window)) qWarning("the stand-in dialog never became active");
    result = answer();
    // Answered from the keyboard, through its window as the window system
    // delivers a key.
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
  });
  window.exec();
  // Only ToOwner reactivates the owner, and only after exec has returned; with None, the
  // activation is left to the program.
  if (handBack == HandBack::ToOwner && owner) {
    owner->activateWindow();
    if (!QTest::qWaitForWindowActive(owner)) qWarning("the owner never became active again");
  }
  return result;
}

}  // namespace

void resetProgram() {
  owners().clear();
  // Windows destroyed with deleteLater are deleted only when deferred-delete events are delivered.
  // Flushing them here means no old window survives into the rewiring.
  platform::Forms::destroyAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  app::wireProgram();
  resetModel();
}

void initTestApp(QApplication& app) {
  initCoreTestApp(app);
  // The core setup comes first: name, locale and fakes. The platform, the MDI host and the wiring
  // follow, and fakes are installed again last.
  platform::initApplication(app);
  shell::installMdiHost();
  app::wireProgram();
  installFakes();
}

void setReminderDate(const QDate& d) {
  // Both the key and the value go through EncodeText before they are saved.
  platform::SaveSetting(platform::exeName(), QStringLiteral("Settings"),
                        modTextEncoding::EncodeText(QStringLiteral("Duration")),
                        modTextEncoding::EncodeText(shell::formatReminderDate(d)));
}

bool startAtActiveMainWindow() {
  resetProgram();
  setReminderDate(fakes().today);
  frmMDI* mdi = platform::Forms::get<frmMDI>();
  mdi->show();
  mdi->activateWindow();
  // Returns the result of waiting for the main window to become active.
  return QTest::qWaitForWindowActive(mdi);
}

}  // namespace testsupport

namespace testsupport {

void dialogsAsModalWindows(HandBack handBack) {
  platform::Services& s = platform::services();
  const auto msgBox = s.msgBox;
  s.msgBox = [msgBox, handBack](const QString& text, int style, const QString& title) {
    // Each wrapper keeps the previous service function by value, so the fake still answers and
    // records. Calling this twice nests one modal window inside another.
    return throughModalWindow(handBack, [&] { return msgBox(text, style, title); });
  };
  const auto openDialog = s.openDialog;
  s.openDialog = [openDialog, handBack](const platform::FileDialogRequest& r) {
    return throughModalWindow(handBack, [&] { return openDialog(r); });
  };
  const auto saveDialog = s.saveDialog;
  s.saveDialog = [saveDialog, handBack](const platform::FileDialogRequest& r) {
    return throughModalWindow(handBack, [&] { return saveDialog(r); });
  };
}

QStringList modalOwners() { return owners(); }

void pasteBy(const QString& route, QWidget* w, const QString& text) {
  if (route == QLatin1String("accessible")) {
    // What an assistive tool's "set the text contents" does.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    // The widget must expose both the editable-text and the text interfaces. The whole text is
    // then replaced and read back to confirm it.
    QVERIFY(a && a->editableTextInterface() && a->textInterface());
    a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(), text);
    QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), text);
    return;
  }
  if (route == QLatin1String("drop")) {
    auto* pe = qobject_cast<QPlainTextEdit*>(w);
    // A QPlainTextEdit takes drops on its viewport, so the events go there. Enter, move and drop
    // are sent in that order, 4 pixels in from the bottom-right corner.
    QWidget* target = pe ? pe->viewport() : w;
    QMimeData mime;
    mime.setText(text);
    const QPoint at(target->width() - 4, target->height() - 4);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return;
  }
  // The remaining routes paste from the clipboard, so the text is placed there first and the box
  // gets focus.
  QGuiApplication::clipboard()->setText(text);
  w->setFocus();
  if (route == QLatin1String("ctrl+v")) {
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
  } else if (route == QLatin1String("shift+insert")) {
    QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
  } else {
    // Any route that is not one of the names above falls through to the context menu.
    bool pasted = false;
    // The menu's exec blocks inside sendEvent, so the click has to be queued before the menu
    // opens. The timer finds the open popup, records whether its action named "textPaste" is
    // enabled, triggers it and closes the menu.
    QTimer::singleShot(0, [&pasted] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      if (auto* paste = menu->findChild<QAction*>(QStringLiteral("textPaste"))) {
        pasted = paste->isEnabled();
        paste->trigger();
      }
      menu->close();
    });
    const QPoint at(w->width() / 2, w->height() / 2);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &menuEvent);
    QVERIFY(pasted);
  }
}

void handlePendingEvents() {
  // Four rounds let work that is queued by queued work, such as a request for activation, run as
  // well.
  for (int round = 0; round < 4; ++round) QCoreApplication::processEvents();
}

QString tabNotWhole(const QTabBar* bar) {
  const int caption = bar->fontMetrics().height();
  for (int i = 0; i < bar->count(); ++i) {
    const QRect tab = bar->tabRect(i);
    // A tab fails when it is not fully inside the bar, or when it is less than the caption height
    // plus 4 pixels tall; with a 16-pixel font, a tab must be at least 20 pixels high.
    if (!bar->rect().contains(tab) || tab.height() < caption + 4)
      return QStringLiteral("tab %1 at %2,%3 %4 by %5 in a bar of %6 by %7, captions %8 high")
          .arg(i)
          .arg(tab.x())
          .arg(tab.y())
          .arg(tab.width())
          .arg(tab.height())
          .arg(bar->width())
          .arg(bar->height())
          .arg(caption);
  }
  return QString();
}

QString framedScreen(int width, int height) {
  // The process id in the file name keeps tests running side by side from overwriting each other's
  // screen file.
  const QString config = QDir::temp().filePath(
      QStringLiteral("auravane-screen-%1.json").arg(QCoreApplication::applicationPid()));
  QFile f(config);
  if (!f.open(QIODevice::WriteOnly)) return QString();
  f.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "screen", "x": 0,
             "y": 0, "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96,
             "dpr": 1}]})")
              .arg(width)
              .arg(height)
              .toUtf8());
  // The platform reads this variable when the QApplication is constructed, so this must run first,
  // as the framed-screen main does.
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  return config;
}

}  // namespace testsupport
