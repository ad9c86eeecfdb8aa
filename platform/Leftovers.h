#pragma once
#include <QByteArray>
#include <QString>

#ifdef Q_OS_LINUX
#include "platform/Fd.h"
#endif

// What a save leaves in a person's folder when it is killed: its temporary
// file, ".auravane-" and six letters or digits, beside the reading.
//
// Before that file is named, the save makes a record of it in the
// program's own folder, named by the six letters and locked while the save
// runs; once the file has its name and its last byte, the save writes in
// the record the folder's path (links resolved) and which file it is, as
// the save leaves it: its device, number, birth time, handle (which
// carries a generation that a later file under the same number does not
// share), size and change time. A later save into that folder removes
// a leftover only through a record no running save holds, and only while
// the name is still that file, unchanged: a file made later under the name
// has another birth time or handle, and a second name, another owner or
// mode, or a byte written changes the change time. Where the file system
// gives no birth time or no handle (a FUSE driver of a USB stick, whose
// handles carry no generation and whose numbers start again at each mount;
// ext4 made with 128-byte inodes; ramfs), or the save was killed before
// it wrote its record, nothing shows the file to be the save's, and it
// stays; an empty record goes.
namespace platform {

#ifdef Q_OS_LINUX

// The program's own folder, auravane-temporaries beside the settings, made
// 0700 where it is missing: its descriptor and path. None where it is not
// the program's own: reached through a link, another person's, one others
// may open, or below a folder where someone else may rename what lies in it
// (one others may write without the sticky bit, up to the root), so that
// no one else chooses the folder the program reads and removes in.
struct OwnFolder {
  Fd fd;
  QString path;
};
OwnFolder openOwnFolder();

// A new name for a temporary file: ".auravane-" and six letters or digits,
// at random.
QByteArray leftoverName();

// The record of one temporary file, made locked before the file is named
// and removed when the save ends.
class LeftoverRecord {
 public:
  LeftoverRecord() = default;
  ~LeftoverRecord() { drop(); }
  LeftoverRecord(const LeftoverRecord&) = delete;
  LeftoverRecord& operator=(const LeftoverRecord&) = delete;

  // Makes the record of the name a temporary file is about to be given in
  // the folder whose path with every link resolved is `folder`. False where
  // another record has the name's letters (another name is to be tried);
  // true otherwise, also where no record can be made (nothing is recorded
  // then).
  bool make(const QByteArray& folder, const QByteArray& name);
  // Writes into the record which file it is, open as `file`, as the save
  // leaves it; where nothing could show that later, the record goes.
  void note(int file);
  void drop();

 private:
  Fd own_;
  Fd record_;
  QByteArray folder_;
  QByteArray letters_;
};

// Removes from the folder open as `folderFd`, whose path with every link
// resolved is `folder`, each leftover whose unlocked record shows it to be
// still as its save left it, and the records of that folder. The name
// `spare`, the file being saved, is never removed.
void removeLeftovers(int folderFd, const QByteArray& folder, const QByteArray& spare);

#endif

}  // namespace platform
