#!/usr/bin/env bash
# Runs the accessibility check (a11y_check.py and its arguments) the way a
# screen reader meets the programs: a private X server (scripts/with-xvfb.sh),
# a private D-Bus session and the AT-SPI bus of at-spi2-core on it.
# Exit code 77 (skipped) only when the X server, the session bus or the
# AT-SPI bus cannot be started here.
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${A11Y_INSIDE:-}" ]]; then
  if ! command -v dbus-run-session >/dev/null 2>&1; then
    echo "################################################################" >&2
    echo "SKIPPED: dbus-run-session is missing, accessibility test not run" >&2
    echo "################################################################" >&2
    exit 77
  fi
  export A11Y_INSIDE=1
  exec "$here/../../scripts/with-xvfb.sh" dbus-run-session -- "$0" "$@"
fi

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x "$candidate" ]] && launcher=$candidate && break
done
if [[ -z "$launcher" ]]; then
  echo "################################################################" >&2
  echo "SKIPPED: at-spi-bus-launcher is missing, accessibility test not run" >&2
  echo "################################################################" >&2
  exit 77
fi
# The session bus starts the AT-SPI bus (and its registry) on the first
# question for its address.
ready=""
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
if [[ -z "$ready" ]]; then
  echo "################################################################" >&2
  echo "SKIPPED: the AT-SPI bus did not start, accessibility test not run" >&2
  echo "################################################################" >&2
  exit 77
fi

# Debian's pyatspi belongs to the system's Python.
python=python3
if [[ -x /usr/bin/python3 ]]; then
  python=/usr/bin/python3
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$python" "$@"
