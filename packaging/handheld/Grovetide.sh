#!/bin/sh
# Starts Grovetide on a Linux handheld: put the Grovetide folder wherever the
# device keeps its games (ports, apps, a folder of its own) and start this
# script from the device's menu.
#
# It finds its own folder, chooses the media set that fits the screen, and
# starts the game inside that set so the continue file stays in the folder.
# The game's libraries come from lib/ beside it; the device needs only glibc
# 2.34 or newer, libstdc++ and SDL2.
#
# The caller may set:
#   GROVETIDE_SCREEN=WxH        the screen size, when the script guesses wrong
#   SDL_VIDEODRIVER, SDL_AUDIODRIVER   used as given (SDL2 chooses otherwise)
#   SDL_GAMECONTROLLERCONFIG, SDL12COMPAT_USE_GAME_CONTROLLERS   passed on for the pad
set -eu

game=$(cd "$(dirname "$0")" && pwd -P)
if [ ! -x "$game/grovetide" ]; then
    echo "Grovetide.sh: the game is missing: expected $game/grovetide beside this script" >&2
    exit 1
fi

# The screen size: given, or the first mode of a connected display (KMS/DRM),
# or the framebuffer's size; 320x240 when nothing tells.
screen_size() {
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
    if [ -d "$game/$1/media" ]; then echo "$1"; return; fi
    best=320x240
    best_area=0
    for dir in "$game"/*x*/; do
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

size=$(screen_size)
case "$size" in
    [0-9]*x[0-9]*) ;;
    *) echo "Grovetide.sh: unusable screen size '$size' (GROVETIDE_SCREEN takes WxH); using 320x240" >&2
       size=320x240 ;;
esac
set=$(choose_set "$size")

export LD_LIBRARY_PATH="$game/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
# The built-in pad reaches the game as SDL2 reports it: the device's frontend
# may set SDL_GAMECONTROLLERCONFIG or SDL12COMPAT_USE_GAME_CONTROLLERS, and
# both pass through untouched.

# The game reads media/ beside its working directory and writes its
# continue file there: inside the package, one per screen size.
cd "$game/$set"
exec "$game/grovetide" "$@"
