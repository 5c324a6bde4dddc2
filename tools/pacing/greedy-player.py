#!/usr/bin/env python3
"""A greedy player: plays the game headless through its own input, one short run after another, and reports per
island the game time until every site stands, until every track is at its top level, and until the next island
is playable.

Each run gets one input script, played as on a phone: zoom out, open the offer and play when it is playable, tap the worksite, then for every
standing site open its panel and hold both buy buttons. The save carries the state from one run to the next. A
restart pays the session gift again, which one continuous session would not get: the player takes it back from
the saved money before every run but the first.

Everything it knows of the islands (sites, their ids, how many islands) comes from the resource folder."""
import argparse
import atexit
import contextlib
import json
import pathlib
import shutil
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "pylib"))
from island_templates import template_sites  # noqa: E402

SESSION_GIFT = 100000  # the gift of a session that follows another within an hour
TOP_LEVEL = 50
FPS = 60


def island_sites(resources, index):
    """[(building id, [track ids])] of Maps/Map{index}.json, in site order but for the site nearest the middle,
    which comes last: a run starts with the camera on the building upgraded last, and from the middle a zoom
    out shows every site."""
    sites = template_sites(resources / "Maps" / f"Map{index}.json")
    middle = [sum(p[axis] for _, _, p in sites) / max(1, len(sites)) for axis in range(3)]
    central = min(sites, key=lambda site: sum((a - b) ** 2 for a, b in zip(site[2], middle)), default=None)
    return [(b, t) for b, t, _ in sites if b != central[0]] + [central[:2]] if sites else []


class Save:
    def __init__(self, path):
        self.path = path

    def get(self, key, default=0):
        if not self.path.exists():
            return default
        # Closed at once: a connection left to the garbage collector would keep the game from its save.
        with contextlib.closing(sqlite3.connect(self.path)) as db:
            rows = db.execute("SELECT value FROM save_values WHERE key = ?", (key,)).fetchall()
        return rows[0][0] if rows else default

    def add_money(self, amount):
        with contextlib.closing(sqlite3.connect(self.path)) as db, db:
            db.execute("UPDATE save_values SET value = value + ? WHERE key = 'Money'", (amount,))


def threshold(resources, index):
    """The price the island after this one would ask: 600,000 per site of this island."""
    data = json.loads((resources / "MapSos" / f"Map{index}.json").read_text())
    return data["fields"]["BuildingAmount"] * 600000


def playable(dump_path):
    """Whether the dumped offer's open button takes taps: the game enables it once the money reaches the price."""
    dump = json.loads(dump_path.read_text())
    for thing in dump["objects"]:
        if thing["isTemplate"] or not thing["path"].endswith("/OpenBtn") or "NextMapPanel" not in thing["path"]:
            continue
        for component in thing["components"]:
            if "IsEnabled" in component["fields"]:
                return bool(component["fields"]["IsEnabled"]) and thing["activeInHierarchy"]
    return False


def script_for(sites, standing, maxed, offer_playable, hold_frames):
    """One round of purchases in the fixed order; returns (script lines, frames it takes)."""
    # The island stands and the session gift is paid by frame 60; then two fingers zoom out as far as the
    # island allows, which shows every site. The gift's panel covers the island until 4 s.
    lines, frame = ["65 pinch 270 480 800 20 20"], 250
    if offer_playable:
        lines += [f"{frame} tap @**/NextMapPanel/**/OpenBtn", f"{frame + 10} tap @**/NextMapPanel/**/PlayBtn"]
        return lines, frame + 120
    if len(standing) < len(sites):
        lines.append(f"{frame} tap @WorksiteLocation")
        frame += 10
    for building, tracks in sites:
        if building not in standing or building in maxed:
            continue
        lines.append(f"{frame} tap @id:{building}")
        frame += 10
        for row in ("ProductivityRow", "TrainingRow")[: len(tracks)]:
            lines.append(f"{frame} hold @**/{row}/UpgradeButton {hold_frames}")
            frame += hold_frames + 5
        lines.append(f"{frame} tap @**/BuildingUpgradePanel/**/CloseBtn")
        frame += 10
    return lines, frame


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the tarvik binary")
    parser.add_argument("--resources", required=True, help="the resource folder")
    parser.add_argument("--minutes", type=float, default=600, help="stop after this much game time")
    parser.add_argument("--islands", type=int, default=0, help="stop after this many islands (0: all)")
    parser.add_argument("--hold", type=int, default=90, help="frames each buy button is held")
    parser.add_argument("--idle", type=float, default=60, help="seconds a run lasts when nothing is left to buy")
    parser.add_argument("--expect-spent", action="store_true",
                        help="a short check: fail unless every run passed and levels were bought")
    args = parser.parse_args()
    resources = pathlib.Path(args.resources)
    count = len(list((resources / "Maps").glob("Map*.json")))
    if args.islands:
        count = min(count, args.islands)

    last = len(list((resources / "Maps").glob("Map*.json"))) - 1
    work = pathlib.Path(tempfile.mkdtemp(prefix="tarvik-greedy-"))
    atexit.register(shutil.rmtree, work, True)
    save, script, dump = Save(work / "save.db"), work / "input.txt", work / "dump.json"
    clock, runs, island = 0.0, 0, None
    marks = {}  # island -> {"sites": t, "tracks": t, "playable": t}
    offer = False
    while clock < args.minutes * 60:
        index = save.get("GameLevelIndex", 0)
        if index >= count:
            break
        if index != island:
            island, sites = index, island_sites(resources, index)
            marks.setdefault(index, {"arrived": clock})
        standing = {b for b, _ in sites if save.get(b + "Constructed") == 1}
        done = {b for b, tracks in sites if all(save.get(t) >= TOP_LEVEL for t in tracks)}
        maxed = len(standing) == len(sites) == len(done)
        lines, frames = script_for(sites, standing, done, offer, args.hold)
        if maxed and not offer:
            frames = max(frames, int(args.idle * FPS))
        if runs:
            save.add_money(-SESSION_GIFT)
        script.write_text("\n".join(lines) + f"\n{frames} quit\n")
        command = [args.program, "--headless", "--platform", "android", "--seed", "1", "--scene", "Game",
                   "--resources", str(resources), "--save", str(save.path), "--input-script", str(script),
                   "--seconds", str(frames / FPS + 1), "--dump-scene", str(dump)]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"greedy-player: run {runs} failed ({result.returncode}):\n{result.stderr}")
        runs += 1
        clock += frames / FPS
        if save.get("GameLevelIndex", 0) != index:
            offer = False
            continue
        mark = marks[index]
        standing = {b for b, _ in sites if save.get(b + "Constructed") == 1}
        if len(standing) == len(sites):
            mark.setdefault("sites", clock)
            if all(save.get(t) >= TOP_LEVEL for _, tracks in sites for t in tracks):
                mark.setdefault("tracks", clock)
        if index == last:
            # The last island offers no next one: its mark is the money reaching the price it would ask.
            if save.get("Money") >= threshold(resources, index):
                mark.setdefault("playable", clock)
                break
            continue
        offer = playable(dump)
        if offer:
            mark.setdefault("playable", clock)

    if args.expect_spent:
        sites = island_sites(resources, 0)
        levels = sum(save.get(t) for _, tracks in sites for t in tracks)
        print(f"after {clock / 60:.1f} min: {len(standing)} sites stand, {levels} levels bought")
        sys.exit(0 if levels > 0 else 1)

    print("| Island | Sites | Every site stands | Every track at 50 | Next island playable |")
    print("|---|---|---|---|---|")
    failed = False
    for index in range(count):
        mark = marks.get(index, {})
        row = [f"Map{index}", str(len(island_sites(resources, index)))]
        for key in ("sites", "tracks", "playable"):
            row.append(f"{(mark[key] - mark['arrived']) / 60:.1f} min" if key in mark else "never")
        failed |= "playable" not in mark
        print("| " + " | ".join(row) + " |")
    print(f"\nMinutes of game time from the arrival on each island; the last island's offer is the money reaching "
          f"600,000 per site. {runs} runs, {clock / 60:.1f} min in all.")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
