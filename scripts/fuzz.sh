#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (build-fuzz) and runs each
# for SECONDS (default 60) over its seed corpus with its dictionary.
# Usage: scripts/fuzz.sh [SECONDS]
#
# Inputs the fuzzer finds go to build-fuzz/corpus/<target> (the seeds in
# tests/fuzz/corpus stay as they are); an input that breaks a target is kept
# as build-fuzz/findings/<target>-crash-... and the script fails. Replay one
# with: build-fuzz/tests/fuzz/fuzz_<target> <file>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

SECONDS_EACH="${1:-60}"
FOLDER="$ROOT/build-fuzz"
TARGETS=(key_file settings_file option_string saved_game skin_file skin_package find_file command_line server_reply)

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
# Leaks end a run too: a parser that leaks on hostile input is a finding.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

# clang and its fuzzer and sanitizer run-time libraries.
bash "$ROOT/scripts/deps.sh" clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FOLDER" -G Ninja \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFH_FUZZ=ON -DFH_BUILD_BENCH=OFF
cmake --build "$FOLDER" -j "$JOBS" --target "${TARGETS[@]/#/fuzz_}"

status=0
mkdir -p "$FOLDER/findings"
for target in "${TARGETS[@]}"; do
  echo "=== Fuzzing $target for $SECONDS_EACH s"
  mkdir -p "$FOLDER/corpus/$target"
  if ! "$FOLDER/tests/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
      -dict="$ROOT/tests/fuzz/dict/$target.dict" -artifact_prefix="$FOLDER/findings/$target-" \
      "$FOLDER/corpus/$target" "$ROOT/tests/fuzz/corpus/$target" 2>"$FOLDER/$target.log"; then
    status=1
    echo "--- $target found a fault:"
    tail -n 40 "$FOLDER/$target.log"
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$FOLDER/$target.log" || true
  fi
done
exit $status
