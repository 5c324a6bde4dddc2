#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev
          nlohmann-json3-dev libsqlite3-dev libstb-dev libcli11-dev libgtest-dev libgmock-dev
          libbenchmark-dev libboost-dev fonts-dejavu-core libgl1-mesa-dri libegl-mesa0 python3)
if [ "${1:-}" = "--window-tests" ]; then packages+=(xvfb xdotool imagemagick); fi
missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# The package manager's own progress goes to a log; the terminal gets one line per package.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
log_dir="$root/${BUILD:-build}"
mkdir -p "$log_dir"
log="$log_dir/install-deps.log"
: > "$log"
for p in "${missing[@]}"; do echo "install-deps: installing $p"; done
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get update >>"$log" 2>&1; then
    echo "install-deps: apt-get update failed (see $log), trying the install anyway"
fi
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
    echo "install-deps: the install failed; the last lines of $log:" >&2
    tail -n 20 "$log" >&2
    echo "install-deps: to retry: ${sudo:+$sudo }apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
echo "install-deps: done (package manager output in $log)"
