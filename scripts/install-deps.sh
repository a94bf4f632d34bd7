#!/usr/bin/env bash
# Installs every Debian package that the build, the media generator, the tests,
# the benchmarks and the fuzzers need. Installs only what is missing; safe to run twice.
# With --cross it installs only the handheld tools instead: the ARM cross
# compilers, qemu-user and mmdebstrap (scripts/cross-build.sh asks for them), so
# a desktop build never pulls them in.
# With --deb it installs only what the Debian package's build and checks need
# (scripts/package-deb.sh and scripts/test-deb.sh ask for them).
# With --fresh-root it installs only what scripts/ci-fresh.sh needs to make a
# fresh Debian root and clone the project into it: mmdebstrap and git.
# With --web it installs only the browser build's tools: Debian's emscripten,
# node and chromium, and the source lines (deb-src) that scripts/web-build.sh
# fetches the libraries' sources through (scripts/web-build.sh, scripts/test-web.sh).
set -euo pipefail

cross=0
deb=0
web=0
fresh=0
case "${1:-}" in
  "") ;;
  --cross) cross=1 ;;
  --deb) deb=1 ;;
  --web) web=1 ;;
  --fresh-root) fresh=1 ;;
  *) echo "install-deps.sh: unknown option '$1' (only --cross, --deb, --web or --fresh-root)" >&2; exit 2 ;;
esac

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi

packages=(
  # toolchain
  g++ cmake make pkg-config
  # the game
  libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev
  # tests and benchmarks
  libgtest-dev libbenchmark-dev
  # media generator: drawing, glyphs, image files, fonts to rasterise
  libcairo2-dev libfreetype-dev libpng-dev libjpeg-dev fonts-dejavu-core fonts-dejavu-extra
  fonts-lobster fonts-cabin fonts-cabinsketch fonts-bebas-neue
  # independent checks of the generated media (two module players, sound analysis)
  openmpt123 sox libmodplug-dev
  # real-window end-to-end tests
  xvfb xdotool x11-apps libx11-dev
  # checking the installed menu entry
  desktop-file-utils
  # checking the handheld port's files (scripts/check-port.py)
  python3
  # fuzzers and sanitizer builds
  clang-14 libclang-rt-14-dev
  # SDL2, under the unpacked sdl12-compat that the tests also run the game on
  libsdl2-2.0-0 dpkg-dev
)

# The handheld builds: cross compilers for aarch64 and armhf, qemu-user to run
# their tests, mmdebstrap to make the target roots, zip for the packages,
# autotools-dev for the lean SDL_mixer's configure to know the ARM targets.
cross_packages=(
  g++-aarch64-linux-gnu g++-arm-linux-gnueabihf qemu-user mmdebstrap zip autotools-dev
)
if [ "$cross" = 1 ]; then
  packages=("${cross_packages[@]}")
fi

# The Debian package: debhelper and fakeroot to build it, lintian, appstream
# and desktop-file-utils to check it, mmdebstrap for the clean root it is
# installed into, Xvfb and xdotool to play it there.
deb_packages=(
  debhelper dpkg-dev fakeroot lintian appstream desktop-file-utils mmdebstrap
  xvfb xdotool x11-apps
)
if [ "$deb" = 1 ]; then
  packages=("${deb_packages[@]}")
fi

if [ "$fresh" = 1 ]; then
  packages=(mmdebstrap git)
fi

# The browser build: emscripten compiles the game and the libraries, whose
# sources come from Debian (apt-get source, hence dpkg-dev and the deb-src
# lines); cmake and make build them, autotools-dev gives SDL's configure a
# config.sub that knows the wasm target; chromium opens the page in the tests.
# A new machine has none of them: this list alone must be enough.
web_packages=(
  emscripten nodejs dpkg-dev chromium cmake make autotools-dev python3
)
if [ "$web" = 1 ]; then
  packages=("${web_packages[@]}")
  # apt-get source needs source lines: the same mirrors and suites as the binary ones.
  if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx 'Sources'; then
    echo "Adding deb-src lines: /etc/apt/sources.list.d/grovetide-deb-src.sources"
    # shellcheck source=lib/apt-sources.sh
    source "$(dirname "$0")/lib/apt-sources.sh"
    mapfile -t deb822_files < <(apt_source_files | grep '\.sources$')
    deb_src_stanzas "${deb822_files[@]}" | $sudo tee /etc/apt/sources.list.d/grovetide-deb-src.sources >/dev/null
    if grep -qs '^deb ' /etc/apt/sources.list; then
      sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
        | $sudo tee /etc/apt/sources.list.d/grovetide-deb-src.list >/dev/null
    fi
    $sudo apt-get update -qq
  fi
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# sdl12-compat is unpacked beside the project, never installed over the classic library.
if [ "$cross" = 0 ] && [ "$deb" = 0 ] && [ "$web" = 0 ] && [ "$fresh" = 0 ]; then
  "$(dirname "$0")/sdl12-compat.sh" >/dev/null
fi
