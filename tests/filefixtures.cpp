/*
 * Helpers for tests of saving files. They read and write raw bytes, give a sample save for each
 * mode, check for unused account IDs, and install seccomp filters that make chosen system calls
 * fail or end the process. filterStart and install frame each filter: calls of another
 * architecture and unlisted calls go through, and listed ones get the chosen outcome. killedAtCall
 * forks a child whose file calls report to a notification listener. The child passes that listener
 * to the parent over a socket pair, and the parent lets each call run until it kills the child at
 * the chosen one.
 */
#include "filefixtures.h"

#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <QTest>

#include "numerology/NumerologyReadingFile.h"
#include "tarot/TarotReadingFile.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

using platform::SaveOutcome;

namespace filefixtures {

QByteArray readAll(const QString& path) {
  QFile f(path);
  // A file that can't be opened and an empty file both give empty bytes.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  // A failed check records the failure and returns from this function; the caller keeps running.
  // The size comparison also fails a short write.
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

ModeFile modeFile(const QString& mode) {
  // Any mode other than tarot and numerology gets the tarot-numerology file.
  if (mode == QLatin1String("tarot")) {
    const TarotReadingFile::Reading r{"Three Cards", "m", {12, 0, 77}, {77}};
    // The tarot check only asks that loading succeeds. The other two compare the loaded reading
    // with the one saved.
    return {"lqs", [r](const QString& p) { return TarotReadingFile::save(p, r); },
            TarotReadingFile::encode(r),
            [](const QString& p) { return TarotReadingFile::load(p).has_value(); }};
  }
  if (mode == QLatin1String("numerology")) {
    numerology::NumerologyReading r{"ANNA", "", "LEE", "7", "March", "1984"};
    return {"num", [r](const QString& p) { return NumerologyReadingFile::save(p, r); },
            NumerologyReadingFile::encode(r),
            [r](const QString& p) { return NumerologyReadingFile::load(p) == r; }};
  }
  const tarotnumerology::Reading r{"Ann Lee", "31", "December", "2050"};
  return {"tnm", [r](const QString& p) { return TarotNumerologyReadingFile::save(p, r); },
          TarotNumerologyReadingFile::encode(r),
          [r](const QString& p) { return TarotNumerologyReadingFile::load(p) == r; }};
}

const QStringList kReading = {QStringLiteral("Anna"),   QString(),
                              QStringLiteral("Larsen"), QStringLiteral("March"),
                              QStringLiteral("7"),      QStringLiteral("1984")};

bool idsUnused() {
  // Each ID is checked both as a user and as a group, so an ID used either way makes the result
  // false.
  for (const uid_t id : {kOtherPerson, kGroupMember, kSharedGroup, kStranger})
    if (::getpwuid(id) || ::getgrgid(id)) return false;
  return true;
}

struct stat lstatOf(const QString& path) {
  // Zero-initialised, so a path that lstat can't read gives an all-zero result.
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

namespace {

// The system's name for the machine's calls, which a filter checks first;
// 0 where the tests know none.
#if defined(__x86_64__)
constexpr quint32 kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr quint32 kArch = AUDIT_ARCH_AARCH64;
#else
// With 0, the filter installers below refuse and report failure.
constexpr quint32 kArch = 0;
#endif

// The start of a filter: a call of another architecture goes through, and
// the call's number is loaded.
std::vector<sock_filter> filterStart() {
  // On a matching architecture the jump skips the allow. A call of any other architecture is
  // allowed at once, since its numbers name other calls.
  return {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
}

bool install(std::vector<sock_filter> filter) {
  // Whatever the checks don't catch is allowed. Setting no_new_privs first lets an unprivileged
  // process install a filter. program points into filter, which lives until both prctl calls
  // return.
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

bool onSystemCalls(std::initializer_list<long> calls, int error) {
  if (!kArch) return false;
  // An error of 0 ends the whole process; any other value makes the call fail with that errno.
  const quint32 outcome = error ? SECCOMP_RET_ERRNO | quint32(error) : SECCOMP_RET_KILL_PROCESS;
  std::vector<sock_filter> filter = filterStart();
  for (const long call : calls) {
    // Each call adds a pair of instructions. On a match, control falls through to the return;
    // otherwise it jumps over the return to the next test.
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(call), 0, 1));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, outcome));
  }
  return install(std::move(filter));
}

bool onOpensWith(int flags, int error) {
  if (!kArch) return false;
  std::vector<sock_filter> filter = filterStart();
  // openat(folder, name, flags, mode): the flags are its third argument,
  // of which the low word holds them all.
  const quint32 wanted = quint32(flags);
  // Anything but openat jumps 4 ahead to the final allow. Masking the flags and comparing with
  // wanted needs every wanted bit. O_TMPFILE includes O_DIRECTORY's bit, so a plain directory
  // open, which has only that bit, still goes through.
  filter.insert(filter.end(),
                {
                    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(SYS_openat), 0, 4),
                    BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
                    BPF_STMT(BPF_ALU | BPF_AND | BPF_K, wanted),
                    BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, wanted, 0, 1),
                    BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | quint32(error)),
                });
  return install(std::move(filter));
}

namespace {

// The calls by which a save looks at, makes, writes, names and removes
// files (not those by which it takes memory or the time, whose number
// varies from run to run).
const long kFileCalls[] = {
    SYS_openat,     SYS_open,         SYS_close,
    SYS_read,       SYS_pread64,      SYS_write,
    SYS_pwrite64,   SYS_lseek,        SYS_fsync,
    SYS_fdatasync,  SYS_newfstatat,   SYS_fstat,
    SYS_statx,      SYS_lstat,        SYS_stat,
    SYS_readlink,   SYS_readlinkat,   SYS_access,
    SYS_faccessat,  SYS_faccessat2,   SYS_mkdir,
    SYS_mkdirat,    SYS_unlink,       SYS_unlinkat,
    SYS_link,       SYS_linkat,       SYS_rename,
    SYS_renameat,   SYS_renameat2,    SYS_flock,
    SYS_fcntl,      SYS_fchown,       SYS_fchmod,
    SYS_fchmodat,   SYS_getdents64,   SYS_flistxattr,
    SYS_llistxattr, SYS_lgetxattr,    SYS_fgetxattr,
    SYS_fsetxattr,  SYS_fremovexattr, SYS_name_to_handle_at,
    SYS_ftruncate,  SYS_getcwd,
};

// In the child: from now on each of those calls waits for the parent's
// word. The listener's descriptor, or -1.
int stopAtFileCalls() {
  std::vector<sock_filter> filter = filterStart();
  for (const long call : kFileCalls) {
    filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(call), 0, 1));
    // Each listed call is held and reported to the listener, which decides whether it runs.
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
  }
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  // prctl can't ask for a listener, so the seccomp system call is used directly. It returns the
  // listener's descriptor, or -1.
  if (!kArch || ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
  return int(
      ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

// Hands a descriptor over the socket, or takes one from it (-1 where none
// came).
// A message of one byte with room for one descriptor beside it.
struct Message {
  char space[CMSG_SPACE(sizeof(int))] = {};
  // A stream socket carries a descriptor only beside at least one data byte, hence the single
  // byte.
  char byte = 0;
  iovec data{&byte, 1};
  msghdr message{};
  Message() {
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = space;
    message.msg_controllen = sizeof space;
  }
  // Copying is deleted because data and message point into the object's own members, so a copy
  // would point into the original.
  Message(const Message&) = delete;
  Message& operator=(const Message&) = delete;
};

bool handOver(int socket, int fd) {
  Message m;
  msghdr& message = m.message;
  cmsghdr* header = CMSG_FIRSTHDR(&message);
  header->cmsg_level = SOL_SOCKET;
  header->cmsg_type = SCM_RIGHTS;
  header->cmsg_len = CMSG_LEN(sizeof(int));
  std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
  // True only when the one data byte, and with it the descriptor, was sent.
  return ::sendmsg(socket, &message, 0) == 1;
}
int takeOver(int socket) {
  Message m;
  msghdr& message = m.message;
  // MSG_CMSG_CLOEXEC marks the received descriptor close-on-exec. Anything but exactly one byte,
  // or a message without descriptor rights, gives -1.
  if (::recvmsg(socket, &message, MSG_CMSG_CLOEXEC) != 1) return -1;
  const cmsghdr* header = CMSG_FIRSTHDR(&message);
  if (!header || header->cmsg_type != SCM_RIGHTS) return -1;
  int fd = -1;
  std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
  return fd;
}

}  // namespace

int killedAtCall(int call, const std::function<void()>& work) {
  int sockets[2];
  // Close-on-exec keeps the sockets out of any program the work might execute.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0) return -1;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(sockets[0]);
    const int listener = stopAtFileCalls();
    // The child runs work only after the parent can hold the listener, because every file call now
    // waits for an answer. A failure ends the child with 99 before work runs. _exit skips the
    // atexit handlers the child inherited from the parent.
    if (listener < 0 || !handOver(sockets[1], listener)) ::_exit(99);
    work();
    ::_exit(0);
  }
  ::close(sockets[1]);
  // A failed fork leaves no listener, so the result is -1.
  const int listener = child > 0 ? takeOver(sockets[0]) : -1;
  ::close(sockets[0]);
  int made = 0;
  bool heard = listener >= 0;
  while (heard) {
    pollfd waiting{listener, POLLIN, 0};
    // Once no process uses the filter, poll reports no request to read. By then made holds every
    // call the child made.
    if (::poll(&waiting, 1, -1) < 0 || !(waiting.revents & POLLIN)) break;  // the child ended
    seccomp_notif request;
    std::memset(&request, 0, sizeof request);
    if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
      if (errno == ENOENT || errno == EINTR) continue;  // the call was given up
      heard = false;
      ::kill(child, SIGKILL);
      break;
    }
    // With call 3, the first two calls are answered and run. The third is never answered, the
    // child is killed, and 3 is returned.
    if (++made == call) {
      ::kill(child, SIGKILL);
      break;
    }
    seccomp_notif_resp answer;
    std::memset(&answer, 0, sizeof answer);
    answer.id = request.id;
    // CONTINUE makes the kernel run the call as the child made it.
    answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
  }
  if (listener >= 0) ::close(listener);
  // Reaping the child waits until the kill or the exit has taken effect.
  if (child > 0) ::waitpid(child, nullptr, 0);
  // -1 only when no listener arrived or a request could not be received.
  return heard ? made : -1;
}

}  // namespace filefixtures
