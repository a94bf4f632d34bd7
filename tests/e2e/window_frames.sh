#!/usr/bin/env bash
# Runs window_frames_test in a window on a private Xvfb: with the classic
# SDL 1.2, then with sdl12-compat where scripts/sdl12-compat.sh has unpacked it.
# lib.sh's X server gives the window room; the test reads back only the window.
source "$(dirname "$0")/lib.sh"

prepare_media
start_x
run_test() {
    log "window frames with $1"
    (cd "$WORK" && env $2 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy GROVETIDE_MEDIA_DIR="$WORK/media/" \
        "$BUILD/tests/e2e/window_frames_test") || fail "the window did not show every frame exactly ($1)"
}
run_test "the classic SDL 1.2" ""
compat="$(sdl12_compat_dir)"
if [ -n "$compat" ]; then
    run_test "sdl12-compat" "$(other_sdl_env "$compat")"
else
    log "sdl12-compat not unpacked (scripts/sdl12-compat.sh): left out"
fi
