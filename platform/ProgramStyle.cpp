#include "platform/ProgramStyle.h"

#include <QApplication>
#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QPainter>
#include <QStyleOptionSlider>
#include <utility>

namespace platform {

namespace {

// Everything a scroll bar's drawing depends on: its size, state and
// values, the palette and the pixel ratio.
QByteArray lookOf(const QStyleOptionSlider& o, qreal dpr) {
  QByteArray key;
  QDataStream s(&key, QIODevice::WriteOnly);
  s << o.rect.size() << int(o.state) << int(o.direction) << int(o.subControls)
    << int(o.activeSubControls) << int(o.orientation) << o.minimum << o.maximum << o.sliderPosition
    << o.sliderValue << o.singleStep << o.pageStep << o.upsideDown << int(o.tickPosition)
    << o.tickInterval << o.palette.cacheKey() << dpr;
  return key;
}

// Every colour of a palette, group by group, with the group it draws in;
// empty for a palette with a pattern or picture among its brushes.
QByteArray coloursOf(const QPalette& palette) {
  QByteArray key = QByteArray::number(int(palette.currentColorGroup()));
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const QBrush& b = palette.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
      if (b.style() > Qt::SolidPattern) return QByteArray();
      key += ',' + QByteArray::number(int(b.style())) + QByteArray::number(b.color().rgba64(), 36);
    }
  return key;
}

}  // namespace

ProgramStyle::ProgramStyle() : QProxyStyle() {}

// The option carries the one palette of its colours while draw runs.
template <class Draw>
void ProgramStyle::drawShared(const QStyleOption* option, Draw draw) const {
  if (!option) return draw();
  // A palette's colours are read once: its cache key names it while it is
  // unchanged, with the group it draws in.
  const auto id =
      std::make_pair(option->palette.cacheKey(), int(option->palette.currentColorGroup()));
  auto known = keys_.constFind(id);
  if (known == keys_.constEnd()) {
    if (keys_.size() >= 4 * kPalettes) keys_.clear();
    known = keys_.insert(id, coloursOf(option->palette));
  }
  const QByteArray key = *known;
  if (key.isEmpty()) return draw();
  auto it = palettes_.constFind(key);
  if (it == palettes_.constEnd() && palettes_.size() >= kPalettes) palettes_.clear();
  if (it == palettes_.constEnd()) it = palettes_.insert(key, option->palette);
  auto* carrying = const_cast<QStyleOption*>(option);
  const QPalette own = std::exchange(carrying->palette, *it);
  draw();
  carrying->palette = own;
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
  drawShared(option, [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); });
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  // Only a bar drawn straight onto its widget or a picture is kept: a
  // turned or scaled painter (printing, previews) draws afresh.
  if (control != CC_ScrollBar || !bar || bar->rect.isEmpty() || !painter ||
      painter->transform().type() > QTransform::TxTranslate) {
    drawShared(option, [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); });
    return;
  }
  const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
  const QByteArray look = lookOf(*bar, dpr);
  auto it = kept_.begin();
  while (it != kept_.end() && it->look != look) ++it;
  if (it == kept_.end()) {
    QPixmap picture(bar->rect.size() * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QStyleOptionSlider atOrigin(*bar);
    atOrigin.rect.moveTopLeft(QPoint(0, 0));
    {
      QPainter p(&picture);
      QProxyStyle::drawComplexControl(control, &atOrigin, &p, widget);
    }
    kept_.push_front({look, picture});
    if (int(kept_.size()) > kKept) kept_.pop_back();
  } else if (it != kept_.begin()) {
    kept_.splice(kept_.begin(), kept_, it);
  }
  painter->drawPixmap(bar->rect.topLeft(), kept_.front().picture);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
  // An icon depends on the layout direction only (arrows turn round in a
  // right-to-left layout); the widget and the rest of the option do not
  // change it.
  const Qt::LayoutDirection direction =
      option ? option->direction : QGuiApplication::layoutDirection();
  const int key = int(icon) * 4 + int(direction);
  auto it = icons_.constFind(key);
  if (it != icons_.constEnd()) return *it;
  const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
  // Only the standard icons are kept; a style may make its own ones anew.
  if (icon < SP_CustomBase) icons_.insert(key, made);
  return made;
}

void installProgramStyle(QApplication& app) { app.setStyle(new ProgramStyle); }

}  // namespace platform
