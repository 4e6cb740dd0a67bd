#!/usr/bin/env bash
# Draws every view of every example into DIR: trace, standard output, exit status and all four exports.
# Compare two snapshots with `diff -r` to show that a change keeps every view byte for byte.
# usage: tools/snapshot-views.sh DIR [BUILD] [FORMATS]   (FORMATS default "dxf svg png pdf")
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
build=${2:-build}
formats=${3:-dxf svg png pdf}
mkdir -p "$dir"
for f in examples/*.json; do
  name=$(basename "$f" .json)
  if grep -q '"d"' "$f"; then codes=0; else codes="21 31 41 51 61 71"; fi
  for c in $codes; do
    base="$dir/$name-$c"
    args=(draw "$f" --trace "$base.trace")
    [ "$c" != 0 ] && args+=(--code "$c")
    for x in $formats; do args+=(-o "$base.$x"); done
    set +e
    "$build/partdraft" "${args[@]}" >"$base.stdout" 2>"$base.stderr"
    echo $? >"$base.status"
    set -e
  done
done
# PDF files carry their creation date: compare them without it.
for p in "$dir"/*.pdf; do
  [ -e "$p" ] || continue
  LC_ALL=C sed -i -E 's#/CreationDate \(D:[^)]*\)#/CreationDate ()#' "$p"
done
