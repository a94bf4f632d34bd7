#!/usr/bin/env bash
# Packages the game for ARM handhelds as a PortMaster port, which also runs
# without PortMaster:
#
#   scripts/package-handheld.sh [--debian-mixer]
#
# makes build-handheld/grovetide.zip holding one folder, grovetide/, laid out
# as PortMaster's packaging rules ask (scripts/check-port.py checks them):
#
#   grovetide/port.json README.md screenshot.png gameinfo.xml Grovetide.sh
#   grovetide/grovetide/   grovetide.aarch64 grovetide.armhf  the game, both ARM kinds
#                          libs.aarch64/ libs.armhf/          what a device with only
#                                                             glibc, libstdc++ and SDL2 lacks
#                          grovetide.gptk                     the buttons as keys (gptokeyb)
#                          320x240/ 640x480/ 960x720/         the media sets
#                          licenses/ cover.png
#
# Cross-builds the game for both first (scripts/cross-build.sh); the gameplay
# screenshot comes from the native headless driver. The same commit gives the
# same zip, byte for byte.
#
# SDL_mixer is built from Debian's source with only WAV and MOD
# (scripts/lean-sdl-mixer.sh); --debian-mixer bundles Debian's own build
# instead, with FLAC, Ogg, MP3 and FluidSynth and all they pull in.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/scripts/lib/target-root.sh"
me="package-handheld.sh"
lean=1
case "${1:-}" in
  "") ;;
  --debian-mixer) lean=0 ;;
  *) echo "$me: unknown option '$1' (only --debian-mixer)" >&2; exit 2 ;;
esac

out="$top/build-handheld"
stage="$out/port"
port="$stage/grovetide"
gamedir="$port/grovetide"
rm -rf "$stage"
mkdir -p "$gamedir/licenses"

# What every device has: glibc, libstdc++ with libgcc, and SDL2 (which
# sdl12-compat opens at run time).
provided() {
  case "$1" in
    libc.so.*|libm.so.*|libpthread.so.*|libdl.so.*|librt.so.*|libresolv.so.*|ld-linux*) return 0 ;;
    libstdc++.so.*|libgcc_s.so.*|libSDL2-2.0.so.*) return 0 ;;
  esac
  return 1
}
needed() { LC_ALL=C readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }

# package_target aarch64|armhf: the game as grovetide.<target>, and in
# libs.<target>/ the libraries it needs that a device lacks, with the
# copyright file of each library's Debian package in licenses/.
package_target() {
  handheld_target "$1"
  "$top/scripts/cross-build.sh" "$target" grovetide
  local build="$top/build-$target" libs="$gamedir/libs.$target"
  mkdir -p "$libs"
  "$triple-strip" --strip-all -o "$gamedir/grovetide.$target" "$build/grovetide"

  # The runtime libraries as Debian builds them, with the packages kept to
  # find each file's licence.
  local runroot="$top/.deps/roots/$deb_arch-run"
  make_target_root --keep-debs "$runroot" "$deb_arch" libsdl1.2-compat-shim libsdl-image1.2 libsdl-mixer1.2 \
    libmodplug1
  # (libpulse finds its common part through its RUNPATH, in pulseaudio/.)
  local libdirs=("$runroot/usr/lib/$triple" "$runroot/lib/$triple" "$runroot/usr/lib/$triple/pulseaudio")
  if [ "$lean" = 1 ]; then
    libdirs=("$("$top/scripts/lean-sdl-mixer.sh" "$target")" "${libdirs[@]}")
  fi
  find_lib() {
    local dir
    for dir in "${libdirs[@]}"; do
      if [ -e "$dir/$1" ]; then echo "$dir/$1"; return 0; fi
    done
    return 1
  }
  local queue=("$gamedir/grovetide.$target") file name path
  while [ ${#queue[@]} -gt 0 ]; do
    file="${queue[0]}"
    queue=("${queue[@]:1}")
    for name in $(needed "$file"); do
      provided "$name" && continue
      [ -e "$libs/$name" ] && continue
      path="$(find_lib "$name")" || { echo "$me: $name (needed by ${file##*/}) is not in $runroot" >&2; exit 1; }
      cp -L "$path" "$libs/$name"
      queue+=("$libs/$name")
    done
  done

  local -A package_of=()
  local deb pkg lib copyright
  for deb in "$runroot"/var/cache/apt/archives/*.deb; do
    pkg="$(dpkg-deb -f "$deb" Package)"
    while read -r path; do
      name="${path##*/}"
      [ -n "$name" ] && package_of["$name"]="$pkg"
    done < <(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep '\.so\.')
  done
  for lib in "$libs"/*; do
    name="${lib##*/}"
    pkg="${package_of[$name]:-}"
    [ -n "$pkg" ] || { echo "$me: no Debian package ships $name" >&2; exit 1; }
    copyright="$runroot/usr/share/doc/$pkg/copyright"
    [ -f "$copyright" ] || { echo "$me: $pkg has no copyright file" >&2; exit 1; }
    cp "$copyright" "$gamedir/licenses/$pkg.copyright"
  done
}
package_target aarch64
package_target armhf

# ---- media sets, made by the native generator as on the desktop ----------
# Each set is the handheld's own layout at a scale, so that it covers every
# pixel of its screen; the device's SDL scales it to the real screen.
host="$top/build-host-tools"
cmake --build "$host" -j"${JOBS:-$(nproc)}" --target mediagen grovetide_driver bmp2png >/dev/null
make_set() {
  "$host/tools/mediagen/mediagen" --scale "$2" --out "$gamedir/$1/media" --levels "$top/levels" >/dev/null
}
make_set 320x240 1
make_set 640x480 2
make_set 960x720 3

# ---- the gameplay screenshot: a busy moment of play at 640x480 -----------
shot="$(mktemp -d)"
trap 'rm -rf "$shot"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$host/grovetide_driver" --media "$gamedir/640x480/media" \
  --states busy --frames 150 --seed 7 --level 4 --screenshot "$shot/play.bmp" >/dev/null
"$host/tools/bmp2png" "$shot/play.bmp" "$port/screenshot.png"
cp "$port/screenshot.png" "$gamedir/cover.png"

# ---- the port's own files ---------------------------------------------------
# The oldest glibc the shipped programs and libraries run on.
min_glibc="$(for f in "$gamedir"/grovetide.* "$gamedir"/libs.*/*; do LC_ALL=C readelf -V "$f"; done |
  grep -o 'GLIBC_[0-9][0-9.]*' | sed 's/GLIBC_//' | sort -V | tail -n 1)"
hand="$top/packaging/handheld"
sed "s/@MIN_GLIBC@/$min_glibc/" "$hand/port.json.in" > "$port/port.json"
sed "s/@MIN_GLIBC@/$min_glibc/" "$hand/README.md" > "$port/README.md"
cp "$hand/gameinfo.xml" "$hand/Grovetide.sh" "$port/"
cp "$hand/grovetide.gptk" "$gamedir/"
# The game's own licences: the code and media (Expat), the bitmap fonts (SIL
# OFL 1.1 with the source fonts' notices), and the Debian form naming both.
cp "$top/LICENSE" "$gamedir/licenses/grovetide.LICENSE"
cp "$top/licenses/OFL-1.1.txt" "$gamedir/licenses/grovetide-fonts.OFL-1.1.txt"
cp "$top/debian/copyright" "$gamedir/licenses/grovetide.copyright"

"$top/scripts/check-port.py" "$port"

# ---- the zip, the same bytes for the same commit --------------------------
epoch="$(git -C "$top" log -1 --format=%ct 2>/dev/null || echo 0)"
find "$port" -type d -exec chmod 755 {} +
find "$port" -type f -exec chmod 644 {} +
chmod 755 "$port/Grovetide.sh" "$gamedir"/grovetide.aarch64 "$gamedir"/grovetide.armhf
find "$port" -exec touch -h -d "@$epoch" {} +
zipfile="$out/grovetide.zip"
rm -f "$zipfile"
(cd "$stage" && find grovetide -print | LC_ALL=C sort | TZ=UTC zip -X -q -9 "$zipfile" -@)
echo "$zipfile: $(du -k "$zipfile" | cut -f1) kB zipped, $(du -sk "$port" | cut -f1) kB unpacked, glibc $min_glibc or newer"
for target in aarch64 armhf; do
  echo "  $target: game $(du -k "$gamedir/grovetide.$target" | cut -f1) kB," \
    "libraries $(du -ck "$gamedir/libs.$target"/* | tail -n 1 | cut -f1) kB in $(ls "$gamedir/libs.$target" | wc -l) files"
done
echo "  media sets: $(cd "$gamedir" && du -sk 320x240 640x480 960x720 | awk '{ printf "%s %s kB  ", $2, $1 }')"
