#!/usr/bin/env bash
# The levels' difficulty curve, measured by the automatic player: every level
# and skill played from its start with seeds 1..SEEDS (12 by default) on the
# build's media set, then the table in levels/README.md and the plot
# levels/difficulty.png made from the results (the runs' lines are left in
# BUILD/difficulty-survey.txt).
#
#   scripts/measure-difficulty.sh [seeds] [build-folder]
#
# DIFFICULTY_JOBS runs go at a time (2 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-12}
build=${2:-build}
cmake --build "$build" --target grovetide_autoplay difficulty_report media
"$build/grovetide_autoplay" --survey "$seeds" --media "$build/media" --jobs "${DIFFICULTY_JOBS:-2}" \
  >"$build/difficulty-survey.txt"
"$build/tools/difficulty_report" "$build/difficulty-survey.txt" levels/README.md levels/difficulty.png
