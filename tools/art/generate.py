#!/usr/bin/python3
"""Draws every picture and sound of the game into assets/ (deterministic: fixed seeds, no time stamps).

usage: /usr/bin/python3 tools/art/generate.py [group ...]     (no group: all of them)
"""

import importlib
import os
import sys
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
README = os.path.join(HERE, "README.md")
sys.path.insert(0, HERE)

GROUPS = ["ui", "studio", "soil", "crops", "items", "farm", "title", "pages", "weather", "sound", "music"]
TABLE_START, TABLE_END = "<!-- ui-kit table start -->", "<!-- ui-kit table end -->"


def run_group(name):
    from art import canvas
    canvas.ASSETS = ASSETS
    module = importlib.import_module("art." + name)
    kit = module.build() or []
    return name, kit, list(canvas.WRITTEN)


def write_kit_table(entries):
    from PIL import Image
    rows = ["| picture | size | purpose |", "|---|---|---|"]
    for path, purpose in entries:
        with Image.open(os.path.join(ASSETS, path)) as im:
            w, h = im.size
        rows.append("| `%s` | %d x %d | %s |" % (path, w, h, purpose))
    with open(README, encoding="utf-8") as f:
        text = f.read()
    head, rest = text.split(TABLE_START, 1)
    _, tail = rest.split(TABLE_END, 1)
    with open(README, "w", encoding="utf-8") as f:
        f.write(head + TABLE_START + "\n" + "\n".join(rows) + "\n" + TABLE_END + tail)


def main(argv):
    groups = argv or GROUPS
    unknown = [g for g in groups if g not in GROUPS]
    if unknown:
        sys.exit("unknown group: " + ", ".join(unknown))
    with Pool(min(len(groups), os.cpu_count() or 1)) as pool:
        results = pool.map(run_group, groups, chunksize=1)
    for name, kit, written in results:
        print("%-8s %4d files" % (name, len(written)))
        if name == "ui":
            write_kit_table(kit)


if __name__ == "__main__":
    main(sys.argv[1:])
