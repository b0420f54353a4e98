#!/usr/bin/env bash
# Draws the programs' desktop icons (our own artwork) into packaging/icons/.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
font=DejaVu-Sans-Bold

# fingrel: a key cap with a Cyrillic letter on a green tile.
convert -size 256x256 xc:none \
  -fill '#00a000' -draw 'roundrectangle 8,8 248,248 40,40' \
  -fill '#f4f4f4' -stroke '#404040' -strokewidth 6 -draw 'roundrectangle 56,56 200,200 24,24' \
  -fill '#dcdcdc' -stroke none -draw 'roundrectangle 76,72 180,170 16,16' \
  -fill '#c00000' -font "$font" -pointsize 96 -gravity center -annotate +0-8 'П' \
  fingrel.png

# crossword: a small grid of white and dark cells with two letters.
convert -size 256x256 xc:none \
  -fill '#2060c0' -draw 'roundrectangle 8,8 248,248 40,40' \
  -fill white -stroke '#10305c' -strokewidth 4 \
  -draw 'rectangle 40,40 104,104' -draw 'rectangle 104,40 168,104' -draw 'rectangle 168,40 232,104' \
  -draw 'rectangle 104,104 168,168' -draw 'rectangle 104,168 168,232' \
  -fill '#10305c' -stroke none -font "$font" -pointsize 52 \
  -draw "text 56,92 'С'" -draw "text 120,156 'Л'" \
  crossword.png

# fingrel-report: a class register page with a rising bar chart.
convert -size 256x256 xc:none \
  -fill '#c07000' -draw 'roundrectangle 8,8 248,248 40,40' \
  -fill '#fbf7ee' -stroke '#5a3400' -strokewidth 5 -draw 'roundrectangle 44,32 212,224 12,12' \
  -stroke '#c8b89a' -strokewidth 3 -draw 'line 60,72 196,72' \
  -stroke none -fill '#00a000' -draw 'rectangle 68,170 92,204' -draw 'rectangle 104,140 128,204' \
  -draw 'rectangle 140,112 164,204' -fill '#c00000' -draw 'rectangle 176,86 196,204' \
  -fill '#5a3400' -font "$font" -pointsize 30 -draw "text 62,64 'Журнал'" \
  fingrel-report.png
