#!/usr/bin/env python3
"""Turns the result files of bench/run into one table (Markdown) on stdout and
in the report file. Every figure is the median over the runs of a program."""

import argparse
import datetime
import json
import math
import pathlib
import statistics
import sys


def read_values(path):
    values = {}
    try:
        for line in path.read_text().splitlines():
            key, _, text = line.partition("=")
            try:
                values[key.strip()] = float(text)
            except ValueError:
                pass
    except FileNotFoundError:
        pass
    return values


def collect(results, pattern, key):
    found = []
    for path in sorted(results.glob(pattern)):
        # Only the parsed files end in their run number; .raw and .err sit beside them.
        if not path.name.rsplit(".", 1)[-1].isdigit():
            continue
        value = read_values(path).get(key)
        if value is not None and not math.isnan(value):
            found.append(value)
    return found


def median(values):
    return statistics.median(values) if values else None


def fmt(value, unit, digits):
    if value is None:
        return "—"
    return f"{value:.{digits}f} {unit}".strip()


def quartiles(values):
    """First and third quartile, by the same rule as the median."""
    if len(values) < 2:
        return None
    q1, _, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q3


def fmt_spread(values, unit, digits):
    """Median with its interquartile range, for figures taken over many rounds."""
    m = median(values)
    if m is None:
        return "—"
    q = quartiles(values)
    if q is None:
        return fmt(m, unit, digits)
    return f"{m:.{digits}f} {unit} (IQR {q[0]:.{digits}f}–{q[1]:.{digits}f})"


class Table:
    def __init__(self):
        self.rows = []
        self.missed = []

    def add(self, figure, game, base, unit, digits, target, check, ratio=True, game_text=None, spread=False):
        """check(game, base) returns True (pass), False (miss) or None (info)."""
        g = median(game) if game is not None else None
        b = median(base) if base is not None else None
        show = (lambda values, v: fmt_spread(values, unit, digits)) if spread else \
               (lambda values, v: fmt(v, unit, digits))
        if ratio and g is not None and b not in (None, 0):
            ratio_text = f"{g / b:.3f}"
        else:
            ratio_text = "—"
        if game_text is not None:
            result = "SKIP"
        elif g is None:
            result = "NO DATA" if check is not None else "—"
        elif check is None:
            result = "info"
        else:
            result = "PASS" if check(g, b) else "MISS"
        if result in ("MISS", "NO DATA"):
            self.missed.append(figure)
        self.rows.append((figure, game_text or show(game or [], g), show(base or [], b),
                          ratio_text, target, result))

    def markdown(self):
        head = ("figure", "game", "baseline", "ratio", "target", "result")
        lines = ["| " + " | ".join(head) + " |", "|" + "|".join("---" for _ in head) + "|"]
        lines += ["| " + " | ".join(row) + " |" for row in self.rows]
        return "\n".join(lines)


def ratio_at_most(limit):
    return lambda g, b: b is not None and b > 0 and g <= limit * b


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--results", type=pathlib.Path, required=True)
    parser.add_argument("--seconds", type=int, required=True)
    parser.add_argument("--runs", type=int, required=True)
    parser.add_argument("--keys", type=int, required=True)
    parser.add_argument("--rounds", type=int, required=True)
    parser.add_argument("--idle-cpus", default="1")
    parser.add_argument("--idle-wait", default="1")
    parser.add_argument("--game-note", default="")
    parser.add_argument("--report", type=pathlib.Path)
    parser.add_argument("--load", default="?")
    args = parser.parse_args()

    results = args.results
    have_game = not args.game_note
    skip = None if have_game else "skipped"
    s = args.seconds
    table = Table()

    def game(pattern, key):
        return collect(results, pattern.format(p="game"), key) if have_game else None

    def base(pattern, key):
        return collect(results, pattern.format(p="baseline"), key)

    # Offscreen there is no window system to hand a frame to, so the fixed
    # cost both programs share is smaller and the ratio is allowed more.
    startup_limits = {"offscreen": (1.25, 1.45), "xcb": (1.15, 1.50)}
    for platform, label in (("offscreen", "offscreen"), ("xcb", "xcb on Xvfb")):
        pattern = "startup.{p}." + platform + ".*"
        limit = startup_limits[platform][0]
        table.add(f"start-up to first painted frame, {label}", game(pattern, "startup_ms"),
                  base(pattern, "startup_ms"), "ms", 1, f"≤ {limit:.2f} × baseline", ratio_at_most(limit),
                  game_text=skip, spread=True)
    for platform, label in (("offscreen", "offscreen"), ("xcb", "xcb on Xvfb")):
        pattern = "instructions.{p}." + platform + ".*"
        limit = startup_limits[platform][1]
        g = game(pattern, "instructions")
        b = base(pattern, "instructions")
        table.add(f"instructions to first frame (callgrind), {label}", g and [v / 1e6 for v in g],
                  [v / 1e6 for v in b], "M", 1, f"≤ {limit:.2f} × baseline", ratio_at_most(limit),
                  game_text=skip)
    for platform, label in (("offscreen", "offscreen"), ("xcb", "xcb on Xvfb")):
        pattern = "startup.{p}." + platform + ".*"
        g = game(pattern, "hwm_start_kb")
        b = base(pattern, "hwm_start_kb")
        table.add(f"peak RSS after start-up, {label}", g and [v / 1024 for v in g],
                  [v / 1024 for v in b], "MiB", 1, "≤ 1.10 × baseline", ratio_at_most(1.10),
                  game_text=skip)
    g = game("run.{p}.*", "hwm_end_kb")
    b = base("run.{p}.*", "hwm_end_kb")
    table.add(f"peak RSS after {s} s of play / of ticking", g and [v / 1024 for v in g],
              [v / 1024 for v in b], "MiB", 1, "≤ 1.10 × baseline", ratio_at_most(1.10), game_text=skip)

    def cpu(program):
        if program == "game" and not have_game:
            return None
        values = []
        for path in sorted(results.glob(f"run.{program}.*")):
            v = read_values(path)
            if "cpu_ms" in v and v.get("elapsed_ms", 0) > 0:
                values.append(v["cpu_ms"] * s * 1000.0 / v["elapsed_ms"])
        return values

    table.add(f"CPU time (utime+stime) over {s} s, animation on / ticking", cpu("game"), cpu("baseline"),
              "ms", 1, "≤ 1.25 × baseline", ratio_at_most(1.25), game_text=skip)

    intervals = median(collect(results, "run.*", "intervals"))
    n = f"{int(intervals)}" if intervals else "?"
    table.add(f"tick interval, mean ({n} intervals a run)", game("run.{p}.*", "tick_mean_ms"),
              base("run.{p}.*", "tick_mean_ms"), "ms", 3, "100 ± 0.1 ms",
              lambda g, b: abs(g - 100.0) <= 0.1, ratio=False, game_text=skip)
    table.add("tick interval, standard deviation", game("run.{p}.*", "tick_sd_ms"),
              base("run.{p}.*", "tick_sd_ms"), "ms", 3, "", None, ratio=False, game_text=skip)
    table.add("tick interval, largest error", game("run.{p}.*", "tick_maxerr_ms"),
              base("run.{p}.*", "tick_maxerr_ms"), "ms", 3, "≤ 2 ms", lambda g, b: g <= 2.0,
              ratio=False, game_text=skip)
    drift_target = "≤ 5 ms over 60 s" + ("" if s == 60 else f" (run: {s} s)")
    table.add(f"clock drift against steady_clock over {s} s", game("run.{p}.*", "drift_ms"),
              base("run.{p}.*", "drift_ms"), "ms", 3, drift_target, lambda g, b: abs(g) <= 5.0,
              ratio=False, game_text=skip)

    not_shown = sum(collect(results, "keys.game.*", "keys_not_shown")) if have_game else 0
    key_check = (lambda g, b: g <= 1.0 and not_shown == 0)
    table.add("key → six score cells set, p50", game("keys.{p}.*", "key_p50_ms"),
              base("keys.{p}.*", "key_p50_ms"), "ms", 3, "", None, game_text=skip)
    table.add("key → six score cells set, p99", game("keys.{p}.*", "key_p99_ms"),
              base("keys.{p}.*", "key_p99_ms"), "ms", 3, "≤ 1 ms", key_check, game_text=skip)
    table.add("key → score grid repainted, p50", game("keys.{p}.*", "key_paint_p50_ms"),
              base("keys.{p}.*", "key_paint_p50_ms"), "ms", 3, "", None, game_text=skip)
    table.add("key → score grid repainted, p99", game("keys.{p}.*", "key_paint_p99_ms"),
              base("keys.{p}.*", "key_paint_p99_ms"), "ms", 3, "", None, game_text=skip)

    engine_rows = [
        ("BM_DrawRoundTypical", "engine: DrawRound, simple, 100 / 10"),
        ("BM_DrawRoundWorst", "engine: DrawRound, subtraction, 1000 / 100, 7 exclusions"),
        ("BM_DrawRoundNoMatch", "engine: DrawRound, 2 / 2: 2 rounds in 3 try all 1001 numbers"),
        ("BM_NewGameTypical", "engine: NewGame"),
        ("BM_NewGameAllExclusions", "engine: NewGame, 7 exclusions"),
        ("BM_TickSteady/animate:1", "engine: tick, steady play, animation on"),
        ("BM_TickSteady/animate:0", "engine: tick, steady play, animation off"),
        ("BM_TickShowStep", "engine: tick, one animation step"),
    ]
    engine = {}
    try:
        data = json.loads((results / "engine.json").read_text())
        scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
        for b in data.get("benchmarks", []):
            if b.get("aggregate_name") == "median":
                engine[b["run_name"]] = b["real_time"] * scale[b.get("time_unit", "ns")]
    except (FileNotFoundError, json.JSONDecodeError, KeyError):
        pass
    for name, label in engine_rows:
        value = engine.get(name)
        table.rows.append((label, fmt(value, "ns", 1), "one tick: 100 ms",
                           f"{value / 1e8:.1e}" if value is not None else "—", "", "info"))

    rounds = []
    try:
        for line in (results / "rounds").read_text().splitlines():
            fields = line.split()
            if len(fields) == 4:
                rounds.append((float(fields[1]), float(fields[2]), fields[3] == "1"))
    except FileNotFoundError:
        pass
    idle_rounds = sum(1 for r in rounds if r[2])
    busy_median = median([r[0] for r in rounds])

    date = datetime.date.today().isoformat()
    settings = [f"BENCH_SECONDS={s}"] if s != 60 else []
    settings += [f"BENCH_RUNS={args.runs}"] if args.runs != 10 else []
    settings += [f"BENCH_ROUNDS={args.rounds}"] if args.rounds != 101 else []
    command = " ".join(settings + ["bench/run"])
    heading = (f"{date}, `{command}`: start-up medians of {args.rounds - 1} rounds (one more dropped), "
               f"the rest medians of {args.runs} runs of each program ({args.keys} keys a key-latency run); "
               f"{idle_rounds} of {len(rounds)} rounds started with less than {args.idle_cpus} CPU of other "
               f"work, the rest after waiting {args.idle_wait} s"
               + (f" (median at the start of a round: {busy_median:.2f} CPUs busy)" if busy_median is not None else "")
               + f"; load average before / after: {args.load}.")
    notes = [
        "- baseline: bench/baseline, a QMainWindow with a menu, a button and a label that a",
        "  100 ms QTimer counts up, its client area the game's 609 x 487 pixels.",
        "- start-up: bench_launch execs the program with the steady-clock time in the",
        "  environment; the program's own main() (app/main.cpp for the game) runs",
        "  unchanged, and a probe hooked into QCoreApplication's construction stamps the",
        "  end of the first paint of the main window. Serial, in rounds of one run of each",
        "  program on each platform, in random order within the round; the first round is",
        "  dropped, and each round waits (bounded) for other work on the machine to stop.",
        "  Median and interquartile range over the rounds; the ratio is that of the medians.",
        "  Polling the real binary's window from outside (xdotool --sync) sleeps between",
        "  searches, too coarse for tens of milliseconds.",
        "- instructions: callgrind's count of instructions executed by the program itself",
        "  (not by helpers it forks) from exec to the same first-frame stamp; one run each.",
        "- peak RSS: VmHWM of /proc/self/status at the first frame and at the end of play.",
        "- CPU: getrusage utime+stime from pressing Start (btStart) to the last tick,",
        f"  scaled to exactly {s} s; offscreen platform, all runs side by side.",
        "- clock: steady_clock stamped as each tick begins, before the handler (the game's",
        "  tiDivider, the baseline's QTimer, both Qt::PreciseTimer); the error of one",
        "  interval is |interval - 100 ms|, the drift is last tick - first - n x 100 ms.",
        "- keys: the player-1 key sent through QApplication::notify to the focused widget",
        "  during play, at irregular moments; 'set' is when the synchronous delivery returns",
        "  with all six cells showing the game's counts, 'repainted' when the score grid's",
        "  next paint has been flushed. The baseline's floor: a key it ignores plus one label.",
        "- engine: Google Benchmark median real time over the repetitions; the ratio is the",
        "  share of one 100 ms tick.",
    ]
    out = [heading, "", table.markdown(), ""]
    if not have_game:
        out.insert(0, f"game: skipped — {args.game_note}.")
    if not_shown:
        out.append(f"- {int(not_shown)} answer keys did not leave the score cells showing the game's counts.")
    missing_runs = []
    for kind, count_key, wanted in (("startup.game.offscreen", "startup_ms", args.rounds - 1),
                                    ("startup.baseline.offscreen", "startup_ms", args.rounds - 1),
                                    ("startup.game.xcb", "startup_ms", args.rounds - 1),
                                    ("startup.baseline.xcb", "startup_ms", args.rounds - 1),
                                    ("instructions.game.offscreen", "instructions", 1),
                                    ("instructions.baseline.offscreen", "instructions", 1),
                                    ("instructions.game.xcb", "instructions", 1),
                                    ("instructions.baseline.xcb", "instructions", 1),
                                    ("run.game", "cpu_ms", args.runs), ("run.baseline", "cpu_ms", args.runs),
                                    ("keys.game", "keys", args.runs), ("keys.baseline", "keys", args.runs)):
        if kind.split(".")[1] == "game" and not have_game:
            continue
        got = len(collect(results, kind + ".*", count_key))
        if got < wanted:
            missing_runs.append(f"{kind}: {got} of {wanted} runs gave results")
    if missing_runs:
        out.append("- incomplete: " + "; ".join(missing_runs))
    out += notes
    if table.missed:
        out.append("")
        out.append("missed: " + "; ".join(table.missed))
    text = "\n".join(out)
    print(text)
    if args.report:
        args.report.parent.mkdir(parents=True, exist_ok=True)
        args.report.write_text(text + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
