#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The licence's SPDX line at the top of every source file.

    tools/licence_lines.py [ROOT]          lists the source files without it (exit 1 if any)
    tools/licence_lines.py --add [ROOT]    puts it in those files

A source file is C++, C, JavaScript, CSS, Python, shell or CMake. The line goes
first, or second after a "#!" line; it is written as a comment of the file's
language. Folders of build output, node_modules and generated code are left
alone, as are the data files (room sources, picture sources, fixtures), which
are not code.
"""
import os
import sys

LINE = "SPDX-License-Identifier: GPL-3.0-or-later"
SKIP_DIRS = {".git", "node_modules", "generated"}


def comment_for(name):
    """The line as a comment of the file's language, or None for a file that is not source."""
    if name == "CMakeLists.txt" or name.endswith((".py", ".sh", ".cmake")):
        return "# " + LINE
    if name.endswith((".cpp", ".h", ".c", ".js", ".mjs")):
        return "// " + LINE
    if name.endswith(".css"):
        return "/* " + LINE + " */"
    return None


def source_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS and not d.startswith("build"))
        for name in sorted(filenames):
            line = comment_for(name)
            if line:
                yield os.path.join(dirpath, name), line


def read(path):
    with open(path, encoding="utf-8", errors="surrogateescape", newline="") as f:
        return f.read()


def lacks_line(text):
    return LINE not in "\n".join(text.split("\n", 2)[:2])


def add_line(text, line):
    lines = text.split("\n")
    at = 1 if lines and lines[0].startswith("#!") else 0
    lines.insert(at, line)
    return "\n".join(lines)


def main(argv):
    add = "--add" in argv
    args = [a for a in argv if a != "--add"]
    root = args[0] if args else "."
    missing = []
    for path, line in source_files(root):
        text = read(path)
        if not lacks_line(text):
            continue
        missing.append(os.path.relpath(path, root))
        if add:
            with open(path, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
                f.write(add_line(text, line))
    if add:
        print(f"{len(missing)} files given the licence line")
        return 0
    for path in missing:
        print(f"{path}: no '{LINE}' line at the top")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
