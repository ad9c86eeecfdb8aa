#pragma once
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QObject;
class QWidget;

// Where the focus is and which window is active: the one place that decides
// who is active or focused next, after a window shows, after a child window
// unloads and after a modal window closes.
namespace platform {

// A control Tab reaches in `within` now: it takes the focus by Tab, is
// enabled and shown (as far as `within` goes), and passes no focus on to
// another control.
bool takesTab(const QWidget* w, const QWidget* within);
// The first control of a window in tab order that Tab reaches now, or
// nullptr.
QWidget* firstTabStop(QWidget* window);
// Puts the focus on that control; false when the window has none.
bool focusFirstControl(QWidget* window);

// The child window the focus goes on in within a frame's client area: the
// area's current child window while it is shown, else none.
QMdiSubWindow* childInFront(QMdiArea* area);

// A child window of `area` has just been hidden, by Form::Hide or on its
// way out of the area in Forms::unload (before it leaves the area). When it
// was the area's active or current child, the topmost child still shown
// becomes the active child, else none is (the area reports either through
// QMdiArea::subWindowActivated): a frame hands the activation on as its
// active child goes, where QMdiArea itself would keep the hidden child as
// its active one. A child shown again by then keeps the activation.
void childWindowHidden(QMdiArea* area, QMdiSubWindow* hidden);

// Form::Show: the top-level window of `shown` is to be the active window.
// While a modal window's handler is still handing over, it is only noted:
// the hand-over makes it active once the handler has returned. Otherwise its
// activation is asked for, unless none of the program's windows is active
// (the person is in another application, or the program is only starting).
void showInFront(QWidget* shown);

// A frame for a child window of `area`, as QMdiArea::addSubWindow makes one
// (to be added with it), that passes no focus on as it hides. Qt would move
// a focus on one of its controls to the next control of the frame, hidden
// with it, and a screen reader would speak that control. The focus stays
// where it is, unseen and unspoken, until the hand-over moves it straight
// to the control that is to have it (childWindowLeft, showFocused).
QMdiSubWindow* newChildFrame(QMdiArea* area);

// True when the control with the focus lies in `frame`.
bool holdsFocus(const QWidget* frame);

// Runs show, which brings `window` into sight; the window's first control
// takes the focus as the window comes into sight, before the frame around
// it makes itself the active child window (which would put the focus on
// the control the window last had, and take it from a control of another
// window first, each of which a screen reader speaks). The focus thus goes
// straight from where it was to the first control. A window in sight
// already has its first control focused after show. A window brought up
// by a key (the person's last input, see noteLastInput) shows its focus
// frame there, as the focus moved by the keyboard does.
void showFocused(QWidget* window, const std::function<void()>& show);

// Notes whether the person's last input was a key, or a click or a touch.
// The keyboard rules' filter (installKeyboardRules), which sees every
// input, tells it.
void noteLastInput(bool byKey);

// A child window of `area` that held the focus has just been hidden (its
// frame `left`, still in the area). The focus stays on its hidden control
// until the handler that hid it has returned: a handler that shows the
// next window puts it there, straight. Then, when the focus is still on no
// shown control, it goes to the first control of the topmost child window
// still shown, else to the frame's first control outside the client area;
// and then `settle` runs (it passes the area's activation on, and lets an
// unloaded window leave the area), now that the focus is out of `left`.
// (Passed on while the focus was still in it, the activation would take
// the focus from the hidden control, which a screen reader speaks too.)
void childWindowLeft(QMdiArea* area, QMdiSubWindow* left, std::function<void()> settle);

// The window a dialog or a modal window opened now belongs to: the active
// window; after a modal window has closed and before its hand-over is done,
// the window that is to be active; else the modal window still up, if any.
QWidget* dialogOwner();

// One modal window (a file dialog, a message box, a window shown modally),
// from just before it opens until it has closed. Made on the stack around
// the modal window's loop.
//
// When it closes, the handler that opened it goes on at once: it hides and
// shows windows and puts the focus where the person goes on, while the
// window system hands its focus back in its own time (or already has).
// So once that handler has returned to the event loop, the window in front
// (a modal window still up, else the last window the handler showed, else
// the window the modal window belonged to) is made the active window with
// its focus on the control the handler chose (or, when that control is
// gone, on the first control of its child window in front). A modal window
// answered from the keyboard leaves the focus frame showing there.
class ModalHandOver {
 public:
  ModalHandOver();
  ~ModalHandOver();
  ModalHandOver(const ModalHandOver&) = delete;
  ModalHandOver& operator=(const ModalHandOver&) = delete;

  // The window the modal window belongs to (see dialogOwner).
  QWidget* owner() const { return owner_; }
  // The modal window itself, before it opens: the last input it takes, a
  // key or a click, tells how it was answered.
  void watch(QWidget* modal);

 private:
  QPointer<QWidget> owner_;
  QPointer<QObject> inputWatch_;
  bool byKeyboard_ = false;
  friend class ModalInputWatch;
};

}  // namespace platform
