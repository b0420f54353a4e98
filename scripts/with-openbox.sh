#!/usr/bin/env bash
# Runs a command with a private openbox window manager on the X server in
# DISPLAY (scripts/with-xvfb.sh starts one). Openbox is stopped when the
# command ends. Exit code 77 (skipped) when openbox is missing or does not start.
set -u
skip() {
  echo "################################################################" >&2
  echo "SKIPPED: $1, window-manager test not run" >&2
  echo "################################################################" >&2
  exit 77
}
command -v openbox >/dev/null 2>&1 || skip "openbox is missing"
dir=$(mktemp -d)
pid=
cleanup() {
  if [[ -n "$pid" ]]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
# A home of its own, so no user's openbox configuration or autostart is read.
HOME="$dir" XDG_CONFIG_HOME="$dir/config" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
pid=$!
# A window manager announces itself with _NET_SUPPORTING_WM_CHECK on the root.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || {
  cat "$dir/openbox.log" >&2
  skip "openbox did not start"
}
"$@"
