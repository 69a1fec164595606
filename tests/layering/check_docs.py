#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the notes for developers name only what exists; exits non-zero when not.

Every back-quoted path in docs/ARCHITECTURE.md and CONTRIBUTING.md must exist in the
tree (a path of the build folders, a glob or a placeholder such as NAME or <id> is
not looked for), and every back-quoted identifier (`CView`, `CView::SetFocusEntry`, `m_series`,
`AfxMessageBox`) must occur as a word in the sources, each of its parts for a qualified
name. Commands, options, texts and file names without a folder are not checked.

    tests/layering/check_docs.py [SOURCE_ROOT]
"""

import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
NOTES = ["docs/ARCHITECTURE.md", "CONTRIBUTING.md"]
SOURCE_FOLDERS = ["framework", "resources", "document", "views", "app", "vistrel-render", "tests", "bench", "fuzz", "scripts"]
SOURCE_SUFFIXES = (".cpp", ".h", ".py", ".sh", ".txt", ".cmake", ".in")
# Made by the build or a run, not kept in the tree.
GENERATED = ("build", "build-asan", "build-fuzz")
CODE = re.compile(r"`([^`\n]+)`")
IDENTIFIER = re.compile(r"^~?[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*(\(\))?$")
PATH = re.compile(r"^\.?[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]*)+$")
# Names the notes use that are Qt's, the standard library's or the platform's, not ours.
OUTSIDE = re.compile(r"^(Q[A-Z]|std::|Qt::|qt_|Q_|errno$|flock$|SIGSTOP$|ENOSPC|EDQUOT|EIO$|EFBIG)")


def source_words():
    words = set()
    for folder in SOURCE_FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith(SOURCE_SUFFIXES) or "." not in name:
                    try:
                        with open(os.path.join(base, name), encoding="utf-8") as f:
                            words.update(re.findall(r"~?[A-Za-z_][A-Za-z0-9_]*", f.read()))
                    except (UnicodeDecodeError, OSError):
                        pass
    words.update(n for n in os.listdir(ROOT))
    return words


def problems():
    words = source_words()
    found = []
    checked = 0
    for note in NOTES:
        with open(os.path.join(ROOT, note), encoding="utf-8") as f:
            lines = f.read().splitlines()
        in_block = False
        for number, line in enumerate(lines, 1):
            if line.startswith("```"):
                in_block = not in_block
                continue
            if in_block:
                continue
            for code in CODE.findall(line):
                code = code.strip()
                checked += 1
                if PATH.match(code):
                    if code.startswith(GENERATED) or code.startswith(("/", "~")):
                        continue
                    if any(part.isupper() for part in code.split("/")):
                        continue  # a placeholder such as NAME
                    # A room of framework/ may be named by its own folder.
                    if not any(os.path.exists(os.path.join(ROOT, base, code.rstrip("/"))) for base in ("", "framework")):
                        found.append(f"{note}:{number}: no path {code}")
                elif IDENTIFIER.match(code) and not OUTSIDE.match(code):
                    name = code.removesuffix("()")
                    for part in name.split("::"):
                        if part not in words:
                            found.append(f"{note}:{number}: no identifier {part} (in `{code}`)")
                            break
    return found, checked


if __name__ == "__main__":
    faults, checked = problems()
    for fault in faults:
        print(fault)
    print(f"{checked} names in the notes, {len(faults)} not found")
    sys.exit(1 if faults else 0)
