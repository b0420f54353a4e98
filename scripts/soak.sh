#!/usr/bin/env bash
# Types into every drill screen offscreen for a long time and checks that the
# memory stays flat and every key is counted (trainer/bench/soak).
#
#   scripts/soak.sh [minutes]      (default 60)
#
# Builds the release preset, or uses the build folder in $SOAK_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-60}"
build="${SOAK_BUILD_DIR:-}"
if [[ -z "$build" ]]; then
  cmake --preset release >/dev/null
  build=build/release
fi
cmake --build "$build" --target fingrel_soak
QT_QPA_PLATFORM=offscreen exec "$build/trainer/bench/soak/fingrel_soak" --minutes "$minutes"
