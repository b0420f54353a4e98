#!/usr/bin/env bash
# Writes the committed corpus of broken crossword files into
# crossword/tests/data/broken/. The files are small; the large, the
# unreadable and the folder cases are made by the tests themselves.
# Running it again gives the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
out=crossword/tests/data/broken
mkdir -p "$out"
export LC_ALL=C

# Windows-1251 bytes of the few letters used below.
k=$'\xea' o=$'\xee' t=$'\xf2' ya=$'\xff' v=$'\xe2' g=$'\xe3' a=$'\xe0' b=$'\xe1' d=$'\xe4'
# "1. Домашнее животное." and "2. Вторая строка." in Windows-1251.
q1=$'1. \xc4\xee\xec\xe0\xf8\xed\xe5\xe5 \xe6\xe8\xe2\xee\xf2\xed\xee\xe5.'
q2=$'2. \xc2\xf2\xee\xf0\xe0\xff \xf1\xf2\xf0\xee\xea\xe0.'

# One record line per position 0..count-1; the word "кот" across row 1 from
# column 2 (positions 22, 23, 24), number 1 on its first letter.
records() {
    local count=$1 eol=$2 i
    for ((i = 0; i < count; i++)); do
        case $i in
            22) printf '"%s","1"%s' "$k" "$eol" ;;
            23) printf '"%s",""%s' "$o" "$eol" ;;
            24) printf '"%s",""%s' "$t" "$eol" ;;
            *) printf '"",""%s' "$eol" ;;
        esac
    done
}

: >"$out/empty.crs"

# 4 KiB of noise from a fixed linear congruential sequence.
awk 'BEGIN { x = 12345; for (i = 0; i < 4096; i++) { x = (x * 1103515245 + 12345) % 2147483648;
     printf "%c", int(x / 65536) % 256 } }' >"$out/noise.crs"

{ records 400 $'\n'; printf '%s\n%s\n' "$q1" "$q2"; } >"$out/lf-only.crs"

# Position 50 opens a quote that no later byte closes.
{ records 50 $'\r\n'; printf '"%s,12\r\n' "$k"; for ((i = 51; i < 400; i++)); do printf ',\r\n'; done; } \
    >"$out/unterminated-quote.crs"

# The last record has its letter but not its number.
{ records 399 $'\r\n'; printf '"%s"\r\n' "$ya"; } >"$out/799-fields.crs"
# The same, with questions after it.
{ records 399 $'\r\n'; printf '"%s"\r\n%s\r\n%s\r\n' "$ya" "$q1" "$q2"; } >"$out/799-fields-and-questions.crs"

# Quotes where they do not belong: a quoted field ends at its second quote,
# an unquoted field keeps its quotes, spaces around quoted fields go.
{
    printf '"%s"%s","1"\r\n' "$a" "$b"
    printf '%s"%s,2\r\n' "$v" "$g"
    printf '"""",""""\r\n'
    printf '"%s" , "3" \r\n' "$d"
    for ((i = 4; i < 400; i++)); do printf '"",""\r\n'; done
    printf '%s "%s", %s\r\n' "$q1" "$k" "$o"
} >"$out/quotes-inside.crs"

# 0x00 and 0x98 (a byte Windows-1251 has no character for) in cells and questions.
{
    printf '"\x00","1"\r\n'
    printf '"\x98",""\r\n'
    printf '"%s\x00%s","2"\r\n' "$k" "$o"
    for ((i = 3; i < 400; i++)); do printf '"",""\r\n'; done
    printf '%s\x00\x98\r\n' "$q1"
} >"$out/nul-and-98.crs"

# A complete grid with nothing after the last record line.
records 400 $'\r\n' >"$out/no-questions.crs"
