#!/bin/sh
# Builds the fuzzers with libFuzzer, AddressSanitizer and UBSan, independently
# of the normal build:
#   fuzz/build.sh [OUTDIR] [kernel|hosts]...     (default build-fuzz, both)
#   kernel_fuzz  random sequences of kernel calls
#   hosts_fuzz   host calls of every exported routine (fuzz/hosts)
# then run one, e.g. for fifteen minutes on its kept corpus, new inputs going
# to a scratch directory so that the kept corpus stays small:
#   build-fuzz/kernel_fuzz -max_total_time=300 fuzz/kernel/corpus
#   mkdir -p /tmp/hosts && build-fuzz/hosts_fuzz -max_total_time=900 -max_len=2048 \
#     -timeout=20 /tmp/hosts fuzz/hosts/corpus
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build-fuzz}
[ $# -gt 0 ] && shift
targets=${*:-kernel hosts}
jobs=${JOBS:-4}
cxx=${CXX:-clang++}
flags="-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
  -Wall -Wextra -Werror -I$here -I$here/include"
mkdir -p "$out"

# Compiles each source into OUTDIR/obj (four compilers at a time; a source is
# compiled again when it or any header of the tree is newer than its object)
# and links the objects into OUTDIR/NAME.
build() {
  name=$1
  shift
  mkdir -p "$out/obj"
  for s in "$@"; do echo "$s"; done | xargs -P "$jobs" -I{} sh -c '
    o="$1/obj/$(echo "$2" | tr / _).o"
    if [ ! -f "$o" ] || [ "$3/$2" -nt "$o" ] ||
       [ -n "$(find "$3" -path "$3/build*" -prune -o -name "*.h" -newer "$o" -print | head -1)" ]; then
      $4 $5 -DPARTDRAFT_SOURCE_DIR=\"$3\" -c "$3/$2" -o "$o"
    fi' _ "$out" {} "$here" "$cxx" "$flags"
  objs=""
  for s in "$@"; do objs="$objs $out/obj/$(echo "$s" | tr / _).o"; done
  # shellcheck disable=SC2086
  $cxx $flags $objs -o "$out/$name"
  echo "$out/$name"
}

cd "$here"
kernel_sources=$(ls kernel/*.cpp)
for t in $targets; do
  case $t in
    kernel) build kernel_fuzz $kernel_sources fuzz/kernel/kernel_fuzz.cpp ;;
    hosts)
      # shellcheck disable=SC2046
      build hosts_fuzz $kernel_sources $(ls toollib/*.cpp entry/*.cpp drafting/*.cpp) \
        $(find generators -name '*.cpp' | sort) cli/entries.cpp fuzz/hosts/hosts_fuzz.cpp ;;
    *) echo "fuzz/build.sh: unknown fuzzer $t (kernel or hosts)" >&2; exit 2 ;;
  esac
done
