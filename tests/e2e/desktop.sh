#!/usr/bin/env bash
# The game on a desktop, in a real window: the window size it picks for a
# 640 x 480 and a 1024 x 768 desktop, --scale 3, full screen and back with
# F11 while a game runs, the focus taken by another window standing the game
# still under the quit question, the window closed during play keeping the
# game, and "Continue" taking it up again at another scale.
E2E_NAME="${E2E_NAME:-desktop}"
source "$(dirname "$0")/lib.sh"

CONT="$WORK/media/cont.tll"
THIEF_PID=""
stop_thief() {
    if [ -n "$THIEF_PID" ]; then kill "$THIEF_PID" 2>/dev/null || true; wait "$THIEF_PID" 2>/dev/null || true; fi
    THIEF_PID=""
}
trap 'stop_thief; cleanup' EXIT

prepare_media
[ -f "$WORK/media/scale2/config.tll" ] && [ -f "$WORK/media/scale3/config.tll" ] ||
    fail "the build made no media sets for scales 2 and 3"

# An argument the game cannot use: one usage line and status 2, before any window.
set +e
"$GAME" --scale 4 >"$WORK/usage.out" 2>"$WORK/usage.err"
status=$?
set -e
[ "$status" -eq 2 ] || fail "--scale 4 ended with status $status, expected 2"
grep -q '^usage: grovetide' "$WORK/usage.err" || fail "--scale 4 gave no usage line: $(cat "$WORK/usage.err")"

# ---- the window that fits the desktop ------------------------------------
for desktop in "640x480 320 240" "1024x768 640 480"; do
    read -r size width height <<<"$desktop"
    start_x "$size"
    start_game "$GAME"
    expect_window "$width" "$height"
    settle
    shot "sound-question-on-$size"
    "$CLOSE_WINDOW" "$WINDOW"
    expect_exit 0
    stop_x
done
[ ! -e "$CONT" ] || fail "closing the window outside a game wrote a continue file"

# ---- --scale 3: a game, full screen and back -----------------------------
start_x 1024x768
use_scale 3
start_game "$GAME" --scale 3
expect_window 960 720
settle
press Return             # "Enable Sound?" "Yes"
press Return             # "New game"
press Escape             # back on the title menu ...
shot "escape-back-to-title-menu"
press Return Return      # ... and again: "New game", "medium"
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return       # level 1
open_quit_question
shot "scale3-quit-question"

# "No" by Escape: play goes on, then F11 puts the game on the whole screen.
cp "$WORK/settled.xwd" "$WORK/paused.xwd"
xdotool key Escape
wait_change "$WORK/paused.xwd"
xdotool key F11
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended on going full screen"
xwd -silent -root -out "$WORK/root.xwd"
"$XWD2PNG" "$WORK/root.xwd" "$SHOTS/$E2E_NAME-fullscreen.png"
log "screenshot $SHOTS/$E2E_NAME-fullscreen.png"
# Alt+Return brings the window back, the game still going.
xdotool key --clearmodifiers alt+Return
sleep 1
WINDOW=$(xdotool search --onlyvisible --name '^Grovetide$' | head -n 1 || true)
[ -n "$WINDOW" ] || fail "no window after leaving full screen"
expect_window 960 720
xdotool mousemove --window "$WINDOW" 1 1
xdotool windowfocus "$WINDOW" 2>/dev/null || true
dump "$WORK/windowed.xwd"
wait_change "$WORK/windowed.xwd"
shot "back-in-a-window"
# The volume keys show their meter for a second, over play.
xdotool key minus
shot "volume-meter"

# ---- the focus taken away during play -----------------------------------
"$STEAL_FOCUS" >"$WORK/thief.out" &
THIEF_PID=$!
limit=$(deadline)
until [ -s "$WORK/thief.out" ]; do before "$limit" || fail "the other window did not map"; sleep 0.1; done
settle
shot "focus-taken"
stop_thief
xdotool mousemove --window "$WINDOW" 1 1
xdotool windowfocus "$WINDOW" 2>/dev/null || true
# The game stood still under the question: Escape answers "No" and it moves.
press_and_move() {
    cp "$WORK/settled.xwd" "$WORK/still.xwd"
    xdotool key "$1"
    wait_change "$WORK/still.xwd"
}
press_and_move Escape

# ---- the window closed during play --------------------------------------
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0
check_continue_file "$CONT"
cp "$CONT" "$WORK/closed.tll"
log "closing during play kept the game: level $(item "$CONT" 1), $(item "$CONT" 8) frames played"

# ---- "Continue" at scale 2 -----------------------------------------------
use_scale 2
start_game "$GAME" --scale 2
expect_window 640 480
settle
press Return             # "Enable Sound?" "Yes"
press Down               # "Continue"
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return
open_quit_question
shot "continued-at-scale2"
rm -f "$CONT"
answer_yes_and_wait_for_save "$CONT"
check_continue_file "$CONT"
# The same game, on the same tiles with the same part of each step taken;
# only the timer of the appearing phases, which ran again, may differ.
differ=$(continued_game_differences "$WORK/closed.tll" "$CONT")
[ -z "$differ" ] || fail "the game continued at scale 2 is not the one closed at scale 3:
$differ"
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0

log "passed"
