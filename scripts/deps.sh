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
  # The install test validates the desktop entry and the metainfo.
  desktop-file-utils appstream
  # Servers the download tests start on loopback (never as system services).
  lighttpd python3-pyftpdlib
  # The printout test reads the text of the PDF it printed.
  poppler-utils
  "$@"
)

# Daemons that must be installed but never started or enabled as services.
DAEMONS=(lighttpd)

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

# A daemon's package starts its service on installing (lighttpd would take
# port 80). A policy that forbids every start keeps it still; one that was
# there already is left as it is.
POLICY=/usr/sbin/policy-rc.d
if [[ ! -e "$POLICY" ]]; then
  printf '#!/bin/sh\n# Written by deps.sh while it installs; removed afterwards.\nexit 101\n' |
    "${SUDO[@]}" tee "$POLICY" >/dev/null
  "${SUDO[@]}" chmod 755 "$POLICY"
  trap '"${SUDO[@]}" rm -f "$POLICY"' EXIT
fi

"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

# The tests start their own copies; the services stay disabled.
for daemon in "${DAEMONS[@]}"; do
  [[ " ${missing[*]} " == *" $daemon "* ]] || continue
  if command -v systemctl >/dev/null && [[ -d /run/systemd/system ]]; then
    "${SUDO[@]}" systemctl disable "$daemon.service" >/dev/null 2>&1 || true
  fi
  if command -v update-rc.d >/dev/null; then
    "${SUDO[@]}" update-rc.d "$daemon" disable >/dev/null 2>&1 || true
  fi
done
