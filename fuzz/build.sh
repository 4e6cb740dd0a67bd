#!/bin/sh
# Builds the fuzzers with libFuzzer, AddressSanitizer and UBSan, independently
# of the normal build:
#   fuzz/build.sh [OUTDIR] [kernel|hosts|coverage]...   (default build-fuzz, kernel hosts)
#   kernel_fuzz  random sequences of kernel calls
#   hosts_fuzz   host calls of every exported routine (fuzz/hosts)
#   hosts_cov    the host-call fuzzer with source coverage instead of sanitizers:
#     LLVM_PROFILE_FILE=hosts.profraw build-fuzz/hosts_cov -runs=0 CORPUS...
#     llvm-profdata merge hosts.profraw -o hosts.profdata
#     llvm-cov report build-fuzz/hosts_cov -instr-profile=hosts.profdata entry drafting generators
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
common="-std=c++20 -O1 -g -Wall -Wextra -Werror -I$here -I$here/include"
sanitized="$common -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all"
covered="$common -fsanitize=fuzzer -fprofile-instr-generate -fcoverage-mapping"
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Compiles each source with FLAGS into OUTDIR/OBJ (four compilers at a time; a
# source is compiled again when it or any header of the tree is newer than its
# object) and links the objects into OUTDIR/NAME:  build NAME OBJ FLAGS SOURCE...
build() {
  name=$1 obj=$2 flags=$3
  shift 3
  mkdir -p "$out/$obj"
  for s in "$@"; do echo "$s"; done | xargs -P "$jobs" -I{} sh -c '
    o="$1/$6/$(echo "$2" | tr / _).o"
    if [ ! -f "$o" ] || [ "$3/$2" -nt "$o" ] ||
       [ -n "$(find "$3" -path "$3/build*" -prune -o -name "*.h" -newer "$o" -print | head -1)" ]; then
      $4 $5 -DPARTDRAFT_SOURCE_DIR=\"$3\" -c "$3/$2" -o "$o"
    fi' _ "$out" {} "$here" "$cxx" "$flags" "$obj"
  objs=""
  for s in "$@"; do objs="$objs $out/$obj/$(echo "$s" | tr / _).o"; done
  # shellcheck disable=SC2086
  $cxx $flags $objs -o "$out/$name"
  echo "$out/$name"
}

cd "$here"
kernel_sources=$(ls kernel/*.cpp)
host_sources="$kernel_sources $(ls toollib/*.cpp entry/*.cpp drafting/*.cpp)
  $(find generators -name '*.cpp' | sort) cli/entries.cpp fuzz/hosts/hosts_fuzz.cpp"
for t in $targets; do
  # shellcheck disable=SC2086
  case $t in
    kernel) build kernel_fuzz obj "$sanitized" $kernel_sources fuzz/kernel/kernel_fuzz.cpp ;;
    hosts) build hosts_fuzz obj "$sanitized" $host_sources ;;
    coverage) build hosts_cov obj-cov "$covered" $host_sources ;;
    *) echo "fuzz/build.sh: unknown target $t (kernel, hosts or coverage)" >&2; exit 2 ;;
  esac
done
