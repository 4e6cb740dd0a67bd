"""Drawings of mechanical parts from Python.

Pure Python over the C interfaces of partdraft's libraries (ctypes): the
generator library ``libtqparts.so`` draws into a kernel of ``libtqvdaps.so``
(``tqkernel.h``), and ``libpartdraft.so`` (``partdraft.h``) writes the drawing
as DXF, SVG, PNG or PDF.

The libraries are found in the directory named by ``PARTDRAFT_LIB``, else in
the build directory of this source tree (``build/``), else on the system's
library path.

    >>> import partdraft
    >>> d = partdraft.draw("tq9225_", code=21, R={11: 40, 12: 20, ...})
    >>> d.write("pin.svg"); d.warnings; d.svg()[:5]
    >>> d = partdraft.draw_file("examples/stepped-pin.json", code=41)
    >>> d = partdraft.draw_part("stepped-pin", view=41, length=60)   # named parameters

A ``Drawing`` owns a kernel of its own; in a notebook it shows itself as SVG.
"""

from __future__ import annotations

import ctypes
import json
import os
import re
from dataclasses import dataclass
from pathlib import Path
from typing import Iterable, Mapping, Sequence

__all__ = [
    "Drawing",
    "Warning",
    "Entry",
    "PartdraftError",
    "draw",
    "draw_file",
    "draw_part",
    "entries",
    "parts",
    "library_dir",
]

_HERE = Path(__file__).resolve().parent
_SOURCE = _HERE.parent.parent

FORMATS = {"dxf": 1, "svg": 2, "png": 3, "pdf": 4}
VIEW_CODES = (21, 31, 41, 51, 61, 71)


class PartdraftError(RuntimeError):
    """A drawing could not be made or written; the message says why."""


# ------------------------------------------------------------------ libraries
def _candidate_dirs() -> Iterable[Path]:
    env = os.environ.get("PARTDRAFT_LIB")
    if env:
        p = Path(env)
        yield p if p.is_dir() else p.parent
        return
    yield _SOURCE / "build"
    yield _HERE.parent  # libraries installed beside the package


def library_dir() -> Path | None:
    """The directory the libraries are loaded from (None: the system's path)."""
    for d in _candidate_dirs():
        if (d / "libpartdraft.so").exists() and (d / "libtqparts.so").exists():
            return d
    return None


class _Entity(ctypes.Structure):
    _fields_ = [
        ("handle", ctypes.c_int),
        ("kind", ctypes.c_int),
        ("set", ctypes.c_int),
        ("silhouette", ctypes.c_int),
        ("permanent", ctypes.c_int),
        ("font", ctypes.c_int),
        ("width", ctypes.c_int),
        ("hidden", ctypes.c_int),
        ("rel", ctypes.c_double),
        ("a", ctypes.c_double * 3),
        ("b", ctypes.c_double * 3),
        ("c", ctypes.c_double * 3),
        ("n", ctypes.c_double * 3),
        ("r", ctypes.c_double),
        ("sweep", ctypes.c_double),
    ]


class _Warning(ctypes.Structure):
    _fields_ = [
        ("code", ctypes.c_int),
        ("routine", ctypes.c_char_p),
        ("argument", ctypes.c_char_p),
        ("text", ctypes.c_char_p),
    ]


class _Libs:
    def __init__(self) -> None:
        d = library_dir()
        if os.environ.get("PARTDRAFT_LIB") and d is None:
            raise PartdraftError(
                f"PARTDRAFT_LIB={os.environ['PARTDRAFT_LIB']}: no libpartdraft.so and libtqparts.so there"
            )

        def load(name: str) -> ctypes.CDLL:
            path = str(d / name) if d else name
            try:
                return ctypes.CDLL(path, mode=ctypes.RTLD_GLOBAL)
            except OSError as e:
                raise PartdraftError(
                    f"cannot load {path}: {e} (build partdraft, or set PARTDRAFT_LIB to the "
                    "directory of its libraries)"
                ) from None

        # the kernel first: the generator library then binds to this one
        self.kernel = load("libtqvdaps.so")
        self.toollib = load("libtqf_tl.so")
        self.parts = load("libtqparts.so")
        self.writer = load("libpartdraft.so")
        k, w = self.kernel, self.writer
        vp, sz, ip = ctypes.c_void_p, ctypes.c_size_t, ctypes.c_int
        for name, res, args in [
            ("tqk_create", vp, []),
            ("tqk_destroy", None, [vp]),
            ("tqk_make_current", vp, [vp]),
            ("tqk_clear", ip, [vp]),
            ("tqk_entity_count", sz, [vp]),
            ("tqk_set_count", sz, [vp]),
            ("tqk_get_entity", ip, [vp, sz, ctypes.POINTER(_Entity)]),
            ("tqk_warning_count", sz, [vp]),
            ("tqk_warnings_dropped", sz, [vp]),
            ("tqk_get_warning", ip, [vp, sz, ctypes.POINTER(_Warning)]),
            ("tqk_warning_name", ctypes.c_char_p, [ip]),
            ("tqk_trace_memory", ip, [vp]),
            ("tqk_trace_off", ip, [vp]),
            ("tqk_trace_text", ctypes.c_void_p, [vp, ctypes.POINTER(sz)]),
        ]:
            f = getattr(k, name)
            f.restype, f.argtypes = res, args
        w.pd_write_file.restype = ip
        w.pd_write_file.argtypes = [vp, ctypes.c_char_p, ctypes.c_char_p, sz]
        w.pd_write_memory.restype = ip
        w.pd_write_memory.argtypes = [
            vp,
            ip,
            ctypes.POINTER(ctypes.c_void_p),
            ctypes.POINTER(sz),
            ctypes.c_char_p,
            sz,
        ]
        w.pd_free.restype, w.pd_free.argtypes = None, [vp]


_libs: _Libs | None = None


def _lib() -> _Libs:
    global _libs
    if _libs is None:
        _libs = _Libs()
    return _libs


# ------------------------------------------------------------------ entries
@dataclass(frozen=True)
class Entry:
    """A host routine of the generator library."""

    name: str
    selector: bool  # takes a variant code, the text block and the real block R
    first: int = 0  # selector: the first and last element of R it reads
    last: int = 0
    inputs: int = 0  # wrapper or generator: its number of dimensions d1 ... dN


def _entries_header() -> Path:
    for p in (
        _SOURCE / "include" / "tqparts_entries.h",
        _HERE.parent.parent / "include" / "partdraft" / "tqparts_entries.h",
    ):
        if p.exists():
            return p
    raise PartdraftError("tqparts_entries.h not found beside the package")


_entries: dict[str, Entry] | None = None


def entries() -> dict[str, Entry]:
    """Every host routine by name (tq9225_, BRF005, tq7672_ ...)."""
    global _entries
    if _entries is None:
        text = _entries_header().read_text()
        found: dict[str, Entry] = {}
        for m in re.finditer(r"^TQ_SELECTOR\((\w+),\s*\w+,\s*(\d+),\s*(\d+)", text, re.M):
            found[m[1]] = Entry(m[1], True, int(m[2]), int(m[3]))
        for m in re.finditer(r"^TQ_(?:WRAPPER|GENERATOR)\((\w+),\s*(\d+)", text, re.M):
            found[m[1]] = Entry(m[1], False, inputs=int(m[2]))
        _entries = found
    return _entries


def _entry(name: str) -> Entry:
    table = entries()
    if name in table:
        return table[name]
    for key in (name + "_", name.lower(), name.lower() + "_", name.upper()):
        if key in table:
            return table[key]
    raise PartdraftError(f"unknown entry {name!r} (one of {', '.join(sorted(table))})")


# ------------------------------------------------------------------ drawings
@dataclass(frozen=True)
class Warning:
    """A kernel warning: its code and short name, the routine, the argument, the text."""

    code: int
    name: str
    routine: str
    argument: str
    text: str

    def __str__(self) -> str:
        return f"{self.routine}: {self.argument}: {self.text}"


class Drawing:
    """A drawing in a kernel of its own. Draw into it, write it, clear it."""

    def __init__(self, trace: bool = False) -> None:
        lib = _lib()
        self._lib = lib
        self._k = lib.kernel.tqk_create()
        if not self._k:
            raise PartdraftError("no memory for a kernel")
        if trace:
            lib.kernel.tqk_trace_memory(self._k)
        self.status = 0

    def close(self) -> None:
        """Frees the kernel (also done when the drawing is collected)."""
        if getattr(self, "_k", None):
            self._lib.kernel.tqk_destroy(self._k)
            self._k = None

    def __del__(self) -> None:
        try:
            self.close()
        except Exception:
            pass

    def __enter__(self) -> "Drawing":
        return self

    def __exit__(self, *exc) -> None:
        self.close()

    def _kernel(self):
        if not self._k:
            raise PartdraftError("the drawing is closed")
        return self._k

    # ---- drawing
    def draw(
        self,
        entry: str,
        code: int = 21,
        R: Mapping[int, float] | Sequence[float] | None = None,
        text: Sequence[str] = ("Z1", "", "S"),
        d: Sequence[float] | None = None,
    ) -> int:
        """Calls an entry into this drawing and returns its status.

        A selector (tq9220_ ... tq9305_, BRF005) takes the variant code, the
        three text fields and R: a mapping from element number to value, or a
        sequence whose item i is element i + 1. A wrapper or generator
        (tq7672_ ..., tq2810_ ...) takes its dimensions d = [d1, ..., dN].
        """
        e = _entry(entry)
        k = self._kernel()
        fn = getattr(self._lib.parts, e.name)
        fn.restype = ctypes.c_int
        before = self._lib.kernel.tqk_make_current(k)
        try:
            if e.selector:
                size = max(125, e.last)
                block = (ctypes.c_double * size)()
                if isinstance(R, Mapping):
                    for key, v in R.items():
                        i = int(key)
                        if not 1 <= i <= size:
                            raise PartdraftError(f"R[{i}]: element out of 1 ... {size}")
                        block[i - 1] = float(v)
                elif R is not None:
                    if len(R) > size:
                        raise PartdraftError(f"R: {len(R)} elements, at most {size}")
                    for i, v in enumerate(R):
                        block[i] = float(v)
                fields = list(text) + [""] * (3 - len(text))
                if len(fields) != 3 or any(len(f) > 80 for f in fields):
                    raise PartdraftError("text: three fields of at most 80 characters")
                T = "".join(str(f).ljust(80) for f in fields).encode("latin-1")
                I = (ctypes.c_int * 2)(0, int(code))
                status = ctypes.c_int(0)
                fn(I, block, ctypes.c_char_p(T), ctypes.byref(status))
                self.status = status.value
            else:
                values = list(d or [])
                if len(values) != e.inputs:
                    raise PartdraftError(f"{e.name} takes {e.inputs} dimensions d, not {len(values)}")
                refs = [ctypes.byref(ctypes.c_double(float(v))) for v in values]
                fn(*refs)
                self.status = 0
        finally:
            self._lib.kernel.tqk_make_current(before)
        return self.status

    def clear(self) -> None:
        """A new sheet: no entities, sets or warnings (the kernel's storage is kept)."""
        if self._lib.kernel.tqk_clear(self._kernel()) != 0:
            raise PartdraftError("the kernel is busy in another thread")
        self.status = 0

    # ---- reading
    @property
    def entity_count(self) -> int:
        """Drawable permanent entities: what an export writes."""
        return int(self._lib.kernel.tqk_entity_count(self._kernel()))

    def __len__(self) -> int:
        return self.entity_count

    @property
    def warnings(self) -> list[Warning]:
        k, lib = self._kernel(), self._lib.kernel
        out = []
        w = _Warning()
        for i in range(lib.tqk_warning_count(k)):
            lib.tqk_get_warning(k, i, ctypes.byref(w))
            out.append(
                Warning(
                    w.code,
                    lib.tqk_warning_name(w.code).decode(),
                    (w.routine or b"").decode("utf-8", "replace"),
                    (w.argument or b"").decode("utf-8", "replace"),
                    (w.text or b"").decode("utf-8", "replace"),
                )
            )
        return out

    @property
    def trace(self) -> str:
        """The call trace (a drawing made with trace=True)."""
        n = ctypes.c_size_t(0)
        p = self._lib.kernel.tqk_trace_text(self._kernel(), ctypes.byref(n))
        return ctypes.string_at(p, n.value).decode("utf-8", "replace") if p else ""

    # ---- writing
    def to_bytes(self, format: str = "svg") -> bytes:
        """The drawing as a file's bytes: dxf, svg, png or pdf."""
        f = FORMATS.get(format.lower().lstrip("."))
        if f is None:
            raise PartdraftError(f"unknown format {format!r} (dxf, svg, png or pdf)")
        data, size = ctypes.c_void_p(), ctypes.c_size_t(0)
        err = ctypes.create_string_buffer(512)
        if self._lib.writer.pd_write_memory(
            self._kernel(), f, ctypes.byref(data), ctypes.byref(size), err, len(err)
        ):
            raise PartdraftError(err.value.decode("utf-8", "replace"))
        try:
            return ctypes.string_at(data, size.value)
        finally:
            self._lib.writer.pd_free(data)

    def svg(self) -> str:
        return self.to_bytes("svg").decode("utf-8")

    def write(self, path: str | os.PathLike) -> None:
        """Writes the drawing to a file in the format of its extension (atomically)."""
        err = ctypes.create_string_buffer(1024)
        if self._lib.writer.pd_write_file(self._kernel(), os.fsencode(path), err, len(err)):
            raise PartdraftError(err.value.decode("utf-8", "replace"))

    def _repr_svg_(self) -> str:
        return self.svg()

    def __repr__(self) -> str:
        return f"<partdraft.Drawing: {self.entity_count} entities, {len(self.warnings)} warnings>"


def draw(entry: str, code: int = 21, R=None, text=("Z1", "", "S"), d=None, trace=False) -> Drawing:
    """A new drawing of one entry call (see Drawing.draw)."""
    dr = Drawing(trace=trace)
    dr.draw(entry, code=code, R=R, text=text, d=d)
    return dr


def draw_file(path: str | os.PathLike, code: int | None = None, trace=False) -> Drawing:
    """A new drawing of a parameter file in the R or d form (examples/*.json)."""
    p = json.loads(Path(path).read_text())
    if "part" in p and "entry" not in p:
        params = {k: v for k, v in p.items() if k not in ("part", "view", "code")}
        view = code if code is not None else p.get("code", p.get("view"))
        return draw_part(p["part"], view=view, trace=trace, **params)
    text = p.get("text", ["Z1", "", "S"])
    R = {int(k): v for k, v in p.get("R", {}).items()}
    return draw(
        p["entry"],
        code=code if code is not None else p.get("code", 21),
        R=R,
        text=text,
        d=p.get("d"),
        trace=trace,
    )


# ------------------------------------------------------------------ parts by name
def _schema_dir() -> Path | None:
    for p in (_SOURCE / "schema", _HERE.parent.parent / "share" / "partdraft" / "schema"):
        if p.is_dir():
            return p
    return None


def parts() -> list[str]:
    """The part names (the example files' base names)."""
    d = _schema_dir()
    if d is not None:
        names = sorted(f.stem for f in d.glob("*.json"))
        if names:
            return names
    return sorted(f.stem for f in (_SOURCE / "examples").glob("*.json"))


def _example(part: str) -> dict:
    p = _SOURCE / "examples" / f"{part}.json"
    if not p.exists() or part not in parts():
        raise PartdraftError(f"unknown part {part!r} (one of {', '.join(parts())})")
    return json.loads(p.read_text())


def draw_part(part: str, view: int | str | None = None, trace=False, **params) -> Drawing:
    """A new drawing of a part by name with named parameters.

    The part's schema file (schema/PART.json) gives the entry, every
    parameter's name, element and default; parameters not given take their
    defaults. view is a variant code (21 ... 71) or a view name of the schema
    (side, end, ...); R elements may also be given as R12=... . Without a
    schema file the part's example (examples/PART.json) gives the values."""
    schema = _load_schema(part)
    if schema is not None:
        entry = schema["entry"]
        R = {int(p["element"]): float(p["default"]) for p in _schema_params(schema) if "element" in p}
        text, d, code = ["Z1", "", "S"], None, 21
        primary = [v for v in schema.get("views", []) if isinstance(v, dict) and v.get("primary")]
        if primary:
            code = int(primary[0]["code"])
    else:
        base = _example(part)
        entry = base["entry"]
        R = {int(k): float(v) for k, v in base.get("R", {}).items()}
        text, d, code = base.get("text", ["Z1", "", "S"]), base.get("d"), base.get("code", 21)
    if view is not None:
        code = _view_code(schema, view)
    for name, value in params.items():
        m = re.fullmatch(r"R_?(\d+)", name)
        element = int(m[1]) if m else _element_of(schema, part, name)
        if d is not None:
            d[element - 11] = float(value)
        else:
            R[element] = float(value)
    return draw(entry, code=code, R=R, text=text, d=d, trace=trace)


def _load_schema(part: str) -> dict | None:
    d = _schema_dir()
    if d is None:
        return None
    p = d / f"{part}.json"
    return json.loads(p.read_text()) if p.exists() else None


def _schema_params(schema: dict | None) -> list[dict]:
    if not schema:
        return []
    ps = schema.get("parameters", schema.get("params", []))
    if isinstance(ps, dict):
        return [dict(v, name=k) for k, v in ps.items()]
    return list(ps)


def _element_of(schema: dict | None, part: str, name: str) -> int:
    for p in _schema_params(schema):
        if p.get("name") == name and "element" in p:
            return int(p["element"])
    known = [p.get("name") for p in _schema_params(schema) if p.get("name")]
    raise PartdraftError(
        f"{part}: no parameter {name!r}"
        + (f" (one of {', '.join(known)})" if known else " (give R elements as R12=...)")
    )


def _view_code(schema: dict | None, view: int | str) -> int:
    if isinstance(view, int) or (isinstance(view, str) and view.isdigit()):
        return int(view)
    views = (schema or {}).get("views", {})
    if isinstance(views, dict) and view in views:
        v = views[view]
        return int(v["code"] if isinstance(v, dict) else v)
    if isinstance(views, list):
        for v in views:
            if isinstance(v, dict) and v.get("name") == view:
                return int(v["code"])
    raise PartdraftError(f"unknown view {view!r}")
