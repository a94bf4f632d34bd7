#!/usr/bin/env bash
# Makes the kept winning runs again, after a change to the rules, the levels or
# the order of a frame that is meant:
#
#   scripts/make-kept-runs.sh [build-folder]        (build by default)
#
# For each of the 60 levels and the three skills the automatic player
# (grovetide_autoplay --keep) plays the level from its start with seeds 1, 2,
# 3 ... until it wins (at most KEPT_RUN_TRIES tries, 40 by default), recording
# the winning run as tests/replays/level-NN-SKILL.rec. Every run is then played
# back as `grovetide --replay FILE --fast` plays it and its summary line kept
# in tests/replays/summaries.txt, which the test suite checks (ctest -L
# replays). A level and skill no seed wins is named and the script fails.
# KEPT_RUN_JOBS runs go at a time (2 by default). Everything runs on the
# build's media set (build/media), at its scale, with no continue file.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tries=${KEPT_RUN_TRIES:-40}
jobs=${KEPT_RUN_JOBS:-2}
out=tests/replays

cmake --build "$build" --target grovetide grovetide_autoplay kept_runs_check media
rm -f "$out"/level-*.rec
status=0
"$build/grovetide_autoplay" --keep "$tries" --media "$build/media" --out "$out" --jobs "$jobs" || status=1
"$build/tests/kept_runs_check" "$build/media" "$out" "$jobs" --write
echo "kept $(ls "$out"/level-*.rec | wc -l) runs in $out"
exit $status
