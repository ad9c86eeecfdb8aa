#pragma once
#include <QMdiArea>
#include <functional>

namespace shell {

// The main window's client area, which pages its scroll bars by the view.
class ClientArea : public QMdiArea {
 public:
  // `giveWay` hides the welcome panel above, for a window it leaves too
  // little height.
  ClientArea(QWidget* parent, std::function<void()> giveWay);

  // Keeps the shown child windows in the area, sizes the ones that expand
  // (the board) and brings the one just placed, if any, into sight.
  void keepChildrenInSight(QMdiSubWindow* placed);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  std::function<void()> giveWay_;
  bool keepingInSight_ = false;
};

}  // namespace shell
