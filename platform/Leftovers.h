#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

#ifdef Q_OS_LINUX
#include "platform/Fd.h"
#endif

// What the program makes for a moment in a person's folder, and a kill can
// leave there: a save's temporary file (".auravane-" and six letters,
// beside the reading) and the settings check's copy folder ("auravane.ini-"
// and six letters, beside the store).
//
// Before it makes such a name, the program writes a record of it in a
// folder of its own, auravane-temporaries beside the settings, named by the
// six letters and held locked while the work runs: the folder's path (links
// resolved), the name, and, once the file or folder is made, which one it
// is: its device and number, the moment it was made and the handle by which
// the system finds it again. A later clean-up of that folder removes a
// leftover only through a record no running work holds, and only while the
// name is still that very file or folder, this person's: a file made later
// under the freed number has another birth time or handle (the handle
// carries the number's generation, which tells them apart even within the
// moment). Where the file system gives neither a birth time nor a handle,
// or the work ended before it learnt which file it made, nothing can show
// it, and the leftover stays; its record goes.
//
// The records folder is used only where it is a folder of this person's
// that no one else may open, and never through a link. Where it is not, or
// cannot be made, the work goes on without records, and what a kill might
// leave stays. In it, only records of their own name and form are read or
// removed; anything else there is left as it is.
namespace platform {

#ifdef Q_OS_LINUX

// The leftovers one clean-up looks for: names of `prefix` and six letters;
// regular files, or folders that hold files whose names begin with `inside`
// (the folder goes only where nothing else is in it).
struct LeftoverForm {
  QByteArray prefix;
  bool folder = false;
  QByteArray inside;
};

// The record of one name the program is about to make, held locked while
// it lives, and removed when it goes.
class LeftoverRecord {
 public:
  LeftoverRecord() = default;
  ~LeftoverRecord() { drop(); }
  LeftoverRecord(const LeftoverRecord&) = delete;
  LeftoverRecord& operator=(const LeftoverRecord&) = delete;

  // Gives a new name of `prefix` and six letters in the folder whose path
  // with every link resolved is `folder`, recorded before it is made:
  // give(name) makes the file or folder under the name and returns its
  // descriptor, or -1 (with errno EEXIST where the name is taken, and other
  // letters are tried). `made` is the file when it is made already, without
  // a name, else -1. The record names which file or folder it is once that
  // is known, and stays locked until it is dropped. The name given, or
  // empty when give failed. Where no record can be made, the name is given
  // without one, and what a kill might leave stays.
  QByteArray makeName(const QByteArray& folder, const QByteArray& prefix, int made,
                      const std::function<int(const QByteArray&)>& give);
  // Removes the record: what it names is gone, or is no leftover.
  void drop();

 private:
  bool make(const QByteArray& folder, const QByteArray& name, const QByteArray& letters);
  void note(int made);

  Fd records_;
  Fd record_;
  QByteArray letters_;
  QByteArray named_;  // the folder and the name, each ended by a zero byte
};

// Removes what earlier work, cut short, left in the folder open as
// `folderFd`, whose path with every link resolved is `folder`: each name of
// the form whose unlocked record shows it is the file or folder made, and
// those records. The name `spare` is never removed.
void removeLeftovers(int folderFd, const QByteArray& folder, const LeftoverForm& form,
                     const QByteArray& spare = QByteArray());

#endif

// A folder of the program's own for a moment's work, beside the file at
// `beside` and named after it with "-" and six letters, which holds files
// whose names begin with `inside`. It goes, with those files, when this
// does. One that a kill left there, a later ScratchFolder beside the same
// file removes, as its record shows it.
class ScratchFolder {
 public:
  ScratchFolder(const QString& beside, const QString& inside);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool isValid() const { return !path_.isEmpty(); }
  QString filePath(const QString& name) const { return path_ + QLatin1Char('/') + name; }

 private:
  QString path_;
  struct Made;
  std::unique_ptr<Made> made_;
};

}  // namespace platform
