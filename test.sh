#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite
# headless, the unit tests on both SDL 1.2 libraries; then builds and runs the
# suite again under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer (build-asan/), where any report fails its test. Exits non-zero
# on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir build --output-on-failure -j"$(nproc)"

# The unit tests again on sdl12-compat (SDL 1.2 over SDL2), the library
# handhelds and newer systems ship; the kept runs already play on both.
LD_LIBRARY_PATH="$(scripts/sdl12-compat.sh)" ctest --test-dir build --output-on-failure -L unit -j"$(nproc)"

# The browser build, when its toolchain is installed: a sample of the kept runs
# replayed by its node build (scripts/test-web.sh runs them all, and the page).
if command -v emcc >/dev/null && command -v chromium >/dev/null; then
  ./scripts/test-web.sh --sample
else
  echo "test.sh: the browser build is not tested: no web toolchain (scripts/install-deps.sh --web)"
fi

# The sanitizer build. Leaks inside the SDL libraries are suppressed (each one
# explained in tests/lsan.supp); the game's own never are.
cmake -S . -B build-asan -DGROVETIDE_SANITIZE=ON -DGROVETIDE_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
