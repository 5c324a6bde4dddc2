#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev
          nlohmann-json3-dev libsqlite3-dev libstb-dev libcli11-dev libgtest-dev libgmock-dev
          libbenchmark-dev libboost-dev fonts-dejavu-core libgl1-mesa-dri libegl-mesa0)
if [ "${1:-}" = "--window-tests" ]; then packages+=(xvfb xdotool imagemagick); fi
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "install-deps: installing missing Debian packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq || echo "install-deps: apt-get update failed, trying the install anyway"
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
