#!/usr/bin/env bash
# Installs what is missing, checks the C++ formatting, fuzzes the crossword reader, the ipuz importer and the log reader for a bounded time, then
# builds the project twice (warnings as errors, then with AddressSanitizer +
# UndefinedBehaviorSanitizer) and runs every test of each build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
jobs=$(nproc)
status=0

echo "==== format"
bash scripts/check-format.sh || status=1

if [[ -f scripts/fuzz-crossword.sh ]]; then
  echo "==== fuzz: crossword reader and ipuz importer"
  bash scripts/fuzz-crossword.sh "${FUZZ_SECONDS:-60}" || status=1
fi
if [[ -f scripts/fuzz-report.sh ]]; then
  echo "==== fuzz: class report's log reader"
  bash scripts/fuzz-report.sh "$(( ${FUZZ_SECONDS:-60} < 60 ? ${FUZZ_SECONDS:-60} : 60 ))" || status=1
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
