#!/usr/bin/env bash
# Runs a check script (weak_keys_check.py and its arguments) on a private
# desktop without a screen reader: a private X server with a window manager
# (scripts/with-xvfb.sh, with-openbox.sh), a private D-Bus session with the
# AT-SPI bus on it, the session told that assistive technology is on, and a
# home of its own. The check itself listens to the AT-SPI events.
# Exit code 77 (skipped) only when one of these cannot be started here.
set -u
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
skip() {
  echo "################################################################" >&2
  echo "SKIPPED: $1, desktop test not run" >&2
  echo "################################################################" >&2
  exit 77
}

case "${DESKTOP_STAGE:-}" in
"")
  command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is missing"
  export DESKTOP_STAGE=desktop
  exec "$scripts/with-xvfb.sh" "$scripts/with-openbox.sh" dbus-run-session -- "$0" "$@"
  ;;
desktop) ;;
*) echo "run-desktop.sh: unknown stage $DESKTOP_STAGE" >&2; exit 2 ;;
esac

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A home of its own: no user's settings are read, nothing is left behind.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset XDG_CURRENT_DESKTOP

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [[ -x "$candidate" ]] && launcher=$candidate && break
done
[[ -n "$launcher" ]] || skip "at-spi-bus-launcher is missing"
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
[[ -n "$ready" ]] || skip "the AT-SPI bus did not start"
# Qt asks the session whether assistive technology is on.
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANG=C.UTF-8
# The check imports orca_check.py from the source tree; nothing is compiled into it.
export PYTHONDONTWRITEBYTECODE=1
# Debian's pyatspi belongs to the system's Python.
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
"$python" "$@"
