#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every catalogue (resources/translations/vistrel_<lang>.ts) is whole and up
to date; exits non-zero when not.

lupdate runs over the sources into a copy of each catalogue, as the update_translations
target does: an entry it finds unfinished (a new English text without its translation)
or vanished (a translation whose English text is gone), or a catalogue it would change,
fails the check. Each translation must keep its English text's placeholders (%1, %2),
its tab before a shortcut, its "&" marks (one where the English has one, so that an
accelerator letter stays), and in a document string the extension and the file type id.

    tests/layering/check_catalogues.py LUPDATE SOURCE_ROOT [LUPDATE_OPTION...]
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LUPDATE = sys.argv[1]
ROOT = os.path.abspath(sys.argv[2])
OPTIONS = sys.argv[3:]
FOLDERS = ["app", "document", "framework", "resources", "views", "vistrel-render"]
PLACEHOLDER = re.compile(r"%(\d)")


def marks(text):
    """The "&" marks of a text, a doubled "&&" not counted."""
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def faults_of(ts, context, source, translation, kind):
    where = f"{os.path.basename(ts)}: {context}: {source!r}"
    if kind == "unfinished" or translation is None or translation == "":
        return [f"{where} has no translation"]
    if kind in ("vanished", "obsolete"):
        return [f"{where} is no longer in the sources"]
    found = []
    if sorted(set(PLACEHOLDER.findall(source))) != sorted(set(PLACEHOLDER.findall(translation))):
        found.append(f"{where}: the placeholders differ in {translation!r}")
    if source.count("\t") != translation.count("\t"):
        found.append(f"{where}: the shortcut's tab is lost in {translation!r}")
    if marks(source) != marks(translation):
        found.append(f"{where}: the accelerator marks differ in {translation!r}")
    if context == "String" and source.count("\n") == 6:
        s, t = source.split("\n"), translation.split("\n")
        if len(t) != 7 or s[4] != t[4] or s[5] != t[5]:
            found.append(f"{where}: a document string keeps its seven fields, extension and file type id")
    return found


def main():
    found = []
    catalogues = sorted(glob.glob(os.path.join(ROOT, "resources", "translations", "vistrel_*.ts")))
    if not catalogues:
        found.append("no catalogue in resources/translations")
    with tempfile.TemporaryDirectory() as scratch:
        for ts in catalogues:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            # Without -no-obsolete: a vanished entry stays in the copy, marked so.
            options = [o for o in OPTIONS if o != "-no-obsolete"]
            run = subprocess.run([LUPDATE, *options, *FOLDERS, "-ts", copy], cwd=ROOT,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                found.append(f"lupdate failed on {ts}: {run.stderr.strip()}")
                continue
            for context in ET.parse(copy).getroot().iter("context"):
                name = context.findtext("name")
                for message in context.iter("message"):
                    translation = message.find("translation")
                    kind = translation.get("type") if translation is not None else "unfinished"
                    text = translation.text if translation is not None else None
                    found += faults_of(ts, name, message.findtext("source"), text, kind)
    return found


if __name__ == "__main__":
    faults = main()
    for f in faults:
        print(f)
    if faults:
        print(f"{len(faults)} faults in the catalogues: run `cmake --build build --target update_translations` "
              "and translate the entries named (CONTRIBUTING.md, Texts)")
    sys.exit(1 if faults else 0)
