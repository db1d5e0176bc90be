#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the game and the tests need and
# this machine lacks. Installing needs root or sudo; a machine that has
# everything needs neither. Usage: scripts/install-deps.sh [game|test]
set -euo pipefail

packages=(g++ cmake make pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev
          libpng-dev zlib1g-dev fonts-ipafont-gothic)
if [ "${1:-game}" = test ]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev libx11-dev xvfb xauth)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# sudo starts apt-get with a clean environment, so the setting that keeps
# apt from asking questions is passed on its command line.
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "The set-up needs root or sudo to install these packages with apt-get:" >&2
  echo "  ${missing[*]}" >&2
  echo "Run it again as root or with sudo installed, or install them yourself." >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
