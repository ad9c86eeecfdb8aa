#!/usr/bin/env bash
# Checks that every C++ file the project tracks is formatted as .clang-format
# says, with Debian 12's clang-format (version 14: another version may lay
# the same code out otherwise). Prints each file that differs and fails.
# tools/check-format.sh --fix formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=(--dry-run --Werror)
[ "${1:-}" = "--fix" ] && mode=(-i)
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format "${mode[@]}"
