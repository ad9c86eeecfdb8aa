#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

class QApplication;
class QTabBar;
class QWidget;

// What the keyboard does the same way in every window.
namespace platform {

// A tab strip over pages that lie at one place: only the page of the
// current tab is shown, so the controls of the covered pages are out of the
// tab chain and out of reach of keys (Space, Enter, mnemonics). Ctrl+Tab and
// Ctrl+PgDown show the next page, Ctrl+Shift+Tab and Ctrl+PgUp the one
// before (round from the last to the first), wherever the focus is in the
// window.
class TabPages : public QObject {
  Q_OBJECT
 public:
  // pages[i] is the page of tab i; window is where the keys act.
  TabPages(QTabBar* bar, const QList<QWidget*>& pages, QWidget* window);
  // Shows the page of the current tab and hides the others. A focus on a
  // page that goes out of sight moves to the tab strip.
  void showCurrent();
  // The page `by` tabs on from the current one.
  void step(int by);

 private:
  QPointer<QTabBar> bar_;
  QList<QPointer<QWidget>> pages_;
};

// Enter pressed where the control with the focus does not take it (a
// one-line text box, a closed list, a tab strip) presses the window's
// default button: the shown, enabled push button drawn as default. Every
// window gets this when it loads.
void enterPressesDefaultButton(QWidget* window);

// A control that takes the focus by Tab and scrolls the scroll area it
// lies in (a child window in its frame's client area) by the arrow keys,
// Page Up and Page Down, Home and End. It is the only stop of its child
// window: Tab and Shift+Tab on it go on in the window around.
void scrollsByKeys(QWidget* control);

// The program's keyboard rules, once for the application: a mnemonic
// (Alt and the underlined letter) whose letter only one usable control of
// the window carries presses that control, even where a greyed or hidden
// menu carries the same letter; a window shows its focus frames after a
// key, and not after a click.
void installKeyboardRules(QApplication& app);

}  // namespace platform
