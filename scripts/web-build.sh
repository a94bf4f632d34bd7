#!/usr/bin/env bash
# Builds the browser version of the game with Debian's emscripten:
#
#   scripts/web-build.sh          # the page, into build-web/
#
# The libraries (SDL 1.2, SDL_mixer 1.2 with libmikmod, libjpeg-turbo, libpng,
# zlib) are built once from Debian's own source packages into .deps/web/; a
# second run only rebuilds the game. The media are the build's scale-1 set,
# made by the desktop build's generator (build/, configured if missing).
# Afterwards `python3 -m http.server` in build-web/ serves the game.
# Needs scripts/install-deps.sh --web. JOBS=N sets the parallel jobs (2).
set -euo pipefail
# A failure inside $(...) stops the script too (fetch runs in one).
shopt -s inherit_errexit
top="$(cd "$(dirname "$0")/.." && pwd)"
me="web-build.sh"
deps="$top/.deps/web"
prefix="$deps/install"
jobs="${JOBS:-2}"

command -v emcc >/dev/null || { echo "$me: no emcc: run scripts/install-deps.sh --web" >&2; exit 1; }
# Debian's emcc finds its node modules only through NODE_PATH.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
mkdir -p "$deps"

step() { echo "$me: $*" >&2; }
quiet() { # runs a build step with its output in a log, shown when it fails
  local log="$1"; shift
  if ! nice -n 10 "$@" >>"$log" 2>&1; then
    echo "$me: failed: $*" >&2; tail -n 30 "$log" >&2; exit 1
  fi
}

# ---- Debian's source packages, fetched once ----------------------------------
sources="$deps/src"
mkdir -p "$sources" "$prefix/lib" "$prefix/include"
fetch() { # package: its unpacked source folder in $sources/package
  local package="$1" dir="$sources/$1"
  [ -d "$dir" ] && { echo "$dir"; return; }
  if ! ls "$sources/$package"_*.dsc >/dev/null 2>&1; then
    # The security archive's newest sources are not always on the mirror: the
    # release's own version then.
    (cd "$sources" && { apt-get source --download-only -qq "$package" >/dev/null 2>&1 ||
      apt-get source --download-only -qq "$package/bookworm" >/dev/null 2>&1; }) || {
      echo "$me: apt could not fetch Debian's $package source (deb-src lines: scripts/install-deps.sh --web)" >&2
      exit 1
    }
  fi
  # apt has checked the files against Debian's signed index. Unpacked beside
  # its place and moved in only when whole: an interrupted run leaves no half
  # tree that a later run would take for the source.
  rm -rf "$dir.tmp"
  if ! dpkg-source -q --no-check -x "$(ls "$sources/$package"_*.dsc | tail -n 1)" "$dir.tmp" >"$sources/$package.unpack.log" 2>&1; then
    echo "$me: dpkg-source could not unpack Debian's $package source:" >&2
    tail -n 20 "$sources/$package.unpack.log" >&2
    rm -rf "$dir.tmp"
    exit 1
  fi
  mv "$dir.tmp" "$dir"
  echo "$dir"
}

flags="-O2 -g0"
cmake_build() { # name source-folder cmake-options...
  local name="$1" src="$2"; shift 2
  local out="$deps/build/$name" log="$deps/build/$name.log"
  rm -rf "$out"; mkdir -p "$out"; : >"$log"
  quiet "$log" emcmake cmake -S "$src" -B "$out" -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$flags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  quiet "$log" cmake --build "$out" -j"$jobs"
  quiet "$log" cmake --install "$out"
}

build_started=$(date +%s)
built_any=0

if [ ! -e "$prefix/lib/libz.a" ]; then
  step "zlib"; built_any=1
  src="$(fetch zlib)"; log="$deps/build/zlib.log"; mkdir -p "$deps/build"; : >"$log"
  (cd "$src" && quiet "$log" env CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" &&
    quiet "$log" emmake make -j"$jobs" libz.a && quiet "$log" emmake make install)
fi

if [ ! -e "$prefix/lib/libpng16.a" ]; then
  step "libpng"; built_any=1
  src="$(fetch libpng1.6)"
  cmake_build libpng "$src" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" -DPNG_HARDWARE_OPTIMIZATIONS=OFF
fi

if [ ! -e "$prefix/lib/libjpeg.a" ]; then
  step "libjpeg-turbo"; built_any=1
  # No SIMD for wasm; its word-size check cannot run a test program, so the
  # size of size_t is given.
  src="$(fetch libjpeg-turbo)"
  cmake_build libjpeg-turbo "$src" -DWITH_SIMD=0 -DENABLE_SHARED=0 -DWITH_TURBOJPEG=0 \
    -DSIZE_T=4 -DCMAKE_INSTALL_LIBDIR="$prefix/lib"
fi

if [ ! -e "$prefix/lib/libmikmod.a" ]; then
  step "libmikmod"; built_any=1
  # Only the library: SDL_mixer plays it through its own "no sound" driver.
  # Its "shared" target is an archive under emscripten, named libmikmod.a like
  # the static one: building both races on that file, so only one is made.
  src="$(fetch libmikmod)"
  cmake_build libmikmod "$src" -DENABLE_SHARED=0 -DENABLE_STATIC=0 -DENABLE_DOC=0 \
    -DENABLE_THREADS=0 -DENABLE_ALSA=0 -DENABLE_PULSE=0 -DENABLE_OSS=0 -DENABLE_ESD=0 -DENABLE_NAS=0 \
    -DENABLE_AF=0 -DENABLE_SDL=0 -DENABLE_OPENAL=0 -DENABLE_DL=0 -DENABLE_SIMD=0 -DENABLE_RAW=0 \
    -DENABLE_WAV=0 -DENABLE_AIFF=0 -DENABLE_PIPE=0 -DENABLE_STDOUT=0 -DCMAKE_INSTALL_LIBDIR=lib
fi

# SDL is built again when the game's Web Audio driver changes: the stamp holds
# the driver's checksum.
sdl_stamp="$prefix/lib/libSDL.webaudio-sum"
webaudio_sum="$(sha256sum < "$top/web/sdl_webaudio.c")"
if [ ! -e "$prefix/lib/libSDL.a" ] || [ "$(cat "$sdl_stamp" 2>/dev/null)" != "$webaudio_sum" ]; then
  step "SDL 1.2"; built_any=1
  rm -f "$prefix/lib/libSDL.a" "$sdl_stamp"
  src="$(fetch libsdl1.2)"; log="$deps/build/sdl.log"; mkdir -p "$deps/build"; : >"$log"
  # The browser's sound: SDL's audio driver list gets the Web Audio one in the
  # dummy driver's place (the page feeds it, see web/sdl_webaudio.c).
  cp "$top/web/sdl_webaudio.c" "$src/src/audio/dummy/SDL_dummyaudio.c"
  cp /usr/share/misc/config.sub /usr/share/misc/config.guess "$src/build-scripts/"
  # Everything the browser has no use for is off; video is SDL's dummy driver,
  # whose screen the page copies to its canvas; no threads in the browser.
  # SDL 1.2 knows no emscripten host: it is configured as a Linux without
  # devices, and its Linux joystick driver swapped for the dummy one below.
  (cd "$src" && quiet "$log" env CFLAGS="$flags" emconfigure ./configure --host=asmjs-unknown-linux \
    --prefix="$prefix" --disable-shared --enable-static --disable-threads --disable-pthreads \
    --disable-assembly --disable-nasm --disable-cdrom --disable-loadso --disable-video-x11 \
    --disable-video-fbcon --disable-video-directfb --disable-video-dga --disable-video-opengl \
    --disable-video-svga --disable-video-vgl --disable-video-aalib --disable-video-caca \
    --disable-video-ggi --disable-video-ps2gs --disable-video-ps3 --disable-video-wscons \
    --disable-input-tslib --enable-video-dummy --disable-oss --disable-alsa --disable-esd \
    --disable-pulseaudio --disable-arts --disable-nas --disable-diskaudio --enable-dummyaudio \
    --disable-sdl-dlopen --disable-rpath &&
    sed -i 's|src/joystick/linux/|src/joystick/dummy/|g' Makefile build-deps &&
    sed -i 's|^#define SDL_JOYSTICK_LINUX 1|#define SDL_JOYSTICK_DUMMY 1|' include/SDL_config.h &&
    quiet "$log" emmake make -j"$jobs" && quiet "$log" emmake make install)
  echo "$webaudio_sum" > "$sdl_stamp"
fi

if [ ! -e "$prefix/lib/libSDL_mixer.a" ]; then
  step "SDL_mixer 1.2"; built_any=1
  src="$(fetch sdl-mixer1.2)"; out="$deps/build/sdl-mixer"; log="$deps/build/sdl-mixer.log"
  rm -rf "$out"; mkdir -p "$out"; : >"$log"
  # What the game plays: WAV effects and MOD music through libmikmod, as
  # Debian's desktop library does; compiled directly (its configure wants to
  # run test programs).
  for f in mixer music load_aiff load_voc wavestream music_mod dynamic_mod effects_internal \
           effect_position effect_stereoreverse; do
    quiet "$log" emcc $flags -DWAV_MUSIC -DMOD_MUSIC -I"$prefix/include/SDL" -I"$prefix/include" \
      -c "$src/$f.c" -o "$out/$f.o"
  done
  quiet "$log" emar rcs "$prefix/lib/libSDL_mixer.a" "$out"/*.o
  cp "$src/SDL_mixer.h" "$prefix/include/SDL/"
fi
[ "$built_any" = 1 ] && step "libraries built in $(( $(date +%s) - build_started )) s"

# ---- the media: the desktop build's scale-1 set, without saves --------------
desktop="${DESKTOP_BUILD:-$top/build}"
if [ ! -e "$desktop/CMakeCache.txt" ]; then
  step "configuring the desktop build in $desktop for the media generator"
  nice -n 10 cmake -S "$top" -B "$desktop" >/dev/null
fi
step "media"
nice -n 10 cmake --build "$desktop" -j"$jobs" --target media >/dev/null
out="$top/build-web"
media="$out/media-set"
rm -rf "$media"; mkdir -p "$media"
# The set of the build's scale, as the handheld has it: files only (no other
# scales' folders), and none of the player's own files (a continue file,
# records and recordings: packaging/player-files.txt).
grep -q '^0 1 320 240' "$desktop/media/config.tll" ||
  { echo "$me: $desktop/media is not the scale-1 set (configure it with GROVETIDE_SCALE=1)" >&2; exit 1; }
# shellcheck source=lib/player-files.sh
source "$top/scripts/lib/player-files.sh"
copy_release_files "$desktop/media" "$media"

# ---- the game ----------------------------------------------------------------
step "the game"
game_started=$(date +%s)
[ -e "$out/CMakeCache.txt" ] ||
  nice -n 10 emcmake cmake -S "$top/web" -B "$out" -DCMAKE_BUILD_TYPE=Release \
    -DGROVETIDE_WEB_DEPS="$prefix" -DGROVETIDE_WEB_MEDIA="$media" >"$out/configure.log" 2>&1 ||
  { echo "$me: configure failed, see $out/configure.log" >&2; exit 1; }
nice -n 10 cmake --build "$out" -j"$jobs" ${WEB_TARGET:+--target "$WEB_TARGET"}
step "game built in $(( $(date +%s) - game_started )) s: $out/index.html (serve with: cd build-web && python3 -m http.server)"
