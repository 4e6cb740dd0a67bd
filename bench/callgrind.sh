#!/usr/bin/env bash
# Instruction counts (callgrind Ir) per example view, as a Markdown table:
# the library alone (null kernel), per kernel call, drawing into our kernel
# (tracing off, reset included) and the DXF and SVG exports of the drawing.
# Usage: bench/callgrind.sh [BUILD_DIR]   (configured with -DPARTDRAFT_BENCH=ON)
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for prog in callgrind_views_null callgrind_views; do
  mkdir -p "$work/$prog"
  (cd "$work/$prog" && valgrind --tool=callgrind --collect-atstart=no --log-file=valgrind.log \
    "$OLDPWD/$build/$prog" > calls.txt)
done
/usr/bin/python3 "$here/callgrind_table.py" "$work/callgrind_views_null" "$work/callgrind_views"
