#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the catalogues of the game's texts (po/*.po) against the code.

Every text the code asks for (Tr, TrN, TrLater in shell/, view/, rooms/, platform/)
must stand in every catalogue, translated and not fuzzy; a translation keeps
the numbered places ("{1}") of its text; the Lithuanian catalogue gives the
code's own words. Prints each fault and ends with 1 when there is one.

  tools/check_catalogues.py [ROOT] [--po DIR] [--template FILE]

--template takes a ready template instead of reading the code.
"""
import argparse
import codecs
import os
import re
import struct
import subprocess
import sys
import tempfile


def read_mo(path):
    """The entries of a .mo file: (msgid, msgid_plural or None) -> [forms]."""
    data = open(path, "rb").read()
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic == 0x950412DE else ">"
    count, originals, translations = struct.unpack(order + "3I", data[8:20])
    entries = {}
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[originals + 8 * i: originals + 8 * i + 8])
        original = data[offset: offset + length].decode("utf-8").split("\0")
        length, offset = struct.unpack(order + "2I", data[translations + 8 * i: translations + 8 * i + 8])
        forms = data[offset: offset + length].decode("utf-8").split("\0")
        if original[0]:
            entries[(original[0], original[1] if len(original) > 1 else None)] = forms
    return entries


def unquote(text):
    return codecs.escape_decode(text[1:-1].encode("utf-8"))[0].decode("utf-8")


def template_texts(path):
    """The msgids of a template (its header left out)."""
    texts, key = [], None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        match = re.match(r'(msgid|msgid_plural|msgstr\S*) (".*")$', line)
        if match:
            key = match.group(1)
            if key == "msgid":
                texts.append(unquote(match.group(2)))
        elif line.startswith('"') and key == "msgid":
            texts[-1] += unquote(line)
        else:
            key = None
    return [t for t in texts if t]


def places(text):
    return sorted(set(re.findall(r"(?<!\{)\{(\d+)\}", text)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), ".."))
    parser.add_argument("--po")
    parser.add_argument("--template")
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    po_dir = args.po or os.path.join(root, "po")
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        template = args.template
        if not template:
            template = os.path.join(scratch, "pelnorat.pot")
            subprocess.run(["bash", os.path.join(root, "tools", "update-po.sh"), "--template", template], check=True)
        catalogues = sorted(f for f in os.listdir(po_dir) if f.endswith(".po"))
        if not catalogues:
            faults.append(f"{po_dir}: no catalogue")
        for name in catalogues:
            po = os.path.join(po_dir, name)
            mo = os.path.join(scratch, name + ".mo")
            compiled = subprocess.run(["msgfmt", "--check-format", "-o", mo, po], capture_output=True, text=True)
            if compiled.returncode != 0:
                faults.append(f"{name}: does not compile:\n{compiled.stderr.strip()}")
                continue
            entries = read_mo(mo)
            # A fuzzy or untranslated entry is left out of the compiled catalogue.
            translated = {msgid for msgid, _ in entries}
            for text in template_texts(template):
                if text not in translated:
                    faults.append(f"{name}: missing, fuzzy or untranslated: {text!r}")
            for (msgid, plural), forms in entries.items():
                for form in forms:
                    if places(form) != places(msgid):
                        faults.append(f"{name}: the places of {msgid!r} are not those of {form!r}")
                if name == "lt.po":
                    wanted = [msgid] if plural is None else [msgid] + [plural] * (len(forms) - 1)
                    if forms != wanted or (plural is not None and len(forms) != 3):
                        faults.append(f"lt.po: {msgid!r} is not the code's own words: {forms!r}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
