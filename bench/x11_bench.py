#!/usr/bin/env python3
"""Quorvel beside a bare Qt window under a real X server (Xvfb), then the table of every figure.

Three programs run side by side in one private Xvfb, in the same rounds: the bare Qt window with a
menubar and a 1 ms timer doing nothing (the floor), Quorvel with no reminders, and Quorvel with
100,000 reminders that are never due. Each round starts them one after the other in a rotating
order (start-up: from starting the process to its window mapped), lets them settle, then measures
the CPU time that each uses over the same stretch of idling, and their memory. Once at the end,
strace counts the system calls of each over a stretch of idling; the event loop polls once per
tick, so the calls per poll are the calls per tick.

The table at the end also takes the offscreen figures from the Google Benchmark JSON files in
--results (bench_*.json, written by scripts/bench.sh).
"""

import argparse
import ctypes
import glob
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

from Xlib import X, display as xdisplay

WAIT = 20.0  # seconds: the longest a window may take to appear
REMINDERS = 100_000


def die_with_parent():
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def field(text):
    data = text.encode()
    return bytes([len(data)]) + data


def reminders_none_due(count):
    """The reminders file of bench/BenchReminders.h: every minute of the day, none ever due."""
    out = bytearray()
    for i in range(count):
        minute_of_day = i % 1440
        hour = minute_of_day // 60
        time_text = f"{(hour + 11) % 12 + 1}:{minute_of_day % 60:02d} {'AM' if hour < 12 else 'PM'}"
        dated = i % 2 == 0
        out += field(time_text) + field("1/1/00" if dated else "0") + field("True" if dated else "False")
        out += field(f"Reminder number {i}")
    return bytes(out)


class Server:
    """A private Xvfb and a connection that sees every top-level window being mapped."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], WAIT)
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                raise SystemExit("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()
        self.display = xdisplay.Display(self.name)
        self.display.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()

    def forget_events(self):
        self.display.sync()
        while self.display.pending_events():
            self.display.next_event()

    def wait_for_map(self):
        deadline = time.monotonic() + WAIT
        while True:
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == X.MapNotify and not event.override:
                    return
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise SystemExit("a window did not appear")
            select.select([self.display], [], [], remaining)

    def close(self):
        self.display.close()
        self.process.kill()
        self.process.wait()


class Program:
    def __init__(self, label, argv, home):
        self.label = label
        self.argv = argv
        self.home = home
        self.process = None

    def start(self, server):
        """Starts the program; returns the milliseconds until its window was mapped, and the
        milliseconds of CPU time that it had used by then."""
        env = dict(os.environ, DISPLAY=server.name, QT_QPA_PLATFORM="xcb", HOME=self.home,
                   XDG_CONFIG_HOME=os.path.join(self.home, ".config"), XDG_RUNTIME_DIR=self.home,
                   LANG="C", LC_ALL="C")
        server.forget_events()
        started = time.monotonic()
        self.process = subprocess.Popen(self.argv, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, preexec_fn=die_with_parent)
        server.wait_for_map()
        return (time.monotonic() - started) * 1000, self.cpu_seconds() * 1000

    def cpu_seconds(self):
        """The CPU time of all of the process's threads, from the scheduler's nanosecond count."""
        total = 0
        task_dir = f"/proc/{self.process.pid}/task"
        for task in os.listdir(task_dir):
            try:
                with open(f"{task_dir}/{task}/schedstat") as f:
                    total += int(f.read().split()[0])
            except OSError:  # the thread ended meanwhile
                pass
        return total / 1e9

    def memory_mb(self, key):
        with open(f"/proc/{self.process.pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1]) / 1024
        raise SystemExit(f"no {key} for {self.label}")

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def rounds_side_by_side(server, programs, rounds, seconds):
    """Per program: lists of start-up ms, CPU %, resident and peak MB, one element per round."""
    figures = {p.label: {"startup": [], "startup_cpu": [], "cpu": [], "rss": [], "peak": []} for p in programs}
    for round_number in range(rounds):
        order = programs[round_number % len(programs):] + programs[:round_number % len(programs)]
        try:
            for program in order:
                wall, cpu = program.start(server)
                figures[program.label]["startup"].append(wall)
                figures[program.label]["startup_cpu"].append(cpu)
            time.sleep(1.0)  # past the start-up's own work
            before = {p.label: p.cpu_seconds() for p in programs}
            began = time.monotonic()
            time.sleep(seconds)
            elapsed = time.monotonic() - began
            for p in programs:
                figures[p.label]["cpu"].append((p.cpu_seconds() - before[p.label]) / elapsed * 100)
                figures[p.label]["rss"].append(p.memory_mb("VmRSS"))
                figures[p.label]["peak"].append(p.memory_mb("VmHWM"))
        finally:
            for program in programs:
                program.stop()
    return figures


def parse_strace_summary(path):
    calls = {}
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) >= 5 and parts[0][0].isdigit() and parts[-1] != "total":
                calls[parts[-1]] = int(parts[3])
    return calls


def system_calls_per_tick(server, programs, seconds, workdir):
    """Per program: {syscall: calls per poll} over a stretch of idling, all traced at once."""
    if shutil.which("strace") is None:
        return None
    per_tick = {}
    try:
        for program in programs:
            program.start(server)
        time.sleep(1.0)
        tracers = []
        for program in programs:
            out = os.path.join(workdir, f"strace-{len(tracers)}.txt")
            tracer = subprocess.Popen(["strace", "-c", "-f", "-o", out, "-p", str(program.process.pid)],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            tracers.append((program, tracer, out))
        time.sleep(seconds)
        for program, tracer, out in tracers:
            tracer.send_signal(signal.SIGINT)
            tracer.wait(WAIT)
            calls = parse_strace_summary(out) if os.path.exists(out) else {}
            polls = calls.get("poll", 0) + calls.get("ppoll", 0)
            if polls == 0:
                return None
            per_tick[program.label] = {name: count / polls for name, count in calls.items()}
    finally:
        for program in programs:
            program.stop()
    return per_tick


def median_ratio(numerators, denominators):
    """The median of the ratios of paired figures, with their smallest and largest."""
    ratios = [n / d for n, d in zip(numerators, denominators)]
    return statistics.median(ratios), min(ratios), max(ratios)


def google_results(results_dir):
    """Benchmark name -> real time in seconds, from every bench_*.json in results_dir."""
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    times = {}
    for path in sorted(glob.glob(os.path.join(results_dir, "bench_*.json"))):
        with open(path) as f:
            for entry in json.load(f).get("benchmarks", []):
                if entry.get("run_type", "iteration") == "iteration" and not entry.get("error_occurred"):
                    times.setdefault(entry["name"], entry["real_time"] * scale[entry["time_unit"]])
    return times


def number(value):
    """Three significant digits, never in exponent form."""
    return f"{value:.3g}" if abs(value) < 1000 else f"{value:.0f}"


def print_table(rows):
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    for number, row in enumerate(rows):
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
        if number == 0:
            print("  ".join("-" * width for width in widths))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--quorvel", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--results", help="folder of the Google Benchmark JSON files")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=4.0, help="idling measured per round")
    args = parser.parse_args()

    workdir = tempfile.mkdtemp(prefix="quorvel-bench-")
    homes = {}
    for label in ("bare", "none", "many"):
        homes[label] = os.path.join(workdir, label)
        os.makedirs(os.path.join(homes[label], ".config"))
    with open(os.path.join(homes["many"], ".config", "QRVN"), "wb") as f:
        f.write(reminders_none_due(REMINDERS))
    programs = [Program("bare", [args.bare], homes["bare"]),
                Program("none", [args.quorvel], homes["none"]),
                Program("many", [args.quorvel], homes["many"])]
    server = Server()
    try:
        print(f"== under Xvfb: {args.rounds} rounds of {args.seconds:g} s idling, three programs side by side")
        figures = rounds_side_by_side(server, programs, args.rounds, args.seconds)
        calls = system_calls_per_tick(server, programs, 3.0, workdir)
    finally:
        server.close()
        shutil.rmtree(workdir, ignore_errors=True)

    names = {"bare": "bare Qt (floor)", "none": "Quorvel, no reminders", "many": "Quorvel, 100,000 reminders"}
    rows = [("program", "start-up ms", "its CPU ms", "idle CPU % of a core", "resident MB", "peak MB",
             "system calls per tick")]
    for label, name in names.items():
        f = figures[label]
        per_tick = f"{sum(calls[label].values()):.2f}" if calls else "not measured"
        rows.append((name, " ".join(f"{v:.0f}" for v in f["startup"]), " ".join(f"{v:.0f}" for v in f["startup_cpu"]),
                     " ".join(f"{v:.2f}" for v in f["cpu"]),
                     f"{statistics.median(f['rss']):.1f}", f"{statistics.median(f['peak']):.1f}", per_tick))
    print_table(rows)
    print()

    bare, none, many = figures["bare"], figures["none"], figures["many"]
    summary = [("figure", "measured", "goal", "where")]

    def ratio_text(numerators, denominators, unit="×"):
        middle, low, high = median_ratio(numerators, denominators)
        return f"{middle:.2f}{unit} (rounds {low:.2f}–{high:.2f})"

    summary.append(("idle CPU, no reminders, beside the floor",
                    f"{ratio_text(none['cpu'], bare['cpu'])}; floor {statistics.median(bare['cpu']):.2f} %",
                    "≤ 1.10×", "Xvfb"))
    if calls:
        extra = {name: calls["none"].get(name, 0) - calls["bare"].get(name, 0) for name in calls["none"]}
        own = ", ".join(f"{name} {value:.2f}" for name, value in sorted(extra.items(), key=lambda kv: -kv[1])
                        if value >= 0.05) or "none"
        measured = (f"{sum(calls['none'].values()) - sum(calls['bare'].values()):+.2f} per tick "
                    f"(beyond the floor's: {own})")
    else:
        measured = "not measured (no strace, or it could not attach)"
    summary.append(("system calls of its own per tick", measured, "none", "Xvfb, strace"))
    summary.append(("idle CPU, 100,000 never-due reminders, beside none",
                    f"{ratio_text(many['cpu'], none['cpu'])}; {statistics.median(many['cpu']):.2f} %",
                    "≤ 1.10×", "Xvfb"))

    times = google_results(args.results) if args.results else {}

    def timed(name, unit, scale):
        return f"{number(times[name] * scale)} {unit}" if name in times else "not run"

    checks = [f"BM_ReminderCheck/{n}" for n in (10, 1000, 100000)]
    if all(name in times for name in checks):
        measured = " / ".join(number(times[name] * 1e9) for name in checks) + " ns"
        measured += f"; 100,000 ÷ 10: {times[checks[2]] / times[checks[0]]:.2f}×"
    else:
        measured = "not run"
    summary.append(("one pass of the watch, 10 / 1,000 / 100,000 reminders", measured, "flat", "offscreen"))
    jumps = [f"BM_ClockJump/{days}" for days in (1, 365, 20000)]
    measured = (" / ".join(number(times[name] * 1e3) for name in jumps) + " ms"
                if all(name in times for name in jumps) else "not run")
    summary.append(("the pass after a sleep of 1 / 365 / 20,000 days, 100,000 reminders", measured,
                    "by days, not minutes", "offscreen"))
    summary.append(("editor opened by a click, 100,000 reminders",
                    timed("OpenEditorByClick/100000", "ms", 1e3), "≤ 300 ms", "offscreen"))
    summary.append(("\"Save\" of 100,000 reminders", timed("SaveEditor/100000", "ms", 1e3), "≤ 200 ms",
                    "offscreen"))
    startup_cost = statistics.median(many["startup"]) - statistics.median(none["startup"])
    startup_cpu_cost = statistics.median(many["startup_cpu"]) - statistics.median(none["startup_cpu"])
    measured = f"{startup_cost:+.0f} ms, {startup_cpu_cost:+.0f} ms of CPU"
    if "OpenMainWindow/0" in times and "OpenMainWindow/100000" in times:
        measured += f" (offscreen, main window opened: {(times['OpenMainWindow/100000'] - times['OpenMainWindow/0']) * 1e3:+.0f} ms)"
    summary.append(("reading 100,000 reminders at start-up", measured, "≤ +100 ms", "Xvfb"))
    summary.append(("memory, 100,000 reminders, beside none",
                    f"{statistics.median(many['rss']) - statistics.median(none['rss']):+.1f} MB resident, "
                    f"{statistics.median(many['peak']) - statistics.median(none['peak']):+.1f} MB peak",
                    "≤ +20 MB", "Xvfb"))
    summary.append(("start-up to the window shown, beside the floor",
                    f"{ratio_text(none['startup'], bare['startup'])}; "
                    f"{statistics.median(none['startup']):.0f} ms against {statistics.median(bare['startup']):.0f} ms",
                    "≤ 1.05×", "Xvfb"))
    print("== every figure")
    print_table(summary)


if __name__ == "__main__":
    main()
