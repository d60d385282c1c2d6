"""The twelve crops: harvested produce (drawn at any size, reused by item pictures), the crop on its plot
at three stages, and the pests. Crop pictures are 170 x 170 and are placed centred at (85, 95) of the
plot (y up), so the plot's top face is at x 10..120, y 90..150 of the picture (y down)."""

import math

from .canvas import Canvas, vgrad, rgrad, hgrad, shade
from . import kit

CROPS = [  # id, name, main colour
    (1, "紅蘿蔔", (250, 130, 30)), (2, "番茄", (236, 50, 40)), (3, "玉米", (255, 210, 60)),
    (4, "小麥", (236, 190, 90)), (5, "草莓", (230, 40, 60)), (6, "茄子", (120, 50, 150)),
    (7, "南瓜", (250, 140, 30)), (8, "西瓜", (60, 150, 50)), (9, "白菜", (170, 220, 120)),
    (10, "辣椒", (220, 30, 30)), (11, "葡萄", (130, 60, 170)), (12, "向日葵", (255, 200, 30)),
]
NAMES = {n: name for n, name, _ in CROPS}
LEAF = (96, 176, 56)
LEAF_DARK = (40, 100, 30)


def _o(cv, m, paint, rim, w):
    cv.fill(cv.m_grow(m, w), rim)
    cv.fill(m, paint)


def _ball(cv, cx, cy, rx, ry, col, rim=None, w=None, hl=True):
    m = cv.m_ellipse((cx - rx, cy - ry, cx + rx, cy + ry))
    _o(cv, m, rgrad(shade(col, 1.35), col, shade(col, 0.72), centre=(0.38, 0.32)), rim or shade(col, 0.45),
       w if w is not None else max(0.7, rx * 0.08))
    if hl:
        cv.fill(cv.m_ellipse((cx - rx * 0.55, cy - ry * 0.62, cx - rx * 0.1, cy - ry * 0.2)), (255, 255, 255), 0.5)
    return m


# -- produce, centred at (cx, cy), about 2s across
def carrot(cv, cx, cy, s):
    for a in (-115, -90, -65):
        kit.leaf(cv, cx + s * 0.1, cy - s * 0.45, s * 0.75, a, (90, 180, 50), LEAF_DARK, 0.35)
    body = cv.m_poly([(cx - s * 0.38, cy - s * 0.5), (cx + s * 0.45, cy - s * 0.42), (cx - s * 0.05, cy + s * 0.95)])
    body = cv.m_grow(cv.m_grow(body, -s * 0.12), s * 0.12)
    _o(cv, body, hgrad((255, 170, 60), (250, 130, 30), (210, 90, 20)), (150, 60, 10), s * 0.06)
    for k in range(4):
        y = cy - s * 0.25 + k * s * 0.25
        cv.fill(cv.m_line([(cx - s * 0.22 + k * s * 0.04, y), (cx - s * 0.02 + k * s * 0.03, y + s * 0.03)], s * 0.04), (200, 90, 20))
    cv.fill(cv.m_ellipse((cx - s * 0.28, cy - s * 0.42, cx - s * 0.12, cy + s * 0.1)), (255, 230, 170), 0.45)


def tomato(cv, cx, cy, s):
    _ball(cv, cx, cy + s * 0.1, s * 0.85, s * 0.75, (236, 50, 40))
    for k in range(5):
        a = -90 + k * 72
        kit.leaf(cv, cx, cy - s * 0.55, s * 0.42, a, (80, 170, 50), LEAF_DARK, 0.45)
    cv.fill(cv.m_line([(cx, cy - s * 0.55), (cx + s * 0.1, cy - s * 0.85)], s * 0.1), (70, 130, 40))


def corn(cv, cx, cy, s):
    cob = cv.m_ellipse((cx - s * 0.35, cy - s * 0.9, cx + s * 0.35, cy + s * 0.7))
    _o(cv, cob, hgrad((255, 230, 110), (255, 200, 40), (220, 150, 20)), (160, 100, 10), s * 0.05)
    for row in range(8):
        for col in range(3):
            x = cx - s * 0.2 + col * s * 0.2
            y = cy - s * 0.72 + row * s * 0.18
            cv.fill(cv.m_inter(cv.m_ellipse((x - s * 0.08, y - s * 0.07, x + s * 0.08, y + s * 0.07)), cob), (255, 240, 160), 0.7)
    for side in (-1, 1):
        husk = cv.m_poly([(cx, cy + s * 0.95), (cx + side * s * 0.62, cy - s * 0.2), (cx + side * s * 0.45, cy + s * 0.4),
                          (cx + side * s * 0.1, cy + s * 0.6)])
        husk = cv.m_grow(cv.m_grow(husk, -s * 0.05), s * 0.05)
        _o(cv, husk, vgrad((150, 220, 90), (80, 160, 40)), LEAF_DARK, s * 0.05)


def wheat(cv, cx, cy, s):
    for k, a in enumerate((-18, -6, 6, 18)):
        rad = math.radians(a - 90)
        top = (cx + math.cos(rad) * s * 0.95, cy + math.sin(rad) * s * 0.95)
        base = (cx + (k - 1.5) * s * 0.05, cy + s * 0.95)
        cv.fill(cv.m_line([base, top], s * 0.06), (200, 150, 50))
        for j in range(5):
            t = 0.55 + j * 0.09
            px = base[0] + (top[0] - base[0]) * t
            py = base[1] + (top[1] - base[1]) * t
            for side in (-1, 1):
                kit.leaf(cv, px, py, s * 0.26, a - 90 + side * 28, (246, 200, 90), (160, 110, 30), 0.55)
        kit.leaf(cv, top[0], top[1] + s * 0.08, s * 0.22, a - 90, (246, 200, 90), (160, 110, 30), 0.55)
    band = cv.m_rrect((cx - s * 0.22, cy + s * 0.35, cx + s * 0.22, cy + s * 0.5), s * 0.04)
    _o(cv, band, (200, 60, 40), (120, 30, 20), s * 0.03)


def strawberry(cv, cx, cy, s):
    pts = []
    for k in range(30):
        t = 2 * math.pi * k / 30
        y = -math.cos(t)
        w = 0.8 if y < 0 else 0.8 - 0.55 * y
        pts.append((cx + math.sin(t) * w * s, cy + s * 0.1 + y * s * 0.8))
    body = cv.m_grow(cv.m_grow(cv.m_poly(pts), -s * 0.1), s * 0.1)
    _o(cv, body, rgrad((255, 120, 120), (230, 40, 60), (170, 20, 40), centre=(0.4, 0.3)), (120, 10, 20), s * 0.06)
    for row in range(4):
        for col in range(4 - row // 2):
            x = cx - s * 0.45 + col * s * 0.3 + (row % 2) * s * 0.15
            y = cy - s * 0.25 + row * s * 0.25
            cv.fill(cv.m_inter(cv.m_ellipse((x - s * 0.04, y - s * 0.06, x + s * 0.04, y + s * 0.06)), body), (255, 230, 120))
    for k in range(6):
        kit.leaf(cv, cx, cy - s * 0.6, s * 0.42, -180 + k * 36, (80, 170, 50), LEAF_DARK, 0.5)
    cv.fill(cv.m_ellipse((cx - s * 0.45, cy - s * 0.35, cx - s * 0.2, cy)), (255, 255, 255), 0.45)


def eggplant(cv, cx, cy, s):
    body = kit.Canvas.m_union(cv.m_ellipse((cx - s * 0.55, cy - s * 0.15, cx + s * 0.55, cy + s * 0.95)),
                              cv.m_ellipse((cx - s * 0.32, cy - s * 0.6, cx + s * 0.32, cy + s * 0.3)))
    _o(cv, body, rgrad((190, 120, 220), (120, 50, 150), (70, 20, 90), centre=(0.38, 0.35)), (50, 10, 60), s * 0.06)
    cv.fill(cv.m_ellipse((cx - s * 0.35, cy - s * 0.05, cx - s * 0.12, cy + s * 0.5)), (255, 255, 255), 0.4)
    for a in (-160, -125, -55, -20):
        kit.leaf(cv, cx, cy - s * 0.58, s * 0.42, a, (80, 160, 50), LEAF_DARK, 0.55)
    cv.fill(cv.m_line([(cx, cy - s * 0.6), (cx + s * 0.05, cy - s * 0.95)], s * 0.12), (80, 140, 40))


def pumpkin(cv, cx, cy, s):
    col = (250, 140, 30)
    for dx, rx in ((-0.5, 0.45), (0.5, 0.45), (-0.22, 0.45), (0.22, 0.45), (0, 0.42)):
        _ball(cv, cx + dx * s, cy + s * 0.15, rx * s, s * 0.72, col if dx else shade(col, 1.05), (150, 60, 10), s * 0.05,
              hl=False)
    cv.fill(cv.m_ellipse((cx - s * 0.5, cy - s * 0.3, cx - s * 0.3, cy + s * 0.1)), (255, 255, 255), 0.35)
    stem = cv.m_poly([(cx - s * 0.1, cy - s * 0.45), (cx + s * 0.1, cy - s * 0.45), (cx + s * 0.2, cy - s * 0.85),
                      (cx + s * 0.02, cy - s * 0.85)])
    _o(cv, stem, (110, 150, 40), (50, 80, 20), s * 0.04)
    kit.leaf(cv, cx + s * 0.05, cy - s * 0.55, s * 0.55, -20, (90, 170, 50), LEAF_DARK, 0.6)


def watermelon(cv, cx, cy, s):
    body = _ball(cv, cx, cy + s * 0.05, s * 0.92, s * 0.78, (70, 160, 50), (20, 70, 20), s * 0.05, hl=False)
    for k in range(-3, 4):
        x = cx + k * s * 0.25
        stripe = [(x + math.sin(t / 6 * math.pi * 2) * s * 0.05, cy - s * 0.8 + t * s * 0.28) for t in range(7)]
        cv.fill(cv.m_inter(cv.m_line(stripe, s * 0.1), body), (30, 100, 30), 0.9)
    cv.fill(cv.m_ellipse((cx - s * 0.6, cy - s * 0.5, cx - s * 0.2, cy - s * 0.15)), (255, 255, 255), 0.35)
    # a slice in front
    sx, sy = cx + s * 0.45, cy + s * 0.55
    sl = cv.m_inter(cv.m_circle(sx, sy - s * 0.3, s * 0.55), cv.m_rrect((sx - s, sy - s * 0.3, sx + s, sy + s), 0))
    _o(cv, sl, (60, 150, 40), (20, 70, 20), s * 0.04)
    flesh = cv.m_inter(cv.m_circle(sx, sy - s * 0.3, s * 0.45), cv.m_rrect((sx - s, sy - s * 0.3, sx + s, sy + s), 0))
    cv.fill(flesh, vgrad((255, 120, 110), (240, 60, 60)))
    cv.fill(cv.m_inter(cv.m_cut(cv.m_circle(sx, sy - s * 0.3, s * 0.5), cv.m_circle(sx, sy - s * 0.3, s * 0.45)), sl), (240, 250, 220))
    for k in range(5):
        a = math.pi * (0.2 + k * 0.15)
        px, py = sx + math.cos(a) * s * 0.27, sy - s * 0.3 + math.sin(a) * s * 0.25
        cv.fill(cv.m_ellipse((px - s * 0.03, py - s * 0.05, px + s * 0.03, py + s * 0.05)), (40, 20, 20))


def cabbage(cv, cx, cy, s):
    for k, (dx, dy, r) in enumerate(((-0.55, 0.2, 0.55), (0.55, 0.2, 0.55), (0, 0.3, 0.7), (-0.3, -0.15, 0.5),
                                      (0.3, -0.15, 0.5), (0, -0.05, 0.5))):
        col = (150, 210, 100) if k < 3 else (200, 240, 150)
        m = cv.m_ellipse((cx + (dx - r) * s, cy + (dy - r * 0.85) * s, cx + (dx + r) * s, cy + (dy + r * 0.85) * s))
        _o(cv, m, rgrad(shade(col, 1.2), col, shade(col, 0.8), centre=(0.5, 0.3)), (60, 120, 40), s * 0.04)
        cv.fill(cv.m_inter(cv.m_line([(cx + dx * s, cy + (dy + r * 0.6) * s), (cx + dx * s, cy + (dy - r * 0.3) * s)], s * 0.05), m),
                (240, 255, 220), 0.7)


def chili(cv, cx, cy, s):
    for dx, a, col in ((-0.25, 12, (230, 40, 30)), (0.25, -10, (250, 80, 30))):
        x = cx + dx * s
        pts = []
        for k in range(11):
            t = k / 10
            w = (1 - t) * 0.22 + 0.02
            y = cy - s * 0.55 + t * s * 1.4
            bend = math.sin(t * 2.2) * s * 0.22 * (1 if dx < 0 else -1)
            pts.append((x + bend - w * s, y))
        for k in range(10, -1, -1):
            t = k / 10
            w = (1 - t) * 0.22 + 0.02
            y = cy - s * 0.55 + t * s * 1.4
            bend = math.sin(t * 2.2) * s * 0.22 * (1 if dx < 0 else -1)
            pts.append((x + bend + w * s, y))
        m = cv.m_poly(pts)
        _o(cv, m, hgrad(shade(col, 1.25), col, shade(col, 0.75)), (110, 10, 10), s * 0.05)
        cv.fill(cv.m_line([(x - s * 0.06, cy - s * 0.4), (x - s * 0.02, cy + s * 0.2)], s * 0.05), (255, 255, 255), 0.5)
        cap = cv.m_ellipse((x - s * 0.2, cy - s * 0.68, x + s * 0.2, cy - s * 0.46))
        _o(cv, cap, (90, 160, 50), LEAF_DARK, s * 0.04)
        cv.fill(cv.m_line([(x, cy - s * 0.66), (x + s * 0.12, cy - s * 0.92)], s * 0.08), (80, 140, 40))


def grape(cv, cx, cy, s):
    cv.fill(cv.m_line([(cx, cy - s * 0.65), (cx + s * 0.1, cy - s * 0.95)], s * 0.1), (120, 80, 40))
    kit.leaf(cv, cx + s * 0.05, cy - s * 0.7, s * 0.6, -15, (100, 180, 60), LEAF_DARK, 0.7)
    rows = [(4, -0.5), (4, -0.22), (3, 0.06), (3, 0.32), (2, 0.58), (1, 0.82)]
    for n, y in rows:
        for k in range(n):
            x = cx + (k - (n - 1) / 2) * s * 0.32
            _ball(cv, x, cy + y * s, s * 0.19, s * 0.19, (140, 70, 180), (60, 20, 80), s * 0.03)


def sunflower(cv, cx, cy, s):
    for k in range(16):
        a = 2 * math.pi * k / 16
        kit.leaf(cv, cx + math.cos(a) * s * 0.4, cy + math.sin(a) * s * 0.4, s * 0.58, math.degrees(a),
                 (255, 206, 40) if k % 2 else (255, 180, 20), (180, 110, 10), 0.5)
    disc = cv.m_circle(cx, cy, s * 0.48)
    _o(cv, disc, rgrad((170, 100, 40), (110, 60, 20), (80, 40, 10), centre=(0.45, 0.4)), (60, 30, 10), s * 0.04)
    for k in range(24):
        a = k * 2.4
        rr = s * 0.4 * math.sqrt(k / 24)
        cv.fill(cv.m_circle(cx + math.cos(a) * rr, cy + math.sin(a) * rr, s * 0.035), (200, 140, 60))


PRODUCE = {1: carrot, 2: tomato, 3: corn, 4: wheat, 5: strawberry, 6: eggplant, 7: pumpkin, 8: watermelon,
           9: cabbage, 10: chili, 11: grape, 12: sunflower}


def produce(cv, n, cx, cy, s):
    PRODUCE[n](cv, cx, cy, s)


# -- plants on the plot
def face(u, v):
    """Point of the plot's top face in crop-picture coordinates."""
    from .soil import face_point
    x, y = face_point(u, v)
    return x, y + 80


def sprout(cv, x, y, h, col=LEAF, leaves=2):
    cv.fill(cv.m_ellipse((x - h * 0.35, y - h * 0.1, x + h * 0.35, y + h * 0.12)), (70, 40, 20), 0.5)
    cv.fill(cv.m_line([(x, y), (x, y - h * 0.6)], max(1, h * 0.1)), shade(col, 0.8))
    if leaves == 2:
        kit.leaf(cv, x, y - h * 0.55, h * 0.6, -25, col, LEAF_DARK, 0.55)
        kit.leaf(cv, x, y - h * 0.55, h * 0.6, -155, col, LEAF_DARK, 0.55)
    else:
        for k in range(leaves):
            kit.leaf(cv, x, y - h * 0.3, h * 0.75, -90 + (k - (leaves - 1) / 2) * 35, col, LEAF_DARK, 0.4)


def bush(cv, x, y, h, col=LEAF, n=6, spread=60, width=0.5):
    for k in range(n):
        a = -90 + (k - (n - 1) / 2) * (spread * 2 / max(1, n - 1))
        kit.leaf(cv, x, y, h * (0.8 + 0.2 * ((k * 7) % 3) / 2), a, shade(col, 0.9 + 0.1 * (k % 2)), LEAF_DARK, width)


def stalk(cv, x, y, h, col=(110, 170, 50), leaves=4):
    cv.fill(cv.m_line([(x, y), (x, y - h)], max(1.5, h * 0.06)), shade(col, 0.8))
    for k in range(leaves):
        t = 0.25 + 0.6 * k / max(1, leaves - 1)
        side = -1 if k % 2 else 1
        kit.leaf(cv, x, y - h * t, h * 0.45, -90 + side * 55, col, LEAF_DARK, 0.28)


GRID_SMALL = [(u, v) for v in (0.25, 0.55, 0.85) for u in (0.2, 0.5, 0.8)]
GRID_TALL = [(u, v) for v in (0.35, 0.8) for u in (0.2, 0.5, 0.8)]
GRID_BIG = [(0.28, 0.35), (0.72, 0.35), (0.5, 0.8)]


def plant(cv, n, stage):
    """Draws crop n at stage 'sapl', 'grow' or 'manure' on a 170 x 170 canvas."""
    tall = n in (3, 12, 11)
    big = n in (7, 8)
    grid = GRID_BIG if big else (GRID_TALL if tall else GRID_SMALL)
    for u, v in grid:
        x, y = face(u, v)
        k = 0.95 + 0.35 * v  # nearer plants are larger
        if stage == "sapl":
            sprout(cv, x, y, (17 if not big else 22) * k, leaves=2 if n not in (3, 4) else 3)
            continue
        grow = stage == "grow"
        if n == 1:  # carrot
            if grow:
                bush(cv, x, y, 20 * k, n=5, width=0.3)
            else:
                cv.fill(cv.m_ellipse((x - 6 * k, y - 3 * k, x + 6 * k, y + 3 * k)), (250, 130, 30))
                bush(cv, x, y - 2, 24 * k, n=5, width=0.3)
                cv.fill(cv.m_ellipse((x - 5 * k, y - 3 * k, x + 5 * k, y + 2.5 * k)), rgrad((255, 180, 80), (240, 120, 30)))
        elif n == 2:  # tomato
            bush(cv, x, y, (22 if grow else 28) * k, n=7)
            if grow:
                for dx in (-5, 5):
                    kit.star(cv, x + dx * k, y - 16 * k, 2.8 * k, (255, 230, 60), (180, 140, 10))
            else:
                for dx, dy in ((-7, -14), (6, -19), (1, -8)):
                    _ball(cv, x + dx * k, y + dy * k, 5.5 * k, 5 * k, (236, 50, 40))
        elif n == 3:  # corn
            stalk(cv, x, y, (40 if grow else 62) * k, leaves=4 if grow else 6)
            if not grow:
                ear = cv.m_ellipse((x + 2, y - 40 * k, x + 11 * k, y - 20 * k))
                _o(cv, ear, vgrad((255, 230, 100), (240, 180, 30)), (150, 100, 10), 0.8)
                kit.leaf(cv, x + 2, y - 18 * k, 16 * k, -75, (140, 210, 80), LEAF_DARK, 0.4)
                cv.fill(cv.m_line([(x, y - 62 * k), (x, y - 70 * k)], 2), (220, 180, 80))
        elif n == 4:  # wheat
            h = (26 if grow else 38) * k
            col = (130, 190, 60) if grow else (230, 186, 80)
            for j in range(5):
                a = math.radians(-90 + (j - 2) * 9)
                tx, ty = x + math.cos(a) * h, y + math.sin(a) * h
                cv.fill(cv.m_line([(x, y), (tx, ty)], 1.4), shade(col, 0.8))
                if not grow:
                    kit.leaf(cv, tx, ty + 9 * k, 11 * k, math.degrees(a), (246, 204, 100), (160, 110, 30), 0.45)
                else:
                    kit.leaf(cv, tx, ty + 4, 8 * k, math.degrees(a), col, LEAF_DARK, 0.3)
        elif n == 5:  # strawberry
            bush(cv, x, y, (16 if grow else 18) * k, n=5, spread=75, width=0.7)
            if grow:
                kit.star(cv, x, y - 10 * k, 3 * k, (255, 255, 255), (200, 200, 180))
            else:
                for dx in (-7, 6):
                    strawberry(cv, x + dx * k, y - 4 * k, 6.5 * k)
        elif n == 6:  # eggplant
            bush(cv, x, y, (22 if grow else 28) * k, n=6, width=0.55)
            if grow:
                kit.star(cv, x + 3, y - 14 * k, 3 * k, (190, 140, 230), (110, 60, 150))
            else:
                eggplant(cv, x + 5 * k, y - 9 * k, 10 * k)
        elif n == 7:  # pumpkin
            bush(cv, x - 10 * k, y, 22 * k, n=4, spread=70, width=0.8)
            bush(cv, x + 10 * k, y, 20 * k, n=3, spread=60, width=0.8)
            if grow:
                _ball(cv, x + 2, y - 4 * k, 7 * k, 6 * k, (150, 200, 70))
                kit.star(cv, x - 10 * k, y - 18 * k, 4 * k, (255, 210, 40), (180, 120, 10))
            else:
                pumpkin(cv, x + 2, y - 8 * k, 15 * k)
        elif n == 8:  # watermelon
            bush(cv, x - 12 * k, y, 20 * k, n=4, spread=70, width=0.8)
            bush(cv, x + 12 * k, y, 18 * k, n=3, spread=60, width=0.8)
            if grow:
                _ball(cv, x, y - 4 * k, 8 * k, 6 * k, (110, 190, 70))
            else:
                body = _ball(cv, x, y - 8 * k, 17 * k, 13 * k, (70, 160, 50), (20, 70, 20), 1, hl=False)
                for j in range(-3, 4):
                    cv.fill(cv.m_inter(cv.m_line([(x + j * 5 * k, y - 21 * k), (x + j * 5.5 * k, y + 5 * k)], 2.2 * k), body), (30, 100, 30))
                cv.fill(cv.m_ellipse((x - 11 * k, y - 17 * k, x - 3 * k, y - 12 * k)), (255, 255, 255), 0.35)
        elif n == 9:  # cabbage
            if grow:
                bush(cv, x, y, 16 * k, n=5, spread=80, width=0.8, col=(150, 210, 100))
            else:
                cabbage(cv, x, y - 7 * k, 10 * k)
        elif n == 10:  # chili
            bush(cv, x, y, (22 if grow else 26) * k, n=6, width=0.45)
            if grow:
                kit.star(cv, x - 3, y - 16 * k, 2.6 * k, (255, 255, 255), (200, 200, 180))
            else:
                for dx, col in ((-6, (230, 40, 30)), (5, (250, 90, 30))):
                    pts = [(x + dx * k, y - 18 * k), (x + (dx + 1.5) * k, y - 10 * k), (x + dx * k, y - 3 * k)]
                    cv.fill(cv.m_line(pts, 3.6 * k), shade(col, 0.5))
                    cv.fill(cv.m_line(pts, 2.6 * k), col)
        elif n == 11:  # grape on a trellis post
            post_h = 50 * k
            cv.fill(cv.m_line([(x, y), (x, y - post_h)], 3), (130, 86, 44))
            cv.fill(cv.m_line([(x - 14 * k, y - post_h + 6), (x + 14 * k, y - post_h + 6)], 2.4), (130, 86, 44))
            for dx in (-10, 0, 10):
                kit.leaf(cv, x + dx * k, y - post_h + 8, (14 if grow else 16) * k, -90 + dx * 5, LEAF, LEAF_DARK, 0.8)
            if not grow:
                grape(cv, x + 2, y - post_h + 24 * k, 10 * k)
            else:
                for dy in range(3):
                    _ball(cv, x + 3, y - post_h + (16 + dy * 4) * k, 2.2 * k, 2.2 * k, (160, 210, 100))
        elif n == 12:  # sunflower
            stalk(cv, x, y, (36 if grow else 56) * k, leaves=4)
            if grow:
                _ball(cv, x, y - 38 * k, 5 * k, 5 * k, (120, 190, 60))
            else:
                sunflower(cv, x, y - 58 * k, 11 * k)


def crop_pictures():
    for n, _, _ in CROPS:
        for stage in ("sapl", "grow", "manure"):
            cv = Canvas(170, 170)
            plant(cv, n, stage)
            cv.save("picture/crop/%s_%d.png" % (stage, n))


# -- pests
def bug(cv, cx, cy, s, level):
    """A beetle: green (low), orange (middle), red with horns (high)."""
    col = [(110, 200, 60), (250, 160, 40), (220, 50, 50)][level - 1]
    for side in (-1, 1):
        for k in range(3):
            y = cy - s * 0.2 + k * s * 0.3
            cv.fill(cv.m_line([(cx + side * s * 0.3, y), (cx + side * s * 0.85, y + s * 0.15), (cx + side * s * 0.95, y + s * 0.35)],
                              s * 0.09), (50, 30, 20))
    body = cv.m_ellipse((cx - s * 0.62, cy - s * 0.45, cx + s * 0.62, cy + s * 0.85))
    _o(cv, body, rgrad(shade(col, 1.3), col, shade(col, 0.7), centre=(0.4, 0.3)), shade(col, 0.4), s * 0.06)
    cv.fill(cv.m_line([(cx, cy - s * 0.4), (cx, cy + s * 0.82)], s * 0.05), shade(col, 0.45))
    for dx, dy in ((-0.3, 0.1), (0.3, 0.2), (-0.25, 0.5), (0.28, 0.55)):
        cv.fill(cv.m_circle(cx + dx * s, cy + dy * s, s * 0.1), shade(col, 0.45))
    head = cv.m_circle(cx, cy - s * 0.55, s * 0.36)
    _o(cv, head, (60, 40, 40), (30, 20, 20), s * 0.05)
    for side in (-1, 1):
        cv.fill(cv.m_circle(cx + side * s * 0.15, cy - s * 0.6, s * 0.12), (255, 255, 255))
        cv.fill(cv.m_circle(cx + side * s * 0.13, cy - s * 0.58, s * 0.06), (20, 20, 20))
        cv.fill(cv.m_line([(cx + side * s * 0.15, cy - s * 0.85), (cx + side * s * 0.4, cy - s * 1.1)], s * 0.06), (50, 30, 20))
        cv.fill(cv.m_circle(cx + side * s * 0.42, cy - s * 1.12, s * 0.08), col)
        if level == 3:
            horn = cv.m_poly([(cx + side * s * 0.2, cy - s * 0.8), (cx + side * s * 0.55, cy - s * 0.95), (cx + side * s * 0.3, cy - s * 0.68)])
            _o(cv, horn, (250, 230, 200), (90, 60, 40), s * 0.03)
            cv.fill(cv.m_line([(cx + side * s * 0.05, cy - s * 0.72), (cx + side * s * 0.25, cy - s * 0.66)], s * 0.06), (20, 20, 20))
    cv.fill(cv.m_ellipse((cx - s * 0.42, cy - s * 0.3, cx - s * 0.12, cy + s * 0.05)), (255, 255, 255), 0.45)


def worm(cv, cx, cy, s, level):
    """A caterpillar curling on a nibbled leaf; bigger and angrier at higher levels."""
    kit.leaf(cv, cx - s * 0.9, cy + s * 0.6, s * 1.9, -20, (120, 200, 60), LEAF_DARK, 0.6)
    col = [(150, 220, 80), (250, 180, 50), (230, 70, 60)][level - 1]
    segs = 4 + level
    for k in range(segs):
        t = k / (segs - 1)
        x = cx - s * 0.7 + t * s * 1.3
        y = cy + math.sin(t * math.pi * 1.3) * -s * 0.28 + s * 0.1
        r = s * (0.22 + 0.05 * level) * (1.0 if k < segs - 1 else 1.25)
        _ball(cv, x, y, r, r, col, shade(col, 0.45), s * 0.04)
        if k < segs - 1:
            cv.fill(cv.m_circle(x, y - r * 0.2, r * 0.25), shade(col, 1.3), 0.6)
    hx = cx - s * 0.7 + s * 1.3
    hy = cy + math.sin(math.pi * 1.3) * -s * 0.28 + s * 0.1
    for side in (-1, 1):
        cv.fill(cv.m_circle(hx + side * s * 0.12, hy - s * 0.05, s * 0.09), (255, 255, 255))
        cv.fill(cv.m_circle(hx + side * s * 0.12 + s * 0.02, hy - s * 0.04, s * 0.05), (20, 20, 20))
        cv.fill(cv.m_line([(hx + side * s * 0.1, hy - s * 0.3), (hx + side * s * 0.25, hy - s * 0.55)], s * 0.05), (60, 40, 30))
    if level == 3:
        for side in (-1, 1):
            cv.fill(cv.m_line([(hx + side * s * 0.2, hy - s * 0.2), (hx + side * s * 0.05, hy - s * 0.14)], s * 0.06), (20, 20, 20))
    cv.fill(cv.m_line([(hx - s * 0.1, hy + s * 0.12), (hx + s * 0.1, hy + s * 0.12)], s * 0.05), (90, 30, 20))


def pests():
    for level, name in ((1, "low"), (2, "middle"), (3, "high")):
        size = 36 + level * 6
        cv = Canvas(size, size)
        bug(cv, size / 2, size / 2 + size * 0.08, size * 0.36, level)
        cv.save("picture/bugs/%sBug.png" % name)
        cv = Canvas(140, 120)
        worm(cv, 70, 62, 34 + level * 4, level)
        cv.save("picture/bugs/%sWorm.png" % name)


def build():
    crop_pictures()
    pests()
