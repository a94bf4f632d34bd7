#!/usr/bin/env bash
# Cross-builds the game, its tests and tools for an ARM handheld:
#
#   scripts/cross-build.sh aarch64|armhf [cmake target...]
#
# Installs the cross compilers, qemu-user and mmdebstrap when missing
# (scripts/install-deps.sh --cross), unpacks the Debian target root into
# .deps/roots/<arch>-dev (once), builds the media generator natively in
# build-host-tools/ so the media are the same bytes as on the desktop, and
# builds everything else into build-<target>/ with the toolchain file of
# cmake/toolchains/ (only the named targets when some are given). JOBS sets the parallel jobs (all cores by default).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/scripts/lib/target-root.sh"
handheld_target "${1:-}"
shift
jobs="${JOBS:-$(nproc)}"

"$top/scripts/install-deps.sh"
"$top/scripts/install-deps.sh" --cross

# What the game, its tests and its tools link against on the target, and
# libmodplug for the handheld package's lean SDL_mixer (scripts/lean-sdl-mixer.sh).
make_target_root "$top/.deps/roots/$deb_arch-dev" "$deb_arch" \
  libc6-dev libstdc++-12-dev libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libgtest-dev \
  libmodplug-dev

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

host="$top/build-host-tools"
cmake -S "$top" -B "$host" -DGROVETIDE_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$host" -j"$jobs" --target mediagen

build="$top/build-$target"
cmake -S "$top" -B "$build" --toolchain "$top/cmake/toolchains/$triple.cmake" \
  -DGROVETIDE_MEDIAGEN="$host/tools/mediagen/mediagen" -DGROVETIDE_BENCH=OFF "${launcher[@]}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" -j"$jobs" "${targets[@]}"
echo "Built $build/grovetide for $target"
