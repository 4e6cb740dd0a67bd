#!/usr/bin/env bash
# Renders the view of each example part that README and the parameter guides show.
set -euo pipefail
cd "$(dirname "$0")/.."
draw() { build/partdraft draw "examples/$1.json" --code "$2" -o "docs/parameters/$1-$2.png"; }
draw housed-part 21
draw conical-housed-part 21
draw slotted-housing 41
draw second-housing 41
draw stepped-shaft-housing 21
draw flanged-housing 21
draw collar-journal 21
draw stepped-pin 21
draw brf005 21
[ -f examples/ribbed-part.json ] && draw ribbed-part 41 >/dev/null
exit 0
