#!/usr/bin/env bash
# Runs the browser test of the preview page: installs puppeteer-core from the
# lockfile into the build directory (npm ci, once per lockfile) and drives the
# system's Chromium. Exit 77 (skipped) when Chromium or npm is not installed.
#   run_page_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
chromium=${CHROMIUM:-/usr/bin/chromium}
if [ ! -x "$chromium" ] || ! command -v node > /dev/null || ! command -v npm > /dev/null; then
  echo "skipped: needs Chromium ($chromium), node and npm"
  exit 77
fi
work=$build/web-test
mkdir -p "$work"
if ! cmp -s "$src/web/test/package-lock.json" "$work/package-lock.json" || [ ! -d "$work/node_modules" ]; then
  cp "$src/web/test/package.json" "$src/web/test/package-lock.json" "$work/"
  (cd "$work" && npm ci --no-audit --no-fund --loglevel=error)
fi
cp "$src/web/test/page_test.mjs" "$work/"
exec node "$work/page_test.mjs" "$build/partdraft" "$build/web-test/screenshots"
