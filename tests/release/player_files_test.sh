#!/usr/bin/env bash
# A release made from a media folder someone has played (as a developer's
# build/media/ is after ./run.sh) holds none of the player's own files: not
# the install (cmake's install rules for the media), not a player's folder of
# links made by the installed launcher, not the browser page's data. The
# three read the one list, packaging/player-files.txt; every name on it is
# tried, at the top of the set and in a scale folder.
#
#   player_files_test.sh SOURCE-DIR LAUNCHER   (LAUNCHER: the build's configured packaging/grovetide)
set -euo pipefail
top="$1"
launcher="$2"
source "$top/scripts/lib/player-files.sh"
work="$(mktemp -d /tmp/grovetide-player-files-XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "player_files_test: $*" >&2; failures=$((failures + 1)); }

# A played media folder: the release's files and one of each player's file.
played="$work/played"
mkdir -p "$played/scale2"
for file in config.tll data.lvl gfx.pak gfx.def scale2/config.tll scale2/gfx.pak; do echo "$file" > "$played/$file"; done
player_files=(cont.tll cont.tll.tmp records.tll records.tll.tmp record-20261201-101500.rec
              record-20261201-101500-2.rec playing.rec playing.rec.part scale2/cont.tll)
for file in "${player_files[@]}"; do echo "$file" > "$played/$file"; done
# Each name on the list is among them.
while IFS= read -r pattern; do
  found=0
  for file in "${player_files[@]}"; do
    # shellcheck disable=SC2254
    case ${file##*/} in $pattern) found=1 ;; esac
  done
  [ "$found" = 1 ] || fail "no file of the test is named like '$pattern'"
done < <(player_file_patterns)

# The release's files are all there, the player's none.
# With top-only, the scale folders are not the release's own (the launcher
# links them whole to the installed ones, which the install has cleaned).
check_release() { # folder what [top-only]
  local folder="$1" what="$2" top_only="${3:-}" file
  for file in config.tll data.lvl gfx.pak gfx.def; do
    [ -e "$folder/$file" ] || fail "$what lacks $file"
  done
  for file in "${player_files[@]}"; do
    [ -z "$top_only" ] || [ "${file%/*}" = "$file" ] || continue
    if [ -e "$folder/$file" ] || [ -L "$folder/$file" ]; then fail "$what holds the player's $file"; fi
  done
}

# ---- the install ------------------------------------------------------------
mkdir -p "$work/project"
cat > "$work/project/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.25)
project(PlayerFilesInstall NONE)
include($top/cmake/PlayerFiles.cmake)
grovetide_install_media($played share/grovetide/media)
CMAKE
cmake -S "$work/project" -B "$work/project/build" >"$work/cmake.log" 2>&1 &&
  cmake --install "$work/project/build" --prefix "$work/installed" >>"$work/cmake.log" 2>&1 ||
  { cat "$work/cmake.log" >&2; fail "the install failed"; }
check_release "$work/installed/share/grovetide/media" "the install"
[ -e "$work/installed/share/grovetide/media/scale2/gfx.pak" ] || fail "the install lacks scale2/gfx.pak"

# ---- the installed launcher -------------------------------------------------
# An installed tree laid out as the build's launcher expects, whose media hold
# the played folder (as an older install, or one made by hand, might): the
# player's folder gets links to the release's files only.
prefix="$work/prefix"
mkdir -p "$prefix/bin" "$prefix/libexec/grovetide" "$prefix/share/grovetide"
cp "$launcher" "$prefix/bin/grovetide"
cp -r "$played" "$prefix/share/grovetide/media"
printf '#!/bin/sh\nexit 0\n' > "$prefix/libexec/grovetide/grovetide"
chmod +x "$prefix/libexec/grovetide/grovetide"
XDG_DATA_HOME="$work/home" sh "$prefix/bin/grovetide" >"$work/launcher.log" 2>&1 ||
  fail "the launcher failed: $(cat "$work/launcher.log")"
check_release "$work/home/grovetide/media" "the player's folder" top-only

# ---- the browser page's data ------------------------------------------------
mkdir -p "$work/page"
copy_release_files "$played" "$work/page"
check_release "$work/page" "the page's data"

[ "$failures" -eq 0 ] || exit 1
echo "player_files_test: passed (the install, the launcher's links and the page's data)"
