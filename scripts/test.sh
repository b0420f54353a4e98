#!/usr/bin/env bash
# Installs what is missing, fuzzes the crossword reader and the ipuz importer for a bounded time, then
# builds the project twice (warnings as errors, then with AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test of each build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
jobs=$(nproc)
status=0

if [[ -f scripts/fuzz-crossword.sh ]]; then
  echo "==== fuzz: crossword reader and ipuz importer"
  bash scripts/fuzz-crossword.sh "${FUZZ_SECONDS:-60}" || status=1
fi

for preset in ci asan; do
  echo "==== build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "==== tests: $preset"
  if ! ctest --preset "$preset" -j "$jobs"; then
    status=1
  fi
done
exit $status
