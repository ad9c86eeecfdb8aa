#include "platform/ReplaceFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <utility>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#endif

namespace platform {

#ifdef Q_OS_UNIX
namespace {
extern "C" void onFileSizeSignal(int) {}
}  // namespace
#endif

void catchFileSizeSignal() {
#ifdef Q_OS_UNIX
  struct sigaction action {};
  action.sa_handler = onFileSizeSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGXFSZ, &action, nullptr);
#endif
}

bool writeAll(QIODevice& device, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const qint64 n = device.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += n;
  }
  // A buffered device may still hold bytes; they must reach the disk before
  // the write counts.
  if (auto* file = qobject_cast<QFileDevice*>(&device)) {
    if (!file->flush()) return false;
    if (file->error() != QFileDevice::NoError) return false;
  }
  return true;
}

bool replaceFile(const QString& path, const QByteArray& bytes) {
#ifdef Q_OS_UNIX
  // A link stays a link: the file it leads to is the one replaced.
  QString target = path;
  const QFileInfo info(path);
  if (info.isSymLink()) {
    target = info.canonicalFilePath();
    if (target.isEmpty()) target = info.symLinkTarget();  // a link to nothing yet
  }
  const QFileInfo targetInfo(target);
  const bool replacing = targetInfo.exists();
  if (replacing && !targetInfo.isFile()) return false;  // a folder, pipe or device stays

  // The temporary file has a short name of its own in the target's folder,
  // so that any name the folder takes can be saved over (a name made from
  // the target's by adding to it would pass the file system's limit for a
  // long one), and the rename that replaces the target stays in one file
  // system.
  QTemporaryFile temp(targetInfo.absolutePath() + QStringLiteral("/.auravane-XXXXXX"));
  if (!temp.open()) return false;
  // The new file takes the old one's permissions, or those of a file made
  // new (the temporary file starts readable by its owner only).
  QFileDevice::Permissions permissions;
  if (replacing) {
    permissions = QFile::permissions(target);
  } else {
    // The mask can only be read by setting it; it is put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = 0666 & ~mask;
    const std::pair<mode_t, QFileDevice::Permission> bits[] = {
        {S_IRUSR, QFileDevice::ReadOwner}, {S_IWUSR, QFileDevice::WriteOwner},
        {S_IRGRP, QFileDevice::ReadGroup}, {S_IWGRP, QFileDevice::WriteGroup},
        {S_IROTH, QFileDevice::ReadOther}, {S_IWOTH, QFileDevice::WriteOther}};
    for (const auto& [bit, permission] : bits)
      if (mode & bit) permissions |= permission;
  }
  if (!temp.setPermissions(permissions)) return false;
  if (!writeAll(temp, bytes)) return false;
  // Every byte is on the disk before the old file goes.
  if (::fsync(temp.handle()) != 0) return false;
  temp.close();
  if (temp.error() != QFileDevice::NoError) return false;
  // The rename replaces the old file in one step: a reader sees the old
  // file or the new one, never a part of either.
  if (::rename(QFile::encodeName(temp.fileName()).constData(),
               QFile::encodeName(target).constData()) != 0)
    return false;  // the temporary file is removed as it goes
  temp.setAutoRemove(false);
  return true;
#else
  QSaveFile f(path);
  // Never fall back to writing over the old file in place.
  f.setDirectWriteFallback(false);
  // Unbuffered, so a write that hits a full disk fails at once instead of in
  // a flush whose failure the commit would not report.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (!writeAll(f, bytes)) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
#endif
}

}  // namespace platform
