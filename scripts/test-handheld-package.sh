#!/usr/bin/env bash
# Tests the handheld port as a player's device would run it:
#
#   scripts/test-handheld-package.sh [aarch64|armhf]... [--screens WxH,WxH...]
#
# after scripts/package-handheld.sh has made build-handheld/grovetide.zip.
# Unpacks the zip, installs the port as PortMaster does and starts its launch
# script with a stand-in PortMaster control folder for each screen size
# (640x480 and 720x720 unless told) on each architecture (both unless told).
# The ARM game runs under qemu-user (through a private binfmt_misc) on a
# target root that holds only glibc, libstdc++ and SDL2 with its dependencies
# (.deps/roots/<arch>-device): everything else must come from the port. It
# plays in a private X server of the screen's size through SDL2's X11 driver
# with the dummy audio driver, driven by keys (tests/handheld/play_port.sh):
# menus and play photographed, the exit hotkey's SIGTERM in play and with the
# quit question open, each of which must save the game inside the port folder
# and end the game with status 0 before the hotkey's SIGKILL.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/scripts/lib/target-root.sh"
. "$top/scripts/lib/binfmt.sh"
me="test-handheld-package.sh"
targets=()
screens="640x480,720x720"
while [ $# -gt 0 ]; do
  case "$1" in
    aarch64|armhf) targets+=("$1") ;;
    --screens) screens="${2:?--screens takes WxH,WxH...}"; shift ;;
    *) echo "$me: unknown argument '$1' (aarch64, armhf or --screens WxH,...)" >&2; exit 2 ;;
  esac
  shift
done
[ ${#targets[@]} -gt 0 ] || targets=(aarch64 armhf)

zip="$top/build-handheld/grovetide.zip"
[ -f "$zip" ] || { echo "$me: no $zip: run scripts/package-handheld.sh first" >&2; exit 1; }
for tool in Xvfb xdotool xwd unzip; do
  command -v "$tool" >/dev/null || { echo "$me: $tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
# The screenshots' converter and the e2e helpers come from the native build.
host="$top/build-host-tools"
cmake --build "$host" --target xwd2png >/dev/null

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"

# The set the launch script must choose for a screen: the one made for it,
# else the largest that fits.
expected_set() {
  case "$1" in
    640x480|720x720|854x480|960x544) echo 640x480 ;;
    480x320) echo 320x240 ;;
    *) echo 960x720 ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  handheld_target "$target"
  device="$top/.deps/roots/$deb_arch-device"
  make_target_root "$device" "$deb_arch" libc6 libstdc++6 libsdl2-2.0-0
  for lib in libSDL-1.2.so.0 libSDL_image-1.2.so.0 libSDL_mixer-1.2.so.0; do
    if find "$device" -name "$lib" | grep -q .; then
      echo "$me: the device root holds $lib: it would hide a port that lacks it" >&2
      exit 1
    fi
  done
  for screen in ${screens//,/ }; do
    start=$SECONDS
    if GROVETIDE_PORT="$unpacked/grovetide" GROVETIDE_ARCH="$target" GROVETIDE_SCREEN="$screen" \
        GROVETIDE_SET="$(expected_set "$screen")" GROVETIDE_BINARY_DIR="$host" \
        with_arm_binfmt "$qemu" "$device" bash "$top/tests/handheld/play_port.sh"; then
      echo "$me: $target on $screen passed in $((SECONDS - start)) s"
    else
      echo "$me: $target on $screen FAILED after $((SECONDS - start)) s" >&2
      status=1
    fi
  done
done
echo "$me: screenshots in $host/screenshots/port-*"
exit "$status"
