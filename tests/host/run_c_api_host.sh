#!/bin/sh
# Runs the C host of the kernel's C interface: five parts, each drawn,
# written as SVG and DXF, then cleared; every SVG is a whole drawing.
set -eu
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$out" 5 >"$out/log"
cat "$out/log"
[ "$(grep -c '^part [0-4] status 0 entities [1-9][0-9]* dxf [1-9][0-9]* bytes$' "$out/log")" = 5 ]
grep -q '^parts 5 entities [1-9][0-9]* left 0$' "$out/log"
if grep -q '^warning' "$out/log"; then exit 1; fi
for k in 0 1 2 3 4; do
  grep -q '</svg>' "$out/pin-$k.svg"
done
# each part is drawn alone on its sheet: the same number of lines in every file
n0=$(grep -c '<line' "$out/pin-0.svg")
for k in 1 2 3 4; do [ "$(grep -c '<line' "$out/pin-$k.svg")" = "$n0" ]; done
