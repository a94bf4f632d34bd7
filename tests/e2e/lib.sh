# Shared helpers of the end-to-end tests: a private X server, the real game in
# a real window on a private copy of its media, keys and clicks through the X
# server as a player would make them, and photographs of the window.
#
# A test script sets E2E_NAME and sources this file with the build folder as
# GROVETIDE_BINARY_DIR. Every wait is a bounded poll: the game runs at its own
# pace on a loaded machine, so the tests wait for what they can see, never for
# a fixed time.

set -euo pipefail

: "${GROVETIDE_BINARY_DIR:?the build folder}"
: "${E2E_NAME:?the test name}"

BUILD="$GROVETIDE_BINARY_DIR"
SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
GAME="${E2E_GAME:-$BUILD/grovetide}"
XWD2PNG="$BUILD/tools/xwd2png"
CLOSE_WINDOW="$BUILD/tests/e2e/close_window"
STEAL_FOCUS="$BUILD/tests/e2e/steal_focus"
SHOTS="$BUILD/screenshots"
WORK="$BUILD/e2e/$E2E_NAME"
# Generous: the machines these run on are shared and often busy.
TIMEOUT="${E2E_TIMEOUT:-120}"

XVFB_PID=""
GAME_PID=""
WINDOW=""
SCREEN_W=320
SCREEN_H=240
SHOT_COUNT=0

log() { echo "[$E2E_NAME ${SECONDS}s] $*"; }
fail() {
    echo "[$E2E_NAME] FAILED: $*" >&2
    if [ -n "$WINDOW" ]; then shot "failure" || true; fi
    if [ -s "$WORK/game.err" ]; then
        echo "--- game's error stream:" >&2
        tail -n 20 "$WORK/game.err" >&2
    fi
    exit 1
}

cleanup() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill "$GAME_PID" 2>/dev/null || true; fi
    if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
}
trap cleanup EXIT

# Seconds since the epoch with fractions, for the deadlines of the polls.
now() { date +%s.%N; }
before() { awk -v a="$(now)" -v b="$1" 'BEGIN { exit !(a < b) }'; }
deadline() { awk -v a="$(now)" -v t="${1:-$TIMEOUT}" 'BEGIN { printf "%.3f", a + t }'; }

# A fresh work folder holding a copy of the media the game reads; the build's
# own media folder (and the player's continue file in it) is never touched.
prepare_media() {
    # An install test leaves a read-only tree behind.
    if [ -d "$WORK" ]; then chmod -R u+w "$WORK"; fi
    rm -rf "$WORK"
    mkdir -p "$WORK" "$SHOTS"
    cp -r "${E2E_MEDIA:-$BUILD/media}" "$WORK/media"
    rm -f "$WORK/media/cont.tll"
    read -r _ SCALE SCREEN_W SCREEN_H < "$WORK/media/config.tll" || true
    answer_positions
    log "media copied to $WORK/media ($SCREEN_W x $SCREEN_H, scale $SCALE)"
}

# A private X server, on whichever display number is free; a little larger
# than the game's screen, or of the size given (WIDTHxHEIGHT).
start_x() {
    local size="${1:-$((SCREEN_W + 64))x$((SCREEN_H + 64))}"
    rm -f "$WORK/display"
    Xvfb -displayfd 9 -screen 0 "${size}x24" -nolisten tcp -noreset \
        9>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local limit
    limit=$(deadline 30)
    while [ ! -s "$WORK/display" ]; do
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
        before "$limit" || fail "Xvfb did not report its display"
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$WORK/display")"
    # The number comes once the server is up; make sure it also answers.
    until xdotool getdisplaygeometry >/dev/null 2>&1; do
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$WORK/xvfb.log")"
        before "$limit" || fail "Xvfb on $DISPLAY does not answer"
        sleep 0.1
    done
    log "X server on $DISPLAY ($size)"
}

stop_x() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    XVFB_PID=""
}

# The game plays at another scale than its media folder's top set: clicks
# and answers move with it.
use_scale() {
    SCALE=$1 SCREEN_W=$((320 * $1)) SCREEN_H=$((240 * $1))
    answer_positions
}

# The game's window must have this size.
expect_window() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$WINDOW" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] || fail "the window is $WIDTH x $HEIGHT, expected $1 x $2"
    log "window of $WIDTH x $HEIGHT"
}

# Waits until the window shows something else than the dump given: the game
# is moving.
wait_change() {
    local limit
    limit=$(deadline)
    dump "$WORK/now.xwd"
    while cmp -s "$1" "$WORK/now.xwd"; do
        before "$limit" || fail "the picture stood still"
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while it should play"
        sleep 0.15
        dump "$WORK/now.xwd"
    done
}

# The items in which the continue file $2, saved from a continued game, differs
# from $1, the file that game was continued from: one "item N: A then B" line
# each. Item 5, the timer of the appearing phases that run again after
# "Continue", is left out.
continued_game_differences() {
    awk 'NR == FNR { for (i = 1; i <= NF; i++) a[i] = $i; next }
         { for (i = 1; i <= NF; i++) if (a[i] != $i && i != 5) printf "item %d: %s then %s\n", i, a[i], $i }' \
        "$1" "$2"
}

# The environment that runs a program on another libSDL-1.2.so.0 found in the
# folder $1 (sdl12-compat, over SDL2); nothing for the classic library. SDL2
# and its helpers keep memory of their own until the process ends, which a
# leak-checking build would take for the game's, so leaks go unchecked there
# (the classic runs still check them).
other_sdl_env() {
    [ -n "${1:-}" ] || return 0
    echo "LD_LIBRARY_PATH=$1 ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# Starts the game from the work folder (it finds media/ beside its working
# directory) and waits for its window. Without a command, the game at the
# scale of the media folder's top set.
start_game() {
    local cmd=("$@")
    if [ "${#cmd[@]}" -eq 0 ]; then cmd=("$GAME" --scale "$SCALE"); fi
    # E2E_SDL_LIBS: a folder holding another libSDL-1.2.so.0 (sdl12-compat).
    # shellcheck disable=SC2046 # the assignments are words of their own
    (cd "$WORK" && exec env $(other_sdl_env "${E2E_SDL_LIBS:-}") SDL_VIDEODRIVER=x11 \
        SDL_AUDIODRIVER=dummy "${cmd[@]}") \
        >"$WORK/game.out" 2>"$WORK/game.err" &
    GAME_PID=$!
    WINDOW=""
    local limit
    limit=$(deadline)
    while [ -z "$WINDOW" ]; do
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window appeared"
        before "$limit" || fail "no window named Grovetide appeared"
        WINDOW=$(xdotool search --onlyvisible --name '^Grovetide$' 2>/dev/null | head -n 1 || true)
        [ -n "$WINDOW" ] || sleep 0.2
    done
    log "game $GAME_PID has window $WINDOW"
    # Without a window manager the keyboard follows the pointer: keep it in
    # the window, in a corner where it lies in none of the maze's click zones.
    xdotool mousemove --window "$WINDOW" 1 1
    xdotool windowfocus "$WINDOW" 2>/dev/null || true
}

# The window as the X server shows it, raw (for comparing) ...
dump() { xwd -silent -id "$WINDOW" -out "$1"; }

# ... and as a numbered PNG in build/screenshots.
shot() {
    SHOT_COUNT=$((SHOT_COUNT + 1))
    local name
    name=$(printf '%s-%02d-%s' "$E2E_NAME" "$SHOT_COUNT" "$1")
    dump "$WORK/shot.xwd"
    "$XWD2PNG" "$WORK/shot.xwd" "$SHOTS/$name.png"
    log "screenshot $SHOTS/$name.png"
}

# Waits until the window has shown the same picture for a while: a menu or a
# page waiting for the player, or the paused play screen. With an argument
# (a dump), first waits until the picture differs from it, so that a screen
# that has not yet reacted to the last key is not taken for the next one.
# While waiting, runs the command in $SETTLE_NUDGE (if set) every few looks;
# more often would queue input faster than the game takes it (one event a
# frame).
settle() {
    local previous="${1:-}" limit stable=0 looks=0
    limit=$(deadline)
    dump "$WORK/last.xwd"
    if [ -n "$previous" ]; then
        while cmp -s "$previous" "$WORK/last.xwd"; do
            before "$limit" || fail "the screen did not change"
            nudge
            sleep 0.15
            dump "$WORK/last.xwd"
        done
    fi
    while [ "$stable" -lt 4 ]; do
        before "$limit" || fail "the screen did not settle"
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended while a screen was expected"
        nudge
        sleep 0.15
        dump "$WORK/now.xwd"
        if cmp -s "$WORK/last.xwd" "$WORK/now.xwd"; then
            stable=$((stable + 1))
        else
            stable=0
            mv "$WORK/now.xwd" "$WORK/last.xwd"
        fi
    done
    cp "$WORK/last.xwd" "$WORK/settled.xwd"
}

nudge() {
    looks=$((looks + 1))
    if [ -n "${SETTLE_NUDGE:-}" ] && [ $((looks % 4)) -eq 1 ]; then $SETTLE_NUDGE; fi
}

# Presses and releases keys (X key names) one by one, waiting for the screen
# to answer each with a new settled picture.
press() {
    local key
    for key in "$@"; do
        cp "$WORK/settled.xwd" "$WORK/before.xwd"
        xdotool key --clearmodifiers "$key"
        settle "$WORK/before.xwd"
    done
}

# A click at a layout position given for scale 1 (multiplied by the scale).
click() {
    xdotool mousemove --window "$WINDOW" "$(($1 * SCALE))" "$(($2 * SCALE))" click 1
    xdotool mousemove --window "$WINDOW" 1 1
}

# Waits for the game to end; its exit status must be $1.
expect_exit() {
    local want="$1" limit status
    limit=$(deadline)
    while kill -0 "$GAME_PID" 2>/dev/null; do
        before "$limit" || fail "the game did not end"
        sleep 0.1
    done
    set +e
    wait "$GAME_PID"
    status=$?
    set -e
    GAME_PID=""
    WINDOW=""
    [ "$status" -eq "$want" ] || fail "the game ended with status $status, expected $want"
    log "the game ended with status $status"
}

# Waits until a file exists.
wait_file() {
    local limit
    limit=$(deadline)
    while [ ! -e "$1" ]; do
        before "$limit" || fail "$1 did not appear"
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before writing $1"
        sleep 0.1
    done
}

# The folder holding sdl12-compat's libSDL-1.2.so.0 (SDL 1.2 over SDL2) when
# scripts/sdl12-compat.sh has unpacked it beside the project; nothing if not.
sdl12_compat_dir() {
    local lib
    for lib in "$SOURCE"/.deps/sdl12-compat/usr/lib/*/sdl12-compat/libSDL-1.2.so.0; do
        if [ -e "$lib" ]; then dirname "$lib"; return 0; fi
    done
    return 0
}

# ---- the play screen -----------------------------------------------------

# Where to click: the "X" sits in the top-right corner of the screen. The
# quit question's answers stand at y 130 (for scale 1; click multiplies),
# "Yes" at x 110 and "No" at x 180 on the classic screen, at x 70 and 150 on
# any other.
x_button() {
    xdotool mousemove --window "$WINDOW" $((SCREEN_W - 6 * SCALE)) $((8 * SCALE)) click 1
}
answer_positions() {
    if [ "$SCREEN_W" -eq $((320 * SCALE)) ] && [ "$SCREEN_H" -eq $((240 * SCALE)) ]; then
        YES_X=112 NO_X=184
    else
        YES_X=72 NO_X=154
    fi
}

# Opens the quit question over the play screen. The "X" works from the
# moment the maze is drawn but the question shows only once play begins, so
# keep clicking it until the picture stops changing: the game is paused.
open_quit_question() {
    cp "$WORK/settled.xwd" "$WORK/before.xwd"
    SETTLE_NUDGE=x_button settle "$WORK/before.xwd"
}

# Answers "Yes" to the open quit question, waits for the game to be saved in
# the continue file $1 and for the title menu that follows.
answer_yes_and_wait_for_save() {
    cp "$WORK/settled.xwd" "$WORK/quit-question.xwd"
    click "$YES_X" 138
    wait_file "$1"
    settle "$WORK/quit-question.xwd"
}

# Checks the shape of a continue file and prints nothing.
check_continue_file() {
    local file="$1" items
    [ -s "$file" ] || fail "$file is missing or empty"
    [ "$(wc -l < "$file")" -eq 0 ] || fail "$file holds a line break"
    [ "$(tail -c 1 "$file")" != " " ] || fail "$file ends in a blank"
    grep -q '  ' "$file" && fail "$file has two blanks in a row"
    [ "$(head -c 1 "$file")" != " " ] || fail "$file starts with a blank"
    items=$(wc -w < "$file")
    # counters, the 18 x 18 grid, 14 enemies, 10 enemy kinds, the player
    [ "$items" -eq $((11 + 324 + 14 * 6 + 10 * 2 + 10)) ] || fail "$file holds $items items"
    return 0
}
item() { awk -v n="$2" '{ print $n }' "$1"; }
