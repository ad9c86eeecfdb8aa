#include "platform/Controls.h"

#include <QAccessible>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

#include "platform/VbString.h"

namespace platform {

VbLabel::VbLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setMouseTracking(true);
  // A label without a buddy shows an "&" as it stands, so its name keeps it.
  setAccessibleName(text);
}

void VbLabel::setLinkPointer(bool on) {
  if (on) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
  } else {
    unsetCursor();
    setFocusPolicy(Qt::NoFocus);
  }
}

void VbLabel::keyPressEvent(QKeyEvent* e) {
  const bool activate =
      e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (activate && (focusPolicy() & Qt::TabFocus) && e->modifiers() == Qt::NoModifier) {
    e->accept();
    emit Click();
    return;
  }
  QLabel::keyPressEvent(e);
}

void VbLabel::paintEvent(QPaintEvent* e) {
  QLabel::paintEvent(e);
  if (!hasFocus()) return;
  // A dotted frame shows which link the keyboard is on.
  QPainter p(this);
  QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
  p.setPen(pen);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void VbLabel::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  e->accept();
}

void VbLabel::mouseReleaseEvent(QMouseEvent* e) {
  const bool click =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  pressed_ = false;
  e->accept();
  if (click) emit Click();
}

void VbLabel::mouseMoveEvent(QMouseEvent* e) {
  e->accept();
  emit MouseMove();
}

VbButton::VbButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAccessibleName(stripAccel(caption));
  connect(this, &QPushButton::clicked, this, [this] {
    value_ = true;
    emit Click();
    value_ = false;
  });
}

void VbButton::keyPressEvent(QKeyEvent* e) {
  // Enter presses the button that has the focus, as Space does, in every
  // window and not only in dialogs.
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !e->isAutoRepeat()) {
    e->accept();
    if (isEnabled()) click();
    return;
  }
  QPushButton::keyPressEvent(e);
}

namespace {

class FocusFilter : public QObject {
 public:
  FocusFilter(QObject* parent, std::function<void()> in, std::function<void()> out)
      : QObject(parent), in_(std::move(in)), out_(std::move(out)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
      // Only moves within the window count, not switching to another window.
      const auto reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
      if (e->type() == QEvent::FocusIn && in_) in_();
      if (e->type() == QEvent::FocusOut && out_) out_();
    }
    return false;
  }

 private:
  std::function<void()> in_, out_;
};

class MouseFilter : public QObject {
 public:
  MouseFilter(QObject* parent, QEvent::Type t, std::function<void()> h)
      : QObject(parent), type_(t), h_(std::move(h)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == type_) {
      if (type_ != QEvent::MouseButtonRelease ||
          static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        h_();
    }
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<void()> h_;
};

}  // namespace

void onFocus(QWidget* w, std::function<void()> gotFocus, std::function<void()> lostFocus) {
  w->installEventFilter(new FocusFilter(w, std::move(gotFocus), std::move(lostFocus)));
}

void onMouseMove(QWidget* w, std::function<void()> handler) {
  w->setMouseTracking(true);
  w->installEventFilter(new MouseFilter(w, QEvent::MouseMove, std::move(handler)));
}

void onClick(QWidget* w, std::function<void()> handler) {
  w->installEventFilter(new MouseFilter(w, QEvent::MouseButtonRelease, std::move(handler)));
}

namespace {

// Whether every line of a box breaks within its width: the box wraps at its
// width, and a word longer than a line may break anywhere.
bool wrapsWithin(const QPlainTextEdit* box) {
  const QTextOption::WrapMode words = box->wordWrapMode();
  return box->lineWrapMode() == QPlainTextEdit::WidgetWidth &&
         (words == QTextOption::WrapAnywhere || words == QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// The layout of a box whose lines wrap at its width. Qt's plain-text layout
// wraps each line at the text width less the document's margins, but when
// it measures its widest line again (as the width changes) it counts 4
// pixels of margin at each side, whatever the document's margin is: with the
// boxes' narrower margin, a line that fills the box to within a few pixels
// would measure wider than the box, and a scroll bar across would show and
// take the room of the text. A document that wraps at the box's width is
// never wider than the box.
class WrappedLinesLayout : public QPlainTextDocumentLayout {
 public:
  WrappedLinesLayout(QTextDocument* doc, QPlainTextEdit* box)
      : QPlainTextDocumentLayout(doc), box_(box) {}
  QSizeF documentSize() const override {
    QSizeF size = QPlainTextDocumentLayout::documentSize();
    if (box_ && wrapsWithin(box_))
      size.setWidth(qMin(size.width(), qreal(box_->viewport()->width())));
    return size;
  }

 private:
  QPointer<QPlainTextEdit> box_;
};

}  // namespace

WholeLinesBox::WholeLinesBox(const QString& text, QWidget* parent) : QPlainTextEdit(parent) {
  // Its own document, set up as QPlainTextEdit sets up its first one, with a
  // layout that measures wrapped lines as they are laid out.
  auto* doc = new QTextDocument(this);
  doc->setDocumentLayout(new WrappedLinesLayout(doc, this));
  doc->documentLayout()->setPaintDevice(viewport());
  doc->setDefaultFont(font());
  doc->setDocumentMargin(2);
  setDocument(doc);
  setPlainText(text);
  // The room left below the lines keeps the colour of the text's ground.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, pal.color(QPalette::Base));
  setPalette(pal);
  setAutoFillBackground(true);
  fitLines();
}

int WholeLinesBox::visibleLines() const {
  const int line = fontMetrics().lineSpacing();
  const int room = viewport()->height() - 2 * int(document()->documentMargin());
  return line > 0 ? qMax(0, room / line) : 0;
}

void WholeLinesBox::resizeEvent(QResizeEvent* e) {
  QPlainTextEdit::resizeEvent(e);
  fitLines();
}

void WholeLinesBox::changeEvent(QEvent* e) {
  QPlainTextEdit::changeEvent(e);
  if (e->type() == QEvent::FontChange) fitLines();
}

void WholeLinesBox::fitLines() {
  // The room inside the frame, less the document's margins, in whole lines;
  // what is left over goes below the text, outside the part that is drawn.
  const int line = fontMetrics().lineSpacing();
  const int margin = int(document()->documentMargin());
  const int room = height() - 2 * frameWidth();
  if (line <= 0 || room <= 0) return;
  const int lines = qMax(1, (room - 2 * margin) / line);
  const int spare = qMax(0, room - (2 * margin + lines * line));
  setViewportMargins(0, 0, 0, spare);
}

void tabOrder(const QList<QWidget*>& order) {
  if (order.size() < 2) return;
  // Not promised by Qt: setTabOrder leaves a pair whose first is last in the focus chain as it
  // was (test_platform checks); a stand-in, last for the while, keeps the list off that place.
  auto* standIn = new QWidget(order.first()->window());
  standIn->setFocusPolicy(Qt::TabFocus);
  for (int k = 0; k + 1 < order.size(); ++k) QWidget::setTabOrder(order[k], order[k + 1]);
  delete standIn;
}

void nameByShownText(QComboBox* list, const QString& purpose) {
  list->setAccessibleDescription(purpose);
  const auto follow = [list](const QString& shown) {
    list->setAccessibleName(shown);
    // Announced here: Qt does not promise that a new name is announced.
    QAccessibleEvent changed(list, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  };
  follow(list->currentText());
  QObject::connect(list, &QComboBox::currentTextChanged, list, follow);
}

QString plainText(const QPlainTextEdit* box) { return vb::toCrLf(box->toPlainText()); }

QString stripAccel(const QString& caption) {
  QString out;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) out.append(caption[++i]);
      continue;
    }
    out.append(caption[i]);
  }
  return out;
}

void setCaption(QWidget* window, const QString& caption) {
  // As a one-line box keeps text: every control character left out. The
  // accessible name is set outright, so a screen reader reads the caption.
  const QString shown = withoutControls(caption, false);
  window->setWindowTitle(shown);
  window->setAccessibleName(shown);
}

}  // namespace platform
