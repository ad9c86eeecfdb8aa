#pragma once
#include <QMdiArea>
#include <functional>

namespace shell {

class ViewPagedBar;

// The main window's client area: it keeps the child windows shown in it
// inside it and sizes the ones that expand (the spread board), whenever the
// program places one, one shows or hides and the area's size changes; and
// it pages its scroll bars by the view.
class ClientArea : public QMdiArea {
 public:
  // `giveWay` hides the panel above the area (the welcome panel) for a
  // window that needs more height than the area has.
  ClientArea(QWidget* parent, std::function<void()> giveWay);

  // Keeps every shown child window wholly inside the area and brings the
  // one just placed, if any, into sight (see the .cpp).
  void keepChildrenInSight(QMdiSubWindow* placed);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  bool viewportEvent(QEvent* e) override;

 private:
  ViewPagedBar* across_;
  ViewPagedBar* down_;
  std::function<void()> giveWay_;
  bool keepingInSight_ = false;
};

}  // namespace shell
