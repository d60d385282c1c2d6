"""Shared look of the game: palette and the drawn pieces every picture group reuses
(wood panels, glossy buttons, coins, gems, leaves, clocks, locks). Draws onto a Canvas."""

import math
import random

from .canvas import Canvas, Paint, vgrad, rgrad, shade, rgba

# -- palette
INK = (70, 40, 18)             # outlines of brown things
CREAM = (255, 247, 222)
PARCH_TOP, PARCH_BOT = (255, 244, 210), (246, 226, 178)
WOOD_RIM = (96, 54, 22)
WOOD_TOP, WOOD_BOT = (205, 140, 74), (168, 104, 50)
WOOD_LIGHT = (226, 170, 104)
TITLE_YELLOW = (247, 249, 189)
GRASS = (124, 196, 70)
GRASS_DARK = (76, 150, 44)

SCHEMES = {  # body top, body bottom, rim, lip
    "green": ((150, 222, 84), (72, 168, 40), (34, 96, 20), (44, 120, 26)),
    "orange": ((255, 206, 84), (244, 140, 30), (150, 70, 10), (196, 98, 16)),
    "red": ((250, 120, 96), (208, 52, 40), (112, 22, 18), (150, 30, 24)),
    "blue": ((120, 200, 250), (44, 132, 216), (20, 62, 124), (30, 92, 170)),
    "grey": ((208, 208, 204), (150, 150, 146), (92, 92, 88), (118, 118, 114)),
    "wood": ((226, 168, 100), (176, 112, 56), (96, 54, 22), (128, 76, 34)),
    "yellow": ((255, 236, 110), (246, 188, 36), (140, 92, 10), (190, 130, 20)),
    "purple": ((200, 150, 240), (140, 80, 200), (70, 30, 110), (100, 50, 150)),
}


def rng(name):
    """A random source fixed by a picture's name, so every run draws the same."""
    seed = 0
    for ch in name:
        seed = (seed * 131 + ord(ch)) % 2147483647
    return random.Random(seed)


# -- wood and paper
def wood(cv, box, radius, rim=5, seed="wood", planks=True, colours=None):
    """A wood board with a dark rim, plank seams, grain and a light upper bevel."""
    top, bot = colours or (WOOD_TOP, WOOD_BOT)
    x0, y0, x1, y1 = box
    outer = cv.m_rrect(box, radius)
    cv.fill(outer, WOOD_RIM)
    inner_box = (x0 + rim, y0 + rim, x1 - rim, y1 - rim)
    inner = cv.m_rrect(inner_box, max(2, radius - rim))
    cv.fill(inner, vgrad(shade(top, 1.08), top, bot))
    r = rng(seed)
    h = inner_box[3] - inner_box[1]
    if planks and h > 60:
        n = max(2, int(h / 46))
        for k in range(1, n):
            y = inner_box[1] + h * k / n
            seam = cv.m_inter(cv.m_line([(x0, y), (x1, y)], 2.2, False), inner)
            cv.fill(seam, shade(bot, 0.72), 0.8)
            hl = cv.m_inter(cv.m_line([(x0, y + 2), (x1, y + 2)], 1.2, False), inner)
            cv.fill(hl, WOOD_LIGHT, 0.6)
    # grain streaks
    w = inner_box[2] - inner_box[0]
    for _ in range(int(w * h / 1400) + 3):
        gx = r.uniform(inner_box[0], inner_box[2])
        gy = r.uniform(inner_box[1] + 4, inner_box[3] - 4)
        ln = r.uniform(20, 90)
        wave = r.uniform(-1.5, 1.5)
        pts = [(gx + ln * t, gy + wave * math.sin(t * 6)) for t in (0, 0.25, 0.5, 0.75, 1)]
        cv.fill(cv.m_inter(cv.m_line(pts, r.uniform(0.8, 1.6)), inner), shade(bot, 0.8), 0.35)
    # knots
    for _ in range(max(1, int(w * h / 40000))):
        kx, ky = r.uniform(inner_box[0] + 20, inner_box[2] - 20), r.uniform(inner_box[1] + 10, inner_box[3] - 10)
        cv.fill(cv.m_inter(cv.m_ellipse((kx - 6, ky - 3, kx + 6, ky + 3)), inner), shade(bot, 0.75), 0.5)
    # bevel: a light line under the rim at the top, darker at the bottom
    cv.fill(cv.m_cut(inner, cv.m_rrect((x0 + rim, y0 + rim + 3, x1 - rim, y1 - rim), max(2, radius - rim))),
            WOOD_LIGHT, 0.9)
    cv.fill(cv.m_cut(inner, cv.m_rrect((x0 + rim, y0 + rim, x1 - rim, y1 - rim - 3), max(2, radius - rim))),
            shade(bot, 0.7), 0.8)
    return inner


def parchment(cv, box, radius, border=(186, 138, 84)):
    """A cream paper area with a thin warm border, inset into a panel."""
    x0, y0, x1, y1 = box
    cv.fill(cv.m_rrect(box, radius), border)
    inner = cv.m_rrect((x0 + 2, y0 + 2, x1 - 2, y1 - 2), max(1, radius - 2))
    cv.fill(inner, vgrad(PARCH_TOP, PARCH_BOT))
    # soft inner shadow along the top edge
    top = cv.m_cut(inner, cv.m_rrect((x0 + 2, y0 + 8, x1 - 2, y1 - 2), max(1, radius - 2)))
    cv.fill(cv.m_blur(top, 2), (160, 110, 60), 0.25)
    return inner


def nail(cv, x, y, r=4):
    cv.fill(cv.m_circle(x, y, r), (120, 96, 70))
    cv.fill(cv.m_circle(x, y, r - 1.2), rgrad((236, 224, 200), (150, 130, 104), centre=(0.35, 0.3)))


# -- buttons
def button(cv, box, scheme="green", state="normal", radius=None):
    """A glossy pill button with a dark rim and a lip under it; pressed sinks into the lip."""
    top, bot, rim, lip = SCHEMES["grey" if state == "disabled" else scheme]
    x0, y0, x1, y1 = box
    h = y1 - y0
    r = radius if radius is not None else h / 2 - 1
    lip_h = max(3, h * 0.09)
    if state == "pressed":
        y0 += lip_h * 0.7
        top, bot = shade(top, 0.9), shade(bot, 0.9)
    cv.shadow(cv.m_rrect((x0, y0, x1, y1), r), dy=2, blur=2, alpha=0.3)
    cv.fill(cv.m_rrect((x0, y0, x1, y1), r), rim)
    if state != "pressed":
        cv.fill(cv.m_rrect((x0 + 2, y0 + 2, x1 - 2, y1 - 2), r - 2), lip)
        body = cv.m_rrect((x0 + 2.5, y0 + 2.5, x1 - 2.5, y1 - 2 - lip_h), r - 2.5)
    else:
        body = cv.m_rrect((x0 + 2.5, y0 + 2.5, x1 - 2.5, y1 - 2.5 - lip_h * 0.3), r - 2.5)
    cv.fill(body, vgrad(shade(top, 1.1), top, bot))
    cv.gloss(body, 0.5 if state != "disabled" else 0.3, 0.45)
    return (x0, y0, x1, y1 - lip_h)


def caption(cv, box, text, size=None, colour=(255, 255, 255), scheme="green", state="normal"):
    """White caption with a dark outline centred on a button face."""
    x0, y0, x1, y1 = box
    size = size or (y1 - y0) * 0.55
    rim = SCHEMES["grey" if state == "disabled" else scheme][2]
    col = colour if state != "disabled" else (236, 236, 232)
    cv.text(((x0 + x1) / 2, (y0 + y1) / 2 - size * 0.04), text, size, col, stroke=max(1.5, size / 11),
            stroke_colour=rim)


def captioned_button(w, h, text, scheme="green", state="normal", size=None, icon=None):
    cv = Canvas(w, h)
    face = button(cv, (1, 1, w - 1, h - 1), scheme, state)
    if icon:
        icon(cv, face)
        fx = face[0] + (face[3] - face[1]) * 0.9
        caption(cv, (fx, face[1], face[2], face[3]), text, size, scheme=scheme, state=state)
    else:
        caption(cv, face, text, size, scheme=scheme, state=state)
    return cv


def round_button(cv, cx, cy, r, scheme="red", state="normal"):
    top, bot, rim, lip = SCHEMES["grey" if state == "disabled" else scheme]
    if state == "pressed":
        cy += r * 0.08
        top, bot = shade(top, 0.9), shade(bot, 0.9)
    outer = cv.m_circle(cx, cy, r)
    cv.shadow(outer, dy=2, blur=2, alpha=0.35)
    cv.fill(outer, rim)
    cv.fill(cv.m_circle(cx, cy, r - 2), lip)
    lift = 0 if state == "pressed" else r * 0.1
    body = cv.m_circle(cx, cy - lift, r - 3)
    cv.fill(body, vgrad(shade(top, 1.1), top, bot))
    cv.gloss(body, 0.5, 0.45)
    return cy - lift


# -- icons
def coin(cv, cx, cy, r, mark=True):
    """A gold coin with a rim, a stamped ring and a shine."""
    cv.shadow(cv.m_circle(cx, cy, r), dy=r * 0.08, blur=r * 0.08, alpha=0.3)
    cv.fill(cv.m_circle(cx, cy, r), (150, 90, 10))
    cv.fill(cv.m_circle(cx, cy, r * 0.92), rgrad((255, 240, 140), (250, 196, 40), (214, 140, 16), centre=(0.38, 0.32)))
    ring = cv.m_cut(cv.m_circle(cx, cy, r * 0.72), cv.m_circle(cx, cy, r * 0.62))
    cv.fill(ring, (200, 128, 14), 0.7)
    if mark:
        cv.text((cx, cy + r * 0.02), "$", r * 0.95, (214, 140, 16), stroke=r * 0.06, stroke_colour=(170, 100, 10))
    hl = cv.m_cut(cv.m_circle(cx - r * 0.25, cy - r * 0.3, r * 0.45), cv.m_circle(cx - r * 0.05, cy - r * 0.08, r * 0.55))
    cv.fill(hl, (255, 255, 230), 0.55)


def coin_stack(cv, cx, cy, r, n=3):
    for i in range(n):
        y = cy + r * 0.45 * (n - 1 - i)
        cv.fill(cv.m_ellipse((cx - r, y - r * 0.45, cx + r, y + r * 0.65)), (150, 90, 10))
        cv.fill(cv.m_ellipse((cx - r * 0.94, y - r * 0.4, cx + r * 0.94, y + r * 0.45)), vgrad((255, 226, 110), (226, 150, 20)))


def diamond(cv, cx, cy, r, colours=((150, 236, 255), (60, 170, 240), (30, 100, 200))):
    """A faceted blue gem."""
    light, mid, dark = colours
    top = cy - r * 0.62
    girdle = cy - r * 0.2
    pts = [(cx - r, girdle), (cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r, girdle), (cx, cy + r * 0.95)]
    outline = cv.m_poly(pts)
    cv.shadow(outline, dy=r * 0.1, blur=r * 0.1, alpha=0.3)
    cv.fill(cv.m_grow(outline, r * 0.06), (20, 60, 130))
    cv.fill(outline, mid)
    cv.fill(cv.m_poly([(cx - r, girdle), (cx - r * 0.55, top), (cx - r * 0.2, girdle)]), light)
    cv.fill(cv.m_poly([(cx - r * 0.2, girdle), (cx - r * 0.55, top), (cx + r * 0.55, top), (cx + r * 0.2, girdle)]), shade(light, 1.3))
    cv.fill(cv.m_poly([(cx + r * 0.2, girdle), (cx + r * 0.55, top), (cx + r, girdle)]), mid)
    cv.fill(cv.m_poly([(cx - r, girdle), (cx - r * 0.2, girdle), (cx, cy + r * 0.95)]), mid)
    cv.fill(cv.m_poly([(cx - r * 0.2, girdle), (cx + r * 0.2, girdle), (cx, cy + r * 0.95)]), light)
    cv.fill(cv.m_poly([(cx + r * 0.2, girdle), (cx + r, girdle), (cx, cy + r * 0.95)]), dark)
    sparkle(cv, cx - r * 0.45, top + r * 0.2, r * 0.28)


def sparkle(cv, cx, cy, r, colour=(255, 255, 255), alpha=0.95):
    pts = []
    for k in range(8):
        a = math.pi / 4 * k
        rr = r if k % 2 == 0 else r * 0.25
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    cv.fill(cv.m_poly(pts), colour, alpha)


def essence(cv, cx, cy, r):
    """Plant essence: a glowing green drop with a sprout inside."""
    pts = []
    for k in range(40):
        t = k / 40 * 2 * math.pi
        # teardrop: pointed top
        x = math.sin(t) * (1 - math.cos(t)) * 0.62
        y = -math.cos(t)
        pts.append((cx + x * r, cy + y * r * 0.95 + r * 0.05))
    drop = cv.m_poly(pts)
    cv.shadow(drop, dy=r * 0.1, blur=r * 0.1, alpha=0.3)
    cv.fill(cv.m_grow(drop, r * 0.07), (20, 100, 40))
    cv.fill(drop, rgrad((210, 255, 170), (90, 210, 90), (30, 140, 60), centre=(0.4, 0.6)))
    leaf(cv, cx + r * 0.05, cy + r * 0.35, r * 0.5, -50, (255, 255, 230), None)
    leaf(cv, cx - r * 0.05, cy + r * 0.35, r * 0.42, -130, (255, 255, 230), None)
    hl = cv.m_ellipse((cx - r * 0.45, cy - r * 0.2, cx - r * 0.15, cy + r * 0.3))
    cv.fill(hl, (255, 255, 255), 0.5)


def leaf(cv, x, y, length, angle_deg, colour=(110, 190, 60), rim=(40, 110, 30), width=0.45):
    """A pointed leaf from its stem point, towards angle (degrees, 0 = right, -90 = up)."""
    a = math.radians(angle_deg)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    pts = []
    n = 16
    for k in range(n + 1):
        t = k / n
        wdt = math.sin(math.pi * t) * length * width / 2
        pts.append((x + ux * length * t + px * wdt, y + uy * length * t + py * wdt))
    for k in range(n, -1, -1):
        t = k / n
        wdt = math.sin(math.pi * t) * length * width / 2
        pts.append((x + ux * length * t - px * wdt, y + uy * length * t - py * wdt))
    m = cv.m_poly(pts)
    if rim:
        cv.fill(cv.m_grow(m, max(0.6, length * 0.03)), rim)
        cv.fill(m, vgrad(shade(colour, 1.15), colour, shade(colour, 0.8)))
        vein = cv.m_line([(x, y), (x + ux * length * 0.85, y + uy * length * 0.85)], max(0.6, length * 0.035))
        cv.fill(vein, shade(colour, 0.7), 0.7)
    else:
        cv.fill(m, colour)


def star(cv, cx, cy, r, colour=(255, 214, 50), rim=(170, 100, 10), points=5, inner=0.48):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + math.pi / points * k
        rr = r if k % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    m = cv.m_poly(pts)
    cv.shadow(m, dy=r * 0.08, blur=r * 0.08, alpha=0.3)
    cv.fill(cv.m_grow(m, r * 0.08), rim)
    cv.fill(m, rgrad(shade(colour, 1.4), colour, shade(colour, 0.85), centre=(0.4, 0.35)))
    return m


def clock(cv, cx, cy, r):
    cv.shadow(cv.m_circle(cx, cy, r), dy=r * 0.1, blur=r * 0.1, alpha=0.3)
    # bells
    for sx in (-1, 1):
        bx = cx + sx * r * 0.62
        by = cy - r * 0.78
        cv.fill(cv.m_circle(bx, by, r * 0.34), (150, 40, 30))
        cv.fill(cv.m_circle(bx, by, r * 0.28), vgrad((255, 120, 100), (210, 50, 40)))
    cv.fill(cv.m_circle(cx, cy, r), (140, 34, 26))
    cv.fill(cv.m_circle(cx, cy, r * 0.9), vgrad((255, 110, 90), (214, 52, 40)))
    cv.fill(cv.m_circle(cx, cy, r * 0.72), rgrad((255, 255, 255), (236, 232, 220), centre=(0.4, 0.35)))
    for k in range(12):
        a = math.pi / 6 * k
        tick = r * (0.12 if k % 3 == 0 else 0.06)
        cv.fill(cv.m_line([(cx + math.cos(a) * r * 0.62, cy + math.sin(a) * r * 0.62),
                           (cx + math.cos(a) * (r * 0.62 - tick), cy + math.sin(a) * (r * 0.62 - tick))],
                          r * 0.06), (90, 70, 60))
    cv.fill(cv.m_line([(cx, cy), (cx, cy - r * 0.45)], r * 0.1), (60, 40, 30))
    cv.fill(cv.m_line([(cx, cy), (cx + r * 0.32, cy + r * 0.1)], r * 0.1), (60, 40, 30))
    cv.fill(cv.m_circle(cx, cy, r * 0.09), (200, 50, 40))
    hl = cv.m_cut(cv.m_circle(cx - r * 0.2, cy - r * 0.25, r * 0.6), cv.m_circle(cx, cy, r * 0.72))
    cv.fill(cv.m_inter(hl, cv.m_circle(cx, cy, r * 0.9)), (255, 255, 255), 0.35)


def padlock(cv, cx, cy, r):
    """A golden padlock; r is about half its height."""
    sh = cv.m_cut(cv.m_ellipse((cx - r * 0.55, cy - r * 1.05, cx + r * 0.55, cy + r * 0.2)),
                  cv.m_ellipse((cx - r * 0.33, cy - r * 0.83, cx + r * 0.33, cy + r * 0.1)))
    shackle = cv.m_cut(sh, cv.m_poly([(cx - r, cy - r * 0.1), (cx + r, cy - r * 0.1), (cx + r, cy + r), (cx - r, cy + r)]))
    shackle = Canvas.m_union(shackle, cv.m_rrect((cx - r * 0.55, cy - r * 0.5, cx - r * 0.33, cy), 0),
                             cv.m_rrect((cx + r * 0.33, cy - r * 0.5, cx + r * 0.55, cy), 0))
    cv.fill(cv.m_grow(shackle, r * 0.06), (70, 70, 80))
    cv.fill(shackle, vgrad((230, 232, 240), (150, 154, 168)))
    body = cv.m_rrect((cx - r * 0.78, cy - r * 0.2, cx + r * 0.78, cy + r * 0.95), r * 0.2)
    cv.shadow(body, dy=r * 0.1, blur=r * 0.1, alpha=0.35)
    cv.fill(cv.m_grow(body, r * 0.07), (130, 80, 10))
    cv.fill(body, vgrad((255, 224, 100), (236, 170, 30), (200, 130, 20)))
    cv.gloss(body, 0.4, 0.4)
    cv.fill(cv.m_circle(cx, cy + r * 0.28, r * 0.16), (90, 50, 10))
    cv.fill(cv.m_poly([(cx - r * 0.08, cy + r * 0.3), (cx + r * 0.08, cy + r * 0.3), (cx + r * 0.12, cy + r * 0.65),
                       (cx - r * 0.12, cy + r * 0.65)]), (90, 50, 10))


def tick_mark(cv, cx, cy, r, colour=(60, 190, 40), rim=(20, 90, 10)):
    pts = [(cx - r * 0.9, cy - r * 0.05), (cx - r * 0.35, cy + r * 0.55), (cx + r * 0.95, cy - r * 0.75)]
    cv.fill(cv.m_line(pts, r * 0.52), (255, 255, 255))
    cv.fill(cv.m_line(pts, r * 0.42), rim)
    cv.fill(cv.m_line(pts, r * 0.28), colour)


def cross_mark(cv, cx, cy, r, colour=(255, 255, 255), rim=(110, 20, 20)):
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        line = [(cx + a[0] * r, cy + a[1] * r), (cx + b[0] * r, cy + b[1] * r)]
        cv.fill(cv.m_line(line, r * 0.55), rim)
    for a, b in (((-1, -1), (1, 1)), ((-1, 1), (1, -1))):
        line = [(cx + a[0] * r, cy + a[1] * r), (cx + b[0] * r, cy + b[1] * r)]
        cv.fill(cv.m_line(line, r * 0.34), colour)


def ribbon(cv, box, colour=(226, 64, 48), rim=(120, 24, 18), tails=True):
    """A title ribbon with folded tails inside box; returns the face box."""
    x0, y0, x1, y1 = box
    h = y1 - y0
    if tails:
        tail = h * 0.9
        for side in (-1, 1):
            out = x0 if side < 0 else x1
            inn = out - side * tail
            pts = [(inn, y0 + h * 0.28), (out, y0 + h * 0.28), (out - side * tail * 0.4, y0 + h * 0.64),
                   (out, y1), (inn, y1)]
            m = cv.m_poly(pts)
            cv.shadow(m, dy=2, blur=2, alpha=0.3)
            cv.fill(cv.m_grow(m, 2), rim)
            cv.fill(m, shade(colour, 0.75))
            fold = cv.m_poly([(inn, y1 - h * 0.18), (inn + side * tail * 0.45, y1 - h * 0.18), (inn, y1)])
            cv.fill(fold, shade(colour, 0.5))
        x0 += tail * 0.45
        x1 -= tail * 0.45
        y1 -= h * 0.18
    face = cv.m_rrect((x0, y0, x1, y1), 6)
    cv.shadow(face, dy=3, blur=3, alpha=0.3)
    cv.fill(face, rim)
    inner = cv.m_rrect((x0 + 3, y0 + 3, x1 - 3, y1 - 3), 4)
    cv.fill(inner, vgrad(shade(colour, 1.2), colour, shade(colour, 0.85)))
    cv.gloss(inner, 0.35, 0.45)
    for yy in (y0 + 7, y1 - 7):  # stitched edges
        x = x0 + 10
        while x < x1 - 14:
            cv.fill(cv.m_line([(x, yy), (x + 6, yy)], 1.3, False), shade(colour, 1.45), 0.8)
            x += 11
    return (x0, y0, x1, y1)


def sign_board(cv, box, text, size, colours=None, text_colour=(255, 250, 230), stroke_colour=None):
    """A small wooden sign with a caption (used on buildings and stickers)."""
    x0, y0, x1, y1 = box
    cv.shadow(cv.m_rrect(box, 5), dy=2, blur=2, alpha=0.35)
    wood(cv, box, 5, rim=2.5, seed=text, planks=False, colours=colours)
    cv.text(((x0 + x1) / 2, (y0 + y1) / 2), text, size, text_colour, stroke=max(1.5, size / 9),
            stroke_colour=stroke_colour or WOOD_RIM)


def glow(cv, cx, cy, r, colour=(255, 240, 150), alpha=0.8):
    m = cv.m_circle(cx, cy, r)
    cv.fill(m, rgrad(rgba(colour), tuple(colour[:3]) + (0,), centre=(0.5, 0.5)), alpha)


def burst(cv, cx, cy, r, rays=16, colour=(255, 236, 140), alpha=0.6, phase=0.0):
    """Light rays around a centre, fading outwards."""
    layer = cv.blank()
    from PIL import ImageDraw
    d = ImageDraw.Draw(layer)
    for k in range(rays):
        a0 = 2 * math.pi * (k + phase) / rays
        a1 = a0 + math.pi / rays
        pts = [(cx, cy), (cx + r * math.cos(a0), cy + r * math.sin(a0)), (cx + r * math.cos(a1), cy + r * math.sin(a1))]
        d.polygon(cv.pts(pts), fill=255)
    fade = cv.m_circle(cx, cy, r)
    from PIL import ImageChops
    radial = Paint("r", [(0, (255, 255, 255, 255)), (1, (255, 255, 255, 0))], centre=(0.5, 0.5))
    bbox = fade.getbbox()
    g = radial.image((bbox[2] - bbox[0], bbox[3] - bbox[1])).getchannel("A")
    full = cv.blank()
    full.paste(g, (bbox[0], bbox[1]))
    cv.fill(ImageChops.multiply(layer, full), colour, alpha)
