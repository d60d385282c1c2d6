"""Cold wave: icy clouds along the top, snowflakes tumbling down and gusts of wind
blowing across the screen. Placed at the screen's centre."""

from armature import HALF, bone, cycle, document, scatter, swing

PATH = "studio/Animation/hanliu/NewAnimation.ExportJson"
FOLDER = "studio/Animation/hanliu/"
MOVEMENT = "hanliu"
DURATION = 10.0

FLAKES = 40
FLAKE_PERIOD = 5.0
FLAKE_FALL = [(0, {"offset": (0, 0), "rotation": 0}), (1, {"offset": (-160, -720), "rotation": 360})]
GUSTS = 5
GUST_PERIOD = DURATION / 3
GUST_BLOW = [(0, {"offset": (0, 0), "opacity": 0}), (0.5, {"offset": (-500, 0), "opacity": 200}),
             (1, {"offset": (-1000, 0), "opacity": 0})]
CLOUDS = [(-430, 285), (-60, 300), (330, 280)]


def build():
    bones, tracks = [], []
    for i, (x, y, phase) in enumerate(scatter(MOVEMENT, FLAKES, (-600, 700), (HALF[1] + 10, HALF[1] + 60))):
        name = f"flake_{i + 1}"
        bones.append(bone(name, FOLDER + "snowflake.png", (x, y), scale=0.5 + 0.5 * ((i * 7) % 10) / 9))
        tracks.append((name, cycle(FLAKE_FALL, FLAKE_PERIOD, phase, DURATION)))
    for i, (x, y, phase) in enumerate(scatter(MOVEMENT + "-wind", GUSTS, (300, 800), (-250, 200))):
        name = f"gust_{i + 1}"
        bones.append(bone(name, FOLDER + "wind.png", (x, y)))
        tracks.append((name, cycle(GUST_BLOW, GUST_PERIOD, phase, DURATION)))
    for i, (x, y) in enumerate(CLOUDS):
        name = f"cloud_{i + 1}"
        bones.append(bone(name, FOLDER + "cloud.png", (x, y), z=1))
        drift = 20 if i % 2 == 0 else -20
        tracks.append((name, swing({"offset": (0, 0)}, {"offset": (drift, 0)}, DURATION, DURATION)))
    return document(MOVEMENT, DURATION, bones, tracks)
