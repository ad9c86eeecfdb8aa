#pragma once
#include <QFont>
#include <QLineEdit>

namespace platform {

// A read-only box that shows one value. Its text shows from its start,
// never scrolled to its end; where the box is too narrow for the text in
// the font it was given, the font shrinks until the text fits, down to a
// floor (then the text still shows from its start). The box keeps its place
// and size.
class ValueBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit ValueBox(QWidget* parent = nullptr, double minPt = 7.0);
  // The width the box has for its text, in pixels.
  double textRoom() const;

 protected:
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void fit();
  QFont designFont_;
  double minPt_;
  bool fitting_ = false;
};

}  // namespace platform
