#!/usr/bin/env bash
# Fails when the program, or anything it links, needs at start-up what it
# opens only later: Qt Multimedia and Qt Network (never used), the PulseAudio
# libraries (opened after the first paint) or the print system (opened when a
# page is printed).
#   check-links.sh <program>
set -euo pipefail
program=$1
libraries=$(ldd "$program")
echo "$libraries"
if bad=$(grep -E 'libQt6(Multimedia|Network|PrintSupport)|libpulse|libcups' <<<"$libraries"); then
  echo "FAIL: $program links: $bad" >&2
  exit 1
fi
grep -q 'libQt6Widgets' <<<"$libraries" || { echo "FAIL: ldd shows no Qt at all; is $program a program?" >&2; exit 1; }
echo "ok: no Qt Multimedia, Qt Network, Qt Print Support, PulseAudio or CUPS among them"
