#!/usr/bin/env bash
# Runs CI as a new machine would: proves that the project's own scripts install
# everything its build and tests need.
#
#   scripts/ci-fresh.sh          # fresh root, clone of HEAD, .ci/run in it, its time
#   scripts/ci-fresh.sh --keep   # the same, and the root is kept afterwards
#
#   - mmdebstrap makes a fresh Debian 12 root in build-fresh/root from this
#     machine's apt sources and apt settings: the packages of priority
#     important and above, as a plain Debian install has them, and nothing of
#     this machine's own;
#   - the checkout's HEAD is cloned into it (uncommitted changes are not in
#     the clone: commit first);
#   - .ci/run runs there as root, as CI runs it: CI=true, no standard input, a
#     bare environment (GROVETIDE_CI_FUZZ_SECONDS passes through);
#   - the time it took is printed; the log is build-fresh/ci.log.
#
# Run it before stopping whenever a change touches an install step, a build
# script, .ci/run, ./test.sh or the browser build's libraries: a machine that
# has built the project before hides a missing install step. It takes as long
# as CI and more (about 45 minutes on two quiet cores); CI's limit is 90.
# The root is removed after a pass and kept after a failure, for a look inside.
# Needs root (chroot, mounts in a private mount namespace).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
me="ci-fresh.sh"
keep=0
case "${1:-}" in
  "") ;;
  --keep) keep=1 ;;
  *) echo "$me: unknown option '$1' (only --keep)" >&2; exit 2 ;;
esac
[ "$(id -u)" = 0 ] || { echo "$me: needs root (chroot and mounts)" >&2; exit 1; }

out="$top/build-fresh"
ROOT="$out/root"
log="$out/ci.log"

# Everything below runs in a mount namespace of its own, so the root's mounts
# vanish with it whatever happens.
if [ -z "${GROVETIDE_CI_FRESH_NS:-}" ]; then
  "$top/scripts/install-deps.sh" --fresh-root
  exec env GROVETIDE_CI_FRESH_NS=1 unshare --mount --propagation private "$0" "$@"
fi

if [ -n "$(git -C "$top" status --porcelain --untracked-files=no)" ]; then
  echo "$me: the checkout has uncommitted changes; the fresh root gets HEAD ($(git -C "$top" rev-parse --short HEAD)) without them" >&2
fi

# ---- a fresh Debian 12 root ------------------------------------------------
source "$top/scripts/lib/apt-sources.sh"
mapfile -t sources < <(apt_source_files)
[ ${#sources[@]} -gt 0 ] || { echo "$me: no apt sources found in /etc/apt" >&2; exit 1; }
# The machine's own apt settings (a snapshot mirror's old Release dates, say),
# those no package installed; a new machine of this kind has them too.
aptopts=()
for f in /etc/apt/apt.conf.d/*; do
  [ -f "$f" ] && ! dpkg-query -S "$f" >/dev/null 2>&1 && aptopts+=("--aptopt=$f")
done

# Never deletes through a mount (the host's /dev is bound into the root).
remove_root() {
  umount -R "$ROOT/dev" "$ROOT/proc" "$ROOT/sys" 2>/dev/null || true
  if grep -qF " $ROOT/" /proc/self/mountinfo; then
    echo "$me: $ROOT still has mounts; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$ROOT"
}
remove_root
mkdir -p "$out"
started=$(date +%s)
echo "$me: making a fresh Debian 12 root in $ROOT" >&2
mmdebstrap --quiet --variant=important "${aptopts[@]}" --format=directory bookworm "$ROOT" "${sources[@]}" ||
  { echo "$me: mmdebstrap could not make the root" >&2; exit 1; }
git clone -q --no-local "$top" "$ROOT/work/grovetide"
echo "$me: cloned $(git -C "$ROOT/work/grovetide" log -1 --format='%h %s' | cut -c1-72)" >&2

mount --rbind /dev "$ROOT/dev"
mount -t proc proc "$ROOT/proc"
mount -t sysfs sysfs "$ROOT/sys"
cp /etc/resolv.conf "$ROOT/etc/resolv.conf" 2>/dev/null || true

# ---- CI, as CI runs it -----------------------------------------------------
ci_started=$(date +%s)
echo "$me: running .ci/run in the root (log: $log)" >&2
status=0
chroot "$ROOT" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
  LANG=C.UTF-8 TERM=dumb CI=true ${GROVETIDE_CI_FUZZ_SECONDS:+GROVETIDE_CI_FUZZ_SECONDS="$GROVETIDE_CI_FUZZ_SECONDS"} \
  bash -c 'cd /work/grovetide && .ci/run' </dev/null >"$log" 2>&1 || status=$?
ended=$(date +%s)
minutes() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

if [ "$status" -ne 0 ]; then
  tail -n 40 "$log" >&2
  echo "$me: .ci/run FAILED (status $status) after $(minutes $((ended - ci_started))) in the fresh root; the root is kept in $ROOT, the log is $log" >&2
  exit 1
fi
echo "$me: .ci/run passed in the fresh root in $(minutes $((ended - ci_started))) ($(minutes $((ended - started))) with making the root)"
[ "$keep" = 1 ] || remove_root
