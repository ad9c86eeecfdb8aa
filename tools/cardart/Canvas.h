#pragma once
#include <QImage>

// Every picture is drawn in two sizes from the same drawing code: the
// ordinary one, and one at twice its size for dense screens. The drawing
// code works in the ordinary picture's pixels; a canvas of `scale` times
// the size whose device pixel ratio is `scale` makes the painter draw each
// line and letter at the larger size, so the double-size picture is drawn
// at its own resolution rather than enlarged.
inline QImage canvas(int width, int height, QImage::Format format, int scale) {
  QImage img(width * scale, height * scale, format);
  if (scale != 1) img.setDevicePixelRatio(scale);
  return img;
}
