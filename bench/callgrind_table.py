"""Reads the callgrind dumps of callgrind_views(_null) and prints the table:
per view the kernel calls, the library's own instructions (null kernel), the
instructions of a drawing into our kernel (reset included, tracing off) and of
the DXF and SVG export of that drawing (page and text in memory)."""
import glob
import os
import sys


def dumps(directory):
    """{(what, view): instructions} from the dumps in directory."""
    out = {}
    for path in glob.glob(os.path.join(directory, "callgrind.out.*")):
        name, total = None, None
        with open(path) as f:
            for line in f:
                if line.startswith("desc: Trigger: Client Request: "):
                    name = line[len("desc: Trigger: Client Request: "):].strip()
                elif line.startswith("totals:"):
                    total = int(line.split()[1])
        if name and total is not None:
            what, view = name.split(" ", 1)
            out[(what, view)] = total
    return out


def main(null_dir, kernel_dir):
    calls, order = {}, []
    with open(os.path.join(null_dir, "calls.txt")) as f:
        for line in f:
            _, view, n = line.split()
            calls[view] = int(n)
            order.append(view)
    ir = dumps(null_dir)
    ir.update(dumps(kernel_dir))
    print("| view | kernel calls | library Ir | library Ir/call | drawn into our kernel Ir | "
          "DXF export Ir | SVG export Ir |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    sums = [0, 0, 0, 0, 0]
    for v in order:
        row = [calls[v], ir[("library", v)], ir[("kernel", v)], ir[("dxf", v)], ir[("svg", v)]]
        sums = [a + b for a, b in zip(sums, row)]
        print(f"| {v} | {row[0]} | {row[1]} | {row[1] / row[0]:.1f} | {row[2]} | {row[3]} | {row[4]} |")
    print(f"| all {len(order)} views | {sums[0]} | {sums[1]} | {sums[1] / sums[0]:.1f} | "
          f"{sums[2]} | {sums[3]} | {sums[4]} |")
    # the ribbed part's entry prints a listing of its block on every call
    quiet = [v for v in order if not v.startswith("ribbed")]
    if len(quiet) != len(order):
        c = sum(calls[v] for v in quiet)
        i = sum(ir[("library", v)] for v in quiet)
        print(f"\nlibrary Ir per kernel call without the views whose entry prints a listing: "
              f"{i / c:.1f} ({len(quiet)} views, {c} calls)")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
