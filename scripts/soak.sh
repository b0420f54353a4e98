#!/usr/bin/env bash
# Types into every drill screen offscreen for a long time and checks that the
# memory stays flat and every key is counted (trainer/bench/soak).
#
#   scripts/soak.sh [minutes] [--real-sound]      (default 60)
#
# --real-sound plays the cues through the real sound port against a private
# PulseAudio with a null sink, which the soak starts itself.
# Builds the release preset, or uses the build folder in $SOAK_BUILD_DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=60
sound=()
for arg in "$@"; do
  case "$arg" in
    --real-sound) sound=(--real-sound) ;;
    *[!0-9.]* | "") echo "usage: $0 [minutes] [--real-sound]" >&2; exit 2 ;;
    *) minutes="$arg" ;;
  esac
done
build="${SOAK_BUILD_DIR:-}"
if [[ -z "$build" ]]; then
  cmake --preset release >/dev/null
  build=build/release
fi
cmake --build "$build" --target fingrel_soak
QT_QPA_PLATFORM=offscreen exec "$build/trainer/bench/soak/fingrel_soak" --minutes "$minutes" "${sound[@]}"
