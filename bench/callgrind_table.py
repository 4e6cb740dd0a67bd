"""Reads the callgrind dumps of callgrind_views(_null) and prints the table."""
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
    print("| view | kernel calls | library Ir | library Ir/call | kernel Ir | DXF Ir | SVG Ir |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    sums = [0, 0, 0, 0, 0]
    for v in order:
        row = [calls[v], ir[("library", v)], ir[("kernel", v)], ir[("dxf", v)], ir[("svg", v)]]
        sums = [a + b for a, b in zip(sums, row)]
        print(f"| {v} | {row[0]} | {row[1]} | {row[1] / row[0]:.1f} | {row[2]} | {row[3]} | {row[4]} |")
    print(f"| all {len(order)} views | {sums[0]} | {sums[1]} | {sums[1] / sums[0]:.1f} | "
          f"{sums[2]} | {sums[3]} | {sums[4]} |")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
