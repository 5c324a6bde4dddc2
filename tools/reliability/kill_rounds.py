#!/usr/bin/env python3
"""Kills the headless game with SIGKILL at random moments and checks the save it leaves.

Every round starts the game on the same seeded save and input script (buys, upgrades and an island
switch), waits a random time, kills it and then checks the file: SQLite's integrity check passes, the
game's own store opens it without setting anything aside, and the saved state is one the game passed
through, no older than the last commit seen before the kill. The game is deterministic for a seed and a
script, so the states a run passes through are the commits of one whole reference run.
"""
import argparse
import json
import os
import random
import shutil
import signal
import struct
import sqlite3
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "pylib"))
from island_templates import template_sites  # noqa: E402
SCRIPT = os.path.join(HERE, "kill-script.txt")
SECONDS = 9
# The quit date changes with the wall clock; everything else is the state of play.
VOLATILE = {"QuitDate"}


def sanitizer_report(text):
    """Whether a run's output holds a report of the address, leak or undefined-behaviour sanitizer."""
    return any(mark in text for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", ": runtime error: "))


def seed_save(path):
    db = sqlite3.connect(path)
    db.executescript(
        "PRAGMA journal_mode=WAL; PRAGMA user_version=1; CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
        " value INTEGER NOT NULL) WITHOUT ROWID;")
    db.execute("INSERT INTO save_values VALUES('Money', 1, 3500000)")
    db.commit()
    db.close()


def read_state(path, uri_readonly=True):
    """The saved values without the volatile ones, as a sorted tuple, or None when unreadable."""
    try:
        db = sqlite3.connect(f"file:{path}?mode=ro" if uri_readonly else path, uri=uri_readonly, timeout=0.2)
        rows = db.execute("SELECT key, type, value FROM save_values").fetchall()
        db.close()
    except sqlite3.Error:
        return None
    return tuple(sorted(r for r in rows if r[0] not in VOLATILE))


def integrity(path):
    db = sqlite3.connect(path)
    result = db.execute("PRAGMA integrity_check").fetchall()
    db.close()
    return result == [("ok",)]


def game_command(game, save, seconds, seed):
    return [game, "--headless", "--scene", "Game", "--seconds", str(seconds), "--seed", str(seed), "--save", save,
            "--input-script", SCRIPT]


def reference_states(game, work, seed):
    """Every state a whole run commits, in order.

    A reader holds a snapshot from before the run, so SQLite can fold none of the run's commits into the
    file: they all stay in the WAL, and the WAL cut after the n-th commit reads as the file after it.
    """
    save = os.path.join(work, "reference.db")
    seed_save(save)
    reader = sqlite3.connect(save)
    reader.execute("BEGIN")
    start = reader.execute("SELECT key, type, value FROM save_values").fetchall()
    run = subprocess.run(game_command(game, save, SECONDS, seed), capture_output=True, text=True)
    if run.returncode != 0 or "[error]" in run.stdout + run.stderr:
        sys.exit(f"the reference run failed ({run.returncode}):\n{run.stdout}{run.stderr}")
    base = open(save, "rb").read()
    wal = open(save + "-wal", "rb").read()
    reader.rollback()
    reader.close()
    page_size = struct.unpack(">I", wal[8:12])[0]
    frame = 24 + page_size
    states = [tuple(sorted(r for r in start if r[0] not in VOLATILE))]
    cut = os.path.join(work, "cut.db")
    for end in range(32 + frame, len(wal) + 1, frame):
        if struct.unpack(">I", wal[end - frame + 4:end - frame + 8])[0] == 0:
            continue  # not the last frame of a commit
        for suffix in ("", "-wal", "-shm"):
            if os.path.exists(cut + suffix):
                os.remove(cut + suffix)
        open(cut, "wb").write(base)
        open(cut + "-wal", "wb").write(wal[:end])
        state = read_state(cut, uri_readonly=False)
        if state != states[-1]:
            states.append(state)
    return states


def island_sites():
    """Per island, its sites in order: (constructed key, [upgrade track keys])."""
    resources = os.path.join(HERE, "..", "..", "resources", "Maps")
    islands = []
    for n in range(100):
        path = os.path.join(resources, f"Map{n}.json")
        if not os.path.exists(path):
            break
        sites = [(building + "Constructed", tracks) for building, tracks, _ in template_sites(path)]
        islands.append(sites)
    return islands


ISLANDS = island_sites()


def invariants(state, problems):
    values = {k: v for k, _, v in state}
    for number, sites in enumerate(ISLANDS):
        standing = [values.get(built, 0) == 1 for built, _ in sites]
        if standing != sorted(standing, reverse=True):
            problems.append(f"island {number}: standing sites {standing} are not a prefix")
        for _, tracks in sites:
            for track in tracks:
                if not 0 <= values.get(track, 0) <= 50:
                    problems.append(f"level {values[track]} under {track}")
    if values.get("GameLevelIndex", 0) not in range(len(ISLANDS)):
        problems.append(f"island index {values.get('GameLevelIndex')}")
    if values.get("Money", 0) < 0:
        problems.append(f"negative money {values['Money']}")
    for key, kind, value in state:
        if kind not in (1, 2, 3):
            problems.append(f"{key} has type {kind}")


def own_store_opens(game, save, work):
    """The game's own store on a copy: a short run must neither set the file aside nor report an error."""
    copy = os.path.join(work, "reopen.db")
    for suffix in ("", "-wal", "-shm", ".lock"):
        if os.path.exists(copy + suffix):
            os.remove(copy + suffix)
    for suffix in ("", "-wal"):
        if os.path.exists(save + suffix):
            shutil.copyfile(save + suffix, copy + suffix)
    run = subprocess.run([game, "--headless", "--scene", "Game", "--seconds", "0", "--save", copy],
                         capture_output=True, text=True)
    out = run.stdout + run.stderr
    return run.returncode == 0 and "[error]" not in out and "moved it to" not in out, out


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--rounds", type=int, default=20)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="tarvik-kill-")
    try:
        refs = reference_states(args.game, work, args.seed)
        index = {}
        for k, state in enumerate(refs):
            index.setdefault(state, k)
        # Money changes with every second of play, so each second must have been committed.
        if len(refs) < SECONDS:
            sys.exit(f"only {len(refs)} commits in {SECONDS} s of play: the checkpoint is not running every second")
        # The wall time of a whole run, to spread the kills over it.
        save = os.path.join(work, "full.db")
        seed_save(save)
        start = time.monotonic()
        run = subprocess.run(game_command(args.game, save, SECONDS, args.seed), capture_output=True, text=True)
        span = time.monotonic() - start
        if run.returncode != 0:
            sys.exit(f"the timing run failed ({run.returncode}):\n{run.stdout}{run.stderr}")
        failures = 0
        seen_levels = set()
        for n in range(args.rounds):
            save = os.path.join(work, "kill.db")
            for suffix in ("", "-wal", "-shm", ".lock"):
                if os.path.exists(save + suffix):
                    os.remove(save + suffix)
            seed_save(save)
            delay = rng.uniform(0.0, span)
            log = open(os.path.join(work, "kill.log"), "w+")
            game = subprocess.Popen(game_command(args.game, save, SECONDS, args.seed), stdout=log, stderr=log)
            deadline = time.monotonic() + delay
            last_seen = 0
            while time.monotonic() < deadline and game.poll() is None:
                state = read_state(save)
                if state in index:
                    last_seen = max(last_seen, index[state])
            game.send_signal(signal.SIGKILL)
            game.wait()
            problems = []
            log.seek(0)
            output = log.read()
            log.close()
            errors = [line for line in output.splitlines() if "[error]" in line]
            if errors:
                problems.append("the killed run logged errors: " + "; ".join(errors))
            if sanitizer_report(output):
                problems.append("a sanitizer report before the kill:\n" + output)
            if not integrity(save):
                problems.append("integrity check failed")
            state = read_state(save)
            if state not in index:
                problems.append(f"a state no checkpoint had: {state}")
            else:
                k = index[state]
                seen_levels.add(k)
                if k < last_seen:
                    problems.append(f"went back from commit {last_seen} to commit {k}")
                invariants(state, problems)
            opened, out = own_store_opens(args.game, save, work)
            if not opened:
                problems.append("the game's store did not open it:\n" + out)
            if problems:
                failures += 1
                print(f"round {n}: killed after {delay:.3f} s: " + "; ".join(problems))
        seen = sorted(seen_levels)
        print(f"{args.rounds - failures} of {args.rounds} kills left a checkpoint the game passed through "
              f"({len(seen)} of the run's {len(refs)} committed states seen; a run takes {span:.2f} s)")
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
