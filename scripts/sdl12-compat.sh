#!/usr/bin/env bash
# Unpacks Debian's sdl12-compat (SDL 1.2 over SDL2, what newer systems and most
# handhelds ship) into .deps/sdl12-compat/ without installing it: the package
# replaces the classic library, so the tests run it through LD_LIBRARY_PATH.
# Prints the folder that holds its libSDL-1.2.so.0. Safe to run twice.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
dest="$top/.deps/sdl12-compat"
libdir="$dest/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)/sdl12-compat"
if [ ! -e "$libdir/libSDL-1.2.so.0" ]; then
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  (cd "$work" && apt-get download -qq -o APT::Sandbox::User=root libsdl1.2-compat >/dev/null)
  rm -rf "$dest"
  mkdir -p "$dest"
  dpkg-deb -x "$work"/libsdl1.2-compat_*.deb "$dest"
fi
[ -e "$libdir/libSDL-1.2.so.0" ] || { echo "sdl12-compat.sh: no libSDL-1.2.so.0 in $libdir" >&2; exit 1; }
echo "$libdir"
