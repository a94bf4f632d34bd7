#!/usr/bin/env bash
# Plays one kept run back headless and compares its summary line with the
# one kept for it in summaries.txt:
#   check-kept-run.sh GAME MEDIA-FOLDER RUN-FILE SUMMARIES
# The run plays in a scratch folder whose media/ links to the media set, so
# whatever it saves never touches the set itself.
set -euo pipefail
game=$1 media=$2 run=$3 summaries=$4
name=$(basename "$run")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/media"
for file in "$media"/*; do
  [ "$(basename "$file")" = cont.tll ] || ln -s "$file" "$folder/media/"
done
expected=$(grep -F "$name " "$summaries" | head -n 1 | cut -d' ' -f2-)
if [ -z "$expected" ]; then
  echo "no summary kept for $name in $summaries" >&2
  exit 1
fi
actual=$(cd "$folder" && "$game" --replay "$run" --fast)
if [ "$actual" != "$expected" ]; then
  echo "$name plays differently now:" >&2
  echo "  kept:   $expected" >&2
  echo "  played: $actual" >&2
  echo "If the change is meant, make the runs again: scripts/make-kept-runs.sh" >&2
  exit 1
fi
