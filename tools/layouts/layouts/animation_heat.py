"""Heat: a blazing sun at the upper right that swells and shrinks, and
heat haze rising from the ground and fading. Placed at the screen's centre."""

from armature import bone, cycle, document, scatter, swing

PATH = "studio/Animation/gaowen/NewAnimation.ExportJson"
FOLDER = "studio/Animation/gaowen/"
MOVEMENT = "gaowen"
DURATION = 4.8

HAZE = 9
HAZE_PERIOD = 2.4
HAZE_RISE = [(0, {"offset": (0, 0), "opacity": 0}), (0.5, {"offset": (0, 30), "opacity": 190}),
             (1, {"offset": (0, 60), "opacity": 0})]
SUN = (390, 150)


def build():
    bones = [bone("sun", FOLDER + "sun.png", SUN, z=1)]
    tracks = [("sun", swing({"scale": 1.0}, {"scale": 1.1}, 2.4, DURATION))]
    for i, (x, y, phase) in enumerate(scatter(MOVEMENT, HAZE, (-520, 520), (-270, -40))):
        name = f"haze_{i + 1}"
        bones.append(bone(name, FOLDER + "heatwave.png", (x, y)))
        tracks.append((name, cycle(HAZE_RISE, HAZE_PERIOD, phase, DURATION)))
    return document(MOVEMENT, DURATION, bones, tracks)
