#!/usr/bin/env bash
# Instruction counts (callgrind) of one warm render of each drawing case: the benchmark draws
# once before timing, and a dump after each render keeps the second (warm) one apart.
# Usage: bench/render_instructions.sh [path/to/render_page]   (default build/default/bench/render_page)
set -euo pipefail
"$(dirname "$0")/../scripts/install-deps.sh" instructions
binary="${1:-build/default/bench/render_page}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
run() { # benchmark name
    local file="$out/${1//\//_}"
    valgrind --tool=callgrind --dump-after='render::renderBitmap(*' --callgrind-out-file="$file" "$binary" \
        --benchmark_filter="^BM_$1\$" --benchmark_min_time=0 >"$file.log" 2>&1
    # Phase 1: start-up and the first render; phase 2: the warm render.
    awk '/^totals:/ { print $2 }' "$file.2"
}
for name in RenderPage/1 RenderPage/2 RenderPageInEditorArea/1 RenderPageInEditorArea/2; do
    printf '%-44s %14s\n' "$name (warm)" "$(run "$name")"
done
