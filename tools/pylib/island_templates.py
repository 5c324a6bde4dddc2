"""Reads the building sites of an island template file, for the tools that play or check the game from outside."""
import json


def template_sites(path):
    """[(building id, [upgrade track ids], local position)] of the template at path, in site order."""
    with open(path) as file:
        document = json.load(file)
    sites = []
    for child in document["children"]:
        if child["name"] != "Sites":
            continue
        for site in child["children"]:
            building, tracks = None, []
            for component in site["components"]:
                if component["type"] == "Tarvik.Building":
                    building = component["fields"]["Id"]
                elif component["type"] == "Tarvik.BuildingUpgradeSaver":
                    tracks.append(component["fields"]["Id"])
            if building:
                sites.append((building, tracks, site.get("transform", {}).get("position", [0, 0, 0])))
    return sites
