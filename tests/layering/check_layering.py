#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the includes follow the declared layering; exits non-zero when not.

- framework/CMakeLists.txt lists the rooms lowest first; each room's CMakeLists.txt
  names in USES the rooms it may include, all of them earlier in that list, and in
  SOURCES every file of its folder.
- framework/ includes nothing of Vistrel; the program's folders include only what lies
  below them: framework, resources, document, views, app.
- core and files take nothing of Qt beyond Qt Core (no widgets), nor use a room that does.
- Inside views/, the kinds of view (views/charts/, views/data/) include only views/ and
  their own folder, never each other: what two kinds share lies in views/ itself.
- Every source file is named in the CMakeLists.txt of its folder or of one above it, so
  that none (a test above all) is left out of the build unnoticed.
- Every source file begins with its SPDX licence line.

    tests/layering/check_layering.py [SOURCE_ROOT]
"""

import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# The program's folders, lowest first; each may include itself and those before it.
PROGRAM = ["framework", "resources", "document", "views", "app"]


LICENCE_LINE = "// SPDX-License-Identifier: GPL-3.0-or-later"

# The rooms that take nothing of Qt beyond Qt Core (no widgets, no display), nor use a
# room that does.
CORE_ONLY = {"core", "files"}
QT_BEYOND_CORE = re.compile(r"Qt6::(?!Core$)")

# The folders of views/ that hold one kind of view each; they stand side by side on views/.
VIEW_KINDS = ["charts", "data"]

# The other folders whose sources are built; their scripts and fixtures are not.
BUILT = ["vistrel-render", "tests", "bench", "fuzz"]
NOT_BUILT = ("tests/e2e/", "tests/package/")


def listed_in_build(path):
    if path.startswith(NOT_BUILT):
        return True
    name = os.path.basename(path)
    stem = re.escape(os.path.splitext(name)[0])
    folder = os.path.dirname(path)
    while folder:
        listing = os.path.join(folder, "CMakeLists.txt")
        if os.path.exists(os.path.join(ROOT, listing)):
            text = read(listing)
            # Named whole, or by its stem alone in a list of names (the fuzz targets).
            if re.search(r"(?<![\w./-])([\w./${}-]*/)?%s(?![\w.-])" % re.escape(name), text) or \
                    re.search(r"(?<![\w./-])%s(?=[\s)])" % stem, text):
                return True
        folder = os.path.dirname(folder)
    return bool(re.search(r"(?<![\w.-])%s(?![\w.-])" % re.escape(path), read("CMakeLists.txt")))


def read(path):
    with open(os.path.join(ROOT, path), encoding="utf-8") as f:
        return f.read()


def call_args(text, word):
    """The words after `word` up to the next keyword or the closing parenthesis."""
    m = re.search(r"\b%s\b(.*?)(?=\b(?:SOURCES|USES)\b|\))" % word, text, re.S)
    return m.group(1).split() if m else []


def sources(folder):
    for dirpath, _, names in os.walk(os.path.join(ROOT, folder)):
        for name in sorted(names):
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(dirpath, name), ROOT)


def includes(path):
    for number, line in enumerate(read(path).splitlines(), 1):
        m = INCLUDE.match(line)
        if m:
            yield number, m.group(1)


def main():
    faults = []
    m = re.search(r"foreach\(room ([^)]*)\)", read("framework/CMakeLists.txt"))
    rooms = m.group(1).split()
    rank = {room: i for i, room in enumerate(rooms)}
    folders = sorted(d for d in os.listdir(os.path.join(ROOT, "framework"))
                     if os.path.isdir(os.path.join(ROOT, "framework", d)))
    for d in folders:
        if d not in rank:
            faults.append(f"framework/{d}/ is not a room of framework/CMakeLists.txt")

    for room in rooms:
        listing = read(f"framework/{room}/CMakeLists.txt")
        uses = [u[len("framework_"):] for u in call_args(listing, "USES") if u.startswith("framework_")]
        for u in uses:
            if rank.get(u, len(rooms)) >= rank[room]:
                faults.append(f"framework/{room}/CMakeLists.txt: uses {u}, which is not below it")
        if room in CORE_ONLY:
            for u in call_args(listing, "USES"):
                if QT_BEYOND_CORE.match(u) or (u.startswith("framework_") and u[len("framework_"):] not in CORE_ONLY):
                    faults.append(f"framework/{room}/CMakeLists.txt: uses {u}, but takes nothing beyond Qt Core")
        listed = set(call_args(listing, "SOURCES"))
        for path in sources(f"framework/{room}"):
            local = os.path.relpath(path, f"framework/{room}")
            if os.sep not in local and local not in listed:
                faults.append(f"{path}: not in the SOURCES of framework/{room}/CMakeLists.txt")
            for number, target in includes(path):
                parts = target.split("/")
                if parts[0] != "framework":
                    faults.append(f"{path}:{number}: framework/ includes {target}")
                elif len(parts) > 2 and parts[1] != room and parts[1] not in uses:
                    faults.append(f"{path}:{number}: room {room} includes {target}, "
                                  f"but uses only {', '.join(uses) or 'no other room'}")

    for level, folder in enumerate(PROGRAM[1:], 1):
        allowed = PROGRAM[: level + 1]
        for path in sources(folder):
            for number, target in includes(path):
                top = target.split("/")[0]
                if top in PROGRAM and top not in allowed:
                    faults.append(f"{path}:{number}: {folder}/ includes {target}")

    view_folders = sorted(d for d in os.listdir(os.path.join(ROOT, "views"))
                          if os.path.isdir(os.path.join(ROOT, "views", d)))
    for d in view_folders:
        if d not in VIEW_KINDS:
            faults.append(f"views/{d}/ is not a folder that check_layering.py knows")
    for kind in VIEW_KINDS:
        for path in sources(f"views/{kind}"):
            for number, target in includes(path):
                parts = target.split("/")
                if parts[0] == "views" and len(parts) > 2 and parts[1] != kind:
                    faults.append(f"{path}:{number}: views/{kind}/ includes {target}, another kind's")

    for folder in PROGRAM[1:] + BUILT:
        for path in sources(folder):
            if not listed_in_build(path):
                faults.append(f"{path}: named in no CMakeLists.txt of its folder or above it")

    # Every source file names its licence on its first line.
    for folder in PROGRAM + BUILT:
        for path in sources(folder):
            if not read(path).startswith(LICENCE_LINE):
                faults.append(f"{path}: does not begin with '{LICENCE_LINE}'")

    for fault in faults:
        print(fault)
    print(f"{len(faults)} includes or listings against the layering" if faults else "layering holds")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
