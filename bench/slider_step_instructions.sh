#!/usr/bin/env bash
# Instruction counts (callgrind) of one slider drag step (bench/slider_drag_step.cpp), with 10 and
# with 500 other controls on the page: the whole step, and the part of it that updates the hover
# state by hit testing the window.
# Usage: bench/slider_step_instructions.sh [path/to/slider_drag_step]
set -euo pipefail
"$(dirname "$0")/../scripts/install-deps.sh" instructions
binary="${1:-build/default/bench/slider_drag_step}"
steps=100 # the counted benchmark's fixed number of steps
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
inclusive() { # file, function: the function's inclusive instruction count
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v f="$2" 'index($0, f) { gsub(",", "", $1); print $1; exit }'
}
run() { # other controls
    valgrind --tool=callgrind --collect-atstart=no '--toggle-collect=*dragStep*' --callgrind-out-file="$out/$1" "$binary" \
        --benchmark_filter="^SliderDragStepCounted/$1/" >"$out/$1.log" 2>&1
}
run 10 & run 500 & wait
for others in 10 500; do
    total="$(awk '/^totals:/ { print $2 }' "$out/$others")"
    hover="$(inclusive "$out/$others" 'ui::PointerInput::updateHover(' || true)"
    printf 'one step, %3d other controls: %10d instructions, of which hover hit testing %10d\n' \
        "$others" $((total / steps)) $((${hover:-0} / steps))
done
