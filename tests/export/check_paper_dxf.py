"""Checks the DXF of a paper page with ezdxf: audit clean, the paper-space
layout of the sheet's size, its viewports and texts read back.

usage: check_paper_dxf.py FILE.dxf EXPECTED_JSON

EXPECTED_JSON gives
  "paper":     [width, height] of the layout in mm
  "viewports": [[paper centre x, y, scale], ...] of the views, in order
               (scale = paper mm per model mm)
  "texts":     [text, ...] that paper space must hold (TEXT entities)
  "model_lines": number of LINE entities the model space's blocks hold at least

Prints one line per fault and exits 1 when there is any, else prints a
summary line.
"""
import json
import sys

import ezdxf

faults = []
path, expected = sys.argv[1], json.loads(sys.argv[2])
doc = ezdxf.readfile(path)
auditor = doc.audit()
for e in auditor.errors:
    faults.append(f"audit error: {e.message}")
for e in auditor.fixes:
    faults.append(f"audit fix: {e.message}")

paper_layouts = [l for l in doc.layouts if not l.is_modelspace]
if len(paper_layouts) != 1:
    faults.append(f"{len(paper_layouts)} paper-space layouts")
layout = paper_layouts[0]
w, h = expected["paper"]
pw, ph = layout.dxf_layout.dxf.paper_width, layout.dxf_layout.dxf.paper_height
if abs(pw - w) > 1e-6 or abs(ph - h) > 1e-6:
    faults.append(f"paper {pw} x {ph}, expected {w} x {h}")
limmax = layout.dxf_layout.dxf.limmax
if abs(limmax[0] - w) > 1e-6 or abs(limmax[1] - h) > 1e-6:
    faults.append(f"layout limits up to {limmax}")

vps = sorted(layout.query("VIEWPORT"), key=lambda v: v.dxf.id)
if not vps or vps[0].dxf.id != 1:
    faults.append("no viewport of the sheet itself (id 1)")
views = [v for v in vps if v.dxf.id != 1]
want = expected["viewports"]
if len(views) != len(want):
    faults.append(f"{len(views)} viewports of views, expected {len(want)}")
for v, (cx, cy, scale) in zip(views, want):
    c = v.dxf.center
    got_scale = v.dxf.height / v.dxf.view_height
    if abs(c[0] - cx) > 1e-6 or abs(c[1] - cy) > 1e-6:
        faults.append(f"viewport {v.dxf.id} at {c[0]}, {c[1]}, expected {cx}, {cy}")
    if abs(got_scale - scale) > 1e-9:
        faults.append(f"viewport {v.dxf.id} scale {got_scale}, expected {scale}")

texts = {t.dxf.text for t in layout.query("TEXT")}
for t in expected.get("texts", []):
    if t not in texts:
        faults.append(f"text {t!r} not in paper space (found {sorted(texts)[:8]})")

msp = doc.modelspace()


def count_lines(entities):
    n = 0
    for e in entities:
        if e.dxftype() == "LINE":
            n += 1
        elif e.dxftype() == "INSERT":
            n += count_lines(e.virtual_entities())
    return n


lines = count_lines(msp)
if lines < expected.get("model_lines", 0):
    faults.append(f"model space holds {lines} lines")

for f in faults:
    print(f)
if faults:
    sys.exit(1)
print(f"ok: {len(views)} viewports, {len(texts)} texts, {lines} model lines")
