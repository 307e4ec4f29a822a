#!/usr/bin/env python3
"""How heavy a report document is for a word processor, beside a floor doing the same work.

Writes a plain RTF with as many pages and table rows as the given document (six-column rows, one
font, no pictures, a page break after each page's share of the rows), converts both to PDF with
LibreOffice under /usr/bin/time -v, side by side so that both meet the same machine, and prints their
seconds (wall and processor), peak memory and the ratios. The pages are counted in the document's own
PDF, the rows in its RTF. LibreOffice's time for one file moves a good deal from run to run: with
--pairs N, N pairs run at once and the medians of their ratios are printed too.

    report_doc_floor.py Report.doc [--out folder] [--pairs N]
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile


def convert(path, out):
    """Converts `path` to PDF in `out`; returns (seconds, processor seconds, peak KB, pdf path)."""
    profile = tempfile.mkdtemp(prefix="lo-profile-")
    try:
        run = subprocess.run(
            ["/usr/bin/time", "-v", "soffice", "-env:UserInstallation=file://" + profile, "--headless",
             "--convert-to", "pdf", "--outdir", out, path],
            capture_output=True, text=True)
    finally:
        shutil.rmtree(profile, ignore_errors=True)
    wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (\S+)", run.stderr)
    peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr)
    cpu = sum(float(m) for m in re.findall(r"(?:User|System) time \(seconds\): (\S+)", run.stderr))
    if run.returncode != 0 or not wall or not peak:
        sys.exit("conversion of %s failed:\n%s" % (path, run.stderr[-2000:]))
    seconds = 0.0
    for part in wall.group(1).split(":"):
        seconds = seconds * 60 + float(part)
    pdf = os.path.join(out, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    return seconds, cpu, int(peak.group(1)), pdf


def pdf_pages(pdf):
    with open(pdf, "rb") as f:
        return len(re.findall(rb"/Type\s*/Page[^s]", f.read()))


def write_floor(path, pages, rows):
    per_page = max(1, round(rows / pages))
    cells = "".join("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                    "\\clbrdrr\\brdrs\\brdrw10\\cellx%d" % (1600 * (c + 1)) for c in range(6))
    with open(path, "w", encoding="ascii") as f:
        f.write("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11906\\paperh16838"
                "\\margl567\\margr567\\margt567\\margb567\n")
        row = 0
        for page in range(pages):
            for _ in range(per_page if page < pages - 1 else max(1, rows - row)):
                f.write("\\trowd\\trgaph60" + cells + "\n\\pard\\plain\\intbl\\f0\\fs18 ")
                f.write("".join("Cell %d %d\\cell " % (row, c) for c in range(6)) + "\\row\n")
                row += 1
            if page < pages - 1:
                f.write("\\pard\\plain\\fs2\\page\\par\n")
        f.write("}\n")


def main():
    args = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    args.add_argument("document")
    args.add_argument("--out", default=None, help="folder for the PDFs and the floor (a temporary one by default)")
    args.add_argument("--pairs", type=int, default=1, help="pairs of conversions run at once (default 1)")
    a = args.parse_args()
    out = a.out or tempfile.mkdtemp(prefix="report-floor-")
    os.makedirs(out, exist_ok=True)
    document = os.path.abspath(a.document)
    with open(document, "rb") as f:
        rtf = f.read()
    rows = rtf.count(b"\\row")
    size = len(rtf) / 1e6
    # The floor needs the document's page count, which only its conversion gives: the first run of
    # the document counts them and the floors follow it, each beside another run of the document.
    counted = os.path.join(out, "count")
    os.makedirs(counted, exist_ok=True)
    pages = pdf_pages(convert(document, counted)[3])
    floor = os.path.join(out, "floor.rtf")
    write_floor(floor, pages, rows)
    pairs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=2 * a.pairs) as pool:
        runs = []
        for n in range(a.pairs):
            folder = os.path.join(out, "pair%d" % (n + 1))
            os.makedirs(folder, exist_ok=True)
            runs.append((pool.submit(convert, document, folder), pool.submit(convert, floor, folder)))
        for doc_run, floor_run in runs:
            pairs.append((doc_run.result(), floor_run.result()))
    print("document: %.1f MB, %d pages, %d table rows; floor: %d pages, %d rows" % (size, pages, rows, pages, rows))
    ratios = []
    for n, ((doc_s, doc_cpu, doc_kb, _), (floor_s, floor_cpu, floor_kb, floor_pdf)) in enumerate(pairs):
        print("pair %d: document %.1f s (%.1f s processor), %.2f GB; floor %.1f s (%.1f s processor), %.2f GB, "
              "%d pages in its PDF" % (n + 1, doc_s, doc_cpu, doc_kb / 1e6, floor_s, floor_cpu, floor_kb / 1e6,
                                       pdf_pages(floor_pdf)))
        # On a busy machine the processor time is the steadier figure.
        ratios.append((doc_s / floor_s, doc_cpu / floor_cpu, doc_kb / floor_kb))
        print("        ratio to the floor: time %.2fx, processor %.2fx, memory %.2fx" % ratios[-1])
    if len(ratios) > 1:
        print("median ratio to the floor: time %.2fx, processor %.2fx, memory %.2fx"
              % tuple(statistics.median(r[i] for r in ratios) for i in range(3)))


if __name__ == "__main__":
    main()
