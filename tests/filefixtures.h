#pragma once
#include <sys/stat.h>
#include <sys/types.h>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "platform/ReplaceFile.h"

// What the tests of saved files share: reading and writing a file's bytes,
// each mode's file, a reading to save, and people other than the one
// running the tests.
namespace filefixtures {

// The file's bytes; none where it cannot be read.
QByteArray readAll(const QString& path);

// Writes the bytes as the file's whole content; a write that fails fails the
// test.
void writeBytes(const QString& path, const QByteArray& bytes);

// Each mode's save, the bytes it writes and whether its reader takes the
// file back.
struct ModeFile {
  QString extension;
  std::function<platform::SaveOutcome(const QString&)> save;
  QByteArray bytes;
  std::function<bool(const QString&)> opens;
};

ModeFile modeFile(const QString& mode);

// A reading's lines, a blank one among them.
extern const QStringList kReading;

// People other than the one running the tests: IDs that no account on the
// machine has, so that a fault could harm no one's files.
constexpr uid_t kOtherPerson = 47110;
constexpr uid_t kGroupMember = 47111;
constexpr gid_t kSharedGroup = 47112;
constexpr uid_t kStranger = 47113;

// Whether no account on the machine has any of the IDs above.
bool idsUnused();

// What the system says of the path itself, a link not followed.
struct stat lstatOf(const QString& path);

// From now on, in this process, each of the system calls (numbers of
// <sys/syscall.h>) fails with the error given, as a file system that makes
// no such change answers, or, with error 0, ends the process as a kill at
// that moment would. For a child process only; false where the system
// cannot filter its calls.
bool onSystemCalls(std::initializer_list<long> calls, int error);

// From now on, in this process, each open that asks for all of the given
// flags (O_TMPFILE: a file made without a name) fails with the error given,
// as a disk that refuses to make the file answers; every other open goes
// through. For a child process only; false where the system cannot filter
// its calls.
bool onOpensWith(int flags, int error);

// Runs work in a child process that is killed as it makes its `call`th
// call on files (counting from 1: looking at, opening, writing, syncing,
// naming or removing one), before the system does it, as a kill at that
// moment would end it; a child that makes fewer calls ends as work
// returns. How many such calls the child made, up to the one it was killed
// at; -1 where the system cannot stop a process at its calls.
int killedAtCall(int call, const std::function<void()>& work);

}  // namespace filefixtures
