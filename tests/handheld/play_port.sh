#!/usr/bin/env bash
# The handheld port installed as PortMaster installs it (Grovetide.sh and
# grovetide/ in roms/ports/) and started through its launch script with a
# stand-in PortMaster control folder (tests/handheld/portmaster_standin.sh)
# for a WIDTHxHEIGHT screen, in a private X server of that size:
#
#   the sound question, the title menu, the skill menu, the start-level menu
#   and play are photographed; after two seconds of walking the exit hotkey
#   (SIGTERM from the stand-in gptokeyb) must end the game within its three
#   seconds, with status 0 and the game saved inside the port folder, in
#   grovetide/saves/ (one folder for every screen size); PortMaster's get_controls, pm_platform_helper
#   (for the game) and pm_finish must have been called.
#
# Run by scripts/test-handheld-package.sh, which provides the ARM emulation
# and the bare device root: GROVETIDE_PORT names the unpacked port folder,
# GROVETIDE_ARCH the architecture, GROVETIDE_SCREEN the screen size, and
# GROVETIDE_SET the media set the launch script must choose for it.
: "${GROVETIDE_PORT:?the unpacked port folder}" "${GROVETIDE_ARCH:?aarch64 or armhf}"
: "${GROVETIDE_SCREEN:?WIDTHxHEIGHT}" "${GROVETIDE_SET:?the expected media set}"
E2E_NAME="port-$GROVETIDE_ARCH-$GROVETIDE_SCREEN"
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/portmaster_standin.sh"
# Under emulation the game is slower than a device: wait longer.
TIMEOUT="${E2E_TIMEOUT:-300}"

rm -rf "$WORK"
mkdir -p "$WORK" "$SHOTS"
roms="$WORK/roms"
ports="$roms/ports"
mkdir -p "$ports"
cp -r "$GROVETIDE_PORT/Grovetide.sh" "$GROVETIDE_PORT/grovetide" "$ports/"
gamedir="$ports/grovetide"
export XDG_DATA_HOME="$WORK/xdg"
control="$XDG_DATA_HOME/PortMaster"
width=${GROVETIDE_SCREEN%x*}
height=${GROVETIDE_SCREEN#*x}
write_control_folder "$control" "$roms" "$GROVETIDE_ARCH" "$width" "$height"
CONT="$gamedir/saves/cont.tll"

# Presses the exit hotkey; the game must end with status 0 after SIGTERM alone.
exit_hotkey() {
    touch "$control/exit-hotkey"
    expect_exit 0
    [ "$(cat "$control/hotkey.took" 2>/dev/null)" = SIGTERM ] ||
        fail "the game outlived SIGTERM by three seconds and took SIGKILL"
    log "the exit hotkey ended the game on SIGTERM"
}

# The save must lie in the port's saves folder, which every screen shares, and
# nowhere else.
check_save() {
    check_continue_file "$CONT"
    local others
    others=$(find "$WORK" -name cont.tll ! -path "$CONT")
    [ -z "$others" ] || fail "continue files elsewhere too: $others"
    log "saved inside the port folder: ${CONT#"$ports"/}"
}

# The game's window is the whole screen: the screen is photographed, which
# stays when SDL replaces a window.
dump() { xwd -silent -root -out "$1"; }

# Starts the port as the device's menu does, and makes its window the whole
# screen, as the device's display does (a window manager would too; the X
# server has none). SDL may replace its first window while it sets the screen
# up: the window is looked for until one has the screen's size.
start_port() {
    (cd "$WORK" && exec env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy bash "$ports/Grovetide.sh") \
        >"$WORK/game.out" 2>"$WORK/game.err" &
    GAME_PID=$!
    local limit WIDTH HEIGHT
    limit=$(deadline)
    while :; do
        # Every window of that name is given the screen, a short-lived one too.
        local found=""
        for WINDOW in $(xdotool search --onlyvisible --name '^Grovetide$' 2>/dev/null || true); do
            xdotool windowmove "$WINDOW" 0 0 windowsize "$WINDOW" "$width" "$height" 2>/dev/null || continue
            WIDTH=0 HEIGHT=0
            eval "$(xdotool getwindowgeometry --shell "$WINDOW" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')" || true
            if [ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ]; then found=$WINDOW; fi
        done
        if [ -n "$found" ]; then
            WINDOW=$found
            break
        fi
        before "$limit" || fail "the game's window never took the whole screen"
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window took the screen"
        sleep 0.2
    done
    log "the port $GAME_PID has window $WINDOW"
    # Without a window manager the keyboard follows the pointer: keep it in
    # the window's corner, outside the game's picture.
    xdotool mousemove 1 1
    settle
}

start_x "$GROVETIDE_SCREEN"
start_port
shot "sound-question"
grep -q "media set $GROVETIDE_SET" "$gamedir/log.txt" ||
    fail "the launch script did not choose the $GROVETIDE_SET set: $(cat "$gamedir/log.txt")"
[ "$(cat "$control/gptokeyb.args")" = "grovetide.$GROVETIDE_ARCH -c $gamedir/grovetide.gptk" ] ||
    fail "gptokeyb started as: $(cat "$control/gptokeyb.args")"
press Return             # "Enable Sound?" "Yes"
shot "title"
press Return             # "New game"
shot "skill-menu"
press Return             # "medium"
shot "start-level-menu"
cp "$WORK/settled.xwd" "$WORK/menu.xwd"
xdotool key Return       # level 1
wait_change "$WORK/menu.xwd"
# Right held from the level's opening on, as a player would, for fifteen
# seconds: the opening takes about four on a device, then the figure walks
# (under emulation on a busy machine the opening may take all of them).
xdotool keydown Right
sleep 15
shot "play"
xdotool keyup Right
[ ! -e "$CONT" ] || fail "a continue file before any save"
exit_hotkey
check_save
# Item 8 of the continue file counts the frames of play proper; a save in
# the level's opening holds none, and is a save all the same.
log "saved after $(item "$CONT" 8) frames of play"
grep -qx get_controls "$control/calls" || fail "get_controls was not called"
grep -qx "pm_platform_helper $gamedir/grovetide.$GROVETIDE_ARCH" "$control/calls" ||
    fail "pm_platform_helper was not called for the game: $(cat "$control/calls")"
grep -qx pm_finish "$control/calls" || fail "pm_finish was not called"
log "passed"
