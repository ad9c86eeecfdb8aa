#pragma once

class QApplication;
class QWidget;

// Which window is active after a modal window closes.
//
// A modal window (a message box, an open or save dialog, a window shown
// modally) is the active window while it is up. When it closes, the window
// system hands the activation back in its own time, while the handler that
// opened it goes on at once: it hides and shows windows and puts the focus
// where the person goes on. Only once that handler has returned is it known
// which window is in front. That window is then asked to be the active one,
// and when it is, its focus is on the control the handler chose (or, when
// that control is gone, on the first control of its active child window),
// in whatever order the window system's own focus events arrive.
namespace platform {

// Watches the modal windows of the whole application (once, at start).
void keepActivationAfterModals(QApplication& app);

// Asks that the top-level window of w be the active window: at once, or,
// while the handler of a modal window that has just closed is handing
// over, once it has returned. Nothing is asked while the person is in
// another application.
void activateInFront(QWidget* w);

// The window a dialog or a modal window opened now belongs to: the active
// window; after a modal window has closed and before the activation has
// come back, the window that is to be active; else the modal window still
// up, if any.
QWidget* dialogOwner();

}  // namespace platform
