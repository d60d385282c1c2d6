"""Plot pictures in perspective (locked, resting, tilled, planted), the plot icons and the price digits.
A plot is 130 x 100; its top face spans about x 6..124, y 10..72 (the Land's centre (65, 50) is on it)."""

from .canvas import Canvas, vgrad, shade
from . import kit

W, H = 130, 100
TOP = [(20, 10), (110, 10), (125, 70), (5, 70)]       # top face, far edge narrower
FRONT = [(5, 70), (125, 70), (122, 84), (8, 84)]      # the earth wall facing the viewer


def _rounded(cv, pts, r):
    return cv.m_grow(cv.m_grow(cv.m_poly(pts), -r), r)


def face_point(u, v):
    """Point on the top face: u 0..1 left to right, v 0..1 far to near."""
    (x0, y0), (x1, _), (x2, y2), (x3, _) = TOP
    left = x0 + (x3 - x0) * v
    right = x1 + (x2 - x1) * v
    return left + (right - left) * u, y0 + (y2 - y0) * v


def bed(cv, top_col, wall_col, seed, furrows=True, wet=False):
    top = _rounded(cv, TOP, 8)
    wall = _rounded(cv, [(5, 56), (125, 56), (124, 86), (6, 86)], 7)
    everything = kit.Canvas.m_union(top, wall)
    cv.shadow(everything, dy=6, blur=4, alpha=0.35)
    cv.fill(cv.m_grow(everything, 1.6), shade(wall_col, 0.55))
    cv.fill(wall, vgrad(wall_col, shade(wall_col, 0.75)))
    cv.fill(top, vgrad(shade(top_col, 0.88), top_col, shade(top_col, 1.06)))
    r = kit.rng(seed)
    if furrows:
        for k in range(4):
            v0 = 0.12 + k * 0.23
            ridge = [face_point(u / 10, v0) for u in range(11)]
            ridge = [(x, y) for x, y in ridge]
            w = 3.2 + k * 1.4
            cv.fill(cv.m_inter(cv.m_line([(x, y + w * 0.55) for x, y in ridge], w * 0.9), top), shade(top_col, 0.72), 0.9)
            cv.fill(cv.m_inter(cv.m_line([(x, y - w * 0.1) for x, y in ridge], w * 0.55), top), shade(top_col, 1.18), 0.8)
    # crumbs
    for _ in range(40):
        x, y = face_point(r.uniform(0.04, 0.96), r.uniform(0.05, 0.95))
        s = r.uniform(0.6, 1.5)
        cv.fill(cv.m_inter(cv.m_circle(x, y, s), top), shade(top_col, r.choice((0.7, 1.25))), 0.7)
    for _ in range(12):
        x = r.uniform(10, 120)
        y = r.uniform(72, 82)
        cv.fill(cv.m_circle(x, y, r.uniform(0.8, 1.8)), shade(wall_col, 0.7), 0.6)
    if wet:
        for _ in range(6):
            x, y = face_point(r.uniform(0.15, 0.85), r.uniform(0.15, 0.85))
            cv.fill(cv.m_inter(cv.m_ellipse((x - 7, y - 1.5, x + 7, y + 1.5)), top), (255, 255, 255), 0.22)
    # rim highlight along the far edge
    cv.fill(cv.m_cut(top, cv.m_grow(top, -1.4)), shade(top_col, 1.25), 0.5)
    return top


def grass_tuft(cv, x, y, h, col=(120, 180, 70)):
    for k in range(5):
        a = -90 + (k - 2) * 18
        kit.leaf(cv, x + (k - 2) * 1.2, y, h * (0.7 + 0.3 * (k % 2)), a, col, shade(col, 0.55), 0.3)


def stone(cv, x, y, s):
    m = cv.m_ellipse((x - s, y - s * 0.65, x + s, y + s * 0.65))
    cv.fill(cv.m_grow(m, 0.8), (80, 80, 84))
    cv.fill(m, vgrad((200, 200, 204), (140, 140, 146)))


def soils():
    cv = Canvas(W, H)
    top = bed(cv, (150, 140, 126), (112, 102, 92), "lock", furrows=False)
    r = kit.rng("lock-weeds")
    for _ in range(9):
        u, v = r.uniform(0.1, 0.9), r.uniform(0.1, 0.95)
        x, y = face_point(u, v)
        grass_tuft(cv, x, y, 8 + 8 * v, (112, 160, 70))
    for _ in range(4):
        x, y = face_point(r.uniform(0.1, 0.9), r.uniform(0.2, 0.9))
        stone(cv, x, y, r.uniform(3, 5))
    cv.fill(top, (120, 120, 130), 0.15)
    cv.save("picture/soil/lockSoil.png")

    cv = Canvas(W, H)
    top = bed(cv, (214, 176, 120), (170, 128, 80), "dry")
    r = kit.rng("cracks")
    for _ in range(7):  # dry cracks
        x, y = face_point(r.uniform(0.1, 0.9), r.uniform(0.15, 0.85))
        pts = [(x, y)]
        for _ in range(3):
            x += r.uniform(-6, 6)
            y += r.uniform(-2, 3)
            pts.append((x, y))
        cv.fill(cv.m_inter(cv.m_line(pts, 0.9), top), (140, 100, 60), 0.8)
    cv.save("picture/soil/cdSoil.png")

    cv = Canvas(W, H)
    bed(cv, (150, 96, 52), (116, 72, 38), "tilled")
    cv.save("picture/soil/canPlantSoil.png")

    cv = Canvas(W, H)
    bed(cv, (110, 68, 38), (86, 52, 28), "moist", wet=True)
    cv.save("picture/soil/plantSoil.png")


def plot_icons():
    cv = Canvas(48, 48)
    kit.clock(cv, 24, 26, 19)
    cv.save("picture/soil/clock.png")
    cv = Canvas(48, 48)
    kit.coin(cv, 24, 24, 20)
    cv.save("picture/soil/coin.png")
    cv = Canvas(44, 22)
    m = cv.m_rrect((1, 1, 43, 21), 6)
    cv.shadow(m, dy=1.5, blur=1)
    cv.fill(m, (120, 40, 20))
    cv.fill(cv.m_rrect((2.5, 2.5, 41.5, 19.5), 5), vgrad((250, 120, 70), (214, 70, 40)))
    cv.text((22, 11), "開墾", 13, (255, 255, 255), stroke=1.2, stroke_colour=(120, 40, 20))
    cv.save("picture/soil/kaiken.png")
    cv = Canvas(48, 48)
    kit.padlock(cv, 24, 27, 19)
    cv.save("picture/soil/lock.png")
    # "可種植" sign on a little stake
    cv = Canvas(92, 56)
    cv.fill(cv.m_rrect((43, 30, 49, 55), 2), (110, 66, 30))
    m = cv.m_rrect((3, 4, 89, 36), 10)
    cv.shadow(m, dy=2, blur=1.5)
    cv.fill(m, (34, 96, 20))
    face = cv.m_rrect((5.5, 6.5, 86.5, 33.5), 8)
    cv.fill(face, vgrad((160, 230, 90), (80, 176, 44)))
    cv.gloss(face, 0.4, 0.45)
    kit.leaf(cv, 14, 26, 12, -60, (220, 255, 170), (30, 90, 20))
    kit.leaf(cv, 14, 26, 10, -130, (220, 255, 170), (30, 90, 20))
    cv.text((51, 20), "可種植", 17, (255, 255, 255), stroke=2, stroke_colour=(34, 96, 20))
    cv.save("picture/soil/kezhongzhi.png")


def digits():
    cw, ch = 14, 17
    chars = "0123456789/ "
    cv = Canvas(cw * len(chars), ch)
    for i, c in enumerate(chars):
        if c != " ":
            cv.text((i * cw + cw / 2, ch / 2), c, 15.5, (255, 255, 255), stroke=2, stroke_colour=(70, 36, 14))
    cv.save("picture/num/priceAndnum/priceAndNum.png")


def seed_picture():
    cv = Canvas(110, 44)
    r = kit.rng("seeds")
    for k in range(3):
        y = 10 + k * 12
        for j in range(4):
            x = 16 + j * 26 + (k % 2) * 6 - k * 2
            mound = cv.m_ellipse((x - 9, y - 3, x + 9, y + 5))
            cv.fill(mound, (96, 58, 30))
            cv.fill(cv.m_ellipse((x - 7, y - 3, x + 7, y + 2)), (130, 84, 46))
            for s in range(2):
                sx, sy = x + r.uniform(-4, 4), y + r.uniform(-2, 1)
                cv.fill(cv.m_ellipse((sx - 1.8, sy - 1.2, sx + 1.8, sy + 1.2)), (236, 210, 150))
    cv.save("picture/crop/seed.png")


def build():
    soils()
    plot_icons()
    digits()
    seed_picture()
