"""Checks an exported DXF file with ezdxf.

usage: check_dxf.py FILE.dxf EXPECTED_JSON

EXPECTED_JSON (a JSON text) gives
  "layers":  {LAYER-WEIGHT: number of drawn entities on layer LAYER with lineweight WEIGHT
              (WIDE 0.50 mm, NARROW 0.25 mm), over model space and all blocks}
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

# One layer per line type, with the usual width of that type.
LAYERS = {
    "VISIBLE": ("CONTINUOUS", 50),
    "HIDDEN": ("HIDDEN", 25),
    "CENTER": ("CENTER", 25),
}
# ISO 128-20 patterns for d = 0.25 mm: dashes positive, gaps negative, the dot 0.
# A 0.5 mm line of these types scales its pattern by 2 (entity linetype scale).
PATTERNS = {
    "CONTINUOUS": [],
    "HIDDEN": [3.0, -0.75],
    "CENTER": [6.0, -0.75, 0.0, -0.75],
}
WEIGHTS = {50: "WIDE", 25: "NARROW"}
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
    for layer in doc.layers:
        name = layer.dxf.name
        if name not in LAYERS and layer.dxf.linetype.upper() in ("HIDDEN", "CENTER"):
            fault(f"layer {name} repeats the line type {layer.dxf.linetype}")
    if doc.header.get("$LTSCALE", 1) != 1:
        fault(f"$LTSCALE {doc.header.get('$LTSCALE')}")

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
            weight = e.dxf.get("lineweight", -1)
            counts[f"{e.dxf.layer}-{WEIGHTS.get(weight, weight)}"] += 1
            if e.dxf.layer not in LAYERS:
                fault(f"{e.dxftype()} {e.dxf.handle} on layer {e.dxf.layer}")
            if (
                e.dxf.get("color", 256) != 256
                or e.dxf.get("linetype", "BYLAYER").upper() != "BYLAYER"
            ):
                fault(f"{e.dxftype()} {e.dxf.handle} has a colour or linetype of its own")
            if weight not in WEIGHTS:
                fault(f"{e.dxftype()} {e.dxf.handle} has lineweight {weight}")
            scale = 2.0 if weight == 50 and e.dxf.layer in ("HIDDEN", "CENTER") else 1.0
            if e.dxf.get("ltscale", 1.0) != scale:
                fault(f"{e.dxftype()} {e.dxf.handle}: linetype scale {e.dxf.get('ltscale', 1.0)}")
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
