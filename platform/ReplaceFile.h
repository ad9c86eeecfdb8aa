#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

namespace platform {

// Writes every byte to the device, unbuffered or flushed, and says whether
// all of them reached it. A device that takes fewer bytes than given, or
// reports an error, fails the write.
bool writeAll(QIODevice& device, const QByteArray& bytes);

// Writes bytes as the whole new content of the file at path, through a
// temporary file in the same folder that replaces the old file only once
// every byte is on disk. The temporary file's name is short, so any name
// that can be written new can be saved over. A link is followed: the file
// it leads to is replaced. The new file keeps the old one's permissions.
// False when anything failed (no folder, no room, a failing disk, a folder
// or device at path): the old file, if any, is left whole.
bool replaceFile(const QString& path, const QByteArray& bytes);

}  // namespace platform
