#!/usr/bin/env python3
"""Checks the save of the window run against what its clicks bought: the second site and nothing after it,
Productivity of the second building raised, Training not, and the money below what the island would hold had
nothing been bought. Usage: check-save.py SAVE RESOURCES SECONDS"""
import json
import pathlib
import sqlite3
import sys

save, resources, seconds = sys.argv[1], pathlib.Path(sys.argv[2]), float(sys.argv[3])
values = dict(sqlite3.connect(save).execute("SELECT key, value FROM save_values"))
island = json.loads((resources / "Maps" / "Map0.json").read_text())
sites = []
for child in island["children"]:
    if child["name"] == "Sites":
        for site in child["children"]:
            fields = [c["fields"] for c in site["components"]
                      if c["type"] in ("Tarvik.Building", "Tarvik.BuildingUpgradeSaver")]
            sites.append([f["Id"] for f in fields])

problems = []
for index, ids in enumerate(sites):
    if values.get(ids[0] + "Constructed", 0) != (1 if index < 2 else 0):
        problems.append(f"site {index} standing: {values.get(ids[0] + 'Constructed')}")
productivity, training = values.get(sites[1][1], 0), values.get(sites[1][2], 0)
if productivity < 1:
    problems.append(f"the held button bought no Productivity level ({productivity})")
if training != 0 or values.get(sites[0][1], 0) != 0:
    problems.append("a level was bought that no click asked for")
# Without the purchases: 1,000, the gift of 100,000 and at most 200 a second.
if not 0 <= values.get("Money", -1) < 101000 + 200 * seconds - 102000:
    problems.append(f"money {values.get('Money')} after {seconds:.0f} s")
for problem in problems:
    print(problem)
sys.exit(1 if problems else 0)
