#!/usr/bin/env bash
# Installs what is missing, builds the game and its media, and starts it.
# SCALE=2 (or 3) builds a media set at that scale in its own folder and runs it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
scale="${SCALE:-1}"
build="build"
if [ "$scale" != "1" ]; then
  build="build-scale$scale"
fi
cmake -S . -B "$build" -DGROVETIDE_SCALE="$scale" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
exec ./grovetide "$@"
