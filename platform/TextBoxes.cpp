#include "platform/TextBoxes.h"

#include <algorithm>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/Controls.h"
#include "platform/Services.h"

namespace platform {

namespace {

bool isControl(QChar c) { return c.category() == QChar::Other_Control; }

// The editable text box an event on w is meant for: w itself when it is a
// one-line or multi-line box, or the multi-line box whose viewport w is
// (mouse, menu and drop events of a multi-line box reach its viewport).
// Nothing for read-only boxes and every other widget.
QWidget* editableBox(QObject* o) {
  if (!o->isWidgetType()) return nullptr;
  auto* w = static_cast<QWidget*>(o);
  if (auto* le = qobject_cast<QLineEdit*>(w)) return le->isReadOnly() ? nullptr : le;
  auto* pe = qobject_cast<QPlainTextEdit*>(w);
  if (!pe && w->parentWidget()) {
    pe = qobject_cast<QPlainTextEdit*>(w->parentWidget());
    if (pe && pe->viewport() != w) pe = nullptr;
  }
  return pe && !pe->isReadOnly() ? pe : nullptr;
}

QString clipboardText(QClipboard::Mode mode) { return QGuiApplication::clipboard()->text(mode); }

QString withShortcut(const QString& caption, QKeySequence::StandardKey key) {
  const QString keys = QKeySequence(key).toString(QKeySequence::NativeText);
  return keys.isEmpty() ? caption : caption + QLatin1Char('\t') + keys;
}

// The box's right-click menu: the usual entries, with a Paste that goes
// through pasteInto.
void showMenu(QWidget* box, const QPoint& globalPos) {
  auto* le = qobject_cast<QLineEdit*>(box);
  auto* pe = qobject_cast<QPlainTextEdit*>(box);
  const bool selection = le ? le->hasSelectedText() : pe->textCursor().hasSelection();
  const bool empty = le ? le->text().isEmpty() : pe->document()->isEmpty();

  QMenu menu(box);
  menu.setObjectName(QStringLiteral("platform_textBoxMenu"));
  const auto add = [&menu](const QString& caption, const QString& name, bool enabled,
                           std::function<void()> act) {
    QAction* a = menu.addAction(caption);
    a->setObjectName(name);
    a->setEnabled(enabled);
    QObject::connect(a, &QAction::triggered, &menu, [act = std::move(act)] { act(); });
  };
  add(withShortcut(QStringLiteral("&Undo"), QKeySequence::Undo), QStringLiteral("textUndo"),
      le ? le->isUndoAvailable() : pe->document()->isUndoAvailable(),
      [le, pe] { le ? le->undo() : pe->undo(); });
  add(withShortcut(QStringLiteral("&Redo"), QKeySequence::Redo), QStringLiteral("textRedo"),
      le ? le->isRedoAvailable() : pe->document()->isRedoAvailable(),
      [le, pe] { le ? le->redo() : pe->redo(); });
  menu.addSeparator();
  add(withShortcut(QStringLiteral("Cu&t"), QKeySequence::Cut), QStringLiteral("textCut"),
      selection && (!le || le->echoMode() == QLineEdit::Normal), [le, pe] { le ? le->cut() : pe->cut(); });
  add(withShortcut(QStringLiteral("&Copy"), QKeySequence::Copy), QStringLiteral("textCopy"),
      selection && (!le || le->echoMode() == QLineEdit::Normal), [le, pe] { le ? le->copy() : pe->copy(); });
  add(withShortcut(QStringLiteral("&Paste"), QKeySequence::Paste), QStringLiteral("textPaste"),
      !clipboardText(QClipboard::Clipboard).isEmpty(),
      [box] { pasteInto(box, clipboardText(QClipboard::Clipboard)); });
  add(QStringLiteral("Delete"), QStringLiteral("textDelete"), selection, [le, pe] {
    if (le) {
      le->del();
    } else {
      QTextCursor c = pe->textCursor();
      c.removeSelectedText();
      pe->setTextCursor(c);
    }
  });
  menu.addSeparator();
  add(withShortcut(QStringLiteral("Select All"), QKeySequence::SelectAll), QStringLiteral("textSelectAll"),
      !empty, [le, pe] { le ? le->selectAll() : pe->selectAll(); });
  menu.exec(globalPos);
}

class TextBoxGuard : public QObject {
 public:
  explicit TextBoxGuard(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("platform_textBoxGuard"));
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::ContextMenu:
      case QEvent::Drop:
      case QEvent::MouseButtonRelease:
      case QEvent::InputMethod:
        break;
      default:
        return false;
    }
    if (resending_) return false;
    QWidget* box = editableBox(o);
    if (!box || !box->isEnabled()) return false;
    switch (e->type()) {
      case QEvent::KeyPress: return keyPress(box, o, static_cast<QKeyEvent*>(e));
      case QEvent::ContextMenu: return contextMenu(box, static_cast<QContextMenuEvent*>(e));
      case QEvent::Drop: return drop(box, o, static_cast<QDropEvent*>(e));
      case QEvent::MouseButtonRelease: return middleButton(box, o, static_cast<QMouseEvent*>(e));
      case QEvent::InputMethod: return inputMethod(o, static_cast<QInputMethodEvent*>(e));
      default: return false;
    }
  }

 private:
  // Ctrl+V and the other paste keys. A box with a key filter has it see
  // the keys first (a window may refuse the paste key itself), and the
  // filter pastes through pasteInto.
  static bool keyPress(QWidget* box, QObject* o, QKeyEvent* k) {
    if (o != box || !k->matches(QKeySequence::Paste) || hasKeyFilter(box)) return false;
    pasteInto(box, clipboardText(QClipboard::Clipboard));
    return true;
  }

  static bool contextMenu(QWidget* box, QContextMenuEvent* e) {
    if (box->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
    showMenu(box, e->globalPos());
    e->accept();
    return true;
  }

  // A drop of text from elsewhere goes in as a paste would, at the place of
  // the drop: the box gets the drop again with the text it takes.
  bool drop(QWidget* box, QObject* o, QDropEvent* e) {
    if (!e->mimeData() || !e->mimeData()->hasText()) return false;
    const QString raw = e->mimeData()->text();
    auto* le = qobject_cast<QLineEdit*>(box);
    QString text = filterAsTyped(box, withoutControls(raw, !le));
    bool cut = false;
    // Text moved within the box itself is already the box's own.
    if (le && e->source() != box && text.size() > le->maxLength() - le->text().size()) {
      qsizetype keep = qMax(0, le->maxLength() - int(le->text().size()));
      if (keep > 0 && text.at(keep - 1).isHighSurrogate()) --keep;
      text.truncate(keep);
      cut = true;
    }
    if (text == raw) return false;
    if (text.isEmpty()) {
      e->ignore();
    } else {
      QMimeData mime;
      mime.setText(text);
      QDropEvent copy(e->position(), e->possibleActions(), &mime, e->buttons(), e->modifiers());
      copy.setDropAction(e->dropAction());
      resending_ = true;
      QCoreApplication::sendEvent(o, &copy);
      resending_ = false;
      e->setDropAction(copy.dropAction());
      e->setAccepted(copy.isAccepted());
    }
    if (cut) MsgBox(pasteTooLongMessage(le->maxLength()), vbInformation);
    return true;
  }

  // The middle button pastes the selection, where the system has one.
  static bool middleButton(QWidget* box, QObject* o, QMouseEvent* e) {
    if (e->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection()) return false;
    const QPoint at = e->position().toPoint();
    if (auto* le = qobject_cast<QLineEdit*>(box)) {
      if (o != box) return false;
      le->deselect();
      le->setCursorPosition(le->cursorPositionAt(at));
    } else {
      auto* pe = static_cast<QPlainTextEdit*>(box);
      if (o != pe->viewport()) return false;
      pe->setTextCursor(pe->cursorForPosition(at));
    }
    pasteInto(box, clipboardText(QClipboard::Selection));
    e->accept();
    return true;
  }

  // Text an input method commits loses its control characters; the box's
  // key filter then sees the rest as typed.
  bool inputMethod(QObject* o, QInputMethodEvent* e) {
    const QString commit = e->commitString();
    if (std::none_of(commit.cbegin(), commit.cend(), isControl)) return false;
    QString kept = commit;
    kept.removeIf(isControl);
    resendCommit(o, *e, kept, resending_);
    return true;
  }

  bool resending_ = false;
};

}  // namespace

void guardTextBoxes(QApplication& app) {
  if (app.findChild<TextBoxGuard*>(QStringLiteral("platform_textBoxGuard"), Qt::FindDirectChildrenOnly))
    return;
  app.installEventFilter(new TextBoxGuard(&app));
}

void resendCommit(QObject* receiver, const QInputMethodEvent& event, const QString& kept,
                  bool& resending) {
  QInputMethodEvent copy(event.preeditString(), event.attributes());
  copy.setCommitString(kept, event.replacementStart(), event.replacementLength());
  resending = true;
  QCoreApplication::sendEvent(receiver, &copy);
  resending = false;
}

QString withoutControls(const QString& text, bool multiLine) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (multiLine && (c == QLatin1Char('\r') || c == QLatin1Char('\n'))) {
      if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
      out += QLatin1Char('\n');
    } else if (!isControl(c)) {
      out += c;
    }
  }
  return out;
}

QString pasteTooLongMessage(int maxLength) {
  return QStringLiteral("This box holds at most %1 characters. The part of the pasted text past that "
                        "was left out.")
      .arg(QLocale(QLocale::English).toString(maxLength));
}

void pasteInto(QWidget* box, const QString& text) {
  auto* le = qobject_cast<QLineEdit*>(box);
  auto* pe = qobject_cast<QPlainTextEdit*>(box);
  if ((!le && !pe) || (le && le->isReadOnly()) || (pe && pe->isReadOnly())) return;
  QString kept = filterAsTyped(box, withoutControls(text, pe != nullptr));
  bool cut = false;
  if (le) {
    const qsizetype room = le->maxLength() - (le->text().size() - le->selectedText().size());
    if (kept.size() > room) {
      qsizetype keep = qMax<qsizetype>(0, room);
      if (keep > 0 && kept.at(keep - 1).isHighSurrogate()) --keep;  // never half a character
      kept.truncate(keep);
      cut = true;
    }
  }
  if (!kept.isEmpty()) {
    if (le) le->insert(kept);
    else pe->insertPlainText(kept);
  }
  if (cut) MsgBox(pasteTooLongMessage(le->maxLength()), vbInformation);
}

}  // namespace platform
