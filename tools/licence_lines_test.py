#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of tools/licence_lines.py on small trees made for each case."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'licence_lines.py')
LINE = 'SPDX-License-Identifier: GPL-3.0-or-later'


def make(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8', newline='') as f:
            f.write(text)


def run(root, *extra):
    done = subprocess.run([sys.executable, TOOL, *extra, root], capture_output=True, text=True)
    return done.returncode, done.stdout


def read(root, path):
    with open(os.path.join(root, path), encoding='utf-8', newline='') as f:
        return f.read()


class LicenceLines(unittest.TestCase):
    def test_lists_each_source_file_without_the_line_and_nothing_else(self):
        with tempfile.TemporaryDirectory() as root:
            make(root, {
                'world/world.h': '#pragma once\n',
                'world/world.cpp': f'// {LINE}\n#include "world/world.h"\n',
                'tools/x.sh': '#!/bin/sh\necho\n',
                'assets/rooms/01.room': 'not code\n',
                'build/generated.cpp': 'int x;\n',
            })
            status, out = run(root)
            self.assertEqual(status, 1)
            self.assertEqual(sorted(l.split(':')[0] for l in out.splitlines()),
                             ['tools/x.sh', os.path.join('world', 'world.h')])

    def test_add_writes_the_line_in_each_language_and_keeps_the_rest(self):
        cases = [  # (file, text before, text after)
            ('a/b.cpp', 'int x;\r\n', f'// {LINE}\nint x;\r\n'),
            ('a/c.py', '#!/usr/bin/env python3\n"""Doc."""\n', f'#!/usr/bin/env python3\n# {LINE}\n"""Doc."""\n'),
            ('a/CMakeLists.txt', 'project(x)\n', f'# {LINE}\nproject(x)\n'),
            ('a/d.css', 'p { }\n', f'/* {LINE} */\np {{ }}\n'),
            ('a/e.mjs', 'export {};\n', f'// {LINE}\nexport {{}};\n'),
        ]
        with tempfile.TemporaryDirectory() as root:
            make(root, {path: before for path, before, _ in cases})
            self.assertEqual(run(root, '--add')[0], 0)
            for path, _, after in cases:
                with self.subTest(path=path):
                    self.assertEqual(read(root, path), after)
            self.assertEqual(run(root), (0, ''))
            run(root, '--add')  # a second run adds nothing
            self.assertEqual(read(root, 'a/b.cpp'), cases[0][2])


if __name__ == '__main__':
    unittest.main()
