#!/bin/sh
# A short, fixed fuzzing run for CI: builds both fuzzers and runs each over its
# kept corpus for a fixed number of inputs with a fixed seed. New inputs go to
# a scratch directory; the kept corpora are not changed.
#   fuzz/ci.sh [RUNS]      (default 2000)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-2000}
out=$here/build-fuzz
"$here/fuzz/build.sh" "$out" kernel hosts
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/kernel" "$scratch/hosts"
cd "$scratch"
"$out/kernel_fuzz" -runs="$runs" -seed=1 -timeout=60 "$scratch/kernel" "$here/fuzz/kernel/corpus"
"$out/hosts_fuzz" -runs="$runs" -seed=1 -timeout=60 -max_len=2048 "$scratch/hosts" \
  "$here/fuzz/hosts/corpus"
