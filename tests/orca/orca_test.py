#!/usr/bin/python3
"""Plays a short game through Debian's real Orca and checks what it said.

The run gets a process, mount and network namespace of its own, so that Orca
sees no other Orca of the same user (it refuses to start next to one) and
the X server finds no other display (its /tmp and its compiled keymaps are
private), and every process of the run ends with it. Inside, it has a home, runtime and configuration
folders of its own, a private D-Bus session with its AT-SPI bus, a virtual X server, openbox (without a
window manager the focus is lost after a message box and Orca goes silent),
speech-dispatcher with an output module that appends every text it is asked
to speak to a file, and Orca itself, unchanged. The game is driven by keys;
what the game drew is read from its accessibility tree while it plays, and
every wait is bounded.

    orca_test.py GAME LANGUAGE [ROW]    (LANGUAGE: en or de; ROW: play, the
                                         default, late, menus, altmenus or
                                         table)
    orca_test.py GAME LANGUAGE SECONDS NUMBERS [simple|addition|subtraction]
        measures instead how a blind player fares at a display time of 1,
        2 or 5 s over as many numbers
"""

import os
import re
import select
import shutil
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
# must be escaped, as the file format takes them as its own. Each line starts
# with the moment the text reached speech, in seconds since the epoch.
MODULE_CONF = """\
GenericExecuteSynth "echo $(date +%s.%N) \\'$DATA\\' >> {log}"
AddVoice "en" "MALE1" "en"
AddVoice "de" "MALE1" "de"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "de" "de" "utf-8"
"""


def isolated(argv):
    """Re-runs this script in namespaces of its own: its processes see only
    each other, its /tmp and its abstract sockets are its own."""
    for tool in ("unshare", "mount", "dbus-run-session", "Xvfb", "openbox", "speech-dispatcher", "orca", "xdotool"):
        if shutil.which(tool) is None:
            fail(tool + " is not installed (scripts/setup installs it)")
    if not os.access(argv[0], os.X_OK):
        fail("no game at " + argv[0])
    # A user other than root maps itself to root in a user namespace of its
    # own, where it may make the others.
    as_user = [] if os.geteuid() == 0 else ["--user", "--map-root-user"]
    env = dict(os.environ, QUORBIX_ORCA_STAGE="private")
    result = subprocess.run(["unshare"] + as_user + ["--pid", "--fork", "--mount-proc", "--mount", "--net", "--",
                                                     sys.executable, os.path.abspath(__file__)]
                            + [os.path.abspath(argv[0])] + argv[1:], env=env)
    return result.returncode


def private_tmp(keep):
    """Mounts a /tmp of its own over the shared one. A checkout or build of
    keep that lies in the shared /tmp (where a fresh clone for a test run
    often goes) stays where it is: its top folder there is bound into the new
    /tmp, reached through a descriptor opened before the old one was hidden."""
    tops = set()
    for path in keep:
        rel = os.path.relpath(os.path.realpath(path), "/tmp")
        if rel != "." and not rel.startswith(".."):
            tops.add(os.path.join("/tmp", rel.split(os.sep)[0]))
    held = [(top, os.open(top, os.O_RDONLY | os.O_DIRECTORY)) for top in sorted(tops)]
    subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=1777", "quorbix-orca", "/tmp"], check=True)
    for top, fd in held:
        os.mkdir(top)
        # As given: mount would otherwise resolve the link to the new /tmp.
        subprocess.run(["mount", "--no-canonicalize", "--bind", "/proc/%d/fd/%d" % (os.getpid(), fd), top], check=True)
        os.close(fd)


def outer(argv):
    """Sets up the folders and re-runs this script inside a private bus."""
    # The namespace's /tmp is its own: no other X server's sockets or locks.
    # So the X server takes the first display number, as the X servers of
    # other runs do: the keymaps it compiles, named after that number, go to
    # a folder of its own too.
    private_tmp([os.path.abspath(__file__), argv[0], os.getcwd()])
    if os.path.isdir("/var/lib/xkb"):
        subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=755", "quorbix-orca-xkb", "/var/lib/xkb"], check=True)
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
            "QUORBIX_ORCA_STAGE": "inner",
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
            ready, _, _ = select.select([r], [], [], 0.1)
            if time.monotonic() > deadline or p.poll() is not None:
                fail("Xvfb did not start: " + self.output_of("Xvfb"))
            if not ready:
                continue
            chunk = os.read(r, 16)
            if not chunk:
                fail("Xvfb did not start: " + self.output_of("Xvfb"))
            display += chunk
        os.close(r)
        os.environ["DISPLAY"] = ":" + display.decode().strip()

    def timed(self):
        """(moment, text) for each text Orca spoke: Orca hands the sentences
        of a text over one by one, each after the first starting with one
        blank; the text's moment is its first sentence's."""
        lines = []
        with open(self.log, encoding="utf-8", errors="replace") as f:
            for line in f:
                line = line.rstrip("\n")
                stamp, _, line = line.partition(" ")
                try:
                    moment = float(stamp)
                except ValueError:
                    continue  # a line still being written
                if line.startswith(" ") and not line.startswith("  ") and lines and lines[-1][1].endswith("."):
                    lines[-1] = (lines[-1][0], lines[-1][1] + line)
                else:
                    lines.append((moment, line))
        return lines

    def spoken(self):
        """One line for each text Orca spoke."""
        return [text for _, text in self.timed()]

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

    def end(self, name):
        """Ends one process of the run, as its user would."""
        for i, (n, p) in enumerate(self.procs):
            if n == name:
                p.terminate()
                p.wait(WAIT)
                del self.procs[i]
                return

    def answer(self, what, expected):
        """The next text after the last one taken, passing over the echo of
        keys (a key's name and a blank): the reader's answer to a key, which
        must be expected. A text's sentences reach the log one by one: a
        text that begins the expected one is waited on."""
        deadline = time.monotonic() + WAIT
        while True:
            lines = self.spoken()
            for i in range(self.read_upto, len(lines)):
                line = lines[i]
                if line.endswith(" ") or not line.strip():
                    continue
                if line.rstrip(". ") == expected or line.startswith(expected + " "):
                    self.read_upto = i + 1
                    return line
                if not expected.startswith(line.rstrip(". ")):
                    fail("after %s Orca said %r, not %r" % (what, line, expected))
                break
            if time.monotonic() > deadline:
                fail("Orca never answered %s" % what)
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
        Text = atspi().Text
        return Text.get_text(node, 0, Text.get_character_count(node))

    def round(self):
        """(number, divider) while a number is shown, else None."""
        if not self.disc.get_state_set().contains(self.Atspi.StateType.SHOWING):
            return None
        number = int(self.Atspi.Value.get_current_value(self.disc))
        divider = self.text_of(self.divider)
        if number is None or not divider:
            return None
        return number, int(divider)


# ---- How long speech takes ----------------------------------------------------

# Orca's default rate, as a model: every word takes this long, a number as
# many words as it is spoken with.
SECONDS_A_WORD = 0.35
# A number must be heard whole this long before it disappears; the number
# reaches speech within this of being shown (36 ms was the slowest seen).
LEFT_OVER = 0.5
TO_SPEECH = 0.1
SHOWN = 2.0  # the display time the game is played at


def english_words(n):
    """How many words n is said with: 87 "eighty seven", 115 "one hundred
    fifteen"."""
    if n < 0:
        return 1 + english_words(-n)
    if n >= 1000:
        return english_words(n // 1000) + 1 + (english_words(n % 1000) if n % 1000 else 0)
    if n >= 100:
        return 2 + (english_words(n % 100) if n % 100 else 0)
    return 1 if n <= 20 or n % 10 == 0 else 2


def german_words(n):
    """German writes a number below a million as one word
    ("siebenundachtzig"), said as one."""
    return 1 + (n < 0)


def words(text, number_words):
    count = 0
    for word in re.findall(r"-?\d+|[^\W\d_]+", text):
        count += number_words(int(word)) if re.match(r"-?\d", word) else 1
    return count


# ---- The game ----------------------------------------------------------------

LANGUAGES = {
    "en": {
        "LANG": "C.UTF-8",
        "caption": "Quorbix2: Maths game for 2 players",
        "number": "Number", "divider": "Divider",
        "round": r"^(-?\d+), (?:divider )?(\d+)\.?$", "full": "%d, divider %d", "none": "No number shown",
        "operation": r"^(-?\d+), (?:divider )?(\d+), (plus|minus) (\d+)\.?$",
        "correct": "%s correct", "wrong": "%s wrong", "score": ", score %d", "then": ". ",
        "keys": "Player keys", "key1": "Answer key of Player1", "restart": "Restart", "started": "Game started", "stopped": "Game stopped", "resumed": "Game resumed",
        "player1": "Player1", "player1label": "Player 1", "player2": "Player2", "player2label": "Player 2",
        "game": "Game", "simple": "Simple game", "newsimple": "New simple game", "settings": "Settings", "time": "Max. time", "time1": "1 sec", "time2item": "2 sec",
        "time2": "Max. time: 2 sec", "nmax": "Max. number", "divmax": "Max. divider", "invalid": "Invalid settings",
        "reset": "Max. divider: 20. Max. number: 100", "words": english_words,
        "helpitem": "Help", "about": "About", "helpcaption": "Maths game: Quorbix", "helptext": "Help text",
        "heading": 'Menu item "Game"', "start": "Start",
        "table": "Score table", "correct_row": "Correct", "false_row": "False",
    },
    "de": {
        "LANG": "de_DE.UTF-8",
        "caption": "Quorbix2: Mathespiel für 2 Spieler",
        "number": "Zahl", "divider": "Teiler",
        "round": r"^(-?\d+), (?:Teiler )?(\d+)\.?$", "full": "%d, Teiler %d", "none": "Gerade keine Zahl",
        "operation": r"^(-?\d+), (?:Teiler )?(\d+), (plus|minus) (\d+)\.?$",
        "correct": "%s richtig", "wrong": "%s falsch", "score": ", Punkte %d", "then": ", ",
        "keys": "Spielertasten", "key1": "Antworttaste von Spieler1", "restart": "Weiter", "started": "Spiel gestartet", "stopped": "Spiel angehalten", "resumed": "Spiel fortgesetzt",
        "player1": "Spieler1", "player1label": "Spieler 1", "player2": "Spieler2", "player2label": "Spieler 2",
        "game": "Spiel", "simple": "Einfaches Spiel", "newsimple": "Neues einfaches Spiel", "settings": "Einstellungen", "time": "Anzeigedauer",
        "time1": "1 Sekunde", "time2item": "2 Sekunden", "time2": "Anzeigedauer: 2 Sekunden",
        "nmax": "Größte Zahl", "divmax": "Größter Teiler", "invalid": "Ungültige Einstellungen",
        "reset": "Größter Teiler: 20, Größte Zahl: 100", "words": german_words,
        "helpitem": "Hilfe", "about": "Über", "helpcaption": "Mathespiel: Quorbix", "helptext": "Hilfetext",
        # The heading as a reader gets it: its „…“ handed over as “…”.
        "heading": "Menü “Spiel”", "start": "Start",
        "table": "Punktetabelle", "correct_row": "Richtig", "false_row": "Falsch",
    },
}


def main(game, lang, row="play", blind=None):
    L = LANGUAGES[lang]
    s = Session()
    try:
        if blind:
            play_blind(s, game, L, *blind)
        else:
            ROWS[row](s, game, L)
    finally:
        s.stop()
        print("---- spoken ----")
        print("\n".join(s.spoken()))


def desktop(s, L):
    """The X server, its window manager and speech; returns the
    environment for Orca and the game."""
    s.x_server()
    s.start("openbox", ["openbox", "--sm-disable"])
    env = dict(os.environ, LANG=L["LANG"], LANGUAGE="", LC_ALL="")
    s.start("speech-dispatcher", ["speech-dispatcher", "-s", "-t", "0", "-C",
                                  os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")], env=env)
    return env


def start_orca(s, env, name="orca"):
    s.start(name, ["orca"], env=env)
    s.wait_spoken("anything at start-up", lambda line: bool(line.strip()))


def game_on_bus(s, game):
    """The game's application on the AT-SPI bus, once it is there."""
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
    return Atspi, app


def start_game(s, game, L):
    """The session's servers, Orca and the game; returns the game's board."""
    env = desktop(s, L)
    start_orca(s, env)
    s.start("game", [game], env=env)
    Atspi, app = game_on_bus(s, game)
    s.wait_spoken("the main window's caption", lambda line: L["caption"] in line)
    return Board(Atspi, app, L)


def play_blind(s, game, L, time_item, numbers, kind="simple"):
    """A measurement, not a test: a blind player who hears each number and,
    when its words end, presses his key if it is a solution. Counts the
    numbers heard whole before the next message (and of those, before the
    number went), and the answers that landed on the number heard (the game
    showed it when the key went down)."""
    board = start_game(s, game, L)
    key("F10")
    s.wait_spoken("the menu bar", lambda l: L["game"] in l)
    key("Down")
    key("Right")
    for _ in range(3):
        key("Down")
    s.wait_spoken("the Max. time item", lambda l: L["time"] in l)
    key("Right")
    for _ in range({"1": 0, "2": 1, "5": 2}[time_item]):
        key("Down")
    key("Return")
    s.wait_spoken("the display time confirmed", lambda l: L["time"] + ":" in l)
    # Settings take effect with the next game.
    key("F10")
    s.wait_spoken("the menu bar", lambda l: L["game"] in l)
    key("Down")
    s.wait_spoken("the Game menu", lambda l: L["simple"] in l)
    for _ in range(GAME_KINDS.index(kind)):
        key("Down")
    key("Return")
    s.wait_spoken("the new game", lambda l: l.startswith(L["newsimple"].split()[0] + " "))
    pattern = re.compile(L["round"] if kind == "simple" else L["operation"])
    key("space")
    heard = in_time = answered = landed = 0
    shown_for = float(time_item)
    for _ in range(numbers):
        line = s.wait_spoken("a number", lambda l: pattern.search(number_part(l, pattern, L["then"])[0]) is not None)
        first = number_part(line, pattern, L["then"])[0]
        m = pattern.search(first)
        number, divider = int(m.group(1)), int(m.group(2))
        if kind != "simple":
            operation = int(m.group(4))
            number += operation if kind == "addition" else -operation
        moment = s.timed()[s.read_upto - 1][0]
        end = moment + words(first, L["words"]) * SECONDS_A_WORD
        while time.time() < end:
            time.sleep(0.005)
        if any(moment < t < end for t, _ in s.timed()):
            continue  # cut short by the next message: not heard
        heard += 1
        # Reached speech a few ms after it showed: gone by then at the latest.
        if end <= moment + shown_for:
            in_time += 1
        if number % divider == 0:
            answered += 1
            shown = board.round()
            key("y")
            if shown == (int(m.group(1)), divider):
                landed += 1
    print("BLIND: %s game, Max. time %s s: %d of %d numbers heard whole before the next message, %d of them before the"
          " number went; %d of %d answers landed on the number heard"
          % (kind, time_item, heard, numbers, in_time, landed, answered), flush=True)


GAME_KINDS = ("simple", "addition", "subtraction")


def number_part(line, pattern, then):
    """Splits a message into the number's words and what follows them: the
    shortest start of it, up to a joiner of two messages, that is a number."""
    cut = line.find(then)
    while cut >= 0 and not pattern.search(line[:cut]):
        cut = line.find(then, cut + len(then))
    return (line, "") if cut < 0 else (line[:cut], line[cut + len(then):])


def collapsed(rounds):
    """The rounds without repeats: the tree can't tell a number drawn twice
    in a row (as after an answer, with no pause between) from one."""
    return [r for i, r in enumerate(rounds) if i == 0 or rounds[i - 1] != r]


def run(s, game, L):
    board = start_game(s, game, L)
    seen = []

    def watch():
        r = board.round()
        if r is not None and (not seen or seen[-1] != r):
            seen.append(r)

    def said(what, text):
        return s.wait_spoken(what, lambda line: text in line, watch)

    # The display time, chosen from the keyboard: F10 goes to the menu bar,
    # Down opens the Game menu, Right the Settings menu, whose fourth item
    # is Max. time.
    key("F10")
    said("the menu bar", L["game"])
    key("Down")
    said("the Game menu", L["simple"])
    key("Right")
    for _ in range(3):
        key("Down")
    said("the Max. time item", L["time"])
    key("Right")
    said("the first time", L["time1"])
    key("Down")
    said("the two seconds", L["time2item"])
    key("Return")
    said("the display time confirmed", L["time2"])
    # Settings take effect with the next game.
    key("F10")
    said("the menu bar", L["game"])
    key("Down")
    said("the Game menu", L["simple"])
    key("Return")
    said("the new game", L["newsimple"])

    rounds = []
    pattern = re.compile(L["round"])

    def next_round(what, after=None):
        """Waits for a number; checks what follows it in the same message,
        that the number's words end in time, and waits until they have."""
        line = s.wait_spoken(what, lambda l: pattern.search(number_part(l, pattern, L["then"])[0]) is not None, watch)
        # Orca hands the message over a sentence at a time: what follows the
        # number may reach the log a little later.
        index = s.read_upto - 1
        deadline = time.monotonic() + WAIT
        while after is not None and after not in line and time.monotonic() < deadline:
            watch()
            time.sleep(0.02)
            line = s.spoken()[index]
        parts = number_part(line, pattern, L["then"])
        m = pattern.search(parts[0])
        rounds.append((int(m.group(1)), int(m.group(2))))
        if after is not None and after not in parts[1]:
            fail("Orca said %r, without %r after the number" % (line, after))
        moment = s.timed()[index][0]
        length = words(parts[0], L["words"]) * SECONDS_A_WORD
        if length > SHOWN - LEFT_OVER - TO_SPEECH:
            fail("Orca said %r: %.2f s of speech for a number shown %.1f s" % (parts[0], length, SHOWN))
        timings.append(length)
        # A blind player answers once the number is heard; nothing else may
        # have cut it short meanwhile.
        while time.time() < moment + length:
            watch()
            time.sleep(0.02)
        later = [text for t, text in s.timed() if moment < t < moment + length]
        if later:
            fail("Orca cut %r short with %r" % (line, later))
        return line

    scores = {1: 0, 2: 0}
    timings = []

    def verdict(player, name):
        number, divider = seen[-1]
        right = number % divider == 0
        before = scores[player]
        scores[player] += 1 if right else -1
        text = L["correct" if right else "wrong"] % name
        if (before > 0) != (scores[player] > 0) or (before < 0) != (scores[player] < 0):
            text += L["score"] % scores[player]
        return text

    key("space")
    next_round("the first number, after the start", L["started"])
    watch()
    for player, answer_key, name in ((1, "y", L["player1"]), (2, "m", L["player2"]), (1, "y", L["player1"])):
        expected = verdict(player, name)
        key(answer_key)
        next_round("player %d's verdict after the next number" % player, expected)
        watch()
    # The number again, as it shows, in full.
    key("F5")
    shown = board.round()
    line = s.wait_spoken("the number again", lambda l: L["full"] % seen[-1] in l or L["none"] in l, watch)
    if shown is not None and L["full"] % shown not in line:
        fail("F5 said %r while %s showed" % (line, shown))
    key("space")
    said("the game stopped", L["stopped"])
    if collapsed(rounds) != seen[:len(collapsed(rounds))]:
        fail("Orca said the numbers %s; the game showed %s" % (rounds, seen))
    key("F5")
    shown = board.round()
    expected = L["full"] % shown if shown is not None else L["none"]
    said("the number again, or that none shows, after the stop", expected)

    # Tab goes on from the start button to the name fields: Orca reads the
    # name typed in, then the field's label.
    for label, name in ((L["player1label"], L["player1"]), (L["player2label"], L["player2"])):
        first = s.read_upto
        key("Tab")
        s.wait_spoken("the name field " + label, lambda l: l.startswith(label + " "))
        if name not in s.spoken()[first:s.read_upto]:
            fail("Orca read the field %s without the name %s" % (label, name))
    # Back to the start button, which now resumes the game.
    key("shift+Tab")
    key("shift+Tab")
    s.wait_spoken("the start button", lambda l: L["restart"] in l, watch)
    key("space")
    next_round("the next number, after resuming", L["resumed"])
    key("space")
    said("the game stopped again", L["stopped"])
    if collapsed(rounds) != seen[:len(collapsed(rounds))]:
        fail("Orca said the numbers %s; the game showed %s" % (rounds, seen))

    # A maximum number of 100 with a maximum divider of 50: the warning,
    # then both settings confirmed, the divider's first. Orca reads the
    # Settings menu's items once Down or Up went to one.
    def settings_item(down):
        key("F10")
        said("the menu bar", L["game"])
        key("Down")
        said("the Game menu", L["simple"])
        key("Right")
        key("Down")
        said("the Max. divider item", L["divmax"])
        if not down:
            key("Up")
            said("the Max. number item", L["nmax"])
        key("Right")

    settings_item(False)
    said("the 100 item", "100")
    key("Down")
    said("the 1000 item", "1000")
    key("Return")
    said("the maximum number confirmed", L["nmax"] + ": 1000")
    settings_item(True)
    said("the 10 item", "10")
    key("Down", "Down")
    said("the 50 item", "50")
    key("Return")
    said("the maximum divider confirmed", L["divmax"] + ": 50")
    settings_item(False)
    said("the 100 item", "100")
    key("Return")
    said("the warning", L["invalid"])
    key("Return")
    line = said("both settings confirmed", L["reset"])
    moment = s.timed()[s.read_upto - 1][0]
    length = words(line, L["words"]) * SECONDS_A_WORD
    deadline = time.monotonic() + WAIT
    while time.time() < moment + length and time.monotonic() < deadline:
        time.sleep(0.02)
    later = [text for t, text in s.timed() if moment < t < moment + length]
    if later:
        fail("Orca cut %r short with %r" % (line, later))

    # The keys dialog, Settings' last item, opens on player 1's key, read
    # as his answer key; Escape leaves it. Up opens the menu on its first
    # item, and once more goes round to the last.
    key("F10")
    said("the menu bar", L["game"])
    key("Right")
    said("the Settings menu", L["settings"])
    key("Up")
    said("the first setting", L["nmax"])
    key("Up")
    said("the keys item", L["keys"])
    key("Return")
    said("player 1's key field", L["key1"])
    key("Escape")
    said("the main window again", L["caption"])

    # The help, the first item of the third menu; Tab goes on from its
    # Close button to the text. The caret goes down line by line to the
    # first heading: the line under it is passed over in silence, not read
    # as its signs counted ("16 equals characters"). The focus comes back
    # to the start button only after the window: a menu opened before
    # would close again.
    said("the start button again", L["restart"])
    key("F10")
    said("the menu bar", L["game"])
    # Left from the first menu goes round to the last, the help's.
    key("Left")
    said("the Help menu", L["helpitem"])
    key("Down")
    said("the help item", L["helpitem"])
    key("Return")
    said("the help window", L["helpcaption"])
    key("Tab")
    said("the help text", L["helptext"])
    # Orca reads the caret's line as the text gets the focus; taken here, so
    # that every line read below answers one Down.
    s.wait_spoken("the help's first line, with the focus", lambda l: "Quorbix2" in l)
    for _ in range(40):
        key("Down")
        line = s.wait_spoken("a line of the help text", lambda l: bool(l.strip()))
        if L["heading"] in line:
            break
    else:
        fail("the caret never reached the heading %r" % L["heading"])
    key("Down")
    # Handed over as the blanks it reads as, which say nothing.
    line = s.wait_spoken("the line under the heading", lambda l: True)
    if re.search(r"\d|=|-", line):
        fail("Orca read the heading's underline as %r" % line)
    key("Escape")
    said("the main window after the help", L["caption"])
    print("PASS: %d numbers spoken as drawn: %s; each number's words %.2f-%.2f s at %.1f s shown"
          % (len(rounds), rounds, min(timings), max(timings), SHOWN))


def late(s, game, L):
    """Orca started after the game, ended, and started again: the game
    speaks from the moment Orca runs, and its controls only a reader needs
    go with Orca."""
    env = desktop(s, L)
    s.start("game", [game], env=env)
    deadline = time.monotonic() + WAIT
    while subprocess.run(["xdotool", "search", "--name", L["caption"]],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
        if time.monotonic() > deadline:
            fail("the game's window never showed: " + s.output_of("game"))
        s.check_alive()
        time.sleep(0.05)
    start_orca(s, env)
    s.wait_spoken("the game's window, once Orca runs", lambda line: L["caption"] in line)
    Atspi, app = game_on_bus(s, game)
    board = Board(Atspi, app, L)
    pattern = re.compile(L["round"])

    def round_said(what, before):
        seen = []

        def watch():
            r = board.round()
            if r is not None and (not seen or seen[-1] != r):
                seen.append(r)

        line = s.wait_spoken(what, lambda l: pattern.search(number_part(l, pattern, L["then"])[0]) is not None, watch)
        watch()
        m = pattern.search(number_part(line, pattern, L["then"])[0])
        if before not in line:
            fail("Orca said %r, without %r before the number" % (line, before))
        if (int(m.group(1)), int(m.group(2))) not in seen:
            fail("Orca said %r; the game showed %s" % (line, seen))

    key("space")
    round_said("the first number, with Orca started after the game", L["started"])
    key("space")
    s.wait_spoken("the game stopped", lambda line: L["stopped"] in line)

    nodes = []
    walk(app, nodes)
    button = next(n for n in nodes if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == L["restart"])
    name1 = next(n for n in nodes if n.get_name() == L["player1label"] and n.get_role() in (Atspi.Role.ENTRY,
                                                                                            Atspi.Role.TEXT))

    def after_tab():
        """Presses Tab and then Space, and tells where the Tab went by what
        the Space did: pressed the start button ("button") or typed a blank
        into the first name ("name"). Each is undone."""
        caption = button.get_name()
        key("Tab", "space")
        deadline = time.monotonic() + WAIT
        while True:
            if button.get_name() != caption:
                key("space")
                while button.get_name() != caption:
                    if time.monotonic() > deadline:
                        fail("the start button stayed %r" % button.get_name())
                    time.sleep(0.05)
                return "button"
            if Board.text_of(name1) != L["player1"]:
                key("ctrl+z", "shift+Tab")
                while Board.text_of(name1) != L["player1"]:
                    if time.monotonic() > deadline:
                        fail("the first name stayed %r" % Board.text_of(name1))
                    time.sleep(0.05)
                return "name"
            if time.monotonic() > deadline:
                fail("neither Tab nor Space reached the game")
            s.check_alive()
            time.sleep(0.05)

    def tab_goes_to(where, what):
        deadline = time.monotonic() + WAIT
        while after_tab() != where:
            if time.monotonic() > deadline:
                fail("Tab never went to the %s %s" % (where, what))

    # Orca ended: Tab stays on the start button, as for a sighted player.
    s.end("orca")
    tab_goes_to("button", "once Orca ended")
    # Started again: Tab reaches the name fields again, and the game speaks.
    # Orca echoes a key as the game takes it: the focus is asked after that.
    start_orca(s, env, "orca again")
    s.wait_spoken("the focus, once Orca is ready", lambda l: L["restart"] in l)
    deadline = time.monotonic() + WAIT
    while True:
        key("Tab")
        s.wait_spoken("the Tab key", lambda l: l.lower().startswith("tab"))
        if name1.get_state_set().contains(Atspi.StateType.FOCUSED):
            break
        if time.monotonic() > deadline:
            fail("Tab never reached the first name once Orca started again")
    s.wait_spoken("the first name field", lambda l: l.startswith(L["player1label"] + " "))
    key("shift+Tab")
    s.wait_spoken("the start button", lambda l: L["restart"] in l)
    key("space")
    round_said("the next number, with Orca started again", L["resumed"])
    print("PASS: spoken with Orca started after the game and started again")


def menus(s, game, L, into="F10"):
    """The menus walked from F10 (or Alt alone) with the arrows, both ways
    round: each key is answered by the menu or the item it reached, nothing
    else."""
    env = desktop(s, L)
    start_orca(s, env)
    s.start("game", [game], env=env)
    game_on_bus(s, game)
    s.wait_spoken("the main window's caption", lambda line: L["caption"] in line)
    s.wait_spoken("the start button", lambda line: line.startswith(L["start"] + " "))
    for k, expected in ((into, L["game"]), ("Right", L["settings"]), ("Down", L["nmax"]), ("Left", L["simple"]),
                        ("Left", L["helpitem"]), ("Right", L["simple"]), ("Escape", L["game"]),
                        ("Escape", L["start"])):
        key(k)
        s.answer(k, expected)
    print("PASS: the menus walked from %s said as reached" % into)


def table(s, game, L):
    """The score table reached by Tab after a round: entered on the first
    player's first count, each count read with its player and row."""
    env = desktop(s, L)
    start_orca(s, env)
    s.start("game", [game], env=env)
    game_on_bus(s, game)
    s.wait_spoken("the main window's caption", lambda line: L["caption"] in line)
    key("space")
    s.wait_spoken("the game started", lambda line: L["started"] in line)
    # An answer of each player fills in the counts.
    key("y", "m")
    verdicts = (L["correct"] % L["player2"], L["wrong"] % L["player2"])
    s.wait_spoken("the second player's verdict", lambda line: any(v in line for v in verdicts))
    key("space")
    s.wait_spoken("the game stopped", lambda line: L["stopped"] in line)
    for _ in range(5):
        key("Tab")
    s.wait_spoken("the score table", lambda line: line.startswith(L["table"]))

    def cell(player, row):
        return re.compile(r"^%s, %s: -?\d+\.?$" % (re.escape(player), re.escape(row)))

    first = cell(L["player1"], L["correct_row"])
    second = cell(L["player2"], L["correct_row"])
    s.wait_spoken("the first count, as the table is entered", lambda line: first.match(line) is not None)
    # Orca reads the whole row the focus comes to, this one's to its end.
    s.wait_spoken("the rest of the first row", lambda line: second.match(line) is not None)
    # Right stays in the row: the count alone, with its player and row.
    key("Right")
    s.wait_spoken("the second player's count", lambda line: second.match(line) is not None)
    key("Down")
    below = cell(L["player2"], L["false_row"])
    s.wait_spoken("the count below", lambda line: below.match(line) is not None)
    print("PASS: the score table entered on its first count, each read with its player and row")


ROWS = {"play": run, "late": late, "menus": menus, "altmenus": lambda s, game, L: menus(s, game, L, "alt"),
        "table": table}


if __name__ == "__main__":
    blind = len(sys.argv) in (5, 6)
    if (len(sys.argv) not in (3, 4, 5, 6) or sys.argv[2] not in LANGUAGES
            or len(sys.argv) == 4 and sys.argv[3] not in ROWS or sys.argv[5:] and sys.argv[5] not in GAME_KINDS):
        fail("usage: orca_test.py GAME en|de [%s | SECONDS NUMBERS [simple|addition|subtraction]]" % "|".join(ROWS))
    stage = os.environ.get("QUORBIX_ORCA_STAGE")
    if stage is None:
        sys.exit(isolated(sys.argv[1:]))
    if stage == "private":
        sys.exit(outer(sys.argv[1:]))
    main(sys.argv[1], sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else "play",
         (sys.argv[3], int(sys.argv[4])) + tuple(sys.argv[5:]) if blind else None)
