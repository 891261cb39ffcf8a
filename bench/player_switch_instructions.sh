#!/usr/bin/env bash
# Instruction counts (callgrind) of one player switch (bench/player_switch.cpp): the host's
# region-selection event, the new player's factories, the refresh, and the resolve and layout of
# the new editor. Counts the switches of a fixed number of iterations and prints one's share.
# Usage: bench/player_switch_instructions.sh [path/to/player_switch]
set -euo pipefail
"$(dirname "$0")/../scripts/install-deps.sh" instructions
binary="${1:-build/default/bench/player_switch}"
switches=20 # the counted benchmark's fixed number of iterations
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --collect-atstart=no '--toggle-collect=*ShownEditor::switchPlayer*' \
    --callgrind-out-file="$out/switch" "$binary" --benchmark_filter='^BM_PlayerSwitchCounted/' >"$out/switch.log" 2>&1
total="$(awk '/^totals:/ { print $2 }' "$out/switch")"
printf 'one player switch: %d instructions (over %d switches)\n' $((total / switches)) "$switches"
