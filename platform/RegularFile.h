#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// The bytes of a regular file of at most maxSize bytes. Nothing when the
// path names anything else (a named pipe, a device, a socket, a folder),
// when it cannot be read or when it is larger. It never blocks waiting for
// a writer, as opening a named pipe would.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxSize);

// What a path names, looked at without opening it, so that a named pipe
// never holds the caller.
enum class PathKind {
  Missing,      // nothing at all, not even a link
  RegularFile,  // a regular file, directly or through links
  Other,        // a folder, pipe, device or socket, a link to one of them or
                // to nothing, or a path that cannot be looked at
};
PathKind pathKind(const QString& path);

}  // namespace platform
