# Sourced by the handheld scripts: names of the two ARM targets and a maker of
# Debian target roots. Not a program of its own.

# shellcheck source=apt-sources.sh
source "$(dirname "${BASH_SOURCE[0]}")/apt-sources.sh"

# Reads the target name (aarch64 or armhf) into the variables every handheld
# script uses; exits with a message for anything else.
handheld_target() {
  case "${1:-}" in
    aarch64) deb_arch=arm64; triple=aarch64-linux-gnu; qemu=qemu-aarch64 ;;
    armhf) deb_arch=armhf; triple=arm-linux-gnueabihf; qemu=qemu-arm ;;
    *) echo "$(basename "$0"): name the target, aarch64 or armhf (not '${1:-}')" >&2; exit 2 ;;
  esac
  target="$1"
}

# make_target_root [--keep-debs] DIR ARCH PACKAGE... unpacks the packages and their
# dependencies for ARCH into DIR (mmdebstrap's extract variant, nothing is
# configured or run) from this machine's own apt sources, then turns absolute
# symbolic links into relative ones so the tree works where it lies, as a
# compiler sysroot and as qemu's library root. --keep-debs keeps the
# downloaded packages in DIR/var/cache/apt/archives (to tell which package a
# file came from). A stamp names the packages: asking again for the same list
# does nothing.
make_target_root() {
  local keep=()
  if [ "$1" = --keep-debs ]; then
    keep=(--skip=cleanup/apt/cache)
    shift
  fi
  local dir="$1" arch="$2"
  shift 2
  local wanted="$arch $*${keep:+ ${keep[*]}}"
  if [ -f "$dir/.grovetide-root" ] && [ "$(cat "$dir/.grovetide-root")" = "$wanted" ]; then
    return 0
  fi
  # The machine's sources, one-line and deb822 files alike, each given to
  # mmdebstrap as a mirror of its own (never run together into one stream).
  local sources=()
  mapfile -t sources < <(apt_source_files)
  if [ ${#sources[@]} -eq 0 ]; then
    echo "$(basename "$0"): no apt sources found in /etc/apt" >&2
    exit 1
  fi
  local suite
  suite="$(. /etc/os-release && echo "${VERSION_CODENAME:?}")"
  rm -rf "$dir"
  mkdir -p "$(dirname "$dir")"
  local include
  include="$(IFS=,; echo "$*")"
  echo "Unpacking the $arch target root into $dir: $*" >&2
  if ! mmdebstrap --quiet --variant=extract --architectures="$arch" --include="$include" \
      --skip=cleanup/apt/lists "${keep[@]}" --format=directory "$suite" "$dir" "${sources[@]}"; then
    echo "$(basename "$0"): mmdebstrap could not make the $arch root in $dir" >&2
    exit 1
  fi
  local link target rel
  while IFS= read -r -d '' link; do
    target="$(readlink "$link")"
    rel="$(realpath -m --relative-to="$(dirname "$link")" "$dir$target")"
    ln -sfn "$rel" "$link"
  done < <(find "$dir" -type l -lname '/*' -print0)
  echo "$wanted" > "$dir/.grovetide-root"
}
