#pragma once
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace platform {

// A quarter turn clockwise and a half turn of a picture; the turned
// picture keeps the picture's device pixel ratio.
QImage turnQuarter(const QImage& img);
QImage turnHalf(const QImage& img);

// Every picture file comes in two sizes: the ordinary picture, and the same
// picture drawn at twice its size for dense screens, named as Qt names such
// files: "@2x" before the suffix (cards/r12.jpg, cards/r12@2x.jpg).
QString doubleSizePath(const QString& path);

// The size a picture takes on the screen, in the screen's logical pixels:
// the ordinary picture's size, whichever file it was read from.
QSize logicalSize(const QImage& img);
QSize logicalSize(const QPixmap& picture);

// A picture brought to a logical size for a screen of device pixel ratio
// dpr: scaled smoothly to the screen's own pixels (rounded up, so that it
// covers the whole size) and marked with dpr. Returned as it is when it
// has that size and ratio already.
QImage sizedFor(const QImage& img, const QSize& logical, qreal dpr);

// The picture of a file for a screen of device pixel ratio dpr (the
// window's devicePixelRatioF()), or a null image when it cannot be read.
// At a ratio of 1 or less the ordinary file, as it is. Above 1 the
// double-size file, since a picture drawn at twice the size and brought
// down is sharper than the ordinary one enlarged; the ordinary file when
// that one is missing or unreadable. Either way the image's device pixel
// ratio is set so that its logical size is the ordinary picture's, and at
// a ratio other than the file's it is brought to the screen's own pixels
// (sizedFor), so that the screen does not have to stretch it coarsely.
// The ordinary file on a screen of a whole ratio is left for the screen to
// enlarge pixel for pixel.
QImage readPicture(const QString& path, qreal dpr = 1.0);
// The picture of a file brought to a logical size for a screen of ratio
// dpr (sizedFor), read from the file that suits the ratio.
QImage readPicture(const QString& path, const QSize& logical, qreal dpr);
// The same as a pixmap; a null pixmap when it cannot be read.
QPixmap loadPicture(const QString& path, qreal dpr = 1.0);

// Picture files read and decoded on worker threads from the moment this is
// made, handed out on the GUI thread in any order. Reading a batch of
// pictures this way takes about the time of the slowest one, and the GUI
// thread can do other work meanwhile. A picture asked for before any worker
// has started on it is read by the asking thread itself.
class PicturesAhead {
 public:
  // The pictures are read as readPicture reads them for a screen of
  // device pixel ratio dpr.
  explicit PicturesAhead(const QStringList& paths, qreal dpr = 1.0);
  // Starts reading one more picture; its index follows the others. With
  // halfTurn the worker also makes the picture's half turn (turnHalf).
  int add(const QString& path, bool halfTurn = false);
  // The picture of paths[i] (waiting for it if a worker is reading it), or
  // a null pixmap when it cannot be read or i is out of range.
  QPixmap picture(int i);
  // Its half turn, when it was asked for with add; else a null pixmap.
  QPixmap halfTurned(int i);

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  qreal dpr_ = 1.0;
  // Takes picture i and its half turn over, reading them here when no
  // worker has started on them; false when i is out of range.
  bool takeOver(int i);
  // Pictures already handed out, and their half turns; the first hand-out
  // takes the decoded pixels over without a copy.
  std::vector<QPixmap> handedOut_;
  std::vector<QPixmap> handedOutTurned_;
  std::vector<bool> taken_;
};

}  // namespace platform
