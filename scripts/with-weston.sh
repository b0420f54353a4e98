#!/usr/bin/env bash
# Runs a command on a private Wayland desktop: weston with its headless back end
# (1024 x 768) and XWayland, in a runtime folder of its own. The command sees
# WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland and DISPLAY (the XWayland server,
# started by weston when the first X client connects). Weston is stopped and its
# folder removed when the command ends.
# Exit code 77 (skipped) when weston, its headless back end or XWayland is
# missing or does not start here.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/lib/private-server.sh"
skip() { skip_run "$1, Wayland test not run" "${2:-}" tail -n 30; }
command -v weston >/dev/null 2>&1 || skip "weston is missing"
command -v Xwayland >/dev/null 2>&1 || skip "Xwayland is missing"

chmod 0700 "$dir"
cat >"$dir/weston.ini" <<CONF
[core]
xwayland=true
[shell]
panel-position=none
locking=false
CONF
export XDG_RUNTIME_DIR="$dir"
socket="wayland-fingrel-$$"
weston --backend=headless-backend.so --xwayland --socket="$socket" --width=1024 --height=768 \
  --config="$dir/weston.ini" --log="$dir/weston.log" >"$dir/weston.out" 2>&1 &
pid=$!
display=
listening() {
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$dir/weston.log" 2>/dev/null | head -n1)
  [[ -n "$display" ]]
}
wait_for listening || skip "weston did not start with XWayland" "$dir/weston.log"
export WAYLAND_DISPLAY="$socket"
export XDG_SESSION_TYPE=wayland
export DISPLAY="$display"
# The X connection starts XWayland; wait until it answers.
answers() { xdpyinfo >/dev/null 2>&1; }
wait_for answers || skip "XWayland did not start" "$dir/weston.log"
"$@"
