#!/usr/bin/env python3
"""Runs the headless game on damaged save files and checks that each is set aside, never destroyed.

The cases are drawn from a seed: truncations, flipped bytes in the header, in the pages and in the WAL,
empty files with and without a WAL, a folder where the file should be, a file or folder that cannot be
written, a file in use by a running copy, and symbolic links. For every case the game must exit with 0
and print no sanitizer report; when it leaves the file it was given, that file must either be kept byte
for byte (with its WAL) where the game says it moved it, or be a sound save the game went on with.

A WAL whose damage makes SQLite drop a commit that a later whole frame shows was written, or whose header is
damaged, must be reported: the save and its WAL are kept byte for byte where the line says, the line names
the last sound commit, and the game goes on with a sound save. Any other WAL, cut short or flipped only in
its last commit, must raise no such line.
"""
import argparse
import os
import random
import re
import shutil
import sqlite3
import stat
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

KINDS = ["truncate", "truncate-wal", "flip-header", "flip-page", "flip-wal", "empty", "empty-with-wal", "folder",
         "readonly-file", "readonly-folder", "in-use", "symlink", "symlink-dangling", "symlink-damaged"]
MOVED = re.compile(r"moved it to (\S+) and started")
KEPT = re.compile(r"kept a byte-for-byte copy of both at (\S+) and (\S+); going on from")
AFTER = re.compile(r"is damaged after commit (\d+) ")
WAL_HEADER = 32
FRAME_HEADER = 24


def make_save(path, rng):
    """A save with committed values in its WAL that no checkpoint has folded into the file yet."""
    db = sqlite3.connect(path)
    db.executescript(
        "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; PRAGMA user_version=1; CREATE TABLE "
        "save_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;")
    db.execute("INSERT INTO save_values VALUES('Money', 1, ?)", (rng.randrange(1, 1 << 30),))
    db.commit()
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    for n in range(rng.randrange(1, 40)):
        db.execute("INSERT OR REPLACE INTO save_values VALUES(?, 1, ?)", (f"key{n:04d}-" + "x" * 40, n))
        db.commit()
    # Copies taken while the connection is open keep the WAL as a crash would leave it.
    shutil.copyfile(path, path + ".db")
    shutil.copyfile(path + "-wal", path + ".wal")
    db.close()
    for suffix in ("", "-wal", "-shm"):
        if os.path.exists(path + suffix):
            os.remove(path + suffix)
    os.rename(path + ".db", path)
    os.rename(path + ".wal", path + "-wal")


def flip(path, rng, low, high=None):
    """Flips one to three bits between low and high; returns the offsets it changed."""
    data = bytearray(open(path, "rb").read())
    high = len(data) if high is None else min(high, len(data))
    if high <= low:
        return []
    flipped = []
    for _ in range(rng.randrange(1, 4)):
        at = rng.randrange(low, high)
        data[at] ^= 1 << rng.randrange(8)
        flipped.append(at)
    open(path, "wb").write(bytes(data))
    return flipped


def expected_report(wal, flipped):
    """What the game must say of a sound WAL after these bytes were flipped.

    None when SQLite loses nothing that can be told from a crash; "header" when the header is hit; otherwise
    the number of commits before the first hit frame. A commit counts as lost to damage when its frame is
    untouched and so is the checksum of the frame before it, which its own checksum is carried on from: such
    a frame was written whole, and only a break before it can have made SQLite drop it.
    """
    hits = set(flipped)
    if any(at < WAL_HEADER for at in hits):
        return "header"
    frame = FRAME_HEADER + int.from_bytes(wal[8:12], "big")
    frames = (len(wal) - WAL_HEADER) // frame
    start = [WAL_HEADER + n * frame for n in range(frames)]
    touched = [any(s <= at < s + frame for at in hits) for s in start]
    checksum_touched = [any(s + 16 <= at < s + 24 for at in hits) for s in start]
    commit = [int.from_bytes(wal[s + 4:s + 8], "big") != 0 for s in start]
    first = touched.index(True)
    whole_later = [n for n in range(first + 1, frames) if commit[n] and not touched[n] and not checksum_touched[n - 1]]
    return sum(commit[:first]) if whole_later else None


def build_case(kind, folder, rng):
    """Lays out the case in folder; returns the save path the game gets and the report a damaged WAL needs."""
    save = os.path.join(folder, "save.db")
    if kind == "folder":
        os.makedirs(save)
        open(os.path.join(save, "inside"), "w").write("kept")
        return save, None
    if kind == "symlink-dangling":
        os.symlink(os.path.join(folder, "nowhere", "save.db"), save)
        return save, None
    if kind.startswith("symlink"):
        real = os.path.join(folder, "real.db")
        make_save(real, rng)
        if kind == "symlink-damaged":
            flip(real, rng, 0, 100)
        os.symlink(real, save)
        return save, None
    make_save(save, rng)
    size = os.path.getsize(save)
    report = None
    if kind == "truncate":
        os.remove(save + "-wal")
        os.truncate(save, rng.randrange(0, size))
    elif kind == "truncate-wal":
        os.truncate(save + "-wal", rng.randrange(0, os.path.getsize(save + "-wal")))
        if rng.random() < 0.5:
            os.truncate(save, rng.randrange(0, size))
    elif kind == "flip-header":
        flip(save, rng, 0, 100)
    elif kind == "flip-page":
        flip(save, rng, 100)
    elif kind == "flip-wal":
        sound = open(save + "-wal", "rb").read()
        report = expected_report(sound, flip(save + "-wal", rng, 0))
    elif kind == "empty":
        os.remove(save + "-wal")
        os.truncate(save, 0)
    elif kind == "empty-with-wal":
        os.truncate(save, 0)
    elif kind == "readonly-file":
        os.chmod(save, 0o444)
    elif kind == "readonly-folder":
        os.chmod(folder, 0o555)
    return save, report


def snapshot(folder):
    """Every regular file below folder with its bytes, links followed by their targets' paths."""
    files = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if os.path.isfile(path):
                files[path] = open(path, "rb").read()
    return files


def run_case(game, number, kind, seed, work):
    rng = random.Random(f"{seed}-{number}")
    folder = os.path.join(work, f"case{number:04d}-{kind}")
    os.makedirs(folder)
    save, report = build_case(kind, folder, rng)
    before = snapshot(folder)
    holder = None
    if kind == "in-use":
        holder = subprocess.Popen([game, "--headless", "--scene", "Game", "--seconds", "100000", "--save", save],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(200):
            if os.path.exists(save + ".lock") and os.path.exists(save + "-shm"):
                break
            time.sleep(0.02)
        before = snapshot(folder)
    try:
        run = subprocess.run([game, "--headless", "--scene", "Game", "--seconds", "0.5", "--save", save],
                             capture_output=True, text=True, timeout=60)
    finally:
        if holder:
            holder.kill()
            holder.wait()
        if kind == "readonly-folder":
            os.chmod(folder, 0o755)
    out = run.stdout + run.stderr
    problems = []
    if run.returncode != 0:
        problems.append(f"exit status {run.returncode}")
    if "AddressSanitizer" in out or "runtime error:" in out or "LeakSanitizer" in out:
        problems.append("sanitizer report")
    moved = MOVED.search(out)
    copied = KEPT.search(out)
    after = snapshot(folder)
    accepted = "[error]" not in out
    for path, data in before.items():
        if path.endswith(".lock") or path.endswith("-shm") or kind == "in-use":
            continue
        if copied and path in (save, save + "-wal"):
            copy = copied.group(1) if path == save else copied.group(2)
            if after.get(copy) != data:
                problems.append(f"{os.path.basename(path)} was to be kept at {copy}, which differs")
        if after.get(path) == data:
            continue
        if moved and path.startswith(save):
            kept = moved.group(1) + path[len(save):]
            if after.get(kept) == data:
                continue
            problems.append(f"{os.path.basename(path)} was moved aside but {kept} differs")
        elif (accepted or copied) and not path.endswith("-wal"):
            try:
                db = sqlite3.connect(path)
                ok = db.execute("PRAGMA integrity_check").fetchall() == [("ok",)]
                db.close()
            except sqlite3.Error:
                ok = False
            if not ok:
                problems.append(f"{os.path.basename(path)} changed, was taken as sound, and is damaged")
        elif not ((accepted or copied) and path.endswith("-wal")):
            problems.append(f"{os.path.basename(path)} changed without being set aside")
    if kind == "in-use" and "already in use" not in out:
        problems.append("no line saying the save is in use")
    if not accepted and not re.search(r"\[error\] save: .*(moved it to|playing without saving|going on from)", out):
        problems.append("an error without a line saying what became of the save")
    if report is None and copied:
        problems.append("a damaged journal reported where SQLite loses nothing but what a crash may")
    elif report is not None and not copied:
        problems.append("SQLite drops commits of a damaged journal and no line keeps a copy")
    elif report == "header" and "has a damaged header" not in out:
        problems.append("a damaged journal header not reported as such")
    elif report == 0 and "is damaged from its first commit on" not in out:
        problems.append("the line does not say the journal is damaged from its first commit on")
    elif report not in (None, "header", 0):
        said = AFTER.search(out)
        if not said or said.group(1) != str(report):
            problems.append(f"the line does not say the journal is damaged after commit {report}")
    if moved and "[error] save:" not in out:
        problems.append("moved without an error line")
    return kind, problems, out, moved is not None, copied is not None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--game", required=True)
    parser.add_argument("--cases", type=int, default=50)
    parser.add_argument("--seed", type=int, default=11)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="tarvik-damaged-")
    rng = random.Random(args.seed)
    kinds = [KINDS[n % len(KINDS)] if n < len(KINDS) else rng.choice(KINDS) for n in range(args.cases)]
    try:
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda n: run_case(args.game, n, kinds[n], args.seed, work), range(args.cases)))
        failures = 0
        set_aside = 0
        journals = 0
        for n, (kind, problems, out, moved, copied) in enumerate(results):
            set_aside += moved
            journals += copied
            if problems:
                failures += 1
                print(f"case {n} ({kind}): " + "; ".join(problems) + "\n" + out)
        print(f"{args.cases - failures} of {args.cases} damaged saves started cleanly ({set_aside} set aside, "
              f"{journals} damaged journals copied aside)")
        return 1 if failures else 0
    finally:
        for root, dirs, _ in os.walk(work):
            for d in dirs:
                try:
                    os.chmod(os.path.join(root, d), stat.S_IRWXU)
                except OSError:
                    pass
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
