#!/usr/bin/env bash
# Sets everything up, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs the whole test suite, then each fuzz target briefly (when clang is there).
set -eu
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Sanitize >/dev/null
cmake --build build/sanitize -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)" --timeout 600
tests/fuzz/run_fuzzers.sh 10
