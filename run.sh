#!/usr/bin/env bash
# Installs what is missing, builds the game and its media sets (scales 1 to 3)
# and starts it in the largest window that fits the desktop. Arguments go to
# the game: --scale 1|2|3 chooses the window size, --fullscreen starts on the
# whole screen. (SCALE=N ./run.sh is --scale N.)
set -euo pipefail
started_in=$PWD
cd "$(dirname "$0")"
./scripts/install-deps.sh
args=("$@")
if [ -n "${SCALE:-}" ]; then
  args=(--scale "$SCALE" "${args[@]}")
fi
# The files of --record and --replay are the player's, relative to the folder
# the command was run in; the game runs in build/, so their paths are made
# whole here (as the installed launcher does).
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
  case ${args[i]} in
    --record | --replay)
      i=$((i + 1))
      case ${args[i]} in /* | '') ;; *) args[i]="$started_in/${args[i]}" ;; esac ;;
  esac
done
cmake -S . -B build >/dev/null
# Only what playing needs: the game and its media (the tests are test.sh's).
cmake --build build -j"$(nproc)" --target grovetide media
cd build
exec ./grovetide "${args[@]}"
