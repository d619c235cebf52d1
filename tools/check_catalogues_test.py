#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tests of tools/check_catalogues.py and tools/update-po.sh on a small game
made for each case: its code, and its catalogues as a translator leaves them."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.abspath(__file__))

CODE = (
    '#include "platform/messages.h"\n'
    'void Show() {\n'
    '  Say(Tr("Labas"));\n'
    '  Say(Fill(Tr("Kambarys {1}"), {"3"}));\n'
    '  Say(Fill(TrN("{1} obuolys", "{1} obuolių", n), {"5"}));\n'
    '}\n')

HEADER = ('msgid ""\nmsgstr ""\n"Language: en\\n"\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
          '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\n')

EN = {
    'Labas': 'msgid "Labas"\nmsgstr "Hello"\n',
    'Kambarys': 'msgid "Kambarys {1}"\nmsgstr "Room {1}"\n',
    'obuolys': 'msgid "{1} obuolys"\nmsgid_plural "{1} obuolių"\nmsgstr[0] "{1} apple"\nmsgstr[1] "{1} apples"\n',
}


class Game:
    """A game's tree with the real tools, its code and an English catalogue."""

    def __init__(self, code=CODE, en=None):
        self.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.root, 'tools'))
        os.makedirs(os.path.join(self.root, 'shell'))
        os.makedirs(os.path.join(self.root, 'po'))
        shutil.copy(os.path.join(TOOLS, 'update-po.sh'), os.path.join(self.root, 'tools'))
        self.write('shell/show.cpp', code)
        self.write('po/en.po', HEADER + '\n'.join((en or EN).values()))

    def write(self, path, text):
        with open(os.path.join(self.root, path), 'w', encoding='utf-8') as f:
            f.write(text)

    def read(self, path):
        with open(os.path.join(self.root, path), encoding='utf-8') as f:
            return f.read()

    def update(self):
        subprocess.run(['bash', os.path.join(self.root, 'tools', 'update-po.sh')], check=True, capture_output=True)

    def check(self):
        done = subprocess.run([sys.executable, os.path.join(TOOLS, 'check_catalogues.py'), self.root],
                              capture_output=True, text=True)
        return done.returncode, done.stdout

    def close(self):
        shutil.rmtree(self.root)


class CheckCatalogues(unittest.TestCase):
    def setUp(self):
        self.games = []

    def tearDown(self):
        for game in self.games:
            game.close()

    def game(self, **kw):
        game = Game(**kw)
        self.games.append(game)
        return game

    def test_complete_catalogues_pass(self):
        game = self.game()
        game.update()
        self.assertEqual(game.check(), (0, ''))

    def test_lithuanian_is_the_code_in_three_forms(self):
        game = self.game()
        game.update()
        lt = game.read('po/lt.po')
        self.assertIn('msgid "Labas"\nmsgstr "Labas"\n', lt)
        self.assertIn('msgstr[0] "{1} obuolys"\nmsgstr[1] "{1} obuolių"\nmsgstr[2] "{1} obuolių"\n', lt)
        self.assertIn('nplurals=3', lt)

    def test_a_fuzzy_entry_fails(self):
        game = self.game(en=dict(EN, Labas='#, fuzzy\nmsgid "Labas"\nmsgstr "Hi"\n'))
        game.update()
        status, out = game.check()
        self.assertEqual(status, 1)
        self.assertIn('en.po', out)
        self.assertIn('Labas', out)

    def test_a_new_text_in_the_code_fails_until_translated(self):
        game = self.game(code=CODE.replace('}\n', '  Say(Tr("Sudie"));\n}\n'))
        game.update()
        status, out = game.check()
        self.assertEqual(status, 1)
        self.assertIn('Sudie', out)
        # The update brought it in untranslated, for the translator.
        self.assertIn('msgid "Sudie"\nmsgstr ""', game.read('po/en.po'))
        self.assertNotIn('lt.po', out)

    def test_a_translation_that_drops_a_place_fails(self):
        game = self.game(en=dict(EN, Kambarys='msgid "Kambarys {1}"\nmsgstr "A room"\n'))
        game.update()
        status, out = game.check()
        self.assertEqual(status, 1)
        self.assertIn("'A room'", out)

    def test_lithuanian_other_than_the_code_fails(self):
        game = self.game()
        game.update()
        game.write('po/lt.po', game.read('po/lt.po').replace('msgstr "Labas"', 'msgstr "Sveiki"'))
        status, out = game.check()
        self.assertEqual(status, 1)
        self.assertIn("lt.po: 'Labas'", out)


if __name__ == '__main__':
    unittest.main()
