#!/usr/bin/python3
"""Runs the view benchmarks and prints one Markdown table: per example view the
kernel calls, the library's own time (null kernel) and per kernel call, and
the time to draw into our kernel, and to draw and export to DXF and to SVG.

Usage: /usr/bin/python3 bench/report.py [BUILD_DIR] [extra benchmark flags...]
"""
import json
import os
import subprocess
import sys


def run(build, program, flags):
    out = subprocess.run([os.path.join(build, program), "--benchmark_format=json"] + flags,
                         check=True, capture_output=True, text=True).stdout
    rows = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        kind, view = b["run_name"].split("/", 1)
        rows[(kind, view)] = b
    return rows


def ns(b):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    flags = sys.argv[2:] or ["--benchmark_min_time=0.2"]
    lib = run(build, "views_null_bench", flags)
    ker = run(build, "views_bench", flags)
    views = [v for (k, v) in lib if k == "library"]
    print("| view | kernel calls | library (ns) | library per call (ns) | drawn into our kernel (us) "
          "| drawn + DXF (us) | drawn + SVG (us) |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    tot = [0, 0, 0, 0, 0]
    listing = 0
    for v in views:
        b = lib[("library", v)]
        calls = b["calls"]
        row = [calls, ns(b), ns(ker[("kernel", v)]), ns(ker[("dxf", v)]), ns(ker[("svg", v)])]
        tot = [a + x for a, x in zip(tot, row)]
        print(f"| {v} | {calls:.0f} | {row[1]:.0f} | {row[1] / calls:.1f} | {row[2] / 1e3:.1f} | "
              f"{row[3] / 1e3:.1f} | {row[4] / 1e3:.1f} |")
    print(f"| all {len(views)} views | {tot[0]:.0f} | {tot[1]:.0f} | {tot[1] / tot[0]:.1f} | "
          f"{tot[2] / 1e3:.0f} | {tot[3] / 1e3:.0f} | {tot[4] / 1e3:.0f} |")
    # the ribbed part's entry prints a listing of its block on every call
    quiet = [v for v in views if not v.startswith("ribbed")]
    if len(quiet) != len(views):
        c = sum(lib[("library", v)]["calls"] for v in quiet)
        t = sum(ns(lib[("library", v)]) for v in quiet)
        print(f"\nlibrary per kernel call without the views whose entry prints a listing: "
              f"{t / c:.1f} ns ({len(quiet)} views, {c:.0f} calls)")


if __name__ == "__main__":
    main()
