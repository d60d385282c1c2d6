"""Light rain over the farm: three pale clouds drifting along the top of the screen and a thin,
slightly slanting rain falling from behind them to the bottom edge. The game puts it at the screen's
centre, so bone places run from (-568, -320) to (568, 320)."""

from armature import HALF, bone, cycle, document, falling, scatter, swing

PATH = "studio/Animation/xiaoyu/NewAnimation.ExportJson"
FOLDER = "studio/Animation/xiaoyu/"
MOVEMENT = "xiaoyu"
DURATION = 6.0

DROPS = 42
DROP_PERIOD = 1.5
DROP_FALL = (-60, -720)
CLOUDS = [(-390, 270, 1.0), (10, 292, 1.15), (405, 262, 0.95)]


def build():
    bones, tracks = [], []
    for i, (x, y, phase) in enumerate(scatter(MOVEMENT, DROPS, (-600, 640), (HALF[1] + 10, HALF[1] + 60))):
        name = f"drop_{i + 1}"
        bones.append(bone(name, FOLDER + "raindrop.png", (x, y), opacity=200))
        tracks.append((name, cycle(falling(DROP_FALL), DROP_PERIOD, phase, DURATION)))
    for i, (x, y, scale) in enumerate(CLOUDS):
        name = f"cloud_{i + 1}"
        bones.append(bone(name, FOLDER + "cloud.png", (x, y), z=1, scale=scale))
        drift = 25 if i % 2 == 0 else -25
        tracks.append((name, swing({"offset": (0, 0)}, {"offset": (drift, 0)}, DURATION, DURATION)))
    return document(MOVEMENT, DURATION, bones, tracks)
