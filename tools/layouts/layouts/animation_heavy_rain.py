"""Heavy rain: the screen darkened under a row of storm clouds, dense rain streaks driven aslant, and
a bolt of lightning with its flash twice in each round. Placed at the screen's centre."""

from armature import HALF, bone, cycle, document, falling, scatter, screen_tint, swing

PATH = "studio/Animation/baoyu/NewAnimation.ExportJson"
FOLDER = "studio/Animation/baoyu/"
MOVEMENT = "baoyu"
DURATION = 4.4

STREAKS = 90
STREAK_PERIOD = 0.55
STREAK_FALL = (-180, -780)
CLOUDS = [(-470, 282), (-170, 300), (140, 286), (440, 298)]
BOLT = (250, 150)
# Opacity of the bolt and the flash over the round: dark, a strike, a flicker, dark again.
STRIKE = [(0, 0), (1.5, 0), (1.55, 255), (1.65, 0), (1.72, 255), (1.82, 0), (DURATION, 0)]


def build():
    bones = [screen_tint("shade", FOLDER + "shade.png"), screen_tint("flash", FOLDER + "flash.png")]
    tracks = [("flash", [{"time": t, "opacity": round(v * 0.6)} for t, v in STRIKE])]
    for i, (x, y, phase) in enumerate(scatter(MOVEMENT, STREAKS, (-560, 760), (HALF[1] + 10, HALF[1] + 80))):
        name = f"streak_{i + 1}"
        bones.append(bone(name, FOLDER + "rainstreak.png", (x, y), opacity=210))
        tracks.append((name, cycle(falling(STREAK_FALL), STREAK_PERIOD, phase, DURATION)))
    bones.append(bone("bolt", FOLDER + "lightning.png", BOLT, z=1))
    tracks.append(("bolt", [{"time": t, "opacity": v} for t, v in STRIKE]))
    for i, (x, y) in enumerate(CLOUDS):
        name = f"cloud_{i + 1}"
        bones.append(bone(name, FOLDER + "cloud.png", (x, y), z=2))
        drift = 18 if i % 2 == 0 else -18
        tracks.append((name, swing({"offset": (0, 0)}, {"offset": (drift, 0)}, DURATION, DURATION)))
    return document(MOVEMENT, DURATION, bones, tracks)
