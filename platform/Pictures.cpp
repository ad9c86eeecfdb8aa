#include "platform/Pictures.h"

#include <QImageReader>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QTransform>
#include <QWaitCondition>
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

QImage turned(const QImage& img, qreal degrees) {
  QImage out = img.transformed(QTransform().rotate(degrees));
  out.setDevicePixelRatio(img.devicePixelRatio());
  return out;
}

QImage readFile(const QString& path) {
  QImageReader reader(path);
  QImage img = reader.read();
  // The reader may take a ratio from an "@2x" name; the caller says which
  // file it read.
  if (!img.isNull()) img.setDevicePixelRatio(1.0);
  return img;
}

// The threads that read pictures ahead: half the processors, so that the
// window's own thread keeps one to itself while they work.
struct Readers : QThreadPool {
  Readers() { setMaxThreadCount(std::max(1, QThread::idealThreadCount() / 2)); }
};

QThreadPool& readers() {
  static Readers pool;
  return pool;
}

}  // namespace

QImage turnQuarter(const QImage& img) { return turned(img, 90); }

QImage turnHalf(const QImage& img) { return turned(img, 180); }

QString doubleSizePath(const QString& path) {
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  const int dot = path.lastIndexOf(QLatin1Char('.'));
  const int at = dot > slash ? dot : int(path.size());
  return path.left(at) + QStringLiteral("@2x") + path.mid(at);
}

namespace {

// A picture brought to a fractional ratio is rounded up to whole device
// pixels (sizedFor); its logical size is the whole part.
QSize logicalOf(const QSize& pixels, qreal dpr) {
  return QSize(int(pixels.width() / dpr + 1e-6), int(pixels.height() / dpr + 1e-6));
}

}  // namespace

QSize logicalSize(const QImage& img) { return logicalOf(img.size(), img.devicePixelRatio()); }

QSize logicalSize(const QPixmap& picture) {
  return logicalOf(picture.size(), picture.devicePixelRatio());
}

QImage sizedFor(const QImage& img, const QSize& logical, qreal dpr) {
  if (img.isNull() || logical.isEmpty()) return img;
  if (dpr <= 0) dpr = 1.0;
  const QSize pixels(int(std::ceil(logical.width() * dpr - 1e-6)),
                     int(std::ceil(logical.height() * dpr - 1e-6)));
  if (img.size() == pixels && qFuzzyCompare(img.devicePixelRatio(), dpr)) return img;
  QImage out = img.size() == pixels
                   ? img
                   : img.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  out.setDevicePixelRatio(dpr);
  return out;
}

namespace {

// The file that suits a screen of ratio dpr, marked with the ratio it is
// drawn for: the double-size one above 1 when it reads, else the ordinary.
QImage readSource(const QString& path, qreal dpr) {
  if (dpr > 1.0) {
    QImage img = readFile(doubleSizePath(path));
    if (!img.isNull()) {
      img.setDevicePixelRatio(2.0);
      return img;
    }
  }
  return readFile(path);
}

bool wholeRatio(qreal dpr) { return qFuzzyCompare(dpr, qreal(qRound(dpr))); }

}  // namespace

QImage readPicture(const QString& path, qreal dpr) {
  QImage img = readSource(path, dpr);
  if (img.isNull() || dpr <= 1.0 || qFuzzyCompare(img.devicePixelRatio(), dpr)) return img;
  // The ordinary picture on a screen of a whole ratio is enlarged by the
  // screen pixel for pixel, as any picture without a double-size drawing.
  if (img.devicePixelRatio() == 1.0 && wholeRatio(dpr)) return img;
  return sizedFor(img, logicalSize(img), dpr);
}

QImage readPicture(const QString& path, const QSize& logical, qreal dpr) {
  const QImage img = readSource(path, dpr);
  return sizedFor(img, logical, dpr > 1.0 ? dpr : 1.0);
}

QPixmap loadPicture(const QString& path, qreal dpr) {
  QImage img = readPicture(path, dpr);
  return img.isNull() ? QPixmap() : QPixmap::fromImage(std::move(img));
}

// Shared with the workers, so that a batch dropped before its pictures are
// read leaves them nothing dangling.
struct PicturesAhead::Shared {
  struct Job {
    QString path;
    qreal dpr = 1.0;
    bool halfTurn = false;
    bool claimed = false;  // a worker or the GUI thread is reading it
    bool done = false;
    QImage image;
    QImage turned;
  };
  QMutex mutex;
  QWaitCondition arrived;
  std::vector<Job> jobs;

  // Claims job i for the calling thread; false when another one has it.
  bool claim(std::size_t i) {
    QMutexLocker lock(&mutex);
    if (jobs[i].claimed) return false;
    jobs[i].claimed = true;
    return true;
  }
  // Reads job i's picture (the job claimed by the caller) and hands it in.
  void read(std::size_t i) {
    QString path;
    qreal dpr = 1.0;
    bool halfTurn = false;
    {
      QMutexLocker lock(&mutex);
      path = jobs[i].path;
      dpr = jobs[i].dpr;
      halfTurn = jobs[i].halfTurn;
    }
    QImage img = readPicture(path, dpr);
    QImage turned = halfTurn && !img.isNull() ? turnHalf(img) : QImage();
    QMutexLocker lock(&mutex);
    jobs[i].image = std::move(img);
    jobs[i].turned = std::move(turned);
    jobs[i].done = true;
    arrived.wakeAll();
  }
};

PicturesAhead::PicturesAhead(const QStringList& paths, qreal dpr)
    : shared_(std::make_shared<Shared>()), dpr_(dpr) {
  for (const QString& path : paths) add(path);
}

int PicturesAhead::add(const QString& path, bool halfTurn) {
  std::size_t i = 0;
  {
    QMutexLocker lock(&shared_->mutex);
    i = shared_->jobs.size();
    Shared::Job job;
    job.path = path;
    job.dpr = dpr_;
    job.halfTurn = halfTurn;
    shared_->jobs.push_back(std::move(job));
  }
  readers().start([shared = shared_, i] {
    if (shared->claim(i)) shared->read(i);
  });
  return int(i);
}

bool PicturesAhead::takeOver(int i) {
  {
    QMutexLocker lock(&shared_->mutex);
    if (i < 0 || std::size_t(i) >= shared_->jobs.size()) return false;
  }
  const std::size_t at = std::size_t(i);
  if (taken_.size() <= at) {
    taken_.resize(at + 1, false);
    handedOut_.resize(at + 1);
    handedOutTurned_.resize(at + 1);
  }
  if (taken_[at]) return true;
  // A picture no worker has started yet is read here rather than waited
  // for: when the workers are slow to get the processor, the caller does
  // not sit idle behind them.
  if (shared_->claim(at)) shared_->read(at);
  QImage img, turned;
  {
    QMutexLocker lock(&shared_->mutex);
    while (!shared_->jobs[at].done) shared_->arrived.wait(&shared_->mutex);
    Shared::Job& job = shared_->jobs[at];
    img = std::move(job.image);
    turned = std::move(job.turned);
    job.image = QImage();
    job.turned = QImage();
  }
  if (!img.isNull()) handedOut_[at] = QPixmap::fromImage(std::move(img));
  if (!turned.isNull()) handedOutTurned_[at] = QPixmap::fromImage(std::move(turned));
  taken_[at] = true;
  return true;
}

QPixmap PicturesAhead::picture(int i) {
  return takeOver(i) ? handedOut_[std::size_t(i)] : QPixmap();
}

QPixmap PicturesAhead::halfTurned(int i) {
  return takeOver(i) ? handedOutTurned_[std::size_t(i)] : QPixmap();
}

}  // namespace platform
