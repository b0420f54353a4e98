#!/usr/bin/env bash
# Regenerates the trainer's pictures in trainer/resources/images from the
# drawings in scripts/media/*.svg (all of them our own).
#
# Each drawing is rendered at its own size with rsvg-convert; the table below
# is the size every picture must have (the screens lay their controls out by
# them), and the script stops if a drawing does not match it. Letters are set
# in DejaVu Sans, so the pictures come out the same wherever that font is.
#
# Usage: scripts/make-pictures.sh [output-folder]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
src=$root/scripts/media
out=${1:-$root/trainer/resources/images}

if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "make-pictures: rsvg-convert is missing (Debian package: librsvg2-bin)" >&2
  exit 1
fi
if ! fc-list "DejaVu Sans:style=Bold" | grep -q .; then
  echo "make-pictures: the font DejaVu Sans Bold is missing (Debian package: fonts-dejavu-core)" >&2
  exit 1
fi

# name  width  height
pictures=(
  "title_banner      630  53"
  "title_image2      200 150"
  "title_picture1    200 150"
  "help_background  1024 768"
  "drill_background 1024 768"
  "ru1_background   1024 768"
  "results_good      120 120"
  "results_poor      120 120"
  "results_background 1024 768"
  "results_exit       24  24"
  "key_backspace      22  18"
  "key_system         28  25"
  "key_menu           19  23"
  "key_dot            12  23"
  "key_comma           8  16"
)

# png_size <file>: "<width>x<height>" from the PNG's header chunk.
png_size() {
  local b
  read -r -a b < <(od -An -tu1 -j16 -N8 "$1")
  ((${#b[@]} == 8)) || return 0
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

mkdir -p "$out"
for row in "${pictures[@]}"; do
  read -r name width height <<<"$row"
  rsvg-convert --format=png -o "$out/$name.png" "$src/$name.svg"
  size=$(png_size "$out/$name.png")
  if [[ "$size" != "${width}x${height}" ]]; then
    echo "make-pictures: $name.png is ${size:-unreadable}, it must be ${width}x${height}" >&2
    exit 1
  fi
  printf '%-21s %s\n' "$name.png" "$size"
done
