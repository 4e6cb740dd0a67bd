#!/usr/bin/env bash
# Writes tests/golden/*.trace again from the current library (after a change
# that is meant to change traces), then shows what changed. Check every changed
# golden against the construction before committing it (tests/golden/README.md).
# usage: tools/update-goldens.sh [BUILD]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target unit_tests >/dev/null
PARTDRAFT_UPDATE_GOLDENS=1 "$build/unit_tests" --gtest_filter='Traces/Golden.*' --gtest_brief=1
git status --short tests/golden
git diff --stat tests/golden
