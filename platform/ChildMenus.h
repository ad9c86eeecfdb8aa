#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QWidget;

namespace platform {

// One menu bar for a frame window and its child windows: while a child
// window that declares menus is the active child, its menus stand in the
// frame's menu bar; otherwise the frame's own menus show. A child window
// owns no menu bar: its menus are only ever in the frame's, so a screen
// reader finds them there and nowhere else. The bar follows the area's
// activation (QMdiArea::subWindowActivated), the menus a child declares,
// and the program's showing and hiding of child windows
// (followActiveChildren).
class ChildMenus : public QObject {
  Q_OBJECT
 public:
  // Makes frameBar follow the active child window of area. The frame's
  // menus are the ones frameBar holds now.
  static ChildMenus* install(QMenuBar* frameBar, QMdiArea* area);
  ~ChildMenus() override;

  // The child window whose menus show, or nullptr when the frame's show.
  QWidget* shownChild() const { return shownChild_; }
  // Brings the bar up to date at once.
  void refresh();

 private:
  ChildMenus(QMenuBar* frameBar, QMdiArea* area);
  QMdiSubWindow* activeChild() const;
  // The area, or nullptr once its destruction has begun: while the area's
  // base classes are destroyed, its child windows go and the bar may be
  // asked to follow, but the object is a QMdiArea no more and nothing of it
  // may be called.
  QMdiArea* area() const;
  QPointer<QMenuBar> bar_;
  // Kept as plain objects: a pointer to the area's own type would be cast
  // down to it while the area is half destroyed.
  QPointer<QObject> area_;
  QList<QPointer<QAction>> own_;
  QPointer<QWidget> shownChild_;
  bool refreshing_ = false;
};

// Declares the menus of a child window: the items of its menu bar, in
// their order (a QMenu's menuAction(), or an action that stands in the bar
// itself). They show in the frame's bar while the window is the active
// child. An empty list takes the window's menus back.
void declareMenus(QWidget* window, const QList<QAction*>& menus);
// Brings every frame's bar up to date with its active child. The program
// calls it when it shows, hides or unloads a child window: the activation
// may stay as it was then, as when a child window took the activation while
// still hidden (its load handler put the focus in it) and shows now.
void followActiveChildren();
// The menus a window declares that still exist (empty when it has none).
QList<QAction*> declaredMenus(const QWidget* window);

}  // namespace platform
