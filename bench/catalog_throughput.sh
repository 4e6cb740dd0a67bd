#!/usr/bin/env bash
# Catalogue throughput: a size table of COPIES copies of every example
# parameter file, drawn by `partdraft catalog` to each format, on one worker
# and on every core. Prints the tool's summary lines.
# Usage: bench/catalog_throughput.sh [BUILD_DIR] [COPIES]
set -euo pipefail
build=${1:-build}
copies=${2:-20}
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/table"
for f in "$here"/examples/*.json; do
  for ((k = 1; k <= copies; ++k)); do cp "$f" "$work/table/$(basename "$f" .json)-$k.json"; done
done
for format in dxf svg pdf png dxf,svg,pdf,png; do
  for jobs in 1 "$(nproc)"; do
    rm -rf "$work/out"
    "$build/partdraft" catalog "$work/table" -o "$work/out" --format "$format" -j "$jobs" |
      sed "s| to $work/out||"
  done
done
