#include "platform/Focus.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include "platform/ProgramState.h"

namespace platform {
namespace {

// From the close of a modal window until the handler that ran it has
// returned and the window in front has been made active.
struct HandOver {
  int serial = 0;  // counts modal windows opened and closed; a step posted for an older one is void
  bool waiting = false;     // a modal window has closed and its handler has not yet returned
  QPointer<QWidget> owner;  // the window the closed modal window belonged to
  QPointer<QWidget> shown;  // the last top-level window the handler showed
};

// A reset keeps counting, so that a step posted before it is void.
HandOver& handOver() {
  return programState<HandOver>([](HandOver& h) { h = HandOver{h.serial + 1, false, {}, {}}; });
}

// A shown, enabled control of window that takes the focus (the frame of a
// child window is not a control).
bool usableIn(const QWidget* w, const QWidget* window) {
  return w && window && window->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
         w->focusPolicy() != Qt::NoFocus && !qobject_cast<const QMdiSubWindow*>(w);
}

// The first control of the window's child window in front, else the
// window's own first control.
QWidget* firstControl(QWidget* window) {
  for (QMdiArea* area : window->findChildren<QMdiArea*>()) {
    if (!area->isVisible()) continue;
    if (QMdiSubWindow* sub = childInFront(area))
      if (QWidget* control = firstTabStop(sub->widget())) return control;
  }
  return firstTabStop(window);
}

// The window in front once the handler has returned: a modal window still
// up, else the last window the handler showed, else the window the closed
// one belonged to.
QWidget* frontWindow() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  for (QWidget* w : {handOver().shown.data(), handOver().owner.data()})
    if (w && w->isVisible()) return w;
  return nullptr;
}

// Qt's own record of the active window, set to window. QWidget::activateWindow
// asks the window system, which sends no focus-in when it already holds its
// focus on that window (as when it gave the focus back while the modal
// window was still up and Qt passed it on to the modal window); Qt would then
// have no active window, and Tab and the Alt keys would do nothing.
// QApplication::setActiveWindow is deprecated from Qt 6.5 on, where
// QApplicationPrivate takes its place; this is the one place that calls it.
void recordActiveWindow(QWidget* window) { QApplication::setActiveWindow(window); }

// Makes front the active window with its focus on its chosen control.
void handOverTo(QWidget* front, bool byKeyboard) {
  // A popup the modal window left open (the file name completer, when Enter
  // closed the file dialog over it) would keep the keys and the focus.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    QWidget* parent = popup->parentWidget();
    if (parent && parent->window()->isVisible()) break;
    popup->close();
    if (QApplication::activePopupWidget() == popup) break;  // it would not close
  }
  QWidget* chosen = front->focusWidget();
  if (!usableIn(chosen, front)) chosen = firstControl(front);
  if (byKeyboard) front->setAttribute(Qt::WA_KeyboardFocusChange);
  // The chosen control is the window's focus widget before the window is
  // active, so that the activation puts the focus there at once rather than
  // on the window's first control.
  if (chosen && front->focusWidget() != chosen) chosen->setFocus(Qt::OtherFocusReason);
  if (QApplication::activeWindow() != front) {
    front->activateWindow();
    if (QApplication::activeWindow() != front) recordActiveWindow(front);
  }
  if (chosen && QApplication::focusWidget() != chosen) chosen->setFocus(Qt::OtherFocusReason);
  if (QWidget* now = QApplication::focusWidget()) now->update();
}

}  // namespace

bool takesTab(const QWidget* w, const QWidget* within) {
  return w && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(within) &&
         !w->focusProxy();
}

QWidget* firstTabStop(QWidget* window) {
  if (!window) return nullptr;
  for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
    if (window->isAncestorOf(w) && takesTab(w, window)) return w;
  return nullptr;
}

bool focusFirstControl(QWidget* window) {
  QWidget* w = firstTabStop(window);
  if (!w) return false;
  w->setFocus(Qt::TabFocusReason);
  return true;
}

QMdiSubWindow* childInFront(QMdiArea* area) {
  QMdiSubWindow* sub = area ? area->currentSubWindow() : nullptr;
  return sub && sub->isVisible() && sub->widget() ? sub : nullptr;
}

void childWindowHidden(QMdiArea* area, QMdiSubWindow* hidden) {
  if (!area || !hidden || hidden->isVisible()) return;  // shown again in the meantime
  if (area->activeSubWindow() != hidden && area->currentSubWindow() != hidden) return;
  QMdiSubWindow* next = nullptr;
  const auto order = area->subWindowList(QMdiArea::StackingOrder);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (*it != hidden && (*it)->isVisible()) {
      next = *it;
      break;
    }
  area->setActiveSubWindow(next);
}

void showInFront(QWidget* shown) {
  QWidget* top = shown ? shown->window() : nullptr;
  if (!top) return;
  HandOver& h = handOver();
  if (h.waiting) {
    h.shown = top;
    return;
  }
  // With no window of the program active, the person is elsewhere (or the
  // program is starting, and the window system activates its first window
  // as it maps it): the activation is not taken from them.
  QWidget* active = QApplication::activeWindow();
  if (active && active != top) top->activateWindow();
}

namespace {

// A child window's frame that moves no focus while it is hidden: Qt passes
// the focus of a widget that hides to the next control of the widget's
// window (QWidget::focusNextPrevChild, here the frame), which for a child
// window is a control hidden with it.
class ChildFrame : public QMdiSubWindow {
 public:
  using QMdiSubWindow::QMdiSubWindow;

 protected:
  bool focusNextPrevChild(bool next) override {
    if (!isVisible()) return false;
    return QMdiSubWindow::focusNextPrevChild(next);
  }
};

// Puts the focus on a window's first control as the window comes into
// sight (its Show event: it and its controls are shown by then). Installed
// last on the window, it sees the event before the frame's own filter, which
// makes the frame the active child window and so focuses a control itself.
class FocusAsShown : public QObject {
 public:
  explicit FocusAsShown(QWidget* window) : window_(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Show && watched == window_ && !done_) {
      done_ = true;
      focusFirstControl(window_);
    }
    return false;
  }
  bool done() const { return done_; }

 private:
  QPointer<QWidget> window_;
  bool done_ = false;
};

// Whether the person's last input was a key (see noteLastInput).
struct InputByKey {
  bool byKey = false;
};
bool& lastInputByKey() { return programState<InputByKey>().byKey; }

// The topmost child window of area still shown, besides `besides`.
QMdiSubWindow* topmostShown(QMdiArea* area, const QMdiSubWindow* besides) {
  const auto order = area->subWindowList(QMdiArea::StackingOrder);
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (*it != besides && (*it)->isVisible() && (*it)->widget()) return *it;
  return nullptr;
}

}  // namespace

QMdiSubWindow* newChildFrame(QMdiArea* area) { return new ChildFrame(area->viewport()); }

bool holdsFocus(const QWidget* frame) {
  const QWidget* focus = QApplication::focusWidget();
  return frame && focus && (focus == frame || frame->isAncestorOf(focus));
}

void showFocused(QWidget* window, const std::function<void()>& show) {
  FocusAsShown watch(window);
  show();
  if (!watch.done()) focusFirstControl(window);
  // Set once shown: Qt takes the mark off a window it shows.
  if (lastInputByKey()) window->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

void noteLastInput(bool byKey) { lastInputByKey() = byKey; }

void childWindowLeft(QMdiArea* area, QMdiSubWindow* left, std::function<void()> settle) {
  const QPointer<QMdiArea> watched = area;
  const QPointer<QMdiSubWindow> gone = left;
  QMetaObject::invokeMethod(
      qApp,
      [watched, gone, settle = std::move(settle)] {
        if (!watched) return;
        QWidget* host = watched->window();
        QWidget* now = QApplication::focusWidget();
        const bool placed = now && now->isVisible() && now->isEnabled();
        if (!placed && !(now && now->window() != host)) {  // else another window has the focus
          QWidget* target = nullptr;
          if (QMdiSubWindow* sub = topmostShown(watched, gone))
            target = firstTabStop(sub->widget());
          // Else the frame's first control outside the client area.
          for (QWidget* w = host->nextInFocusChain(); !target && w && w != host;
               w = w->nextInFocusChain())
            if (host->isAncestorOf(w) && !watched->isAncestorOf(w) && takesTab(w, host)) target = w;
          if (target) target->setFocus(Qt::OtherFocusReason);
        }
        if (settle) settle();
      },
      Qt::QueuedConnection);
}

QWidget* dialogOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (handOver().waiting)
    if (QWidget* front = frontWindow()) return front;
  return QApplication::activeModalWidget();
}

// Learns from one modal window whether the person answered it by a key or
// by a click: its own window's input, and nothing else, passes this.
class ModalInputWatch : public QObject {
 public:
  ModalInputWatch(ModalHandOver* handOver, QObject* parent)
      : QObject(parent), handOver_(handOver) {}
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
        handOver_->byKeyboard_ = true;
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
        handOver_->byKeyboard_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  ModalHandOver* handOver_;
};

ModalHandOver::ModalHandOver() : owner_(dialogOwner()) {
  // A hand-over still waiting ends here: this modal window's own takes its place.
  HandOver& h = handOver();
  const int serial = h.serial + 1;
  h = HandOver();
  h.serial = serial;
}

ModalHandOver::~ModalHandOver() {
  delete inputWatch_.data();
  HandOver& h = handOver();
  const int serial = h.serial + 1;
  h = HandOver();
  h.serial = serial;
  h.waiting = true;
  h.owner = owner_;
  // A posted call runs once the handler that ran the modal window has
  // returned to an event loop: its hand-over is done by then.
  const bool byKeyboard = byKeyboard_;
  QMetaObject::invokeMethod(
      qApp,
      [serial, byKeyboard] {
        HandOver& now = handOver();
        if (now.serial != serial) return;  // another modal window came in between
        QWidget* front = frontWindow();
        now.waiting = false;
        now.owner = nullptr;
        now.shown = nullptr;
        if (front) handOverTo(front, byKeyboard);
      },
      Qt::QueuedConnection);
}

void ModalHandOver::watch(QWidget* modal) {
  if (!modal) return;
  QWidget* top = modal->window();
  top->winId();  // its window-system window, to watch before it shows
  QWindow* handle = top->windowHandle();
  if (!handle) return;
  delete inputWatch_.data();
  auto* w = new ModalInputWatch(this, handle);
  handle->installEventFilter(w);
  inputWatch_ = w;
}

}  // namespace platform
