"""Builders of the weather animations: armature files (docs/armature-format.md) with one armature
"NewAnimation" and one looping movement, made of bones that fall, drift, pulse or flash.

A track's opacity is a share of the bone's rest opacity, so a bone that a track shows and hides rests
at full opacity and its track starts it hidden. Every moving bone repeats one cycle of keys, shifted by its own phase, so that forty raindrops do not
fall in step. A cycle lasts a whole fraction of the movement, so the loop has no seam.
"""

import random

ARMATURE = "NewAnimation"

# The screen and its centre, where the game puts every weather but the clouds (design units, y up).
SCREEN = (1136, 640)
HALF = (SCREEN[0] / 2, SCREEN[1] / 2)


def rounded(value):
    if isinstance(value, tuple):
        return tuple(round(v, 2) for v in value)
    return round(value, 3)


def bone(name, picture, position, z=None, opacity=None, scale=None, rotation=None, anchor=None):
    out = {"name": name, "picture": picture, "position": list(rounded(position))}
    for key, value in (("anchor", anchor), ("scale", scale), ("rotation", rotation), ("opacity", opacity), ("z", z)):
        if value is not None:
            out[key] = list(rounded(value)) if isinstance(value, tuple) else rounded(value)
    return out


def screen_tint(name, picture, size=16):
    """A flat picture stretched a little past the whole screen, under everything else of the weather."""
    return bone(name, picture, (0, 0), z=-1, scale=(SCREEN[0] / size + 2, SCREEN[1] / size + 2))


def _key_at(keys, p):
    """The pose of a cycle at progress p (0..1) between its keys, linearly."""
    for (p0, pose0), (p1, pose1) in zip(keys, keys[1:]):
        if p0 <= p <= p1:
            t = 0 if p1 == p0 else (p - p0) / (p1 - p0)
            return {k: _blend(pose0[k], pose1[k], t) for k in pose0}
    raise ValueError("keys must run from 0 to 1")


def _blend(a, b, t):
    if isinstance(a, tuple):
        return tuple(x + (y - x) * t for x, y in zip(a, b))
    return a + (b - a) * t


def _frame(time, pose):
    out = {"time": rounded(time)}
    for key, value in pose.items():
        out[key] = list(rounded(value)) if isinstance(value, tuple) else rounded(value)
    return out


def cycle(keys, period, phase, duration):
    """Frames that repeat `keys` every `period` seconds over `duration`, starting at `phase` (0..1) of
    the cycle. `keys` are (progress, pose) from progress 0 to 1, each pose the same members (offset,
    opacity, rotation, scale); at the end of a cycle the pose jumps back to the one at progress 0."""
    rounds = duration / period
    if abs(rounds - round(rounds)) > 1e-6:
        raise ValueError("a cycle must divide the movement")
    frames = [_frame(0, _key_at(keys, phase))]
    start = -phase * period  # the time at which the current cycle began
    while start < duration:
        for p, pose in keys:
            time = start + p * period
            if 0 < time < duration:
                frames.append(_frame(time, pose))
        end = start + period
        if end < duration:
            frames.append(_frame(end, keys[0][1]))
        start = end
    # The round ends where it began; at phase 0 that is the end of a cycle, just before the jump.
    frames.append(_frame(duration, _key_at(keys, phase) if phase > 0 else keys[-1][1]))
    return frames


def swing(pose_a, pose_b, period, duration, ease="inOut"):
    """Frames that go from one pose to the other and back every `period` seconds, eased."""
    frames = []
    time = 0.0
    while time < duration - 1e-6:
        frames.append(dict(_frame(time, pose_a), ease=ease))
        frames.append(dict(_frame(time + period / 2, pose_b), ease=ease))
        time += period
    frames.append(_frame(duration, pose_a))
    return frames


def falling(distance):
    """The keys of a fall from the bone's rest place by `distance` (dx, dy)."""
    return [(0, {"offset": (0, 0)}), (1, {"offset": distance})]


def scatter(seed, count, x_range, y_range):
    """`count` places spread over a box, the same on every run (seeded by the animation's name), each
    with a phase. The x are jittered in even strips, so that the places cover the box's width."""
    rng = random.Random(seed)
    width = (x_range[1] - x_range[0]) / count
    return [(x_range[0] + (i + rng.random()) * width, rng.uniform(*y_range), rng.random()) for i in range(count)]


def document(movement, duration, bones, tracks):
    return {"format": "farm-armature", "version": 1, "armatures": [{
        "name": ARMATURE,
        "bones": bones,
        "movements": [{"name": movement, "duration": duration, "loop": True,
                       "tracks": [{"bone": name, "frames": frames} for name, frames in tracks]}],
    }]}
