#!/usr/bin/env bash
# Installs what is missing (clang and its sanitizer runtimes among it),
# builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitized/, and runs them on the offscreen platform. Any report of
# the sanitizers (undefined behaviour, a bad memory access, a leak) ends its
# test with a failure.
#
# SANITIZED_JOBS: parallel jobs for the build and the tests (default: the
# number of processors). CMAKE_CXX_COMPILER_LAUNCHER (ccache, say) is
# honoured when set.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
tools/install-deps.sh clang libclang-rt-14-dev exfatprogs exfat-fuse xfsprogs btrfs-progs
jobs=${SANITIZED_JOBS:-$(nproc)}
launcher=()
[ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] \
  && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER")
# Optimised a little, with line tables only: stack traces name file and line,
# and the build stays quick.
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=Sanitized \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_SANITIZED="-O1 -gline-tables-only" \
  -DAURAVANE_SANITIZE=ON -DAURAVANE_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build build-sanitized -j"$jobs"
# Leaks are checked at each test's end; the suppressions name only system
# libraries that keep their memory until the process ends, on purpose.
# intercept_tls_get_addr=0: the leak checker of clang 14 keeps the ranges of
# threads' dynamic thread-local storage through __tls_get_addr; after a test
# that runs the real file dialog it was left with a range that is not mapped
# ("DTLS ... at 0x378b-0x80000488d"), and its tracer crashed reading it as
# the process ended ("Tracer caught signal 11"): a failure of the checker
# rather than of the program. Without that tracking,
# such storage is not searched for pointers: a block only it points to would
# be reported as a leak (a failing test), never hidden.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:print_stacktrace=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-suppressions.txt:print_suppressions=0"
cd build-sanitized
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs"
