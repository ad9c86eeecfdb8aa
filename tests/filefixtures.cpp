#include "filefixtures.h"

#include <grp.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <QFile>
#include <QTest>

#include "numerology/NumerologyReadingFile.h"
#include "tarot/TarotReadingFile.h"
#include "tarot_numerology/TarotNumerologyReadingFile.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

using platform::SaveOutcome;

namespace filefixtures {

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(f.write(bytes), bytes.size());
}

ModeFile modeFile(const QString& mode) {
  if (mode == QLatin1String("tarot")) {
    const TarotReadingFile::Reading r{"Three Cards", "m", {12, 0, 77}, {77}};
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
  for (const uid_t id : {kOtherPerson, kGroupMember, kSharedGroup, kStranger})
    if (::getpwuid(id) || ::getgrgid(id)) return false;
  return true;
}

struct stat lstatOf(const QString& path) {
  struct stat st {};
  ::lstat(QFile::encodeName(path).constData(), &st);
  return st;
}

namespace {

// The start of a filter: a call of another architecture goes through, and
// the call's number is loaded. Nothing where the system cannot filter.
std::optional<std::vector<sock_filter>> filterStart() {
#if defined(__x86_64__)
  const quint32 arch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
  const quint32 arch = AUDIT_ARCH_AARCH64;
#else
  return std::nullopt;
#endif
  return std::vector<sock_filter>{
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, arch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
  };
}

bool install(std::vector<sock_filter> filter) {
  filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
  const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

bool onSystemCalls(std::initializer_list<long> calls, int error) {
  std::optional<std::vector<sock_filter>> filter = filterStart();
  if (!filter) return false;
  const quint32 outcome = error ? SECCOMP_RET_ERRNO | quint32(error) : SECCOMP_RET_KILL_PROCESS;
  for (const long call : calls) {
    filter->push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(call), 0, 1));
    filter->push_back(BPF_STMT(BPF_RET | BPF_K, outcome));
  }
  return install(std::move(*filter));
}

bool onOpensWith(int flags, int error) {
  std::optional<std::vector<sock_filter>> filter = filterStart();
  if (!filter) return false;
  // openat(folder, name, flags, mode): the flags are its third argument,
  // of which the low word holds them all.
  const quint32 wanted = quint32(flags);
  filter->insert(filter->end(),
                 {
                     BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, quint32(SYS_openat), 0, 4),
                     BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
                     BPF_STMT(BPF_ALU | BPF_AND | BPF_K, wanted),
                     BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, wanted, 0, 1),
                     BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | quint32(error)),
                 });
  return install(std::move(*filter));
}

}  // namespace filefixtures
