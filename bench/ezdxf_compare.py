#!/usr/bin/python3
"""Writes the same drawings with our DXF writer and with ezdxf, in one run,
and reports how much faster ours is.

Usage: /usr/bin/python3 bench/ezdxf_compare.py [BUILD_DIR] [REPETITIONS]
(BUILD_DIR configured with -DPARTDRAFT_BENCH=ON; Debian's python3-ezdxf)

For every view of every example, build/dxf_compare draws it into our kernel
and times our writer; it leaves the view's DXF behind. From that file this
script takes the drawn entities (LINE, ARC, CIRCLE, LWPOLYLINE, POINT with
their layers; not timed) and times ezdxf making a new R2000 document with
the same layers (line types and weights) and the same entities and writing
it. ezdxf puts the entities straight into model space, while our writer also
writes a block per set and its inserts: the comparison leaves ezdxf the
lighter task.

Compared: the DXF text in memory (ours: page and text from the kernel's
drawing; ezdxf: document built and written to a string) and a new file
written with a plain write (ours) or saveas (ezdxf). Each time is the
fastest of the repetitions.
"""
import io
import os
import subprocess
import sys
import tempfile
import time

import ezdxf

KINDS = ("LINE", "ARC", "CIRCLE", "LWPOLYLINE", "POINT")


def drawn_entities(path):
    """(layers with their line type and weight, entities) of one of our files."""
    doc = ezdxf.readfile(path)
    layers = {}
    for layer in doc.layers:
        layers[layer.dxf.name] = (layer.dxf.linetype, layer.dxf.lineweight)
    linetypes = {}
    for lt in doc.linetypes:
        if lt.dxf.name.upper() in ("HIDDEN", "CENTER"):
            pattern = [e for e in lt.pattern_tags.tags if e.code == 49]
            linetypes[lt.dxf.name] = [v.value for v in pattern]
    entities = []
    for block in doc.blocks:
        for e in block:
            t = e.dxftype()
            if t == "LINE":
                entities.append((t, e.dxf.layer, (tuple(e.dxf.start)[:2], tuple(e.dxf.end)[:2])))
            elif t == "ARC":
                entities.append((t, e.dxf.layer, (tuple(e.dxf.center)[:2], e.dxf.radius,
                                                  e.dxf.start_angle, e.dxf.end_angle)))
            elif t == "CIRCLE":
                entities.append((t, e.dxf.layer, (tuple(e.dxf.center)[:2], e.dxf.radius)))
            elif t == "LWPOLYLINE":
                entities.append((t, e.dxf.layer, [tuple(p)[:2] for p in e.get_points("xy")]))
            elif t == "POINT":
                entities.append((t, e.dxf.layer, tuple(e.dxf.location)[:2]))
    return layers, linetypes, entities


def ezdxf_document(layers, linetypes, entities):
    doc = ezdxf.new("R2000")
    for name, pattern in linetypes.items():
        if name not in doc.linetypes:
            doc.linetypes.add(name, [sum(abs(p) for p in pattern)] + pattern)
    for name, (linetype, weight) in layers.items():
        if name not in doc.layers:
            doc.layers.add(name, color=7, linetype=linetype, lineweight=weight)
    msp = doc.modelspace()
    for kind, layer, g in entities:
        attribs = {"layer": layer}
        if kind == "LINE":
            msp.add_line(g[0], g[1], dxfattribs=attribs)
        elif kind == "ARC":
            msp.add_arc(g[0], g[1], g[2], g[3], dxfattribs=attribs)
        elif kind == "CIRCLE":
            msp.add_circle(g[0], g[1], dxfattribs=attribs)
        elif kind == "LWPOLYLINE":
            msp.add_lwpolyline(g, dxfattribs=attribs)
        else:
            msp.add_point(g, dxfattribs=attribs)
    return doc


def fastest(reps, f):
    best = float("inf")
    for _ in range(reps):
        t0 = time.perf_counter_ns()
        f()
        best = min(best, time.perf_counter_ns() - t0)
    return best


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    reps = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    with tempfile.TemporaryDirectory() as tmp:
        ours = subprocess.run([os.path.join(build, "dxf_compare"), tmp, str(reps * 4)],
                              check=True, capture_output=True, text=True).stdout.split("\n")
        rows = []
        for line in ours:
            if not line.strip():
                continue
            name, count, size, memory, plain, atomic = line.split()
            layers, linetypes, entities = drawn_entities(os.path.join(tmp, name + ".dxf"))

            def in_memory():
                ezdxf_document(layers, linetypes, entities).write(io.StringIO())

            serial = iter(range(1 << 30))

            def to_file():  # a new file each time, as on our side
                doc = ezdxf_document(layers, linetypes, entities)
                doc.saveas(os.path.join(tmp, f"ezdxf-{next(serial)}.dxf"))

            e_memory = fastest(reps, in_memory)
            e_file = fastest(reps, to_file)
            for f in os.listdir(tmp):
                if f.startswith("ezdxf-"):
                    os.remove(os.path.join(tmp, f))
            rows.append((name, int(count), len(entities), float(memory), float(plain),
                         float(atomic), e_memory, e_file))

    print("| view | entities | ours, memory (us) | ezdxf, memory (us) | ratio | "
          "ours, file (us) | ezdxf, file (us) | ratio |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|")
    for name, _, n, m, p, _, em, ef in rows:
        print(f"| {name} | {n} | {m / 1e3:.1f} | {em / 1e3:.0f} | {em / m:.0f}x | "
              f"{p / 1e3:.1f} | {ef / 1e3:.0f} | {ef / p:.0f}x |")
    tm = sum(r[3] for r in rows)
    tp = sum(r[4] for r in rows)
    ta = sum(r[5] for r in rows)
    em = sum(r[6] for r in rows)
    ef = sum(r[7] for r in rows)
    n = sum(r[2] for r in rows)
    print(f"| all {len(rows)} views | {n} | {tm / 1e3:.0f} | {em / 1e3:.0f} | {em / tm:.0f}x | "
          f"{tp / 1e3:.0f} | {ef / 1e3:.0f} | {ef / tp:.0f}x |")
    print()
    print(f"ezdxf / ours, all views: {em / tm:.0f}x in memory, {ef / tp:.0f}x to a file "
          f"(ours written atomically and flushed to disk as the tool does: "
          f"{ta / 1e3:.0f} us in all, {ef / ta:.1f}x)")


if __name__ == "__main__":
    main()
