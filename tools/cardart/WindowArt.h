#pragma once
#include <QImage>

// The pictures the windows carry. Each is drawn at its ordinary size, or
// with scale 2 at twice that size.

// The program's emblem: a star and a crescent in a gold ring.
QImage drawProgramIcon(int size, int scale = 1);
// The icon in front of a mode button: 0 numerology, 1 tarot reading,
// 2 tarot numerology (drawn as "mode-<mode>.png", the name a mode gives).
constexpr int kModeIconCount = 3;
QImage drawModeIcon(int mode, int size, int scale = 1);
// The spread board's window icon: three cards laid on the table.
QImage drawBoardIcon(int size, int scale = 1);
// The back of a card, the same whichever way up it lies; the small size is
// drawn plainer so that it stays clear.
QImage drawCardBack(int width, int height, int scale = 1);
