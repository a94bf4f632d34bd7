#!/bin/bash
# Starts Grovetide on a Linux handheld, as a PortMaster port or on its own.
#
# With PortMaster (its control folder found where its documentation says),
# the script takes the device's architecture, screen size and exit hotkey
# from PortMaster's control.txt, logs to grovetide/log.txt and runs gptokeyb,
# which turns the device's buttons into the keys the game knows
# (grovetide/grovetide.gptk) and ends the game on the exit hotkey; the game
# saves a game in play on that signal.
#
# Without PortMaster it does what the standalone zip always did: it reads the
# screen size from the display itself and starts the game for the machine's
# architecture, which then reaches the built-in pad through SDL2.
#
# Either way the game runs inside the media set for the screen (the one made
# for it, else the largest that fits), and keeps the player's own files (the
# continue file, the records and their recordings) in grovetide/saves/, one
# folder for every screen size, so that a card moved to another device, or
# another screen, finds them; a newer version copied over the port folder
# never overwrites them. Files an older version kept beside a media set move
# there at the first start (no links: the card is often FAT).
#
# Standalone, the caller may set GROVETIDE_SCREEN=WxH (the screen size, when
# the guess is wrong); SDL_VIDEODRIVER, SDL_AUDIODRIVER and
# SDL_GAMECONTROLLERCONFIG are passed on as given.

here=$(cd "$(dirname "$0")" && pwd -P)

XDG_DATA_HOME=${XDG_DATA_HOME:-$HOME/.local/share}
controlfolder=""
for folder in /opt/system/Tools/PortMaster /opt/tools/PortMaster "$XDG_DATA_HOME/PortMaster" /roms/ports/PortMaster; do
    if [ -f "$folder/control.txt" ]; then
        controlfolder=$folder
        break
    fi
done

# The screen size as the display reports it: the first mode of a connected
# display (KMS/DRM), or the framebuffer's size; 320x240 when nothing tells.
display_size() {
    if [ -n "${GROVETIDE_SCREEN:-}" ]; then
        echo "$GROVETIDE_SCREEN"
        return
    fi
    for connector in /sys/class/drm/card*-*; do
        [ -r "$connector/status" ] && [ -r "$connector/modes" ] || continue
        [ "$(cat "$connector/status")" = connected ] || continue
        mode=$(head -n 1 "$connector/modes" | sed -n 's/^\([0-9]*x[0-9]*\).*/\1/p')
        if [ -n "$mode" ]; then echo "$mode"; return; fi
    done
    if [ -r /sys/class/graphics/fb0/virtual_size ]; then
        tr ',' 'x' < /sys/class/graphics/fb0/virtual_size
        return
    fi
    echo 320x240
}

# The set made for exactly this screen, else the largest one that fits on it,
# else the smallest. Sets are folders named WxH holding media/.
choose_set() {
    want_w=${1%x*}
    want_h=${1#*x}
    if [ -d "$GAMEDIR/$1/media" ]; then echo "$1"; return; fi
    best=320x240
    best_area=0
    for dir in "$GAMEDIR"/*x*/; do
        set=$(basename "$dir")
        w=${set%x*}
        h=${set#*x}
        case "$w$h" in *[!0-9]*|'') continue ;; esac
        if [ "$w" -le "$want_w" ] && [ "$h" -le "$want_h" ] && [ $((w * h)) -gt "$best_area" ]; then
            best=$set
            best_area=$((w * h))
        fi
    done
    echo "$best"
}

# Moves the player's files of the older versions, kept in each set's media/,
# into the saves folder: the continue file when the saves folder has none, and
# a set's records with their recordings together when it has no records yet
# (the set the screen uses first). What cannot move stays where it is, said.
gather_saves() {
    saves="$GAMEDIR/saves"
    mkdir -p "$saves" || return 1
    for media in "$GAMEDIR/$1/media" "$GAMEDIR"/*x*/media; do
        [ -d "$media" ] || continue
        if [ -f "$media/cont.tll" ]; then
            if [ ! -e "$saves/cont.tll" ]; then
                mv "$media/cont.tll" "$saves/" && echo "Grovetide: moved the saved game from ${media#"$GAMEDIR"/} to saves/"
            else
                echo "Grovetide: kept ${media#"$GAMEDIR"/}/cont.tll where it is: saves/ has a saved game already"
            fi
        fi
        if [ -f "$media/records.tll" ]; then
            if [ ! -e "$saves/records.tll" ]; then
                for file in "$media"/record-*.rec; do
                    [ -f "$file" ] && mv "$file" "$saves/"
                done
                mv "$media/records.tll" "$saves/" && echo "Grovetide: moved the records from ${media#"$GAMEDIR"/} to saves/"
            else
                echo "Grovetide: kept ${media#"$GAMEDIR"/}/records.tll where it is: saves/ has records already"
            fi
        fi
    done
    return 0
}

usable_size() {
    case "$1" in
        [0-9]*x[0-9]*) echo "$1" ;;
        *) echo "Grovetide.sh: unusable screen size '$1'; using 320x240" >&2
           echo 320x240 ;;
    esac
}

if [ -n "$controlfolder" ]; then
    # shellcheck disable=SC1091
    source "$controlfolder/control.txt"
    # shellcheck disable=SC1090
    [ -f "$controlfolder/mod_${CFW_NAME}.txt" ] && source "$controlfolder/mod_${CFW_NAME}.txt"
    get_controls

    # shellcheck disable=SC2154 # directory and sdl_controllerconfig come from control.txt
    GAMEDIR="/$directory/ports/grovetide"
    cd "$GAMEDIR" || exit 1
    # The log is written afresh at each start.
    : > "$GAMEDIR/log.txt" && exec > >(tee "$GAMEDIR/log.txt") 2>&1

    export LD_LIBRARY_PATH="$GAMEDIR/libs.${DEVICE_ARCH}${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    export SDL_GAMECONTROLLERCONFIG="$sdl_controllerconfig"
    set=$(choose_set "$(usable_size "${DISPLAY_WIDTH}x${DISPLAY_HEIGHT}")")
    echo "Grovetide: ${DISPLAY_WIDTH}x${DISPLAY_HEIGHT} screen, $DEVICE_ARCH, media set $set"
    gather_saves "$set" || exit 1

    # Without gptokeyb (an older PortMaster) the buttons still reach the game
    # as a gamepad, only without the exit hotkey.
    if [ -n "${GPTOKEYB:-}" ]; then
        $GPTOKEYB "grovetide.${DEVICE_ARCH}" -c "$GAMEDIR/grovetide.gptk" &
    else
        echo "Grovetide: PortMaster gave no gptokeyb; the exit hotkey will not end the game"
    fi
    pm_platform_helper "$GAMEDIR/grovetide.${DEVICE_ARCH}"
    # The game reads media/ in its working folder, and the player's files in
    # saves/. The whole screen is the game's: SDL scales the set to it.
    cd "$GAMEDIR/$set" || exit 1
    # gptokeyb sends the buttons as the letter keys the game knows them by.
    "$GAMEDIR/grovetide.${DEVICE_ARCH}" --fullscreen --button-keys --saves "$GAMEDIR/saves" "$@"
    status=$?
    pm_finish
    exit $status
else
    GAMEDIR="$here/grovetide"
    case "$(uname -m)" in
        aarch64|arm64) DEVICE_ARCH=aarch64 ;;
        armv7*|armv8l|armhf|arm) DEVICE_ARCH=armhf ;;
        *) DEVICE_ARCH=$(uname -m) ;;
    esac
    game="$GAMEDIR/grovetide.$DEVICE_ARCH"
    if [ ! -x "$game" ]; then
        echo "Grovetide.sh: no game for this machine ($(uname -m)): expected $game" >&2
        exit 1
    fi
    set=$(choose_set "$(usable_size "$(display_size)")")
    gather_saves "$set" || exit 1
    export LD_LIBRARY_PATH="$GAMEDIR/libs.$DEVICE_ARCH${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    cd "$GAMEDIR/$set" || exit 1
    exec "$game" --fullscreen --saves "$GAMEDIR/saves" "$@"
fi
