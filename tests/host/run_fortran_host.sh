#!/usr/bin/env bash
# Runs the Fortran host and checks its statuses and the trace of its calls.
set -euo pipefail
host=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
HOST_TRACE=$work/trace "$host" >"$work/out"
expected='tq9301 21 status 0
tq9220 31 status 0
tq9220 99 status 3
tq9301 X1 status 1
tq9301 s status 2
tq7672 done'
if [ "$(cat "$work/out")" != "$expected" ]; then
  echo "unexpected host output:"; cat "$work/out"; exit 1
fi
fail=0
check() { grep -qxF "$1" "$work/trace" || { echo "trace lacks: $1"; fail=1; }; }
check 'setbgn 6 "TQ7672"'
check 'setend 6 "TQ7672"'
check 'setbgn 6 "TQ7603"'
check 'setend 6 "TQ7603"'
check 'refpos 0 0 0 0 0 0 0 0 0'
# Status 1, 2 and 3 calls draw nothing: two TQ7672 brackets (selector and direct call), one TQ7603.
[ "$(grep -cxF 'setbgn 6 "TQ7672"' "$work/trace")" = 2 ] || { echo "expected two TQ7672 sets"; fail=1; }
[ "$(grep -c '^setbgn 6 "TQ76' "$work/trace")" = 3 ] || { echo "expected three wrapper sets"; fail=1; }
exit $fail
