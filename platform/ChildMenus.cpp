#include "platform/ChildMenus.h"

#include <QAccessible>
#include <QAction>
#include <QChildEvent>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace platform {
namespace {

const char* const kDeclaredBar = "platformDeclaredMenuBar";

QList<QAction*> alive(const QList<QPointer<QAction>>& actions) {
  QList<QAction*> out;
  for (const QPointer<QAction>& a : actions)
    if (a) out << a.data();
  return out;
}

// A screen reader's object for a menu-bar item is made once per action, in
// the bar that first asks for it, and tells whether the item shows and
// where from that bar (Qt does not promise this; the tarot road's
// menuBarReadsRight test fails when it changes). One made in a bar that no
// longer holds its action is dropped: the bar that holds it now makes it
// afresh when asked.
void dropAccessibleItemsOfOtherBars(const QList<QAction*>& actions) {
  for (QAction* a : actions) {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(a);
    if (!item) continue;
    QAccessibleInterface* owner = item->parent();
    QObject* ownerObject = owner ? owner->object() : nullptr;
    if (ownerObject && a->associatedObjects().contains(ownerObject)) continue;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(item));
  }
}

}  // namespace

void declareMenuBar(QWidget* window, QMenuBar* bar) {
  window->setProperty(kDeclaredBar, QVariant::fromValue<QObject*>(bar));
}

QMenuBar* declaredMenuBar(QWidget* window) {
  if (!window) return nullptr;
  if (auto* bar = qobject_cast<QMenuBar*>(window->property(kDeclaredBar).value<QObject*>()))
    return bar;
  // menuWidget(), unlike menuBar(), does not create a bar.
  if (auto* main = qobject_cast<QMainWindow*>(window))
    if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget())) return bar;
  return nullptr;
}

ChildMenus::ChildMenus(QMenuBar* frameBar, QMdiArea* area)
    : QObject(area), bar_(frameBar), area_(area), viewport_(area->viewport()) {
  for (QAction* a : frameBar->actions()) own_ << a;
  connect(area, &QMdiArea::subWindowActivated, this, [this] { refresh(); });
  area->viewport()->installEventFilter(this);
  for (QMdiSubWindow* sub : area->subWindowList()) watch(sub);
}

ChildMenus* ChildMenus::install(QMenuBar* frameBar, QMdiArea* area) {
  auto* m = new ChildMenus(frameBar, area);
  m->refresh();
  return m;
}

void ChildMenus::watch(QMdiSubWindow* sub) {
  sub->removeEventFilter(this);
  sub->installEventFilter(this);
  if (QMenuBar* own = declaredMenuBar(sub->widget())) own->hide();
}

QMdiArea* ChildMenus::area() const {
  // qobject_cast asks the object's dynamic type, which is QMdiArea only
  // until the area's destructor has run.
  return qobject_cast<QMdiArea*>(area_.data());
}

bool ChildMenus::eventFilter(QObject* watched, QEvent* event) {
  QMdiArea* area = this->area();
  if (!area) return false;
  if (watched == viewport_.data()) {
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child()))
        watch(sub);
    } else if (event->type() == QEvent::ChildRemoved) {
      refresh();
    }
    return false;
  }
  auto* sub = qobject_cast<QMdiSubWindow*>(watched);
  if (!sub) return false;
  switch (event->type()) {
    case QEvent::Hide:
      // A hidden child hands the activation to the topmost child still shown,
      // as a frame does when its active child goes.
      if (area->activeSubWindow() == sub || area->currentSubWindow() == sub) {
        QMdiSubWindow* next = nullptr;
        const auto order = area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = order.rbegin(); it != order.rend(); ++it)
          if (*it != sub && (*it)->isVisible()) {
            next = *it;
            break;
          }
        area->setActiveSubWindow(next);
      }
      refresh();
      break;
    case QEvent::Show:
    case QEvent::ParentChange:
      if (QMenuBar* own = declaredMenuBar(sub->widget())) own->hide();
      refresh();
      break;
    default:
      break;
  }
  return false;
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
  QMenuBar* childBar = sub ? declaredMenuBar(sub->widget()) : nullptr;
  // The menus of a child that no longer shows them go back to its bar (a
  // bar destroyed meanwhile took its menus with it).
  QPointer<QMenuBar> returnTo;
  QList<QAction*> returning;
  if (!lentFrom_ || lentFrom_ != childBar) {
    returnTo = lentFrom_;
    returning = alive(lent_);
    lent_.clear();
    lentFrom_ = nullptr;
  }
  // The actions that change bars.
  QList<QAction*> moved = returning;
  if (childBar) {
    childBar->hide();
    // Taken in their order, after any the bar gave up before.
    const QList<QAction*> taken = childBar->actions();
    for (QAction* a : taken) {
      childBar->removeAction(a);
      lent_ << a;
    }
    moved += taken;
    lentFrom_ = childBar;
  }
  QList<QAction*> wanted = alive(lent_);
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
    moved += before + wanted;
  }
  if (returnTo && !returning.isEmpty())
    returnTo->insertActions(returnTo->actions().value(0), returning);
  dropAccessibleItemsOfOtherBars(moved);
  refreshing_ = false;
}

}  // namespace platform
