#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# headless; then builds and runs the suite again under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer (build-asan/), where any report
# fails its test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The sanitizer build. Leaks inside the SDL libraries are suppressed (each one
# explained in tests/lsan.supp); the game's own never are.
cmake -S . -B build-asan -DGROVETIDE_SANITIZE=ON -DGROVETIDE_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
