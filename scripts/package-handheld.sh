#!/usr/bin/env bash
# Packages the game for ARM handhelds the way their players install games:
#
#   scripts/package-handheld.sh aarch64|armhf [--debian-mixer]
#
# makes build-<target>/grovetide-<target>.zip holding one folder, Grovetide/:
# the launch script Grovetide.sh, the game, the media sets for 320x240,
# 640x480 and 480x320 screens, a README for players, and in lib/ the shared
# libraries that a device with only glibc, libstdc++ and SDL2 lacks, with
# their licences in licenses/. Cross-builds the game first
# (scripts/cross-build.sh). The same commit gives the same zip, byte for byte.
#
# SDL_mixer is built from Debian's source with only WAV and MOD
# (scripts/lean-sdl-mixer.sh); --debian-mixer bundles Debian's own build
# instead, with FLAC, Ogg, MP3 and FluidSynth and all they pull in.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/scripts/lib/target-root.sh"
handheld_target "${1:-}"
me="package-handheld.sh"
lean=1
case "${2:-}" in
  "") ;;
  --debian-mixer) lean=0 ;;
  *) echo "$me: unknown option '$2' (only --debian-mixer)" >&2; exit 2 ;;
esac

"$top/scripts/cross-build.sh" "$target" grovetide
build="$top/build-$target"
mediagen="$top/build-host-tools/tools/mediagen/mediagen"

# The runtime libraries as Debian builds them, with the packages kept to
# find each file's licence.
runroot="$top/.deps/roots/$deb_arch-run"
make_target_root --keep-debs "$runroot" "$deb_arch" libsdl1.2-compat-shim libsdl-image1.2 libsdl-mixer1.2 \
  libmodplug1
# (libpulse finds its common part through its RUNPATH, in pulseaudio/.)
libdirs=("$runroot/usr/lib/$triple" "$runroot/lib/$triple" "$runroot/usr/lib/$triple/pulseaudio")
if [ "$lean" = 1 ]; then
  libdirs=("$("$top/scripts/lean-sdl-mixer.sh" "$target")" "${libdirs[@]}")
fi

stage="$build/package"
folder="$stage/Grovetide"
rm -rf "$stage"
mkdir -p "$folder/lib" "$folder/licenses"

# ---- the game, its launch script and README ------------------------------
"$triple-strip" --strip-all -o "$folder/grovetide" "$build/grovetide"
cp "$top/packaging/handheld/Grovetide.sh" "$folder/Grovetide.sh"
cp "$top/packaging/handheld/README.txt" "$folder/README.txt"

# ---- media sets, made by the native generator as on the desktop ----------
make_set() {
  local name="$1"
  shift
  "$mediagen" "$@" --out "$folder/$name/media" --levels "$top/levels" >/dev/null
}
make_set 320x240 --scale 1
make_set 640x480 --scale 2
make_set 480x320 --scale 1 --width 480 --height 320

# ---- the libraries the device lacks --------------------------------------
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
find_lib() {
  local dir
  for dir in "${libdirs[@]}"; do
    if [ -e "$dir/$1" ]; then echo "$dir/$1"; return 0; fi
  done
  return 1
}
queue=("$folder/grovetide")
while [ ${#queue[@]} -gt 0 ]; do
  file="${queue[0]}"
  queue=("${queue[@]:1}")
  for name in $(needed "$file"); do
    provided "$name" && continue
    [ -e "$folder/lib/$name" ] && continue
    path="$(find_lib "$name")" || { echo "$me: $name (needed by ${file##*/}) is not in $runroot" >&2; exit 1; }
    cp -L "$path" "$folder/lib/$name"
    queue+=("$folder/lib/$name")
  done
done

# Each library's licence: the copyright file of the Debian package that
# ships it.
declare -A package_of=()
for deb in "$runroot"/var/cache/apt/archives/*.deb; do
  pkg="$(dpkg-deb -f "$deb" Package)"
  while read -r path; do
    name="${path##*/}"
    [ -n "$name" ] && package_of["$name"]="$pkg"
  done < <(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep '\.so\.')
done
for lib in "$folder"/lib/*; do
  name="${lib##*/}"
  pkg="${package_of[$name]:-}"
  [ -n "$pkg" ] || { echo "$me: no Debian package ships $name" >&2; exit 1; }
  copyright="$runroot/usr/share/doc/$pkg/copyright"
  [ -f "$copyright" ] || { echo "$me: $pkg has no copyright file" >&2; exit 1; }
  cp "$copyright" "$folder/licenses/$pkg.copyright"
done

# ---- the zip, the same bytes for the same commit --------------------------
epoch="$(git -C "$top" log -1 --format=%ct 2>/dev/null || echo 0)"
find "$folder" -type d -exec chmod 755 {} +
find "$folder" -type f -exec chmod 644 {} +
chmod 755 "$folder/Grovetide.sh" "$folder/grovetide"
find "$folder" -exec touch -h -d "@$epoch" {} +
zipfile="$build/grovetide-$target.zip"
rm -f "$zipfile"
(cd "$stage" && find Grovetide -print | LC_ALL=C sort | TZ=UTC zip -X -q -9 "$zipfile" -@)
echo "$zipfile: $(du -k "$zipfile" | cut -f1) kB zipped, $(du -sk "$folder" | cut -f1) kB unpacked," \
  "libraries $(du -ck "$folder"/lib/* | tail -n 1 | cut -f1) kB in $(ls "$folder/lib" | wc -l) files"
