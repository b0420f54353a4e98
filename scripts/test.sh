#!/usr/bin/env bash
# Installs what is missing, builds the project twice (warnings as errors, then
# with AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
jobs=$(nproc)
status=0
for preset in ci asan; do
  echo "==== build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "==== tests: $preset"
  if ! ctest --preset "$preset" -j "$jobs"; then
    status=1
  fi
done
# The crossword file reader under libFuzzer, for a bounded time.
if [[ -f scripts/fuzz-crossword.sh ]]; then
  echo "==== fuzz: crossword reader"
  bash scripts/fuzz-crossword.sh "${FUZZ_SECONDS:-60}" || status=1
fi
exit $status
