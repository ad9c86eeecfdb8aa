#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <functional>

class QComboBox;

// The text boxes' key filter (onKeyPress) and the rules for text pasted,
// dropped or committed into a box.
#include "platform/TextBoxes.h"

namespace platform {

// A label that reports clicks and mouse moves (it takes the move, so the move
// does not reach the panel behind it).
class VbLabel : public QLabel {
  Q_OBJECT
 public:
  explicit VbLabel(const QString& text = QString(), QWidget* parent = nullptr);
  // Show the pointing hand over the label; the label then also takes the
  // focus by Tab and Space or Enter clicks it.
  void setLinkPointer(bool on);
 signals:
  void Click();
  void MouseMove();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  bool pressed_ = false;
};

// A button whose value is true only while its own click is being handled.
class VbButton : public QPushButton {
  Q_OBJECT
 public:
  explicit VbButton(const QString& caption = QString(), QWidget* parent = nullptr);
  bool value() const { return value_; }
 signals:
  void Click();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  bool value_ = false;
};

// A multi-line text box that shows whole lines only: where its height is
// not a whole number of lines, the part that would show a line cut through
// stays empty, and the scroll bar brings the other lines into view. Its
// lines wrap at its width, so it never scrolls across.
class WholeLinesBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit WholeLinesBox(const QString& text = QString(), QWidget* parent = nullptr);
  // The number of lines the box shows at once.
  int visibleLines() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void fitLines();
};

// Calls the handlers when focus moves into or out of a widget.
void onFocus(QWidget* w, std::function<void()> gotFocus, std::function<void()> lostFocus);
// A widget that reports mouse moves over itself (for panels behind labels).
void onMouseMove(QWidget* w, std::function<void()> handler);
// A widget that reports clicks on itself.
void onClick(QWidget* w, std::function<void()> handler);

// Sets the tab order of a window's controls: each one after the one before
// it in the list.
void tabOrder(const QList<QWidget*>& order);

// Multi-line box text with CR LF line breaks.
QString plainText(const QPlainTextEdit* box);

// Give a control its name, and its accessible name (the caption when none is
// given).
template <class W>
W* named(W* w, const QString& objectName, const QString& accessible = QString()) {
  w->setObjectName(objectName);
  if (!accessible.isEmpty()) w->setAccessibleName(accessible);
  return w;
}
// A drop-down list whose accessible name is the text it shows, kept so as
// the choice changes and announced to assistive technology each time; what
// the list is for is its accessible description. (On Linux Qt names a list
// by the text it shows whatever name it was given, and tells of a new
// choice only as a change of value, which a screen reader that keeps the
// names it has read does not hear.)
void nameByShownText(QComboBox* list, const QString& purpose);

// The text of a caption without its access-key marks, as it is read aloud
// ("&Save" -> "Save"; "&&" stands for "&").
QString stripAccel(const QString& caption);

// Gives a window a caption that comes from data: its title bar and its
// accessible name show the caption without line ends or other control
// characters, which a title bar draws as boxes and a screen reader reads
// out. The text it comes from keeps them.
void setCaption(QWidget* window, const QString& caption);

}  // namespace platform
