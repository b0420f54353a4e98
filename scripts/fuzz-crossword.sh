#!/usr/bin/env bash
# Fuzzes the crossword file reader and the ipuz importer with libFuzzer for a
# bounded time.
#   scripts/fuzz-crossword.sh [seconds] [ipuz-seconds]   (default 60 and 45)
# Builds the fuzz targets with clang in their own build folder, starts each
# from its committed seed corpus and exits non-zero on any crash, hang,
# sanitizer report or broken round-trip property.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
ipuz_seconds="${2:-45}"
if (( ipuz_seconds > 45 )); then
  ipuz_seconds=45
fi
build=build-fuzz-crossword

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFINGREL_BUILD_TESTS=OFF -DCROSSWORD_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$build" --target crossword_reader_fuzz crossword_ipuz_fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts" "$work/crs" "$work/ipuz"
cp crossword/fuzz/corpus/* "$work/crs"/
cp crossword/fuzz/ipuz-corpus/* "$work/ipuz"/

echo "== crossword reader, ${seconds} s"
"$build/crossword/fuzz/crossword_reader_fuzz" "$work/crs" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1

echo "== ipuz importer, ${ipuz_seconds} s"
"$build/crossword/fuzz/crossword_ipuz_fuzz" "$work/ipuz" \
  -max_total_time="$ipuz_seconds" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/ipuz-" -print_final_stats=1
