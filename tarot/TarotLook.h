#pragma once
#include <QString>

class QLabel;
class QWidget;

// The red please-wait panel that only the tarot windows show; the rest of
// their look is the shell's (shell/Look.h).
namespace tarot {

// The red please-wait panel of the tarot windows, 5295 x 975 twips at
// (left, top) and hidden: "Please Wait ..." (Label1) above the line that the
// reading is being made (Label2).
struct PleaseWaitPanel {
  QWidget* panel;
  QLabel* Label1;
  QLabel* Label2;
};
PleaseWaitPanel pleaseWaitPanel(QWidget* parent, double left, double top);
// A line of the panel with the given name, in Label2's place.
QLabel* pleaseWaitLine(QWidget* panel, const QString& name);

}  // namespace tarot
