#!/usr/bin/env bash
# Instruction counts (callgrind) of one step toggle of the manual pattern page
# (bench/manual_step_toggle.cpp): the click in a pattern that is on, where the page refreshes, and
# the first click in a region never used, where the page is rebuilt twice; each with the part of
# it that the window's re-resolve and layout take.
# Usage: bench/manual_toggle_instructions.sh [path/to/manual_step_toggle]
set -euo pipefail
"$(dirname "$0")/../scripts/install-deps.sh" instructions
binary="${1:-build/default/bench/manual_step_toggle}"
clicks=100 # the counted benchmarks' fixed number of clicks
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
inclusive() { # file, function: the function's inclusive instruction count
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v f="$2" 'index($0, f) { gsub(",", "", $1); print $1; exit }'
}
run() { # benchmark name
    valgrind --tool=callgrind --collect-atstart=no '--toggle-collect=*toggleRoundTrip*' --callgrind-out-file="$out/$1" \
        "$binary" --benchmark_filter="^$1/" >"$out/$1.log" 2>&1
}
run ManualStepToggleCounted & run ManualFirstStepToggleCounted & wait
for name in ManualStepToggleCounted ManualFirstStepToggleCounted; do
    total="$(awk '/^totals:/ { print $2 }' "$out/$name")"
    update="$(inclusive "$out/$name" 'ui::ViewHost::update(' || true)"
    printf '%-30s %10d instructions a click, of which the window update %10d\n' \
        "${name%Counted}" $((total / clicks)) $((${update:-0} / clicks))
done
