#!/usr/bin/env bash
# Runs a check script (orca_check.py and its arguments) beside a screen reader,
# the way a blind student meets the programs: a private X server with a window
# manager (scripts/with-xvfb.sh, with-openbox.sh), a private D-Bus session with
# the AT-SPI bus, a private PulseAudio with a null sink (speech-dispatcher hangs
# opening audio without a sound server), speech-dispatcher with espeak-ng, and
# Orca writing its debug log into a pipe that the check reads line by line.
# Orca refuses to start beside another Orca of the same user, so everything runs
# in a process namespace of its own where no other Orca can be seen.
# Exit code 77 (skipped) only when one of these cannot be started here.
set -u
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts
skip() {
  echo "################################################################" >&2
  echo "SKIPPED: $1, screen-reader test not run" >&2
  echo "################################################################" >&2
  exit 77
}

case "${ORCA_STAGE:-}" in
"")
  for tool in orca speech-dispatcher pulseaudio dbus-run-session unshare; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is missing"
  done
  # A namespace needs root or user namespaces; without one a second Orca of
  # this user would refuse to start, so the test would fail for no fault of ours.
  if unshare --pid --fork --mount-proc true 2>/dev/null; then
    namespace=(unshare --pid --fork --mount-proc)
  elif unshare --user --map-root-user --pid --fork --mount-proc true 2>/dev/null; then
    namespace=(unshare --user --map-root-user --pid --fork --mount-proc)
  else
    skip "no private process namespace can be made here"
  fi
  export ORCA_STAGE=desktop
  exec "${namespace[@]}" "$scripts/with-xvfb.sh" "$scripts/with-openbox.sh" dbus-run-session -- "$0" "$@"
  ;;
desktop) ;;
*) echo "run-orca.sh: unknown stage $ORCA_STAGE" >&2; exit 2 ;;
esac

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null
  done
  for p in "${pids[@]}"; do
    wait "$p" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# A home of its own: no user's Orca, speech or sound settings are read, and
# speech-dispatcher's socket lies in the private runtime folder.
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
# Orca and Qt both ask the session whether a screen reader runs.
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1

pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --load="module-native-protocol-unix" --load="module-null-sink" >"$work/pulse.log" 2>&1 &
pids+=($!)
pulse_up=""
for _ in $(seq 100); do
  pactl info >/dev/null 2>&1 && pulse_up=1 && break
  sleep 0.1
done
[[ -n "$pulse_up" ]] || { cat "$work/pulse.log" >&2; skip "PulseAudio did not start"; }

mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "pulse"
DefaultModule espeak-ng
DefaultLanguage "ru"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
CONF
speech-dispatcher --spawn --timeout 0 >"$work/speechd.log" 2>&1

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANG=C.UTF-8
mkfifo "$work/orca-debug"
export ORCA_DEBUG_PIPE=$work/orca-debug ORCA_PREFS=$work/orca-prefs
mkdir -p "$ORCA_PREFS"
python=python3
[[ -x /usr/bin/python3 ]] && python=/usr/bin/python3
"$python" "$@"
