#!/usr/bin/env bash
# The title screen as a screen reader reads it: a private D-Bus session with
# the accessibility bus, a private Xvfb, the real program with Qt's
# accessibility on, and its tree read through AT-SPI by read-title.py.
# Usage: title-atspi.sh <fingrel>. Exit code 77 (skipped) when the tools are missing.
set -u
fingrel=$1
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has the AT-SPI bindings

skip() {
  echo "SKIPPED: $1, screen reader test not run" >&2
  exit 77
}

if [[ "${FINGREL_ATSPI_SESSION:-}" != 1 ]]; then
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing"
  command -v Xvfb >/dev/null || skip "Xvfb is missing"
  [[ -x /usr/libexec/at-spi-bus-launcher && -x /usr/libexec/at-spi2-registryd ]] || skip "at-spi2-core is missing"
  "$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"
  FINGREL_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

# Inside the private session bus from here on.
dir=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$dir"
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$dir/bus.log" 2>&1 &
pids+=($!)
/usr/libexec/at-spi2-registryd >"$dir/registry.log" 2>&1 &
pids+=($!)

Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
  [[ -s "$dir/display" ]] && break
  sleep 0.1
done
[[ -s "$dir/display" ]] || { cat "$dir/xvfb.log" >&2; skip "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$dir/display")"

# The program gets a home of its own: nothing it might write lands elsewhere.
mkdir -p "$dir/home"
HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/.config" XDG_DATA_HOME="$dir/home/.local/share" \
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
  "$fingrel" >"$dir/fingrel.log" 2>&1 &
pids+=($!)

"$python" "$here/read-title.py"
status=$?
if [[ $status -ne 0 ]]; then
  echo "--- fingrel's output" >&2
  cat "$dir/fingrel.log" >&2
fi
exit $status
