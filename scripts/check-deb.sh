#!/usr/bin/env bash
# Installs the Debian package into a fresh, minimal Debian 12 (bookworm) with
# "apt install ./file.deb" and checks from inside it that apt brought in
# everything the programs need:
#   - no library of the programs or of the Qt plugins they load is missing;
#   - the font faces the windows ask for are there;
#   - crossword-password stores a hash (libsodium and the settings file work);
#   - the trainer links neither Qt Multimedia, Qt Network, PulseAudio nor
#     CUPS, and libpulse-simple.so.0 and libcups.so.2, which it opens at run
#     time, are there;
#   - Qt's Russian translations are there;
#   - the crossword's help lookup finds the installed students' and teacher's
#     HTML pages;
#   - the three programs start offscreen, and on an X server from the Exec line
#     of their desktop entries, and show a window.
# Needs root, debootstrap and a reachable Debian mirror; takes a few minutes.
#
# Usage: scripts/check-deb.sh [file.deb]      (default: the .deb in build-deb/)
#   MIRROR=<url>  the Debian mirror (default: the first bookworm source of apt)
#   KEEP=1        leave the unpacked system in place for a look afterwards
set -euo pipefail
cd "$(dirname "$0")/.."

deb=${1:-$(ls build-deb/*.deb 2>/dev/null | head -n 1 || true)}
[[ -n "$deb" && -f "$deb" ]] || { echo "check-deb: no .deb given or found; run scripts/make-deb.sh first" >&2; exit 2; }
deb=$(realpath "$deb")
[[ $(id -u) -eq 0 ]] || { echo "check-deb: needs root (debootstrap, chroot)" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "check-deb: debootstrap is missing: apt-get install debootstrap" >&2; exit 2; }

# The first source of apt that serves bookworm itself (not -security/-updates).
find_mirror() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -r "$f" ]] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
      {
        uris = ""; types = ""; suites = ""
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^URIs:/)   { uris = $i;   sub(/^URIs:[ \t]*/, "", uris) }
          if ($i ~ /^Types:/)  { types = $i }
          if ($i ~ /^Suites:/) { suites = " " $i " " }
        }
        if (types ~ /(^|[ \t])deb([ \t]|$)/ && suites ~ /[ \t]bookworm[ \t]/ && uris != "") {
          split(uris, u, /[ \t]+/); print u[1]; exit
        }
      }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -r "$f" ]] || continue
    sed -n -E 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?([^[:space:]]+)[[:space:]]+bookworm[[:space:]].*/\2/p' "$f"
  done
}
mirror=${MIRROR:-$(find_mirror | head -n 1)}
[[ -n "$mirror" ]] || { echo "check-deb: no bookworm source in apt's lists; set MIRROR=<url>" >&2; exit 2; }

root=$(mktemp -d -t check-deb.XXXXXX)
chmod 755 "$root" # apt downloads as the _apt user
cleanup() {
  local p
  # Processes still running inside the test system are ours: end them.
  for p in /proc/[0-9]*; do
    [[ "$(readlink "$p/root" 2>/dev/null)" == "$root" ]] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  mountpoint -q "$root/proc" && umount "$root/proc"
  mountpoint -q "$root/dev/shm" && umount "$root/dev/shm"
  if findmnt -rn -o TARGET | grep -q -F "$root"; then
    echo "check-deb: something is still mounted under $root; not deleting it" >&2
    return
  fi
  if [[ "${KEEP:-0}" == 1 ]]; then
    echo "check-deb: the test system stays in $root" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

echo "check-deb: debootstrap bookworm (minbase) from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
  || { tail -n 20 "$root.debootstrap.log" >&2; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"

printf 'deb %s bookworm main\ndeb %s bookworm-updates main\n' "$mirror" "$mirror" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mkdir -p "$root/dev/shm" && mount -t tmpfs shm "$root/dev/shm"
cp "$deb" "$root/root/"

in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }

echo "check-deb: apt install ./$(basename "$deb")"
in_root apt-get update -qq
before=$(in_root dpkg-query -W -f='${Package}\n' | wc -l)
in_root sh -c "cd /root && apt install -y ./$(basename "$deb")" >"$root/root/apt.log" 2>&1 \
  || { tail -n 30 "$root/root/apt.log" >&2; exit 1; }
after=$(in_root dpkg-query -W -f='${Package}\n' | wc -l)
echo "check-deb: installed, $((after - before)) packages added to the $before of the minimal system"

# The checks run inside the test system. Tools the checks need (Xvfb,
# xwininfo) are installed only after the library and font checks, so they
# cannot hide a dependency the package forgot.
cat >"$root/root/check-inside.sh" <<'INSIDE'
set -u
failures=0
pass() { echo "  ok    $*"; }
fail() { echo "  FAIL  $*"; failures=$((failures + 1)); }

echo "check-deb: libraries"
plugins=$(ls /usr/lib/*/qt6/plugins/platforms/libqxcb.so /usr/lib/*/qt6/plugins/platforms/libqoffscreen.so \
  /usr/lib/*/qt6/plugins/printsupport/*.so /usr/lib/*/qt6/plugins/xcbglintegrations/*.so \
  /usr/lib/*/libpulse-simple.so.0 /usr/lib/*/libcups.so.2 2>/dev/null)
for f in /usr/bin/fingrel /usr/bin/crossword /usr/bin/crossword-password /usr/bin/fingrel-report $plugins; do
  missing=$(ldd "$f" 2>&1 | grep 'not found' | tr -s ' \t' ' ')
  if [ -z "$missing" ]; then pass "$f"; else fail "$f:$missing"; fi
done
for p in platforms/libqxcb.so printsupport/libcupsprintersupport.so; do
  if ls /usr/lib/*/qt6/plugins/$p >/dev/null 2>&1; then pass "plugin $p present"; else fail "plugin $p absent"; fi
done
# The trainer opens the PulseAudio simple API with dlopen for its cues, and
# CUPS when it prints.
for lib in libpulse-simple.so.0 libcups.so.2; do
  if ls /usr/lib/*/$lib >/dev/null 2>&1; then pass "$lib present"; else fail "$lib absent"; fi
done
late='libQt6(Multimedia|Network|PrintSupport)|libpulse|libcups'
if ldd /usr/bin/fingrel | grep -E -q "$late"; then
  fail "fingrel links at start what it opens later: $(ldd /usr/bin/fingrel | grep -E "$late" | tr -s ' \t' ' ')"
else
  pass "fingrel links neither Qt Multimedia, Qt Network, Qt Print Support, PulseAudio nor CUPS"
fi

echo "check-deb: fonts"
for family in "Liberation Sans" "Liberation Serif" "Liberation Mono" "Z003" "DejaVu Sans"; do
  got=$(fc-match -f '%{family}' "$family")
  case "$got" in *"$family"*) pass "$family";; *) fail "$family is matched by $got";; esac
done

echo "check-deb: files"
for f in /usr/share/crossword/samples/school.crs /usr/share/icons/hicolor/256x256/apps/fingrel.png \
         /usr/share/icons/hicolor/256x256/apps/crossword.png /usr/share/icons/hicolor/256x256/apps/fingrel-report.png \
         /usr/share/doc/fingrel-crossword/examples/fingrel.conf; do
  if [ -s "$f" ]; then pass "$f"; else fail "$f missing"; fi
done
# The crossword looks for help/<page> beside itself, then for
# ../share/crossword/help/<page> from its own folder: the students' page and
# the teacher's.
for page in crossword.html crossword-teacher.html; do
  help="$(dirname "$(command -v crossword)")/../share/crossword/help/$page"
  if [ -s "$help" ]; then pass "help page found from the program's folder: $(realpath "$help")"; else fail "no help at $help"; fi
done
# Qt's own dialogs and buttons are translated from Qt's translations folder.
if ls /usr/share/qt6/translations/qtbase_ru.qm >/dev/null 2>&1; then pass "Qt's Russian texts: /usr/share/qt6/translations/qtbase_ru.qm"; else fail "qtbase_ru.qm absent"; fi

echo "check-deb: crossword-password"
export HOME=/root/home XDG_RUNTIME_DIR=/root/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if printf 'klass7b\nklass7b\n' | crossword-password 2>/root/password.log; then
  conf="$HOME/.config/crossword/crossword.conf"
  if grep -q 'argon2id' "$conf" 2>/dev/null && ! grep -q 'klass7b' "$conf"; then
    pass "hash stored in ~/.config/crossword/crossword.conf, the password itself is not"
  else
    fail "no Argon2id hash in $conf"
  fi
else
  fail "crossword-password failed: $(cat /root/password.log)"
fi
if printf 'one\ntwo\n' | crossword-password 2>/dev/null; then fail "two different entries were accepted"; else pass "two different entries are refused"; fi

# Starts a program and passes when it is still running after a few seconds
# (and, with a window class given, once it shows a window of that class).
starts() {
  name=$1 class=$2; shift 2
  "$@" >/root/start.log 2>&1 &
  pid=$!
  shown=no
  for i in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    if [ -z "$class" ]; then
      [ "$i" -ge 20 ] && { shown=yes; break; }
    elif xwininfo -root -tree 2>/dev/null | grep -q "(\"$class\" "; then
      shown=yes; break
    fi
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null && [ "$shown" = yes ]; then
    pass "$name"
  else
    fail "$name: $(head -c 600 /root/start.log)"
  fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
}

echo "check-deb: start offscreen"
for program in fingrel crossword fingrel-report; do
  starts "$program (offscreen)" "" env QT_QPA_PLATFORM=offscreen "$program"
done

echo "check-deb: start from the desktop entries on an X server"
apt-get install -y -qq --no-install-recommends xvfb x11-utils xdotool desktop-file-utils >/root/tools.log 2>&1 || fail "test tools: $(tail -n 5 /root/tools.log)"
Xvfb :7 -screen 0 1024x768x24 -nolisten tcp >/root/xvfb.log 2>&1 &
xvfb=$!
for i in $(seq 1 50); do [ -S /tmp/.X11-unix/X7 ] && break; sleep 0.1; done
export DISPLAY=:7
for program in fingrel crossword fingrel-report; do
  entry=/usr/share/applications/$program.desktop
  command=$(sed -n 's/^Exec=//p' "$entry")
  grep -q '^Categories=.*Education;' "$entry" || fail "$entry: not in the Education category"
  grep -q '^Name\[ru\]=' "$entry" || fail "$entry: no Russian name"
  grep -q '^Comment\[ru\]=' "$entry" || fail "$entry: no Russian comment"
  problems=$(desktop-file-validate "$entry" 2>&1) || fail "$entry: $problems"
  starts "$program from $entry (Exec=$command)" "$program" sh -c "exec $command"
done

# "Справка -> Содержание..." of the editor asks for the editor's password and
# hands the installed teacher's help page to the desktop when it is given (the
# one crossword-password stored above), the students' page when the question
# is cancelled; a stand-in for xdg-open records what it was given. There is no
# window manager, so the windows sit where the program puts them: the start
# window (252 pixels wide) centred, its "создать" 123, 128 pixels into it; the
# editor 1016 pixels wide, "Справка" the third title of its menu bar.
echo "check-deb: help from the installed program"
mkdir -p /root/fakebin
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>/root/opened\n' >/root/fakebin/xdg-open
chmod +x /root/fakebin/xdg-open
rm -f /root/opened
PATH=/root/fakebin:$PATH crossword >/root/help.log 2>&1 &
crossword=$!
window_at() {
  for w in $(xdotool search --onlyvisible --class crossword 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" = "$1" ] && { echo "$X $Y"; return 0; }
  done
  return 1
}
wait_window() {
  for i in $(seq 1 50); do window_at "$1" && return 0; sleep 0.2; done
  return 1
}
if start=$(wait_window 252); then
  set -- $start
  xdotool mousemove $(($1 + 123)) $(($2 + 128)) click 1
  if editor=$(wait_window 1016); then
    set -- $editor
    # $1: what is answered to the password question; $2: the page expected.
    help_opens() {
      rm -f /root/opened
      xdotool mousemove $((editor_x + 181)) $((editor_y + 9)) click 1
      sleep 0.5
      xdotool key Down Return
      asked=no
      for i in $(seq 1 50); do
        [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "справка для учителя" ] && { asked=yes; break; }
        sleep 0.2
      done
      if [ "$asked" = no ]; then fail "«Справка → Содержание...» did not ask for the password"; return; fi
      if [ -n "$1" ]; then
        how="with the password"; xdotool type --delay 50 "$1"; xdotool key Return
      else
        how="with the password cancelled"; xdotool key Escape
      fi
      for i in $(seq 1 50); do [ -s /root/opened ] && break; sleep 0.2; done
      opened=$(cat /root/opened 2>/dev/null)
      if [ "$opened" = "file://$2" ]; then
        pass "«Справка → Содержание...» $how opens $opened"
      else
        fail "«Справка → Содержание...» $how handed over '$opened'"
      fi
    }
    editor_x=$1 editor_y=$2
    help_opens klass7b /usr/share/crossword/help/crossword-teacher.html
    help_opens "" /usr/share/crossword/help/crossword.html
  else
    fail "the editor did not open from «создать»"
  fi
else
  fail "the start window did not show: $(head -c 600 /root/help.log)"
fi
kill "$crossword" 2>/dev/null; wait "$crossword" 2>/dev/null

kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null

if [ "$failures" -eq 0 ]; then echo "check-deb: all checks passed"; else echo "check-deb: $failures check(s) failed"; fi
exit "$failures"
INSIDE
in_root sh /root/check-inside.sh
