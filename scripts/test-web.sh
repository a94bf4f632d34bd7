#!/usr/bin/env bash
# Tests the browser build (scripts/web-build.sh makes it first):
#
#   scripts/test-web.sh            # every kept run in node, then the page in Chromium
#   scripts/test-web.sh --sample   # one level in ten at every skill, in node only
#
# The kept runs (tests/replays/) are played by the node build of the game,
# `grovetide-node.js --replay FILE --fast`, and must print exactly the lines
# of tests/replays/summaries.txt: the browser's game is the desktop's.
# The page is then served and opened in headless Chromium, which answers the
# sound question, starts a game and checks that the canvas shows the maze,
# then plays once more with a scripted standard gamepad and a finger (screenshots in
# build-web/screenshots/). JOBS=N runs N replays at a time (2).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
me="test-web.sh"
sample=0
case "${1:-}" in
  "") ;;
  --sample) sample=1 ;;
  *) echo "$me: unknown option '$1' (only --sample)" >&2; exit 2 ;;
esac
out="$top/build-web"
runs="$top/tests/replays"

"$top/scripts/web-build.sh"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# ---- the kept runs in node ---------------------------------------------------
if [ "$sample" = 1 ]; then
  files=$(cd "$runs" && ls level-[0-6]0-*.rec)
else
  files=$(cd "$runs" && ls level-*.rec)
fi
scratch="$(mktemp -d /tmp/grovetide-web-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT

# One run: its summary line, played in its own folder whose media/ links to
# the page's media set (so its saves stay there).
play() {
  local name="$1" folder="$scratch/${1%.rec}"
  mkdir -p "$folder/media"
  ln -s "$out"/media-set/* "$folder/media/"
  # The line is kept with the run's name in front, as kept_runs_check keeps it.
  (cd "$folder" && node --no-experimental-fetch "$out/grovetide-node.js" --replay "$runs/$name" --fast 2>"$folder.err" |
    tail -n 1 | sed "s|^|$name |") > "$folder.line"
}
export -f play
export scratch out runs

started=$(date +%s)
echo "$files" | xargs -P "${JOBS:-2}" -I{} bash -c 'play {}'
failed=0 count=0
for name in $files; do
  count=$((count + 1))
  expected="$(grep -F "$name " "$runs/summaries.txt")"
  actual="$(cat "$scratch/${name%.rec}.line")"
  if [ "$actual" != "$expected" ]; then
    failed=$((failed + 1))
    echo "$me: $name plays differently in node:" >&2
    echo "  kept:  $expected" >&2
    echo "  node:  ${actual:-(no line)}" >&2
    sed 's/^/  /' "$scratch/${name%.rec}.err" | head -n 5 >&2
  fi
done
echo "$me: $((count - failed)) of $count kept runs replay in node to the kept lines ($(( $(date +%s) - started )) s)"
[ "$failed" = 0 ] || exit 1
[ "$sample" = 1 ] && exit 0

# ---- the page in Chromium ------------------------------------------------------
node --experimental-websocket "$top/tests/web/page_check.mjs" "$out"
