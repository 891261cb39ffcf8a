#!/usr/bin/env bash
# Installs the library into a fresh prefix, builds tests/consumer against the installed package
# and runs it; then builds the same consumer with the library as a subdirectory and runs that.
# Usage: scripts/check-install.sh [preset]   (default unless named)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
source_dir="$PWD"
scripts/install-deps.sh "$preset"
cmake --preset "$preset"
cmake --build --preset "$preset" -j "$(nproc)" --target ZRTonewrightUI tw_render

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "build/$preset" --prefix "$prefix"

# The package names no path of the sources or of the build tree.
if grep -rl -e "$source_dir" "$prefix" --include='*.cmake'; then
  echo "the installed package refers to $source_dir" >&2
  exit 1
fi

# A German table beside the installed template, as a translation would be shipped.
german_title="Haupt"
german_table=tests/texts/fixtures/library/Localizable.de.po

resources="$(find "$prefix" -type d -name ZRTonewrightUI.resources)"
[ -n "$resources" ] || { echo "no ZRTonewrightUI.resources under $prefix" >&2; exit 1; }
cp "$german_table" "$resources/"
cmake -S tests/consumer -B "$work/installed" -G Ninja -DCMAKE_PREFIX_PATH="$prefix"
cmake --build "$work/installed" -j "$(nproc)"
"$work/installed/consumer" "$resources" "$german_title"

cmake -S tests/consumer -B "$work/subdirectory" -G Ninja -DTW_CONSUMER_ADD_SUBDIRECTORY="$source_dir"
cmake --build "$work/subdirectory" -j "$(nproc)"
resources="$work/subdirectory/ZRTonewrightUI/lib/ZRTonewrightUI.resources"
cp "$german_table" "$resources/"
"$work/subdirectory/consumer" "$resources" "$german_title"
