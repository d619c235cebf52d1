#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Turns the browser build's output into the site that is served.

Every file the page loads gets its content's hash in its name, so that a
server may let browsers keep it for ever and a second visit downloads only the
small index.html; each file that compresses gets a .gz and a .br (when
Debian's brotli is there) beside it, for tools/serve-web.sh to send as they
are. The names, sizes and hashes go into index.html for the page's loader.
Prints what a first visit transfers before the title plays and fails when it
is more than the limit.

  pack-web-site.py BUILT_SITE OUT_SITE [--limit BYTES]
"""
import argparse
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

# The files the page needs before the game starts, in the order it loads them.
PAGE_FILES = ["pelnorat.css", "pelnorat-page.js"]
GAME_FILES = ["pelnorat.js", "pelnorat.wasm", "pelnorat.data"]
# The music the title screen starts with.
TITLE_TRACK = "Music/Desktop.ogg"
# A compressed copy that saves less than this share is not worth a request's
# bother (the Ogg music is compressed already).
WORTH = 0.95


def hashed_name(path: Path, digest: str) -> str:
    return f"{path.stem}.{digest[:12]}{path.suffix}"


def compress(path: Path, have_brotli: bool) -> dict:
    """Writes path.gz and path.br where they save; returns the sizes sent."""
    raw = path.read_bytes()
    sizes = {"identity": len(raw)}
    gz = gzip.compress(raw, compresslevel=9, mtime=0)
    if len(gz) < WORTH * len(raw):
        path.with_name(path.name + ".gz").write_bytes(gz)
        sizes["gzip"] = len(gz)
    if have_brotli:
        out = path.with_name(path.name + ".br")
        subprocess.run(["brotli", "-q", "11", "-f", "-o", str(out), str(path)], check=True)
        if out.stat().st_size < WORTH * len(raw):
            sizes["br"] = out.stat().st_size
        else:
            out.unlink()
    return sizes


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("built")
    parser.add_argument("out")
    parser.add_argument("--limit", type=int, default=2_000_000)
    args = parser.parse_args()
    built, out = Path(args.built), Path(args.out)
    have_brotli = shutil.which("brotli") is not None

    if out.exists():
        shutil.rmtree(out)
    out.mkdir(parents=True)

    files = {}
    tracks = {}
    sizes = {}
    names = PAGE_FILES + GAME_FILES + sorted(str(p.relative_to(built)) for p in built.glob("Music/*.ogg"))
    for name in names:
        source = built / name
        data = source.read_bytes()
        digest = hashlib.sha256(data).hexdigest()
        target = out / Path(name).parent / hashed_name(Path(name), digest)
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
        url = str(target.relative_to(out))
        sizes[name] = compress(target, have_brotli)
        entry = {"url": url, "size": len(data), "sha256": digest}
        if name.startswith("Music/"):
            tracks[name] = url
        files[name] = entry

    page = (built / "index.html").read_text(encoding="utf-8")
    manifest = json.dumps({"files": files, "tracks": tracks}, ensure_ascii=False, separators=(",", ":"))
    for name in PAGE_FILES:
        page = page.replace(f'"{name}"', f'"{files[name]["url"]}"')
    page = page.replace("@SITE_FILES@", manifest.replace("</", "<\\/"))
    (out / "index.html").write_text(page, encoding="utf-8")
    sizes["index.html"] = compress(out / "index.html", have_brotli)

    def sent(name: str, encoding: str) -> int:
        s = sizes[name]
        if encoding == "br" and "br" in s:
            return s["br"]
        if encoding in ("br", "gzip") and "gzip" in s:
            return s["gzip"]
        return s["identity"]

    first_visit = ["index.html"] + PAGE_FILES + GAME_FILES + [TITLE_TRACK]
    print("Transfer sizes of the site (bytes: as built, gzip, brotli):")
    for name in first_visit + [n for n in names if n not in first_visit]:
        s = sizes[name]
        print(f"  {name:24} {s['identity']:>10} {s.get('gzip', '-'):>10} {s.get('br', '-'):>10}")
    total = {e: sum(sent(n, e) for n in first_visit) for e in ("identity", "gzip", "br")}
    print(f"A first visit before the title plays: {total['identity']} bytes as built, "
          f"{total['gzip']} with gzip, {total['br']} with brotli")
    best = total["br"] if have_brotli else total["gzip"]
    if best > args.limit:
        print(f"The first visit transfers {best} bytes, more than the limit of {args.limit}.", file=sys.stderr)
        return 1
    print(f"Within the limit of {args.limit} bytes.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
