#!/usr/bin/env bash
# The port's launch script keeps the player's files in one folder for every
# screen size, grovetide/saves/, with PortMaster (a stand-in control folder)
# and without it; the files an older version kept beside each media set move
# there at the first start, a set's records together with their recordings,
# and nothing is overwritten. The game is a stand-in that notes where it was
# started and with what: no emulation or display needed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
source "$here/portmaster_standin.sh"
work="$(mktemp -d /tmp/grovetide-launcher-XXXXXX)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "launcher_saves_test: $*" >&2; failures=$((failures + 1)); }
expect_file() { # path text
  [ -f "$1" ] && [ "$(cat "$1")" = "$2" ] || fail "${1#"$work"/} should hold '$2'"
}

roms="$work/roms"
gamedir="$roms/ports/grovetide"
mkdir -p "$gamedir"
cp "$top/packaging/handheld/Grovetide.sh" "$roms/ports/"
for set in 320x240 640x480; do
  mkdir -p "$gamedir/$set/media"
  echo "0 1 ${set%x*} ${set#*x}" > "$gamedir/$set/media/config.tll"
done
# What an older version left: a save and records with a recording beside the
# 640x480 set, other records beside the 320x240 one.
echo "old save" > "$gamedir/640x480/media/cont.tll"
echo "records of 640x480" > "$gamedir/640x480/media/records.tll"
echo "a recording" > "$gamedir/640x480/media/record-20261201-101500.rec"
echo "records of 320x240" > "$gamedir/320x240/media/records.tll"
echo "its recording" > "$gamedir/320x240/media/record-20261130-090000.rec"

# The stand-in game, for both architectures the script may pick.
for arch in aarch64 "$(uname -m)"; do
  cat > "$gamedir/grovetide.$arch" <<'GAME'
#!/bin/sh
echo "$PWD $*" > "${0%/*}/started"
GAME
  chmod +x "$gamedir/grovetide.$arch"
done

# With PortMaster, on a 640 x 480 screen: the older files move.
export XDG_DATA_HOME="$work/xdg"
write_control_folder "$XDG_DATA_HOME/PortMaster" "$roms" aarch64 640 480
bash "$roms/ports/Grovetide.sh" </dev/null >"$work/out.txt" 2>&1 || fail "the script failed: $(cat "$work/out.txt")"
expect_file "$gamedir/started" "$gamedir/640x480 --fullscreen --button-keys --saves $gamedir/saves"
expect_file "$gamedir/saves/cont.tll" "old save"
expect_file "$gamedir/saves/records.tll" "records of 640x480"
expect_file "$gamedir/saves/record-20261201-101500.rec" "a recording"
[ ! -e "$gamedir/640x480/media/cont.tll" ] || fail "the old save stayed beside the 640x480 set too"
# The other set's records cannot join the saved ones: they stay, whole.
expect_file "$gamedir/320x240/media/records.tll" "records of 320x240"
expect_file "$gamedir/320x240/media/record-20261130-090000.rec" "its recording"
[ ! -e "$gamedir/saves/record-20261130-090000.rec" ] || fail "a recording left its records"
grep -q "moved the saved game from 640x480/media to saves/" "$gamedir/log.txt" || fail "log.txt does not say the save moved"
grep -q "kept 320x240/media/records.tll where it is" "$gamedir/log.txt" || fail "log.txt does not say which records stayed"

# The same port on a 320 x 240 screen plays the same saves.
echo "newer save" > "$gamedir/saves/cont.tll"
write_control_folder "$XDG_DATA_HOME/PortMaster" "$roms" aarch64 320 240
bash "$roms/ports/Grovetide.sh" </dev/null >"$work/out.txt" 2>&1 || fail "the script failed: $(cat "$work/out.txt")"
expect_file "$gamedir/started" "$gamedir/320x240 --fullscreen --button-keys --saves $gamedir/saves"
expect_file "$gamedir/saves/cont.tll" "newer save"

# Without PortMaster, as the standalone zip starts: the same folder.
rm -rf "$XDG_DATA_HOME/PortMaster"
GROVETIDE_SCREEN=640x480 bash "$roms/ports/Grovetide.sh" </dev/null >"$work/out.txt" 2>&1 ||
  fail "the script failed without PortMaster: $(cat "$work/out.txt")"
expect_file "$gamedir/started" "$gamedir/640x480 --fullscreen --saves $gamedir/saves"

[ "$failures" -eq 0 ] || exit 1
echo "launcher_saves_test: passed"
