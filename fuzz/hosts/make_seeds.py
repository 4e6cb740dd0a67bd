#!/usr/bin/env python3
"""Writes the seed corpus of the host-call fuzzer: every exported routine once
with the first example block of its part (every variant code of the selectors
and BRF005), and a few calls with the host's own set, frame and hidden mode,
refused calls, non-finite values and calls made again alone.

    fuzz/hosts/make_seeds.py [DIR]      (default fuzz/hosts/corpus)

The byte layout is the one hosts_fuzz.cpp decodes; the routine numbers are the
order of the command-line tool's table (cli/entries.cpp)."""
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "corpus")

table = open(os.path.join(root, "cli", "entries.cpp")).read()
rows = re.findall(r'^\s*(?:SEL\((\w+),|INP\((\w+),|\{\{"(\w+)", EntryKind::ribbed)', table, re.M)
names = [a or b or c for a, b, c in rows]
selectors = {a or c for a, b, c in rows if a or c}
assert len(names) == 58, names

VALID_TEXT, EXAMPLE, FIRST, NO_EDITS = 0, 0, 0, 0
seeds = {}
for index, name in enumerate(names):
    if name in selectors:
        for code in range(6):  # 21, 31, 41, 51, 61, 71
            seeds[f"{name}-{21 + 10 * code}"] = bytes(
                [0, index, code, VALID_TEXT, EXAMPLE, FIRST, NO_EDITS])
    else:
        seeds[name] = bytes([0, index, EXAMPLE, FIRST, NO_EDITS])

# the host calls with a set of its own open, its frame moved and turned, hidden
# mode 3 and the trace on; a wrapper and a selector after each other
host = 1 | 2 | (3 << 2) | 16 | 32
sel = names.index("tq9304_")
wrap = names.index("tq7727_")
seeds["host-state"] = bytes([host, sel, 5, VALID_TEXT, EXAMPLE, FIRST, NO_EDITS,
                             wrap, EXAMPLE, FIRST, NO_EDITS])
# a refused call between two drawn ones: bad text, then an unknown code
sel = names.index("tq9301_")
seeds["refused"] = bytes([2, sel, 0, 200, 2, ord("z"), ord("1"), 0, 1, ord("S"), EXAMPLE, FIRST,
                          NO_EDITS, sel, 210, VALID_TEXT, EXAMPLE, FIRST, NO_EDITS])
# non-finite and huge values in an example block: NaN, infinity, 1e300
brf = names.index("BRF005")
seeds["non-finite"] = bytes([0, brf, 3, VALID_TEXT, EXAMPLE, FIRST, 3, 6, 6, 7, 8, 9, 14])

# three calls, then each made again alone in reverse order: the same kernel
# calls are expected (nothing read from an earlier call)
replay = 64
seeds["replay"] = bytes([replay, brf, 5, VALID_TEXT, EXAMPLE, FIRST, NO_EDITS,
                         brf, 1, VALID_TEXT, EXAMPLE, FIRST, NO_EDITS,
                         names.index("tq9220_"), 2, VALID_TEXT, EXAMPLE, FIRST, NO_EDITS])

# every input of a turned view at the largest double, in a moved frame: points
# beyond the range of doubles once the frame is applied (a fault once found)
seeds["huge-in-moved-frame"] = bytes([0x22, names.index("tq7737_"), 5, 16, 0xa7, 0x29])

os.makedirs(out, exist_ok=True)
for old in os.listdir(out):
    os.remove(os.path.join(out, old))
for name, data in seeds.items():
    with open(os.path.join(out, name), "wb") as f:
        f.write(data)
print(f"{len(seeds)} seeds in {out}")
