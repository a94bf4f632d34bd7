#!/usr/bin/env bash
# Runs the cross-built tests and the headless frame-cost driver under qemu-user:
#
#   scripts/emulated-tests.sh aarch64|armhf [driver frames]
#
# after scripts/cross-build.sh has built build-<target>/. Every test program
# runs through qemu on the target root, on SDL's dummy drivers and the build's
# media; tests that re-execute their own program (death tests) find qemu again
# through a private binfmt_misc (scripts/lib/binfmt.sh). Then the driver
# plays the title menu, play, a busy play screen and the statistics pages and
# prints each frame's cost under emulation (200 frames each by default).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/scripts/lib/target-root.sh"
. "$top/scripts/lib/binfmt.sh"
handheld_target "${1:-}"
frames="${2:-200}"
case "$frames" in
  ''|*[!0-9]*) echo "emulated-tests.sh: the frame count must be a whole number, not '$frames'" >&2; exit 2 ;;
esac
build="$top/build-$target"
root="$top/.deps/roots/$deb_arch-dev"
if [ ! -x "$build/grovetide" ] || [ ! -d "$root" ]; then
  echo "emulated-tests.sh: no $target build: run scripts/cross-build.sh $target first" >&2
  exit 1
fi
jobs="${JOBS:-$(nproc)}"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
with_arm_binfmt "$qemu" "$root" ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=$?

echo "Frame costs under qemu-user ($target), $frames frames a situation:"
with_arm_binfmt "$qemu" "$root" "$build/grovetide_driver" --media "$build/media/" --frames "$frames" \
  || status=$?
exit "$status"
