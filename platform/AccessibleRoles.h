#pragma once
#include <QString>

class QTabBar;
class QWidget;

// What assistive technology is told of a widget where Qt's own account of
// it says less than the window shows.
namespace platform {

// Reports a top-level window built on a plain QWidget as a window. Qt
// reports a plain widget as a client area, which a screen reader takes for
// a filler and so does not say that a window opened. Call before the
// window first shows (Qt keeps the account it first gives of a widget).
void reportAsWindow(QWidget* window);

// Gives a tab bar the accessible name (what its tabs are) that assistive
// technology reads, with the tabs its children as ever. Qt reads a tab bar
// by its current tab, whatever name it was given. Call as soon as the bar
// is made: Qt keeps the account it first gives of a widget.
void nameTabList(QTabBar* bar, const QString& name);

}  // namespace platform
