#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Acts on an entry of a view of the running program through the AT-SPI bus, as a screen
reader does.

   atspi_act.py PID NAME I ACTION   does the entry's action called ACTION ("Increase")
   atspi_act.py PID NAME I =VALUE   sets the entry's value
   atspi_act.py PID NAME --about    prints the view's description, then for each entry its
                                    name, value, range, actions and whether it is focused
                                    and showing
Entry I counts from 0. Waits up to 15 seconds for the view; exits 1 when it does not come.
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


def wait_for(pid, matches):
    for _ in range(150):
        try:
            desktop = pyatspi.Registry.getDesktop(0)
            apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
            found = next((f for f in (find(a, matches) for a in apps if a is not None and a.get_process_id() == pid)
                          if f is not None), None)
        except Exception:  # the program's tree may change while it is read
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def main():
    pid, name = int(sys.argv[1]), sys.argv[2]
    view = wait_for(pid, lambda a: a.name == name and a.getRole() in (pyatspi.ROLE_CHART, pyatspi.ROLE_LIST))
    if view is None:
        print(f"no view named {name!r} in process {pid}", file=sys.stderr)
        return 1
    if sys.argv[3] == "--about":
        print(view.description)
        for i in range(view.childCount):
            entry = view.getChildAtIndex(i)
            value = entry.queryValue()
            action = entry.queryAction()
            names = ",".join(action.getName(k) for k in range(action.nActions))
            states = entry.getState()
            print(f"{entry.name} {int(value.currentValue)} {int(value.minimumValue)}..{int(value.maximumValue)}"
                  f" {names} focused={int(states.contains(pyatspi.STATE_FOCUSED))}"
                  f" showing={int(states.contains(pyatspi.STATE_SHOWING))}")
        return 0
    entry = view.getChildAtIndex(int(sys.argv[3]))
    what = sys.argv[4]
    if what.startswith("="):
        entry.queryValue().currentValue = float(what[1:])
        return 0
    action = entry.queryAction()
    for k in range(action.nActions):
        if action.getName(k) == what:
            return 0 if action.doAction(k) else 1
    print(f"{entry.name} offers no action {what!r}", file=sys.stderr)
    return 1


sys.exit(main())
