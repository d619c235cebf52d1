#!/usr/bin/env python3
"""Tests of the check in tools/web-never-sleeps.py that the folders it leaves
out of the browser build's Asyncify never call a box, a loop or a wait."""
import importlib.util
import os
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location("web_never_sleeps", os.path.join(HERE, "web-never-sleeps.py"))
never_sleeps = importlib.util.module_from_spec(spec)
spec.loader.exec_module(never_sleeps)


def found_in(files):
    """The sleeping calls the check finds in a tree of {path: text}."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return never_sleeps.sleeping_calls(root)


class SleepingCalls(unittest.TestCase):
    def test_calls_that_sleep_are_found_in_the_folders_that_never_do(self):
        cases = [
            ("rooms/room_store.cpp", "  if (QuestionBox(text) != TDialogAnswer::Yes) return;\n"),
            ("play/game_step.cpp", "void Wait() { Platform->WaitEvent(10); }\n"),
            ("view/play_frame.cpp", "  Platform->Delay (5);\n"),
            ("platform/display.cpp", "  Application.ProcessMessages();\n"),
            ("world/hero.h", "inline void Ask() { Application.RunDialog(request); }\n"),
            ("weapons/cork.cpp", "  ErrorBox(Tr(\"Klaida\"));\n"),
        ]
        for path, line in cases:
            with self.subTest(path=path):
                self.assertEqual(found_in({path: "int a;\n" + line}), [f"{path}:2: {line.strip()}"])

    def test_the_parts_that_sleep_words_in_comments_and_other_folders_are_let_be(self):
        self.assertEqual(found_in({
            "platform/app.cpp": "  Platform->WaitEvent(WaitBeforeNext());\n",
            "platform/dialogs.cpp": "  return Application.RunDialog(request).button;\n",
            "platform/platform.h": "  virtual void Delay(uint32_t ms) = 0;\n",
            "shell/title.cpp": "  QuestionBox(text);\n",
            "rooms/room_file.cpp": "// a full disk never opens an ErrorBox() here\nint DelayedCount = 0;\n",
        }), [])

    def test_the_game_as_it_is_never_sleeps_there(self):
        self.assertEqual(never_sleeps.sleeping_calls(os.path.dirname(HERE)), [])


if __name__ == "__main__":
    unittest.main()
