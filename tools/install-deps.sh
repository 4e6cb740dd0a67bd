#!/usr/bin/env bash
# Installs the Debian packages partdraft needs that this machine lacks:
# `install-deps.sh draw` only what building the tool and drawing need,
# `install-deps.sh` (or `all`) also what the tests, fuzzing and benchmarks need.
# Runs apt-get only as root; otherwise says what to install.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  libcairo2-dev libdeflate-dev nlohmann-json3-dev libcli11-dev libfmt-dev
  libcpp-httplib-dev
)
if [ "${1:-all}" != draw ]; then
  packages+=(
    gfortran clang libclang-rt-14-dev binutils
    libgtest-dev libgmock-dev libbenchmark-dev
    python3 python3-ezdxf librsvg2-bin librecad poppler-utils qpdf valgrind
    chromium nodejs
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "partdraft needs these Debian packages: ${missing[*]}" >&2
  echo "install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=900 update -qq
apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
