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

namespace {

// A scroll bar whose page is the view: its thumb is to its groove as the
// view is to the windows, and a click in its trough moves one view, less a
// strip that stays in sight. (The area sets the page to its windows' whole
// extent; the bar takes the view again each time, and as the view resizes.)
class ViewPagedBar : public QScrollBar {
 public:
  ViewPagedBar(Qt::Orientation orientation, QAbstractScrollArea* area)
      : QScrollBar(orientation, area), area_(area) {
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
      if (action != SliderPageStepAdd && action != SliderPageStepSub) return;
      const int by = qMax(pageStep() - kPageOverlap, kPageOverlap);
      setSliderPosition(value() + (action == SliderPageStepAdd ? by : -by));
    });
    area->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Resize) followView();
    return QScrollBar::eventFilter(watched, e);
  }
  void sliderChange(SliderChange change) override {
    QScrollBar::sliderChange(change);
    if (change == SliderStepsChange) followView();
  }

 private:
  void followView() {
    const QSize view = area_->viewport()->size();
    const int page = qMax(1, orientation() == Qt::Horizontal ? view.width() : view.height());
    if (pageStep() != page) setPageStep(page);
  }
  QAbstractScrollArea* area_;
};

// A shown child window and what it needs of the area.
struct Child {
  QMdiSubWindow* sub;
  Qt::Orientations covers;  // where it takes all the room the area gives
  QSize least;              // what it needs in sight
  QSize liked;              // its size where the area scrolls
  QPoint at;                // its place in the area as scrolled
};

// A window's place in the area as scrolled: its position plus the scroll
// bars' values. Sizing or moving a window may change the scroll bars and so
// scroll the area: each window's place is read afresh.
QPoint scrolled(const QMdiArea* area, const QWidget* sub) {
  return sub->pos() +
         QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
}

// `size`, with `other`'s length in the directions `in`.
QSize takeIn(Qt::Orientations in, QSize size, QSize other) {
  return QSize(in & Qt::Horizontal ? other.width() : size.width(),
               in & Qt::Vertical ? other.height() : size.height());
}

// The shown windows and what each needs: its size, or, in the directions in
// which it covers the area, its minimum size hint (every card whole) and,
// where the area scrolls, its size hint (the cards and a margin past them),
// each with its frame.
QList<Child> shownChildren(const QMdiArea* area) {
  QList<Child> shown;
  for (QMdiSubWindow* sub : area->subWindowList()) {
    if (!sub->isVisible()) continue;
    const QWidget* w = sub->widget();
    Child c{sub, w ? w->sizePolicy().expandingDirections() : Qt::Orientations(), sub->size(),
            sub->size(), scrolled(area, sub)};
    if (c.covers) {
      const QSize frame = (sub->size() - w->size()).expandedTo(QSize(0, 0));
      const QSize least = w->minimumSizeHint().expandedTo(QSize(0, 0)) + frame;
      c.least = takeIn(c.covers, c.least, least);
      c.liked = takeIn(c.covers, c.liked, (w->sizeHint() + frame).expandedTo(least));
    }
    shown << c;
  }
  return shown;
}

// The layouts the area lies in, brought up to date outermost first (a panel
// shown or hidden a moment ago has not yet resized the area), and the
// welcome panel giving way to a window it leaves too little height.
void makeRoom(QMdiArea* area, const QList<Child>& shown, const std::function<void()>& giveWay) {
  const auto settle = [area] {
    QList<QLayout*> layouts;
    for (QWidget* w = area->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
      if (w->layout()) layouts.prepend(w->layout());
    for (QLayout* layout : layouts) layout->activate();
  };
  settle();
  for (const Child& c : shown)
    if (c.least.height() > area->maximumViewportSize().height()) {
      giveWay();
      settle();
      return;
    }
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

// The view the windows end in, which their extent decides, and each one's
// place in it: moved in as far as what it needs fits (one larger keeps its
// top-left corner at the area's). A window moved in may leave a scroll bar
// out, and a larger view moves nothing back.
QSize settledView(const QMdiArea* area, QList<Child>& shown) {
  QSize view = area->maximumViewportSize();
  for (int pass = 0; pass < 3; ++pass) {
    QSize extent(0, 0);
    for (Child& c : shown) {
      c.at = QPoint(qBound(0, c.at.x(), qMax(0, view.width() - c.least.width())),
                    qBound(0, c.at.y(), qMax(0, view.height() - c.least.height())));
      extent = extent.expandedTo(QSize(c.at.x() + c.least.width(), c.at.y() + c.least.height()));
    }
    const QSize next = viewShowing(area, extent);
    if (next == view) break;
    view = next;
  }
  return view;
}

// Each window that covers the area reaches from its place to the view's
// right and bottom edges, or takes the size it likes where what it needs
// does not fit there; each window goes to its place.
void sizeAndPlace(const QMdiArea* area, const QList<Child>& shown, QSize view) {
  const auto cover = [](int at, int least, int liked, int view) {
    return at + least <= view ? view - at : liked;
  };
  for (const Child& c : shown) {
    const QSize size =
        takeIn(c.covers, c.sub->size(),
               QSize(cover(c.at.x(), c.least.width(), c.liked.width(), view.width()),
                     cover(c.at.y(), c.least.height(), c.liked.height(), view.height())));
    if (size != c.sub->size()) c.sub->resize(size);
    const QPoint now = scrolled(area, c.sub);
    if (now != c.at) c.sub->move(c.sub->pos() + c.at - now);
  }
}

// The area sets its scroll bars' reach as a window moves or is resized,
// not as one shows or hides: it is set here for the windows shown.
void reachBars(QMdiArea* area, const QList<Child>& shown, QSize view) {
  QSize extent(0, 0);
  for (const Child& c : shown) {
    const QPoint at = scrolled(area, c.sub);
    extent = extent.expandedTo(QSize(at.x(), at.y()) + c.sub->size());
  }
  area->horizontalScrollBar()->setRange(0, qMax(0, extent.width() - view.width()));
  area->verticalScrollBar()->setRange(0, qMax(0, extent.height() - view.height()));
}

// The area scrolls back as far as a window's top-left corner, which shows
// the whole of a window that fits.
void bringIntoSight(QMdiArea* area, QMdiSubWindow* sub) {
  const QPoint at = scrolled(area, sub);
  QScrollBar* across = area->horizontalScrollBar();
  QScrollBar* down = area->verticalScrollBar();
  if (across->value() > at.x()) across->setValue(at.x());
  if (down->value() > at.y()) down->setValue(at.y());
}

}  // namespace

ClientArea::ClientArea(QWidget* parent, std::function<void()> giveWay)
    : QMdiArea(parent), giveWay_(std::move(giveWay)) {
  setHorizontalScrollBar(new ViewPagedBar(Qt::Horizontal, this));
  setVerticalScrollBar(new ViewPagedBar(Qt::Vertical, this));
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

// Run as the program places a child window (by any route: a mode button, a
// menu, Back, Open), a size hint changes, a window shows or hides and the
// area resizes. Each window is sized and placed once, for the view it ends
// in; places are as scrolled, so a board larger than the area scrolls to
// its every part.
void ClientArea::keepChildrenInSight(QMdiSubWindow* placed) {
  if (keepingInSight_) return;
  QScopedValueRollback<bool> busy(keepingInSight_, true);
  QList<Child> shown = shownChildren(this);
  if (shown.isEmpty()) return;
  makeRoom(this, shown, giveWay_);
  const QSize view = settledView(this, shown);
  sizeAndPlace(this, shown, view);
  reachBars(this, shown, view);
  if (placed && placed->isVisible()) bringIntoSight(this, placed);
}

}  // namespace shell
