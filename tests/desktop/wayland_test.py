#!/usr/bin/env python3
"""The game as a native Wayland client of a headless sway.

Catches what only a compositor shows: keys not reaching the game or judged
wrongly, a held key answering again and again, the keys dialog without the
main window as its parent, its Cancel keeping an edited key after the focus
went to the main window and back, and closing by the compositor not ending
the program cleanly.

Run by wayland-session, as a user sway accepts, in a D-Bus session of its
own, with HOME and XDG_RUNTIME_DIR set. Every wait is bounded; a tool that
does not start fails the test with the reason.
"""

import glob
import json
import os
import select
import subprocess
import sys
import time

WAIT = 20.0  # seconds for anything the desktop has to do
MAIN = "^Quorbix2: Maths game for 2 players$"
KEYS = "^Quorbix2 player keys$"


class Failed(Exception):
    pass


class Desktop:
    def __init__(self, probe):
        self.runtime = os.environ["XDG_RUNTIME_DIR"]
        self.home = os.environ["HOME"]
        self.processes = []
        self.logs = {}
        self.probe = probe

    def log(self, name):
        path = os.path.join(self.home, name + ".log")
        self.logs[name] = path
        return open(path, "wb")

    def tail(self, name, lines=15):
        try:
            with open(self.logs[name], "rb") as f:
                return b"\n".join(f.read().splitlines()[-lines:]).decode(errors="replace")
        except (KeyError, OSError):
            return ""

    def start_sway(self):
        config = os.path.join(self.home, "sway.conf")
        with open(config, "w") as f:
            f.write("xwayland disable\n")
        env = dict(os.environ, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman", WLR_HEADLESS_OUTPUTS="1")
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DISPLAY", None)
        self.sway = subprocess.Popen(["sway", "-c", config], env=env, stdout=subprocess.DEVNULL,
                                     stderr=self.log("sway"))
        self.processes.append(self.sway)
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            if self.sway.poll() is not None:
                raise Failed("sway did not start (exit %s):\n%s" % (self.sway.returncode, self.tail("sway")))
            sockets = glob.glob(os.path.join(self.runtime, "sway-ipc.*.sock"))
            displays = [p for p in glob.glob(os.path.join(self.runtime, "wayland-*")) if not p.endswith(".lock")]
            if sockets and displays:
                self.ipc = sockets[0]
                self.display = os.path.basename(displays[0])
                if subprocess.run(["swaymsg", "-s", self.ipc, "-t", "get_outputs"],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
                    return
            time.sleep(0.05)
        raise Failed("sway did not open its sockets in %.0f s:\n%s" % (WAIT, self.tail("sway")))

    def client_env(self):
        return dict(os.environ, WAYLAND_DISPLAY=self.display, SWAYSOCK=self.ipc)

    def start_keyboard(self):
        # A virtual keyboard stays on the seat for as long as this runs, so
        # the game keeps one keyboard between the shorter wtype runs below.
        keeper = subprocess.Popen(["wtype", "-s", "3600000"], env=self.client_env(),
                                  stderr=self.log("wtype"))
        self.processes.append(keeper)

    def swaymsg(self, command):
        done = subprocess.run(["swaymsg", "-s", self.ipc, command], capture_output=True, text=True,
                              timeout=WAIT)
        if done.returncode != 0:
            raise Failed("swaymsg %r failed: %s%s" % (command, done.stdout, done.stderr))

    def wtype(self, *arguments):
        done = subprocess.run(["wtype", *arguments], env=self.client_env(), capture_output=True,
                              text=True, timeout=WAIT)
        if done.returncode != 0:
            raise Failed("wtype %s failed: %s" % (" ".join(arguments), done.stderr))

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.processes):
            try:
                p.wait(timeout=WAIT)
            except subprocess.TimeoutExpired:
                p.kill()


class Game:
    """The probe's reports of what the game shows, read as they come."""

    def __init__(self, desktop):
        env = desktop.client_env()
        env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="client")
        self.desktop = desktop
        self.process = subprocess.Popen([desktop.probe], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=desktop.log("game"))
        desktop.processes.append(self.process)
        self.state = {}
        self.exit = None
        self.buffer = b""

    def read(self, seconds):
        ready, _, _ = select.select([self.process.stdout], [], [], seconds)
        if not ready:
            return
        chunk = os.read(self.process.stdout.fileno(), 65536)
        if not chunk:
            raise Failed("the game ended (exit %s):\n%s" % (self.process.wait(timeout=WAIT),
                                                           self.desktop.tail("game")))
        self.buffer += chunk
        while b"\n" in self.buffer:
            line, self.buffer = self.buffer.split(b"\n", 1)
            report = json.loads(line)
            if "exit" in report:
                self.exit = report["exit"]
            else:
                self.state = report

    def wait(self, what, condition, seconds=WAIT):
        deadline = time.monotonic() + seconds
        while not condition(self.state):
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failed("waited %.0f s for %s; the game shows %s" % (seconds, what, json.dumps(self.state)))
            self.read(min(left, 0.2))
        return self.state

    def click(self, name):
        self.process.stdin.write(("click %s\n" % name).encode())
        self.process.stdin.flush()

    def verdicts(self, player):
        return self.state["correct%d" % player] + self.state["false%d" % player]


def check(condition, what, state):
    if not condition:
        raise Failed("%s; the game shows %s" % (what, json.dumps(state)))
    print("ok:", what)


def play(desktop):
    desktop.start_sway()
    desktop.start_keyboard()
    game = Game(desktop)
    game.wait("the main window to have the focus", lambda s: s.get("active") == "fQuorbix2")

    # Start by the keyboard: the start button has the focus.
    game.wait("the start button to have the focus", lambda s: s["focus"] == "btStart")
    desktop.wtype("-k", "space")
    game.wait("a number on the disc", lambda s: s["play"] == "Stop" and s["number"] != "")
    print("ok: a game started by the space bar")

    for key, player in (("y", 1), ("m", 2), ("Y", 1)):
        before = game.verdicts(player)
        desktop.wtype(key)
        state = game.wait("player %d's key %s judged" % (player, key), lambda s: game.verdicts(player) > before)
        check(game.verdicts(player) == before + 1, "key %s judged once for player %d" % (key, player), state)

    # Held for 1.5 s: the compositor's repeat (600 ms, then every 40 ms)
    # runs in the game; one answer, and the clock goes on.
    before = game.verdicts(1)
    ticks = game.state["ticks"]
    desktop.wtype("-P", "y", "-s", "1500", "-p", "y")
    state = game.wait("the held key judged", lambda s: game.verdicts(1) > before)
    game.read(0.3)
    state = game.state
    check(game.verdicts(1) == before + 1, "a key held for 1.5 s answered once", state)
    check(state["ticks"] - ticks >= 8, "the clock ticked while the key was held (%d ticks)"
          % (state["ticks"] - ticks), state)

    # The keys dialog: opened as by the mouse, edited by the keyboard.
    game.click("mSettingsKeys")
    state = game.wait("the keys dialog to have the focus",
                      lambda s: s["dialog"] and s["active"] == "fKeys" and s["focus"] == "edKey1")
    check(state["dialogOwner"] == "fQuorbix2", "the keys dialog belongs to the main window", state)
    with open(desktop.logs["game"], "rb") as f:
        parents = [l for l in f.read().splitlines() if b"xdg_toplevel" in l and b".set_parent(xdg_toplevel@" in l]
    check(parents, "the compositor was told the dialog's parent (xdg_toplevel.set_parent)", state)
    desktop.wtype("-k", "End", "-k", "BackSpace", "q")
    game.wait("q typed over Y", lambda s: s["edKey1"] == "q")

    # The focus to the main window, which the dialog blocks, and back.
    desktop.swaymsg('[title="%s"] focus' % MAIN)
    game.wait("the main window to get the focus", lambda s: s["focusWindow"] == "fQuorbix2")
    desktop.swaymsg('[title="%s"] focus' % KEYS)
    state = game.wait("the dialog to get the focus back",
                      lambda s: s["focusWindow"] == "fKeys" and s["active"] == "fKeys")
    check(state["activations"] == 1, "the dialog's activation ran once for the opening", state)

    # Cancel by the keyboard.
    for _ in range(4):
        if game.state["focus"] == "btCancel":
            break
        focus = game.state["focus"]
        desktop.wtype("-k", "Tab")
        game.wait("Tab to move the focus on from %s" % focus, lambda s: s["focus"] != focus)
    game.wait("Cancel to have the focus", lambda s: s["focus"] == "btCancel", 1)
    desktop.wtype("-k", "space")
    state = game.wait("the dialog to close", lambda s: not s["dialog"])
    check(state["edKey1"] == "Y" and state["key1"] == "Y", "Cancel put back Y and the game kept Y", state)

    # Closed by the compositor, as its close button or a keyboard shortcut would.
    desktop.swaymsg('[title="%s"] kill' % MAIN)
    deadline = time.monotonic() + WAIT
    while game.exit is None and time.monotonic() < deadline:
        try:
            game.read(0.2)
        except Failed:
            break
    code = game.process.wait(timeout=WAIT)
    check(code == 0 and game.exit == 0, "swaymsg kill ended the game with exit code 0 (got %s)" % code,
          game.state)


def main():
    desktop = Desktop(sys.argv[1])
    try:
        play(desktop)
    except (Failed, subprocess.TimeoutExpired) as e:
        print("FAILED:", e, file=sys.stderr)
        game_log = desktop.tail("game", 5)
        if game_log:
            print("--- the game's last output:\n" + game_log, file=sys.stderr)
        return 1
    finally:
        desktop.stop()
    print("passed: the game on Wayland")
    return 0


if __name__ == "__main__":
    sys.exit(main())
