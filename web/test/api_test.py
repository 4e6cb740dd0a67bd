"""The HTTP API of `partdraft serve`, against a server on 127.0.0.1 that ends
by itself: every part and view, concurrent draws, bad input, the page's files
and nothing else, size and time limits.

    api_test.py PARTDRAFT SOURCE_DIR
"""
import http.client
import json
import multiprocessing
import os
import re
import socket
import subprocess
import sys
import tempfile
import time
import urllib.parse

PARTDRAFT, SOURCE = sys.argv[1], sys.argv[2]
PART_NAMES = ["brf005", "collar-journal", "conical-housed-part", "flanged-housing", "housed-part",
              "ribbed-part", "second-housing", "slotted-housing", "stepped-pin",
              "stepped-shaft-housing"]
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def start(*extra):
    proc = subprocess.Popen([PARTDRAFT, "serve", "--port", "0", *extra], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)
    line = proc.stdout.readline()
    m = re.search(r"http://127\.0\.0\.1:(\d+)/", line)
    if not m:
        proc.kill()
        raise SystemExit(f"the server did not start: {line!r} {proc.stderr.read()}")
    return proc, int(m.group(1))


def request(port, method, path, body=None, headers=None, timeout=30):
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    if isinstance(body, (dict, list)):
        body = json.dumps(body)
    conn.request(method, path, body=body, headers=headers or {})
    res = conn.getresponse()
    data = res.read()
    conn.close()
    return res.status, dict(res.getheaders()), data


def raw(port, data, timeout=20):
    """Sends bytes as they are; returns what the server answered until it closed."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as s:
        s.sendall(data)
        out = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                return out
            out += chunk


def concurrent_client(i, port, keys, reference, sheets):
    """One of several clients drawing at once, in a process of its own, over one
    connection; answers the draws that did not give the expected drawing."""
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    wrong = []
    for n in range(100):
        if n % 3 == 0:
            name = PART_NAMES[(i + n) % len(PART_NAMES)]
            path, body, expected = "/api/draw?sheet=1", {"part": name}, sheets[name]
        else:
            key = keys[(i * 7 + n * 3) % len(keys)]
            path, body, expected = "/api/draw", {"part": key[0], "view": key[1]}, reference[key]
        try:
            conn.request("POST", path, body=json.dumps(body))
            res = conn.getresponse()
            data = res.read()
            if res.status != 200 or json.loads(data)["svg"] != expected:
                wrong.append((i, n, res.status))
        except (OSError, http.client.HTTPException) as e:
            wrong.append((i, n, repr(e)))
            conn.close()
            conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    conn.close()
    return wrong


def cli_svg(example, code, tmp):
    out = os.path.join(tmp, f"{os.path.basename(example)}-{code}.svg")
    subprocess.run([PARTDRAFT, "draw", example, "--code", str(code), "-o", out],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    with open(out, encoding="utf-8") as f:
        return f.read()


if __name__ != "__main__":
    raise ImportError("a test script")
server, port = start("--max-requests", "5000", "--idle-exit", "60")
tmp = tempfile.mkdtemp(prefix="partdraft-api-")
try:
    # -- the parts, and every view of each drawn from the defaults: the same SVG
    #    as the command line draws from the part's example file
    status, headers, body = request(port, "GET", "/api/parts")
    parts = json.loads(body)
    check(status == 200 and sorted(p["name"] for p in parts) == PART_NAMES,
          "GET /api/parts lists the ten parts by name")
    reference = {}
    mismatched = []
    for part in parts:
        status, _, body = request(port, "GET", f"/api/parts/{part['name']}")
        described = json.loads(body)
        if status != 200 or not described["params"] or not all(
                isinstance(p["default"], (int, float)) and p["name"] for p in described["params"]):
            mismatched.append(f"{part['name']}: no parameters")
        for view in part["views"]:
            status, _, body = request(port, "POST", "/api/draw",
                                      {"part": part["name"], "view": view["name"]})
            reply = json.loads(body)
            expected = cli_svg(os.path.join(SOURCE, "examples", part["name"] + ".json"),
                               view["code"], tmp)
            if status != 200 or reply["svg"] != expected:
                mismatched.append(f"{part['name']} {view['name']}")
            reference[(part["name"], view["name"])] = reply.get("svg")
    check(not mismatched and len(reference) == 60,
          f"all {len(reference)} views drawn from the defaults equal the example's SVG ({mismatched})")

    # -- concurrent draws never mix: 8 clients, different parts at once, sheets
    #    (six views each, drawn one after the other) among them
    sheets = {}
    for name in PART_NAMES:
        _, _, body = request(port, "POST", "/api/draw?sheet=1", {"part": name})
        sheets[name] = json.loads(body)["svg"]
    keys = sorted(reference)
    with multiprocessing.Pool(8) as pool:
        wrong = sum(pool.starmap(concurrent_client,
                                 [(i, port, keys, reference, sheets) for i in range(8)]), [])
    check(not wrong, f"800 concurrent draws (views and sheets) from 8 clients each give their "
          f"own drawing ({len(wrong)} wrong: {wrong[:3]})")

    # -- bad input: 400 and messages that name what is wrong
    cases = [
        ("not JSON", b'{"part": "stepped-pin",', None, "not valid JSON"),
        ("not an object", b"[1, 2]", None, "must be a JSON object"),
        ("unknown part", {"part": "gear"}, None, "gear"),
        ("unknown view", {"part": "stepped-pin", "view": "top"}, None, "top"),
        ("a text for a number", {"part": "stepped-pin", "overall_length": "12x"},
         "overall_length", "overall_length"),
        ("a value out of range", {"part": "stepped-pin", "overall_length": -5},
         "overall_length", "-5"),
        ("an unknown parameter", {"part": "stepped-pin", "width": 3}, None, "width"),
    ]
    for what, body, param, needle in cases:
        status, headers, data = request(port, "POST", "/api/draw", body,
                                        {"Content-Type": "application/json"})
        reply = json.loads(data) if data.startswith(b"{") else {}
        problems = reply.get("problems", [])
        ok = (status == 400 and problems and any(needle in p["message"] for p in problems)
              and (param is None or any(p["param"] == param for p in problems)))
        check(ok, f"{what}: 400 naming it ({status} {problems})")
    bad = {"part": "stepped-pin", "view": "side", "overall_length": -5, "small_diameter": 0,
           "large_length": "a"}
    status, _, data = request(port, "POST", "/api/draw", bad)
    served = sorted(p["message"] for p in json.loads(data)["problems"])
    good_file, bad_file = os.path.join(tmp, "good.json"), os.path.join(tmp, "bad.json")
    with open(good_file, "w") as f:
        json.dump({"part": "stepped-pin", "view": "side"}, f)
    with open(bad_file, "w") as f:
        json.dump(bad, f)
    named_cli = subprocess.run([PARTDRAFT, "draw", good_file], capture_output=True).returncode == 0
    if named_cli:
        r = subprocess.run([PARTDRAFT, "draw", bad_file], capture_output=True, text=True)
        printed = sorted(line.removeprefix("partdraft: ") for line in r.stderr.splitlines())
        check(status == 400 and r.returncode == 2 and all(m in printed for m in served),
              f"bad values: the same messages as the command line ({served} / {printed})")
    else:
        print("skip the command line does not read named parameter files yet")
    status, _, data = request(port, "POST", "/api/validate",
                              {"part": "stepped-pin", "overall_length": "a", "large_length": None})
    check(status == 400 and len(json.loads(data)["problems"]) == 2,
          "validate lists every problem at once")
    status, _, data = request(port, "POST", "/api/validate",
                              {"part": "stepped-pin", "overall_length": 130})
    check(status == 200 and json.loads(data)["set"]["overall_length"] == 130,
          "validate answers the resolved set in named form")

    # -- downloads: each format, named after the part and view
    base = {"part": "stepped-pin", "view": "side", "overall_length": 130}
    q = urllib.parse.quote(json.dumps(base))
    magic = {"dxf": b"  0\nSECTION", "svg": b"<?xml", "png": b"\x89PNG", "pdf": b"%PDF-",
             "json": b"{"}
    for fmt, start_bytes in magic.items():
        status, headers, data = request(port, "GET", f"/api/export?format={fmt}&set={q}")
        disposition = headers.get("Content-Disposition", "")
        check(status == 200 and data.startswith(start_bytes)
              and f'filename="stepped-pin-side.{fmt}"' in disposition,
              f"export {fmt}: {status} {data[:12]!r} {disposition}")
    status, _, data = request(port, "GET", f"/api/export?format=json&set={q}")
    named = json.loads(data)
    _, _, drawn = request(port, "POST", "/api/draw", named)
    _, _, direct = request(port, "POST", "/api/draw", base)
    check(json.loads(drawn)["svg"] == json.loads(direct)["svg"] and named["part"] == "stepped-pin",
          "the downloaded parameter file draws the same drawing")
    status, _, data = request(port, "GET", f"/api/export?format=exe&set={q}")
    check(status == 400 and b"exe" in data, "an unknown format is refused")
    status, headers, data = request(port, "GET", f"/api/export?format=pdf&sheet=1&set={q}")
    check(status == 200 and data.startswith(b"%PDF-") and "stepped-pin-sheet.pdf" in
          headers.get("Content-Disposition", ""), "the sheet downloads as PDF")

    # -- the page's own files, and nothing else
    for path in ["/", "/index.html", "/app.js", "/style.css", "/pictures/housed-part-21.png"]:
        status, headers, data = request(port, "GET", path)
        check(status == 200 and len(data) > 100, f"GET {path}: {status} {headers.get('Content-Type')}")
    leaks = []
    for path in ["/../../../../etc/passwd", "/%2e%2e/%2e%2e/%2e%2e/etc/passwd",
                 "/pictures/../../README.md", "/pictures/..%2f..%2fREADME.md",
                 "/web/page/app.js", "/docs/parameters/housed-part.md", "/CMakeLists.txt",
                 "//etc/passwd", "/index.html%00.png", "/examples/housed-part.json",
                 "/cli/serve.cpp", "/proc/self/environ"]:
        answer = raw(port, f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n"
                     .encode())
        head = answer.split(b"\r\n", 1)[0]
        if not (head.startswith(b"HTTP/1.1 404") or head.startswith(b"HTTP/1.1 400")) \
                or b"root:" in answer or b"cmake_minimum" in answer:
            leaks.append((path, head))
    check(not leaks, f"no path outside the page's files is served ({leaks})")

    # -- hygiene: body cap, foreign host names, slow clients
    status, _, data = request(port, "POST", "/api/draw", b"{" + b" " * (1 << 20) + b"}",
                              {"Content-Type": "application/json"})
    check(status == 413, f"a 1 MB body is refused with 413 ({status})")
    status, _, _ = request(port, "GET", "/api/parts", headers={"Host": "attacker.example:80"})
    check(status == 403, f"a request for another host name is refused ({status})")
    t0 = time.monotonic()
    with socket.create_connection(("127.0.0.1", port), timeout=30) as s:
        s.sendall(b"POST /api/draw HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{")
        cut = s.recv(4096)
    waited = time.monotonic() - t0
    check(waited < 25 and not cut.startswith(b"HTTP/1.1 200"),
          f"a request that stalls is cut ({waited:.1f} s, {cut[:20]!r})")
    status, _, _ = request(port, "GET", "/api/parts")
    check(status == 200, "the server answers after all of that")
finally:
    server.terminate()
    rc = server.wait(timeout=30)
    check(rc == 0, f"the server ends on SIGTERM with status 0 ({rc})")

# -- a server with a request limit ends by itself
server, port = start("--max-requests", "3")
for _ in range(3):
    request(port, "GET", "/api/parts")
try:
    rc = server.wait(timeout=20)
except subprocess.TimeoutExpired:
    server.kill()
    rc = None
check(rc == 0, f"--max-requests 3: the server ends by itself after three requests ({rc})")

# -- it says so when the port is taken
with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    s.listen()
    taken = s.getsockname()[1]
    r = subprocess.run([PARTDRAFT, "serve", "--port", str(taken)], capture_output=True, text=True,
                       timeout=20)
    check(r.returncode == 2 and str(taken) in r.stderr, f"a taken port: exit 2 ({r.stderr.strip()})")

print(f"{len(failures)} check(s) failed" if failures else "all checks passed")
sys.exit(1 if failures else 0)
