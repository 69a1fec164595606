#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives a running Vistrel with random real gestures through xdotool.

  random_run.py run FILE      all four kinds of window on the document of FILE, then
                              E2E_GESTURES random clicks with Ctrl and Shift on the chart
                              windows and the data list and random menu commands, every
                              dialog and message box answered with real keys; then saves
                              and checks that the file holds what the data list shows
                              and that the program still answers.
  random_run.py reopen FILE   the file opened again shows and saves the same values.

E2E_SEED chooses the run (printed at the start, so that a failing run can be repeated);
SHOTS is the screenshot folder.
"""
import os
import random
import struct
import subprocess
import sys
import time

SHOTS = os.environ.get("SHOTS", "/tmp")
MODALS = "^(Add Y-Value|Modification of Y-value|Vistrel)$"
# Block colours that the charts can show: the bar and column views' own, red, green,
# blue, and the markers' colour.
COLOURS = [(134, 134, 240), (5, 187, 117), (255, 0, 0), (0, 255, 0), (0, 0, 255), (225, 0, 87)]


def fail(message):
    print("e2e FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def xdo(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout


def windows(regex):
    return xdo("search", "--onlyvisible", "--name", regex).split()


def geometry(win):
    values = {}
    for line in xdo("getwindowgeometry", "--shell", win).splitlines():
        key, _, value = line.partition("=")
        values[key] = int(value) if value.lstrip("-").isdigit() else value
    return values


def alive():
    try:
        os.kill(int(os.environ["APP_PID"]), 0)
        return True
    except OSError:
        return False


def wait_window(regex, seconds=20):
    for _ in range(seconds * 10):
        found = windows(regex)
        if found:
            return found[0]
        if not alive():
            fail("the program ended while waiting for " + regex)
        time.sleep(0.1)
    fail("no window named " + regex)


def keys(*names):
    xdo("key", "--delay", "40", *names)
    time.sleep(0.1)


def click(x, y, button=1, modifiers=()):
    # One xdotool call: move, hold the modifiers, click, let go.
    args = ["mousemove", x, y]
    for m in modifiers:
        args += ["keydown", m]
    args += ["click", button]
    for m in modifiers:
        args += ["keyup", m]
    xdo(*args)
    time.sleep(0.05)


class Screen:
    """One screenshot: the coloured points of the charts and the data lists' tables."""

    def __init__(self):
        self.width, self.height = map(int, xdo("getdisplaygeometry").split())
        self.raw = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                  capture_output=True).stdout
        if len(self.raw) != self.width * self.height * 3:
            fail("the screenshot has an unexpected size")

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.raw[i:i + 3])

    def coloured_points(self, step=3):
        """Points inside a block or marker: the colour all round them, which the 16-pixel
        icons of the toolbar and the window captions never have."""
        wanted = {bytes(c) for c in COLOURS}
        points = []
        w = self.width
        for y in range(2, self.height - 2, step):
            row = self.raw[y * w * 3:(y + 1) * w * 3]
            for x in range(2, w - 2, step):
                c = row[x * 3:x * 3 + 3]
                if c in wanted and all(
                        self.raw[((y + dy) * w + x + dx) * 3:((y + dy) * w + x + dx) * 3 + 3] == c
                        for dx in (-2, 0, 2) for dy in (-2, 0, 2)):
                    points.append((x, y))
        return points

    def tables(self):
        """(M, T, bottom) of each data list: the top of its table's frame is a black line
        from M - 25 to M + 75 at T + 50, with the header's rule 30 pixels below it."""
        black = b"\x00\x00\x00"
        found = []
        run = black * 100
        for y in range(self.height - 31):
            row = self.raw[y * self.width * 3:(y + 1) * self.width * 3]
            start = row.find(run)
            while start >= 0:
                if start % 3 == 0:
                    x = start // 3
                    n = 100
                    while x + n < self.width and row[(x + n) * 3:(x + n) * 3 + 3] == black:
                        n += 1
                    rule = self.raw[((y + 30) * self.width + x) * 3:((y + 30) * self.width + x + 100) * 3]
                    left_ok = x == 0 or row[(x - 1) * 3:x * 3] != black
                    if n <= 102 and left_ok and rule == run:
                        bottom = y
                        while bottom + 1 < self.height and self.pixel(x, bottom + 1) == (0, 0, 0):
                            bottom += 1
                        found.append((x + 25, y - 50, bottom))
                    start = row.find(run, (x + n) * 3)
                else:
                    start = row.find(run, start + 1)
        return found


class Run:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        self.main = None
        self.points = []
        self.tables = []
        self.counts = {"gestures": 0, "dialogs": 0, "messages": 0, "menus": 0}

    def look(self):
        screen = Screen()
        self.points = screen.coloured_points()
        self.tables = screen.tables()

    # Dialogs and message boxes, answered with real keys and clicks.
    def answer_modals(self):
        attempts = {}
        for _ in range(200):
            time.sleep(0.1)
            found = [w for w in windows(MODALS) if w != self.main]
            if not found:
                # Anything else in front of the main window, such as the About box that a
                # click on the toolbar opens, is closed with Escape.
                active = xdo("getactivewindow").strip()
                if active and active != self.main and not xdo("getwindowname", active).startswith("Vistrel - "):
                    keys("Escape")
                    continue
                return
            win = found[-1]
            name = xdo("getwindowname", win).strip()
            tries = attempts.get(win, 0)
            attempts[win] = tries + 1
            xdo("windowactivate", "--sync", win)
            if name == "Vistrel":
                self.counts["messages"] += 1
                keys("Return")
            elif tries >= 3 or self.rng.random() < 0.15:
                keys("Escape")
            else:
                self.counts["dialogs"] += 1
                self.fill_dialog(win, name)
        fail("dialogs kept coming")

    def typed_value(self):
        r = self.rng.random()
        if r < 0.08:
            return self.rng.choice(["x", "101", "-"])  # refused: the box selects its text
        if r < 0.2:
            return self.rng.choice(["0", "100"])
        return str(self.rng.randint(0, 100))

    def fill_dialog(self, win, name):
        g = geometry(win)
        at = lambda ux, uy, w, h: (g["X"] + ux * g["WIDTH"] // w, g["Y"] + uy * g["HEIGHT"] // h)
        if name == "Add Y-Value":
            keys("Tab", "Tab")  # from OK past Cancel to the edit box
        else:
            # "Modify", "Delete" or "Add" (no tab stops: clicked), then back to the edit box.
            choice = self.rng.choices([35, 48, 61], weights=[50, 15, 35])[0]
            click(*at(15, choice, 174, 79))
            if choice != 48:
                keys("shift+Tab")
        keys("ctrl+a")
        xdo("type", "--delay", "30", self.typed_value())
        keys("Return")

    # One random gesture.
    def gesture(self):
        self.counts["gestures"] += 1
        if self.tables and self.rng.random() < 0.3:
            M, T, bottom = self.rng.choice(self.tables)
            rows = max(0, (bottom - (T + 100)) // 20)
            if rows and self.rng.random() < 0.8:
                i = self.rng.randrange(rows)
                x, y = M + self.rng.randint(-10, 19), T + 100 + 20 * i + self.rng.randint(0, 19)
            else:
                x, y = M + self.rng.randint(-20, 70), T + self.rng.randint(55, max(56, bottom - T - 5))
            mods = self.rng.choice([["ctrl"], ["ctrl"], ["ctrl"], ["ctrl", "shift"], ["shift"], []])
            click(x, y, 1, mods)
        elif self.points:
            x, y = self.rng.choice(self.points)
            if self.rng.random() < 0.25:
                x, y = x + self.rng.randint(-12, 12), y + self.rng.randint(-12, 12)
            # Weighted so that the series grows about as often as it shrinks.
            button, mods = self.rng.choices(
                [(1, ["ctrl"]), (1, ["shift"]), (3, ["ctrl"]), (3, ["shift"]), (1, ["ctrl", "shift"]),
                 (3, ["ctrl", "shift"]), (1, []), (3, [])],
                weights=[30, 28, 16, 6, 8, 4, 4, 4])[0]
            click(x, y, button, mods)
        self.answer_modals()

    def menu_command(self):
        self.counts["menus"] += 1
        xdo("windowactivate", "--sync", self.main)
        command = self.rng.choice([
            ["alt+w", "t"],                      # Window > Tile
            ["alt+w", "t"],
            ["alt+w", "c"],                      # Window > Cascade
            ["alt+l", "o", "e"], ["alt+l", "o", "r"], ["alt+l", "o", "l"],   # Block > Colour
            ["alt+l", "a", "w"], ["alt+l", "a", "r"], ["alt+l", "a", "l"],   # Block > Pattern
            ["alt+l", "i", "h"], ["alt+l", "i", "i"],                        # Line > Width
            ["alt+l", "t", "a"], ["alt+l", "t", "s"],                        # Line > Style
        ])
        keys(*command)
        self.answer_modals()


def saved(path, previous_mtime=None, seconds=20):
    """The file's values once it has been written (after previous_mtime, when given)."""
    for _ in range(seconds * 10):
        try:
            st = os.stat(path)
            if previous_mtime is None or st.st_mtime_ns != previous_mtime:
                data = open(path, "rb").read()
                if len(data) >= 4:
                    count = struct.unpack("<i", data[:4])[0]
                    if len(data) == 4 + 4 * max(count, 0):
                        return list(struct.unpack("<%di" % count, data[4:])), st.st_mtime_ns
        except OSError:
            pass
        time.sleep(0.1)
    fail("the file was not saved")


def save_what_the_data_window_shows(run, path):
    """Ctrl + click beside the rows of the data list (its copy goes back to the document
    unchanged), then File Save: the file holds what that window shows. A data list that
    kept its last row in view as the run added rows shows its end: each tiled window is
    scrolled to its top first, so that the table's head, by which it is found, shows."""
    for x in (320, 950):
        for y in (250, 650):
            xdo("mousemove", x, y, "click", "--repeat", 60, "--delay", 5, 4)
    time.sleep(0.3)
    run.look()
    if not run.tables:
        fail("no data list found")
    M, T, _ = run.tables[0]
    before = os.stat(path).st_mtime_ns
    click(M + 50, T + 62, 1, ["ctrl"])
    run.answer_modals()
    xdo("windowactivate", "--sync", run.main)
    keys("ctrl+s")
    return saved(path, before)[0]


def main():
    mode, path = sys.argv[1], sys.argv[2]
    name = os.path.basename(path)
    seed = int(os.environ.get("E2E_SEED") or random.SystemRandom().randrange(1 << 30))
    gestures = int(os.environ.get("E2E_GESTURES", "200"))
    run = Run(seed)
    run.main = wait_window("^Vistrel - %s$" % name.replace(".", "\\."))
    xdo("windowactivate", "--sync", run.main)
    xdo("windowmove", run.main, 0, 0)
    xdo("windowsize", "--sync", run.main, 1270, 860)
    time.sleep(0.5)

    if mode == "reopen":
        values = save_what_the_data_window_shows(run, path)
        expected = [int(v) for v in os.environ["E2E_EXPECTED"].split(",")]
        if values != expected:
            fail("reopened, the file saves %s instead of %s" % (values, expected))
        keys("alt+f", "x")
        return

    print("e2e random run: E2E_SEED=%d E2E_GESTURES=%d" % (seed, gestures), flush=True)
    for command in (["alt+w", "l"], ["alt+w", "e"], ["alt+w", "r"], ["alt+w", "t"]):
        keys(*command)
        time.sleep(0.3)
    wait_window("^Vistrel - %s:4$" % name.replace(".", "\\."))
    subprocess.run(["import", "-window", "root", os.path.join(SHOTS, "random-run-start.png")])
    started = time.time()
    for g in range(gestures):
        if g % 4 == 0:
            run.look()
        if run.rng.random() < 0.06:
            run.menu_command()
            run.look()
        run.gesture()
        if not alive():
            fail("the program ended after gesture %d" % g)
        if g == gestures // 2:
            subprocess.run(["import", "-window", "root", os.path.join(SHOTS, "random-run-middle.png")])
    keys("alt+w", "t")
    time.sleep(0.5)
    subprocess.run(["import", "-window", "root", os.path.join(SHOTS, "random-run-end.png")])
    print("e2e random run: %(gestures)d gestures, %(menus)d menu commands, %(dialogs)d dialog answers,"
          " %(messages)d message boxes" % run.counts + " in %.0f s" % (time.time() - started), flush=True)

    # The document as saved, then as the data list shows it: the same values, each
    # within 0..100 since every value of the file was and every edit keeps them so.
    xdo("windowactivate", "--sync", run.main)
    before = os.stat(path).st_mtime_ns
    keys("ctrl+s")
    run.answer_modals()
    values, _ = saved(path, before)
    if not values or any(v < 0 or v > 100 for v in values):
        fail("the saved values are %s" % values)
    shown = save_what_the_data_window_shows(run, path)
    if shown != values:
        fail("the data list shows %s, the document saved %s" % (shown, values))

    # Still answering: a new window opens on the document.
    keys("alt+w", "n")
    wait_window("^Vistrel - %s:5$" % name.replace(".", "\\."))
    with open(os.environ["E2E_RESULT"], "w") as out:
        out.write(",".join(map(str, values)))
    keys("alt+f", "x")
    run.answer_modals()


if __name__ == "__main__":
    main()
