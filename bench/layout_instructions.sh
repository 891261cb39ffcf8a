#!/usr/bin/env bash
# Instruction counts (callgrind) of a second host's first layout of the tree benchmark: the first
# host of a process also loads its fonts, so the second one shows what layout itself costs. Prints
# the layout, the share of it that lays out texts, the rest, and how often the layout measured
# views, looked measurements up and asked for alignment guides.
# Usage: bench/layout_instructions.sh [path/to/ui_resolve]   (default build/default/bench/ui_resolve)
set -euo pipefail
"$(dirname "$0")/../scripts/install-deps.sh" instructions
binary="${1:-build/default/bench/ui_resolve}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
# One dump after each host's layout; enough time for a few hosts under callgrind.
valgrind --tool=callgrind --compress-strings=no --compress-pos=no '--dump-after=ui::ViewHost::layOut()' \
    --callgrind-out-file="$out/layout" "$binary" --benchmark_filter='^BM_ResolveAndLayOutTree$' --benchmark_min_time=3 \
    >"$out/log" 2>&1
second="$out/layout.2"
[ -f "$second" ] || { echo "no second layout recorded" >&2; exit 1; }
inclusive() { # function: its inclusive instruction count in the second dump
    callgrind_annotate --inclusive=yes --threshold=100 "$second" 2>/dev/null |
        awk -v f="$1" '$1 ~ /^[0-9,]+$/ && index($0, f) { gsub(",", "", $1); if (!found++) print $1 }'
}
calls() { # function name prefix: its calls from every caller, recursions included (not its lambdas')
    awk -v f="$1" '/^cfn=/ { name = substr($0, 5) } /^calls=/ { split($0, a, /[= ]/); if (index(name, f) == 1 && !index(name, "{lambda")) n += a[2] }
        END { print n + 0 }' "$second"
}
layout="$(inclusive 'ui::ViewHost::layOut()')"
# Texts are laid out through measureText, and a bare text's first laying out for a width apart
# (the engine has it in a function of its own; older builds in a lambda of measure).
viaEngine="$(inclusive 'ui::detail::LayoutEngine::measureText(ui::Text const&')"
bare="$(inclusive 'ui::detail::LayoutEngine::measureBareText(')"
[ -n "$bare" ] || bare="$(inclusive 'ui::detail::LayoutEngine::measure(ui::Node&, unsigned short, ui::ProposedSize, std::optional<ui::Axis>)::{lambda()#1}')"
text=$((${viaEngine:-0} + ${bare:-0}))
printf '%-44s %12s\n' "second host's first layout" "$layout"
printf '%-44s %12s\n' "  of it laying out texts" "${text:-0}"
printf '%-44s %12s\n' "  the rest" "$((layout - ${text:-0}))"
printf '%-44s %12s\n' "measurements asked for (cache included)" "$(calls 'ui::detail::LayoutEngine::measure(')"
printf '%-44s %12s\n' "alignment queries" "$(calls 'ui::detail::LayoutEngine::explicitValue(')"
