#include "platform/ValueBox.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

namespace platform {

namespace {

// What the line edit keeps beside its text inside its contents: two pixels
// on either side, and one more for the caret.
constexpr int kLineEditInnerRoom = 5;

}  // namespace

ValueBox::ValueBox(QWidget* parent, double minPt)
    : QLineEdit(parent), designFont_(font()), minPt_(minPt) {
  setReadOnly(true);
  connect(this, &QLineEdit::textChanged, this, &ValueBox::fit);
}

double ValueBox::textRoom() const {
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &opt, this)
                             .marginsRemoved(textMargins());
  // Not promised by Qt: QLineEdit's own inner margins, which it does not publish (test_platform
  // checks that a text as wide as this room is the widest the line edit shows unscrolled).
  return contents.width() - kLineEditInnerRoom;
}

void ValueBox::fit() {
  fitting_ = true;
  QFont f = designFont_;
  const double room = textRoom();
  while (f.pointSizeF() > minPt_ && QFontMetricsF(f).horizontalAdvance(text()) > room)
    f.setPointSizeF(qMax(minPt_, f.pointSizeF() - 0.25));
  setFont(f);
  setCursorPosition(0);
  fitting_ = false;
}

void ValueBox::changeEvent(QEvent* e) {
  QLineEdit::changeEvent(e);
  // A font given to the box (not one it chose to fit) is its design font.
  if (e->type() == QEvent::FontChange && !fitting_) {
    designFont_ = font();
    fit();
  }
}

void ValueBox::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  fit();
}

}  // namespace platform
