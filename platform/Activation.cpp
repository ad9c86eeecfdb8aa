#include "platform/Activation.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/Forms.h"
#include "platform/ProgramState.h"

namespace platform {
namespace {

// Windows the window system activates; popups, tool tips and splash
// screens are not among them.
bool takesActivation(const QWidget* w) {
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
      return true;
    default:
      return false;
  }
}

// A shown, enabled control of window that takes the focus (the frame of a
// child window is not a control).
bool usableIn(const QWidget* w, const QWidget* window) {
  return w && window && window->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
         w->focusPolicy() != Qt::NoFocus && !qobject_cast<const QMdiSubWindow*>(w);
}

// Where the focus goes when the control chosen for it is gone: the first
// control of the window's current child window, else the window's own
// first control.
QWidget* firstControl(QWidget* window) {
  for (QMdiArea* area : window->findChildren<QMdiArea*>()) {
    if (!area->isVisible()) continue;
    QMdiSubWindow* sub = area->currentSubWindow();
    if (sub && sub->isVisible() && sub->widget())
      if (QWidget* control = firstTabStop(sub->widget())) return control;
  }
  return firstTabStop(window);
}

class Keeper : public QObject {
 public:
  explicit Keeper(QApplication* app) : QObject(app) {
    app->installEventFilter(this);
    connect(app, &QGuiApplication::focusWindowChanged, this, &Keeper::focusWindowChanged);
  }

  void activateInFront(QWidget* w) {
    QWidget* top = w ? w->window() : nullptr;
    if (!top) return;
    if (handOver_.on && !handOver_.handedOver) {
      handOver_.shown = top;  // asked for once the handler has returned
      return;
    }
    handOver_ = HandOver();  // a later request takes the place of one still waiting
    if (QApplication::activeWindow() == top || elsewhere_) return;
    top->activateWindow();
  }

  QWidget* owner(const QWidget* besides = nullptr) const {
    QWidget* active = QApplication::activeWindow();
    if (active && active != besides) return active;
    if (handOver_.on) {
      for (QWidget* w : {handOver_.front.data(), handOver_.shown.data(), handOver_.owner.data()})
        if (w && w != besides && w->isVisible()) return w;
    }
    QWidget* modal = QApplication::activeModalWidget();
    return modal != besides ? modal : nullptr;
  }

  void reset() {
    modals_.clear();
    handOver_ = HandOver();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    const QEvent::Type type = e->type();
    switch (type) {
      case QEvent::KeyPress:
        byKeyboard_ = true;
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::TouchBegin:
        byKeyboard_ = false;
        return false;
      case QEvent::Show:
      case QEvent::Hide:
        break;
      default:
        return false;
    }
    if (!watched->isWidgetType() || e->spontaneous()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!w->isWindow() || !takesActivation(w)) return false;
    if (type == QEvent::Hide) {
      modalHidden(w);
    } else if (w->isModal()) {
      modalShown(w);
    } else if (handOver_.on && !handOver_.handedOver) {
      handOver_.shown = w;  // a window the handler brought up
    }
    return false;
  }

 private:
  struct Modal {
    QPointer<QWidget> window;
    QPointer<QWidget> owner;
  };
  // From the close of a modal window until the window in front is active
  // with its focus in place.
  struct HandOver {
    bool on = false;
    bool handedOver = false;   // the handler that ran the modal window has returned
    bool byKeyboard = false;   // the modal window was answered from the keyboard
    QPointer<QWidget> owner;   // the window the modal window belonged to
    QPointer<QWidget> shown;   // the last top-level window the handler showed or asked for
    QPointer<QWidget> front;   // the window in front, once handed over
    QPointer<QWidget> chosen;  // the control that is to have the focus there
    int serial = 0;
  };

  void modalShown(QWidget* w) {
    QWidget* parent = w->parentWidget();
    QWidget* ownedBy = parent ? parent->window() : owner(w);
    modals_.push_back(Modal{w, ownedBy});
    // The handler that runs this window goes on once it closes; any
    // hand-over still waiting ends here.
    handOver_ = HandOver();
  }

  void modalHidden(QWidget* w) {
    modals_.erase(
        std::remove_if(modals_.begin(), modals_.end(), [](const Modal& m) { return !m.window; }),
        modals_.end());
    const auto it =
        std::find_if(modals_.begin(), modals_.end(), [w](const Modal& m) { return m.window == w; });
    if (it == modals_.end()) return;
    handOver_ = HandOver();
    handOver_.on = true;
    handOver_.owner = it->owner;
    handOver_.byKeyboard = byKeyboard_;
    handOver_.serial = ++serial_;
    modals_.erase(it);
    // A posted call runs once the handler that ran the modal window has
    // returned to an event loop: its hand-over is done by then.
    const int serial = handOver_.serial;
    QMetaObject::invokeMethod(
        this, [this, serial] { handedOver(serial); }, Qt::QueuedConnection);
  }

  // The window in front after the hand-over: a modal window still up, else
  // the last window the handler showed, else the window the closed one
  // belonged to.
  QWidget* frontWindow() const {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
      return modal;
    for (QWidget* w : {handOver_.shown.data(), handOver_.owner.data()})
      if (w && w->isVisible()) return w;
    return nullptr;
  }

  void handedOver(int serial) {
    if (!handOver_.on || handOver_.serial != serial) return;
    handOver_.handedOver = true;
    QWidget* front = frontWindow();
    if (!front) {
      handOver_ = HandOver();
      return;
    }
    QWidget* chosen = front->focusWidget();
    if (!usableIn(chosen, front)) chosen = firstControl(front);
    handOver_.front = front;
    handOver_.chosen = chosen;
    if (QApplication::activeWindow() == front) {
      finish();
      return;
    }
    // A control of an inactive window that is given the focus keeps it as
    // its window's focus widget, and takes the focus when its window is
    // activated.
    if (chosen && front->focusWidget() != chosen) chosen->setFocus(Qt::OtherFocusReason);
    if (!elsewhere_) front->activateWindow();
  }

  void focusWindowChanged(QWindow* now) {
    // No window of ours has the focus: the window system gave it elsewhere, as when the person
    // goes to another application; until one of ours has it again, no activation is asked for.
    // Qt does not promise that a closing dialog drops the focus unreported (the tests check it).
    elsewhere_ = now == nullptr;
    if (!now || !handOver_.on || !handOver_.handedOver) return;
    if (QApplication::activePopupWidget()) return;  // a menu or list has the keys for now
    if (!handOver_.front || !handOver_.front->isVisible()) {
      handOver_ = HandOver();
      return;
    }
    if (QApplication::activeWindow() == handOver_.front) finish();
  }

  // The window in front is active: the chosen control takes the focus, or,
  // when it is gone, the first control of the window's child window. A
  // modal window answered from the keyboard makes this a move of the focus
  // by keyboard, which the focus frame shows.
  void finish() {
    QPointer<QWidget> front = handOver_.front;
    QPointer<QWidget> chosen = handOver_.chosen;
    const bool byKeyboard = handOver_.byKeyboard;
    handOver_ = HandOver();
    if (!front) return;
    if (byKeyboard) front->setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget* focus = QApplication::focusWidget();
    if (usableIn(chosen, front)) {
      if (focus != chosen) chosen->setFocus(Qt::OtherFocusReason);
    } else if (!usableIn(focus, front)) {
      if (QWidget* control = firstControl(front)) control->setFocus(Qt::OtherFocusReason);
    }
    if (QWidget* now = QApplication::focusWidget()) now->update();
  }

  std::vector<Modal> modals_;
  HandOver handOver_;
  int serial_ = 0;
  bool elsewhere_ = false;   // the person is in another application
  bool byKeyboard_ = false;  // the person's last input was a key
};

QPointer<Keeper>& keeper() {
  static QPointer<Keeper> k;
  return k;
}

}  // namespace

void keepActivationAfterModals(QApplication& app) {
  if (keeper()) return;
  keeper() = new Keeper(&app);
  static const bool registered = registerStateReset([] {
    if (keeper()) keeper()->reset();
  });
  (void)registered;
}

void activateInFront(QWidget* w) {
  if (keeper())
    keeper()->activateInFront(w);
  else if (w)
    w->window()->activateWindow();
}

QWidget* dialogOwner() { return keeper() ? keeper()->owner() : QApplication::activeWindow(); }

}  // namespace platform
