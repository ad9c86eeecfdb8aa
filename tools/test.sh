#!/usr/bin/env bash
# Installs what is missing (exFAT tools for a test that saves onto a
# FUSE-served stick among it), checks the code's formatting, builds, and runs
# every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh exfatprogs exfat-fuse
tools/check-format.sh
tools/build.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
