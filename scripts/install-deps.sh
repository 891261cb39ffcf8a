#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/install-deps.sh [preset]   (the clang preset also needs clang; "instructions",
# for bench/instructions.sh, valgrind)
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  libpango1.0-dev fonts-inter fonts-dejavu-core fonts-symbola libcairo2-dev librsvg2-dev)
if [ "${1:-}" = clang ]; then
  packages+=(clang)
fi
if [ "${1:-}" = instructions ]; then
  packages+=(valgrind)
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then
    echo "missing packages: ${missing[*]} (run as root to install them)" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
