#!/usr/bin/env bash
# Runs a command under a private Xvfb (1024 x 768, layouts us,ru).
# Exit code 77 (skipped) when no X server can be started here.
set -u
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v setxkbmap >/dev/null 2>&1; then
  echo "################################################################" >&2
  echo "SKIPPED: Xvfb or setxkbmap is missing, real-display test not run" >&2
  echo "################################################################" >&2
  exit 77
fi
dir=$(mktemp -d)
trap 'kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; rm -rf "$dir"' EXIT
# -displayfd lets the server pick a free display number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
for _ in $(seq 100); do
  [[ -s "$dir/display" ]] && break
  sleep 0.1
done
if [[ ! -s "$dir/display" ]]; then
  echo "################################################################" >&2
  echo "SKIPPED: Xvfb did not start, real-display test not run" >&2
  cat "$dir/xvfb.log" >&2
  echo "################################################################" >&2
  exit 77
fi
export DISPLAY=":$(head -n1 "$dir/display")"
export QT_QPA_PLATFORM=xcb
setxkbmap -display "$DISPLAY" -layout us,ru || { echo "setxkbmap failed" >&2; exit 1; }
"$@"
