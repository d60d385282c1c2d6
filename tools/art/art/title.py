"""Start screen: background, the 山腳小農場 logo, the looping title sprites (15 frames each) and the
growing tree (9 frames, full-screen transparent frames so the tree stands at the right of the screen)."""

import math

from PIL import Image

from .canvas import Canvas, vgrad, rgrad, hgrad, shade, save_png
from . import kit, icons
from .farm import tree, bush, house
from .crops import produce

FRAMES = 15


def _hill(x, base, amp, seed):
    return base - amp * math.sin(x / 180 + seed) - amp * 0.5 * math.sin(x / 70 + seed * 2)


def background():
    w, h = 1136, 640
    cv = Canvas(w, h, ss=2)
    cv.fill(cv.m_rrect((0, 0, w, h), 0), vgrad((120, 200, 250), (190, 232, 255), (236, 250, 255)))
    kit.glow(cv, 900, 120, 105, (255, 250, 210), 0.55)
    icons.sun(cv, 900, 120, 52)
    r = kit.rng("title-clouds")
    for cx, cy, s in ((180, 110, 60), (420, 70, 44), (700, 150, 38), (1040, 220, 46)):
        icons.cloud(cv, cx, cy, s, (255, 255, 255), (200, 220, 240))
    # far hills, near hills, fields
    for k, (col, base, amp, seed) in enumerate((((150, 200, 110), 360, 40, 1), ((120, 190, 80), 420, 30, 2),
                                                 ((100, 176, 64), 470, 22, 3))):
        pts = [(0, h)]
        for x in range(0, w + 40, 40):
            pts.append((x, _hill(x, base, amp, seed)))
        pts.append((w, h))
        m = cv.m_poly(pts)
        cv.fill(m, vgrad(shade(col, 1.12), col))
        if k == 1:  # a far barn and trees standing on the middle hill
            for x in (560, 600, 760, 800):
                tree(cv, x, _hill(x, base, amp, seed) + 6, 24, "round")
            hx = 680
            hy = _hill(hx, base, amp, seed) + 4
            house(cv, (hx - 30, hy - 52, hx + 30, hy), (214, 64, 48), (120, 70, 40), 24, door=False, windows=0)
    # striped crop fields on the near hill
    for k in range(7):
        y0 = 500 + k * 20
        stripe = cv.m_poly([(300 - k * 30, y0), (840 + k * 30, y0), (850 + k * 34, y0 + 10), (290 - k * 34, y0 + 10)])
        cv.fill(stripe, (170, 130, 70) if k % 2 else (140, 200, 70), 0.8)
    cv.fill(cv.m_rrect((0, 600, w, h), 0), vgrad((110, 184, 64), (90, 164, 50)))
    for _ in range(40):
        bush(cv, r.uniform(0, w), r.uniform(610, 650), r.uniform(16, 26), r)
    save_png(cv.image().convert("RGB"), "picture/start/background.png")


def logo():
    w, h = 600, 250
    cv = Canvas(w, h, ss=3)
    board = (40, 60, 560, 210)
    for x in (120, 480):
        cv.fill(cv.m_line([(x, 0), (x, 70)], 5), (150, 110, 60))
    cv.shadow(cv.m_rrect(board, 40), dy=6, blur=5, alpha=0.4)
    kit.wood(cv, board, 40, rim=6, seed="logo", planks=False)
    for x, a in ((50, -150), (550, -30), (70, 160), (530, 20)):
        kit.leaf(cv, x, 70 if a in (-150, -30) else 200, 50, a, (120, 200, 60))
    text = "山腳小農場"
    cols = [(110, 200, 60), (255, 120, 80), (255, 200, 40), (80, 180, 250), (250, 110, 150)]
    for i, ch in enumerate(text):
        x = 120 + i * 90
        y = 132 + (8 if i % 2 else -6)
        cv.text((x, y + 5), ch, 84, (70, 36, 14), stroke=11, stroke_colour=(70, 36, 14))
        cv.text((x, y), ch, 84, (255, 255, 255), stroke=8, stroke_colour=(255, 255, 255))
        m = cv.m_text((x, y), ch, 84)
        cv.fill(m, vgrad(shade(cols[i], 1.35), cols[i], shade(cols[i], 0.8)))
        cv.fill(cv.m_inter(m, cv.m_rrect((0, y - 46, w, y - 10), 0)), (255, 255, 255), 0.35)
    kit.sparkle(cv, 78, 110, 16)
    kit.sparkle(cv, 540, 184, 12)
    produce(cv, 2, 556, 92, 26)
    produce(cv, 1, 42, 180, 24)
    cv.save("picture/start/logo.png")


def frames(name, w, h, draw, transform):
    """Draws the picture once (or per frame when draw takes the phase) and writes 15 looping frames."""
    folder, prefix = name
    for n in range(1, FRAMES + 1):
        phase = 2 * math.pi * (n - 1) / FRAMES
        cv = Canvas(w, h, ss=3)
        draw(cv, phase)
        if transform:
            cv.img = transform(cv, phase)
        cv.save("picture/animation/%s/%s000%d.png" % (folder, prefix, n))


def sway(pivot_x, pivot_y, degrees):
    def apply(cv, phase):
        return cv.img.rotate(degrees * math.sin(phase), resample=Image.BICUBIC,
                             center=(pivot_x * cv.ss, pivot_y * cv.ss))
    return apply


def shear(base_y, amount):
    def apply(cv, phase):
        k = amount * math.sin(phase)
        # x' = x + k * (base - y): the top moves, the base stays
        return cv.img.transform(cv.img.size, Image.AFFINE, (1, k, -k * base_y * cv.ss, 0, 1, 0), resample=Image.BICUBIC)
    return apply


def farmer(cv, phase):
    bob = 2.5 * math.sin(phase * 2)
    cx, base = 80, 224
    y = base - bob
    for sx in (-1, 1):  # boots and legs
        cv.fill(cv.m_rrect((cx + sx * 14 - 9, y - 60, cx + sx * 14 + 9, y - 10), 5), (60, 90, 170))
        cv.fill(cv.m_ellipse((cx + sx * 16 - 14, y - 16, cx + sx * 16 + 14, y)), (110, 60, 30))
    body = cv.m_rrect((cx - 30, y - 120, cx + 30, y - 52), 16)
    cv.fill(cv.m_grow(body, 2), (40, 60, 120))
    cv.fill(body, vgrad((90, 150, 230), (60, 110, 200)))
    for sx in (-1, 1):  # overall straps
        cv.fill(cv.m_line([(cx + sx * 16, y - 118), (cx + sx * 12, y - 86)], 6), (240, 200, 60))
    shirt = cv.m_rrect((cx - 30, y - 122, cx + 30, y - 96), 12)
    cv.fill(shirt, (240, 80, 70))
    cv.fill(cv.m_rrect((cx - 26, y - 96, cx + 26, y - 56), 8), vgrad((90, 150, 230), (60, 110, 200)))
    # left arm down holding a basket, right arm waving
    cv.fill(cv.m_line([(cx - 28, y - 112), (cx - 40, y - 74)], 13), (240, 80, 70))
    cv.fill(cv.m_circle(cx - 40, y - 70, 8), (255, 214, 178))
    basket = cv.m_poly([(cx - 62, y - 72), (cx - 20, y - 72), (cx - 26, y - 44), (cx - 56, y - 44)])
    cv.fill(cv.m_grow(basket, 2), (110, 70, 30))
    cv.fill(basket, vgrad((220, 170, 90), (180, 120, 60)))
    produce(cv, 2, cx - 48, y - 78, 9)
    produce(cv, 1, cx - 32, y - 80, 9)
    a = math.radians(-60 + 25 * math.sin(phase))
    ex, ey = cx + 28 + math.cos(a) * 40, y - 112 + math.sin(a) * 40
    cv.fill(cv.m_line([(cx + 28, y - 112), (ex, ey)], 13), (240, 80, 70))
    cv.fill(cv.m_circle(ex, ey, 9), (255, 214, 178))
    icons.face(cv, cx, y - 148, 30)
    brim = cv.m_ellipse((cx - 50, y - 178, cx + 50, y - 160))
    crown = cv.m_rrect((cx - 28, y - 204, cx + 28, y - 166), 14)
    m = kit.Canvas.m_union(brim, crown)
    cv.fill(cv.m_grow(m, 2), (140, 96, 30))
    cv.fill(m, vgrad((255, 226, 120), (226, 180, 70)))
    cv.fill(cv.m_rrect((cx - 28, y - 180, cx + 28, y - 171), 0), (220, 70, 50))


def grass(cv, phase, mirrored=False):
    r = kit.rng("grass-r" if mirrored else "grass-l")
    for k in range(16):
        x = 14 + k * 12 + r.uniform(-4, 4)
        hgt = r.uniform(40, 90)
        a = -90 + r.uniform(-22, 22)
        kit.leaf(cv, x, 108, hgt, a, r.choice(((110, 190, 60), (90, 170, 50), (140, 210, 80))), (40, 100, 30), 0.22)
    for k in range(3):
        x = 40 + k * 60
        cv.fill(cv.m_circle(x, 70 + (k % 2) * 12, 6), r.choice(((255, 255, 255), (255, 220, 60), (255, 150, 190))))


def flower(cv, phase):
    cv.fill(cv.m_line([(50, 136), (50, 50)], 4), (80, 150, 40))
    kit.leaf(cv, 50, 110, 30, -30, (110, 190, 60))
    kit.leaf(cv, 50, 96, 26, -150, (110, 190, 60))
    for k in range(6):
        a = 2 * math.pi * k / 6
        kit.leaf(cv, 50 + math.cos(a) * 6, 42 + math.sin(a) * 6, 24, math.degrees(a), (255, 130, 170), (180, 50, 90), 0.8)
    cv.fill(cv.m_circle(50, 42, 9), (150, 60, 20))
    cv.fill(cv.m_circle(50, 42, 7), rgrad((255, 230, 100), (250, 180, 30), centre=(0.4, 0.35)))


def mushroom(cv, phase):
    squash = 1 + 0.06 * math.sin(phase * 2)
    base = 96
    stem = cv.m_rrect((40, base - 42 / squash, 70, base), 12)
    cv.fill(cv.m_grow(stem, 2), (150, 120, 90))
    cv.fill(stem, hgrad((255, 250, 236), (230, 220, 200)))
    top = base - 40 / squash
    cap = kit.Canvas.m_union(cv.m_inter(cv.m_ellipse((8, top - 50 / squash, 102, top + 50 / squash)),
                                        cv.m_rrect((0, 0, 110, top + 6), 0)),
                             cv.m_ellipse((8, top - 6, 102, top + 10)))
    cv.shadow(cap, dy=3, blur=2)
    cv.fill(cv.m_grow(cap, 2), (120, 20, 20))
    cv.fill(cap, rgrad((255, 110, 100), (230, 50, 40), (180, 30, 30), centre=(0.4, 0.3)))
    for dx, dy, rr in ((-22, -22, 8), (10, -34, 7), (26, -14, 6), (-4, -10, 5)):
        cv.fill(cv.m_ellipse((55 + dx - rr, top + dy / squash - rr * 0.8, 55 + dx + rr, top + dy / squash + rr * 0.8)), (255, 255, 255))
    for sx in (-1, 1):
        cv.fill(cv.m_circle(55 + sx * 7, base - 22, 2.6), (60, 40, 30))
    cv.fill(cv.m_line([(50, base - 14), (55, base - 11), (60, base - 14)], 1.6), (150, 60, 40))


def shine(cv, phase):
    c = 150
    kit.burst(cv, c, c, 148, rays=14, colour=(255, 246, 170), alpha=0.55 + 0.2 * math.sin(phase), phase=phase / (2 * math.pi))
    kit.glow(cv, c, c, 90, (255, 252, 220), 0.6)


def tree_back(cv, phase):
    tree(cv, 150, 330, 150, "round")


def tree_front(cv, phase):
    tree(cv, 120, 272, 122, "fruit", kit.rng("front-tree"))


def growing_tree():
    """Nine frames on a full-screen transparent canvas: a sprout grows into a fruit tree at x 930."""
    w, h = 1136, 640
    for n in range(1, 10):
        cv = Canvas(w, h, ss=2)
        base_y, cx = 600, 960
        if n <= 2:
            s = 18 + 10 * n
            cv.fill(cv.m_ellipse((cx - 30, base_y - 8, cx + 30, base_y + 6)), (120, 80, 40))
            cv.fill(cv.m_line([(cx, base_y), (cx, base_y - s)], 4), (80, 150, 40))
            kit.leaf(cv, cx, base_y - s, s * 0.8, -30, (120, 200, 60))
            kit.leaf(cv, cx, base_y - s, s * 0.8, -150, (120, 200, 60))
        else:
            s = 36 + 120 * ((n - 2) / 7) ** 0.8
            tree(cv, cx, base_y, s, "fruit" if n == 9 else "round", kit.rng("grow-tree") if n == 9 else None)
            if n == 9:
                for k in range(5):
                    kit.sparkle(cv, cx - 150 + k * 70, base_y - 260 - (k % 2) * 50, 12, (255, 250, 200))
        cv.save("picture/animation/shu/shus000%d.png" % n)


def build():
    background()
    logo()
    frames(("shuback", "shul"), 300, 340, tree_back, sway(150, 330, 1.6))
    frames(("shupro", "shur"), 240, 280, tree_front, sway(120, 272, 2.2))
    frames(("ren", "ren"), 160, 230, farmer, None)
    frames(("caol", "caol"), 220, 110, lambda c, p: grass(c, p), shear(108, 0.12))
    frames(("caor", "caor"), 220, 110, lambda c, p: grass(c, p, True), shear(108, -0.12))
    frames(("guang", "guang"), 300, 300, shine, None)
    frames(("hua", "hua"), 100, 140, flower, sway(50, 136, 7))
    frames(("mogu", "mogu"), 110, 100, mushroom, None)
    growing_tree()
