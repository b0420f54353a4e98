#!/usr/bin/env bash
# The benchmark of «Составить из списка...»: crossword-generate against the npm
# package crossword-layout-generator on the same Russian word lists (the
# trainer's own and ru.words of Debian's klavaro), 20 lists a size of 10, 15,
# 20, 25, 30 and 40 words with fixed seeds, on two cores. Prints the table;
# --write puts it into docs/performance.md. Run by hand, not from the tests.
#
#   scripts/bench-generator.sh [--build-dir build/release] [--lists 20] [--write]
#
# Nothing is installed into the system: klavaro's package is downloaded with
# apt-get download and unpacked into a temporary folder (unless klavaro is
# installed already), the npm package goes into the same temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=build/release
lists=20
write=0
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build-dir) build_dir=$2; shift 2 ;;
    --lists) lists=$2; shift 2 ;;
    --write) write=1; shift ;;
    *) echo "usage: $0 [--build-dir DIR] [--lists N] [--write]" >&2; exit 2 ;;
  esac
done

for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "bench-generator: $tool is needed (apt-get install nodejs npm)" >&2; exit 1; }
done

if [[ ! -f "$build_dir/build.ninja" && ! -f "$build_dir/Makefile" ]]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" --target crossword-generate >/dev/null
cli=$(realpath "$build_dir/crossword/app/crossword-generate")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

words=/usr/share/klavaro/ru.words
if [[ ! -f "$words" ]]; then
  (cd "$work" && apt-get download klavaro >/dev/null 2>&1) || {
    echo "bench-generator: apt-get download klavaro failed (no network or no package lists: apt-get update)" >&2
    exit 1
  }
  dpkg-deb -x "$work"/klavaro_*.deb "$work/klavaro"
  words="$work/klavaro/usr/share/klavaro/ru.words"
fi

(cd "$work" && npm init -y >/dev/null && npm install --no-audit --no-fund --silent crossword-layout-generator >/dev/null)
npm_dir="$work/node_modules/crossword-layout-generator"
echo "crossword-layout-generator $(node -p "require('$npm_dir/package.json').version"), klavaro $(basename "$(dirname "$words")")/ru.words: $(wc -l <"$words") lines" >&2

# Two cores, as the goal is stated; each generator runs on one at a time.
pin=()
if command -v taskset >/dev/null && [[ $(nproc) -ge 2 ]]; then
  pin=(taskset -c 0,1)
fi
"${pin[@]}" node scripts/bench/generator-bench.mjs --cli "$cli" --npm "$npm_dir" \
  --trainer trainer/core/WordLists.cpp --klavaro "$words" --work "$work/lists" --lists "$lists" \
  --markdown "$work/table.md"

if [[ $write -eq 1 ]]; then
  node -e '
    const fs = require("fs");
    const [doc, table] = process.argv.slice(1);
    const text = fs.readFileSync(doc, "utf8");
    const begin = "<!-- generator-results:begin -->", end = "<!-- generator-results:end -->";
    const a = text.indexOf(begin), b = text.indexOf(end);
    if (a < 0 || b < 0) { console.error("bench-generator: no generator-results markers in " + doc); process.exit(1); }
    fs.writeFileSync(doc, text.slice(0, a + begin.length) + "\n" + fs.readFileSync(table, "utf8") + text.slice(b));
  ' docs/performance.md "$work/table.md"
  echo "bench-generator: docs/performance.md updated" >&2
fi
