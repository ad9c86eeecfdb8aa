#include "shell/ClientArea.h"

#include <QLayout>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace shell {

// What a page of the client area keeps in sight of the page before: as
// much as the page keys on the board keep.
constexpr int kPageOverlap = 20;

// A scroll bar of the client area whose page is what the area shows: its
// thumb is to its groove as the view is to the windows, and a click in its
// trough moves one view, less a strip that stays in sight. (The area sets
// the page to the whole extent of its windows, so that one click would
// jump from one end to the other; the bar takes the view again each time.)
class ViewPagedBar : public QScrollBar {
 public:
  ViewPagedBar(Qt::Orientation orientation, QAbstractScrollArea* area)
      : QScrollBar(orientation, area), area_(area) {
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
      if (action != SliderPageStepAdd && action != SliderPageStepSub) return;
      const int by = qMax(pageStep() - kPageOverlap, kPageOverlap);
      setSliderPosition(value() + (action == SliderPageStepAdd ? by : -by));
    });
  }
  void followView() {
    const QSize view = area_->viewport()->size();
    const int page = qMax(1, orientation() == Qt::Horizontal ? view.width() : view.height());
    if (pageStep() != page) setPageStep(page);
  }

 protected:
  void sliderChange(SliderChange change) override {
    QScrollBar::sliderChange(change);
    if (change == SliderStepsChange) followView();
  }

 private:
  QAbstractScrollArea* area_;
};

ClientArea::ClientArea(QWidget* parent, std::function<void()> giveWay)
    : QMdiArea(parent),
      across_(new ViewPagedBar(Qt::Horizontal, this)),
      down_(new ViewPagedBar(Qt::Vertical, this)),
      giveWay_(std::move(giveWay)) {
  setHorizontalScrollBar(across_);
  setVerticalScrollBar(down_);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void ClientArea::resizeEvent(QResizeEvent* e) {
  QMdiArea::resizeEvent(e);
  keepChildrenInSight(nullptr);
}

// The area watches the whole program's events. A window hidden with the
// area (the main window closing) changes nothing in sight.
bool ClientArea::eventFilter(QObject* watched, QEvent* e) {
  const bool done = QMdiArea::eventFilter(watched, e);
  if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && isVisible()) {
    auto* sub = qobject_cast<QMdiSubWindow*>(watched);
    if (sub && sub->mdiArea() == this) keepChildrenInSight(nullptr);
  }
  return done;
}

bool ClientArea::viewportEvent(QEvent* e) {
  const bool done = QMdiArea::viewportEvent(e);
  if (e->type() == QEvent::Resize) {
    across_->followView();
    down_->followView();
  }
  return done;
}

namespace {

// The directions in which a child window takes all the room the client
// area gives it: those in which its window's size policy expands.
Qt::Orientations coverDirections(const QMdiSubWindow* sub) {
  const QWidget* w = sub->widget();
  return w ? w->sizePolicy().expandingDirections() : Qt::Orientations();
}

// The room a child window's frame takes around its window.
QSize frameRoom(const QMdiSubWindow* sub) {
  return (sub->size() - sub->widget()->size()).expandedTo(QSize(0, 0));
}

// What the client area shows of windows that reach `extent` from its
// scrolled top-left corner: the whole area, less a scroll bar's breadth
// where they reach past it. A bar across takes height, so the windows may
// then reach past the bottom, and a bar down takes width.
QSize viewShowing(const QMdiArea* area, QSize extent) {
  const QSize whole = area->maximumViewportSize();
  const int barHeight = area->horizontalScrollBar()->sizeHint().height();
  const int barWidth = area->verticalScrollBar()->sizeHint().width();
  bool across = extent.width() > whole.width();
  bool down = extent.height() > whole.height();
  if (across && !down) down = extent.height() > whole.height() - barHeight;
  if (down && !across) across = extent.width() > whole.width() - barWidth;
  return whole - QSize(down ? barWidth : 0, across ? barHeight : 0);
}

// The layouts the area lies in, brought up to date outermost first.
void settleLayouts(QWidget* area) {
  QList<QLayout*> layouts;
  for (QWidget* w = area->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
    if (w->layout()) layouts.prepend(w->layout());
  for (QLayout* layout : layouts) layout->activate();
}

}  // namespace

// The area keeps its child windows inside it and decides how
// large the ones that expand are, by whichever route they were shown (a
// mode button, a menu, Back, Open), each time the program places a child
// window, a window's size hint changes, a window shows or hides and the
// area's size changes:
// - The welcome panel gives way to a window it leaves too little height for.
// - A window that would reach past the area's right or bottom edge is moved
//   in, as far as it fits (one larger than the area keeps its top-left
//   corner at the area's).
// - A window whose size policy expands (the spread board) covers the area
//   from its place to the right and bottom edges of what the area shows.
//   Where its minimum size hint (every card whole) does not fit there, it
//   takes its size hint (the cards and a margin past them) and the area
//   scrolls; so no scroll bar shows that only a margin would need, and
//   scrolling ends a margin past the cards.
// What the area shows is worked out here, scroll bars and all, from what
// the windows need, so that each window is sized and placed once for the
// view it ends in, whenever the area shows or hides its bars.
// The area is measured as scrolled: a window's place in it is its position
// plus the scroll bars' values, so the windows scroll together and a board
// larger than the area can be scrolled to its every part. A window just
// shown, moved or resized by the program (placed) comes into sight: the
// area scrolls back as far as the window's top-left corner, which shows the
// whole of a window that fits.
void ClientArea::keepChildrenInSight(QMdiSubWindow* placed) {
  if (keepingInSight_) return;
  QScopedValueRollback<bool> busy(keepingInSight_, true);
  QScrollBar* across = horizontalScrollBar();
  QScrollBar* down = verticalScrollBar();
  // Sizing or moving a window may change the scroll bars and so scroll the
  // area: each window's place is read afresh.
  const auto scrolled = [across, down](const QWidget* sub) {
    return sub->pos() + QPoint(across->value(), down->value());
  };
  struct Child {
    QMdiSubWindow* sub;
    Qt::Orientations covers;
    QSize least;  // what it needs in sight
    QSize liked;  // its size where the area scrolls
    QPoint at;
  };
  QList<Child> shown;
  for (QMdiSubWindow* sub : subWindowList()) {
    if (!sub->isVisible()) continue;
    Child c{sub, coverDirections(sub), sub->size(), sub->size(), scrolled(sub)};
    if (c.covers) {
      const QSize room = frameRoom(sub);
      const QSize least = sub->widget()->minimumSizeHint().expandedTo(QSize(0, 0)) + room;
      const QSize liked = (sub->widget()->sizeHint() + room).expandedTo(least);
      if (c.covers & Qt::Horizontal) {
        c.least.setWidth(least.width());
        c.liked.setWidth(liked.width());
      }
      if (c.covers & Qt::Vertical) {
        c.least.setHeight(least.height());
        c.liked.setHeight(liked.height());
      }
    }
    shown << c;
  }
  if (shown.isEmpty()) return;
  // The strips' layout is brought up to date first: a panel shown or
  // hidden a moment ago has not yet changed the area's size.
  settleLayouts(this);
  for (const Child& c : shown)
    if (c.least.height() > maximumViewportSize().height()) {
      giveWay_();
      settleLayouts(this);
      break;
    }
  // Kept in the view, which the windows' extent decides; a window moved in
  // may leave a scroll bar out, and a larger view moves nothing back.
  QSize view = maximumViewportSize();
  for (int pass = 0; pass < 3; ++pass) {
    QSize extent(0, 0);
    for (Child& c : shown) {
      c.at = QPoint(qBound(0, c.at.x(), qMax(0, view.width() - c.least.width())),
                    qBound(0, c.at.y(), qMax(0, view.height() - c.least.height())));
      extent = extent.expandedTo(QSize(c.at.x() + c.least.width(), c.at.y() + c.least.height()));
    }
    const QSize next = viewShowing(this, extent);
    if (next == view) break;
    view = next;
  }
  for (const Child& c : shown) {
    QSize size = c.sub->size();
    const auto cover = [](int at, int least, int liked, int view) {
      return at + least <= view ? view - at : liked;
    };
    if (c.covers & Qt::Horizontal)
      size.setWidth(cover(c.at.x(), c.least.width(), c.liked.width(), view.width()));
    if (c.covers & Qt::Vertical)
      size.setHeight(cover(c.at.y(), c.least.height(), c.liked.height(), view.height()));
    if (size != c.sub->size()) c.sub->resize(size);
    const QPoint now = scrolled(c.sub);
    if (now != c.at) c.sub->move(c.sub->pos() + c.at - now);
  }
  // The area sets its scroll bars' reach as a window moves or is resized,
  // not as one shows or hides: it is set here for the windows shown.
  QSize extent(0, 0);
  for (const Child& c : shown) {
    const QRect at(scrolled(c.sub), c.sub->size());
    extent = extent.expandedTo(QSize(at.right() + 1, at.bottom() + 1));
  }
  across->setRange(0, qMax(0, extent.width() - view.width()));
  down->setRange(0, qMax(0, extent.height() - view.height()));
  if (placed && placed->isVisible()) {
    const QPoint at = scrolled(placed);
    if (across->value() > at.x()) across->setValue(at.x());
    if (down->value() > at.y()) down->setValue(at.y());
  }
}

}  // namespace shell
