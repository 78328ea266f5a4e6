#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Quick when everything is there: it asks dpkg first and runs apt-get only
# when a package is missing. Packages named as arguments are needed as well
# (scripts/fuzz.sh asks for clang this way).
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libzip-dev libsdl2-mixer-dev
  timgm6mb-soundfont fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  desktop-file-utils appstream
  "$@"
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "Run as root or install sudo." >&2; exit 1; }
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
