#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for the given seconds
# (default 10), all at once, on a corpus seeded from the main build's data.
#   tests/fuzz/run_fuzzers.sh [seconds] [target...]
# Needs the main build (build/sanitize, as ./test.sh leaves it) for the
# pack's directory and data. Findings are left in build/fuzz/findings/.
set -eu
cd "$(dirname "$0")/../.."
seconds=${1:-10}
shift || true
main=build/sanitize
out="$PWD/build/fuzz"  # absolute: most targets work in a directory of their own
if ! command -v clang++ >/dev/null; then
  echo "fuzz targets skipped: no clang++"
  exit 0
fi
cmake -S tests/fuzz -B "$out" -DCMAKE_BUILD_TYPE=None -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DQX_MAIN_BUILD="$PWD/$main" >/dev/null
cmake --build "$out" -j"$(nproc)" >/dev/null
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(pack chara_table atk_table settings stage wav picture midi)
tests/fuzz/seed_corpus.sh "$main" "$out/corpus"
mkdir -p "$out/findings"
# The targets' working directories, removed afterwards.
export TMPDIR="$out/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/findings/$t"
  "$out/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/findings/$t/" "$out/corpus/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz_${targets[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/${targets[$i]}.log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz_${targets[$i]}: FINDING, see $out/${targets[$i]}.log and $out/findings/${targets[$i]}/"
    tail -40 "$out/${targets[$i]}.log"
    failed=1
  fi
done
rm -rf "$TMPDIR"
exit $failed
