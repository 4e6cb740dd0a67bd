"""Checks an exported SVG file.

usage: check_svg.py FILE.svg EXPECTED_JSON

EXPECTED_JSON (a JSON text) gives
  "sets":    {group id: id of the enclosing set group, "" at top level}
  "classes": {"visible wide": number of elements drawn with that line style, ...}
  "texts":   [caption, ...]   (optional)

Prints one line per fault and exits 1 when there is any, else prints "ok".
"""
import json
import math
import re
import sys
import xml.etree.ElementTree as ET
from collections import Counter

NS = "{http://www.w3.org/2000/svg}"
WIDTHS = {"wide": 0.5, "narrow": 0.25}
def dash_ok(kind, got, d):
    """Patterns fitted to each element (ISO 128-20 for width d, round caps):
    hidden [dash, 4d], centre [long dash, 4d, dot (nearly 0), 4d]; none on a
    visible line or on a line too short for its pattern."""
    if got is None:
        return True
    if kind == "visible":
        return False
    want = 2 if kind == "hidden" else 4
    if len(got) != want or got[0] <= 0 or abs(got[1] - 4 * d) > 1e-3:
        return False
    return want == 2 or (0 <= got[2] <= 0.1 * d and abs(got[3] - 4 * d) <= 1e-3)

faults = []


def fault(msg):
    faults.append(msg)


def numbers(text):
    return [float(v) for v in re.split(r"[\s,]+", text.strip()) if v]


def walk(elem, parent_set, sets, classes):
    for child in elem:
        tag = child.tag.replace(NS, "")
        if tag == "g":
            if child.get("class") == "set":
                sets[child.get("id")] = parent_set
                walk(child, child.get("id"), sets, classes)
            else:
                walk(child, parent_set, sets, classes)
            continue
        cls = child.get("class")
        if tag == "text" or cls is None:
            continue
        kind, weight, *point = cls.split()
        classes[f"{kind} {weight}"] += 1
        if point:  # a dot: filled, not stroked
            continue
        if float(child.get("stroke-width")) != WIDTHS[weight]:
            fault(f"{tag} {cls}: stroke-width {child.get('stroke-width')}")
        dash = child.get("stroke-dasharray")
        got = numbers(dash) if dash else None
        if not dash_ok(kind, got, WIDTHS[weight]):
            fault(f"{tag} {cls}: dashes {dash}")


def main():
    path, expected = sys.argv[1], json.loads(sys.argv[2])
    text = open(path, encoding="utf-8").read()
    if re.search(r"nan|inf", text, re.IGNORECASE) and not re.search(
        r"nan|inf", json.dumps(expected.get("texts", [])), re.IGNORECASE
    ):
        fault("a NaN or infinity in the file")
    root = ET.fromstring(text)
    w, h = root.get("width"), root.get("height")
    if not (w.endswith("mm") and h.endswith("mm")):
        fault(f"size {w} x {h} is not in mm")
    box = numbers(root.get("viewBox"))
    if len(box) != 4 or not all(math.isfinite(v) for v in box):
        fault(f"viewBox {root.get('viewBox')}")
    elif abs(float(w[:-2]) - box[2]) > 1e-9 or abs(float(h[:-2]) - box[3]) > 1e-9:
        fault(f"size {w} x {h} does not match viewBox {box}")

    ids = [e.get("id") for e in root.iter() if e.get("id") is not None]
    if len(ids) != len(set(ids)):
        fault(f"ids used more than once: {[i for i, n in Counter(ids).items() if n > 1]}")
    drawing = root.find(f"{NS}g[@id='drawing']")
    if drawing is None or drawing.get("transform") != "scale(1,-1)":
        fault("no drawing group with y up")
        drawing = root
    sets, classes = {}, Counter()
    walk(drawing, "", sets, classes)
    if sets != expected["sets"]:
        fault(f"sets {sets}, expected {expected['sets']}")
    want = {k: v for k, v in expected["classes"].items() if v}
    if dict(classes) != want:
        fault(f"elements per style {dict(classes)}, expected {want}")
    if "texts" in expected:
        texts = [e.text for e in root.iter(f"{NS}text")]
        if sorted(texts) != sorted(expected["texts"]):
            fault(f"texts {texts}, expected {expected['texts']}")

    for f in faults:
        print(f)
    if not faults:
        print("ok")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
