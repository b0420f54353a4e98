#!/usr/bin/env bash
# Startup time and memory of fingrel and crossword against two typing trainers
# from Debian (tipp10, klavaro) and a bare Qt Widgets window, all in one go.
#
#   scripts/bench-startup.sh [--runs N] [--build-dir DIR] [--no-write]
#
# Installs tipp10 with the Qt SQLite driver it needs for its main window, and
# klavaro, when missing; builds the release preset (or uses an existing build
# given with --build-dir) and the benchmark's own programs (scripts/bench).
# tipp10 is told to skip its introduction, so its main window is what shows.
# A private sound server (PulseAudio with a null sink) runs throughout, as on
# a desktop. Every program is started N times (default 9), each time under a
# fresh Xvfb, interleaved: one start of each per round, the order reversed
# every other round, after one untimed warm-up round. For each start it takes
# the time from exec to the first mapped top-level window, to the first paint
# into it, and, after the same settling pause for every program, the VmRSS
# summed over the program's processes. The ratios to tipp10 are taken within
# each round and their median reported, so a slow moment of the machine falls
# on both sides of a ratio. It also times crossword from "открыть" to the grid
# on screen. Prints the table and writes it into docs/performance.md (unless
# --no-write). Not run by CI: it installs packages.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=9
build=""
write=1
settle_ms=1500
while (($#)); do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --build-dir) build="$2"; shift 2 ;;
    --no-write) write=0; shift ;;
    *) echo "usage: $0 [--runs N] [--build-dir DIR] [--no-write]" >&2; exit 2 ;;
  esac
done

# ---- the peers, and what tipp10 needs to show its main window
peers=(tipp10 libqt6sql6-sqlite klavaro)
missing=()
for p in "${peers[@]}"; do
  [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" == "install ok installed" ]] || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  echo "bench: installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

# ---- build
if [[ -z "$build" ]]; then
  cmake --preset release >/dev/null
  build=build/release
fi
cmake --build "$build" --target fingrel crossword crossword_open_bench
cmake -S scripts/bench -B "$build/startup-bench" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/startup-bench"
probe="$build/startup-bench/first_window"

# ---- one environment for every program: a private home, no session bus, no
# accessibility bridge, the X11 platform.
work=$(mktemp -d)
xpid=""
spid=""
cleanup() {
  [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  [[ -n "$spid" ]] && kill "$spid" 2>/dev/null && wait "$spid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/run/no-bus" NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# ---- a private sound server for the whole run: a null sink behind a socket
# of its own, so the programs find a server as on a desktop and nothing is heard.
mkdir -p "$work/pulse"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no --realtime=no \
  --high-priority=no --log-target=stderr "--load=module-null-sink sink_name=bench" \
  "--load=module-native-protocol-unix auth-anonymous=1 socket=$work/pulse/native" 2>"$work/pulse.log" &
spid=$!
for _ in $(seq 300); do
  [[ -S "$work/pulse/native" ]] && pactl --server="unix:$work/pulse/native" info >/dev/null 2>&1 && break
  sleep 0.05
done
pactl --server="unix:$work/pulse/native" info >/dev/null 2>&1 \
  || { echo "bench: the private sound server did not start" >&2; tail -n 5 "$work/pulse.log" >&2; exit 1; }
export PULSE_SERVER="unix:$work/pulse/native"

# tipp10 opens with an introduction window unless told not to.
mkdir -p "$XDG_CONFIG_HOME/TIPP10"
printf '[main]\ncheck_illustration=false\n' >"$XDG_CONFIG_HOME/TIPP10/TIPP10.conf"

start_x() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xpid=$!
  for _ in $(seq 200); do
    [[ -s "$work/display" ]] && break
    sleep 0.05
  done
  [[ -s "$work/display" ]] || { echo "bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  setxkbmap -layout us,ru 2>/dev/null || true
}

stop_x() {
  kill "$xpid" 2>/dev/null || true
  wait "$xpid" 2>/dev/null || true
  xpid=""
}

names=(fingrel crossword tipp10 klavaro bare text)
declare -A command=(
  [fingrel]="$build/trainer/app/fingrel"
  [crossword]="$build/crossword/app/crossword"
  [tipp10]="$(command -v tipp10)"
  [klavaro]="$(command -v klavaro)"
  [bare]="$build/startup-bench/bare_window"
  [text]="$build/startup-bench/bare_window --text"
)

# ---- the starts: round 0 warms the disk cache and lets the peers write their
# first-start files (tipp10 its database); it is not counted. Each result line
# is "<round> <ms to map> <ms to paint> <KiB>".
order=("${names[@]}")
for round in $(seq 0 "$runs"); do
  echo "bench: round $round of $runs: ${order[*]}"
  for name in "${order[@]}"; do
    start_x
    # shellcheck disable=SC2086 # a command may carry an argument
    if result=$("$probe" --settle-ms "$settle_ms" -- ${command[$name]} 2>>"$work/$name.log"); then
      ((round == 0)) || echo "$round $result" >>"$work/$name.txt"
    else
      echo "bench: $name did not show a window (see its log below)" >&2
      tail -n 5 "$work/$name.log" >&2
    fi
    stop_x
  done
  # crossword: "открыть" to the grid on screen, in a started program
  start_x
  if result=$("$build/crossword/bench/crossword_open_bench" --opens 3 2>>"$work/open.log"); then
    ((round == 0)) || echo "$result" >>"$work/open.txt"
  fi
  stop_x
  # the next round in the other order
  reversed=()
  for ((i = ${#order[@]} - 1; i >= 0; i--)); do reversed+=("${order[i]}"); done
  order=("${reversed[@]}")
done

# Median of column $2 of file $1.
median() {
  [[ -s "$1" ]] || { echo "-"; return; }
  local n
  n=$(wc -l <"$1")
  cut -d' ' -f"$2" "$1" | sort -g | sed -n "$(((n + 1) / 2))p"
}
# Median over the rounds of column $3 of file $1 divided by the same column of
# file $2 in the same round.
paired() {
  [[ -s "$1" && -s "$2" ]] || { echo "-"; return; }
  awk -v c="$3" 'NR == FNR { base[$1] = $c; next } ($1 in base) && base[$1] > 0 { printf "%.4f\n", $c / base[$1] }' \
    "$2" "$1" | sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else printf "%.2f", v[int((NR + 1) / 2)] }'
}
mib() { awk -v k="$1" 'BEGIN { if (k == "-") print "-"; else printf "%.1f", k / 1024 }'; }
verdict() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-") print "not measured"; else print (a <= b ? "met" : "missed") }'; }
rounds_of() { [[ -s "$1" ]] && wc -l <"$1" || echo 0; }

declare -A map paint kib
for name in "${names[@]}"; do
  map[$name]=$(median "$work/$name.txt" 2)
  paint[$name]=$(median "$work/$name.txt" 3)
  kib[$name]=$(median "$work/$name.txt" 4)
done
open_first=$(median "$work/open.txt" 1)
open_again=$(median "$work/open.txt" 2)

declare -A label=([fingrel]="fingrel" [crossword]="crossword" [tipp10]="tipp10 (Debian), main window"
  [klavaro]="klavaro (Debian)" [bare]="bare Qt Widgets window" [text]="bare window with one line of text")
tipp="$work/tipp10.txt"
table="| Program | First window, ms | First paint, ms | Window × tipp10 | Paint × tipp10 | VmRSS, MiB | RSS × tipp10 |
|---|---|---|---|---|---|---|"
for name in "${names[@]}"; do
  f="$work/$name.txt"
  table+="
| ${label[$name]} | ${map[$name]} | ${paint[$name]} | $(paired "$f" "$tipp" 2) | $(paired "$f" "$tipp" 3) | $(mib "${kib[$name]}") | $(paired "$f" "$tipp" 4) |"
done
window_ratio=$(paired "$work/fingrel.txt" "$tipp" 2)
paint_ratio=$(paired "$work/fingrel.txt" "$tipp" 3)
rss_ratio=$(paired "$work/fingrel.txt" "$tipp" 4)
targets="| Target | Measured | |
|---|---|---|
| fingrel's first window at most 0.8 × tipp10's | ${window_ratio} × (first paint ${paint_ratio} ×) | $(verdict "$window_ratio" 0.8) |
| fingrel's RSS at most 0.9 × tipp10's | ${rss_ratio} × | $(verdict "$rss_ratio" 0.9) |
| crossword shows a file's grid within 100 ms of choosing it | first open ${open_first} ms, later opens ${open_again} ms | $(verdict "$open_first" 100) |"

cpu=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo "?")
machine="Measured $(date -u +%Y-%m-%d) on $cpu ($(nproc) cores), $(. /etc/os-release && echo "$PRETTY_NAME"), Qt $qt,
$(rounds_of "$work/fingrel.txt") rounds with fingrel and $(rounds_of "$tipp") with tipp10 counted; times and RSS are medians over the
rounds, the ratios medians of the ratios within each round; settling pause ${settle_ms} ms before VmRSS is
read; a private PulseAudio with a null sink throughout."

echo
echo "$table"
echo
echo "$targets"
echo
echo "$machine"

if ((write)); then
  doc=docs/performance.md
  begin='<!-- startup-results:begin -->'
  end='<!-- startup-results:end -->'
  if ! grep -qF "$begin" "$doc"; then
    echo "bench: $doc has no $begin marker; results not written" >&2
    exit 1
  fi
  block="$begin
$table

$targets

$machine
$end"
  BLOCK="$block" awk -v b="$begin" -v e="$end" '
    $0 == b { print ENVIRON["BLOCK"]; skip = 1; next }
    $0 == e { skip = 0; next }
    !skip { print }' "$doc" >"$work/doc.md"
  cp "$work/doc.md" "$doc"
  echo "bench: results written to $doc"
fi
