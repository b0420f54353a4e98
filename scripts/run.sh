#!/usr/bin/env bash
# Installs what is missing, builds the typing trainer and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target fingrel
exec build/release/trainer/app/fingrel "$@"
