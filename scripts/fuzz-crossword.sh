#!/usr/bin/env bash
# Fuzzes the crossword file reader with libFuzzer for a bounded time.
#   scripts/fuzz-crossword.sh [seconds]   (default 60)
# Builds the fuzz target with clang in its own build folder, starts from the
# committed seed corpus and exits non-zero on any crash, hang, sanitizer
# report or broken read-back property.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build=build-fuzz-crossword

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFINGREL_BUILD_TESTS=OFF -DCROSSWORD_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$build" --target crossword_reader_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp crossword/fuzz/corpus/* "$corpus"/
mkdir -p "$build/artifacts"
"$build/crossword/fuzz/crossword_reader_fuzz" "$corpus" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1
