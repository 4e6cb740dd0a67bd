#!/usr/bin/env bash
# Installs the Debian packages partdraft needs that this machine lacks.
# Runs apt-get only as root; otherwise says what to install.
set -euo pipefail
packages=(
  cmake ninja-build g++ gfortran clang libclang-rt-14-dev pkg-config binutils
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libdeflate-dev nlohmann-json3-dev libcli11-dev libfmt-dev
  python3 python3-ezdxf librsvg2-bin librecad poppler-utils qpdf valgrind
  libcpp-httplib-dev chromium nodejs
)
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
