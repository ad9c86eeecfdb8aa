#pragma once
#include <QPlainTextEdit>

#include "platform/RichTextBox.h"

class QMimeData;
class QTextEdit;

// The clipboard rule of every report box: touching a box empties the
// clipboard, but only of what this program put there. A text copied out of
// one of its boxes is gone at the next touch, while whatever another program
// placed on the clipboard stays.
namespace shell {

// Marks data as copied out of this program.
void markOwnCopy(QMimeData* data);
// Empties the clipboard (and the selection, where the platform has one)
// when it holds what this program put there.
void clearOwnClipboard();
// Runs clearOwnClipboard on every change, click, press, release and mouse
// move of a box; for a report box, the changes of one writing are answered
// once, when the writing is done.
void guardTextBox(QPlainTextEdit* box);
void guardReportBox(QTextEdit* box);

// A multi-line text box whose copies carry the program's mark.
class MarkedTextBox : public QPlainTextEdit {
 public:
  explicit MarkedTextBox(QWidget* parent = nullptr);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};

// A report box whose copies carry the program's mark.
class ReportBox : public platform::RichTextBox {
 public:
  explicit ReportBox(QWidget* parent = nullptr);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace shell
