#!/usr/bin/env python3
"""Runs the headless game on damaged save files and checks that each is set aside, never destroyed.

The cases are drawn from a seed: truncations, flipped bytes in the header, in the pages and in the WAL,
empty files with and without a WAL, a folder where the file should be, a file or folder that cannot be
written, a file in use by a running copy, and symbolic links. For every case the game must exit with 0
and print no sanitizer report; when it leaves the file it was given, that file must either be kept byte
for byte (with its WAL) where the game says it moved it, or be a sound save the game went on with.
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
    data = bytearray(open(path, "rb").read())
    high = len(data) if high is None else min(high, len(data))
    if high <= low:
        return
    for _ in range(rng.randrange(1, 4)):
        at = rng.randrange(low, high)
        data[at] ^= 1 << rng.randrange(8)
    open(path, "wb").write(bytes(data))


def build_case(kind, folder, rng):
    """Lays out the case in folder; returns the save path the game gets."""
    save = os.path.join(folder, "save.db")
    if kind == "folder":
        os.makedirs(save)
        open(os.path.join(save, "inside"), "w").write("kept")
        return save
    if kind == "symlink-dangling":
        os.symlink(os.path.join(folder, "nowhere", "save.db"), save)
        return save
    if kind.startswith("symlink"):
        real = os.path.join(folder, "real.db")
        make_save(real, rng)
        if kind == "symlink-damaged":
            flip(real, rng, 0, 100)
        os.symlink(real, save)
        return save
    make_save(save, rng)
    size = os.path.getsize(save)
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
        flip(save + "-wal", rng, 0)
    elif kind == "empty":
        os.remove(save + "-wal")
        os.truncate(save, 0)
    elif kind == "empty-with-wal":
        os.truncate(save, 0)
    elif kind == "readonly-file":
        os.chmod(save, 0o444)
    elif kind == "readonly-folder":
        os.chmod(folder, 0o555)
    return save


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
    save = build_case(kind, folder, rng)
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
    after = snapshot(folder)
    accepted = "[error]" not in out
    for path, data in before.items():
        if path.endswith(".lock") or path.endswith("-shm") or kind == "in-use":
            continue
        if after.get(path) == data:
            continue
        if moved and path.startswith(save):
            kept = moved.group(1) + path[len(save):]
            if after.get(kept) == data:
                continue
            problems.append(f"{os.path.basename(path)} was moved aside but {kept} differs")
        elif accepted and not path.endswith("-wal"):
            try:
                db = sqlite3.connect(path)
                ok = db.execute("PRAGMA integrity_check").fetchall() == [("ok",)]
                db.close()
            except sqlite3.Error:
                ok = False
            if not ok:
                problems.append(f"{os.path.basename(path)} changed, was taken as sound, and is damaged")
        elif not (accepted and path.endswith("-wal")):
            problems.append(f"{os.path.basename(path)} changed without being set aside")
    if kind == "in-use" and "already in use" not in out:
        problems.append("no line saying the save is in use")
    if not accepted and not re.search(r"\[error\] save: .*(moved it to|playing without saving)", out):
        problems.append("an error without a line saying what became of the save")
    if moved and "[error] save:" not in out:
        problems.append("moved without an error line")
    return kind, problems, out, moved is not None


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
        for n, (kind, problems, out, moved) in enumerate(results):
            set_aside += moved
            if problems:
                failures += 1
                print(f"case {n} ({kind}): " + "; ".join(problems) + "\n" + out)
        print(f"{args.cases - failures} of {args.cases} damaged saves started cleanly ({set_aside} set aside)")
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
