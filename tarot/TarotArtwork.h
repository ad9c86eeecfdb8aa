#pragma once
#include <QIcon>
#include <QPixmap>

// The pictures the tarot set-up windows carry, drawn by the program for a
// screen of device pixel ratio dpr (the window's devicePixelRatioF()): at
// the screen's own resolution, the same size in logical pixels at every
// ratio.
namespace tarot {

// The splash picture: 500 x 334 pixels.
QPixmap splashPicture(qreal dpr = 1.0);
// The background of the front page and the spread page: 600 x 400 pixels.
QPixmap pageBackground(qreal dpr = 1.0);
// The icon of the tarot windows.
QIcon tarotIcon();

}  // namespace tarot
