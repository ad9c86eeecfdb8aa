#include "platform/ChildMenus.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace platform {
namespace {

// The menus a window declares, kept by the window itself so that they go
// with it.
class Declaration : public QObject {
 public:
  using QObject::QObject;
  QList<QPointer<QAction>> menus;
};

const char* const kDeclaration = "platformDeclaredMenus";

Declaration* declarationOf(const QWidget* window) {
  if (!window) return nullptr;
  return dynamic_cast<Declaration*>(
      window->findChild<QObject*>(QLatin1String(kDeclaration), Qt::FindDirectChildrenOnly));
}

QList<QAction*> alive(const QList<QPointer<QAction>>& actions) {
  QList<QAction*> out;
  for (const QPointer<QAction>& a : actions)
    if (a) out << a.data();
  return out;
}

// Every frame bar that follows its child windows.
QList<ChildMenus*>& installed() {
  static QList<ChildMenus*> all;
  return all;
}

}  // namespace

void declareMenus(QWidget* window, const QList<QAction*>& menus) {
  if (!window) return;
  Declaration* d = declarationOf(window);
  if (!d) {
    d = new Declaration(window);
    d->setObjectName(QLatin1String(kDeclaration));
  }
  d->menus.clear();
  for (QAction* a : menus)
    if (a) d->menus << a;
  // A window that is the active child already shows its new menus.
  followActiveChildren();
}

void followActiveChildren() {
  for (ChildMenus* m : installed()) m->refresh();
}

QList<QAction*> declaredMenus(const QWidget* window) {
  const Declaration* d = declarationOf(window);
  return d ? alive(d->menus) : QList<QAction*>();
}

ChildMenus::ChildMenus(QMenuBar* frameBar, QMdiArea* area)
    : QObject(area), bar_(frameBar), area_(area) {
  for (QAction* a : frameBar->actions()) own_ << a;
  connect(area, &QMdiArea::subWindowActivated, this, [this] { refresh(); });
  installed() << this;
}

ChildMenus::~ChildMenus() { installed().removeAll(this); }

ChildMenus* ChildMenus::install(QMenuBar* frameBar, QMdiArea* area) {
  auto* m = new ChildMenus(frameBar, area);
  m->refresh();
  return m;
}

QMdiArea* ChildMenus::area() const {
  // qobject_cast asks the object's dynamic type, which is QMdiArea only
  // until the area's destructor has run.
  return qobject_cast<QMdiArea*>(area_.data());
}

QMdiSubWindow* ChildMenus::activeChild() const {
  QMdiArea* area = this->area();
  if (!area) return nullptr;
  // While another window (a message box, a dialog) has the activation, the
  // frame's current child keeps its menus.
  QMdiSubWindow* sub = area->activeSubWindow();
  if (!sub) sub = area->currentSubWindow();
  if (!sub || !sub->isVisibleTo(area) || sub->isHidden()) return nullptr;
  return sub;
}

void ChildMenus::refresh() {
  if (!bar_ || refreshing_) return;
  refreshing_ = true;
  QMdiSubWindow* sub = activeChild();
  QList<QAction*> wanted = sub ? declaredMenus(sub->widget()) : QList<QAction*>();
  if (!wanted.isEmpty()) {
    shownChild_ = sub->widget();
  } else {
    wanted = alive(own_);
    shownChild_ = nullptr;
  }
  const QList<QAction*> before = bar_->actions();
  if (before != wanted) {
    // Remove one by one: clearing the bar would delete the frame's own
    // actions.
    for (QAction* a : before) bar_->removeAction(a);
    bar_->addActions(wanted);
  }
  refreshing_ = false;
}

}  // namespace platform
