#include "platform/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/ChildMenus.h"
#include "platform/Focus.h"
#include "platform/Keyboard.h"
#include "platform/Services.h"
#include "platform/Twips.h"

namespace platform {
namespace {

struct Entry {
  std::type_index type;
  Form* form;
  QPointer<QWidget> widget;
};

std::vector<Entry>& registry() {
  static std::vector<Entry> r;
  return r;
}

std::function<QMdiArea*()>& hostProvider() {
  static std::function<QMdiArea*()> p;
  return p;
}

std::function<void(QMdiSubWindow*, bool)>& childPlacedHandler() {
  static std::function<void(QMdiSubWindow*, bool)> h;
  return h;
}

// Routes a close request (close box, Alt+F4) through the unload path, so the
// window's handlers run and may refuse.
class CloseFilter : public QObject {
 public:
  CloseFilter(Form* f, QObject* parent) : QObject(parent), form_(f) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close && form_->isLoaded()) {
      e->ignore();
      Forms::unload(form_);
      return true;
    }
    return false;
  }

 private:
  Form* form_;
};

void removeEntry(Form* f) {
  auto& r = registry();
  for (auto it = r.begin(); it != r.end(); ++it)
    if (it->form == f) {
      r.erase(it);
      return;
    }
}

}  // namespace

Form::Form(QWidget* window, Kind kind) : window_(window), kind_(kind) {}

Form::~Form() { removeEntry(this); }

QWidget* Form::frame() const {
  if (sub_) return sub_;
  return window_;
}

void Form::Show() {
  if (!isLoaded() && state_ != State::Loading) return;
  // A window handed over to starts on its first control, which takes the
  // focus as the window comes into sight (platform/Focus.h).
  showFocused(window_, [this] {
    if (sub_) sub_->show();
    window_->show();
  });
  placed();
  frame()->raise();
  showInFront(frame());
  if (sub_ && sub_->mdiArea()) sub_->mdiArea()->setActiveSubWindow(sub_);
  if (sub_) followActiveChildren();
}

void Form::ShowModal() {
  if (!isLoaded()) return;
  frame()->setWindowModality(Qt::ApplicationModal);
  // Once the window has closed and the handler has returned, the window in
  // front is made active again (platform/Focus.h).
  ModalHandOver handOver;
  handOver.watch(frame());
  // A top-level modal window stays above the window that asked for it.
  QWidget* owner = handOver.owner();
  if (frame()->isWindow() && owner && owner != frame()) {
    frame()->winId();
    if (QWindow* handle = frame()->windowHandle())
      handle->setTransientParent(owner->window()->windowHandle());
  }
  // The control that opened the window (the button pressed) takes the
  // focus again when it closes, so the person goes on where they were.
  const QPointer<QWidget> opener = QApplication::focusWidget();
  // Its buttons take the focus by Tab only, not from a click: a click that
  // closes the window (Back, OK) would give its button the focus for a
  // moment as the window goes, which a screen reader speaks, hidden.
  for (QPushButton* b : window_->findChildren<QPushButton*>())
    if (b->focusPolicy() & Qt::ClickFocus) b->setFocusPolicy(Qt::TabFocus);
  Show();
  QEventLoop loop;
  QObject::connect(&notifier_, &FormNotifier::unloaded, &loop, &QEventLoop::quit);
  if (isLoaded()) {
    const NestedLoop nested(NestedLoop::Modal);
    loop.exec();
  }
  // The window may be gone by now: only the opener is looked at.
  if (opener && opener->isVisible() && opener->isEnabled()) opener->setFocus(Qt::OtherFocusReason);
}

void Form::Hide() {
  // A window hidden by its own load handler stays hidden once loaded.
  if (state_ == State::Loading) hiddenWhileLoading_ = true;
  const bool heldFocus = holdsFocus(frame());
  frame()->hide();
  // The child window in front hands the activation on (platform/Focus.h);
  // one that held the focus does so once the focus has left it.
  if (sub_) {
    QMdiArea* area = sub_->mdiArea();
    const QPointer<QMdiSubWindow> sub = sub_;
    if (heldFocus && area)
      childWindowLeft(area, sub_, [area, sub] {
        childWindowHidden(area, sub);
        followActiveChildren();
      });
    else
      childWindowHidden(area, sub_);
    followActiveChildren();
  }
}

bool Form::FormVisible() const { return frame()->isVisible(); }

double Form::Left() const { return twLeft(frame()); }
double Form::Top() const { return twTop(frame()); }
double Form::Width() const { return twWidth(frame()); }
void Form::setLeft(double tw) {
  setTwLeft(frame(), tw);
  placed();
}
void Form::setTop(double tw) {
  setTwTop(frame(), tw);
  placed();
}
void Form::setWidth(double tw) {
  setTwWidth(frame(), tw);
  placed();
}
void Form::setHeight(double tw) {
  setTwHeight(frame(), tw);
  placed();
}

void Form::placed() { tellFrame(true); }

void Form::sizeHintChanged() {
  window_->updateGeometry();
  tellFrame(false);
}

void Form::tellFrame(bool placed) {
  if (sub_ && sub_->isVisible() && childPlacedHandler()) childPlacedHandler()(sub_, placed);
}

void Form::placeTopCentre() {
  const QMdiArea* area = sub_ ? sub_->mdiArea() : nullptr;
  const double across = area ? toTwips(area->window()->width()) : screenWidthTwips();
  setLeft((across - Width()) / 2);
  setTop(0);
}

void Forms::add(std::type_index type, Form* f) {
  registry().push_back(Entry{type, f, f->formWidget()});
}

Form* Forms::lookup(std::type_index type) {
  for (const Entry& e : registry())
    if (e.type == type && e.widget &&
        (e.form->state_ == Form::State::Loaded || e.form->state_ == Form::State::Loading))
      return e.form;
  return nullptr;
}

void Forms::load(Form* f) {
  f->state_ = Form::State::Loading;
  QWidget* w = f->formWidget();
  if (f->kind() == Form::Kind::MdiChild && hostProvider()) {
    if (QMdiArea* area = hostProvider()()) {
      QMdiSubWindow* sub = newChildFrame(area);
      sub->setWidget(w);
      f->sub_ = area->addSubWindow(sub);
      f->sub_->setAttribute(Qt::WA_DeleteOnClose, false);
      f->sub_->setWindowTitle(w->windowTitle());
      f->sub_->setWindowIcon(w->windowIcon());
      f->sub_->setObjectName(w->objectName() + QStringLiteral("_frame"));
      QObject::connect(w, &QWidget::windowTitleChanged, f->sub_.data(), &QWidget::setWindowTitle);
    }
  }
  f->closeFilter_ = new CloseFilter(f, w);
  f->frame()->installEventFilter(f->closeFilter_);
  enterPressesDefaultButton(w);
  // While its load handler runs, a child window takes no focus: it is not
  // in sight yet, and a control of it given the focus now would be spoken
  // by a screen reader while hidden. The controls of its client (a main
  // window's central widget, which holds them all) are disabled meanwhile,
  // and a disabled control takes no focus; the menus, which a disabled
  // window would grey, are not in the client. Show puts the focus on the
  // first control as the window comes into sight.
  auto* mainWindow = qobject_cast<QMainWindow*>(w);
  QPointer<QWidget> client = f->sub_ && mainWindow ? mainWindow->centralWidget() : nullptr;
  const bool holdOff = client && client->isEnabled();
  if (holdOff) client->setEnabled(false);
  f->Form_Load();
  if (holdOff && client) client->setEnabled(true);
  if (f->state_ != Form::State::Loading) return;  // unloaded itself while loading
  f->state_ = Form::State::Loaded;
  // A child window becomes visible once it is loaded.
  QWidget* outer = f->frame();
  const bool hiddenOnPurpose = f->hiddenWhileLoading_ && outer->isHidden();
  if (f->kind() == Form::Kind::MdiChild && !hiddenOnPurpose) f->Show();
}

bool Forms::unload(Form* f) {
  if (!f || !(f->state_ == Form::State::Loaded || f->state_ == Form::State::Loading))
    return true;  // not loaded, or already on its way out
  const Form::State before = f->state_;
  f->state_ = Form::State::Unloading;

  bool cancel = false;
  f->Form_QueryUnload(cancel);
  if (cancel) {
    f->state_ = before;
    return false;
  }
  // The frame window unloads its child windows before its own unload handler.
  if (f->kind() == Form::Kind::MdiHost) {
    for (Form* child : loadedForms())
      if (child->kind() == Form::Kind::MdiChild) unload(child);
  }
  f->Form_Unload(cancel);
  if (cancel) {
    f->state_ = before;
    return false;
  }
  f->state_ = Form::State::Unloaded;
  removeEntry(f);
  QWidget* outer = f->frame();
  const bool heldFocus = holdsFocus(outer);
  QMdiArea* area = f->sub_ ? f->sub_->mdiArea() : nullptr;
  outer->hide();
  if (area) {
    // The activation passes on while the window is still in the area; then
    // it leaves the area. A child window that held the focus passes the
    // activation on once the focus has gone on from it (platform/Focus.h),
    // and leaves the area as it is destroyed: taken out of the area now, it
    // would take the focus from its hidden control, which a screen reader
    // speaks.
    const QPointer<QMdiSubWindow> sub = f->sub_;
    if (heldFocus) {
      childWindowLeft(area, sub, [area, sub] {
        childWindowHidden(area, sub);
        followActiveChildren();
      });
    } else {
      childWindowHidden(area, sub);
      area->removeSubWindow(sub);
    }
    followActiveChildren();
  }
  emit f->notifier_.unloaded();
  // Destroyed from the event loop, and not before the outermost nested loop
  // running now has ended: a window unloaded from inside a message box
  // outlives the handler that opened the box, which asks it whether it is
  // still loaded.
  NestedLoop::whenOutermostEnds(
      [outer = QPointer<QWidget>(outer), inner = QPointer<QWidget>(f->formWidget())] {
        if (outer) outer->deleteLater();
        if (inner && inner != outer) inner->deleteLater();
      });
  return true;
}

bool formLoaded(const QWidget* w) {
  for (; w; w = w->parentWidget())
    if (const auto* f = dynamic_cast<const Form*>(w)) return f->stillLoaded();
  return true;
}

Form* Forms::findByName(const QString& name) {
  for (Form* f : loadedForms())
    if (f->formWidget()->objectName() == name) return f;
  return nullptr;
}

bool Forms::unloadByName(const QString& name) {
  Form* f = findByName(name);
  return f ? unload(f) : true;
}

void Forms::unloadAll() {
  for (int pass = 0; pass < 8 && !loadedForms().empty(); ++pass)
    for (Form* f : loadedForms()) unload(f);
}

std::vector<Form*> Forms::loadedForms() {
  std::vector<Form*> out;
  for (const Entry& e : registry())
    if (e.widget &&
        (e.form->state_ == Form::State::Loaded || e.form->state_ == Form::State::Loading))
      out.push_back(e.form);
  return out;
}

void Forms::setMdiHostProvider(std::function<QMdiArea*()> provider) {
  hostProvider() = std::move(provider);
}

void Forms::setChildPlacedHandler(std::function<void(QMdiSubWindow*, bool placed)> handler) {
  childPlacedHandler() = std::move(handler);
}

void Forms::destroyAll() {
  std::vector<Entry> all = registry();
  registry().clear();
  for (Entry& e : all) {
    if (!e.widget) continue;
    e.form->state_ = Form::State::Unloaded;
    QWidget* outer = e.form->frame();
    if (outer != e.widget.data())
      delete outer;  // deletes the child too
    else
      delete e.widget.data();
  }
}

}  // namespace platform
