#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

namespace platform {

// Lets a write past the process's file-size limit (ulimit -f) fail with an
// error, as a write to a full disk does, instead of ending the program by
// the signal the system sends with it. Called first thing in main, and by
// every test's start-up. The signal is caught by a handler that does
// nothing, not ignored, so that a program this one starts (the browser)
// gets the system's default back.
void catchFileSizeSignal();

// Writes every byte to the device, unbuffered or flushed, and says whether
// all of them reached it. A device that takes fewer bytes than given, or
// reports an error, fails the write.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// What became of a save.
enum class SaveOutcome {
  // The new bytes are the file, and the system has them on the disk.
  Saved,
  // Nothing was written, for a cause the system did not name among those
  // below: the save failed before the file changed, or its old bytes were
  // put back and are on the disk again. A file that was there is as it was.
  NothingWritten,
  // The new bytes are the file, but the system could not confirm that the
  // file's new place in its folder is on the disk: after a power cut the
  // old file could come back. A save that goes through makes sure.
  WrittenUnconfirmed,
  // Nothing was written: the file belongs to another person, and a new
  // file in its place could not be given back to them. It is as it was.
  BelongsToAnother,
  // Nothing was written: the file is this person's, but of a group of which
  // they are no member, and a new file in its place could not be given
  // back to that group. It is as it was.
  BelongsToAnotherGroup,
  // Nothing was written: the file system refused to give a new file in the
  // old one's place its owner and group, its mode bits, or its extended
  // attributes. It is as it was.
  OwnerNotKept,
  ModeNotKept,
  AttributesNotKept,
  // Nothing was written: the file is set-group-ID for a group of which this
  // person is no member, and the system gives that bit to a file only for
  // a member (or root); it silently leaves it off a new file in its place.
  // The disk is not the cause. The file is as it was.
  SetGroupNotKept,

  // Nothing was written, and a file that was there is as it was, for the
  // cause named:
  // the file is read-only (no write bit for the person; for root, none for
  // anyone);
  ReadOnlyFile,
  // the person may not change the file (another's, or one the system keeps
  // from any change);
  FileNotPermitted,
  // the person may not make a file in the folder, or reach into it (EACCES,
  // EPERM);
  FolderNotPermitted,
  // the folder is not there, or a part of its path is a file (ENOENT,
  // ENOTDIR);
  FolderMissing,
  // a folder, pipe or device has the name (EISDIR);
  NotAFile,
  // the disk is full, or the person's share of it is used up (ENOSPC,
  // EDQUOT);
  NoRoom,
  // the disk can only be read (EROFS);
  ReadOnlyDisk,
  // the file would be larger than the system lets the program write: the
  // process's limit (ulimit -f) or the file system's (EFBIG);
  TooLarge,
  // the name is a link that leads back to itself, or through more links
  // than the system follows (ELOOP);
  LinkLoop,
  // the name, or the path to it, is longer than the system takes
  // (ENAMETOOLONG);
  NameTooLong,
  // the name holds what the disk cannot keep in a name: bytes that are no
  // text, half of a character, or characters its file system refuses
  // (EILSEQ; EINVAL as the file is named);
  NameNotHeld,
  // the disk failed to read or write (EIO);
  DiskFailed,
  // the disk is no longer there: unplugged, or its connection lost
  // (ENOTCONN, ENODEV, ESTALE);
  DiskGone,
  // the reading is not whole: its own reader would not open the file (no
  // cards yet, or more than the file keeps). Given by the reading's file,
  // never by replaceFile.
  NotWhole,
};

// What a save that failed at a call of the system comes to, by the error
// that call gave (errno): one of the causes above, or NothingWritten for an
// error none of them names.
SaveOutcome failureOf(int error);

// Writes bytes as the whole new content of the file at path, through a
// temporary file in the same folder that replaces the old file only once
// every byte is on disk; the folder is synced after the rename. The old
// file is never written over. The same save removes the temporary files
// that earlier saves, cut short, left in that folder, where their records
// show them to be still as those saves left them (platform/Leftovers.h).
// Links are followed to their end: the file the last one points at is
// made or replaced, and every link stays a link.
// Anything that fails before the rename leaves the old file, if any, whole,
// and says why: the outcome of the failing call's error (failureOf), or
// NotAFile for a folder, pipe or device at path, ReadOnlyFile or
// FileNotPermitted for a file the person may not write, NameNotHeld for a
// path that does not encode back to the bytes of the name it was read from,
// LinkLoop for a loop of links. WrittenUnconfirmed when the folder could
// not be synced after the rename.
//
// The replaced file keeps what it was: its owner and group, all twelve mode
// bits and its extended attributes (an access list among them); the file
// system is asked only for what a new file does not have already. A
// security label (security.*) that the save cannot give the new file is no
// reason to refuse: the new file has what the system gives it. Where the
// new file cannot be given its owner (another person's file, a group's
// among them, that this person may write) or its group (this person's file
// of a group they are not in), the save is refused before anything changes
// (BelongsToAnother, BelongsToAnotherGroup); so it is where the file system
// refuses what is needed (OwnerNotKept, ModeNotKept, AttributesNotKept),
// and where the system would silently leave off a set-group-ID bit that
// only a member of the file's group may give (SetGroupNotKept). A file the
// person may not write is refused and left as it is; for root, whom the
// system lets write anything, a file without any write bit is such a file
// (ReadOnlyFile). A new file is made as any file is made new (the mask, or
// the folder's default access list).
SaveOutcome replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
