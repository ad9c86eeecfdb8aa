#include "shell/ClipboardRule.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace shell {
namespace {

const QString& ownFormat() {
  static const QString f = QStringLiteral("application/x-auravane-copy");
  return f;
}

// The clipboard contents the boxes created, while they live (the clipboard
// owns and deletes them).
QList<QPointer<QMimeData>>& ownCopies() {
  static QList<QPointer<QMimeData>> list;
  return list;
}

class TouchFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        clearOwnClipboard();
        break;
      default:
        break;
    }
    return false;
  }
};

void watchTouches(QAbstractScrollArea* box) {
  auto* filter = new TouchFilter(box);
  box->installEventFilter(filter);
  box->viewport()->installEventFilter(filter);
  box->viewport()->setMouseTracking(true);
}

}  // namespace

void markOwnCopy(QMimeData* data) {
  if (!data) return;
  data->setData(ownFormat(), QByteArrayLiteral("1"));
  QList<QPointer<QMimeData>>& own = ownCopies();
  own.removeAll(QPointer<QMimeData>());
  own.append(data);
}

void clearOwnClipboard() {
  QClipboard* cb = QGuiApplication::clipboard();
  if (!cb) return;
  const auto ours = [cb](QClipboard::Mode mode) {
    if (mode == QClipboard::Clipboard ? cb->ownsClipboard() : cb->ownsSelection()) return true;
    // Where the platform keeps the clipboard inside the program, ownership is
    // not reported: the contents are then recognised by the program's mark
    // or as one of its own copies.
    const QMimeData* held = cb->mimeData(mode);
    if (!held) return false;
    if (held->hasFormat(ownFormat())) return true;
    for (const QPointer<QMimeData>& p : ownCopies())
      if (p == held) return true;
    return false;
  };
  if (ours(QClipboard::Clipboard)) cb->clear(QClipboard::Clipboard);
  if (cb->supportsSelection() && ours(QClipboard::Selection)) cb->clear(QClipboard::Selection);
}

void guardTextBox(QPlainTextEdit* box) {
  watchTouches(box);
  QObject::connect(box, &QPlainTextEdit::textChanged, box, [] { clearOwnClipboard(); });
}

// A report is written into its box piece by piece: the changes of one
// writing are answered once, as soon as it is done, so the clipboard (which
// may belong to another program and answer slowly) is asked once, not once
// per piece.
void guardReportBox(QTextEdit* box) {
  watchTouches(box);
  auto* changed = new QTimer(box);
  changed->setSingleShot(true);
  changed->setInterval(0);
  QObject::connect(changed, &QTimer::timeout, box, [] { clearOwnClipboard(); });
  QObject::connect(box, &QTextEdit::textChanged, changed, qOverload<>(&QTimer::start));
}

MarkedTextBox::MarkedTextBox(QWidget* parent) : QPlainTextEdit(parent) {}

QMimeData* MarkedTextBox::createMimeDataFromSelection() const {
  QMimeData* data = QPlainTextEdit::createMimeDataFromSelection();
  markOwnCopy(data);
  return data;
}

ReportBox::ReportBox(QWidget* parent) : platform::RichTextBox(parent) {}

QMimeData* ReportBox::createMimeDataFromSelection() const {
  QMimeData* data = platform::RichTextBox::createMimeDataFromSelection();
  markOwnCopy(data);
  return data;
}

}  // namespace shell
