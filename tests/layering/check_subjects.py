#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the form of commit messages; exits non-zero when one is wrong.

A message is a subject of at most 72 characters, "Area: verb ...", in the imperative,
then a blank line and a body. The imperative is told by its first word: a word in small
letters ("lock", not "Orca" or "--column"), not an article,
pronoun, number or preposition ("the", "its", "one", "in"), and not a word that ends
as a noun's plural, a past or a gerund does ("moves", "named", "reading"), unless it is
a verb that is spelled so ("pass", "embed", "bring").

    tests/layering/check_subjects.py [SOURCE_ROOT]   every commit since this file came
    tests/layering/check_subjects.py --message FILE  one message (scripts/hooks/commit-msg)

Without a history that holds this file's first commit (a copy of the tree, a shallow
clone), the first form has nothing to check and exits 77, which the test reports as
skipped.
"""

import os
import re
import subprocess
import sys

SKIPPED = 77
SUBJECT = re.compile(r"^(?P<area>[^:\s][^:]*): (?P<first>\S+)")
NOT_VERBS = set("""
    a an the its it this that these those their our one two three four five six seven eight
    nine ten no every each all both some any more less most many few what which where when
    how why who in on at of from for with without by as to into onto over under after before
    between through now not only also than then there here is are was were be been
    """.split())
# Verbs whose base form ends as a plural, a past or a gerund does.
VERBS = set("""
    pass bypass process access address focus discuss express compress press dismiss miss
    guess toss embed need feed seed speed shed shred proceed succeed exceed bring ping ring
    string swing
    """.split())


def faults_of(message):
    lines = message.rstrip("\n").split("\n")
    lines = [line for line in lines if not line.startswith("#")] or [""]
    subject = lines[0]
    faults = []
    if len(subject) > 72:
        faults.append(f"the subject has {len(subject)} characters, more than 72")
    m = SUBJECT.match(subject)
    if not m:
        faults.append('the subject is not "Area: what the commit does"')
    else:
        word = m.group("first")
        if not re.fullmatch(r"[a-z]+", word) or word in NOT_VERBS or (
                word not in VERBS and re.search(r"(?<!s)s$|ed$|ing$", word)):
            faults.append(f'the subject is not in the imperative: "{word}" is not a verb '
                          'such as "move", "check" or "name"')
    if len(lines) < 3 or lines[1].strip() or not any(line.strip() for line in lines[2:]):
        faults.append("the subject is not followed by a blank line and a body")
    return faults


def check_history(root):
    def git(*args):
        return subprocess.run(["git", "-C", root, *args], capture_output=True, text=True)

    me = os.path.relpath(os.path.abspath(__file__), root)
    first = git("log", "--diff-filter=A", "--format=%H", "--", me)
    start = first.stdout.split()[-1] if first.returncode == 0 and first.stdout.split() else None
    if start is None:
        print(f"no history of {me} here: nothing to check")
        return SKIPPED
    listing = git("log", "--no-merges", "--format=%H%x00%B%x01", f"{start}^..HEAD")
    if listing.returncode != 0:
        print(listing.stderr.strip() or "git log failed")
        return SKIPPED
    bad = 0
    for record in filter(str.strip, listing.stdout.split("\x01")):
        commit, message = record.strip("\n").split("\x00", 1)
        for fault in faults_of(message):
            print(f"{commit[:12]} {message.splitlines()[0]!r}: {fault}")
            bad += 1
    return 1 if bad else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--message":
        with open(sys.argv[2], encoding="utf-8") as f:
            faults = faults_of(f.read())
        for fault in faults:
            print(f"commit message: {fault}", file=sys.stderr)
        return 1 if faults else 0
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", ".."))
    return check_history(root)


if __name__ == "__main__":
    sys.exit(main())
