#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program, the tests and the
# benchmarks need, and any further packages named as arguments, skipping
# what is already there. The start-up benchmarks start their programs under
# a session bus (dbus-run-session, in dbus-daemon) with the accessibility
# bus up (at-spi-bus-launcher, in at-spi2-core), and watch the screen
# through the X server's DAMAGE extension (libxcb-damage0-dev, found with
# pkg-config). The install test validates the installed desktop entry and
# software-centre metadata (desktop-file-validate, appstreamcli). The
# tests check the code's formatting with clang-format. The program hands a
# print to the print service through its library (libcups2-dev), which says
# whether the job was taken.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libqt6printsupport6
          qt6-qpa-plugins libgl1-mesa-dev fonts-dejavu-core poppler-utils xvfb xauth
          dbus-daemon at-spi2-core pkg-config libxcb-damage0-dev
          desktop-file-utils appstream clang-format libcups2-dev "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
