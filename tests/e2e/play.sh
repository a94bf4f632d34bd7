#!/usr/bin/env bash
# A game in a real window: a new game on "easy" from level 1, a walk through
# the maze with the arrow keys, the quit question opened with a click on the
# "X" and answered "Yes" with a click, the continue file it leaves, closing
# the window; then a second run that continues the game where it was left,
# continues it again to walk with the mouse on the maze's click zones, and
# ends with "Exit".
E2E_NAME="${E2E_NAME:-play}"
source "$(dirname "$0")/lib.sh"

CONT="$WORK/media/cont.tll"


# ---- first run: a new game, a walk, and the quit question ----------------
prepare_media
start_x
start_game
settle
press Return             # "Enable Sound?" "Yes"
shot "title-menu"
press Return             # "New game"
shot "skill-menu"
press Up                 # "medium" is highlighted first; "easy" is above
press Return
shot "start-level-menu"  # no continue file yet: only level 1
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return
open_quit_question
shot "quit-question-at-start"

# "No" resumes play; then walk with the arrow keys as a player does: a tap
# walks one tile, a held key walks on from tile to tile. On the first level
# this leads right along the top and down through a run of apples; whatever
# the maze, some of these steps are free.
cp "$WORK/settled.xwd" "$WORK/paused.xwd"
click "$NO_X" 138
xdotool mousemove --window "$WINDOW" 1 1
tap() {
    local n
    for ((n = 0; n < $2; n++)); do
        xdotool key "$1"
        sleep 0.6    # a step takes 8 frames, a third of a second
    done
}
tap Right 6
tap Down 5
tap Left 4
xdotool keydown Down
sleep 1
xdotool keyup Down
shot "walking"

open_quit_question
shot "quit-question"
answer_yes_and_wait_for_save "$CONT"
shot "title-menu-after-quit"

check_continue_file "$CONT"
cp "$CONT" "$WORK/first.tll"
[ "$(item "$CONT" 1)" -eq 0 ] || fail "the game was not on the first level"
[ "$(item "$CONT" 7)" -gt 0 ] || fail "no step was counted: the arrow keys did not walk the figure"
[ "$(item "$CONT" 8)" -gt 0 ] || fail "no frame of play was counted"
lives=$(item "$CONT" 11)
[ "$lives" -ge 1 ] && [ "$lives" -le 9 ] || fail "lives out of range: $lives"
# The live enemy tables are those of "easy": speed and chase per kind.
easy="0.500000 1 0.500000 1 0.500000 1 0.500000 4 0.500000 2 0.500000 3 0.500000 3 0.500000 4 1.000000 1 1.000000 3"
tables=$(awk '{ s = ""; for (i = 420; i < 440; i++) s = s (i > 420 ? " " : "") $i; print s }' "$CONT")
[ "$tables" = "$easy" ] || fail "the enemy tables are not those of easy: $tables"
log "continue file: level $(item "$CONT" 1), $(item "$CONT" 7) steps, score $(item "$CONT" 10), lives $lives"

# Closing the window ends the game like "Exit".
"$CLOSE_WINDOW" "$WINDOW"
expect_exit 0
cmp -s "$CONT" "$WORK/first.tll" || fail "leaving the title menu changed the continue file"

# ---- second run: "Continue" resumes the level where it was left ---------
start_game
settle
press Return             # "Enable Sound?" "Yes"
press Down               # "Continue"
shot "title-menu-continue"
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return
open_quit_question
shot "continued"

# Saving again at once, before any step of play, must give back the same
# game: grid, enemies, tables, player and counters. Only the timer of the
# appearing phases, which ran again, may differ.
rm -f "$CONT"
answer_yes_and_wait_for_save "$CONT"
check_continue_file "$CONT"
differ=$(continued_game_differences "$WORK/first.tll" "$CONT")
[ -z "$differ" ] || fail "the continued game is not the one that was left:
$differ"

# Continue once more and walk with the mouse alone: holding the button in a
# zone of the cross over the maze walks that way, as a finger on the
# handheld's touch screen does.
press Down               # "Continue"
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return
open_quit_question
click "$NO_X" 138
hold() {
    xdotool mousemove --window "$WINDOW" $(($1 * SCALE)) $(($2 * SCALE)) mousedown 1
    sleep 1
    xdotool mouseup 1
}
hold 200 120             # right of the centre square
hold 120 200             # below it
hold 40 120              # left
hold 120 40              # above
open_quit_question
shot "walked-by-mouse"
rm -f "$CONT"
answer_yes_and_wait_for_save "$CONT"
check_continue_file "$CONT"
[ "$(item "$CONT" 7)" -gt "$(item "$WORK/first.tll" 7)" ] ||
    fail "no step was counted: the click zones did not walk the figure"
log "continue file: $(item "$CONT" 7) steps after walking by mouse"

press Down Down Down Down  # "Exit"
xdotool key Return
expect_exit 0

log "passed"
