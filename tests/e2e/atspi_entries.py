#!/usr/bin/python3
"""Reads a chart of the running program through the AT-SPI bus, as a screen reader does.

   atspi_entries.py PID NAME    prints "X = 1 5" for each entry of the chart called NAME
                                of process PID, then "centre X Y" of each entry on the screen
Waits up to 15 seconds for the chart to appear; exits 1 when it does not.
"""
import sys
import time

import pyatspi


def find(acc, wanted, depth=0):
    if acc is None or depth > 15:
        return None
    if acc.getRole() == pyatspi.ROLE_CHART and acc.name == wanted:
        return acc
    for i in range(acc.childCount):
        found = find(acc.getChildAtIndex(i), wanted, depth + 1)
        if found is not None:
            return found
    return None


def chart_of(pid, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return find(app, name)
    return None


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    chart = None
    for _ in range(150):
        try:
            chart = chart_of(pid, name)
        except Exception:  # the program's tree may change while it is read
            chart = None
        if chart is not None:
            break
        time.sleep(0.1)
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
