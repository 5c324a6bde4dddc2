#!/usr/bin/env python3
"""Takes the README's pictures: the first island in play, close up and zoomed out fully built and populated,
and every other island fully built and populated.

Each picture of a full island comes from a seeded save in which every site of that island stands and every
upgrade track is at its top level, so every branch has played; the camera, which starts on the newest site, is
zoomed out with two fingers and dragged to the middle of the sites before the picture. The first island in play starts from a save with no progress. Everything it knows of the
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
# Two fingers spread apart: the island's widest zoom, which shows every site.
ZOOM_OUT = "65 pinch 270 480 800 20 20\n"
SCREEN = (540, 960)


def drag_speed(resources):
    """The camera controller's metres per pixel of drag, from the game scene."""
    stack = json.loads((resources / "Scenes" / "Game.json").read_text())["objects"]
    while stack:
        node = stack.pop()
        for component in node.get("components", []):
            if component["type"] == "Tarvik.CameraController":
                return component["fields"]["dragSpeed"]
        stack += node.get("children", [])
    sys.exit("Scenes/Game.json has no camera controller")


def centring_drag(template, speed):
    """The drag that takes the camera from the newest site to the middle of the sites.

    The camera turns 45 degrees about y: a drag of dx pixels moves it -dx * speed along the screen's across
    axis (world x - z), a drag of dy pixels -2 * dy * speed along the ground away from the camera (x + z)."""
    views = [((x - z) / 2 ** 0.5, (x + z) / 2 ** 0.5) for _, _, (x, _, z) in template_sites(template)]
    middle = [(min(axis) + max(axis)) / 2 for axis in zip(*views)]
    newest = views[-1]
    dx, dy = (newest[0] - middle[0]) / speed, (newest[1] - middle[1]) / (2 * speed)
    cx, cy = SCREEN[0] // 2, SCREEN[1] // 2
    return f"120 drag {cx} {cy} {cx + round(dx)} {cy + round(dy)} 30\n"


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
        shoot(args.program, resources, work / "fresh.db", out / "screenshot.png", 4.5)
        speed = drag_speed(resources)
        for index in range(islands):
            save, script = work / f"island{index}.db", work / f"island{index}.txt"
            full_save(save, resources, index)
            script.write_text(ZOOM_OUT + centring_drag(resources / "Maps" / f"Map{index}.json", speed))
            shoot(args.program, resources, save, out / f"island{index}.png", 8, script)
            if index == 0:
                close = work / "population.db"
                full_save(close, resources, index)
                shoot(args.program, resources, close, out / "population.png", 6)


if __name__ == "__main__":
    main()
