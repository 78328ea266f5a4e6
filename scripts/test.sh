#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: in a normal
# build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Needs no display and no sound device.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

bash "$ROOT/scripts/deps.sh"

status=0
run_tests() {
  local folder="$1"
  echo "=== Tests in $folder"
  (cd "$folder" && ctest -j "$JOBS" --output-on-failure) || status=1
}

configure_and_build "$ROOT/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_tests "$ROOT/build-test"

configure_and_build "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DFH_SANITIZE=ON \
  -DFH_BUILD_BENCH=OFF
run_tests "$ROOT/build-asan"

exit $status
