#!/usr/bin/env python3
"""Prints the window points (from the top left) of the worksite, the upgrade panel's close button and its
Productivity buy button, from a scene dump: the worksite's collider centre through the orthographic camera, the
buttons through the canvas layout. Usage: click-points.py DUMP WIDTH HEIGHT"""
import json
import math
import sys

dump, width, height = json.load(open(sys.argv[1])), int(sys.argv[2]), int(sys.argv[3])
objects = {o["path"]: o for o in dump["objects"] if not o["isTemplate"]}


def component(thing, kind):
    return next(c["fields"] for c in thing["components"] if c["type"] == kind)


camera = objects["Main Camera"]
lens = component(camera, "Engine.Camera")
assert lens["Orthographic"], "the click points assume the orthographic game camera"
pitch, yaw = (math.radians(a) for a in camera["euler"][:2])
right = (math.cos(yaw), 0.0, -math.sin(yaw))
up = (math.sin(yaw) * math.sin(pitch), math.cos(pitch), math.cos(yaw) * math.sin(pitch))
site = objects["WorksiteLocation"]
centre = component(site, "Engine.BoxCollider")["center"]
offset = [p + c - e for p, c, e in zip(site["position"], centre, camera["position"])]
half_height = lens["OrthographicSize"]
half_width = half_height * width / height
x = width / 2 * (1 + sum(a * b for a, b in zip(offset, right)) / half_width)
y = height / 2 * (1 + sum(a * b for a, b in zip(offset, up)) / half_height)
points = [(x, y)]

# The canvas matches the width of its reference resolution.
scale = width / component(objects["UI"], "Engine.Canvas")["ReferenceResolution"][0]


def rect(path, parent):
    """(left, bottom, right, top) of a rect transform, in canvas units from the bottom left."""
    f = component(objects[path], "Engine.RectTransform")
    left, bottom, right_, top = parent
    w, h = right_ - left, top - bottom
    x0, y0 = left + f["AnchorMin"][0] * w, bottom + f["AnchorMin"][1] * h
    x1, y1 = left + f["AnchorMax"][0] * w, bottom + f["AnchorMax"][1] * h
    size = (x1 - x0 + f["SizeDelta"][0], y1 - y0 + f["SizeDelta"][1])
    pivot = (x0 + (x1 - x0) * f["Pivot"][0] + f["AnchoredPosition"][0],
             y0 + (y1 - y0) * f["Pivot"][1] + f["AnchoredPosition"][1])
    l, b = pivot[0] - f["Pivot"][0] * size[0], pivot[1] - f["Pivot"][1] * size[1]
    return (l, b, l + size[0], b + size[1])


def centre_of(path):
    parts, box = path.split("/"), (0.0, 0.0, width / scale, height / scale)
    for depth in range(2, len(parts) + 1):
        box = rect("/".join(parts[:depth]), box)
    return ((box[0] + box[2]) / 2 * scale, (box[1] + box[3]) / 2 * scale)


panel = "UI/BuildingUpgradePanel/SubMain/Background"
points.append(centre_of(panel + "/CloseBtn"))
points.append(centre_of(panel + "/UpgradeRows/ProductivityRow/UpgradeButton"))
print(" ".join(f"{round(px)} {round(height - py)}" for px, py in points))
