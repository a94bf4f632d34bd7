#!/usr/bin/env bash
# A first look around, in a real window: the sound question, the title menu,
# the rules page and back, the three credits pictures and back, then "Exit",
# which must end the program with status 0.
E2E_NAME="${E2E_NAME:-menus}"
source "$(dirname "$0")/lib.sh"

prepare_media
start_x
start_game

settle
shot "sound-question"
# Right highlights "No", Return answers it: the game runs silent.
press Right
shot "sound-question-no"
press Return
shot "title-menu"

# Down twice reaches "How to play"; the rules page waits for a key.
press Down Down
shot "title-menu-how-to-play"
press Return
shot "how-to-play"
press space
shot "title-menu-again"

# Back on the title menu the cursor starts again on "New game"; "Credits" is
# the fourth entry. Each picture holds for a few seconds or until a key.
press Down Down Down Return
shot "credits-1"
press space
shot "credits-2"
press space
shot "credits-3"
press space
shot "title-menu-after-credits"

# "Exit" is the last entry.
press Down Down Down Down
shot "title-menu-exit"
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return
expect_exit 0

log "passed"
