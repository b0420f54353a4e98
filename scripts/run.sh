#!/usr/bin/env bash
# Installs what is missing, builds one of the programs and starts it:
#   scripts/run.sh [ARGS...]                    the typing trainer
#   scripts/run.sh crossword [ARGS...]          the crossword player and editor
#   scripts/run.sh fingrel-report [ARGS...]     «Журнал класса», the class report
set -euo pipefail
cd "$(dirname "$0")/.."
program=fingrel
path=build/release/trainer/app/fingrel
case "${1:-}" in
  crossword) program=crossword path=build/release/crossword/app/crossword; shift ;;
  fingrel-report) program=fingrel-report path=build/release/trainer/report/app/fingrel-report; shift ;;
esac
bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target "$program"
exec "$path" "$@"
