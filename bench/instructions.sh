#!/usr/bin/env bash
# Instruction counts (callgrind) of the tree benchmark's passes, one iteration of each case.
# Usage: bench/instructions.sh [path/to/ui_resolve]   (default build/default/bench/ui_resolve)
set -euo pipefail
"$(dirname "$0")/../scripts/install-deps.sh" instructions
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
# The last case counts only the update after the change: collection toggles on entering the host's
# constructor, off again in the update it runs, and on in the next update.
change=(--collect-atstart=no '--toggle-collect=ui::ViewHost::update()' '--toggle-collect=ui::ViewHost::ViewHost(*')
# A host made after another counts only itself: fonts are loaded by then; its texts are new to the
# process, or those of the host before it.
second=(--collect-atstart=no '--toggle-collect=*buildMeasuredHost*')
run ResolveAndLayOutTree & run ResolveAndLayOutTreeAfterAnotherHost "${second[@]}" & run ResolveAndLayOutTreeAgain "${second[@]}" & run LayOutTreeForANewWidth & run UpdateAfterOneObservedChange "${change[@]}" & wait
printf '%-50s %12s\n' "first resolve" "$(inclusive "$out/ResolveAndLayOutTree" 'ui::ViewHost::resolveRoot()')"
printf '%-50s %12s\n' "first layout (cold text cache)" "$(inclusive "$out/ResolveAndLayOutTree" 'ui::ViewHost::layOut()')"
printf '%-50s %12s\n' "first layout after another host (fonts loaded)" "$(inclusive "$out/ResolveAndLayOutTreeAfterAnotherHost" 'ui::ViewHost::layOut()')"
printf '%-50s %12s\n' "first layout of texts another host measured" "$(inclusive "$out/ResolveAndLayOutTreeAgain" 'ui::ViewHost::layOut()')"
printf '%-50s %12s\n' "layout for a new width" "$(inclusive "$out/LayOutTreeForANewWidth" 'ui::ViewHost::setWindowSize(')"
printf '%-50s %12s\n' "one observed change (resolve and layout)" "$(collected "$out/UpdateAfterOneObservedChange")"
