#!/usr/bin/env bash
# Fails when the program, or anything it links, needs Qt Multimedia, Qt
# Network or the PulseAudio libraries at start-up.
#   check-links.sh <program>
set -euo pipefail
program=$1
libraries=$(ldd "$program")
echo "$libraries"
if bad=$(grep -E 'libQt6(Multimedia|Network)|libpulse' <<<"$libraries"); then
  echo "FAIL: $program links: $bad" >&2
  exit 1
fi
grep -q 'libQt6Widgets' <<<"$libraries" || { echo "FAIL: ldd shows no Qt at all; is $program a program?" >&2; exit 1; }
echo "ok: no Qt Multimedia, Qt Network or PulseAudio among them"
