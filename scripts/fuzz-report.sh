#!/usr/bin/env bash
# Fuzzes the class report's readers with libFuzzer for a bounded time: the
# results log reader, then the key record reader, each for that long.
#   scripts/fuzz-report.sh [seconds]   (default 30)
# Builds the fuzz target with clang in its own build folder, starts from the
# committed seed corpus and exits non-zero on any crash, hang, sanitizer
# report, broken reader promise or memory past the limit.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build=build-fuzz-report

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFINGREL_BUILD_TESTS=OFF -DFINGREL_REPORT_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build "$build" --target report_reader_fuzz report_keys_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
mkdir -p "$build/artifacts"
# fuzz <target> <seed folder>
fuzz() {
  rm -rf "${corpus:?}"/*
  cp "trainer/report/fuzz/$2"/* "$corpus"/
  "$build/trainer/report/fuzz/$1" "$corpus" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$build/artifacts/$1-" -print_final_stats=1
}
fuzz report_reader_fuzz corpus
fuzz report_keys_fuzz keys-corpus
