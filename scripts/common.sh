# Shared by the build scripts: configure and build one build folder.
# Usage: configure_and_build <folder> [cmake options...]
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-2}"

configure_and_build() {
  local folder="$1"; shift
  cmake -S "$ROOT" -B "$folder" -G Ninja \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
  cmake --build "$folder" -j "$JOBS"
}
