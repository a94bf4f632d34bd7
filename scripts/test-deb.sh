#!/usr/bin/env bash
# Installs the packages scripts/package-deb.sh built (build-deb/first/) into a
# clean Debian 12 root and plays them there as a player would:
#
#   - mmdebstrap makes a bare root (Essential packages and apt) from this
#     machine's apt sources; apt installs the two .debs into it, resolving
#     their declared dependencies from the package lists, nothing else;
#   - an ordinary user of that root starts /usr/games/grovetide in a private
#     Xvfb (the root sees only the X socket), answers the sound question,
#     starts a game on "medium", opens the quit question during play and
#     answers "Yes": the continue file must appear in that user's
#     ~/.local/share/grovetide/media/; then "Exit" must end the game with 0;
#   - apt-get purge must remove every file and folder the packages installed.
#
# Needs root (chroot, mounts in a private mount namespace). Screenshots go to
# build-deb/test/screenshots/.
set -euo pipefail

root_dir=$(cd "$(dirname "$0")/.." && pwd)
out="$root_dir/build-deb"
debs=("$out"/first/grovetide_*.deb "$out"/first/grovetide-data_*.deb)
for deb in "${debs[@]}"; do
  [ -f "$deb" ] || { echo "test-deb.sh: no $deb: run scripts/package-deb.sh first" >&2; exit 1; }
done
[ "$(id -u)" = 0 ] || { echo "test-deb.sh: needs root (chroot and mounts)" >&2; exit 1; }

# Everything below runs in a mount namespace of its own, so the root's mounts
# vanish with it whatever happens.
if [ -z "${GROVETIDE_TEST_DEB_NS:-}" ]; then
  "$root_dir/scripts/install-deps.sh" --deb >/dev/null
  exec env GROVETIDE_TEST_DEB_NS=1 unshare --mount --propagation private "$0" "$@"
fi

# The end-to-end tests' helpers drive the window; they photograph it through
# xwd2png, built here on its own.
tools="$out/test"
if [ ! -x "$tools/tools/xwd2png" ]; then
  cmake -S "$root_dir" -B "$tools" -DGROVETIDE_TESTS=ON -DGROVETIDE_BENCH=OFF >/dev/null
  cmake --build "$tools" --target xwd2png >/dev/null
fi
export GROVETIDE_BINARY_DIR="$tools" E2E_NAME=deb
source "$root_dir/tests/e2e/lib.sh"
rm -rf "$WORK"
mkdir -p "$WORK" "$SHOTS"

# ---- a clean Debian 12 root with the packages ---------------------------
ROOT="$WORK/root"
source "$root_dir/scripts/lib/apt-sources.sh"
mapfile -t sources < <(apt_source_files)
log "making a bare Debian 12 root in $ROOT"
mmdebstrap --quiet --variant=apt --skip=cleanup/apt/lists --format=directory bookworm "$ROOT" "${sources[@]}" ||
  fail "mmdebstrap could not make the root"
mkdir -p "$ROOT/tmp/debs"
cp "${debs[@]}" "$ROOT/tmp/debs/"
debs_in_root=()
for deb in "${debs[@]}"; do debs_in_root+=("/tmp/debs/${deb##*/}"); done
mount --rbind /dev "$ROOT/dev"
mount -t proc proc "$ROOT/proc"
cp /etc/resolv.conf "$ROOT/etc/resolv.conf" 2>/dev/null || true
in_root() { chroot "$ROOT" "$@"; }
before_install=$(in_root dpkg-query -W -f='${Package}\n' | sort)
log "installing ${debs[*]##*/}"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  "${debs_in_root[@]}" \
  >"$WORK/install.log" 2>&1 || fail "apt could not install the packages: $(tail -n 20 "$WORK/install.log")"
added=$(comm -13 <(echo "$before_install") <(in_root dpkg-query -W -f='${Package}\n' | sort) | wc -l)
log "apt installed $added packages: the two and their dependencies"
[ -x "$ROOT/usr/games/grovetide" ] || fail "no /usr/games/grovetide"
in_root dpkg -L grovetide grovetide-data | sort -u > "$WORK/installed-paths"

# An ordinary player of that root, uid 1000.
echo "player:x:1000:1000:Player:/home/player:/bin/sh" >> "$ROOT/etc/passwd"
echo "player:x:1000:" >> "$ROOT/etc/group"
mkdir -p "$ROOT/home/player"
chown 1000:1000 "$ROOT/home/player"

# ---- the player plays ----------------------------------------------------
start_x 1024x768
mkdir -p "$ROOT/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$ROOT/tmp/.X11-unix"
use_scale 2
start_game chroot --userspec=1000:1000 "$ROOT" env -i HOME=/home/player DISPLAY="$DISPLAY" \
  PATH=/usr/bin:/bin:/usr/games SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy grovetide --scale 2
expect_window 640 480
settle
shot "sound-question"
press Return             # "Enable Sound?" "Yes"
shot "title-menu"
press Return             # "New game"
press Return             # "medium"
cp "$WORK/settled.xwd" "$WORK/before.xwd"
xdotool key Return       # level 1
open_quit_question
shot "quit-question"
SAVE="$ROOT/home/player/.local/share/grovetide/media/cont.tll"
answer_yes_and_wait_for_save "$SAVE"
check_continue_file "$SAVE"
[ "$(stat -c %u "$SAVE")" = 1000 ] || fail "the continue file does not belong to the player"
log "the continue file: /home/player/.local/share/grovetide/media/cont.tll, $(wc -c < "$SAVE") bytes"
shot "title-menu-after-save"
press Down Down Down Down  # "Exit"
xdotool key Return
expect_exit 0
if grep -q "Couldn't" "$WORK/game.err"; then fail "the installed game missed files: $(cat "$WORK/game.err")"; fi
stop_x
umount "$ROOT/tmp/.X11-unix"

# ---- purge -----------------------------------------------------------------
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -q grovetide grovetide-data \
  >"$WORK/purge.log" 2>&1 || fail "apt-get purge failed: $(tail "$WORK/purge.log")"
left=0
while IFS= read -r path; do
  [ -e "$ROOT$path" ] || [ -L "$ROOT$path" ] || continue
  # A folder other packages also use (/usr/share/icons ...) stays.
  if [ -d "$ROOT$path" ] && [ ! -L "$ROOT$path" ] && in_root dpkg-query -S "$path" >/dev/null 2>&1; then continue; fi
  if [ -d "$ROOT$path" ] && [ ! -L "$ROOT$path" ] && [ -n "$(ls -A "$ROOT$path")" ]; then continue; fi
  echo "left behind: $path" >&2
  left=$((left + 1))
done < "$WORK/installed-paths"
[ "$left" -eq 0 ] || fail "apt-get purge left $left of the packages' paths behind"
log "apt-get purge removed all $(wc -l < "$WORK/installed-paths") paths the packages installed"
log "passed"
