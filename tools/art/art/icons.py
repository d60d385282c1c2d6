"""Symbol icons drawn at a centre and a radius: the HUD menu symbols, gifts, books, envelopes,
weather marks and the eight player avatars."""

import math

from .canvas import Canvas, vgrad, rgrad, hgrad, shade
from . import kit


def _outlined(cv, mask, paint, rim, w=1.6):
    cv.fill(cv.m_grow(mask, w), rim)
    cv.fill(mask, paint)


def exchange(cv, cx, cy, r):
    """Two chasing arrows around a coin (conversion)."""
    kit.coin(cv, cx, cy, r * 0.42)
    for k, col in ((0, (90, 190, 250)), (1, (250, 150, 50))):
        a0 = math.pi * k + 0.35
        pts = [(cx + r * 0.78 * math.cos(a0 + t * 2.3), cy + r * 0.78 * math.sin(a0 + t * 2.3)) for t in
               [i / 10 for i in range(11)]]
        m = cv.m_line(pts, r * 0.2)
        end = a0 + 2.3
        ex, ey = cx + r * 0.78 * math.cos(end), cy + r * 0.78 * math.sin(end)
        tx, ty = -math.sin(end), math.cos(end)
        nx, ny = math.cos(end), math.sin(end)
        head = cv.m_poly([(ex + tx * r * 0.32, ey + ty * r * 0.32), (ex + nx * r * 0.26, ey + ny * r * 0.26),
                          (ex - nx * r * 0.26, ey - ny * r * 0.26)])
        _outlined(cv, Canvas.m_union(m, head), col, shade(col, 0.5))


def tasks(cv, cx, cy, r):
    """A paper scroll with ticked lines."""
    body = cv.m_rrect((cx - r * 0.62, cy - r * 0.8, cx + r * 0.62, cy + r * 0.8), r * 0.12)
    cv.shadow(body, dy=r * 0.08, blur=r * 0.08)
    _outlined(cv, body, vgrad((255, 250, 230), (240, 222, 180)), (140, 96, 50), r * 0.07)
    for k in range(3):
        y = cy - r * 0.38 + k * r * 0.4
        kit.tick_mark(cv, cx - r * 0.32, y, r * 0.16)
        cv.fill(cv.m_line([(cx - r * 0.08, y), (cx + r * 0.42, y)], r * 0.1), (170, 130, 90))
    clip = cv.m_rrect((cx - r * 0.3, cy - r * 0.95, cx + r * 0.3, cy - r * 0.7), r * 0.08)
    _outlined(cv, clip, vgrad((250, 120, 90), (200, 60, 40)), (110, 30, 20), r * 0.05)


def shop(cv, cx, cy, r):
    """A market stall with a striped awning."""
    body = cv.m_rrect((cx - r * 0.7, cy - r * 0.1, cx + r * 0.7, cy + r * 0.8), r * 0.08)
    cv.shadow(body, dy=r * 0.08, blur=r * 0.08)
    _outlined(cv, body, vgrad((250, 226, 170), (220, 180, 120)), (120, 70, 30), r * 0.06)
    door = cv.m_rrect((cx - r * 0.2, cy + r * 0.2, cx + r * 0.2, cy + r * 0.8), r * 0.05)
    cv.fill(door, (150, 90, 40))
    n = 5
    w = r * 1.8 / n
    for k in range(n):
        x = cx - r * 0.9 + k * w
        scallop = cv.m_poly([(x, cy - r * 0.75), (x + w, cy - r * 0.75), (x + w, cy - r * 0.15), (x, cy - r * 0.15)])
        scallop = Canvas.m_union(scallop, cv.m_ellipse((x, cy - r * 0.32, x + w, cy - r * 0.02)))
        col = (230, 60, 50) if k % 2 == 0 else (255, 250, 240)
        _outlined(cv, scallop, vgrad(shade(col, 1.1), col), (120, 30, 20), r * 0.04)


def crate(cv, cx, cy, r):
    """A wooden barn door / storage crate."""
    box = (cx - r * 0.75, cy - r * 0.6, cx + r * 0.75, cy + r * 0.75)
    cv.shadow(cv.m_rrect(box, r * 0.1), dy=r * 0.08, blur=r * 0.08)
    kit.wood(cv, box, r * 0.1, rim=r * 0.08, seed="crate", planks=False,
             colours=((230, 90, 60), (180, 50, 40)))
    x0, y0, x1, y1 = box
    for a, b in (((x0 + 4, y0 + 4), (x1 - 4, y1 - 4)), ((x0 + 4, y1 - 4), (x1 - 4, y0 + 4))):
        cv.fill(cv.m_line([a, b], r * 0.14), (255, 246, 230))
    roof = cv.m_poly([(cx - r * 0.95, cy - r * 0.5), (cx, cy - r * 1.0), (cx + r * 0.95, cy - r * 0.5)])
    cv.fill(cv.m_line([(cx - r * 0.95, cy - r * 0.5), (cx, cy - r * 1.0), (cx + r * 0.95, cy - r * 0.5)], r * 0.18),
            (110, 60, 30))
    cv.fill(cv.m_line([(cx - r * 0.9, cy - r * 0.52), (cx, cy - r * 0.96), (cx + r * 0.9, cy - r * 0.52)], r * 0.08),
            (200, 140, 80))
    del roof


def envelope(cv, cx, cy, r):
    box = (cx - r * 0.85, cy - r * 0.55, cx + r * 0.85, cy + r * 0.6)
    m = cv.m_rrect(box, r * 0.1)
    cv.shadow(m, dy=r * 0.08, blur=r * 0.08)
    _outlined(cv, m, vgrad((255, 255, 250), (226, 230, 236)), (90, 100, 130), r * 0.07)
    x0, y0, x1, y1 = box
    cv.fill(cv.m_line([(x0 + 3, y1 - 3), (cx, cy + r * 0.05), (x1 - 3, y1 - 3)], r * 0.06), (160, 170, 190))
    flap = cv.m_poly([(x0 + 2, y0 + 2), (x1 - 2, y0 + 2), (cx, cy + r * 0.2)])
    _outlined(cv, flap, vgrad((246, 248, 252), (210, 216, 226)), (90, 100, 130), r * 0.05)
    seal = cv.m_circle(cx, cy + r * 0.12, r * 0.2)
    _outlined(cv, seal, rgrad((255, 120, 110), (200, 40, 40), centre=(0.4, 0.35)), (110, 20, 20), r * 0.04)


def sprout(cv, cx, cy, r):
    """A sprout in a clay pot."""
    pot = cv.m_poly([(cx - r * 0.55, cy + r * 0.05), (cx + r * 0.55, cy + r * 0.05), (cx + r * 0.4, cy + r * 0.85),
                     (cx - r * 0.4, cy + r * 0.85)])
    cv.shadow(pot, dy=r * 0.08, blur=r * 0.08)
    _outlined(cv, pot, hgrad((240, 140, 80), (210, 100, 50), (170, 70, 30)), (110, 45, 20), r * 0.06)
    lip = cv.m_rrect((cx - r * 0.65, cy - r * 0.08, cx + r * 0.65, cy + r * 0.18), r * 0.06)
    _outlined(cv, lip, vgrad((250, 160, 100), (210, 100, 50)), (110, 45, 20), r * 0.06)
    cv.fill(cv.m_line([(cx, cy - r * 0.08), (cx, cy - r * 0.5)], r * 0.1), (60, 140, 40))
    kit.leaf(cv, cx, cy - r * 0.45, r * 0.7, -30, (120, 200, 60))
    kit.leaf(cv, cx, cy - r * 0.4, r * 0.6, -155, (120, 200, 60))


def sun(cv, cx, cy, r):
    for k in range(10):
        a = 2 * math.pi * k / 10
        pts = [(cx + math.cos(a - 0.18) * r * 0.62, cy + math.sin(a - 0.18) * r * 0.62),
               (cx + math.cos(a) * r, cy + math.sin(a) * r),
               (cx + math.cos(a + 0.18) * r * 0.62, cy + math.sin(a + 0.18) * r * 0.62)]
        _outlined(cv, cv.m_poly(pts), (255, 190, 40), (200, 110, 10), r * 0.03)
    disc = cv.m_circle(cx, cy, r * 0.6)
    cv.shadow(disc, dy=r * 0.06, blur=r * 0.06)
    _outlined(cv, disc, rgrad((255, 250, 170), (255, 210, 60), (250, 160, 30), centre=(0.4, 0.35)), (200, 110, 10),
              r * 0.05)


def cloud(cv, cx, cy, r, colour=(255, 255, 255), rim=(120, 150, 190), dark=False):
    parts = [(-0.55, 0.15, 0.38), (-0.15, -0.12, 0.48), (0.35, -0.02, 0.42), (0.62, 0.2, 0.3), (0.05, 0.22, 0.4)]
    m = Canvas.m_union(*[cv.m_circle(cx + dx * r, cy + dy * r, rr * r) for dx, dy, rr in parts])
    base = cv.m_rrect((cx - r * 0.85, cy + r * 0.05, cx + r * 0.9, cy + r * 0.55), r * 0.25)
    m = Canvas.m_union(m, base)
    cv.shadow(m, dy=r * 0.06, blur=r * 0.08, alpha=0.25)
    _outlined(cv, m, vgrad(shade(colour, 1.1), colour, shade(colour, 0.86 if not dark else 0.7)), rim, r * 0.05)
    return m


def weather(cv, cx, cy, r):
    sun(cv, cx - r * 0.28, cy - r * 0.25, r * 0.62)
    cloud(cv, cx + r * 0.15, cy + r * 0.25, r * 0.68)


def book(cv, cx, cy, r):
    cover = cv.m_rrect((cx - r * 0.75, cy - r * 0.75, cx + r * 0.75, cy + r * 0.75), r * 0.1)
    cv.shadow(cover, dy=r * 0.08, blur=r * 0.08)
    _outlined(cv, cover, vgrad((110, 190, 90), (50, 130, 50)), (25, 70, 25), r * 0.07)
    pages = cv.m_rrect((cx - r * 0.62, cy + r * 0.45, cx + r * 0.7, cy + r * 0.68), r * 0.05)
    cv.fill(pages, (255, 250, 232))
    spine = cv.m_rrect((cx - r * 0.75, cy - r * 0.75, cx - r * 0.5, cy + r * 0.75), r * 0.06)
    cv.fill(spine, (40, 100, 40))
    plate = cv.m_rrect((cx - r * 0.35, cy - r * 0.5, cx + r * 0.55, cy + r * 0.25), r * 0.08)
    cv.fill(plate, (255, 244, 210))
    kit.leaf(cv, cx + r * 0.05, cy + r * 0.08, r * 0.55, -55, (110, 200, 60))
    kit.leaf(cv, cx + r * 0.05, cy + r * 0.08, r * 0.4, -130, (110, 200, 60))


def face(cv, cx, cy, r, skin=(255, 216, 180), cheek=True):
    head = cv.m_circle(cx, cy, r)
    _outlined(cv, head, rgrad(shade(skin, 1.1), skin, shade(skin, 0.9), centre=(0.45, 0.4)), shade(skin, 0.55), r * 0.06)
    for sx in (-1, 1):
        cv.fill(cv.m_ellipse((cx + sx * r * 0.36 - r * 0.1, cy - r * 0.12, cx + sx * r * 0.36 + r * 0.1, cy + r * 0.14)),
                (50, 35, 30))
        cv.fill(cv.m_circle(cx + sx * r * 0.36 - r * 0.03, cy - r * 0.04, r * 0.035), (255, 255, 255))
        if cheek:
            cv.fill(cv.m_ellipse((cx + sx * r * 0.55 - r * 0.14, cy + r * 0.18, cx + sx * r * 0.55 + r * 0.14, cy + r * 0.34)),
                    (255, 140, 130), 0.6)
    smile = [(cx - r * 0.22 + r * 0.44 * t / 8, cy + r * 0.3 + math.sin(math.pi * t / 8) * r * 0.14) for t in range(9)]
    cv.fill(cv.m_line(smile, r * 0.07), (120, 50, 40))


def friends(cv, cx, cy, r):
    for dx, s, hair in ((-0.35, 0.78, (120, 70, 30)), (0.38, 0.9, (60, 40, 25))):
        x = cx + dx * r
        body = cv.m_ellipse((x - r * 0.45 * s, cy + r * 0.25, x + r * 0.45 * s, cy + r * 1.2))
        body = cv.m_inter(body, cv.m_rrect((x - r, cy - r, x + r, cy + r * 0.85), 0))
        col = (90, 170, 240) if dx < 0 else (250, 130, 70)
        _outlined(cv, body, vgrad(shade(col, 1.1), col), shade(col, 0.5), r * 0.05)
        face(cv, x, cy - r * 0.15, r * 0.38 * s)
        cap = cv.m_inter(cv.m_circle(x, cy - r * 0.18, r * 0.4 * s), cv.m_rrect((x - r, cy - r, x + r, cy - r * 0.3), 0))
        cv.fill(cap, hair)


def gift(cv, cx, cy, r, colour=(240, 80, 80), ribbon_colour=(255, 220, 80)):
    box = cv.m_rrect((cx - r * 0.7, cy - r * 0.15, cx + r * 0.7, cy + r * 0.8), r * 0.08)
    cv.shadow(box, dy=r * 0.08, blur=r * 0.08)
    _outlined(cv, box, vgrad(shade(colour, 1.1), colour, shade(colour, 0.8)), shade(colour, 0.45), r * 0.06)
    lid = cv.m_rrect((cx - r * 0.82, cy - r * 0.42, cx + r * 0.82, cy - r * 0.08), r * 0.08)
    _outlined(cv, lid, vgrad(shade(colour, 1.2), colour), shade(colour, 0.45), r * 0.06)
    band = Canvas.m_union(cv.m_rrect((cx - r * 0.13, cy - r * 0.42, cx + r * 0.13, cy + r * 0.8), 0))
    cv.fill(band, vgrad(shade(ribbon_colour, 1.1), ribbon_colour))
    for sx in (-1, 1):
        loop = cv.m_cut(cv.m_ellipse((cx + sx * r * 0.5 - r * 0.3, cy - r * 0.85, cx + sx * r * 0.5 + r * 0.3, cy - r * 0.38)),
                        cv.m_ellipse((cx + sx * r * 0.5 - r * 0.14, cy - r * 0.7, cx + sx * r * 0.5 + r * 0.14, cy - r * 0.52)))
        loop = Canvas.m_union(loop, cv.m_poly([(cx, cy - r * 0.45), (cx + sx * r * 0.3, cy - r * 0.8), (cx + sx * r * 0.4, cy - r * 0.45)]))
        _outlined(cv, loop, ribbon_colour, shade(ribbon_colour, 0.55), r * 0.04)
    cv.fill(cv.m_circle(cx, cy - r * 0.45, r * 0.14), shade(ribbon_colour, 0.85))


def music_note(cv, cx, cy, r, colour=(255, 255, 255), rim=(40, 90, 40)):
    m = Canvas.m_union(cv.m_ellipse((cx - r * 0.75, cy + r * 0.25, cx - r * 0.15, cy + r * 0.72)),
                       cv.m_ellipse((cx + r * 0.15, cy + r * 0.05, cx + r * 0.75, cy + r * 0.52)),
                       cv.m_rrect((cx - r * 0.27, cy - r * 0.75, cx - r * 0.15, cy + r * 0.5), 0),
                       cv.m_rrect((cx + r * 0.63, cy - r * 0.95, cx + r * 0.75, cy + r * 0.3), 0),
                       cv.m_poly([(cx - r * 0.27, cy - r * 0.75), (cx + r * 0.75, cy - r * 0.95), (cx + r * 0.75, cy - r * 0.62),
                                  (cx - r * 0.27, cy - r * 0.42)]))
    _outlined(cv, m, colour, rim, r * 0.08)


def speaker(cv, cx, cy, r, colour=(255, 255, 255), rim=(40, 90, 40), waves=True):
    m = cv.m_poly([(cx - r * 0.8, cy - r * 0.28), (cx - r * 0.4, cy - r * 0.28), (cx + r * 0.1, cy - r * 0.75),
                   (cx + r * 0.1, cy + r * 0.75), (cx - r * 0.4, cy + r * 0.28), (cx - r * 0.8, cy + r * 0.28)])
    if waves:
        for k, rr in enumerate((0.45, 0.8)):
            arc = [(cx + r * 0.1 + math.cos(a) * r * rr, cy + math.sin(a) * r * rr) for a in
                   [-0.8 + 1.6 * i / 8 for i in range(9)]]
            m = Canvas.m_union(m, cv.m_line(arc, r * 0.13))
    _outlined(cv, m, colour, rim, r * 0.08)


def flask(cv, cx, cy, r, liquid=(120, 220, 90)):
    neck = cv.m_rrect((cx - r * 0.18, cy - r * 0.85, cx + r * 0.18, cy - r * 0.2), r * 0.04)
    bulb = cv.m_circle(cx, cy + r * 0.25, r * 0.6)
    m = Canvas.m_union(neck, bulb)
    cv.shadow(m, dy=r * 0.08, blur=r * 0.08)
    _outlined(cv, m, (236, 248, 255), (70, 100, 130), r * 0.06)
    liq = cv.m_inter(cv.m_circle(cx, cy + r * 0.25, r * 0.52), cv.m_rrect((cx - r, cy + r * 0.1, cx + r, cy + r), 0))
    cv.fill(liq, vgrad(shade(liquid, 1.2), liquid, shade(liquid, 0.75)))
    for bx, by, br in ((-0.15, 0.35, 0.08), (0.15, 0.5, 0.06), (0.05, 0.2, 0.05)):
        cv.fill(cv.m_circle(cx + bx * r, cy + by * r, br * r), (255, 255, 255), 0.7)
    cv.fill(cv.m_ellipse((cx - r * 0.4, cy - r * 0.05, cx - r * 0.2, cy + r * 0.35)), (255, 255, 255), 0.6)
    cv.fill(cv.m_rrect((cx - r * 0.26, cy - r * 0.95, cx + r * 0.26, cy - r * 0.8), r * 0.04), (170, 110, 60))


def gear(cv, cx, cy, r, colour=(170, 180, 196)):
    pts = []
    for k in range(48):
        a = 2 * math.pi * k / 48
        rr = r if (k // 3) % 2 == 0 else r * 0.78
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    m = cv.m_cut(cv.m_poly(pts), cv.m_circle(cx, cy, r * 0.3))
    cv.shadow(m, dy=r * 0.08, blur=r * 0.08)
    _outlined(cv, m, rgrad(shade(colour, 1.2), colour, shade(colour, 0.75), centre=(0.4, 0.35)), shade(colour, 0.45), r * 0.05)


def exclamation(cv, cx, cy, r, colour=(255, 70, 60)):
    disc = cv.m_circle(cx, cy, r)
    cv.shadow(disc, dy=r * 0.08, blur=r * 0.1, alpha=0.35)
    _outlined(cv, disc, vgrad(shade(colour, 1.15), colour, shade(colour, 0.8)), (120, 20, 20), r * 0.1)
    cv.gloss(disc, 0.4, 0.45)
    cv.text((cx, cy - r * 0.02), "!", r * 1.4, (255, 255, 255), stroke=r * 0.08, stroke_colour=(140, 20, 20))


# -- avatars
def _hat(cv, cx, cy, r):
    brim = cv.m_ellipse((cx - r * 1.25, cy - r * 0.72, cx + r * 1.25, cy - r * 0.32))
    crown = cv.m_rrect((cx - r * 0.62, cy - r * 1.22, cx + r * 0.62, cy - r * 0.45), r * 0.3)
    _outlined(cv, Canvas.m_union(brim, crown), vgrad((255, 226, 120), (226, 180, 70)), (140, 96, 30), r * 0.05)
    cv.fill(cv.m_rrect((cx - r * 0.62, cy - r * 0.72, cx + r * 0.62, cy - r * 0.55), 0), (220, 70, 50))


def avatar(cv, n, cx, cy, r):
    """Avatar n (1..8) as a bust inside a circle of radius r."""
    bgs = [(150, 210, 250), (255, 200, 210), (200, 230, 170), (250, 220, 160), (190, 230, 200), (250, 210, 220),
           (255, 236, 170), (210, 220, 250)]
    disc = cv.m_circle(cx, cy, r)
    cv.fill(disc, rgrad(shade(bgs[n - 1], 1.25), bgs[n - 1], centre=(0.5, 0.35)))
    clip_layer = Canvas(cv.w, cv.h, cv.ss)
    fr = r * 0.48
    fy = cy + r * 0.05
    c = clip_layer
    if n in (1, 2, 3, 4):
        shirt = [(80, 150, 230), (240, 110, 140), (120, 170, 90), (180, 120, 200)][n - 1]
        body = c.m_ellipse((cx - r * 0.75, fy + fr * 0.75, cx + r * 0.75, fy + r * 1.6))
        _outlined(c, body, vgrad(shade(shirt, 1.1), shirt), shade(shirt, 0.5), r * 0.03)
        if n == 2:  # braids
            for sx in (-1, 1):
                b = c.m_ellipse((cx + sx * fr * 0.95 - fr * 0.3, fy, cx + sx * fr * 0.95 + fr * 0.3, fy + fr * 1.1))
                _outlined(c, b, (150, 80, 40), (80, 40, 20), r * 0.03)
        face(c, cx, fy, fr, skin=(255, 214, 178) if n != 3 else (250, 206, 170))
        hair = {1: (110, 70, 30), 2: (150, 80, 40), 3: (236, 236, 236), 4: (210, 210, 216)}[n]
        top = c.m_inter(c.m_circle(cx, fy - fr * 0.05, fr * 1.04), c.m_rrect((cx - r, fy - r * 2, cx + r, fy - fr * 0.35), 0))
        _outlined(c, top, hair, shade(hair, 0.6), r * 0.03)
        if n == 1:
            _hat(c, cx, fy, fr)
        if n == 3:  # beard and glasses
            beard = c.m_inter(c.m_ellipse((cx - fr * 0.8, fy + fr * 0.05, cx + fr * 0.8, fy + fr * 1.2)),
                              c.m_rrect((cx - r, fy + fr * 0.42, cx + r, fy + r), 0))
            _outlined(c, beard, (245, 245, 245), (170, 170, 170), r * 0.03)
            for sx in (-1, 1):
                ring = c.m_cut(c.m_circle(cx + sx * fr * 0.36, fy, fr * 0.22), c.m_circle(cx + sx * fr * 0.36, fy, fr * 0.16))
                c.fill(ring, (90, 60, 40))
        if n == 4:  # bun
            bun = c.m_circle(cx, fy - fr * 1.05, fr * 0.35)
            _outlined(c, bun, hair, shade(hair, 0.6), r * 0.03)
    else:
        animal = {5: ((255, 255, 255), (60, 50, 50)), 6: ((255, 180, 190), (200, 110, 120)),
                  7: ((255, 224, 80), (210, 150, 20)), 8: ((250, 250, 246), (180, 170, 160))}[n]
        col, rim = animal
        if n == 5:  # cow ears and horns
            for sx in (-1, 1):
                horn = c.m_ellipse((cx + sx * fr * 0.7 - fr * 0.14, fy - fr * 1.25, cx + sx * fr * 0.7 + fr * 0.14, fy - fr * 0.65))
                _outlined(c, horn, (250, 236, 200), (150, 120, 80), r * 0.03)
                ear = c.m_ellipse((cx + sx * fr * 1.05 - fr * 0.35, fy - fr * 0.65, cx + sx * fr * 1.05 + fr * 0.35, fy - fr * 0.3))
                _outlined(c, ear, col, rim, r * 0.03)
        if n == 6:
            for sx in (-1, 1):
                ear = c.m_poly([(cx + sx * fr * 0.35, fy - fr * 0.85), (cx + sx * fr * 0.95, fy - fr * 1.15), (cx + sx * fr * 0.85, fy - fr * 0.45)])
                _outlined(c, ear, shade(col, 0.92), rim, r * 0.03)
        if n == 8:
            for k in range(9):
                a = math.pi + math.pi * k / 8
                puff = c.m_circle(cx + math.cos(a) * fr * 0.95, fy + math.sin(a) * fr * 0.9, fr * 0.32)
                _outlined(c, puff, col, rim, r * 0.03)
        head = c.m_circle(cx, fy, fr)
        _outlined(c, head, rgrad(shade(col, 1.05), col, shade(col, 0.9), centre=(0.45, 0.4)), rim, r * 0.04)
        if n == 5:
            c.fill(c.m_ellipse((cx - fr * 0.9, fy - fr * 0.6, cx - fr * 0.2, fy + fr * 0.1)), (60, 50, 50))
        for sx in (-1, 1):
            c.fill(c.m_circle(cx + sx * fr * 0.35, fy - fr * 0.08, fr * 0.11), (40, 30, 30))
            c.fill(c.m_circle(cx + sx * fr * 0.35 - fr * 0.03, fy - fr * 0.12, fr * 0.04), (255, 255, 255))
        if n in (5, 6):
            snout = c.m_ellipse((cx - fr * 0.45, fy + fr * 0.12, cx + fr * 0.45, fy + fr * 0.62))
            _outlined(c, snout, (255, 190, 190) if n == 5 else (255, 150, 165), rim, r * 0.02)
            for sx in (-1, 1):
                c.fill(c.m_ellipse((cx + sx * fr * 0.17 - fr * 0.07, fy + fr * 0.28, cx + sx * fr * 0.17 + fr * 0.07, fy + fr * 0.44)),
                       (150, 70, 80))
        if n == 7:
            beak = c.m_poly([(cx - fr * 0.2, fy + fr * 0.15), (cx + fr * 0.2, fy + fr * 0.15), (cx, fy + fr * 0.45)])
            _outlined(c, beak, (255, 140, 40), (170, 80, 20), r * 0.02)
            tuft = c.m_poly([(cx - fr * 0.1, fy - fr * 0.9), (cx, fy - fr * 1.3), (cx + fr * 0.12, fy - fr * 0.9)])
            c.fill(tuft, col)
        if n == 8:
            c.fill(c.m_ellipse((cx - fr * 0.1, fy + fr * 0.25, cx + fr * 0.1, fy + fr * 0.38)), (200, 120, 130))
        for sx in (-1, 1):
            c.fill(c.m_ellipse((cx + sx * fr * 0.6 - fr * 0.13, fy + fr * 0.12, cx + sx * fr * 0.6 + fr * 0.13, fy + fr * 0.28)),
                   (255, 140, 140), 0.5)
    from PIL import ImageChops
    a = ImageChops.multiply(clip_layer.img.getchannel("A"), disc)
    clip_layer.img.putalpha(a)
    cv.img.alpha_composite(clip_layer.img)
