#!/usr/bin/env python3
"""Takes the README's pictures: the first island in play and every island fully built and populated.

Each picture of a full island comes from a seeded save in which every site of that island stands and every
upgrade track is at its top level, so every branch has played; the camera is zoomed out with two fingers
before the picture. The first island in play starts from a save with no progress. Everything it knows of the
islands comes from the resource folder."""
import argparse
import json
import os
import pathlib
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "pylib"))
from island_templates import template_sites  # noqa: E402

TOP_LEVEL = 50
SEED = 7
# Two fingers spread apart and back in: the island's widest zoom, which shows every site.
ZOOM_OUT = "65 pinch 270 480 800 20 20\n"


def city_visuals(template):
    """The id of a template's city scenery and its piece count."""
    stack = [json.loads(template.read_text())]
    while stack:
        node = stack.pop()
        for component in node.get("components", []):
            if component["type"] == "Tarvik.CityVisuals":
                return component["fields"]["Id"], len(component["fields"]["Meshes"])
        stack += node.get("children", [])
    return None, 0


def full_save(path, resources, index):
    """A save on island `index` with every site of every island standing, every track at its top level and
    every piece of scenery shown."""
    db = sqlite3.connect(path)
    db.executescript(
        "PRAGMA user_version=1; CREATE TABLE save_values(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL,"
        " value INTEGER NOT NULL) WITHOUT ROWID;")
    rows = [("GameLevelIndex", 1, index), ("Money", 1, 3000000)]
    for template in sorted((resources / "Maps").glob("Map*.json")):
        for building, tracks, _ in template_sites(template):
            rows.append((building + "Constructed", 2, 1))
            rows += [(track, 1, TOP_LEVEL) for track in tracks]
        scenery, pieces = city_visuals(template)
        if scenery:
            rows.append(("Counter" + scenery, 1, pieces))
    db.executemany("INSERT INTO save_values VALUES(?, ?, ?)", rows)
    db.commit()
    db.close()


def shoot(program, resources, save, picture, seconds, script=None):
    command = [program, "--platform", "android", "--scene", "Game", "--resources", str(resources), "--save", str(save), "--screenshot", str(picture),
               "--seconds", str(seconds), "--seed", str(SEED)]
    if script:
        command += ["--input-script", str(script)]
    env = dict(os.environ, SDL_VIDEODRIVER=os.environ.get("SDL_VIDEODRIVER", "offscreen"))
    run = subprocess.run(command, env=env, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"{picture}: the game failed ({run.returncode}):\n{run.stdout}{run.stderr}")
    print(picture)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", default="build/tarvik", help="the tarvik binary")
    parser.add_argument("--resources", default="resources", help="the resource folder")
    parser.add_argument("--out", default="docs", help="the folder the pictures go to")
    args = parser.parse_args()
    resources, out = pathlib.Path(args.resources), pathlib.Path(args.out)
    islands = len(list((resources / "Maps").glob("Map*.json")))
    with tempfile.TemporaryDirectory(prefix="tarvik-shots-") as work:
        work = pathlib.Path(work)
        script = work / "zoom.txt"
        script.write_text(ZOOM_OUT)
        shoot(args.program, resources, work / "fresh.db", out / "screenshot.png", 4.5)
        for index in range(islands):
            save = work / f"island{index}.db"
            full_save(save, resources, index)
            shoot(args.program, resources, save, out / f"island{index}.png", 8, script)


if __name__ == "__main__":
    main()
