"""Reads a DXF file with ezdxf: audits it, then prints one line per DIMENSION
entity (in model space or in any block inserted there): its type, layer,
measurement (degrees for angles, as ezdxf gives them) and the number of entities in its block.
The first line is 'audit ERRORS FIXES'."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("audit", len(auditor.errors), len(auditor.fixes))


def walk(layout, seen):
    for e in layout:
        if e.dxftype() == "INSERT" and e.dxf.name not in seen:
            walk(doc.blocks[e.dxf.name], seen | {e.dxf.name})
        elif e.dxftype() == "DIMENSION":
            m = e.get_measurement()
            if hasattr(m, "magnitude"):
                m = m.magnitude
            block = doc.blocks.get(e.dxf.geometry)
            n = len(block) if block is not None else -1
            print("dimension", e.dimtype, e.dxf.layer, repr(float(m)), n, e.dxf.dimstyle)


walk(doc.modelspace(), set())
