#!/usr/bin/env python3
"""Lists the functions of the browser build that never sleep, for ASYNCIFY_REMOVE.

The browser build sleeps (hands the browser its turn) only in the
application's loops: the main loop, a box's loop and the platform's wait.
The rules (world, creatures, weapons, rooms, play), the drawing (view) and
the platform's drawing, sound and file parts under them never reach one: no
box, no wait and no loop is called from there. Asyncify need not instrument
them, and the play tick then runs without its checks.

  web-never-sleeps.py SOURCE_DIR NM OUT OBJECT...

Takes the functions each object of those folders defines itself (strong or
local: an inline or template function another folder could share is left
instrumented), as the WebAssembly name section spells them, one a line.
First checks that no source of those folders calls a box, a loop or a wait
(failing with the places that do): such a function would be on the stack at
a sleep, and the game would stop there in a browser.
"""
import os
import re
import subprocess
import sys

NEVER_SLEEP = re.compile(r"/(world|creatures|weapons|rooms|play|view|platform)/[^/]+\.o(bj)?$")
# The platform's parts that run the loops, and the boxes.
MAY_SLEEP = re.compile(r"/platform/(app|dialogs|dialog_box)\.cpp\.o(bj)?$")
# A name is left out whatever object defines it when it could be the way to a sleep.
SLEEPING_NAMES = re.compile(r"WaitEvent|Delay|TApplication|Dialog|Box\(|ProcessMessages|emscripten_sleep")
# What a source calls to sleep; platform.h declares the waits.
SLEEPING_CALLS = re.compile(r"\b(RunDialog|ProcessMessages|WaitEvent|Delay|emscripten_sleep|Application\s*\.\s*Run"
                            r"|(Question|Warning|Message|Input|Error|Choice)Box(Answer)?)\s*\(")
NEVER_SLEEP_FOLDERS = ("world", "creatures", "weapons", "rooms", "play", "view", "platform")
MAY_SLEEP_SOURCES = {"platform/app.cpp", "platform/app.h", "platform/dialogs.cpp", "platform/dialogs.h",
                     "platform/dialog_box.cpp", "platform/dialog_box.h", "platform/platform.h"}


def sleeping_calls(source_dir):
    """The places in the folders that never sleep where a source calls something that does."""
    found = []
    for folder in NEVER_SLEEP_FOLDERS:
        base = os.path.join(source_dir, folder)
        if not os.path.isdir(base):
            continue
        for name in sorted(os.listdir(base)):
            rel = f"{folder}/{name}"
            if not name.endswith((".cpp", ".h")) or rel in MAY_SLEEP_SOURCES:
                continue
            with open(os.path.join(base, name), encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    code = line.split("//", 1)[0]
                    if SLEEPING_CALLS.search(code):
                        found.append(f"{rel}:{number}: {line.strip()}")
    return found


def main():
    source_dir, nm, out, objects = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    found = sleeping_calls(source_dir)
    if found:
        sys.exit("web-never-sleeps.py: these would sleep in a folder the browser build takes for one that never does "
                 "(move the call up to shell/, or leave the file to Asyncify in tools/web-never-sleeps.py):\n"
                 + "\n".join(found))
    chosen = [o for o in objects if NEVER_SLEEP.search(o.replace("\\", "/")) and not MAY_SLEEP.search(o)]
    if not chosen:
        sys.exit("web-never-sleeps.py: none of the objects is of the folders that never sleep")
    names = set()
    for obj in chosen:
        listing = subprocess.run([nm, "-C", "--defined-only", obj], check=True, capture_output=True, text=True).stdout
        for line in listing.splitlines():
            parts = line.split(" ", 2)
            if len(parts) == 3 and parts[1] in ("T", "t") and not SLEEPING_NAMES.search(parts[2]):
                names.add(parts[2])
    with open(out, "w", encoding="utf-8") as f:
        f.write("".join(name + "\n" for name in sorted(names)))


if __name__ == "__main__":
    main()
