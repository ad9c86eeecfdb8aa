/*
 * Gives the program's windows their shared look. One table of colours feeds ownColour, one role at
 * a time, and ownPalette, all roles at once. ownSurface, keepOwnColours and fixedClient build on
 * those and on fillColour. The fitting helpers shrink a label's font in quarter-point steps
 * against the size the label already has, so the label must be placed and sized first; fitLabels
 * runs them over a whole window. fixFrame fixes a form's size and, when the form sits in an MDI
 * subwindow, that frame's too.
 */
#include "shell/Look.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>

#include "platform/App.h"
#include "platform/Controls.h"
#include "platform/Forms.h"
#include "platform/Pictures.h"
#include "platform/RichTextBox.h"
#include "platform/Twips.h"
#include "shell/Site.h"

namespace shell {

QFont verdana(double pt, bool bold, bool underline) {
  QFont f(platform::installedFamily(QStringLiteral("Verdana")));
  f.setPointSizeF(pt);
  f.setBold(bold);
  f.setUnderline(underline);
  return f;
}

namespace {

// The default light desktop's colours, by role: active (and inactive, which
// differs only where noted), then disabled.
struct OwnRole {
  QPalette::ColorRole role;
  QRgb active;
  QRgb inactive;
  QRgb disabled;
};
// Each entry holds 0xAARRGGBB values, one per group. A role left out of the table gets an invalid
// colour from ownColour and keeps the default palette's colour in ownPalette.
constexpr OwnRole kOwnColours[] = {
    {QPalette::WindowText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000, 0x80000000},
};

}  // namespace

// Any group other than Disabled or Inactive, Active included, reads the active column. A role that
// is not in the table returns a default-constructed, invalid QColor.
QColor ownColour(QPalette::ColorRole role, QPalette::ColorGroup group) {
  for (const OwnRole& r : kOwnColours) {
    if (r.role != role) continue;
    switch (group) {
      case QPalette::Disabled:
        return QColor::fromRgba(r.disabled);
      case QPalette::Inactive:
        return QColor::fromRgba(r.inactive);
      default:
        return QColor::fromRgba(r.active);
    }
  }
  return QColor();
}

// Writes all three groups of each role in the table. It then sets Window with no group named,
// which sets it in every group, Disabled included, so the ground is the caller's in every state.
QPalette ownPalette(const QColor& ground) {
  QPalette pal;
  for (const OwnRole& r : kOwnColours) {
    pal.setColor(QPalette::Active, r.role, QColor::fromRgba(r.active));
    pal.setColor(QPalette::Inactive, r.role, QColor::fromRgba(r.inactive));
    pal.setColor(QPalette::Disabled, r.role, QColor::fromRgba(r.disabled));
  }
  pal.setColor(QPalette::Window, ground);
  return pal;
}

void ownSurface(QWidget* w, const QColor& ground) {
  w->setAutoFillBackground(true);
  w->setPalette(ownPalette(ground));
}

// The ground here is the table's own Window colour, not a page's. Each descendant is given the
// palette one by one, because a styled widget takes no palette from its parent. Child widgets that
// are windows are passed over and keep their own colours.
void keepOwnColours(QWidget* styled) {
  const QPalette own = ownPalette(ownColour(QPalette::Window));
  styled->setPalette(own);
  for (QWidget* w : styled->findChildren<QWidget*>())
    if (!w->isWindow()) w->setPalette(own);
}

// Changes only Window in the palette the widget already has, where ownSurface replaces the palette
// whole.
void fillColour(QWidget* w, const QColor& c) {
  w->setAutoFillBackground(true);
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
}

// Twips become pixels through platform::toPx. A window named frmX gets a client named frmX_client.
QWidget* fixedClient(QMainWindow* window, int widthTw, int heightTw, const QColor& ground) {
  auto* client = new QWidget(window);
  client->setObjectName(window->objectName() + QStringLiteral("_client"));
  client->setFixedSize(platform::toPx(widthTw), platform::toPx(heightTw));
  fillColour(client, ground);
  window->setCentralWidget(client);
  return client;
}

void textColour(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, c);
  w->setPalette(pal);
}

platform::VbButton* greyButton(const QString& caption, const QString& name, QWidget* parent) {
  auto* b = platform::named(new platform::VbButton(caption, parent), name);
  b->setFont(verdana(8.25, true));
  b->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #C0C0C0; color: black; border: 2px outset #E8E8E8; }"
      "QPushButton:default { border: 2px solid black; }"
      "QPushButton:pressed { border-style: inset; }"
      "QPushButton:focus { border: 2px solid #404080; }"));
  return b;
}

// Uses the widget's own screen, else the primary screen; with neither, the widget is not moved.
// For example, a 400x300 window on a 1920x1080 screen: the screen's centre is (959, 539), so the
// window's top left lands at (760, 390).
void centreOnScreen(QWidget* w) {
  const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect r(QPoint(0, 0), w->size());
  r.moveCenter(screen->geometry().center());
  w->move(r.topLeft());
}

// Each round sets the font, then asks heightForWidth whether the wrapped text fits the label's
// present height; if not, it drops 0.25 pt, never below minPt. From 9 pt with minPt 7 it tries 9,
// 8.75 and so on down to 7.25, then sets 7 pt without testing it.
void fitWrappedText(QLabel* label, double minPt) {
  QFont f = label->font();
  while (f.pointSizeF() > minPt) {
    label->setFont(f);
    if (label->heightForWidth(label->width()) <= label->height()) return;
    f.setPointSizeF(qMax(minPt, f.pointSizeF() - 0.25));
  }
  label->setFont(f);
}

// The room is the contents width less both margins. The width measured is that of
// platform::stripAccel applied to the text, and the font is set only once the loop ends.
void fitTextToWidth(QLabel* label, double minPt) {
  QFont f = label->font();
  const double room = label->contentsRect().width() - 2 * label->margin();
  while (f.pointSizeF() > minPt &&
         QFontMetricsF(f).horizontalAdvance(platform::stripAccel(label->text())) > room)
    f.setPointSizeF(qMax(minPt, f.pointSizeF() - 0.25));
  label->setFont(f);
}

// Copies every group and role into a palette set on the window itself, which keeps the window from
// taking its parent's palette. NoRole is skipped because it holds no colour.
void standardColours(QWidget* window) {
  const QPalette app = QApplication::palette();
  QPalette pal;
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      if (r == QPalette::NoRole) continue;
      const auto group = QPalette::ColorGroup(g);
      const auto role = QPalette::ColorRole(r);
      pal.setColor(group, role, app.color(group, role));
    }
  window->setPalette(pal);
}

// Labels with no text, or with no width yet, are passed over, so call this after the labels are
// sized.
void fitLabels(QWidget* root) {
  for (QLabel* l : root->findChildren<QLabel*>()) {
    if (l->text().isEmpty() || l->width() <= 0) continue;
    if (l->wordWrap())
      fitWrappedText(l, 7.0);
    else
      fitTextToWidth(l, 7.0);
  }
}

void setPictureFitted(QLabel* box, const QPixmap& picture) {
  // Sizes in logical pixels, whichever file the picture was read from.
  const QSize room = box->contentsRect().size();
  const QSize size = platform::logicalSize(picture);
  if (size.width() <= room.width() && size.height() <= room.height()) {
    box->setPixmap(picture);
    return;
  }
  // The picture keeps its shape inside the room: a 400x200 picture in a 100x100 box is made
  // 100x50. Its device pixel ratio is handed on to platform::sizedFor.
  const qreal dpr = picture.devicePixelRatio();
  box->setPixmap(QPixmap::fromImage(
      platform::sizedFor(picture.toImage(), size.scaled(room, Qt::KeepAspectRatio), dpr)));
}

platform::VbButton* faceButton(const QString& caption, const QString& name, quint32 bgr,
                               QWidget* parent) {
  auto* b = platform::named(new platform::VbButton(caption, parent), name);
  const QColor face = platform::vbColor(bgr);
  b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                  " border: 2px outset %2; }"
                                  "QPushButton:default { border: 2px solid black; }"
                                  "QPushButton:pressed { border-style: inset; }"
                                  "QPushButton:disabled { color: #808080; }"
                                  "QPushButton:focus { border: 2px solid #404080; }")
                       .arg(face.name(), face.lighter(115).name()));
  return b;
}

QLabel* boldLabel(const QString& caption, const QString& name, double pt, QWidget* parent) {
  auto* l = platform::named(new QLabel(caption, parent), name);
  l->setFont(verdana(pt, true));
  return l;
}

platform::VbLabel* linkLabel(const QString& caption, const QString& name, double pt, bool bold,
                             QWidget* parent) {
  auto* l = platform::named(new platform::VbLabel(caption, parent), name);
  l->setFont(verdana(pt, bold, true));
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  textColour(l, platform::vbColor(0xFF0000));
  l->setLinkPointer(true);
  return l;
}

void drawFocusRing(QWidget* box, const QColor& colour) {
  QPainter p(box);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, 2));
  p.setBrush(Qt::NoBrush);
  // A pen two pixels wide on a line one pixel in covers the two outermost
  // pixels: the ring takes the place of the style's frame and keeps clear
  // of the text.
  p.drawRoundedRect(QRectF(box->rect()).adjusted(1, 1, -1, -1), 2, 2);
}

QString forumInvitation() {
  return QStringLiteral(
             "The Most Popular Online Mystic Forum. Best Resource For Everything Mystic. "
             "Come and join us at %1.")
      .arg(shell::siteHost());
}

// Setting window flags hides a shown widget, so its visibility is noted first and restored
// afterwards. Only a frame that is an MDI subwindow is restyled; any other frame returns once the
// form's widget is fixed.
void fixFrame(platform::Form* form, FrameStyle style) {
  QWidget* w = form->formWidget();
  w->adjustSize();
  w->setFixedSize(w->size());
  auto* sub = qobject_cast<QMdiSubWindow*>(form->frame());
  if (!sub) return;
  Qt::WindowFlags flags = Qt::SubWindow;
  switch (style) {
    case FrameStyle::None:
      flags |= Qt::FramelessWindowHint;
      break;
    case FrameStyle::FixedDialog:
      flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      break;
    case FrameStyle::FixedNoMax:
      flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
               Qt::WindowMinimizeButtonHint;
      break;
  }
  const bool wasVisible = sub->isVisible();
  sub->setWindowFlags(flags);
  sub->setOption(QMdiSubWindow::RubberBandResize, false);
  sub->adjustSize();
  sub->setFixedSize(sub->size());
  if (wasVisible) sub->show();
}

}  // namespace shell
