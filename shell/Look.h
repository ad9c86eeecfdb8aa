#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QMainWindow;

class QFocusEvent;
class QLabel;
class QPaintEvent;
class QPixmap;
class QWidget;

namespace platform {
class Form;
class VbButton;
class VbLabel;
}  // namespace platform

// The look the program's windows share: their fonts, colours, buttons, link
// labels and frames.
namespace shell {

QFont verdana(double pt, bool bold = false, bool underline = false);

// Two kinds of surface make up the program's windows.
//
// The program's own surfaces keep the look they were drawn with on every
// desktop: the mode pages, their grounds (white, the parchment, the pale
// grey of a form), the colours of their writing, and the boxes, lists,
// buttons and tabs on them, whose text stays dark on a light ground; the
// main window's banner, bottom strip, welcome panel and report; About and
// the exit screen. A page's ground and its text come from
// one palette, ownPalette, so a dark or high-contrast desktop never puts
// its light text on the page's light ground, nor the page's dark writing on
// the desktop's dark boxes.
//
// Everything else follows the desktop's theme for both its ground and its
// text: the main window's frame, menus, the strip of the mode buttons, the
// querent strip and the panel round the report, the tarot board (the ground
// and text of the desktop's text boxes), the child windows' frames, message
// boxes and the file dialogs.
//
// The own colours are those of the default light desktop, so that there
// the two kinds of surface are alike, colour for colour.
QColor ownColour(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active);
// The program's own palette, with `ground` as the colour behind the page.
QPalette ownPalette(const QColor& ground);
// Makes w, and everything in it, one of the program's own surfaces, painted
// in `ground`.
void ownSurface(QWidget* w, const QColor& ground);
// A widget with a style sheet takes no palette from its page, and nor do
// the widgets in it: on one of the program's own surfaces they are given
// here the program's own palette, with the ground the light desktop gives
// every widget, so that what their style sheet does not set is drawn as on
// the light desktop whatever the desktop. Call it once the widget's
// children are made, and before its style sheet is set: the style sheet's
// colours are laid over the palette the widgets have then.
void keepOwnColours(QWidget* styled);

// Paint the widget's background in a solid colour.
void fillColour(QWidget* w, const QColor& c);
// The window's client: a widget of a fixed size in twips, painted in
// `ground`, named after the window with "_client", set as its central
// widget.
QWidget* fixedClient(QMainWindow* window, int widthTw, int heightTw, const QColor& ground);
// The colour of a widget's text.
void textColour(QWidget* w, const QColor& c);
// A graphical button with a light grey face and Verdana 8.25 pt bold.
platform::VbButton* greyButton(const QString& caption, const QString& name, QWidget* parent);
// Places a top-level window in the middle of the screen.
void centreOnScreen(QWidget* w);
// Shrinks a word-wrapped label's font, down to minPt, until all of its
// lines fit the height it was given; the label keeps its place and size.
void fitWrappedText(QLabel* label, double minPt);
// Shrinks a one-line label's font, down to minPt, until its text fits the
// width it was given; the label keeps its place and size.
void fitTextToWidth(QLabel* label, double minPt);

// Give a window the application's own colours, so that it does not take on
// the colours of the main window it lies in.
void standardColours(QWidget* window);
// Shrink the font of every text label under root, down to 7 pt at the
// least, until its text fits the box it was given (its width for one line,
// its height for wrapped text).
void fitLabels(QWidget* root);
// Show a picture in a picture box, shrunk to fit the box whole when it is
// larger than the box.
void setPictureFitted(QLabel* box, const QPixmap& picture);
// A graphical button whose face shows its back colour (0x00BBGGRR).
platform::VbButton* faceButton(const QString& caption, const QString& name, quint32 bgr,
                               QWidget* parent);
// A bold label in Verdana.
QLabel* boldLabel(const QString& caption, const QString& name, double pt, QWidget* parent);
// Blue underlined text with the pointing hand, as the link labels look.
platform::VbLabel* linkLabel(const QString& caption, const QString& name, double pt, bool bold,
                             QWidget* parent);
// Draws the ring of a focused box: the box's two outermost pixels all
// round, in the given colour.
void drawFocusRing(QWidget* box, const QColor& colour);

// A text box or list (Box is QLineEdit, QComboBox, ...) that, while it has
// the focus, draws the ring of drawFocusRing over itself: for boxes whose
// own colours would hide the style's focus frame, so that they show the
// focus as clearly as the other windows' boxes. The ring changes no size
// and no place; without the focus the box looks as Box does.
template <class Box>
class FocusRingBox : public Box {
 public:
  explicit FocusRingBox(const QColor& ring, QWidget* parent = nullptr) : Box(parent), ring_(ring) {}

 protected:
  void paintEvent(QPaintEvent* e) override {
    Box::paintEvent(e);
    if (this->hasFocus()) drawFocusRing(this, ring_);
  }
  void focusInEvent(QFocusEvent* e) override {
    Box::focusInEvent(e);
    this->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    Box::focusOutEvent(e);
    this->update();
  }

 private:
  QColor ring_;
};

// The invitation to the maker's forum that the banner and the mode pages
// carry.
QString forumInvitation();

// How a child window's frame looks inside the main window.
enum class FrameStyle {
  None,         // no border, no title bar
  FixedDialog,  // fixed border, title and close box only
  FixedNoMax,   // fixed border, title, minimise and close box
};
// Gives the window's frame its style and fixes its size to the window's
// present size, so the client area is the one the window was built with.
void fixFrame(platform::Form* form, FrameStyle style);

}  // namespace shell
