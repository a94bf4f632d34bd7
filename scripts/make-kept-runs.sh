#!/usr/bin/env bash
# Makes the kept winning runs again, after a change to the rules, the levels or
# the order of a frame that is meant:
#
#   scripts/make-kept-runs.sh [build-folder]        (build by default)
#
# For each of the 60 levels and the three skills the automatic player
# (grovetide_autoplay) plays the level from its start with seeds 1, 2, 3 ...
# until it wins (at most KEPT_RUN_TRIES tries, 40 by default), recording the
# winning run as tests/replays/level-NN-SKILL.rec. Each run is then played
# back with `grovetide --replay FILE --fast` and its summary line kept in
# tests/replays/summaries.txt, which the test suite checks (ctest -L replays).
# A level no seed wins is listed at the end and the script fails. Runs go
# KEPT_RUN_JOBS at a time (1 by default). Everything runs on the build's media
# set (build/media), at its scale, with no continue file.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
tries=${KEPT_RUN_TRIES:-40}
jobs=${KEPT_RUN_JOBS:-1}
out=tests/replays

cmake --build "$build" --target grovetide grovetide_autoplay media
game=$root/$build/grovetide
autoplay=$root/$build/grovetide_autoplay
media=$root/$build/media

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A program folder whose media/ links to the build's media, without any save.
program_folder() {
  local folder=$1
  mkdir -p "$folder/media"
  for file in "$media"/*; do
    [ "$(basename "$file")" = cont.tll ] || ln -s "$file" "$folder/media/"
  done
}

# Plays one level and skill until a seed wins; prints the run's file name.
win_one() {
  local level=$1 skill=$2
  local name
  name=$(printf 'level-%02d-%s.rec' "$level" "$skill")
  local folder=$work/$name
  program_folder "$folder"
  for seed in $(seq 1 "$tries"); do
    rm -f "$folder/media/cont.tll"
    if (cd "$folder" && "$autoplay" --level "$level" --skill "$skill" --seed "$seed" \
          --record "$folder/run.rec" >"$folder/result" 2>"$folder/errors"); then
      mv "$folder/run.rec" "$root/$out/$name"
      echo "$name $(cat "$folder/result")"
      return 0
    fi
  done
  echo "$name NOT WON in $tries tries" >&2
  return 1
}
export -f win_one program_folder
export work media autoplay tries root out

rm -f "$out"/level-*.rec
failed=0
for level in $(seq 1 60); do
  for skill in easy medium hard; do
    echo "$level $skill"
  done
done | xargs -P "$jobs" -n 2 bash -c 'win_one "$0" "$1"' || failed=1

# The summary of every kept run, as the tests will see it.
summaries=$out/summaries.txt
folder=$work/replay
program_folder "$folder"
: >"$summaries.new"
for run in "$out"/level-*.rec; do
  rm -f "$folder/media/cont.tll"
  line=$(cd "$folder" && "$game" --replay "$root/$run" --fast)
  echo "$(basename "$run") $line" >>"$summaries.new"
done
mv "$summaries.new" "$summaries"
echo "kept $(ls "$out"/level-*.rec | wc -l) runs; summaries in $summaries"
exit $failed
