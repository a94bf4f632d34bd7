#!/usr/bin/env bash
# Builds the reader fuzzers with clang (build-fuzz/) and runs each for a
# bounded time, seeded with the kept inputs (fuzz/corpus/<reader>/) and, when
# the normal build has made them, the generated media (build/media/).
#
#   scripts/fuzz.sh [seconds-per-reader] [reader...]
#
# Readers: config levels archive metrics continue recording records (all by default). Inputs
# that reach new code are collected in build-fuzz/corpus/<reader>/; an input
# that crashes, hangs or allocates without bound is saved under
# build-fuzz/artifacts/<reader>/ and the script fails. Fix the reader, then
# keep the input in fuzz/corpus/<reader>/ so that the readers_tests replay
# it in every build.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
readers=("$@")
if [ ${#readers[@]} -eq 0 ]; then
  readers=(config levels archive metrics continue recording records)
fi

jobs=$(nproc)
if [ "$jobs" -gt 2 ]; then jobs=2; fi
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DGROVETIDE_FUZZ=ON -DGROVETIDE_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build-fuzz -j"$jobs" --target $(printf 'fuzz_%s ' "${readers[@]}")

# The generated media as seeds, each file with the reader that reads it.
seed_media() {
  local reader=$1 out=$2 media=build/media
  mkdir -p "$out"
  [ -d "$media" ] || return 0
  case $reader in
    config) cp "$media/config.tll" "$out/" 2>/dev/null || true ;;
    levels) cp "$media/data.lvl" "$out/" 2>/dev/null || true ;;
    metrics) cp "$media"/*.txt "$out/" 2>/dev/null || true ;;
    archive)
      if [ -f "$media/gfx.def" ] && [ -f "$media/gfx.pak" ]; then
        { cat "$media/gfx.def"; printf '\0'; head -c 65536 "$media/gfx.pak"; } >"$out/gfx"
      fi ;;
    continue) cp "$media/cont.tll" "$out/" 2>/dev/null || true ;;
    recording) cp tests/replays/*.rec "$out/" 2>/dev/null || true ;;
    records) cp "$media/records.tll" "$out/" 2>/dev/null || true ;;
  esac
}

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
status=0
summary=()
for reader in "${readers[@]}"; do
  work=build-fuzz/corpus/$reader
  seeds=build-fuzz/seeds/$reader
  artifacts=build-fuzz/artifacts/$reader
  log=build-fuzz/fuzz-$reader.log
  mkdir -p "$work" "$artifacts"
  seed_media "$reader" "$seeds"
  echo "== fuzzing the $reader reader for ${seconds}s"
  # -malloc_limit_mb: no single input may make a reader ask for more than a
  # few megabytes; -timeout: nor take more than a few seconds.
  if build-fuzz/fuzz/fuzz_"$reader" "$work" "fuzz/corpus/$reader" "$seeds" \
      -max_total_time="$seconds" -timeout=5 -rss_limit_mb=1024 -malloc_limit_mb=64 \
      -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1; then
    result=ok
  else
    result="FAILED (see $log and $artifacts/)"
    status=1
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || echo "cov: ?")
  summary+=("$reader: $result, $runs executions, $cov")
done

echo "== fuzzing summary (${seconds}s each)"
printf '  %s\n' "${summary[@]}"
exit $status
