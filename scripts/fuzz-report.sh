#!/usr/bin/env bash
# Fuzzes the class report's log reader with libFuzzer for a bounded time.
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
cmake --build "$build" --target report_reader_fuzz

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
cp trainer/report/fuzz/corpus/* "$corpus"/
mkdir -p "$build/artifacts"
"$build/trainer/report/fuzz/report_reader_fuzz" "$corpus" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/artifacts/" -print_final_stats=1
