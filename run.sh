#!/usr/bin/env bash
# Installs what is missing, builds the game and its media, and starts it.
# SCALE=2 (or 3) builds a media set at that scale (640 x 480, 960 x 720) in
# its own build folder, build-scale2 (build-scale3), and runs it from there.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
scale="${SCALE:-1}"
case "$scale" in
  [1-8]) ;;
  *) echo "run.sh: SCALE must be a whole number from 1 to 8, not '$scale'" >&2; exit 2 ;;
esac
build="build"
if [ "$scale" != "1" ]; then
  build="build-scale$scale"
fi
cmake -S . -B "$build" -DGROVETIDE_SCALE="$scale" >/dev/null
# Only what playing needs: the game and its media set (the tests are test.sh's).
cmake --build "$build" -j"$(nproc)" --target grovetide media
cd "$build"
exec ./grovetide "$@"
