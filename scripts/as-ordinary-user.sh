#!/usr/bin/env bash
# Runs a GoogleTest program as the ordinary user nobody, for the cases that
# root cannot meet: root reads a file whatever its permissions say. Where the
# tests do not run as root, those cases run with the others: skipped here.
#   scripts/as-ordinary-user.sh <gtest program> [gtest arguments...]
# Fails when a selected case was skipped or none ran.
#
# The checkout may lie where nobody cannot enter (a clone in the administrator's home folder): the
# program runs as a copy in nobody's own temporary home, from that folder, and
# nothing of the checkout's permissions changes. The cases run this way make
# their files in temporary folders; a fixture in the checkout is out of reach.
set -euo pipefail
if ((EUID != 0)); then
  echo "as-ordinary-user: not root, so these cases run with the other tests" >&2
  exit 77
fi
program=$1
shift
# /tmp, which everyone may pass through, whatever TMPDIR says.
home=$(mktemp -d -p /tmp as-ordinary-user.XXXXXX)
trap 'rm -rf "$home"' EXIT
chown nobody:nogroup "$home"
chmod 700 "$home"
copy="$home/$(basename "$program")"
cp "$program" "$copy"
chown nobody:nogroup "$copy"
set +e
output=$(cd "$home" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
  env HOME="$home" TMPDIR="$home" XDG_RUNTIME_DIR="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" "$copy" "$@" 2>&1)
status=$?
set -e
printf '%s\n' "$output"
((status == 0)) || exit "$status"
if grep -q '^\[  SKIPPED \]' <<<"$output"; then
  echo "as-ordinary-user: FAIL: a case was skipped although it ran as nobody" >&2
  exit 1
fi
if ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* tests?\.' <<<"$output"; then
  echo "as-ordinary-user: FAIL: no case ran" >&2
  exit 1
fi
