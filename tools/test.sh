#!/usr/bin/env bash
# Installs what is missing (exFAT, XFS and Btrfs tools for the tests that
# save onto such disks among it), checks the code's formatting, builds, and
# runs every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh exfatprogs exfat-fuse xfsprogs btrfs-progs
tools/check-format.sh
tools/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
