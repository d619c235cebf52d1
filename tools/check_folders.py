#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the shape of the program's source folders.

1. Folders depend one way. Each folder of the game may include only the
   folders its layer allows (the table LAYERS below, the same as the one in
   docs/architecture.md): platform/ at the bottom, the rules (world/,
   creatures/, weapons/, rooms/, play/) above it, view/ above the rules and
   shell/ on top.
2. The rule folders include no drawing, sound, dialog or SDL header.
3. No circle of includes between the files of the game: a file's .h and .cpp
   are one unit, and a unit that includes another unit's header depends on
   it. Two units that include each other, or a longer loop, fail.
4. With --objects BUILD_DIR, no circle of calls between the units either:
   from `nm` of the game's object files, a unit that uses a function or
   variable another unit defines depends on it. Functions defined in headers
   (inline and template code, weak symbols) belong to no unit and are left
   out, and so are calls through virtual tables.

Tests, benchmarks, fuzz targets and tools sit outside the game and may
include anything; they are not checked.

Usage: check_folders.py [ROOT] [--objects BUILD_DIR] [--quiet]
Exit status 1 when any check fails, 2 when it cannot run.
"""
import argparse
import os
import re
import subprocess
import sys

# Every folder of the game and the folders it may include (besides itself).
# A folder missing from the table is a fault: a new folder needs its row.
LAYERS = {
    'platform': set(),
    'world': {'platform'},
    'creatures': {'world', 'platform'},
    'weapons': {'creatures', 'world', 'platform'},
    'rooms': {'world', 'platform'},
    'play': {'weapons', 'creatures', 'world', 'platform'},
    'view': {'play', 'rooms', 'weapons', 'creatures', 'world', 'platform'},
    'shell': {'view', 'play', 'rooms', 'weapons', 'creatures', 'world', 'platform'},
}
RULES = ('world', 'creatures', 'weapons', 'rooms', 'play')
# Folders outside the game: they use it, nothing in it uses them.
OUTSIDE = {'tests', 'bench', 'fuzz', 'tools', 'docs', 'assets', 'cmake', 'dist', '.ci', '.git'}
SOURCE_ENDS = ('.h', '.hpp', '.cpp', '.cc')
PRESENTATION = re.compile(
    r'^platform/(display|draw|draw_list|surface|sound_list|media_player|dialogs|dialog_box)\.h$|^platform/(sdl|web)/|^SDL')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def game_files(root):
    """Paths (relative to root, with '/') of the game's source files."""
    found = []
    for top in sorted(os.listdir(root)):
        path = os.path.join(root, top)
        if not os.path.isdir(path) or top in OUTSIDE or top.startswith('.') or top.startswith('build'):
            continue
        for folder, dirs, files in os.walk(path):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDS):
                    found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/'))
    return found


def includes_of(root, path):
    """(line number, bracket, included name) of every #include of a file."""
    out = []
    with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                out.append((number, m.group(1), m.group(2)))
    return out


def unit_of(path):
    """A file's unit: its path without the ending, so a.h and a.cpp are one."""
    return os.path.splitext(path)[0]


def strongly_connected(graph):
    """The strongly connected components of a graph {node: set(nodes)} with
    more than one node, each sorted, found without recursion (Tarjan)."""
    index, low, on_stack, stack, out = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, edges = work[-1]
            advanced = False
            for nxt in edges:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter
                    counter += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(graph.get(nxt, ())))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    out.append(sorted(component))
    return sorted(out)


def shortest_loop(graph, component):
    """A shortest loop through the first node of a component, as a list of
    nodes that starts and ends with that node: the circle to show."""
    members = set(component)
    first = component[0]
    previous = {first: None}
    queue = [first]
    while queue:
        node = queue.pop(0)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in members:
                continue
            if nxt == first:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [first]
            if nxt not in previous:
                previous[nxt] = node
                queue.append(nxt)
    return component


def format_loop(loop):
    return ' -> '.join(loop)


def circle_members(component):
    """The rest of a circle larger than the loop shown."""
    return f' (the circle holds {len(component)}: {", ".join(component)})' if len(component) > 2 else ''


def check_folders(root, files, faults, quiet):
    graph = {}
    unknown = set()
    for path in files:
        top = path.split('/')[0]
        if top not in LAYERS:
            unknown.add(top)
            continue
        graph.setdefault(top, set())
        for number, bracket, name in includes_of(root, path):
            target = name.split('/')[0]
            if '/' in name and target in LAYERS and target != top:
                graph[top].add(target)
                if target not in LAYERS[top]:
                    faults.append(f'{path}:{number}: {top}/ may not include {name} ({target}/ is not below it)')
            if top in RULES and PRESENTATION.search(name):
                faults.append(f'{path}:{number}: a rule file includes {name} (drawing, sound or dialogs)')
    for top in sorted(unknown):
        faults.append(f'{top}/: a folder of the game without a row in the table of layers')
    for component in strongly_connected(graph):
        faults.append('folders in a circle: ' + format_loop(shortest_loop(graph, component)))
    if not quiet:
        for top in sorted(graph):
            print(f'{top} -> {", ".join(sorted(graph[top])) or "-"}')


def check_include_circles(root, files, faults):
    units = {unit_of(p) for p in files}
    graph = {u: set() for u in units}
    for path in files:
        here = unit_of(path)
        folder = os.path.dirname(path)
        for _, bracket, name in includes_of(root, path):
            if bracket != '"':
                continue
            # A quoted include names a file from the root or beside the file.
            for candidate in (name, f'{folder}/{name}' if folder else name):
                candidate = os.path.normpath(candidate).replace(os.sep, '/')
                if candidate in files or os.path.isfile(os.path.join(root, candidate)):
                    target = unit_of(candidate)
                    if target in units and target != here:
                        graph[here].add(target)
                    break
    for component in strongly_connected(graph):
        faults.append('files that include each other: ' + format_loop(shortest_loop(graph, component)) +
                      circle_members(component))


STRONG = set('TDBR')  # defined in text, data, bss, read-only data


def object_units(build, files):
    """{unit: [object files]} for the game's object files under a build
    folder, told by the source path CMake puts in their names."""
    sources = {p: unit_of(p) for p in files if p.endswith(('.cpp', '.cc'))}
    out = {}
    seen = set()
    for folder, dirs, names in os.walk(build):
        for name in names:
            if not name.endswith('.o'):
                continue
            path = os.path.join(folder, name)
            # .../CMakeFiles/<target>.dir/<source path>.o
            rel = path.replace(os.sep, '/')
            marker = rel.find('.dir/')
            if marker < 0:
                continue
            source = rel[marker + len('.dir/'):-len('.o')]
            if source in sources:
                # One object per source is enough: every target builds it from the same text.
                if source in seen:
                    continue
                seen.add(source)
                out.setdefault(sources[source], []).append(path)
    return out


def symbols(objects):
    """{object: (defined symbols, used symbols)} from one run of nm."""
    out = {obj: (set(), set()) for obj in objects}
    result = subprocess.run(['nm', '-P', '-A', *objects], capture_output=True, text=True, check=True)
    for line in result.stdout.splitlines():
        # "<object>: <symbol> <type> [value size]"; the object's name ends at ": ".
        where, _, rest = line.partition(': ')
        parts = rest.split()
        if where not in out or len(parts) < 2:
            continue
        if parts[1] == 'U':
            out[where][1].add(parts[0])
        elif parts[1] in STRONG:
            out[where][0].add(parts[0])
    return out


def check_call_circles(build, files, faults, quiet):
    units = object_units(build, files)
    if not units:
        faults.append(f'{build}: no object files of the game found (build it first)')
        return
    found = symbols(sorted(obj for objects in units.values() for obj in objects))
    defined_by, uses = {}, {}
    for unit, objects in units.items():
        uses[unit] = set()
        for obj in objects:
            defined, used = found[obj]
            for name in defined:
                defined_by.setdefault(name, set()).add(unit)
            uses[unit] |= used
    graph = {u: set() for u in units}
    for unit, used in uses.items():
        for name in used:
            for owner in defined_by.get(name, ()):
                if owner != unit:
                    graph[unit].add(owner)
    for component in strongly_connected(graph):
        faults.append('files that call each other: ' + format_loop(shortest_loop(graph, component)) +
                      circle_members(component))
    if not quiet:
        print(f'calls read from the object files of {len(units)} source files')


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('root', nargs='?', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    parser.add_argument('--objects', metavar='BUILD_DIR', help='also find circles of calls in these object files')
    parser.add_argument('--quiet', action='store_true', help='print only the faults')
    args = parser.parse_args()
    root = os.path.abspath(args.root)
    files = game_files(root)
    if not files:
        print(f'{root}: no source files of the game', file=sys.stderr)
        return 2
    faults = []
    check_folders(root, files, faults, args.quiet)
    check_include_circles(root, files, faults)
    if args.objects:
        check_call_circles(os.path.abspath(args.objects), set(files), faults, args.quiet)
    for fault in faults:
        print(fault)
    if not faults and not args.quiet:
        print('the folders depend one way and no files form a circle')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
