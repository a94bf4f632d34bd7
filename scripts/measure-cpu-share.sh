#!/usr/bin/env bash
# The processor share of the game in a real X window, beside a peer: Debian's
# circuslinux (an SDL 1.2 arcade game, 640 x 480 window) on its title screen,
# measured in the same run on the same X server.
#
#   scripts/measure-cpu-share.sh [options]
#     --seconds N     length of each measurement (default 12)
#     --rounds N      how many times the whole set is repeated (default 2)
#     --scales LIST   game scales, e.g. "1 2 3" (default); media from build/media (scale 1)
#                     and build/media/scaleN
#     --game L=PATH   a game binary to measure, labelled L; may be given more than
#                     once, to compare builds side by side (default now=build/grovetide)
#     --sdl LIST      "classic", "compat" or both (default both; compat is
#                     sdl12-compat, unpacked by scripts/sdl12-compat.sh)
#     --out FILE      the raw figures, one line a measurement (default build/cpu-share.txt)
#     --shots DIR     a picture of the window as each measurement starts, to check
#                     that it measures what it says (PNG through build/tools/xwd2png)
#
# Xvfb 1024 x 768 x 24; each program alone on it. The game answers the sound
# question "Yes" and is measured at rest on the title menu, then in play on
# level 1 while the player walks about (keys held by xdotool). Audio goes to
# SDL's dummy driver for both programs. A share is the processor time the
# program's threads used (from /proc) over the wall time, in % of one core;
# beside it the share of the program's main thread alone (without SDL's audio
# mixing thread and any renderer threads), and the X server's share over the
# same time (what showing the window cost the server). Installs circuslinux, Xvfb and xdotool when
# missing (circuslinux is not among the project's dependencies).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"

seconds=12
rounds=2
scales="1 2 3"
games=()
sdls="classic compat"
out="$top/build/cpu-share.txt"
shots=""
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="$2"; shift 2 ;;
        --rounds) rounds="$2"; shift 2 ;;
        --scales) scales="$2"; shift 2 ;;
        --game) games+=("$2"); shift 2 ;;
        --sdl) sdls="$2"; shift 2 ;;
        --out) out="$2"; shift 2 ;;
        --shots) shots="$2"; shift 2 ;;
        *) echo "measure-cpu-share.sh: unknown option $1 (see the comment at the top)" >&2; exit 2 ;;
    esac
done
[ ${#games[@]} -gt 0 ] || games=("now=$top/build/grovetide")

need=()
[ -x /usr/games/circuslinux ] || need+=(circuslinux)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
if [ ${#need[@]} -gt 0 ]; then
    echo "installing ${need[*]}" >&2
    apt-get install -y "${need[@]}" >/dev/null
fi
for entry in "${games[@]}"; do
    [ -x "${entry#*=}" ] || { echo "measure-cpu-share.sh: no game at ${entry#*=}" >&2; exit 1; }
done
media_set() {  # scale: the build's media set of that scale
    if [ "$1" = 1 ]; then echo "$top/build/media"; else echo "$top/build/media/scale$1"; fi
}
for scale in $scales; do
    [ -f "$(media_set "$scale")/config.tll" ] || {
        echo "measure-cpu-share.sh: no media at $(media_set "$scale") (cmake --build build --target media)" >&2
        exit 1
    }
done
compat=""
case " $sdls " in *" compat "*) compat="$("$top/scripts/sdl12-compat.sh")" ;; esac

work="$(mktemp -d)"
xvfb_pid="" app_pid="" walker_pid=""
stop() {
    local pid
    for pid in "$walker_pid" "$app_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid" 2>/dev/null || true; fi
    done
    wait 2>/dev/null || true
}
trap 'stop; rm -rf "$work"' EXIT

Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp -noreset 9>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done

# Processor time of all of a process's threads so far, in nanoseconds.
cpu_ns() {
    local total=0 task run
    for task in /proc/"$1"/task/*/schedstat; do
        read -r run _ < "$task" 2>/dev/null || continue
        total=$((total + run))
    done
    echo "$total"
}
now_ns() { date +%s%N; }

# Starts a program on the X server and waits for its window; $1 = window name.
launch() {
    local name="$1" libs="$2"
    shift 2
    (cd "$work/run" && exec env ${libs:+LD_LIBRARY_PATH=$libs} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@") \
        >"$work/app.out" 2>"$work/app.err" &
    app_pid=$!
    window=""
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        kill -0 "$app_pid" 2>/dev/null || { echo "$* ended: $(tail -n 3 "$work/app.err")" >&2; return 1; }
        sleep 0.1
    done
    [ -n "$window" ] || { echo "no window for $*" >&2; return 1; }
    # No window manager: the keyboard follows the pointer.
    xdotool mousemove --window "$window" 1 1
}

finish() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
    app_pid=""
}

main_ns() { local run; read -r run _ < /proc/"$1"/task/"$1"/schedstat; echo "$run"; }

# Measures the running program for $seconds; prints "program% server% main%".
measure() {
    local a0 m0 x0 t0 a1 m1 x1 t1
    a0=$(cpu_ns "$app_pid"); m0=$(main_ns "$app_pid"); x0=$(cpu_ns "$xvfb_pid"); t0=$(now_ns)
    sleep "$seconds"
    a1=$(cpu_ns "$app_pid"); m1=$(main_ns "$app_pid"); x1=$(cpu_ns "$xvfb_pid"); t1=$(now_ns)
    kill -0 "$app_pid" 2>/dev/null || { echo "the program ended while measured" >&2; return 1; }
    awk -v a=$((a1 - a0)) -v m=$((m1 - m0)) -v x=$((x1 - x0)) -v t=$((t1 - t0)) \
        'BEGIN { printf "%.2f %.2f %.2f", 100 * a / t, 100 * x / t, 100 * m / t }'
}

record() {  # round subject sdl scale situation figures
    echo "$*" | tee -a "$out"
}

photo() {  # name
    [ -n "$shots" ] || return 0
    mkdir -p "$shots"
    xwd -silent -id "$window" -out "$work/shot.xwd" && "$top/build/tools/xwd2png" "$work/shot.xwd" "$shots/$1.png"
}

keys() { local k; for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 1.2; done; }

# The player walks: one arrow key held at a time, changed every second or so.
walk() {
    local dirs=(Right Down Left Up) i=0
    while :; do
        xdotool keydown "${dirs[i % 4]}"; sleep 0.9
        xdotool keyup "${dirs[i % 4]}"; i=$((i + 1))
    done
}

measure_game() {  # round label binary sdl libs scale
    local round="$1" label="$2" binary="$3" sdl="$4" libs="$5" scale="$6"
    rm -rf "$work/run"; mkdir -p "$work/run"
    cp -r "$(media_set "$scale")" "$work/run/media"
    # One set only, so that every build (with or without --scale) plays this scale.
    rm -rf "$work/run/media/cont.tll" "$work/run/media"/scale[0-9]
    launch '^Grovetide$' "$libs" "$binary" || return 0
    sleep 2; keys Return; sleep 4   # "Enable Sound?" Yes, then the title fades in
    photo "$label-$sdl-$scale-title"
    record "$round $label $sdl $scale title $(measure)"
    keys Return Return Return; sleep 7   # New game, easy, level 1, the opening
    walk >/dev/null 2>&1 & walker_pid=$!
    sleep 1
    photo "$label-$sdl-$scale-play"
    record "$round $label $sdl $scale play $(measure)"
    kill "$walker_pid" 2>/dev/null || true; wait "$walker_pid" 2>/dev/null || true; walker_pid=""
    xdotool keyup Right Down Left Up 2>/dev/null || true
    finish
}

measure_peer() {  # round sdl libs
    rm -rf "$work/run"; mkdir -p "$work/run"
    launch 'Circus Linux' "$2" /usr/games/circuslinux || return 0
    sleep 3
    photo "circuslinux-$3"
    record "$1 circuslinux $3 640x480 title $(measure)"
    finish
}

mkdir -p "$(dirname "$out")"
: >"$out"
echo "# round subject sdl scale situation program% server% main-thread%   (load: $(cut -d' ' -f1-3 /proc/loadavg))" | tee -a "$out"
for round in $(seq "$rounds"); do
    for sdl in $sdls; do
        libs=""
        case "$sdl" in
            classic) ;;
            compat) libs="$compat" ;;
            *) echo "measure-cpu-share.sh: unknown SDL $sdl" >&2; exit 2 ;;
        esac
        measure_peer "$round" "$libs" "$sdl"
        for scale in $scales; do
            for entry in "${games[@]}"; do
                measure_game "$round" "${entry%%=*}" "${entry#*=}" "$sdl" "$libs" "$scale"
            done
            measure_peer "$round" "$libs" "$sdl"
        done
    done
done
echo "# load at the end: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$out"

# Medians over the rounds, and each beside the peer's median with the same SDL.
echo
echo "Medians over the rounds (% of one core), the ratio to circuslinux's title with the same SDL,"
echo "the program's main thread alone, and the X server:"
awk '
    !/^#/ { key = $2 " " $3 " " $4 " " $5; n[key]++; p[key, n[key]] = $6; x[key, n[key]] = $7; m[key, n[key]] = $8 }
    function median(arr, key, count,   i, j, t, v) {
        for (i = 1; i <= count; i++) v[i] = arr[key, i]
        for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return count % 2 ? v[(count + 1) / 2] : (v[count / 2] + v[count / 2 + 1]) / 2
    }
    END {
        for (key in n) { mp[key] = median(p, key, n[key]); mx[key] = median(x, key, n[key]); mm[key] = median(m, key, n[key]) }
        for (key in n) {
            split(key, f, " ")
            if (f[1] == "circuslinux") peer[f[2]] = mp[key]
        }
        for (key in n) {
            split(key, f, " ")
            lo = hi = p[key, 1]
            for (i = 2; i <= n[key]; i++) { if (p[key, i] < lo) lo = p[key, i]; if (p[key, i] > hi) hi = p[key, i] }
            ratio = peer[f[2]] > 0 ? sprintf("%.2f", mp[key] / peer[f[2]]) : "-"
            printf "%-12s %-9s %-8s %-6s %6.2f%%  range %5.2f-%5.2f  x peer %-5s  main thread %5.2f%%  X server %5.2f%%\n", f[1], f[2], f[3], f[4], mp[key], lo, hi, ratio, mm[key], mx[key]
        }
    }' "$out" | sort
