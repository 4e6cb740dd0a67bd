"""Checks an exported DXF file with ezdxf.

usage: check_dxf.py FILE.dxf EXPECTED_JSON

EXPECTED_JSON (a JSON text) gives
  "layers":  {layer: number of drawn entities on it, over model space and all blocks}
  "blocks":  {block: the block it is inserted in, "*Model_Space" at top level}
  "texts":   [caption, ...]   (optional; TEXT entities on layer CAPTION)

Prints one line per fault and exits 1 when there is any, else prints "ok".
"""
import json
import math
import sys
from collections import Counter

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader

LAYERS = {
    "VISIBLE-WIDE": ("CONTINUOUS", 50),
    "VISIBLE-NARROW": ("CONTINUOUS", 25),
    "HIDDEN-WIDE": ("HIDDEN", 50),
    "HIDDEN-NARROW": ("HIDDEN", 25),
    "CENTER-WIDE": ("CENTER", 50),
    "CENTER-NARROW": ("CENTER", 25),
}
# ISO 128-20 patterns for d = 0.5 mm: dashes positive, gaps negative.
PATTERNS = {
    "CONTINUOUS": [],
    "HIDDEN": [6.0, -1.5],
    "CENTER": [12.0, -1.5, 0.25, -1.5],
}
FLOAT_CODES = set(range(10, 60)) | set(range(110, 150)) | set(range(210, 240))

faults = []


def fault(msg):
    faults.append(msg)


def check_raw(path):
    """Handles unique, owners existing, handle seed above every handle, numbers finite."""
    with open(path, encoding="cp1252") as f:
        tags = list(ascii_tags_loader(f))
    handles = Counter()
    owners = []
    seed = None
    prev = None
    for tag in tags:
        code, value = tag.code, tag.value
        if code in (5, 105) and not isinstance(prev, str):  # not a header variable
            handles[int(value, 16)] += 1
        if code == 330:
            owners.append(int(value, 16))
        if prev == "$HANDSEED" and code == 5:
            seed = int(value, 16)
        if code in FLOAT_CODES:
            v = float(value)
            if not math.isfinite(v):
                fault(f"non-finite number {value!r} at group code {code}")
            if value.strip().startswith("-0") and v == 0:
                fault(f"negative zero at group code {code}")
        prev = value if code == 9 else code
    check_owners(tags)
    dups = [h for h, n in handles.items() if n > 1]
    if dups:
        fault(f"handles used more than once: {[hex(h) for h in dups]}")
    for o in owners:
        if o != 0 and o not in handles:
            fault(f"owner {o:X} is no object of the file")
    if seed is None:
        fault("no $HANDSEED")
    elif handles and seed <= max(handles):
        fault(f"$HANDSEED {seed:X} is not above the largest handle {max(handles):X}")


def structures(tags):
    """(section, type, {code: first value}) for every structure that starts at a group code 0."""
    section, current, out = None, None, []
    for tag in tags:
        if tag.code == 0:
            current = {"type": tag.value, "codes": {}}
            out.append(current)
            continue
        if current is None:
            continue
        if current["type"] == "SECTION" and tag.code == 2:
            section = tag.value
        current["section"] = section
        current["codes"].setdefault(tag.code, tag.value)
    return [(o.get("section"), o["type"], o["codes"]) for o in out]


def check_owners(tags):
    """Each object names the owner it belongs to: tables their records, block
    records their blocks' entities, dictionaries their objects."""
    objs = structures(tags)
    by_handle = {}
    for section, kind, codes in objs:
        h = codes.get(5, codes.get(105))
        if h is not None and section != "HEADER":
            by_handle[int(h, 16)] = (kind, codes)
    records = {codes[2]: h for h, (kind, codes) in by_handle.items() if kind == "BLOCK_RECORD"}
    block = None
    for section, kind, codes in objs:
        if kind in ("SECTION", "ENDSEC", "EOF", "ENDTAB", "CLASS") or section == "HEADER":
            continue
        owner = int(codes.get(330, "0"), 16)
        okind, ocodes = by_handle.get(owner, (None, {}))
        name = codes.get(2)
        if section == "TABLES":
            if kind == "TABLE":
                if owner != 0:
                    fault(f"table {name} owned by {owner:X}")
            elif okind != "TABLE" or ocodes.get(2) != kind:
                fault(f"{kind} {name} owned by {okind} {ocodes.get(2)}")
        elif section == "BLOCKS":
            if kind == "BLOCK":
                block = name
            if owner != records.get(block):
                fault(f"{kind} in block {block} owned by {okind} {ocodes.get(2)}")
        elif section == "ENTITIES":
            if owner != records.get("*Model_Space"):
                fault(f"{kind} in model space owned by {okind} {ocodes.get(2)}")
        elif section == "OBJECTS":
            if owner == 0:
                if kind != "DICTIONARY":
                    fault(f"{kind} without owner")
            elif okind not in ("DICTIONARY", "ACDBDICTIONARYWDFLT"):
                fault(f"{kind} owned by {okind}")


def main():
    path, expected = sys.argv[1], json.loads(sys.argv[2])
    check_raw(path)
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for e in auditor.errors:
        fault(f"audit error: {e.message}")
    for e in auditor.fixes:
        fault(f"audit fix: {e.message}")

    if doc.dxfversion != "AC1015":
        fault(f"version {doc.dxfversion}")
    if doc.header.get("$INSUNITS") != 4:
        fault(f"$INSUNITS {doc.header.get('$INSUNITS')}")

    for name, pattern in PATTERNS.items():
        if name not in doc.linetypes:
            fault(f"no linetype {name}")
            continue
        tags = doc.linetypes.get(name).pattern_tags.tags
        got = [t.value for t in tags if t.code == 49]
        if got != pattern:
            fault(f"linetype {name} pattern {got}, expected {pattern}")
    for name, (linetype, weight) in LAYERS.items():
        if name not in doc.layers:
            fault(f"no layer {name}")
            continue
        layer = doc.layers.get(name)
        if layer.dxf.linetype.upper() != linetype or layer.dxf.lineweight != weight:
            fault(f"layer {name}: {layer.dxf.linetype} {layer.dxf.lineweight}")

    counts = Counter()
    inserted = Counter()
    texts = []
    for block in doc.blocks:
        owner = block.name
        for e in block:
            if e.dxftype() == "INSERT":
                inserted[(e.dxf.name, owner)] += 1
                continue
            if e.dxftype() == "TEXT":
                texts.append(e.dxf.text)
                if e.dxf.layer != "CAPTION":
                    fault(f"text {e.dxf.text!r} on layer {e.dxf.layer}")
                continue
            counts[e.dxf.layer] += 1
            if (
                e.dxf.get("color", 256) != 256
                or e.dxf.get("linetype", "BYLAYER").upper() != "BYLAYER"
                or e.dxf.get("lineweight", -1) != -1
            ):
                fault(f"{e.dxftype()} {e.dxf.handle} is not BYLAYER")
    want = {k: v for k, v in expected["layers"].items() if v}
    got = {k: v for k, v in counts.items() if v}
    if got != want:
        fault(f"entities per layer {got}, expected {want}")

    blocks = expected.get("blocks", {})
    want_inserts = Counter({(b, parent): 1 for b, parent in blocks.items()})
    if inserted != want_inserts:
        fault(f"inserts {dict(inserted)}, expected {dict(want_inserts)}")
    if "texts" in expected and sorted(texts) != sorted(expected["texts"]):
        fault(f"texts {texts}, expected {expected['texts']}")

    for f in faults:
        print(f)
    if not faults:
        print("ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
