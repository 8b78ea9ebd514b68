#!/usr/bin/env python3
"""The Windows program under Wine, on Qt's own windows platform, as a player
meets it: on an X server of this test's own (Xvfb -displayfd), with a Wine
prefix and home of its own, keys and clicks sent through XTest.

    smoke_test.py [--locale LOCALE --title TITLE] WINE_RUN QUORBIX2_EXE WINEPREFIX DLL_PATH [SCREENSHOT.png]

It checks that the main window opens with the program's title and a client
area of 609x487 below its menu bar, that Space starts a simple game and the
first player's key y is judged (the score table changes), that the player
keys dialog opens from the Settings menu and closes with Escape, and that
Alt+F4 ends the program with exit code 0. With --locale, Wine gives the
program that user interface language (from LANG), and the main window must
open with TITLE, in that language, before Alt+F4 ends it. Every wait is bounded; nothing
sleeps for a fixed time. Exit code 77 (a skip) when a tool is missing.
"""

import os
import shutil
import signal
import subprocess
import sys
import time

TITLE = "Quorbix2: Maths game for 2 players"
KEYS_TITLE = "Quorbix2 player keys"
CLIENT = (609, 487)
# Client-area places of the controls looked at, as the window lays them out.
SCORE_TABLE = (304, 304, 290, 124)
DISC_FRAME = (16, 304, 218, 175)
SKIP = 77


# Where a failure leaves the screen as it was, and the session to take it from.
failure_shot = None
current = None


def fail(message):
    print("FAIL: " + message, flush=True)
    if current and current.display and failure_shot:
        subprocess.run(["import", "-window", "root", failure_shot], env=current.env(), timeout=30)
        tree = subprocess.run(["xwininfo", "-root", "-tree"], env=current.env(), capture_output=True, text=True,
                              timeout=30).stdout
        print("The screen is in %s; its windows:\n%s" % (failure_shot, tree), flush=True)
    sys.exit(1)


def wait_for(what, probe, timeout):
    """Polls probe() until it returns something true, at most timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("timed out after %g s waiting for %s" % (timeout, what))
        time.sleep(0.1)


class Session:
    def __init__(self, wine_run, exe, prefix, dll_path, locale=None):
        self.wine_run, self.exe, self.prefix, self.dll_path = wine_run, exe, prefix, dll_path
        self.locale = locale
        self.xvfb = None
        self.game = None
        self.display = None

    def start_x(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 30
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline:
                fail("Xvfb gave no display number")
            chunk = os.read(read_end, 16)
            if not chunk:
                fail("Xvfb ended before it gave its display number")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        return env

    def x(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env(), capture_output=True, text=True, timeout=30)
        if check and result.returncode != 0:
            fail("%s: %s" % (" ".join(args), result.stderr.strip()))
        return result.stdout

    def start_game(self):
        # Qt's own windows platform, whatever the tests around this one use.
        env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        if self.locale:
            for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
                env.pop(name, None)
            env["LANG"] = self.locale
        self.game = subprocess.Popen(
            [self.wine_run, "--prefix", self.prefix, "--path", self.dll_path, "--display", self.display, "--",
             self.exe], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)

    def windows_named(self, title):
        """The program's windows showing title, read as UTF-8 from the X server."""
        found = []
        for window in self.x("xdotool", "search", "--onlyvisible", "--class", "quorbix2", check=False).split():
            result = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], capture_output=True, timeout=30,
                                    env=dict(self.env(), LC_ALL="C.UTF-8"))
            line = result.stdout.decode("utf-8", errors="replace").strip()
            if line.endswith('= "%s"' % title):
                found.append(window)
        return found

    def geometry(self, window):
        info = {}
        for line in self.x("xwininfo", "-id", window).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def pixels(self, window, box):
        x, y, w, h = box
        result = subprocess.run(["import", "-window", window, "-depth", "8", "-crop", "%dx%d+%d+%d" % (w, h, x, y), "rgb:-"],
                                env=self.env(), capture_output=True, timeout=30)
        if result.returncode != 0:
            fail("import: %s" % result.stderr.decode(errors="replace").strip())
        return result.stdout

    def screenshot(self, window, path):
        self.x("import", "-window", window, path)

    def stop(self):
        if self.game and self.game.poll() is None:
            os.killpg(self.game.pid, signal.SIGKILL)
            self.game.wait()
        # The Wine prefix is this test's alone: its server goes with the test.
        wineserver = next((p for p in ("/usr/lib/wine/wineserver64", "/usr/lib/wine/wineserver",
                                       shutil.which("wineserver") or "") if p and os.access(p, os.X_OK)), None)
        if wineserver:
            subprocess.run([wineserver, "-k"], env=dict(os.environ, WINEPREFIX=self.prefix),
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        if self.xvfb and self.xvfb.poll() is None:
            os.killpg(self.xvfb.pid, signal.SIGTERM)
            self.xvfb.wait(timeout=30)


def menu_bar_height(session, window, width):
    """The rows above the client area: the menu bar's background reaches down
    to where the form's own colour begins, at the left edge, below the items."""
    def measured():
        column = session.pixels(window, (2, 0, 1, 60))
        rows = [column[i:i + 3] for i in range(0, len(column), 3)]
        client = rows[-1]
        height = next(h for h, row in enumerate(rows) if row == client)
        # Until the window is drawn, it is all of one colour.
        return height if height > 0 else None

    return wait_for("the window to be drawn", measured, 30)


def main():
    args = sys.argv[1:]
    locale, title = None, TITLE
    while args[:1] and args[0] in ("--locale", "--title") and len(args) > 1:
        if args[0] == "--locale":
            locale = args[1]
        else:
            title = args[1]
        args = args[2:]
    if len(args) < 4:
        print(__doc__)
        return 2
    wine_run, exe, prefix, dll_path = args[:4]
    screenshot = args[4] if len(args) > 4 else None
    for tool in ("Xvfb", "xdotool", "xwininfo", "xprop", "import"):
        if not shutil.which(tool):
            print("SKIP: %s is not installed" % tool)
            return SKIP

    session = Session(wine_run, exe, prefix, dll_path, locale)
    global current, failure_shot
    current = session
    if screenshot:
        failure_shot = os.path.join(os.path.dirname(os.path.abspath(screenshot)), "smoke-failure.png")
    try:
        session.start_x()
        session.start_game()
        # The first start makes the Wine prefix, which takes a while.
        main_window = wait_for("the main window titled %s" % title, lambda: session.windows_named(title), 180)[0]
        x, y, width, height = wait_for("the main window's size",
                                       lambda: (lambda g: g if g[2] > 1 else None)(session.geometry(main_window)), 30)
        bar = menu_bar_height(session, main_window, width)
        print("main window at %d,%d: %dx%d, of which %d rows menu bar" % (x, y, width, height, bar))
        if (width, height - bar) != CLIENT or not 10 <= bar <= 40:
            fail("client area %dx%d below a menu bar of %d rows, wanted %dx%d"
                 % (width, height - bar, bar, CLIENT[0], CLIENT[1]))

        def client_box(box):
            return (box[0], box[1] + bar, box[2], box[3])

        if locale:
            print("the main window speaks the language of %s" % locale)
            return close(session, main_window)

        session.x("xdotool", "windowfocus", "--sync", main_window)
        idle_disc = session.pixels(main_window, client_box(DISC_FRAME))
        table = session.pixels(main_window, client_box(SCORE_TABLE))
        session.x("xdotool", "key", "space")
        wait_for("the first number of the game",
                 lambda: session.pixels(main_window, client_box(DISC_FRAME)) != idle_disc, 30)
        session.x("xdotool", "key", "y")
        wait_for("the score table to count the key",
                 lambda: session.pixels(main_window, client_box(SCORE_TABLE)) != table, 30)
        if screenshot:
            session.screenshot(main_window, screenshot)
        print("Space started the game; y was judged")

        # Settings, then its last item, Player keys ..., with the mouse.
        def program_windows():
            return set(session.x("xdotool", "search", "--onlyvisible", "--class", "quorbix2", check=False).split())

        before = program_windows() - {main_window}

        def menu_popup():
            now = program_windows() - {main_window}
            for window in now - before:
                g = session.geometry(window)
                if g[3] > 40:
                    return (window, g)
            return None

        session.x("xdotool", "mousemove", "--sync", str(x + 72), str(y + bar // 2), "click", "1")
        _, (px, py, pw, ph) = wait_for("the Settings menu", menu_popup, 30)
        session.x("xdotool", "mousemove", "--sync", str(px + pw // 2), str(py + ph - 12), "click", "1")
        keys = wait_for("the player keys dialog", lambda: session.windows_named(KEYS_TITLE), 30)[0]
        print("player keys dialog opened: %s" % (session.geometry(keys),))
        session.x("xdotool", "windowfocus", "--sync", keys)
        session.x("xdotool", "key", "Escape")
        wait_for("the player keys dialog to close", lambda: not session.windows_named(KEYS_TITLE), 30)
        print("player keys dialog closed")

        return close(session, main_window)
    finally:
        session.stop()


def close(session, main_window):
    session.x("xdotool", "windowfocus", "--sync", main_window)
    session.x("xdotool", "key", "alt+F4")
    try:
        code = session.game.wait(timeout=60)
    except subprocess.TimeoutExpired:
        fail("the program still runs 60 s after Alt+F4")
    output = session.game.stdout.read().decode(errors="replace").strip()
    if code != 0:
        fail("the program ended with exit code %d: %s" % (code, output))
    print("Alt+F4 ended the program with exit code 0")
    return 0


if __name__ == "__main__":
    sys.exit(main())
