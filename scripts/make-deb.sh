#!/usr/bin/env bash
# Builds the Debian package from the source package in debian/, as Debian
# builds it: a copy of the source tree (what git tracks, with the changes not
# yet committed) is built with "dpkg-buildpackage -us -uc -b", which runs
# debhelper's CMake build and the tests that need no display.
# Usage: scripts/make-deb.sh [build folder]   (default: build-deb)
#   JOBS=<n>            parallel compile jobs (default: the number of processors)
#   DEB_BUILD_OPTIONS   passed on (for example "nocheck" to leave out the tests)
# Prints the path of the .deb on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}

for tool in dpkg-buildpackage dh dpkg-checkbuilddeps; do
  command -v "$tool" >/dev/null || { echo "make-deb: $tool is missing; run scripts/bootstrap.sh" >&2; exit 1; }
done
# The build dependencies of debian/control ("apt-get build-dep ./" installs them).
dpkg-checkbuilddeps || { echo "make-deb: run scripts/bootstrap.sh or apt-get build-dep ./" >&2; exit 1; }

package=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
mkdir -p "$build"
build=$(realpath "$build")
src="$build/src/$package-$version"
rm -rf "$build/src"
rm -f "$build"/*.deb "$build"/*.ddeb "$build"/*.changes "$build"/*.buildinfo
mkdir -p "$src"
git ls-files -z --cached --others --exclude-standard \
  | while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done \
  | tar --null -T - -cf - | tar -xf - -C "$src"

jobs=${JOBS:-$(nproc)}
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$jobs"
# A compiler cache, where there is one, is used as it is.
[[ -d /usr/lib/ccache ]] && export PATH=/usr/lib/ccache:$PATH
(cd "$src" && dpkg-buildpackage -us -uc -b) >"$build/build.log" 2>&1 \
  || { tail -n 60 "$build/build.log" >&2; echo "make-deb: the build failed; all of it is in $build/build.log" >&2; exit 1; }
# dpkg-buildpackage leaves its results beside the source folder.
mv "$build/src/"*.deb "$build/src/"*.changes "$build/src/"*.buildinfo "$build/"
mv "$build/src/"*.ddeb "$build/" 2>/dev/null || true

deb="$build/${package}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
dpkg-deb --field "$deb" Package Version Depends Recommends Suggests >&2
echo "$deb"
