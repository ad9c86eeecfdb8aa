#pragma once
#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

class QWidget;

// Reads what a person sees of a window's writing: each text with the colour
// it is written in and the colour that lies behind it on the screen.
namespace testsupport {

// The contrast of two colours as WCAG 2 measures it: from 1 (alike) to 21
// (black on white).
double contrastRatio(const QColor& a, const QColor& b);

struct TextOnGround {
  QString where;  // the widget's object name path, and the text's first letters
  QColor text;
  QColor ground;
  double ratio = 0;
};

// Every text shown in the visible widgets of window (labels, buttons, check
// boxes, text boxes, lists, tab captions, group box titles, and each run of
// a rich-text document), with its colour and its ground. The ground is read
// from the window as drawn (the commonest colour behind the text), unless
// the run or the widget names its own. Disabled widgets are left out.
QList<TextOnGround> textsOn(QWidget* window);

// The texts of window whose contrast is below least, one line each; empty
// when all reach it.
QStringList poorTexts(QWidget* window, double least = 4.5);

// Desktop palettes to try the windows under: a dark one like a dark
// desktop's, and a black high-contrast one.
QPalette darkDesktopPalette();
QPalette blackDesktopPalette();

}  // namespace testsupport
