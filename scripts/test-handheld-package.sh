#!/usr/bin/env bash
# Tests the handheld package as a player's device would run it:
#
#   scripts/test-handheld-package.sh aarch64|armhf
#
# after scripts/package-handheld.sh has made build-<target>/grovetide-<target>.zip.
# Unpacks the zip into a temporary folder and starts its launch script, whose
# ARM game runs under qemu-user (through a private binfmt_misc) on a target
# root that holds only glibc, libstdc++ and SDL2 with its dependencies
# (.deps/roots/<arch>-device): everything else must come from the package.
# The game plays in a private X server through SDL2's X11 driver with the
# dummy audio driver, driven by keys and clicks (tests/handheld/play_package.sh):
# the sound question, a new game, play, the quit question answered "Yes", which
# must write the continue file inside the package folder, and "Exit", after
# which the game must end with status 0.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/scripts/lib/target-root.sh"
. "$top/scripts/lib/binfmt.sh"
handheld_target "${1:-}"
me="test-handheld-package.sh"
zip="$top/build-$target/grovetide-$target.zip"
[ -f "$zip" ] || { echo "$me: no $zip: run scripts/package-handheld.sh $target first" >&2; exit 1; }
for tool in Xvfb xdotool xwd unzip; do
  command -v "$tool" >/dev/null || { echo "$me: $tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done

device="$top/.deps/roots/$deb_arch-device"
make_target_root "$device" "$deb_arch" libc6 libstdc++6 libsdl2-2.0-0
for lib in libSDL-1.2.so.0 libSDL_image-1.2.so.0 libSDL_mixer-1.2.so.0; do
  if find "$device" -name "$lib" | grep -q .; then
    echo "$me: the device root holds $lib: it would hide a package that lacks it" >&2
    exit 1
  fi
done

unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
unzip -q "$zip" -d "$unpacked"
export GROVETIDE_PACKAGE="$unpacked/Grovetide" GROVETIDE_BINARY_DIR="$top/build-$target"
with_arm_binfmt "$qemu" "$device" bash "$top/tests/handheld/play_package.sh"
