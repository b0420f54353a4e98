#!/usr/bin/env bash
# Builds the optimised programs and the Debian package of all three.
# Usage: scripts/make-deb.sh [build folder]   (default: build-deb)
#   JOBS=<n>  parallel compile jobs (default: the number of processors)
# Prints the path of the .deb on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-deb}

for tool in dpkg-shlibdeps file; do
  command -v "$tool" >/dev/null || { echo "make-deb: $tool is missing; run scripts/bootstrap.sh" >&2; exit 1; }
done

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DFINGREL_BUILD_TESTS=OFF >/dev/null
jobs=${JOBS:-$(nproc)}
# Everything the package installs; cpack would otherwise build what is left
# with ninja's own job count.
cmake --build "$build" -j "$jobs"
rm -f "$build"/*.deb
(cd "$build" && CMAKE_BUILD_PARALLEL_LEVEL=$jobs cpack -G DEB >/dev/null)

deb=$(ls "$build"/*.deb)
dpkg-deb --field "$deb" Package Version Depends Recommends Suggests >&2
echo "$deb"
