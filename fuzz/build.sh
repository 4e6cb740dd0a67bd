#!/bin/sh
# Builds the kernel fuzzer with libFuzzer, AddressSanitizer and UBSan:
#   fuzz/build.sh [OUTDIR]      (default build-fuzz)
# then run it, e.g. for five minutes on the kept corpus:
#   build-fuzz/kernel_fuzz -max_total_time=300 fuzz/kernel/corpus
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build-fuzz}
mkdir -p "$out"
${CXX:-clang++} -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -Wall -Wextra -Werror -I"$here" \
  "$here"/kernel/*.cpp "$here"/fuzz/kernel/kernel_fuzz.cpp -o "$out/kernel_fuzz"
echo "$out/kernel_fuzz"
