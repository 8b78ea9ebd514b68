#!/usr/bin/env python3
"""Plays a short game through Debian's real Orca and checks what it said.

The run gets a home, runtime and configuration folders of its own, a private
D-Bus session with its AT-SPI bus, a virtual X server, openbox (without a
window manager the focus is lost after a message box and Orca goes silent),
speech-dispatcher with an output module that appends every text it is asked
to speak to a file, and Orca itself, unchanged. The game is driven by keys;
what the game drew is read from its accessibility tree while it plays, and
every wait is bounded.

    orca_test.py GAME LANGUAGE      (LANGUAGE: en or de)
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WAIT = 30  # seconds; a loaded machine answers well within this


def fail(why):
    print("FAIL: " + why, flush=True)
    sys.exit(1)


# ---- The private session -------------------------------------------------

SPEECHD_CONF = """\
AddModule "spokenlog" "sd_generic" "spokenlog.conf"
DefaultModule spokenlog
LanguageDefaultModule "en" "spokenlog"
LanguageDefaultModule "de" "spokenlog"
Timeout 0
# The modules write a file, but still open a sound device; see .libao below.
AudioOutputMethod "libao"
"""

# sd_generic runs this through the shell for every text, with $DATA's single
# quotes escaped for a single-quoted word; the configuration's own quotes
# must be escaped, as the file format takes them as its own.
MODULE_CONF = """\
GenericExecuteSynth "echo \\'$DATA\\' >> {log}"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
"""


def outer(argv):
    """Sets up the folders and re-runs this script inside a private bus."""
    home = tempfile.mkdtemp(prefix="quorbix-orca-")
    try:
        env = dict(os.environ)
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        env.update({
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
            "QUORBIX_ORCA_INNER": "1",
        })
        env.pop("QT_QPA_PLATFORM", None)
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        # speech-dispatcher's modules open a sound device even when they
        # only write a file; libao's null driver gives them one.
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        speechd = os.path.join(home, "config", "speech-dispatcher")
        os.makedirs(os.path.join(speechd, "modules"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(speechd, "modules", "spokenlog.conf"), "w") as f:
            f.write(MODULE_CONF.format(log=os.path.join(home, "spoken.log")))
        result = subprocess.run(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)] + argv,
                                env=env)
        return result.returncode
    finally:
        shutil.rmtree(home, ignore_errors=True)


class Session:
    """The processes of one run; each is ended by its own id."""

    def __init__(self):
        self.home = os.environ["HOME"]
        self.log = os.path.join(self.home, "spoken.log")
        open(self.log, "w").close()
        self.read_upto = 0
        self.procs = []

    def start(self, name, args, **kw):
        out = open(os.path.join(self.home, name + ".out"), "w")
        p = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT, start_new_session=True, **kw)
        self.procs.append((name, p))
        return p

    def output_of(self, name):
        try:
            with open(os.path.join(self.home, name + ".out"), errors="replace") as f:
                return f.read()[-3000:]
        except OSError:
            return ""

    def stop(self):
        for name, p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()

    def x_server(self):
        r, w = os.pipe()
        p = self.start("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                       pass_fds=(w,))
        os.close(w)
        display = b""
        deadline = time.monotonic() + WAIT
        while not display.endswith(b"\n"):
            if time.monotonic() > deadline or p.poll() is not None:
                fail("Xvfb did not start: " + self.output_of("Xvfb"))
            chunk = os.read(r, 16)
            if not chunk:
                fail("Xvfb did not start: " + self.output_of("Xvfb"))
            display += chunk
        os.close(r)
        os.environ["DISPLAY"] = ":" + display.decode().strip()

    def spoken(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    def wait_spoken(self, what, matches, extra=None, seconds=WAIT):
        """Waits until a line after the last one taken matches; returns it."""
        deadline = time.monotonic() + seconds
        while True:
            lines = self.spoken()
            for i in range(self.read_upto, len(lines)):
                if matches(lines[i]):
                    self.read_upto = i + 1
                    return lines[i]
            if extra:
                extra()
            if time.monotonic() > deadline:
                fail("Orca never said %s; it said:\n  %s" % (what, "\n  ".join(lines[self.read_upto:])))
            self.check_alive()
            time.sleep(0.05)

    def check_alive(self):
        for name, p in self.procs:
            if p.poll() is not None:
                fail("%s ended (status %s): %s" % (name, p.returncode, self.output_of(name)))


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=True)


# ---- Reading the game's tree -----------------------------------------------

def atspi():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    return Atspi


def find_app(Atspi, name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == name:
            return app
    return None


def walk(node, found, depth=0):
    if node is None or depth > 12:
        return
    found.append(node)
    for i in range(node.get_child_count()):
        walk(node.get_child_at_index(i), found, depth + 1)


class Board:
    """What the game shows, as its accessibility tree tells it."""

    def __init__(self, Atspi, app, names):
        self.Atspi = Atspi
        self.disc = None
        self.divider = None
        self.operation = None
        nodes = []
        walk(app, nodes)
        for n in nodes:
            role, name = n.get_role(), n.get_name()
            if role == Atspi.Role.IMAGE and name == names["number"]:
                self.disc = n
            elif name == names["divider"] and role in (Atspi.Role.ENTRY, Atspi.Role.TEXT):
                self.divider = n
        if self.disc is None or self.divider is None:
            fail("the game's tree has no number disc or divider field: " +
                 ", ".join("%s %r" % (n.get_role_name(), n.get_name()) for n in nodes))

    @staticmethod
    def text_of(node):
        t = node.get_text_iface()
        return t.get_text(0, t.get_character_count()) if t else ""

    def round(self):
        """(number, divider) while a number is shown, else None."""
        if not self.disc.get_state_set().contains(self.Atspi.StateType.SHOWING):
            return None
        v = self.disc.get_value_iface()
        number = int(v.get_current_value()) if v else None
        divider = self.text_of(self.divider)
        if number is None or not divider:
            return None
        return number, int(divider)


# ---- The game ----------------------------------------------------------------

LANGUAGES = {
    "en": {
        "LANG": "C.UTF-8",
        "caption": "Quorbix2: Maths game for 2 players",
        "number": "Number", "divider": "Divider",
        "round": r"^(-?\d+), divider (\d+)$",
        "correct": "%s: correct, score %d", "wrong": "%s: wrong, score %d",
        "started": "Game started", "stopped": "Game stopped", "resumed": "Game resumed",
        "player1": "Player1", "player1label": "Player 1", "player2": "Player2", "player2label": "Player 2",
        "settings": "Settings", "time": "Max. time", "time5": "Max. time: 5 sec",
    },
    "de": {
        "LANG": "de_DE.UTF-8",
        "caption": "Quorbix2: Mathespiel für 2 Spieler",
        "number": "Zahl", "divider": "Teiler",
        "round": r"^(-?\d+), Teiler (\d+)$",
        "correct": "%s: richtig, Punkte %d", "wrong": "%s: falsch, Punkte %d",
        "started": "Spiel gestartet", "stopped": "Spiel angehalten", "resumed": "Spiel fortgesetzt",
        "player1": "Spieler1", "player1label": "Spieler 1", "player2": "Spieler2", "player2label": "Spieler 2",
        "settings": "Einstellungen", "time": "Max. Zeit", "time5": "Max. Zeit: 5 s",
    },
}


def main(game, lang):
    L = LANGUAGES[lang]
    s = Session()
    try:
        run(s, game, L)
    finally:
        s.stop()
        print("---- spoken ----")
        print("\n".join(s.spoken()))


def run(s, game, L):
    s.x_server()
    s.start("openbox", ["openbox", "--sm-disable"])
    env = dict(os.environ, LANG=L["LANG"], LANGUAGE="", LC_ALL="")
    s.start("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-l", "4", "-C",
                                  os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")], env=env)
    s.start("orca", ["orca"], env=env)
    s.wait_spoken("anything at start-up", lambda line: bool(line.strip()))

    s.start("game", [game], env=env)
    Atspi = atspi()
    deadline = time.monotonic() + WAIT
    app = None
    while app is None:
        app = find_app(Atspi, os.path.basename(game))
        if app is None:
            if time.monotonic() > deadline:
                fail("the game never appeared on the AT-SPI bus")
            s.check_alive()
            time.sleep(0.05)
    s.wait_spoken("the main window's caption", lambda line: L["caption"] in line)
    board = Board(Atspi, app, L)
    ...
    return board


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in LANGUAGES:
        fail("usage: orca_test.py GAME en|de")
    if not os.environ.get("QUORBIX_ORCA_INNER"):
        sys.exit(outer(sys.argv[1:]))
    main(sys.argv[1], sys.argv[2])
