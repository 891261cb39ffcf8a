#!/usr/bin/env bash
# Builds and runs every test. Usage: scripts/test.sh [preset]   (default, debug, asan or clang)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
scripts/install-deps.sh "$preset"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"
