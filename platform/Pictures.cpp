#include "platform/Pictures.h"

#include <QImageReader>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <QTransform>
#include <QWaitCondition>
#include <algorithm>
#include <vector>

namespace platform {

QImage turnQuarter(const QImage& img) { return img.transformed(QTransform().rotate(90)); }

QImage turnHalf(const QImage& img) { return img.transformed(QTransform().rotate(180)); }

namespace {

QImage readPicture(const QString& path) {
  QImageReader reader(path);
  return reader.read();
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

QPixmap loadPicture(const QString& path) {
  QImage img = readPicture(path);
  return img.isNull() ? QPixmap() : QPixmap::fromImage(std::move(img));
}

// Shared with the workers, so that a batch dropped before its pictures are
// read leaves them nothing dangling.
struct PicturesAhead::Shared {
  struct Job {
    QString path;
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
    bool halfTurn = false;
    {
      QMutexLocker lock(&mutex);
      path = jobs[i].path;
      halfTurn = jobs[i].halfTurn;
    }
    QImage img = readPicture(path);
    QImage turned = halfTurn && !img.isNull() ? turnHalf(img) : QImage();
    QMutexLocker lock(&mutex);
    jobs[i].image = std::move(img);
    jobs[i].turned = std::move(turned);
    jobs[i].done = true;
    arrived.wakeAll();
  }
};

PicturesAhead::PicturesAhead(const QStringList& paths) : shared_(std::make_shared<Shared>()) {
  for (const QString& path : paths) add(path);
}

int PicturesAhead::add(const QString& path, bool halfTurn) {
  std::size_t i = 0;
  {
    QMutexLocker lock(&shared_->mutex);
    i = shared_->jobs.size();
    Shared::Job job;
    job.path = path;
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

QPixmap PicturesAhead::picture(int i) { return takeOver(i) ? handedOut_[std::size_t(i)] : QPixmap(); }

QPixmap PicturesAhead::halfTurned(int i) {
  return takeOver(i) ? handedOutTurned_[std::size_t(i)] : QPixmap();
}

}  // namespace platform
