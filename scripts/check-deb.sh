#!/usr/bin/env bash
# Checks the Debian package as a school receives it:
#   - lintian finds nothing in the .deb at its default level (no error, no
#     warning; the overrides in debian/ say why), appstreamcli validates the
#     installed metainfo files, and man finds nothing to warn about in the
#     manual pages (these run on this machine);
#   - it installs into a fresh, minimal Debian (bookworm by default) with
#     "apt install ./file.deb", and from inside that system apt brought in
#     everything the programs need:
#   - no library of the programs or of the Qt plugins they load is missing;
#   - the font faces the windows ask for are there;
#   - crossword-password stores a hash (libsodium and the settings file work);
#   - crossword-generate makes a crossword of the installed list of words;
#   - the trainer links neither Qt Multimedia, Qt Network, PulseAudio nor
#     CUPS, and libpulse-simple.so.0 and libcups.so.2, which it opens at run
#     time, are there;
#   - Qt's Russian translations are there;
#   - the crossword's help lookup finds the installed students' and teacher's
#     HTML pages;
#   - every program answers --help and --version (in Russian under a Russian
#     locale) and refuses an unknown option;
#   - the three programs start offscreen, and on an X server from the Exec line
#     of their desktop entries, and show a window.
# With --build the package is first built there from this source tree, as
# Debian builds it ("apt-get build-dep ./", then "dpkg-buildpackage -us -uc
# -b", which runs the tests that need no display), and the display tests of
# that build run there too, on Xvfb; the .deb it made is then installed into a
# second fresh system and checked as above.
# Needs root, debootstrap and a reachable Debian mirror; takes a few minutes
# (with --build, as long as a build of everything on that system).
#
# Usage: scripts/check-deb.sh [--release NAME] [--build] [file.deb]
#   --release NAME  the Debian release to try: bookworm (12, the default) or
#                   trixie (13)
#   --build         build the package in that release first (no file.deb then)
#   file.deb        default: the .deb that scripts/make-deb.sh left in build-deb/
#   MIRROR=<url>    the Debian mirror (default: the first source of apt that
#                   serves bookworm)
#   CACHE=<folder>  keep the downloaded minimal system there as
#                   <release>-minbase.tgz and use it again the next time
#   JOBS=<n>        parallel jobs of the build (default 2)
#   KEEP=1          leave the unpacked systems in place for a look afterwards
set -euo pipefail
cd "$(dirname "$0")/.."
source_tree=$(pwd)

release=bookworm
build=0
deb=
while (($#)); do
  case "$1" in
    --release) release=${2:?--release needs a name}; shift 2 ;;
    --release=*) release=${1#--release=}; shift ;;
    --build) build=1; shift ;;
    -h | --help) sed -n '2,/^set -euo/{/^set -euo/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;;
    -*) echo "check-deb: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) deb=$1; shift ;;
  esac
done
case "$release" in
  bookworm | trixie) ;;
  *) echo "check-deb: release $release is not one of those tried: bookworm, trixie" >&2; exit 2 ;;
esac
if ((build)); then
  [[ -z "$deb" ]] || { echo "check-deb: --build makes its own .deb; give no file" >&2; exit 2; }
else
  deb=${deb:-$(ls build-deb/*_"$(dpkg --print-architecture)".deb 2>/dev/null | grep -v -- -dbgsym_ | head -n 1 || true)}
  [[ -n "$deb" && -f "$deb" ]] || { echo "check-deb: no .deb given or found; run scripts/make-deb.sh first" >&2; exit 2; }
  deb=$(realpath "$deb")
fi
[[ $(id -u) -eq 0 ]] || { echo "check-deb: needs root (debootstrap, chroot)" >&2; exit 2; }
for tool in debootstrap lintian appstreamcli man; do
  command -v "$tool" >/dev/null || { echo "check-deb: $tool is missing; run scripts/bootstrap.sh" >&2; exit 2; }
done

# The first source of apt that serves bookworm itself (not -security/-updates);
# the same mirror serves the other releases.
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

roots=()
work=$(mktemp -d -t check-deb.XXXXXX)
release_root() {
  local root=$1 p
  # Processes still running inside the test system are ours: end them.
  for p in /proc/[0-9]*; do
    [[ "$(readlink "$p/root" 2>/dev/null)" == "$root" ]] && kill -9 "${p#/proc/}" 2>/dev/null
  done
  mountpoint -q "$root/proc" && umount "$root/proc"
  mountpoint -q "$root/dev/shm" && umount "$root/dev/shm"
  mountpoint -q "$root" && umount "$root"
  if findmnt -rn -o TARGET | grep -q -F "$root"; then
    echo "check-deb: something is still mounted under $root; not deleting it" >&2
    return 1
  fi
  if [[ "${KEEP:-0}" == 1 ]]; then
    echo "check-deb: the test system stays in $root" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
cleanup() {
  local r kept=0
  for r in "${roots[@]}"; do release_root "$r" || kept=1; done
  ((kept)) || [[ "${KEEP:-0}" == 1 ]] || rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# A fresh minimal system of the release in the folder $1, with /proc and
# /dev/shm mounted.
new_root() {
  local root=$1 tarball= log="$work/debootstrap.log"
  mkdir -p "$root" && chmod 755 "$root" # apt downloads as the _apt user
  roots+=("$root")
  if [[ -n "${CACHE:-}" ]]; then
    mkdir -p "$CACHE"
    tarball=$(realpath "$CACHE")/$release-minbase.tgz
    if [[ ! -s "$tarball" ]]; then
      echo "check-deb: downloading a minimal $release into $tarball"
      debootstrap --variant=minbase --make-tarball="$tarball" "$release" "$work/tarball" "$mirror" >"$log" 2>&1 \
        || { tail -n 20 "$log" >&2; rm -f "$tarball"; exit 1; }
      rm -rf "$work/tarball"
    fi
  fi
  echo "check-deb: debootstrap $release (minbase) from $mirror into $root"
  debootstrap --variant=minbase ${tarball:+--unpack-tarball="$tarball"} "$release" "$root" "$mirror" >"$log" 2>&1 \
    || { tail -n 20 "$log" >&2; exit 1; }
  printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$release" "$mirror" "$release" >"$root/etc/apt/sources.list"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # The system's folder is a mount of its own, so that inside it / is one:
  # the screen-reader test makes a private process namespace with its own
  # /proc (unshare --mount-proc), which needs that.
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mkdir -p "$root/dev/shm" && mount -t tmpfs shm "$root/dev/shm"
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin apt-get update -qq
}
in_root() {
  local root=$1; shift
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"
}

if ((build)); then
  broot="$work/build-root"
  new_root "$broot"
  package=$(dpkg-parsechangelog -S Source)
  version=$(dpkg-parsechangelog -S Version)
  # As on Debian's build machines, the tree is in a folder every user can
  # enter: the cases that run as the user nobody need that.
  src="/build/src/$package-$version"
  mkdir -p "$broot$src" && chmod 755 "$broot/build" "$broot/build/src"
  git ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done \
    | tar --null -T - -cf - | tar -xf - -C "$broot$src"
  echo "check-deb: apt-get build-dep ./ in $release"
  in_root "$broot" sh -c "cd $src && apt-get build-dep -y ./" >"$work/build-dep.log" 2>&1 \
    || { tail -n 30 "$work/build-dep.log" >&2; exit 1; }
  echo "check-deb: dpkg-buildpackage -us -uc -b in $release (the log: build.log beside the .deb)"
  mkdir -p build-deb
  if ! in_root "$broot" sh -c "cd $src && DEB_BUILD_OPTIONS=parallel=${JOBS:-2} dpkg-buildpackage -us -uc -b" \
    >"build-deb/build-$release.log" 2>&1; then
    tail -n 60 "build-deb/build-$release.log" >&2
    exit 1
  fi
  echo "check-deb: the display tests of that build, on Xvfb, in $release"
  mapfile -t tools < <(bash scripts/bootstrap.sh --list test)
  in_root "$broot" apt-get install -y -qq --no-install-recommends "${tools[@]}" >"$work/tools.log" 2>&1 \
    || { tail -n 30 "$work/tools.log" >&2; exit 1; }
  # A skipped display test is a failure here: every tool it needs is installed.
  if ! in_root "$broot" sh -c "cd $src/obj-* && HOME=/root XDG_RUNTIME_DIR=/tmp/run && mkdir -p -m 700 \$XDG_RUNTIME_DIR \
      && export HOME XDG_RUNTIME_DIR && ctest -L '^display\$' -j ${JOBS:-2} --output-on-failure --no-tests=error" \
      >"build-deb/display-tests-$release.log" 2>&1 \
    || grep -q -E 'Not Run|Skipped' "build-deb/display-tests-$release.log"; then
    grep -E 'tests passed|\*\*\*|Failed|Skipped|Not Run' "build-deb/display-tests-$release.log" >&2
    echo "check-deb: display tests failed or were skipped; all of it is in build-deb/display-tests-$release.log" >&2
    exit 1
  fi
  grep -E 'tests passed' "build-deb/display-tests-$release.log"
  mkdir -p "build-deb/$release"
  cp "$broot/build/src/"*.deb "build-deb/$release/"
  deb=$(realpath "build-deb/$release/${package}_${version}_$(dpkg --print-architecture).deb")
  release_root "$broot"
  roots=()
fi

# The source package of this tree, for lintian's checks of debian/.
package=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
mkdir -p "$work/source/$package-$version"
git ls-files -z --cached --others --exclude-standard \
  | while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done \
  | tar --null -T - -cf - | tar -xf - -C "$work/source/$package-$version"
(cd "$work/source" && dpkg-source -b "$package-$version" >/dev/null)
echo "check-deb: lintian $(basename "$deb") ${package}_$version.dsc"
# lintian's remark on running as root is no finding.
lintian_out=$(lintian "$deb" "$work/source/${package}_$version.dsc" 2>&1 \
  | grep -v '^running with root privileges is not recommended!$' || true)
if [[ -n "$lintian_out" ]]; then
  printf '%s\n' "$lintian_out" >&2
  echo "check-deb: lintian has findings" >&2
  exit 1
fi
echo "  ok    lintian finds nothing"

unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"
metainfo=("$unpacked"/usr/share/metainfo/*.metainfo.xml)
[[ -e "${metainfo[0]}" ]] || { echo "check-deb: the package has no AppStream metainfo" >&2; exit 1; }
echo "check-deb: appstreamcli validate --no-net ($(cd "$unpacked/usr/share/metainfo" && echo *.xml))"
# Any finding (error, warning or information) fails the check.
if ! appstream_out=$(appstreamcli validate --no-net "${metainfo[@]}" 2>&1) \
  || grep -q -E '^[[:space:]]+[EWI]:' <<<"$appstream_out"; then
  printf '%s\n' "$appstream_out" >&2
  echo "check-deb: appstreamcli has findings" >&2
  exit 1
fi
echo "  ok    appstreamcli: $(tail -n 1 <<<"$appstream_out")"
echo "check-deb: man --warnings -l"
for program in fingrel crossword fingrel-report crossword-password crossword-generate; do
  page="$unpacked/usr/share/man/man1/$program.1.gz"
  [[ -s "$page" ]] || { echo "check-deb: no manual page for $program" >&2; exit 1; }
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || { printf '%s\n' "$warnings" >&2; echo "check-deb: man warns about $program.1" >&2; exit 1; }
  echo "  ok    $program.1"
done

root="$work/$release-root"
new_root "$root"
cp "$deb" "$root/root/"

echo "check-deb: apt install ./$(basename "$deb")"
before=$(in_root "$root" dpkg-query -W -f='${Package}\n' | wc -l)
in_root "$root" sh -c "cd /root && apt install -y ./$(basename "$deb")" >"$root/root/apt.log" 2>&1 \
  || { tail -n 30 "$root/root/apt.log" >&2; exit 1; }
after=$(in_root "$root" dpkg-query -W -f='${Package}\n' | wc -l)
echo "check-deb: installed, $((after - before)) packages added to the $before of the minimal $release"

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
for f in /usr/bin/fingrel /usr/bin/crossword /usr/bin/crossword-password /usr/bin/crossword-generate \
  /usr/bin/fingrel-report $plugins; do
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

echo "check-deb: crossword-generate"
words=/usr/share/crossword/samples/school-words.txt
if out=$(crossword-generate "$words" /root/generated.crs 2>/root/generate.log) \
  && echo "$out" | grep -q '^placed 12/12  crossings/word [0-9.]*  pieces 1  stray 0 ' && [ -s /root/generated.crs ]; then
  pass "crossword-generate $words: $out"
else
  fail "crossword-generate $words: $out $(cat /root/generate.log)"
fi

echo "check-deb: --help, --version and an unknown option"
for program in fingrel crossword fingrel-report crossword-password crossword-generate; do
  if out=$(env -u DISPLAY "$program" --help 2>&1) && echo "$out" | grep -q -- '--version'; then
    pass "$program --help"
  else
    fail "$program --help: $out"
  fi
  if out=$(env -u DISPLAY LANG=ru_RU.UTF-8 "$program" --help 2>&1) && echo "$out" | grep -q 'Использование\|использование\|Журнал класса'; then
    pass "$program --help in Russian under LANG=ru_RU.UTF-8"
  else
    fail "$program --help under LANG=ru_RU.UTF-8: $out"
  fi
  if out=$(env -u DISPLAY "$program" --version 2>&1) && [ "$out" = "$program $(dpkg-query -W -f='${Version}' fingrel-crossword)" ]; then
    pass "$program --version: $out"
  else
    fail "$program --version: $out"
  fi
  env -u DISPLAY "$program" --no-such-option >/root/option.out 2>/root/option.err
  code=$?
  if [ "$code" -eq 2 ] && [ "$(wc -l </root/option.err)" -eq 1 ] && [ ! -s /root/option.out ]; then
    pass "$program --no-such-option: exit 2, $(cat /root/option.err)"
  else
    fail "$program --no-such-option: exit $code, $(cat /root/option.out /root/option.err)"
  fi
done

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
in_root "$root" sh /root/check-inside.sh
