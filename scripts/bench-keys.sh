#!/usr/bin/env bash
# Key to repaint latency of the trainer's Рус2 and Рус1 screens.
#
#   scripts/bench-keys.sh [--keys N] [--build-dir DIR]
#
# Builds fingrel (the ci preset unless --build-dir names another build) and the
# probe key_latency (scripts/bench), then for each screen starts a private Xvfb
# with the us,ru layouts and the trainer in a private home, registers a student
# with a plan of 30 minutes, opens the level, presses Пуск and lets the probe
# type N keys (default 2000) through XTest, timing each until X DAMAGE reports
# the new target drawn. Prints one line per screen:
#   <screen> <keys timed> <p50 ms> <p90 ms> <p99 ms> <max ms> <keys tried while learning>
# Not run by CI; docs/performance.md keeps the figures.
set -euo pipefail
cd "$(dirname "$0")/.."

keys=2000
build=""
while (($#)); do
  case "$1" in
    --keys) keys="$2"; shift 2 ;;
    --build-dir) build="$2"; shift 2 ;;
    *) echo "usage: $0 [--keys N] [--build-dir DIR]" >&2; exit 2 ;;
  esac
done
if [[ -z "$build" ]]; then
  cmake --preset ci >/dev/null
  build=build/ci
fi
cmake --build "$build" --target fingrel
cmake -S scripts/bench -B "$build/startup-bench" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/startup-bench" --target key_latency
probe="$build/startup-bench/key_latency"

work=$(mktemp -d)
xpid=""
fpid=""
cleanup() {
  [[ -n "$fpid" ]] && kill "$fpid" 2>/dev/null && wait "$fpid" 2>/dev/null
  [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits (up to 20 s) until a window titled $1 is mapped and has the keyboard focus.
wait_focus() {
  for _ in $(seq 400); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    if [[ -n "$id" && "$(xdotool getwindowfocus 2>/dev/null || true)" == "$id" ]]; then
      return 0
    fi
    sleep 0.05
  done
  echo "bench: the window $1 never took the focus" >&2
  return 1
}

# One screen: $1 its name in the output, $2 its window title, $3 the level
# button (x y on a 1024 x 768 screen), $4 the target region for the probe.
measure() {
  local screen=$1 title=$2 level=$3 region=$4
  mkdir -p "$work/$screen/home" "$work/$screen/run"
  chmod 700 "$work/$screen/run"
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xpid=$!
  for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
  done
  [[ -s "$work/display" ]] || { echo "bench: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  setxkbmap -layout us,ru
  HOME="$work/$screen/home" XDG_RUNTIME_DIR="$work/$screen/run" XDG_DATA_HOME="$work/$screen/home/.local/share" \
    XDG_CONFIG_HOME="$work/$screen/home/.config" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb "$build/trainer/app/fingrel" >"$work/$screen.log" 2>&1 &
  fpid=$!
  wait_focus "Пальчатка"
  xdotool type --delay 30 Ivanov
  xdotool mousemove 512 310 click 1 # the minutes box
  xdotool type --delay 30 30
  # shellcheck disable=SC2086 # x and y
  xdotool mousemove $level click 1
  wait_focus "$title"
  xdotool mousemove 512 132 click 1 # Пуск
  xdotool mousemove 1020 760          # the pointer off the controls
  echo "$screen $("$probe" --window "$title" --region "$region" --keys "$keys")"
  kill "$fpid" 2>/dev/null || true
  wait "$fpid" 2>/dev/null || true
  fpid=""
  kill "$xpid" 2>/dev/null || true
  wait "$xpid" 2>/dev/null || true
  xpid=""
}

# Рус2: the display button, 1935 x 1455 twips in the middle of the screen.
measure Рус2 "Рус2" "323 438" "447,335,129,97"
# Рус1: the on-screen keyboard, 10 368 twips wide, five rows of 732 from 36 % of the height.
measure Рус1 "русский" "276 438" "166,276,691,244"
