"""Bone pictures for the five weather animations, written beside their animation files under
studio/Animation/<name>/: rain drops and streaks, clouds, a bolt, the hot sun, heat haze, snowflakes, and
the small flat tints that the storm stretches over the whole screen (its shade and its flash)."""

import math

from PIL import Image

from .canvas import Canvas, save_png, vgrad, shade
from . import kit, icons
from .ui import _flake


def drop(w, h, colour, streak=False):
    cv = Canvas(w, h)
    if streak:
        # Drawn at the slant it falls at, so that the animation need not turn it (a turned copy costs a
        # software renderer more than a plain one).
        m = cv.m_line([(w - 4, 2), (4, h - 2)], 5.4)
        cv.fill(m, vgrad((200, 230, 255, 40), (120, 190, 250, 230)))
    else:
        m = kit.Canvas.m_union(cv.m_circle(w / 2, h - w / 2 - 1, w / 2 - 1), cv.m_poly([(1.5, h - w / 2), (w / 2, 1), (w - 1.5, h - w / 2)]))
        cv.fill(cv.m_grow(m, 1), shade(colour, 0.6))
        cv.fill(m, vgrad((220, 240, 255), colour))
        cv.fill(cv.m_ellipse((w * 0.3, h * 0.5, w * 0.5, h * 0.8)), (255, 255, 255), 0.7)
    return cv


def cloud_picture(w, h, colour, rim, dark=False):
    cv = Canvas(w, h)
    icons.cloud(cv, w / 2, h * 0.5, w * 0.42, colour, rim, dark)
    return cv


# Flat tints, 16 x 16: the storm scales them over the screen, so they are a colour and an alpha only.
# A tint over the whole screen costs a software renderer a few milliseconds a frame, so only the storm,
# which must darken the farm, has them.
TINTS = {
    "studio/Animation/baoyu/shade.png": (20, 30, 60, 90),
    "studio/Animation/baoyu/flash.png": (255, 255, 250, 150),
}


def build():
    for path, colour in TINTS.items():
        save_png(Image.new("RGBA", (16, 16), colour), path)
    drop(14, 30, (90, 170, 240)).save("studio/Animation/xiaoyu/raindrop.png")
    cloud_picture(280, 150, (226, 234, 244), (140, 160, 190)).save("studio/Animation/xiaoyu/cloud.png")
    drop(20, 64, (90, 170, 240), streak=True).save("studio/Animation/baoyu/rainstreak.png")
    cloud_picture(320, 170, (150, 160, 180), (70, 80, 100), dark=True).save("studio/Animation/baoyu/cloud.png")
    cv = Canvas(70, 130)
    m = cv.m_poly([(44, 2), (10, 70), (34, 70), (18, 128), (62, 50), (38, 50), (58, 2)])
    cv.fill(cv.m_blur(cv.m_grow(m, 6), 4), (255, 250, 180), 0.7)
    cv.fill(cv.m_grow(m, 2), (200, 130, 10))
    cv.fill(m, vgrad((255, 250, 200), (255, 210, 50)))
    cv.save("studio/Animation/baoyu/lightning.png")
    cloud_picture(360, 190, (255, 255, 255), (170, 196, 226)).save("studio/Animation/duoyun/cloud1.png")
    cloud_picture(260, 140, (246, 250, 255), (170, 196, 226)).save("studio/Animation/duoyun/cloud2.png")
    cv = Canvas(240, 240)
    kit.burst(cv, 120, 120, 118, rays=16, colour=(255, 190, 60), alpha=0.6)
    icons.sun(cv, 120, 120, 80)
    for sx in (-1, 1):
        cv.fill(cv.m_ellipse((120 + sx * 26 - 8, 104, 120 + sx * 26 + 8, 120)), (120, 60, 20))
    cv.fill(cv.m_line([(100, 140), (120, 150), (140, 140)], 4), (160, 60, 20))
    cv.fill(cv.m_ellipse((146, 118, 156, 134)), (120, 190, 255))
    cv.save("studio/Animation/gaowen/sun.png")
    cv = Canvas(220, 60)
    for k in range(3):
        pts = [(10 + t * 10, 14 + k * 16 + 5 * math.sin(t * 0.9 + k)) for t in range(21)]
        cv.fill(cv.m_line(pts, 5), (255, 170, 80), 0.55)
    cv.save("studio/Animation/gaowen/heatwave.png")
    cv = Canvas(44, 44)
    _flake(cv, 22, 22, 19)
    cv.save("studio/Animation/hanliu/snowflake.png")
    cv = cloud_picture(300, 160, (236, 246, 255), (120, 170, 220))
    for k in range(4):
        cv.fill(cv.m_circle(70 + k * 50, 110 + (k % 2) * 6, 4), (255, 255, 255))
    cv.save("studio/Animation/hanliu/cloud.png")
    cv = Canvas(260, 80)
    for k in range(4):
        pts = [(10 + t * 12, 16 + k * 16 + 4 * math.sin(t * 0.7 + k * 1.3)) for t in range(21)]
        cv.fill(cv.m_line(pts, 4), (180, 220, 255), 0.7)
    cv.save("studio/Animation/hanliu/wind.png")
