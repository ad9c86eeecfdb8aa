#pragma once
#include <QIcon>
#include <QPixmap>

// The pictures the windows carry, compiled into the program. Each is read
// only when a window asks for it. Every picture is there in two sizes, the
// ordinary one and one drawn at twice the size; dpr is the device pixel
// ratio of the window that shows the picture (its devicePixelRatioF()), and
// the picture is read as platform::readPicture reads it for that ratio.
namespace shell {

// The program's icon (16, 32, 48 and 64 pixels, each also at twice the
// size, so that the icon takes the sharp one for each window).
QIcon programIcon();
// The icon in front of a mode button, by its picture's name ("mode-1.png",
// as a mode names it, shell/Modes.h); size in logical pixels. Null when no
// such picture is carried.
QPixmap modeIcon(const QString& picture, int size, qreal dpr = 1.0);
// The spread board's window icon (16 and 32 pixels, and at twice the size).
QIcon boardIcon();
// The back of a card at the size of a card picture (145 x 250), or brought
// to a logical size.
QPixmap cardBack(qreal dpr = 1.0, const QSize& logical = QSize());
// The back of a card for the small face-down deck (27 x 48), or brought to
// a logical size.
QPixmap cardBackSmall(qreal dpr = 1.0, const QSize& logical = QSize());

}  // namespace shell
