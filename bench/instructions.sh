#!/usr/bin/env bash
# Instruction counts (callgrind) of the tree benchmark's passes, one iteration of each case.
# Usage: bench/instructions.sh [path/to/ui_resolve]   (default build/default/bench/ui_resolve)
set -euo pipefail
binary="${1:-build/default/bench/ui_resolve}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
inclusive() { # file, function: the function's inclusive instruction count
    callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null |
        awk -v f="$2" 'index($0, f) { gsub(",", "", $1); print $1; exit }'
}
run() { # case name, callgrind options
    local name="$1"
    shift
    valgrind --tool=callgrind "$@" --callgrind-out-file="$out/$name" "$binary" --benchmark_filter="^BM_$name\$" \
        --benchmark_min_time=0 >"$out/$name.log" 2>&1
}
collected() { awk '/^totals:/ { print $2 }' "$1"; }
# Only the host's updates are counted: the first one, and in the last case the one after the change.
updates=(--collect-atstart=no '--toggle-collect=ui::ViewHost::update()')
run ResolveAndLayOutTree "${updates[@]}" & run LayOutTreeForANewWidth & run UpdateAfterOneObservedChange "${updates[@]}" & wait
printf '%-44s %12s\n' "first resolve" "$(inclusive "$out/ResolveAndLayOutTree" 'ui::ViewHost::resolveRoot()')"
printf '%-44s %12s\n' "first layout (cold text cache)" "$(inclusive "$out/ResolveAndLayOutTree" 'ui::ViewHost::layOut()')"
printf '%-44s %12s\n' "layout for a new width" "$(inclusive "$out/LayOutTreeForANewWidth" 'ui::ViewHost::setWindowSize(')"
first=$(collected "$out/ResolveAndLayOutTree")
both=$(collected "$out/UpdateAfterOneObservedChange")
printf '%-44s %12s\n' "one observed change (resolve and layout)" "$((both - first))"
