#!/usr/bin/env bash
# Builds and runs the preview program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target preview
build/default/tools/preview/preview "$@"
