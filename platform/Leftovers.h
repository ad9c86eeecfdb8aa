#pragma once
#include <QByteArray>
#include <QString>

#ifdef Q_OS_LINUX
#include "platform/Fd.h"
#endif

// What a save leaves in a person's folder when it is killed: its temporary
// file, ".auravane-" and six letters or digits, beside the reading.
//
// Before that file is given its name, the save makes a record of it in the
// program's own folder, named by the six letters and locked while the save
// runs. The record holds the folder's path (links resolved) and which file
// it is, as the save leaves it: what a later write changes and naming,
// linking or a change of mode does not (device, number, birth time, a
// handle that carries a generation a later file under the same number does
// not share, owner, size, modification time). Where the file is made
// without a name (ext4, XFS, Btrfs, tmpfs), the record is written and on
// the disk before the file is named, so no kill leaves a file its record
// does not prove; where it is made with its name (a USB stick, NFS), once
// the file holds its last byte.
//
// A later save into that folder removes a leftover only through a record
// no running save holds, and only while the name still holds the save's
// own bytes: a later file under the name has another birth time or handle,
// a write of the person's (copied over, appended, written over, through a
// map, truncated, touched) moves the modification time, and one given to
// another person is theirs. One only renamed away and back, linked or
// given another mode goes. (Setting the modification time back to the
// nanosecond at the same size would pass for the save's; no writing does
// that.) Where the file system gives no birth time or no handle (a FUSE
// driver of a USB stick, whose handles carry no generation and whose
// numbers start again at each mount; ext4 made with 128-byte inodes;
// ramfs), or a save on a stick was killed before it wrote its record,
// nothing shows the file to be the save's, and it stays; an empty record
// goes.
namespace platform {

#ifdef Q_OS_LINUX

// The program's own folder, auravane-temporaries beside the settings, made
// 0700 where it is missing: its descriptor and path. Two users keep files
// in it: each save the record of its temporary file, named by the file's
// six letters (made and removed by LeftoverRecord, read by
// removeLeftovers), and the settings check its copy of the store,
// "settings.ini" and QSettings' lock of it, under the system's lock on
// "settings.lock" (platform/Settings.cpp). None where it is not the
// program's own: reached through a link, another person's, one others may
// open, or below a folder where someone else may rename what lies in it,
// up to the root: one that others may write without the sticky bit, or
// whose group may, unless that group is the person's own group of one
// (their primary group, of which no one else is a member, as a desktop
// gives each person with the mask 002). So no one else chooses the folder
// the program reads and removes in.
struct OwnFolder {
  Fd fd;
  QString path;
};
OwnFolder openOwnFolder();

// The folder a save writes in, as it travels through the save: opened, its
// path as given, and its path with every link resolved, as the records of
// temporary files name it (empty where the system cannot tell it).
struct SaveFolder {
  Fd folder;
  QByteArray folderPath;
  QByteArray realPath;
};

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
  // the folder. False where another record has the name's letters (another
  // name is to be tried); true otherwise, also where no record can be made
  // (nothing is recorded then).
  bool make(const SaveFolder& folder, const QByteArray& name);
  // Writes into the record which file it is, open as `file`, as the save
  // leaves it, and puts the record on the disk; where nothing could show
  // that later, the record goes.
  void note(int file);
  void drop();

 private:
  Fd own_;
  Fd record_;
  QByteArray folder_;
  QByteArray letters_;
};

// Removes from the folder each leftover whose unlocked record shows it to
// be still as its save left it, and the records of that folder. The name
// `spare`, the file being saved, is never removed, nor is its record.
void removeLeftovers(const SaveFolder& folder, const QByteArray& spare);

#endif

}  // namespace platform
