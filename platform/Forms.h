#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace platform {

class Forms;

// Tells the world that a window was unloaded (for modal loops).
class FormNotifier : public QObject {
  Q_OBJECT
 signals:
  void unloaded();
};

// A program window: one program-wide instance, loaded on first touch through
// Forms::get<T>(), unloaded through Forms::unload. A window class derives from
// its Qt widget class and from Form, builds its controls in its constructor and
// does its load work in Form_Load.
//
// Unloading hides the window and marks it unloaded; the object itself is
// destroyed later from the event loop, so a window whose handler is still
// running is never destroyed under it.
class Form {
 public:
  enum class Kind { TopLevel, MdiChild, MdiHost };
  Form(QWidget* window, Kind kind = Kind::TopLevel);
  virtual ~Form();

  QWidget* formWidget() const { return window_; }
  // The outer widget: the MDI sub-window for a child window, else the window.
  QWidget* frame() const;
  Kind kind() const { return kind_; }
  bool isLoaded() const { return state_ == State::Loaded; }
  bool isUnloading() const { return state_ == State::Unloading; }
  // Loaded, or its load handler still running: what a handler asks after a
  // message box, a dialog, a modal window or a pause that let events run,
  // before it touches its window again (see NestedLoop in
  // platform/Services.h). The window may have gone meanwhile; it is not
  // destroyed before the outermost nested loop has ended, so the question
  // is safe to ask.
  bool stillLoaded() const { return state_ == State::Loaded || state_ == State::Loading; }

  // Show modeless (raise it and ask for it to be the active window, see
  // platform/Focus.h); the focus goes to its first control in tab order.
  void Show();
  // Show modally: returns when the window has been unloaded.
  void ShowModal();
  void Hide();
  bool FormVisible() const;

  // Outer geometry in twips (15 twips to the pixel). For a child window the
  // position is within the frame's client area, and a shown child window
  // placed by Show or by these setters is kept inside that area (see
  // Forms::setChildPlacedHandler).
  double Left() const;
  double Top() const;
  double Width() const;
  void setLeft(double tw);
  void setTop(double tw);
  void setWidth(double tw);
  void setHeight(double tw);
  // Centred on the screen width, at the top of the client area; a child
  // window is centred on its frame window's width (the screen's when the
  // frame is maximised).
  void placeTopCentre();

 protected:
  // Tells the frame that the window's size hint has changed: a shown child
  // window that the frame sizes (one whose size policy expands) is sized
  // again, and nothing scrolls.
  void sizeHintChanged();
  // Handlers a window overrides. cancel = true refuses the unload.
  virtual void Form_Load() {}
  virtual void Form_QueryUnload(bool& cancel) { (void)cancel; }
  virtual void Form_Unload(bool& cancel) { (void)cancel; }

 private:
  friend class Forms;
  enum class State { Constructed, Loading, Loaded, Unloading, Unloaded };
  QWidget* window_;
  Kind kind_;
  State state_ = State::Constructed;
  QPointer<QMdiSubWindow> sub_;
  FormNotifier notifier_;
  QObject* closeFilter_ = nullptr;
  // Hide was called while the load handler ran.
  bool hiddenWhileLoading_ = false;
  // Tells the frame that this child window, shown, has just been placed.
  void placed();
  // Hands a shown child window to the frame's handler.
  void tellFrame(bool placed);
};

// Whether the program window that holds w is still loaded (stillLoaded);
// true for a widget that no program window holds.
bool formLoaded(const QWidget* w);

// The registry of loaded windows.
class Forms {
 public:
  // The loaded instance of T, loading it (and running its Form_Load) first
  // when it is not loaded.
  template <class T>
  static T* get() {
    if (T* f = find<T>()) return f;
    T* f = new T();
    add(typeid(T), f);
    load(f);
    return f;
  }
  // The loaded instance of T, or nullptr; never loads.
  template <class T>
  static T* find() {
    return static_cast<T*>(lookup(typeid(T)));
  }
  template <class T>
  static bool isLoaded() {
    return find<T>() != nullptr;
  }
  // Unload T if it is loaded. Returns false when the window refused.
  template <class T>
  static bool unload() {
    T* f = find<T>();
    return f ? unload(f) : true;
  }
  static bool unload(Form* f);
  // By window name (its objectName), for windows the caller does not know
  // the class of. A name that is not loaded is passed over.
  static Form* findByName(const QString& name);
  static bool unloadByName(const QString& name);
  // Unloads every loaded window, and those an unload handler brings up on
  // the way (the main window shows the exit screen), in a bounded number of
  // passes. A window already on its way out is passed over, so a handler
  // that calls back in here unloads nothing twice.
  static void unloadAll();
  // The loaded windows, in the order they were loaded.
  static std::vector<Form*> loadedForms();
  // Where child windows go; set by the main window's module.
  static void setMdiHostProvider(std::function<QMdiArea*()> provider);
  // What the frame does each time the program shows, moves or resizes a
  // shown child window (placed true), or the window's size hint changes
  // (placed false); its outer frame is passed. Set by the main window's
  // module, which sizes the windows that expand and keeps every window in
  // sight, and brings a window just placed into sight.
  static void setChildPlacedHandler(std::function<void(QMdiSubWindow*, bool placed)> handler);
  // Drop every window at once (tests, between cases).
  static void destroyAll();

 private:
  static void add(std::type_index type, Form* f);
  static Form* lookup(std::type_index type);
  static void load(Form* f);
};

}  // namespace platform
