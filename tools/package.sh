#!/usr/bin/env bash
# Builds the Debian package of the program from this checkout into
# build-package/ (no tests, no benchmarks; Debian's usual compiler and
# linker hardening from dpkg-buildflags), checks it with lintian, and prints
# the package's path as its last line.
#
# Install it with: apt-get install ./build-package/auravane_<version>_<arch>.deb
#
# CMAKE_CXX_COMPILER_LAUNCHER (ccache, say) is honoured when set.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh dpkg-dev lintian >&2
launcher=()
[ -n "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] \
  && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$CMAKE_CXX_COMPILER_LAUNCHER")
# Build type None: the flags are Debian's own, as a Debian build makes them.
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DAURAVANE_TESTS=OFF -DAURAVANE_BENCHMARKS=OFF -DAURAVANE_DEB_CHANGELOG=ON \
  "${launcher[@]}" >&2
cmake --build build-package -j"$(nproc)" >&2
rm -f build-package/auravane_*.deb
(cd build-package && cpack -G DEB >&2)
package=$(ls "$PWD"/build-package/auravane_*.deb)
# Any error fails the build; warnings are shown (those that remain are
# named in the README with their reasons).
lintian --fail-on error "$package" >&2
echo "$package"
