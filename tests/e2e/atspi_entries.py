#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a chart of the running program through the AT-SPI bus, as a screen reader does.

   atspi_entries.py PID NAME    prints "X = 1, Y = 5 5" (name and value) for each entry of the chart called NAME
                                of process PID, then "centre X Y" of each entry on the screen
   atspi_entries.py PID --tooltip
                                prints the text of the tooltip that process PID shows
Waits up to 15 seconds for the chart or the tooltip to appear; exits 1 when it does not.
"""
import sys
import time

import pyatspi


def find(acc, matches, depth=0):
    if acc is None or depth > 15:
        return None
    if matches(acc):
        return acc
    for i in range(acc.childCount):
        found = find(acc.getChildAtIndex(i), matches, depth + 1)
        if found is not None:
            return found
    return None


def find_in(pid, matches):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return find(app, matches)
    return None


def wait_for(pid, matches):
    for _ in range(150):
        try:
            found = find_in(pid, matches)
        except Exception:  # the program's tree may change while it is read
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    if name == "--tooltip":
        tip = wait_for(pid, lambda a: a.getRole() == pyatspi.ROLE_TOOL_TIP and a.name)
        if tip is None:
            print(f"no tooltip in process {pid}", file=sys.stderr)
            return 1
        print(tip.name)
        return 0
    chart = wait_for(pid, lambda a: a.getRole() == pyatspi.ROLE_CHART and a.name == name)
    if chart is None:
        print(f"no chart named {name!r} in process {pid}", file=sys.stderr)
        return 1
    centres = []
    for i in range(chart.childCount):
        entry = chart.getChildAtIndex(i)
        value = entry.queryValue().currentValue
        print(f"{entry.name} {int(value)}")
        box = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        centres.append(f"centre {box.x + box.width // 2} {box.y + box.height // 2}")
    print("\n".join(centres))
    return 0


sys.exit(main())
