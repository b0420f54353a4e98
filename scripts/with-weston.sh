#!/usr/bin/env bash
# Runs a command on a private Wayland desktop: weston with its headless back end
# (1024 x 768) and XWayland, in a runtime folder of its own. The command sees
# WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland and DISPLAY (the XWayland server,
# started by weston when the first X client connects). Weston is stopped and its
# folder removed when the command ends.
# Exit code 77 (skipped) when weston, its headless back end or XWayland is
# missing or does not start here.
set -u
skip() {
  echo "################################################################" >&2
  echo "SKIPPED: $1, Wayland test not run" >&2
  [[ -n "${2:-}" && -f "$2" ]] && tail -n 30 "$2" >&2
  echo "################################################################" >&2
  exit 77
}
command -v weston >/dev/null 2>&1 || skip "weston is missing"
command -v Xwayland >/dev/null 2>&1 || skip "Xwayland is missing"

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
for _ in $(seq 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$dir/weston.log" 2>/dev/null | head -n1)
  [[ -n "$display" ]] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$display" ]] || skip "weston did not start with XWayland" "$dir/weston.log"
export WAYLAND_DISPLAY="$socket"
export XDG_SESSION_TYPE=wayland
export DISPLAY="$display"
# The X connection starts XWayland; wait until it answers.
for _ in $(seq 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || skip "XWayland did not start" "$dir/weston.log"
"$@"
