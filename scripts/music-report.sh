#!/usr/bin/env bash
# The songs, rendered and measured: every module of the build's media set
# played through openmpt123, libmodplug and SDL_mixer (renders left in
# BUILD/music-report/), a spectrogram of each in docs/music/, and the three
# tables (what each song is made of, how the players agree, how far the sound
# effects stand above the music) put into the music section of
# docs/development.md between its markers.
#
#   scripts/music-report.sh [build-folder]
#
# Fails when a player complains, the players disagree, a true peak reaches
# -1 dBFS, two songs differ in loudness by more than 1 LU or an effect stands
# less than 3 LU above the music.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target music_report media
out="$build/music-report"
mkdir -p "$out" docs/music
"$build/tools/music_report/music_report" "$build/media" "$out" docs/development.md

for wav in "$out"/*.wav; do
  case "$wav" in *.modplug.wav | *.sdl.wav) continue ;; esac
  song=$(basename "$wav" .wav)
  # Both channels together, 800 by 200 pixels of plot, up to 8 kHz where
  # the instruments' character lies; -R: the same picture every time.
  sox -R "$wav" -n remix - rate 16k spectrogram -x 800 -y 200 -z 90 -t "$song" -c "" -o "docs/music/$song.png"
done

echo "music-report.sh: tables in docs/development.md, spectrograms in docs/music/, renders in $out"
