#!/usr/bin/env bash
# Startup time and memory of fingrel and crossword against two typing trainers
# from Debian (tipp10, klavaro) and a bare Qt Widgets window, all in one go.
#
#   scripts/bench-startup.sh [--runs N] [--build-dir DIR] [--no-write]
#
# Installs tipp10 and klavaro when missing, builds the release preset (or uses
# an existing build given with --build-dir) and the benchmark's own programs
# (scripts/bench), then starts every program N times (default 7), each time
# under a fresh Xvfb, in turn, after one untimed warm-up round. For each start
# it takes the time from exec to the first mapped top-level window and, after
# the same settling pause for every program, the VmRSS summed over the program's
# processes. It also times crossword from "открыть" to the grid on screen.
# Prints the medians and their ratios and writes them into docs/performance.md
# (unless --no-write). Not run by CI: it installs packages.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=7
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

# ---- the peers
peers=(tipp10 klavaro)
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
cleanup() {
  [[ -n "$xpid" ]] && kill "$xpid" 2>/dev/null && wait "$xpid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/run/no-bus" NO_AT_BRIDGE=1 QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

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
# first-start settings; it is not counted.
for round in $(seq 0 "$runs"); do
  echo "bench: round $round of $runs"
  for name in "${names[@]}"; do
    start_x
    # shellcheck disable=SC2086 # a command may carry an argument
    if result=$("$probe" --settle-ms "$settle_ms" -- ${command[$name]} 2>>"$work/$name.log"); then
      ((round == 0)) || echo "$result" >>"$work/$name.txt"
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
done

# Median of column $2 of file $1.
median() {
  [[ -s "$1" ]] || { echo "-"; return; }
  local n
  n=$(wc -l <"$1")
  cut -d' ' -f"$2" "$1" | sort -g | sed -n "$(((n + 1) / 2))p"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }
mib() { awk -v k="$1" 'BEGIN { if (k == "-") print "-"; else printf "%.1f", k / 1024 }'; }
verdict() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-") print "not measured"; else print (a <= b ? "met" : "missed") }'; }

declare -A ms kib
for name in "${names[@]}"; do
  ms[$name]=$(median "$work/$name.txt" 1)
  kib[$name]=$(median "$work/$name.txt" 2)
done
open_first=$(median "$work/open.txt" 1)
open_again=$(median "$work/open.txt" 2)

declare -A label=([fingrel]="fingrel" [crossword]="crossword" [tipp10]="tipp10 (Debian)"
  [klavaro]="klavaro (Debian)" [bare]="bare Qt Widgets window" [text]="bare window with one line of text")
table="| Program | First window, ms | × bare window | × tipp10 | VmRSS, MiB | RSS × tipp10 |
|---|---|---|---|---|---|"
for name in "${names[@]}"; do
  table+="
| ${label[$name]} | ${ms[$name]} | $(ratio "${ms[$name]}" "${ms[bare]}") | $(ratio "${ms[$name]}" "${ms[tipp10]}") | $(mib "${kib[$name]}") | $(ratio "${kib[$name]}" "${kib[tipp10]}") |"
done
bare_limit=$(awk -v b="${ms[bare]}" 'BEGIN { if (b == "-") print "-"; else printf "%.1f", 1.5 * b }')
targets="| Target | Measured | |
|---|---|---|
| fingrel's first window no later than tipp10's | ${ms[fingrel]} ms vs ${ms[tipp10]} ms | $(verdict "${ms[fingrel]}" "${ms[tipp10]}") |
| fingrel's first window within 1.5 × the bare window's | ${ms[fingrel]} ms vs ${bare_limit} ms | $(verdict "${ms[fingrel]}" "$bare_limit") |
| fingrel's RSS at most tipp10's | $(mib "${kib[fingrel]}") MiB vs $(mib "${kib[tipp10]}") MiB | $(verdict "${kib[fingrel]}" "${kib[tipp10]}") |
| crossword shows a file's grid within 100 ms of choosing it | first open ${open_first} ms, later opens ${open_again} ms | $(verdict "$open_first" 100) |"

cpu=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
qt=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo "?")
machine="Measured $(date -u +%Y-%m-%d) on $cpu ($(nproc) cores), $(. /etc/os-release && echo "$PRETTY_NAME"), Qt $qt,
$runs starts of each program (medians), settling pause ${settle_ms} ms before VmRSS is read."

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
