#!/usr/bin/env bash
# The unpacked handheld package played through its launch script in a private
# X server: the sound question, a new game on "medium" from level 1, the quit
# question answered "Yes" (the continue file must appear inside the package
# folder, in the media set the script chose), then "Exit" on the title menu,
# after which the game must end with status 0. Run by
# scripts/test-handheld-package.sh, which provides the ARM emulation and the
# bare device root; GROVETIDE_PACKAGE names the unpacked Grovetide folder.
E2E_NAME=handheld-package
: "${GROVETIDE_PACKAGE:?the unpacked Grovetide folder}"
source "$(dirname "$0")/../e2e/lib.sh"
# Under emulation the game is slower than a device: wait longer.
TIMEOUT="${E2E_TIMEOUT:-300}"

rm -rf "$WORK"
mkdir -p "$WORK" "$SHOTS"
# The script would guess from this machine's display; the test names the screen.
export GROVETIDE_SCREEN=320x240
set_dir="$GROVETIDE_PACKAGE/320x240/media"
CONT="$set_dir/cont.tll"
[ ! -e "$CONT" ] || fail "the package already holds a continue file"
read -r _ SCALE SCREEN_W SCREEN_H < "$set_dir/config.tll"
answer_positions

start_x
start_game "$GROVETIDE_PACKAGE/Grovetide.sh"
settle
press Return             # "Enable Sound?" "Yes"
press Return             # "New game"
press Return             # "medium"
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return       # level 1
open_quit_question
cp "$WORK/settled.xwd" "$WORK/quit-question.xwd"
click "$YES_X" 138
wait_file "$CONT"
settle "$WORK/quit-question.xwd"
check_continue_file "$CONT"
log "continue file written inside the package: ${CONT#"$GROVETIDE_PACKAGE"/}"
other=$(find "$GROVETIDE_PACKAGE" -name cont.tll ! -path "$CONT")
[ -z "$other" ] || fail "continue files elsewhere too: $other"

press Down Down Down Down  # "Exit"
xdotool key Return
expect_exit 0
log "passed"
