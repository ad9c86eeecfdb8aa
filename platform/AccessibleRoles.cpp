#include "platform/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <vector>

#include "platform/Controls.h"

namespace platform {
namespace {

// The dynamic property that marks a widget for the factory below.
const char kRoleProperty[] = "auravaneAccessibleRole";
const QString kWindowRole = QStringLiteral("window");
const QString kTabListRole = QStringLiteral("tab list");

// One tab of a named tab bar.
class TabItem : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TabItem(QTabBar* bar, int index) : bar_(bar), index_(index) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }
  bool isValid() const override { return bar_ && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return bar_ ? bar_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(bar_.data());
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return QString();
    switch (t) {
      case QAccessible::Name: {
        const QString name = bar_->accessibleTabName(index_);
        return name.isEmpty() ? stripAccel(bar_->tabText(index_)) : name;
      }
      case QAccessible::Description:
        return bar_->tabToolTip(index_);
      default:
        return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return QRect();
    const QRect r = bar_->tabRect(index_);
    return QRect(bar_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) return s;
    const bool current = index_ == bar_->currentIndex();
    s.focusable = true;
    s.selectable = true;
    s.selected = current;
    s.focused = current && bar_->hasFocus();
    s.disabled = !bar_->isTabEnabled(index_);
    s.invisible = !bar_->isVisible() || !bar_->isTabVisible(index_);
    return s;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (isValid() && name == pressAction() && bar_->isTabEnabled(index_))
      bar_->setCurrentIndex(index_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  int index() const { return index_; }
  const QTabBar* bar() const { return bar_.data(); }

 private:
  QPointer<QTabBar> bar_;
  int index_;
};

// A tab bar named by its accessible name: its tabs first, then the widgets
// it holds (the scroll arrows), in the order Qt's own tab bar gives them, so
// that the bar's events for a tab (by its index) reach that tab. Qt does not
// promise that a tab bar's focus and selection events carry the tab's index
// as the child's; today they do.
class TabList : public QAccessibleWidget {
 public:
  explicit TabList(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
  ~TabList() override {
    for (const QAccessible::Id id : items_) QAccessible::deleteAccessibleInterface(id);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && !bar()->accessibleName().isEmpty())
      return bar()->accessibleName();
    if (t == QAccessible::Name) return stripAccel(bar()->tabText(bar()->currentIndex()));
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return bar()->count() + QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0) return nullptr;
    if (index < bar()->count()) return item(index);
    return QAccessibleWidget::child(index - bar()->count());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (QAccessible::accessibleInterface(items_[i]) == child)
        return int(i) < bar()->count() ? int(i) : -1;
    const int widgetIndex = QAccessibleWidget::indexOfChild(child);
    return widgetIndex < 0 ? -1 : bar()->count() + widgetIndex;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const int tab = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
    if (tab >= 0) return item(tab);
    return QAccessibleWidget::childAt(x, y);
  }
  QAccessibleInterface* focusChild() const override {
    if (!bar()->hasFocus() || bar()->currentIndex() < 0) return nullptr;
    return item(bar()->currentIndex());
  }

 private:
  QTabBar* bar() const { return static_cast<QTabBar*>(widget()); }
  QAccessibleInterface* item(int index) const {
    while (int(items_.size()) <= index)
      items_.push_back(
          QAccessible::registerAccessibleInterface(new TabItem(bar(), int(items_.size()))));
    return QAccessible::accessibleInterface(items_[std::size_t(index)]);
  }

  mutable std::vector<QAccessible::Id> items_;
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QString role = widget->property(kRoleProperty).toString();
  if (role == kWindowRole) return new QAccessibleWidget(widget, QAccessible::Window);
  if (role == kTabListRole) {
    if (auto* bar = qobject_cast<QTabBar*>(widget)) return new TabList(bar);
  }
  return nullptr;
}

void mark(QWidget* widget, const QString& role) {
  static const bool installed = [] {
    QAccessible::installFactory(factory);
    return true;
  }();
  Q_UNUSED(installed);
  widget->setProperty(kRoleProperty, role);
}

}  // namespace

void reportAsWindow(QWidget* window) { mark(window, kWindowRole); }

void nameTabList(QTabBar* bar, const QString& name) {
  mark(bar, kTabListRole);
  bar->setAccessibleName(name);
}

}  // namespace platform
