#include "platform/Keyboard.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTabBar>

#include "platform/Focus.h"

namespace platform {

TabPages::TabPages(QTabBar* bar, const QList<QWidget*>& pages, QWidget* window)
    : QObject(bar), bar_(bar) {
  for (QWidget* p : pages) pages_ << p;
  connect(bar, &QTabBar::currentChanged, this, [this] { showCurrent(); });
  // Ctrl+Shift+Tab arrives as Backtab with Shift held; both spellings are
  // taken, and a press that matches both still turns the page once.
  const struct {
    QKeySequence keys;
    int by;
  } moves[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
               {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
               {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  for (const auto& m : moves) {
    auto* s = new QShortcut(m.keys, window);
    s->setContext(Qt::WidgetWithChildrenShortcut);
    const int by = m.by;
    connect(s, &QShortcut::activated, this, [this, by] { step(by); });
    connect(s, &QShortcut::activatedAmbiguously, this, [this, by] { step(by); });
  }
  showCurrent();
}

void TabPages::showCurrent() {
  if (!bar_) return;
  const int current = bar_->currentIndex();
  if (current >= 0 && current < pages_.size() && pages_[current]) pages_[current]->show();
  for (int i = 0; i < pages_.size(); ++i) {
    QWidget* page = pages_[i];
    if (!page || i == current) continue;
    QWidget* focus = QApplication::focusWidget();
    if (focus && page->isAncestorOf(focus) && bar_->isVisible()) bar_->setFocus(Qt::TabFocusReason);
    page->hide();
  }
}

void TabPages::step(int by) {
  if (!bar_ || bar_->count() < 2) return;
  const int count = bar_->count();
  int next = bar_->currentIndex();
  for (int tried = 0; tried < count; ++tried) {
    next = ((next + by) % count + count) % count;
    if (bar_->isTabEnabled(next)) break;
  }
  bar_->setCurrentIndex(next);
}

namespace {

// Presses the window's default button for an Enter that no control took.
class DefaultButtonFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || k->isAutoRepeat()) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window) return false;
    for (QPushButton* b : window->findChildren<QPushButton*>()) {
      if (b->isDefault() && b->isVisible() && b->isEnabled()) {
        b->click();
        return true;
      }
    }
    return false;
  }
};

// Maps the arrow and page keys on a control to the scroll bars of the
// scroll area it lies in.
class ScrollKeys : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control) return false;
    if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        control->window() != control) {
      // Tab goes on in the window around the scrolled area, not round the
      // control's own child window, whose only stop it is.
      QKeyEvent onward(QEvent::KeyPress, k->key(), k->modifiers(), k->text());
      QCoreApplication::sendEvent(control->window(), &onward);
      return true;
    }
    if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    QAbstractScrollArea* area = nullptr;
    for (QWidget* w = qobject_cast<QWidget*>(watched); w && !area; w = w->parentWidget())
      area = qobject_cast<QAbstractScrollArea*>(w->parentWidget());
    if (!area) return false;
    QScrollBar* v = area->verticalScrollBar();
    QScrollBar* h = area->horizontalScrollBar();
    const auto line = [](QScrollBar* bar, int sign) {
      bar->setValue(bar->value() + sign * qMax(bar->singleStep(), 20));
    };
    // A page is what the area shows, less a strip that stays in sight. (The
    // bar's own page step will not do: a client area of child windows sets
    // it to the whole height of its windows, which would skip past all but
    // the ends of a board larger than the area.)
    const auto page = [](QScrollBar* bar, int sign, int extent) {
      bar->setValue(bar->value() + sign * qMax(extent - 20, 20));
    };
    const int height = area->viewport()->height();
    switch (k->key()) {
      case Qt::Key_Up:
        line(v, -1);
        break;
      case Qt::Key_Down:
        line(v, 1);
        break;
      case Qt::Key_Left:
        line(h, -1);
        break;
      case Qt::Key_Right:
        line(h, 1);
        break;
      case Qt::Key_PageUp:
        page(v, -1, height);
        break;
      case Qt::Key_PageDown:
        page(v, 1, height);
        break;
      case Qt::Key_Home:
        v->setValue(v->minimum());
        break;
      case Qt::Key_End:
        v->setValue(v->maximum());
        break;
      default:
        return false;
    }
    control->update();  // a focus frame drawn round the part in sight follows it
    return true;
  }
};

// Tells the focus whether the person's last input was a key or a click
// (or a touch): a window a key brings up shows its focus frame.
void noteInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
      noteLastInput(true);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
      noteLastInput(false);
      break;
    default:
      break;
  }
}

// A mnemonic that Qt finds taken more than once (it then only moves the
// focus) is looked at again: when only one of the controls that carry it
// can be used now (shown and enabled; a greyed or hidden menu item counts
// for nothing), that one acts. On the way it tells the focus whether each
// input was a key (noteInput).
class MnemonicRule : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->spontaneous()) noteInput(e->type());
    if (e->type() != QEvent::Shortcut) return false;
    auto* se = static_cast<QShortcutEvent*>(e);
    if (!se->isAmbiguous()) return false;
    auto* owner = qobject_cast<QWidget*>(watched);
    if (!owner || !(qobject_cast<QAbstractButton*>(owner) || qobject_cast<QMenuBar*>(owner) ||
                    qobject_cast<QLabel*>(owner)))
      return false;
    const QKeySequence key = se->key();
    QWidget* window = owner->window();
    int usable = 0;
    QAbstractButton* button = nullptr;
    QMenuBar* bar = nullptr;
    QAction* item = nullptr;
    QLabel* label = nullptr;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() && b->shortcut() == key) {
        ++usable;
        button = b;
      }
    for (QMenuBar* m : window->findChildren<QMenuBar*>()) {
      if (!m->isVisible() || !m->isEnabled()) continue;
      for (QAction* a : m->actions())
        if (a->isVisible() && a->isEnabled() && !a->isSeparator() &&
            QKeySequence::mnemonic(a->text()) == key) {
          ++usable;
          bar = m;
          item = a;
        }
    }
    for (QLabel* l : window->findChildren<QLabel*>())
      if (l->isVisible() && l->buddy() && QKeySequence::mnemonic(l->text()) == key) {
        ++usable;
        label = l;
      }
    if (usable != 1) return false;  // truly shared: Qt moves the focus among them
    if (button) {
      button->animateClick();
    } else if (item) {
      if (item->menu())
        bar->setActiveAction(item);
      else
        item->trigger();
    } else if (label) {
      label->buddy()->setFocus(Qt::ShortcutFocusReason);
    }
    return true;
  }
};

}  // namespace

void enterPressesDefaultButton(QWidget* window) {
  window->installEventFilter(new DefaultButtonFilter(window));
}

void scrollsByKeys(QWidget* control) {
  control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(new ScrollKeys(control));
}

void installKeyboardRules(QApplication& app) { app.installEventFilter(new MnemonicRule(&app)); }

}  // namespace platform
