#!/usr/bin/env bash
# Runs scripts/as-ordinary-user.sh on a copy of a test program that sits in
# a folder only root may enter, as in a checkout in the administrator's home: the cases run as
# nobody must still reach the program.
#   scripts/check-as-user-locked.sh <gtest program> [gtest arguments...]
set -euo pipefail
if ((EUID != 0)); then
  echo "check-as-user-locked: not root, nothing to check" >&2
  exit 77
fi
locked=$(mktemp -d)
trap 'rm -rf "$locked"' EXIT
chmod 700 "$locked"
mkdir -m 700 "$locked/checkout"
cp "$1" "$locked/checkout/"
program="$locked/checkout/$(basename "$1")"
shift
# Started from elsewhere, with the program's full path, as ctest starts it.
cd /
bash "$(dirname "$(readlink -f "$0")")/as-ordinary-user.sh" "$program" "$@"
