"""The Python module over the C interfaces: draw, write, read warnings, clear.

Run by ctest with the system Python: python3 tests/python/test_partdraft.py BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile
import threading
import unittest
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(SOURCE / "python"))
BUILD = Path(sys.argv.pop(1) if len(sys.argv) > 1 else SOURCE / "build")
os.environ["PARTDRAFT_LIB"] = str(BUILD)

import partdraft  # noqa: E402

PIN = SOURCE / "examples" / "stepped-pin.json"


def tool(*args):
    return subprocess.run([str(BUILD / "partdraft"), *args], capture_output=True, text=True)


class Module(unittest.TestCase):
    def test_a_view_is_the_tools_view(self):
        # the SVG and DXF of a view are byte for byte those of `partdraft draw`
        with tempfile.TemporaryDirectory() as tmp:
            for code in (21, 41):
                svg, dxf = Path(tmp, "t.svg"), Path(tmp, "t.dxf")
                r = tool("draw", str(PIN), "--code", str(code), "-o", str(svg), "-o", str(dxf))
                self.assertEqual(r.returncode, 0, r.stderr)
                d = partdraft.draw_file(PIN, code=code)
                self.assertEqual(d.status, 0)
                self.assertEqual(d.svg(), svg.read_text())
                self.assertEqual(d.to_bytes("dxf"), dxf.read_bytes())
                d.write(Path(tmp, "p.dxf"))
                self.assertEqual(Path(tmp, "p.dxf").read_bytes(), dxf.read_bytes())
                self.assertEqual(d._repr_svg_(), d.svg())

    def test_png_and_pdf_and_bad_targets(self):
        d = partdraft.draw_file(PIN)
        self.assertTrue(d.to_bytes("png").startswith(b"\x89PNG\r\n"))
        self.assertTrue(d.to_bytes("pdf").startswith(b"%PDF-"))
        with self.assertRaisesRegex(partdraft.PartdraftError, "unknown format"):
            d.to_bytes("gif")
        with self.assertRaisesRegex(partdraft.PartdraftError, "unknown format"):
            d.write("/tmp/x.gif")
        with self.assertRaises(partdraft.PartdraftError):
            d.write("/nonexistent-dir/x.svg")

    def test_clear_gives_a_new_sheet_and_a_loop_stays_flat(self):
        d = partdraft.draw_file(PIN)
        n = d.entity_count
        self.assertGreater(n, 10)
        d.clear()
        self.assertEqual(d.entity_count, 0)
        self.assertEqual(d.svg().count("<line"), 0)
        R = {int(k): v for k, v in __import__("json").loads(PIN.read_text())["R"].items()}
        for _ in range(200):
            d.clear()
            self.assertEqual(d.draw("tq9225_", code=21, R=R), 0)
        self.assertEqual(d.entity_count, n)

    def test_status_and_warnings(self):
        d = partdraft.draw("tq9225_", code=22, R={})  # no such view
        self.assertEqual(d.status, 3)
        self.assertEqual(d.entity_count, 0)
        # a wrapper with a zero-size block: constructions fail, the kernel warns
        e = partdraft.entries()["tq7678_"] if "tq7678_" in partdraft.entries() else None
        d = partdraft.Drawing()
        name = next(n for n, x in partdraft.entries().items() if not x.selector)
        x = partdraft.entries()[name]
        d.draw(name, d=[0.0] * x.inputs)
        ws = d.warnings
        self.assertTrue(ws, "a drawing of zeros warns")
        self.assertTrue(all(w.code > 0 and w.name and w.routine and w.text for w in ws))
        with self.assertRaisesRegex(partdraft.PartdraftError, "takes"):
            d.draw(name, d=[1.0])
        with self.assertRaisesRegex(partdraft.PartdraftError, "unknown entry"):
            d.draw("tq0000_")
        del e

    def test_trace_matches_the_tool(self):
        with tempfile.TemporaryDirectory() as tmp:
            t = Path(tmp, "t.trace")
            self.assertEqual(tool("draw", str(PIN), "--trace", str(t)).returncode, 0)
            d = partdraft.draw_file(PIN, trace=True)
            self.assertEqual(d.trace, t.read_text())

    def test_threads_each_with_their_drawing(self):
        want = partdraft.draw_file(PIN, code=61).svg()
        got = [None] * 4

        def work(i):
            got[i] = partdraft.draw_file(PIN, code=61).svg()

        ts = [threading.Thread(target=work, args=(i,)) for i in range(4)]
        for t in ts:
            t.start()
        for t in ts:
            t.join()
        self.assertEqual(got, [want] * 4)

    def test_parts_by_name(self):
        self.assertIn("stepped-pin", partdraft.parts())
        # the defaults are the example's values
        base = partdraft.draw_part("stepped-pin", view=41)
        self.assertEqual(base.svg(), partdraft.draw_file(PIN, code=41).svg())
        self.assertEqual(partdraft.draw_part("stepped-pin", view="end").svg(), base.svg())
        longer = partdraft.draw_part("stepped-pin", view="side", overall_length=150)
        by_element = partdraft.draw_part("stepped-pin", view=21, R11=150)
        self.assertEqual(longer.svg(), by_element.svg())
        self.assertNotEqual(longer.svg(), partdraft.draw_part("stepped-pin", view=21).svg())
        with self.assertRaisesRegex(partdraft.PartdraftError, "no parameter"):
            partdraft.draw_part("stepped-pin", lenght=3)
        with self.assertRaisesRegex(partdraft.PartdraftError, "unknown view"):
            partdraft.draw_part("stepped-pin", view="top")
        with self.assertRaises(partdraft.PartdraftError):
            partdraft.draw_part("no-such-part")


if __name__ == "__main__":
    unittest.main(verbosity=2)
