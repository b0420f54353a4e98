#!/usr/bin/env bash
# Fails when a test name would make ctest's progress line wider than 120
# columns when the whole suite runs. ctest pads every name with dots to the
# longest one, so a single long name widens every line. A line is
#   "NNN/NNN Test #NNN: <name, dots to the longest name + 4>   Passed  999.99 sec"
#   scripts/check-test-names.sh <build folder> [columns]
set -euo pipefail
build="${1:?usage: check-test-names.sh <build folder> [columns]}"
columns="${2:-120}"
listing=$(ctest --test-dir "$build" -N)
total=$(sed -n 's/^Total Tests: *//p' <<<"$listing")
names=$(sed -n 's/^ *Test *#[0-9]*: //p' <<<"$listing")
if [[ -z "$total" || -z "$names" ]]; then
  echo "check-test-names: no tests listed in $build" >&2
  exit 1
fi
digits=${#total}
# count/total, "Test #", index, ": ", the dots' 4, "   Passed  " and " 999.99 sec"
fixed=$((2 * digits + 2 + 6 + digits + 2 + 4 + 11 + 10))
longest=$((columns - fixed))
status=0
while IFS= read -r name; do
  if ((${#name} > longest)); then
    echo "check-test-names: ${#name} characters, at most $longest fit: $name" >&2
    status=1
  fi
done <<<"$names"
((status == 0)) && echo "check-test-names: $(wc -l <<<"$names") names, each at most $longest characters"
exit $status
