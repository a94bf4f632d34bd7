#!/usr/bin/env bash
# The installed game: `cmake --install` into a private prefix, the tree it
# lays down, and the launcher run as two different players: each gets a media
# folder of links to the (read-only) installed files, and a game quit through
# the quit question leaves its continue file there, as a real file.
E2E_NAME="${E2E_NAME:-install}"
source "$(dirname "$0")/lib.sh"

prepare_media
PREFIX="$WORK/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || fail "cmake --install failed: $(cat "$WORK/install.log")"

# ---- the installed tree --------------------------------------------------
LAUNCHER="$PREFIX/bin/grovetide"
INSTALLED="$PREFIX/share/grovetide/media"
DESKTOP="$PREFIX/share/applications/grovetide.desktop"
ICONS="$PREFIX/share/icons/hicolor"
[ -x "$LAUNCHER" ] || fail "no launcher at $LAUNCHER"
[ -x "$PREFIX/libexec/grovetide/grovetide" ] || fail "no game under libexec"
# The build's media as they are, but for the player's own files a developer's
# play left there (packaging/player-files.txt).
source "$(dirname "$0")/../../scripts/lib/player-files.sh"
leave_out=(-x .generated)
while IFS= read -r pattern; do leave_out+=(-x "$pattern"); done < <(player_file_patterns)
diff -r "${leave_out[@]}" "$BUILD/media" "$INSTALLED" >"$WORK/media.diff" ||
    fail "the installed media differ from the build's: $(head "$WORK/media.diff")"
[ ! -e "$INSTALLED/cont.tll" ] || fail "a continue file was installed"

grep -qx "Exec=$LAUNCHER" "$DESKTOP" || fail "the menu entry does not start $LAUNCHER"
grep -qx "Icon=grovetide" "$DESKTOP" || fail "the menu entry names no icon"
grep -qx "Type=Application" "$DESKTOP" || fail "the menu entry is no application"
desktop-file-validate "$DESKTOP" >"$WORK/desktop.log" 2>&1 || fail "the menu entry is not valid: $(cat "$WORK/desktop.log")"
# The icons: PNGs of their folders' sizes (the signature, then the IHDR width
# and height), and a scalable one.
for size in 48 64 128 256; do
    icon="$ICONS/${size}x${size}/apps/grovetide.png"
    [ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
    [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //')" = "$size $size" ] ||
        fail "$icon is not $size x $size"
done
grep -q '<svg' "$ICONS/scalable/apps/grovetide.svg" || fail "no scalable icon"
grep -q '<launchable type="desktop-id">grovetide.desktop</launchable>' \
    "$PREFIX/share/metainfo/org.grovetide.grovetide.metainfo.xml" || fail "no AppStream metainfo naming the menu entry"
grep -q '^\.SH OPTIONS' "$PREFIX/share/man/man6/grovetide.6" || fail "no man page"

# Nobody may write into the installed tree from here on.
chmod -R a-w "$PREFIX"

# ---- first player: XDG_DATA_HOME ----------------------------------------
export HOME="$WORK/home-one"
export XDG_DATA_HOME="$WORK/data-one"
mkdir -p "$HOME"
OWN="$XDG_DATA_HOME/grovetide/media"
"$LAUNCHER" --help | grep -q -- "--scale" || fail "the launcher's --help printed no options"
[ ! -e "$XDG_DATA_HOME/grovetide" ] || fail "--help made a folder for the player"
start_x
start_game "$LAUNCHER" --scale "$SCALE"
settle
shot "installed-sound-question"
[ -d "$OWN" ] || fail "the launcher made no media folder in $OWN"
for file in "$INSTALLED"/*; do
    link="$OWN/$(basename "$file")"
    [ -L "$link" ] || fail "$link is not a link"
    [ "$(readlink -f "$link")" = "$(readlink -f "$file")" ] || fail "$link does not lead to $file"
done

press Return             # "Enable Sound?" "Yes"
press Return             # "New game"
press Return             # "medium"
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return       # level 1
open_quit_question
answer_yes_and_wait_for_save "$OWN/cont.tll"
[ -f "$OWN/cont.tll" ] && [ ! -L "$OWN/cont.tll" ] || fail "the continue file is not a file of the player's own"
check_continue_file "$OWN/cont.tll"
[ ! -e "$INSTALLED/cont.tll" ] || fail "the game wrote into the installed media"
press Down Down Down Down  # "Exit"
xdotool key Return
expect_exit 0
if grep -q "Couldn't" "$WORK/game.err"; then fail "the installed game missed files: $(cat "$WORK/game.err")"; fi

# ---- second player: the default folder under HOME -----------------------
export HOME="$WORK/home-two"
unset XDG_DATA_HOME
mkdir -p "$HOME"
start_game "$LAUNCHER" --scale "$SCALE"
settle
[ -L "$HOME/.local/share/grovetide/media/gfx.def" ] || fail "no media folder under $HOME/.local/share/grovetide"
[ ! -e "$HOME/.local/share/grovetide/media/cont.tll" ] || fail "the second player sees the first one's game"
# Closing the window while the sound question waits ends the game as well.
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0

# ---- files named on the command line: the player's folder ---------------
# The launcher runs the game in the player's media folder's parent, yet a
# relative --replay or --record path means the folder the command was run in,
# as it does for build/grovetide.
PLAYER_HOME="$HOME/.local/share/grovetide"
mkdir -p "$WORK/runs"
cp "$SOURCE/tests/replays/level-01-easy.rec" "$WORK/runs/"
kept=$(sed -n 's/^level-01-easy\.rec //p' "$SOURCE/tests/replays/summaries.txt")
for place in "$WORK/runs:level-01-easy.rec" "$WORK:runs/level-01-easy.rec" "$WORK/runs/sub:../level-01-easy.rec"; do
    folder=${place%%:*} file=${place#*:}
    mkdir -p "$folder"
    line=$(cd "$folder" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$LAUNCHER" --replay "$file" --fast 2>"$WORK/replay.err") ||
        fail "grovetide --replay $file --fast in $folder: $(cat "$WORK/replay.err")"
    [ "$line" = "$kept" ] || fail "grovetide --replay $file --fast in $folder printed '$line', expected '$kept'"
done
log "kept run replayed by relative paths"

# A session recorded by a relative name lands in the folder it was started in.
start_game "$LAUNCHER" --scale "$SCALE" --record new.rec --level 1 --seed 5
wait_file "$WORK/new.rec.part"
# A second of play: the recording notes it ("at 25") when it flushes.
limit=$(deadline)
until grep -q '^at ' "$WORK/new.rec.part"; do
    before "$limit" || fail "$WORK/new.rec.part shows no second of play"
    sleep 0.2
done
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0
[ -f "$WORK/new.rec" ] || fail "--record new.rec wrote no $WORK/new.rec: $(ls "$WORK")"
found=$(find "$PLAYER_HOME" -name 'new.rec*')
[ -z "$found" ] || fail "--record new.rec wrote into the player's media folder: $found"
tail -n 1 "$WORK/new.rec" | grep -q '^end [0-9]' || fail "new.rec does not end with its end line"
line=$(cd "$WORK" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$LAUNCHER" --replay new.rec --fast 2>"$WORK/replay.err") ||
    fail "grovetide --replay new.rec --fast: $(cat "$WORK/replay.err")"
case $line in frames\ *) ;; *) fail "grovetide --replay new.rec --fast printed '$line'" ;; esac
log "recorded by a relative name and played back: $line"

log "passed"
