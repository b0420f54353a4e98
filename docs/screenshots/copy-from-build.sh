#!/usr/bin/env bash
# Copies the main screens from the screenshots the end-to-end suite leaves in
# <build>/e2e-shots/ into this folder, under the names the README uses.
# Usage: docs/screenshots/copy-from-build.sh <build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
shots=${1:?usage: $0 <build folder>}/e2e-shots
[[ -d "$shots" ]] || { echo "no $shots: run the end-to-end suite in that build first" >&2; exit 1; }

# window in the suite -> file in docs/screenshots
names=(
  "Титул:fingrel-title.png"
  "Справка:fingrel-help.png"
  "Рус1:fingrel-ru1-keyboard.png"
  "Рус2:fingrel-ru2-symbols.png"
  "Рус4:fingrel-ru4-words.png"
  "Рез-Рус2:fingrel-results.png"
  "Form3:crossword-start.png"
  "Form4:crossword-editor.png"
  "Form1_errors:crossword-player-errors.png"
  "Form1_solved:crossword-player-solved.png"
  "Form2:crossword-about.png"
)
missing=0
for pair in "${names[@]}"; do
  from="$shots/${pair%%:*}.png" to="$here/${pair#*:}"
  if [[ -s "$from" ]]; then
    cp "$from" "$to"
    echo "${pair%%:*} -> ${pair#*:}"
  else
    echo "not in $shots: ${pair%%:*}.png" >&2
    missing=$((missing + 1))
  fi
done
exit $((missing > 0))
