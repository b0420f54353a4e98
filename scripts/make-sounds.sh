#!/usr/bin/env bash
# Regenerates the trainer's cue sounds in trainer/resources/sounds.
#
# Every file is a 16-bit PCM mono WAV at 22050 Hz, shorter than 1.5 s, and
# ends in 150 ms of digital silence: the next cue flushes what the sound
# server still holds of the one before (up to 60 ms), so the silence is what
# gets cut, not the sound.
#
# Tones are made with sox, the two spoken cues with espeak-ng (voice "ru").
# sox runs without dither and with a fixed random seed, so the same tools
# give the same bytes on every run.
#
# Usage: scripts/make-sounds.sh [output-folder]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-$root/trainer/resources/sounds}

for tool in sox espeak-ng; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "make-sounds: $tool is missing (Debian package: $tool)" >&2
    exit 1
  fi
done

mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=22050
sx() { sox -D -R -V1 "$@"; }
format=(-r "$rate" -b 16 -c 1 -e signed-integer)

# note <file> <seconds> <synth arguments...>: one mono tone at the cue's rate.
note() {
  local file=$1 length=$2
  shift 2
  sx -n "${format[@]}" "$work/$file" synth "$length" "$@"
}

# delayed <file> <seconds>: a sox pipe of <file> starting <seconds> later.
delayed() { echo "|sox -D -R -V1 $work/$1 -p pad $2"; }

# finish <input> <name> [peak dB]: level the sound (steady tones lower than
# speech and bells, so that all cues sound about as loud), fade its tail and
# add the silence.
finish() {
  sx "$1" "${format[@]}" "$out/$2" gain -n "${3:--3}" fade t 0.004 -0 0.03 pad 0 0.15
}

# welcome.wav: a soft two-note bell, G5 rising to C6, the second ringing on.
bell() {
  local f2 f3
  f2=$(awk "BEGIN { print $3 * 2 }")
  f3=$(awk "BEGIN { print $3 * 3 }")
  note "$1" "$2" sine "$3" sine "$f2" sine "$f3" remix 1v0.6,2v0.25,3v0.1 fade l 0.004 "$2" "$4"
}
bell w1.wav 0.85 784 0.8
bell w2.wav 0.8 1046.5 0.75
sx -m "$work/w1.wav" "$(delayed w2.wav 0.18)" "$work/welcome.wav"
finish "$work/welcome.wav" welcome.wav

# refused.wav: a neutral alert, two soft tones a fourth apart, falling.
note r1.wav 0.16 sine 659.3 sine 1318.5 remix - fade h 0.01 0.16 0.06
note r2.wav 0.26 sine 493.9 sine 987.8 remix - fade h 0.01 0.26 0.16
sx "$work/r1.wav" "$work/r2.wav" "$work/refused.wav"
finish "$work/refused.wav" refused.wav -5

# click.wav: a dry tick, a few milliseconds of bright noise over a high blip.
note c1.wav 0.012 whitenoise fade l 0 0.012 0.011 highpass 2500
note c2.wav 0.025 sine 3200 fade l 0 0.025 0.024 vol 0.6
sx -m "$work/c1.wav" "$work/c2.wav" "$work/click.wav"
sx "$work/click.wav" "${format[@]}" "$out/click.wav" gain -n -3 pad 0 0.15

# error.wav: a low buzz, a square wave near A2 with a little rasp, clearly
# longer and lower than the click.
note e1.wav 0.38 square 110 square 116.5 remix - lowpass 1800 fade t 0.01 0.38 0.08
sx "$work/e1.wav" "$work/error.wav"
finish "$work/error.wav" error.wav -10

# success.wav: a rising C major arpeggio, C5 E5 G5 and a held C6.
i=0
for n in C5 E5 G5; do
  note "s$i.wav" 0.13 triangle "$n" sine "$n" remix - fade h 0.005 0.13 0.04
  i=$((i + 1))
done
note s3.wav 0.45 triangle C6 sine C6 remix - fade h 0.005 0.45 0.3
sx "$work/s0.wav" "$work/s1.wav" "$work/s2.wav" "$work/s3.wav" "$work/success.wav"
finish "$work/success.wav" success.wav -6

# poor.wav: a short falling fanfare in a brassy tone, G4 F4 D4 and a long
# low B3 that sinks a little: the opposite gesture to success.wav.
i=0
for n in G4 F4 D4; do
  note "p$i.wav" 0.17 sawtooth "$n" sawtooth "$n" remix - lowpass 1400 lowpass 2500 fade t 0.01 0.17 0.05
  i=$((i + 1))
done
note p3.wav 0.55 sawtooth 246.9-233.1 sawtooth 246.9-233.1 remix - lowpass 1200 lowpass 2500 tremolo 6 30 fade t 0.01 0.55 0.35
sx "$work/p0.wav" "$work/p1.wav" "$work/p2.wav" "$work/p3.wav" "$work/poor.wav"
finish "$work/poor.wav" poor.wav -8

# speak <text> <name>: the Russian voice, leading and trailing pauses cut.
speak() {
  espeak-ng -v ru -s 145 -w "$work/spoken.wav" "$1"
  sx "$work/spoken.wav" "$work/$2" silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse
  finish "$work/$2" "$2"
}
speak "это подойдёт" accepted.wav
speak "спасибо" thanks.wav

for f in welcome accepted refused click error success poor thanks; do
  printf '%-13s %s s\n' "$f.wav" "$(soxi -D "$out/$f.wav")"
done
