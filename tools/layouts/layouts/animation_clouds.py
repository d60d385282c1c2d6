"""Clouds: big white clouds drifting over the whole farm map. This animation is a child of the map
itself, placed at map point (568, 320), which is the screen's lower-left corner while the map is at
its start; the clouds spread over the whole map (x -568..1704, y -320..960 from there), mostly around
the field yard, so that they pass over the screen wherever the player drags the map."""

from armature import bone, document, swing

PATH = "studio/Animation/duoyun/NewAnimation.ExportJson"
FOLDER = "studio/Animation/duoyun/"
MOVEMENT = "duoyun"
DURATION = 16.0

# (x, y, picture, scale, drift): places from the armature's origin.
CLOUDS = [
    (-380, 760, "cloud1", 1.1, 70), (60, 520, "cloud2", 0.9, -60), (330, 560, "cloud1", 1.0, 80),
    (780, 545, "cloud2", 1.1, -70), (1060, 575, "cloud1", 0.95, 60), (1480, 720, "cloud2", 1.0, -80),
    (-240, 250, "cloud2", 0.9, 60), (1330, 300, "cloud1", 1.05, -60), (90, 40, "cloud1", 0.85, 70),
    (990, 60, "cloud2", 0.9, -60), (-420, -180, "cloud1", 1.0, 60), (1520, -140, "cloud2", 1.1, -70),
    (560, 900, "cloud1", 1.2, 80),
]


def build():
    bones, tracks = [], []
    for i, (x, y, picture, scale, drift) in enumerate(CLOUDS):
        name = f"cloud_{i + 1}"
        bones.append(bone(name, f"{FOLDER}{picture}.png", (x, y), scale=scale, opacity=215))
        tracks.append((name, swing({"offset": (0, 0)}, {"offset": (drift, 6)}, DURATION, DURATION)))
    return document(MOVEMENT, DURATION, bones, tracks)
