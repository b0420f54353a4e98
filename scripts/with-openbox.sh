#!/usr/bin/env bash
# Runs a command with a private openbox window manager on the X server in
# DISPLAY (scripts/with-xvfb.sh starts one). Openbox is stopped when the
# command ends. Exit code 77 (skipped) when openbox is missing or does not start.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/private-server.sh"
skip() { skip_run "$1, window-manager test not run"; }
command -v openbox >/dev/null 2>&1 || skip "openbox is missing"
# A home of its own, so no user's openbox configuration or autostart is read.
HOME="$dir" XDG_CONFIG_HOME="$dir/config" openbox --sm-disable >"$dir/openbox.log" 2>&1 &
pid=$!
# A window manager announces itself with _NET_SUPPORTING_WM_CHECK on the root.
announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
wait_for announced || {
  cat "$dir/openbox.log" >&2
  skip "openbox did not start"
}
"$@"
