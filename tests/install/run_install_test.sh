#!/usr/bin/env bash
# Installs partdraft into a temporary prefix and builds the example hosts
# against it, with pkg-config and with find_package, then runs them.
set -euo pipefail
src=$1 build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name partdraft.pc)")/..
export PKG_CONFIG_PATH=$libdir/pkgconfig

# The public header compiles as strict C.
cc -std=c11 -Wall -Wextra -Werror -pedantic $(pkg-config --cflags partdraft) \
   -c "$src/examples/hosts/c_host.c" -o "$work/c_host.o"
cc "$work/c_host.o" $(pkg-config --libs partdraft) -Wl,-rpath,"$libdir" -o "$work/c_host_pc"
out=$("$work/c_host_pc")
[ "$out" = "tq9225_ code 21 status 0" ] || { echo "pkg-config host: $out"; exit 1; }

gfortran "$src/examples/hosts/fortran_host.f90" $(pkg-config --libs partdraft) \
   -Wl,-rpath,"$libdir" -o "$work/fortran_host"
out=$("$work/fortran_host")
[ "$out" = "tq9225_ code 21 status 0" ] || { echo "Fortran host: $out"; exit 1; }

cmake -S "$src/tests/install" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
   -DHOST_SOURCE="$src/examples/hosts/c_host.c" >/dev/null
cmake --build "$work/consumer" >/dev/null
out=$("$work/consumer/c_host")
[ "$out" = "tq9225_ code 21 status 0" ] || { echo "find_package host: $out"; exit 1; }

# The installed tool runs from its prefix.
"$prefix/bin/partdraft" --help >/dev/null
echo "installed package found and linked both ways"
