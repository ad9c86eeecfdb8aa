#include "platform/TextBoxes.h"

#include <functional>
#include <optional>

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
#include <QStringList>
#include <QTextCursor>

#include "platform/Cp1252.h"
#include "platform/Forms.h"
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

// Cuts text at a one-line box's limit (its maxLength), for text that goes in
// in place of `replaced` of the box's characters: what would pass the limit
// is left out, and never half of a character written as a surrogate pair.
// True when something was left out. A multi-line box has no limit. Every
// route into a box cuts here: paste, drop, typed keys a key filter changes
// and input-method commits.
bool cutAtLimit(const QWidget* box, QString& text, qsizetype replaced) {
  const auto* le = qobject_cast<const QLineEdit*>(box);
  if (!le) return false;
  const qsizetype room = qMax<qsizetype>(0, le->maxLength() - (le->text().size() - replaced));
  if (text.size() <= room) return false;
  qsizetype keep = room;
  if (keep > 0 && text.at(keep - 1).isHighSurrogate()) --keep;
  text.truncate(keep);
  return true;
}

// Inserts text at the box's cursor, over its selection.
void insertText(QWidget* box, const QString& text) {
  if (text.isEmpty()) return;
  if (auto* le = qobject_cast<QLineEdit*>(box))
    le->insert(text);
  else if (auto* pe = qobject_cast<QPlainTextEdit*>(box))
    pe->insertPlainText(text);
}

// The code a key filter sees for one typed character: its byte in the code
// page, or 63 ("?") for a character the code page lacks, as the system's
// key events deliver such a character.
int keyCode(uint codePoint) {
  if (codePoint > 0xFFFF) return 63;
  const int code = cp1252::toCode(QChar(char16_t(codePoint)));
  return code < 0 ? 63 : code;
}

const QString kKeyFilterName = QStringLiteral("platform_keyFilter");

// While it lives, each message box text is shown once: a pasted text whose
// characters a key filter refuses one by one gets the filter's message
// once.
class OneMessageEach {
 public:
  OneMessageEach() : saved_(services().msgBox) {
    services().msgBox = [this](const QString& text, int style, const QString& title) {
      if (shown_.contains(text)) return int(vbOK);
      shown_ << text;
      return saved_ ? saved_(text, style, title) : int(vbOK);
    };
  }
  ~OneMessageEach() { services().msgBox = saved_; }
  OneMessageEach(const OneMessageEach&) = delete;
  OneMessageEach& operator=(const OneMessageEach&) = delete;

 private:
  std::function<int(const QString&, int, const QString&)> saved_;
  QStringList shown_;
};

bool pasteByKey(QWidget* box, QKeyEvent* k);

// A key that types text into a box, by the rule Qt's text boxes follow: a
// printable, format or private-use character, unless Ctrl alone (or with
// Shift) is held. With Ctrl and Alt (AltGr on some systems), or with Alt
// alone (a letter no menu or button took), the box types it too.
bool typesText(const QKeyEvent& k) {
  const QString text = k.text();
  if (text.isEmpty()) return false;
  const QChar c = text.at(0);
  if (c.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers held = k.modifiers();
  if (held == Qt::ControlModifier || held == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
         (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// A box's key filter (onKeyPress): typed keys go through the window's
// handler, and so, one character at a time, does text that arrives by the
// other routes (see filtered).
class KeyFilter : public QObject {
 public:
  KeyFilter(QObject* parent, std::function<void(int&)> h) : QObject(parent), h_(std::move(h)) {
    setObjectName(kKeyFilterName);
  }

  // Each character of a text goes through the handler as one typed key;
  // what the handler lets through, changed as it changes typed keys. With
  // `whole`, a text of which the handler refuses a character is refused
  // whole: nothing (the handler sees no character after that one).
  std::optional<QString> filtered(const QString& text, bool whole = false) {
    QString kept;
    for (uint cp : text.toUcs4()) {
      const int original = keyCode(cp);
      int code = original;
      h_(code);
      // The handler's message box may have seen the window go.
      if (!formLoaded(static_cast<QWidget*>(parent()))) return QString();
      if (code == 0) {
        if (whole) return std::nullopt;
        continue;
      }
      if (code != original)
        kept += cp1252::fromCode(code & 0xFF);
      else
        kept += QString::fromUcs4(reinterpret_cast<const char32_t*>(&cp), 1);
    }
    return kept;
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
    auto* box = static_cast<QWidget*>(o);
    auto* k = static_cast<QKeyEvent*>(e);
    // The paste key is seen here, after the window's own key handlers.
    if (pasteByKey(box, k)) return true;
    int code = -1;
    if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      switch (k->key()) {
        case Qt::Key_Backspace:
          code = 8;
          break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
          code = 13;
          break;
        default:
          break;
      }
    }
    if (code >= 0) {
      const int original = code;
      h_(code);
      // A window that went while the handler's message box was up takes
      // the key no further.
      if (code == 0 || !formLoaded(box)) return true;
      if (code == original) return false;
      insertTyped(box, QString(cp1252::fromCode(code)));
      return true;
    }
    // Every other key that types no character - the editing keys (Ctrl+A,
    // Ctrl+C, Ctrl+X, Ctrl+Z, Ctrl+Backspace ...), the arrows, Escape, Tab -
    // does its work in the box and is no key the handler sees.
    if (!typesText(*k)) return false;
    const QString text = k->text();
    const QString kept = filtered(text).value_or(QString());
    if (!formLoaded(box)) return true;
    if (kept == text) return false;
    insertTyped(box, kept);
    return true;
  }

 private:
  // A typed key the handler changed goes in as the box would take the key.
  static void insertTyped(QWidget* box, QString text) {
    const auto* le = qobject_cast<const QLineEdit*>(box);
    cutAtLimit(box, text, le ? le->selectionLength() : 0);
    insertText(box, text);
  }

  std::function<void(int&)> h_;
};

KeyFilter* keyFilterOf(const QWidget* box) {
  return static_cast<KeyFilter*>(
      box->findChild<QObject*>(kKeyFilterName, Qt::FindDirectChildrenOnly));
}

// Pasted or dropped text through the box's key filter as if each of its
// characters were typed: the text as the box takes it, or nothing when the
// filter refuses one of its characters (the filter has said why, once). The
// text as it is when the box has no key filter.
std::optional<QString> filterAsTyped(const QWidget* box, const QString& text) {
  KeyFilter* filter = keyFilterOf(box);
  if (!filter || text.isEmpty()) return text;
  OneMessageEach once;
  return filter->filtered(text, true);
}

// Ctrl+V and the other paste keys paste through pasteInto.
bool pasteByKey(QWidget* box, QKeyEvent* k) {
  if (!k->matches(QKeySequence::Paste)) return false;
  pasteInto(box, clipboardText(QClipboard::Clipboard));
  return true;
}

// The box's characters a commit takes the place of, at most: the selection
// and the characters the commit says it replaces.
qsizetype replacedByCommit(const QWidget* box, const QInputMethodEvent& e) {
  const auto* le = qobject_cast<const QLineEdit*>(box);
  if (!le) return 0;
  return qMin<qsizetype>(le->text().size(), le->selectionLength() + qMax(0, e.replacementLength()));
}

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
      selection && (!le || le->echoMode() == QLineEdit::Normal),
      [le, pe] { le ? le->cut() : pe->cut(); });
  add(withShortcut(QStringLiteral("&Copy"), QKeySequence::Copy), QStringLiteral("textCopy"),
      selection && (!le || le->echoMode() == QLineEdit::Normal),
      [le, pe] { le ? le->copy() : pe->copy(); });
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
  add(withShortcut(QStringLiteral("Select All"), QKeySequence::SelectAll),
      QStringLiteral("textSelectAll"), !empty,
      [le, pe] { le ? le->selectAll() : pe->selectAll(); });
  const NestedLoop nested(NestedLoop::Modal);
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
      case QEvent::KeyPress:
        return keyPress(box, o, static_cast<QKeyEvent*>(e));
      case QEvent::ContextMenu:
        return contextMenu(box, static_cast<QContextMenuEvent*>(e));
      case QEvent::Drop:
        return drop(box, o, static_cast<QDropEvent*>(e));
      case QEvent::MouseButtonRelease:
        return middleButton(box, o, static_cast<QMouseEvent*>(e));
      case QEvent::InputMethod:
        return inputMethod(box, o, static_cast<QInputMethodEvent*>(e));
      default:
        return false;
    }
  }

 private:
  // The paste keys. A box with a key filter has the filter paste, after the
  // window's own key handlers (a window may refuse the paste key itself);
  // application filters such as this one see the key before them.
  static bool keyPress(QWidget* box, QObject* o, QKeyEvent* k) {
    if (o != box || keyFilterOf(box)) return false;
    return pasteByKey(box, k);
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
    const std::optional<QString> taken = filterAsTyped(box, withoutControls(raw, !le));
    if (!taken || !formLoaded(box)) {  // refused whole, or the window went
      e->ignore();
      return true;
    }
    QString text = *taken;
    // The drop goes in at its place, taking no selection's place; text moved
    // within the box itself is already the box's own.
    const bool cut = e->source() != box && cutAtLimit(box, text, 0);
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
    if (e->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
      return false;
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

  // Text an input method commits (most characters outside the code page
  // arrive this way) goes in as typed text: it loses its control
  // characters, the box's key filter sees the rest as typed keys (with a
  // message for each refused one, as when typed), and what would pass a
  // one-line box's limit is left out, without a message, as typing past it
  // is. The box gets the commit again with what it takes, with the same
  // preedit text, attributes and replacement.
  bool inputMethod(QWidget* box, QObject* o, QInputMethodEvent* e) {
    const QString commit = e->commitString();
    if (commit.isEmpty()) return false;
    QString kept = commit;
    kept.removeIf(isControl);
    if (KeyFilter* filter = keyFilterOf(box)) kept = *filter->filtered(kept);
    if (!formLoaded(box)) return true;
    cutAtLimit(box, kept, replacedByCommit(box, *e));
    if (kept == commit) return false;
    QInputMethodEvent copy(e->preeditString(), e->attributes());
    copy.setCommitString(kept, e->replacementStart(), e->replacementLength());
    resending_ = true;
    QCoreApplication::sendEvent(o, &copy);
    resending_ = false;
    return true;
  }

  bool resending_ = false;
};

}  // namespace

void onKeyPress(QWidget* box, std::function<void(int&)> handler) {
  box->installEventFilter(new KeyFilter(box, std::move(handler)));
}

void guardTextBoxes(QApplication& app) {
  if (app.findChild<TextBoxGuard*>(QStringLiteral("platform_textBoxGuard"),
                                   Qt::FindDirectChildrenOnly))
    return;
  app.installEventFilter(new TextBoxGuard(&app));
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
  return QStringLiteral(
             "This box holds at most %1 characters. The part of the pasted text past that "
             "was left out.")
      .arg(QLocale(QLocale::English).toString(maxLength));
}

void pasteInto(QWidget* box, const QString& text) {
  auto* le = qobject_cast<QLineEdit*>(box);
  auto* pe = qobject_cast<QPlainTextEdit*>(box);
  if ((!le && !pe) || (le && le->isReadOnly()) || (pe && pe->isReadOnly())) return;
  const std::optional<QString> taken = filterAsTyped(box, withoutControls(text, pe != nullptr));
  // Refused whole (the key filter has said why), or the window went.
  if (!taken || !formLoaded(box)) return;
  QString kept = *taken;
  const bool cut = cutAtLimit(box, kept, le ? le->selectionLength() : 0);
  insertText(box, kept);
  if (cut) MsgBox(pasteTooLongMessage(le->maxLength()), vbInformation);
}

}  // namespace platform
