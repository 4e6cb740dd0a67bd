"""Load test of `partdraft serve` on 127.0.0.1: a bounded number of view draws
from concurrent clients, each over one kept-alive connection. Reports failed
requests, the latency of a view draw (median, 90th and 99th percentile, as the
client sees it: request, drawing, SVG and reply) and the server's memory
before and after.

    /usr/bin/python3 web/load_test.py build/partdraft [--draws 10000] [--clients 8]
"""
import argparse
import http.client
import json
import multiprocessing
import re
import statistics
import subprocess
import sys
import time

PARTS = ["brf005", "collar-journal", "conical-housed-part", "flanged-housing", "housed-part",
         "ribbed-part", "second-housing", "slotted-housing", "stepped-pin",
         "stepped-shaft-housing"]


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def client(args):
    index, port, draws = args
    conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
    latencies, failures = [], 0
    for n in range(draws):
        part = PARTS[(index + n) % len(PARTS)]
        body = json.dumps({"part": part, "code": [21, 31, 41, 51, 61, 71][(index * 5 + n) % 6]})
        t0 = time.perf_counter()
        try:
            conn.request("POST", "/api/draw", body=body,
                         headers={"Content-Type": "application/json"})
            res = conn.getresponse()
            data = res.read()
            ok = res.status == 200 and data.startswith(b"{") and b"<svg" in data
        except (OSError, http.client.HTTPException):
            ok = False
            conn.close()
            conn = http.client.HTTPConnection("127.0.0.1", port, timeout=30)
        latencies.append(time.perf_counter() - t0)
        failures += 0 if ok else 1
    conn.close()
    return latencies, failures


def run(port, draws, clients):
    per = [draws // clients + (1 if i < draws % clients else 0) for i in range(clients)]
    t0 = time.perf_counter()
    with multiprocessing.Pool(clients) as pool:
        results = pool.map(client, [(i, port, per[i]) for i in range(clients)])
    seconds = time.perf_counter() - t0
    latencies = sorted(x for r in results for x in r[0])
    return latencies, sum(r[1] for r in results), seconds


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("partdraft")
    ap.add_argument("--draws", type=int, default=10000)
    ap.add_argument("--clients", type=int, default=8)
    a = ap.parse_args()

    server = subprocess.Popen([a.partdraft, "serve", "--port", "0", "--idle-exit", "60"],
                              stdout=subprocess.PIPE, text=True)
    port = int(re.search(r":(\d+)/", server.stdout.readline()).group(1))
    try:
        run(port, 600, a.clients)  # every view drawn a few times: caches and pools warm
        before = rss_kib(server.pid)
        latencies, failed, seconds = run(port, a.draws, a.clients)
        after = rss_kib(server.pid)
        second, failed2, _ = run(port, a.draws, a.clients)
        after2 = rss_kib(server.pid)
    finally:
        server.terminate()
        server.wait(timeout=30)

    def ms(q):
        return latencies[min(len(latencies) - 1, int(q * len(latencies)))] * 1e3
    report = {
        "draws": len(latencies),
        "clients": a.clients,
        "failed": failed + failed2,
        "seconds": round(seconds, 2),
        "draws_per_second": round(len(latencies) / seconds),
        "median_ms": round(statistics.median(latencies) * 1e3, 3),
        "p90_ms": round(ms(0.9), 3),
        "p99_ms": round(ms(0.99), 3),
        "rss_kib_before": before,
        "rss_kib_after": after,
        "rss_kib_after_second_run": after2,
    }
    print(json.dumps(report, indent=2))
    flat = after2 - after <= max(1024, after // 50)
    print(f"{len(latencies)} view draws from {a.clients} clients (and {len(second)} more): "
          f"{failed + failed2} failed; median {report['median_ms']} ms (goal under 5 ms); memory "
          f"{before} KiB -> {after} KiB -> {after2} KiB ({'flat' if flat else 'GROWING'})")
    return 0 if failed + failed2 == 0 and flat else 1


if __name__ == "__main__":
    sys.exit(main())
