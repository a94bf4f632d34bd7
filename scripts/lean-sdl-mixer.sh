#!/usr/bin/env bash
# Builds SDL_mixer 1.2 for an ARM handheld from Debian's own source package
# with only what the game plays: WAV sound effects and MOD music (through
# libmodplug). Debian's build also links FLAC, Ogg Vorbis, MP3, MIDI and
# FluidSynth, whose libraries would make most of the handheld package.
#
#   scripts/lean-sdl-mixer.sh aarch64|armhf
#
# Needs the target root of scripts/cross-build.sh. The source comes through
# apt from the deb-src twin of this machine's own Debian sources (a private
# apt state under .deps/, the machine's apt is untouched). Prints the folder
# that holds libSDL_mixer-1.2.so.0. Safe to run twice.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
. "$top/scripts/lib/target-root.sh"
handheld_target "${1:-}"
me="lean-sdl-mixer.sh"
root="$top/.deps/roots/$deb_arch-dev"
[ -d "$root/usr/include/libmodplug" ] || {
  echo "$me: no $deb_arch target root with libmodplug: run scripts/cross-build.sh $target" >&2
  exit 1
}
out="$top/build-$target/lean-sdl-mixer"
lib="$out/install/usr/lib/libSDL_mixer-1.2.so.0"
if [ -e "$lib" ]; then
  echo "$(dirname "$lib")"
  exit 0
fi

# ---- Debian's source package, once ------------------------------------------
src="$top/.deps/src"
if ! ls "$src"/sdl-mixer1.2_*.dsc >/dev/null 2>&1; then
  apt="$src/apt"
  rm -rf "$apt"
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache"
  : > "$apt/none.list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt/parts/${f##*/}"
  done
  if [ -e /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list > "$apt/parts/sources.list"
  fi
  opts=(-o Dir::Etc::SourceList="$apt/none.list" -o Dir::Etc::SourceParts="$apt/parts"
        -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User=root)
  apt-get -qq "${opts[@]}" update >&2 ||
    { echo "$me: apt could not read the source lists" >&2; exit 1; }
  (cd "$src" && apt-get -qq "${opts[@]}" source --download-only sdl-mixer1.2 >&2) ||
    { echo "$me: apt could not fetch Debian's sdl-mixer1.2 source" >&2; exit 1; }
fi

# ---- configured for the target with only WAV and MOD -------------------------
rm -rf "$out"
mkdir -p "$out"
# apt has checked the files against Debian's signed index; dpkg-source has no
# keyring here to check the signature again.
dpkg-source -q --no-check -x "$(ls "$src"/sdl-mixer1.2_*.dsc | head -n 1)" "$out/src" >/dev/null
cd "$out/src"
# The source's config.sub predates aarch64; Debian's build refreshes it the same way.
for f in config.sub config.guess; do
  [ -f "/usr/share/misc/$f" ] || { echo "$me: no /usr/share/misc/$f: run scripts/install-deps.sh --cross" >&2; exit 1; }
  cp "/usr/share/misc/$f" "build-scripts/$f"
done
export PKG_CONFIG=pkg-config
export PKG_CONFIG_LIBDIR="$root/usr/lib/$triple/pkgconfig:$root/usr/share/pkgconfig"
export PKG_CONFIG_SYSROOT_DIR="$root"
# No paths of this machine in the library: the same source gives the same bytes.
flags="-O2 -g0 -ffile-prefix-map=$out/src=."
# SDL_mixer 1.2 includes "modplug.h"; today's libmodplug.pc names the folder above it.
flags="$flags -I$root/usr/include/libmodplug"
./configure --host="$triple" --prefix=/usr --libdir=/usr/lib --disable-static --disable-sdltest \
  CC="$triple-gcc --sysroot=$root" CFLAGS="$flags" LDFLAGS="-Wl,--as-needed -Wl,--build-id=none" \
  --disable-music-cmd --enable-music-wave \
  --disable-music-mod --enable-music-mod-modplug --disable-music-midi --disable-music-timidity-midi \
  --disable-music-native-midi --disable-music-fluidsynth-midi --disable-music-ogg \
  --disable-music-flac --disable-music-mp3 --disable-music-mp3-mad-gpl >"$out/configure.log" 2>&1 ||
  { echo "$me: configure failed, see $out/configure.log" >&2; exit 1; }
make -j"${JOBS:-$(nproc)}" >"$out/make.log" 2>&1 || { echo "$me: build failed, see $out/make.log" >&2; exit 1; }
make install DESTDIR="$out/install" >>"$out/make.log" 2>&1 ||
  { echo "$me: install failed, see $out/make.log" >&2; exit 1; }
[ -e "$lib" ] || { echo "$me: no $lib after the build" >&2; exit 1; }
"$triple-strip" --strip-unneeded "$(readlink -f "$lib")"
echo "$(dirname "$lib")"
