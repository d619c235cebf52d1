#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of tools/check_folders.py on small source trees made for each case."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_folders.py')


def run(files, *extra):
    """Runs the check on a tree of {path: text}; (exit status, output)."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, 'w', encoding='utf-8') as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, root, '--quiet', *extra], capture_output=True, text=True)
        return done.returncode, done.stdout


def inc(*names):
    return ''.join(f'#include "{n}"\n' for n in names)


# A small game whose folders and files depend one way.
ONE_WAY = {
    'platform/files.h': '#pragma once\n#include <string>\n',
    'platform/files.cpp': inc('platform/files.h'),
    'world/world.h': inc('platform/files.h'),
    'rooms/room_file.h': inc('world/world.h'),
    'rooms/room_file.cpp': inc('rooms/room_file.h', 'platform/files.h'),
    'rooms/room_store.h': inc('rooms/room_file.h'),
    'rooms/room_store.cpp': inc('rooms/room_store.h', 'rooms/room_file.h'),
    'shell/main.cpp': inc('rooms/room_store.h', 'world/world.h'),
    'tests/rooms/room_test.cpp': inc('shell/main.cpp'),  # tests may include anything
}


class CheckFolders(unittest.TestCase):
    def test_a_one_way_tree_passes(self):
        status, out = run(ONE_WAY)
        self.assertEqual(status, 0, out)
        self.assertEqual(out, '')

    def test_faults(self):
        cases = [
            ('a folder includes one above it',
             {'world/world.h': inc('platform/files.h', 'rooms/room_file.h')},
             'world/world.h:2: world/ may not include rooms/room_file.h'),
            ('a rule file includes a drawing header',
             {'platform/draw.h': '', 'rooms/room_file.cpp': inc('rooms/room_file.h', 'platform/draw.h')},
             'rooms/room_file.cpp:2: a rule file includes platform/draw.h'),
            ('two files include each other',
             {'rooms/room_file.cpp': inc('rooms/room_file.h', 'rooms/room_store.h')},
             'files that include each other: rooms/room_file -> rooms/room_store -> rooms/room_file'),
            ('a longer loop, through a header alone',
             {'shell/a.h': inc('shell/b.h'), 'shell/b.h': '', 'shell/b.cpp': inc('shell/c.h'),
              'shell/c.h': '', 'shell/c.cpp': inc('shell/a.h')},
             'files that include each other: shell/a -> shell/b -> shell/c -> shell/a'),
            ('an include beside the file',
             {'shell/a.h': inc('b.h'), 'shell/b.h': inc('a.h')},
             'files that include each other: shell/a -> shell/b -> shell/a'),
            ('a folder without a layer',
             {'extra/x.cpp': inc('world/world.h')},
             'extra/: a folder of the game without a row in the table of layers'),
        ]
        for what, change, says in cases:
            with self.subTest(what):
                status, out = run({**ONE_WAY, **change})
                self.assertEqual(status, 1, out)
                self.assertIn(says, out)

    def test_a_cycle_of_folders_is_named(self):
        status, out = run({**ONE_WAY, 'platform/files.cpp': inc('platform/files.h', 'world/world.h')})
        self.assertEqual(status, 1, out)
        self.assertIn('folders in a circle: platform -> world -> platform', out)


if __name__ == '__main__':
    unittest.main()
