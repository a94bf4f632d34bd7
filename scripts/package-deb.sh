#!/usr/bin/env bash
# Builds the Debian packages (grovetide and grovetide-data) with
# dpkg-buildpackage from a copy of this working tree, then checks them with
# lintian, appstreamcli and desktop-file-validate. Fails on any error or
# warning of theirs.
#
#   scripts/package-deb.sh           # packages in build-deb/first/
#   scripts/package-deb.sh --twice   # and again in another folder, at another
#                                    # time: the .debs must be byte-identical
#
# DEB_BUILD_OPTIONS is passed on: nocheck skips the package's check step (the
# kept runs played back headless, --help and the man page against the options
# list), parallel=N builds on N cores (2 unless set).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build-deb"
twice=0
case "${1:-}" in
  "") ;;
  --twice) twice=1 ;;
  *) echo "package-deb.sh: unknown option '$1' (only --twice)" >&2; exit 2 ;;
esac

"$root/scripts/install-deps.sh" --deb >/dev/null
"$root/scripts/install-deps.sh" >/dev/null

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=2}"
# The release's time, from debian/changelog, for every build.
SOURCE_DATE_EPOCH=$(cd "$root" && dpkg-parsechangelog -STimestamp)
export SOURCE_DATE_EPOCH

# Copies the project's files (tracked, and new ones not ignored) to $1 and
# builds there; the packages land in $1's parent folder.
build_in() {
  local src="$1"
  rm -rf "$(dirname "$src")"
  mkdir -p "$src"
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
     tar --null -T - --ignore-failed-read -cf - 2>/dev/null) |
    tar -xf - -C "$src"
  echo "== building in $src (DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS)"
  (cd "$src" && nice dpkg-buildpackage -us -uc -b) >"$(dirname "$src")/build.log" 2>&1 ||
    { tail -n 40 "$(dirname "$src")/build.log"; echo "package-deb.sh: the build failed (log: $(dirname "$src")/build.log)" >&2; exit 1; }
}

build_in "$out/first/grovetide"
cd "$out/first"
changes=$(ls grovetide_*.changes)

echo "== packages"
for deb in *.deb; do
  printf '%-40s %9s bytes  installed %6s KiB\n' "$deb" "$(stat -c %s "$deb")" "$(dpkg-deb -f "$deb" Installed-Size)"
done

status=0
echo "== lintian"
lintian --display-info --fail-on error,warning "$changes" || status=1

# The installed tree of both packages, for the metadata checks.
tree="$out/first/tree"
rm -rf "$tree"
for deb in *.deb; do dpkg-deb -x "$deb" "$tree"; done

echo "== appstreamcli validate"
# --no-net: the screenshots are web addresses, which this machine cannot
# reach; their pictures are the README's docs/*.png.
appstreamcli validate --no-net --pedantic "$tree"/usr/share/metainfo/*.metainfo.xml || status=1
appstreamcli validate-tree --no-net "$tree" || status=1

echo "== desktop-file-validate"
desktop-file-validate "$tree"/usr/share/applications/*.desktop && echo "(clean)" || status=1

if [ "$twice" = 1 ]; then
  build_in "$out/second/another/path/grovetide"
  echo "== reproducibility (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH)"
  (cd "$out/first" && sha256sum -- *.deb) | tee "$out/first.sha256"
  (cd "$out/second/another/path" && sha256sum -- *.deb) | tee "$out/second.sha256"
  if cmp -s "$out/first.sha256" "$out/second.sha256"; then
    echo "the two builds gave byte-identical packages"
  else
    echo "package-deb.sh: the two builds differ" >&2
    status=1
  fi
fi
exit $status
