#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# Arguments are passed to the game (for example: bash scripts/play.sh -nosound).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$ROOT/scripts/deps.sh"
configure_and_build "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFH_BUILD_TESTS=OFF -DFH_BUILD_BENCH=OFF
exec "$ROOT/build/fivehundred" "$@"
