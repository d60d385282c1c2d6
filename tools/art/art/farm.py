"""The farm map: the 2272 x 1280 background (grass, paths, the field yard, a pond), the field base under
each plot and the seventeen building pictures. The scene file that places them on the map is written by
tools/layouts/layouts/farm_scene.py; the paths drawn here lead to its map points."""

import math

from PIL import Image, ImageDraw, ImageFilter

from .canvas import Canvas, vgrad, rgrad, hgrad, shade, save_png
from . import kit, icons
from .items import COMPANIES, popcorn, bread, juice
from .crops import produce

MAP_W, MAP_H = 2272, 1280
YARD = (730, 480, 1542, 800)  # image coordinates (y down) of the fenced field yard
POND = (40, 880, 440, 1170)


def img_y(y):
    return MAP_H - y


# -- background
def background():
    ss = 2
    W, H = MAP_W * ss, MAP_H * ss
    base = Image.new("RGB", (W, H))
    grad = Image.linear_gradient("L").resize((1, H)).resize((W, H))
    top, bot = Image.new("RGB", (W, H), (132, 200, 84)), Image.new("RGB", (W, H), (108, 184, 66))
    base = Image.composite(bot, top, grad)
    r = kit.rng("map")
    # soft patches of lighter and darker grass
    patches = Image.new("L", (W, H), 128)
    d = ImageDraw.Draw(patches)
    for _ in range(160):
        x, y = r.uniform(0, W), r.uniform(0, H)
        rx, ry = r.uniform(80, 260) * ss, r.uniform(40, 140) * ss
        d.ellipse((x - rx, y - ry, x + rx, y + ry), fill=int(r.choice((96, 160))))
    patches = patches.filter(ImageFilter.GaussianBlur(40 * ss))
    light = Image.new("RGB", (W, H), (164, 220, 100))
    dark = Image.new("RGB", (W, H), (84, 160, 56))
    lo = patches.point(lambda v: max(0, min(255, (128 - v) * 6)))
    hi = patches.point(lambda v: max(0, min(255, (v - 128) * 6)))
    base = Image.composite(dark, base, lo.point(lambda v: int(v * 0.5)))
    base = Image.composite(light, base, hi.point(lambda v: int(v * 0.5)))
    cv = Canvas(MAP_W, MAP_H, ss=ss)
    cv.img = base.convert("RGBA")

    # dirt paths: from the yard to the shops' street, to the barn, the factory and the lab
    path_col = (226, 196, 140)
    paths = [
        [(1136, 800), (1136, 900), (1150, 1040), (1136, 1150)],
        [(-40, 1160), (600, 1150), (1136, 1150), (1700, 1150), (2312, 1140)],
        [(730, 640), (660, 630), (600, 630)],
        [(1542, 640), (1620, 630), (1690, 630)],
        [(1136, 480), (1140, 420), (1170, 350), (1150, 200), (1160, -40)],
        [(300, 400), (420, 640), (560, 900), (620, 1150)],
        [(1700, 1150), (1880, 960), (1960, 760), (1900, 480), (1700, 380), (1300, 330), (1170, 350)],
    ]
    for pts in paths:
        m = cv.m_line(pts, 74)
        cv.fill(cv.m_grow(m, 5), (170, 150, 96), 0.6)
        cv.fill(m, path_col)
        cv.fill(cv.m_line(pts, 40), (236, 210, 158), 0.6)
    # pebbles on the paths
    pd = ImageDraw.Draw(cv.img)
    all_path = Canvas.m_union(*[cv.m_line(p, 66) for p in paths])
    pebbles = Image.new("L", cv.img.size, 0)
    pdraw = ImageDraw.Draw(pebbles)
    for _ in range(1600):
        x, y = r.uniform(0, MAP_W), r.uniform(0, MAP_H)
        s = r.uniform(1.5, 4)
        pdraw.ellipse(((x - s) * ss, (y - s * 0.6) * ss, (x + s) * ss, (y + s * 0.6) * ss), fill=255)
    cv.fill(cv.m_inter(pebbles, all_path), (190, 160, 110), 0.7)
    del pd

    # the field yard: soft earth with a wooden fence
    x0, y0, x1, y1 = YARD
    yard = cv.m_rrect(YARD, 40)
    cv.shadow(yard, dy=6, blur=8, alpha=0.25)
    cv.fill(cv.m_grow(yard, 6), (150, 120, 70))
    cv.fill(yard, vgrad((196, 160, 104), (176, 138, 86)))
    for _ in range(500):
        x, y = r.uniform(x0 + 10, x1 - 10), r.uniform(y0 + 10, y1 - 10)
        cv.img.alpha_composite(Image.new("RGBA", (int(3 * ss), int(2 * ss)), (150, 116, 70, 150)), (int(x * ss), int(y * ss)))
    fence(cv, x0 - 14, y0 - 18, x1 + 14, y1 + 10)

    # pond
    px0, py0, px1, py1 = POND
    pond = cv.m_ellipse(POND)
    cv.fill(cv.m_grow(pond, 14), (210, 190, 140))
    for k in range(26):
        a = 2 * math.pi * k / 26
        cx, cy = (px0 + px1) / 2 + math.cos(a) * (px1 - px0) / 2 * 1.02, (py0 + py1) / 2 + math.sin(a) * (py1 - py0) / 2 * 1.04
        kit.leaf(cv, cx, cy, 9, 0, (150, 150, 156), (100, 100, 106), 0.8) if k % 2 else None
    cv.fill(pond, rgrad((120, 210, 240), (60, 160, 220), (40, 120, 190), centre=(0.45, 0.4)))
    for k in range(6):
        wy = py0 + 60 + k * 30
        wx = px0 + 80 + (k % 2) * 60
        cv.fill(cv.m_inter(cv.m_line([(wx, wy), (wx + 50, wy - 3), (wx + 100, wy)], 3), pond), (255, 255, 255), 0.45)
    for lx, ly in ((px0 + 110, py0 + 150), (px0 + 260, py0 + 90), (px0 + 300, py0 + 200)):
        pad = cv.m_cut(cv.m_ellipse((lx - 26, ly - 14, lx + 26, ly + 14)), cv.m_poly([(lx, ly), (lx + 30, ly - 8), (lx + 30, ly + 4)]))
        cv.fill(cv.m_grow(pad, 1.5), (40, 110, 40))
        cv.fill(pad, vgrad((130, 210, 80), (80, 170, 50)))
    kit.star(cv, px0 + 270, py0 + 86, 8, (255, 180, 210), (200, 90, 140), 6, 0.5)
    for k in range(8):  # reeds
        rx = px1 - 60 + k * 9
        ry = py0 + 50 + (k % 3) * 6
        cv.fill(cv.m_line([(rx, ry + 50), (rx + (k % 2) * 4, ry)], 3), (90, 140, 50))
        cv.fill(cv.m_rrect((rx - 3, ry - 4, rx + 4 + (k % 2) * 4, ry + 14), 3), (140, 90, 40))

    # grass tufts and flowers directly on the picture
    draw = ImageDraw.Draw(cv.img)
    avoid = Canvas.m_union(all_path, cv.m_grow(yard, 30), cv.m_grow(pond, 20))
    for _ in range(2600):
        x, y = r.uniform(0, MAP_W), r.uniform(0, MAP_H)
        if avoid.getpixel((int(x * ss), int(y * ss))) > 0:
            continue
        h = r.uniform(5, 11)
        col = r.choice(((92, 160, 56), (150, 214, 96), (80, 150, 50)))
        for k in (-1, 0, 1):
            draw.polygon([((x + k * 2.2 - 1.3) * ss, y * ss), ((x + k * 3.5) * ss, (y - h * (1 - abs(k) * 0.25)) * ss),
                          ((x + k * 2.2 + 1.3) * ss, y * ss)], fill=col)
    for _ in range(420):
        x, y = r.uniform(0, MAP_W), r.uniform(0, MAP_H)
        if avoid.getpixel((int(x * ss), int(y * ss))) > 0:
            continue
        col = r.choice(((255, 255, 255), (255, 230, 80), (255, 150, 190), (200, 170, 255)))
        s = r.uniform(2.2, 3.6)
        for k in range(5):
            a = 2 * math.pi * k / 5
            fx, fy = x + math.cos(a) * s, y + math.sin(a) * s
            draw.ellipse(((fx - s * 0.7) * ss, (fy - s * 0.7) * ss, (fx + s * 0.7) * ss, (fy + s * 0.7) * ss), fill=col)
        draw.ellipse(((x - s * 0.5) * ss, (y - s * 0.5) * ss, (x + s * 0.5) * ss, (y + s * 0.5) * ss), fill=(250, 200, 40))
    # bushes along the map edge
    for k in range(44):
        t = k / 44
        edge = [(t * MAP_W, 8), (t * MAP_W, MAP_H - 6), (8, t * MAP_H), (MAP_W - 8, t * MAP_H)][k % 4]
        bx, by = edge[0] + r.uniform(-20, 20), edge[1] + r.uniform(-10, 10)
        bush(cv, bx, by, r.uniform(30, 48), r)
    img = cv.image().convert("RGB")
    save_png(img, "picture/farm/background.png", quantize=True)


def fence(cv, x0, y0, x1, y1):
    """Wooden rail fence around a rectangle, with a gap at the bottom middle for the path."""
    gap = ((x0 + x1) / 2 - 60, (x0 + x1) / 2 + 60)
    post_col, rail_col = (150, 96, 48), (196, 140, 80)

    def rail(ax, ay, bx, by):
        for dy in (0, 14):
            m = cv.m_line([(ax, ay + dy), (bx, by + dy)], 6, False)
            cv.fill(cv.m_grow(m, 1.5), (90, 54, 22))
            cv.fill(m, rail_col)

    rail(x0, y0, x1, y0)
    rail(x0, y0, x0, y1)
    rail(x1, y0, x1, y1)
    rail(x0, y1, gap[0], y1)
    rail(gap[1], y1, x1, y1)
    posts = []
    n = 14
    for k in range(n + 1):
        x = x0 + (x1 - x0) * k / n
        posts.append((x, y0))
        if not gap[0] - 10 < x < gap[1] + 10:
            posts.append((x, y1))
    for k in range(1, 6):
        y = y0 + (y1 - y0) * k / 6
        posts += [(x0, y), (x1, y)]
    posts += [(gap[0], y1), (gap[1], y1)]
    for x, y in posts:
        m = cv.m_rrect((x - 5, y - 14, x + 5, y + 22), 3)
        cv.fill(cv.m_grow(m, 1.5), (80, 48, 20))
        cv.fill(m, hgrad(shade(post_col, 1.15), post_col, shade(post_col, 0.8)))


def bush(cv, x, y, s, r):
    m = Canvas.m_union(*[cv.m_circle(x + dx * s, y + dy * s, rr * s) for dx, dy, rr in
                         ((-0.5, 0.1, 0.5), (0, -0.2, 0.62), (0.5, 0.05, 0.52), (0.1, 0.25, 0.5))])
    cv.shadow(m, dy=6, blur=5, alpha=0.3)
    cv.fill(cv.m_grow(m, 2), (40, 100, 34))
    cv.fill(m, rgrad((140, 210, 90), (80, 160, 50), (50, 120, 36), centre=(0.4, 0.3)))
    for _ in range(3):
        bx, by = x + r.uniform(-0.5, 0.5) * s, y + r.uniform(-0.3, 0.2) * s
        cv.fill(cv.m_circle(bx, by, s * 0.08), r.choice(((250, 80, 80), (255, 255, 255), (255, 200, 60))))


# -- field base and buildings
def field_base():
    cv = Canvas(126, 76)
    m = cv.m_ellipse((2, 6, 124, 74))
    cv.fill(cv.m_blur(m, 3), (90, 60, 30), 0.35)
    cv.fill(cv.m_ellipse((8, 10, 118, 70)), (160, 126, 80), 0.5)
    cv.save("picture/farm/field.png")


def house(cv, box, wall, roof, roof_h, door=True, windows=2, wall_paint=None):
    x0, y0, x1, y1 = box
    body = cv.m_rrect((x0, y0 + roof_h * 0.6, x1, y1), 6)
    cv.shadow(body, dx=6, dy=6, blur=5, alpha=0.35)
    cv.fill(cv.m_grow(body, 2), shade(wall, 0.45))
    cv.fill(body, wall_paint or hgrad(shade(wall, 1.12), wall, shade(wall, 0.82)))
    roof_pts = [(x0 - 14, y0 + roof_h), ((x0 + x1) / 2, y0), (x1 + 14, y0 + roof_h)]
    rm = cv.m_poly(roof_pts)
    cv.fill(cv.m_grow(rm, 3), shade(roof, 0.45))
    cv.fill(rm, vgrad(shade(roof, 1.2), roof, shade(roof, 0.8)))
    for k in range(1, 4):  # shingle rows
        t = k / 4
        yy = y0 + roof_h * t
        half = ((x1 - x0) / 2 + 14) * t
        cv.fill(cv.m_inter(cv.m_line([((x0 + x1) / 2 - half, yy), ((x0 + x1) / 2 + half, yy)], 2.2), rm), shade(roof, 0.7))
    cv.fill(cv.m_line([(x0 - 14, y0 + roof_h), ((x0 + x1) / 2, y0), (x1 + 14, y0 + roof_h)], 5), shade(roof, 1.35), 0.8)
    if door:
        cx = (x0 + x1) / 2
        dm = cv.m_rrect((cx - 18, y1 - 50, cx + 18, y1 - 2), 8)
        cv.fill(cv.m_grow(dm, 2), (70, 40, 16))
        cv.fill(dm, vgrad((170, 110, 60), (130, 80, 40)))
        cv.fill(cv.m_circle(cx + 10, y1 - 26, 2.5), (250, 210, 90))
    for k in range(windows):
        wx = x0 + (x1 - x0) * (0.2 if k == 0 else 0.8)
        wy = y0 + roof_h + (y1 - y0 - roof_h) * 0.3
        wm = cv.m_rrect((wx - 13, wy - 12, wx + 13, wy + 12), 4)
        cv.fill(cv.m_grow(wm, 2.5), (255, 250, 236))
        cv.fill(wm, vgrad((170, 226, 255), (100, 170, 230)))
        cv.fill(cv.m_line([(wx, wy - 12), (wx, wy + 12)], 2), (255, 250, 236))
        cv.fill(cv.m_line([(wx - 13, wy), (wx + 13, wy)], 2), (255, 250, 236))


def warehouse():
    w, h = 230, 210
    cv = Canvas(w, h)
    ground(cv, w, h)
    house(cv, (28, 26, 202, 196), (214, 64, 48), (120, 70, 40), 70, door=False, windows=0)
    dm = cv.m_rrect((80, 118, 150, 196), 4)
    cv.fill(cv.m_grow(dm, 3), (255, 250, 236))
    cv.fill(dm, vgrad((190, 56, 42), (160, 40, 30)))
    for a, b in (((82, 120), (148, 194)), ((82, 194), (148, 120))):
        cv.fill(cv.m_line([a, b], 6), (255, 250, 236))
    loft = cv.m_rrect((98, 62, 132, 92), 4)
    cv.fill(cv.m_grow(loft, 3), (255, 250, 236))
    cv.fill(loft, (90, 50, 20))
    cv.fill(cv.m_rrect((100, 80, 130, 92), 2), (246, 210, 100))
    kit.sign_board(cv, (70, 96, 160, 116), "倉庫", 16)
    cv.save("picture/farm/build_1.png")


def ground(cv, w, h, colour=(70, 120, 40)):
    cv.fill(cv.m_blur(cv.m_ellipse((10, h - 26, w - 10, h - 2)), 4), colour, 0.45)


def factory():
    w, h = 240, 220
    cv = Canvas(w, h)
    ground(cv, w, h)
    # chimney and smoke
    ch = cv.m_rrect((164, 22, 192, 110), 3)
    cv.fill(cv.m_grow(ch, 2), (90, 40, 30))
    cv.fill(ch, hgrad((200, 100, 80), (170, 76, 60)))
    for k, (sx, sy, sr) in enumerate(((182, 16, 12), (196, 6, 9), (170, 8, 8))):
        cv.fill(cv.m_circle(sx, sy, sr), (240, 240, 244), 0.8)
    brick = (200, 110, 80)
    house(cv, (26, 50, 214, 208), brick, (90, 110, 130), 58, door=False, windows=2)
    bm = cv.m_rrect((26, 80, 214, 208), 6)
    for row in range(9):
        y = 98 + row * 12
        cv.fill(cv.m_inter(cv.m_line([(26, y), (214, y)], 1.2), bm), (150, 70, 50), 0.6)
        for col in range(10):
            x = 26 + col * 20 + (row % 2) * 10
            cv.fill(cv.m_inter(cv.m_line([(x, y), (x, y + 12)], 1.2), bm), (150, 70, 50), 0.5)
    dm = cv.m_rrect((86, 136, 154, 206), 6)
    cv.fill(cv.m_grow(dm, 3), (70, 70, 80))
    cv.fill(dm, vgrad((170, 176, 190), (120, 126, 140)))
    for k in range(5):
        cv.fill(cv.m_line([(88, 146 + k * 12), (152, 146 + k * 12)], 2), (90, 96, 110))
    icons.gear(cv, 120, 106, 16, (250, 196, 60))
    kit.sign_board(cv, (74, 60, 166, 82), "加工廠", 15)
    cv.save("picture/farm/build_5.png")


def research():
    w, h = 220, 200
    cv = Canvas(w, h)
    ground(cv, w, h)
    base = cv.m_rrect((30, 120, 190, 190), 8)
    cv.shadow(base, dx=5, dy=5, blur=4)
    cv.fill(cv.m_grow(base, 2), (80, 80, 100))
    cv.fill(base, hgrad((250, 250, 250), (220, 224, 236)))
    dome = cv.m_inter(cv.m_ellipse((34, 30, 186, 210)), cv.m_rrect((0, 0, w, 124), 0))
    cv.fill(cv.m_grow(dome, 3), (60, 110, 140))
    cv.fill(dome, vgrad((200, 240, 255, 230), (130, 200, 240, 230)))
    for k in range(1, 6):
        x = 34 + 152 * k / 6
        cv.fill(cv.m_inter(cv.m_line([(110, 30), (x, 124)], 2), dome), (60, 110, 140))
    for yy in (60, 92):
        cv.fill(cv.m_inter(cv.m_line([(30, yy), (190, yy)], 2), dome), (60, 110, 140))
    cv.fill(cv.m_inter(cv.m_ellipse((50, 40, 90, 110)), dome), (255, 255, 255), 0.35)
    for k, col in enumerate(((255, 120, 140), (255, 210, 60), (130, 220, 90))):
        cx = 70 + k * 40
        kit.leaf(cv, cx, 122, 22, -70, (110, 190, 60))
        kit.leaf(cv, cx, 122, 18, -120, (110, 190, 60))
        cv.fill(cv.m_circle(cx + 4, 100, 6), col)
    dm = cv.m_rrect((94, 142, 126, 190), 6)
    cv.fill(cv.m_grow(dm, 2), (60, 70, 90))
    cv.fill(dm, vgrad((140, 200, 240), (90, 150, 210)))
    icons.flask(cv, 160, 150, 16, (150, 110, 230))
    kit.sign_board(cv, (40, 128, 88, 146), "研究所", 11)
    cv.save("picture/farm/build_13.png")


def dial_building():
    w, h = 200, 220
    cv = Canvas(w, h)
    ground(cv, w, h)
    for a, b in (((60, 206), (100, 100)), ((140, 206), (100, 100))):
        m = cv.m_line([a, b], 12)
        cv.fill(cv.m_grow(m, 2), (80, 48, 20))
        cv.fill(m, (176, 116, 60))
    c = (100, 90)
    R = 72
    cv.shadow(cv.m_circle(*c, R), dx=4, dy=6, blur=4)
    cv.fill(cv.m_circle(*c, R), (120, 50, 20))
    cv.fill(cv.m_circle(*c, R - 5), (255, 210, 80))
    cols = [(250, 90, 80), (255, 170, 40), (90, 190, 90), (80, 170, 240), (180, 110, 220)]
    for n in range(10):
        a0 = math.radians(-108 + 36 * n)
        pts = [c] + [(c[0] + (R - 11) * math.cos(a0 + math.radians(36) * t / 8), c[1] + (R - 11) * math.sin(a0 + math.radians(36) * t / 8))
                     for t in range(9)]
        cv.fill(cv.m_poly(pts), cols[n // 2] if n % 2 == 0 else (255, 236, 170))
    for k in range(12):
        a = 2 * math.pi * k / 12
        cv.fill(cv.m_circle(c[0] + (R - 5) * math.cos(a), c[1] + (R - 5) * math.sin(a), 3), (255, 255, 230))
    cv.fill(cv.m_circle(*c, 14), (120, 50, 20))
    cv.fill(cv.m_circle(*c, 11), rgrad((255, 240, 160), (240, 170, 40), centre=(0.4, 0.35)))
    pm = cv.m_poly([(100, 30), (88, 6), (112, 6)])
    cv.fill(cv.m_grow(pm, 2), (120, 24, 18))
    cv.fill(pm, (240, 70, 50))
    kit.sign_board(cv, (40, 172, 160, 200), "幸運轉盤", 16, colours=((250, 120, 90), (210, 60, 40)))
    kit.sparkle(cv, 30, 40, 10, (255, 250, 200))
    kit.sparkle(cv, 176, 56, 8, (255, 250, 200))
    cv.save("picture/farm/build_17.png")


def partner_shop(tag, company):
    _, name, col = COMPANIES[company - 1]
    w, h = 220, 200
    cv = Canvas(w, h)
    ground(cv, w, h)
    house(cv, (28, 20, 192, 190), (250, 236, 210), shade(col, 0.85), 62, door=True, windows=2)
    # striped awning over the front
    n = 8
    aw = (192 - 28 + 16) / n
    for k in range(n):
        x = 20 + k * aw
        m = Canvas.m_union(cv.m_poly([(x, 100), (x + aw, 100), (x + aw, 124), (x, 124)]),
                           cv.m_ellipse((x, 114, x + aw, 132)))
        c = col if k % 2 == 0 else (255, 252, 244)
        cv.fill(cv.m_grow(m, 1.2), shade(col, 0.45))
        cv.fill(m, vgrad(shade(c, 1.1), c))
    sign = (46, 66, 174, 96)
    cv.fill(cv.m_rrect(sign, 8), shade(col, 0.45))
    cv.fill(cv.m_rrect((48, 68, 172, 94), 6), vgrad(shade(col, 1.2), col))
    size = min(20, 112 / len(name))
    cv.text((110, 81), name, size, (255, 255, 255), stroke=2, stroke_colour=shade(col, 0.4))
    # a product on a stand beside the door
    stand = {1: lambda: bread(cv, 180, 170, 14), 6: lambda: popcorn(cv, 182, 168, 14),
             3: lambda: juice(cv, 182, 168, 14, (140, 90, 50)), 4: lambda: produce(cv, 2, 182, 170, 13)}[company]
    stand()
    cv.save("picture/farm/build_%d.png" % tag)


# The windmill's hub in its picture (y down); its sails are a picture of their own, which the farm field
# turns about their centre.
WINDMILL_HUB = (100, 100)
SAILS_SIZE = 190


def windmill():
    w, h = 200, 260
    cv = Canvas(w, h)
    ground(cv, w, h)
    tower = cv.m_poly([(70, 250), (130, 250), (118, 96), (82, 96)])
    cv.shadow(tower, dx=5, dy=5, blur=4)
    cv.fill(cv.m_grow(tower, 2), (90, 60, 40))
    cv.fill(tower, hgrad((250, 240, 220), (226, 210, 186)))
    cap = cv.m_poly([(76, 100), (124, 100), (100, 66)])
    cv.fill(cv.m_grow(cap, 2), (90, 30, 20))
    cv.fill(cap, vgrad((230, 90, 60), (190, 56, 40)))
    dm = cv.m_rrect((90, 216, 110, 250), 6)
    cv.fill(dm, (130, 80, 40))
    cv.save("picture/farm/build_2.png")
    windmill_sails()


def windmill_sails():
    size = SAILS_SIZE
    cv = Canvas(size, size)
    hub = (size / 2, size / 2)
    for k in range(4):
        a = math.radians(20 + 90 * k)
        ex, ey = hub[0] + math.cos(a) * 86, hub[1] + math.sin(a) * 86
        px, py = -math.sin(a), math.cos(a)
        blade = cv.m_poly([(hub[0] + math.cos(a) * 14 + px * 2, hub[1] + math.sin(a) * 14 + py * 2), (ex + px * 2, ey + py * 2),
                           (ex + px * 22, ey + py * 22), (hub[0] + math.cos(a) * 24 + px * 16, hub[1] + math.sin(a) * 24 + py * 16)])
        cv.fill(cv.m_grow(blade, 1.5), (110, 70, 40))
        cv.fill(blade, (255, 250, 236))
        cv.fill(cv.m_line([hub, (ex, ey)], 4), (150, 100, 60))
    cv.fill(cv.m_circle(*hub, 8), (110, 70, 40))
    cv.save("picture/farm/windmill_sails.png")


def farmhouse():
    w, h = 220, 200
    cv = Canvas(w, h)
    ground(cv, w, h)
    ch = cv.m_rrect((150, 22, 168, 70), 2)
    cv.fill(cv.m_grow(ch, 2), (90, 50, 40))
    cv.fill(ch, (180, 100, 80))
    house(cv, (34, 30, 186, 190), (250, 226, 170), (60, 140, 200), 66, door=True, windows=2)
    for x in (40, 180):
        kit.leaf(cv, x, 190, 24, -70, (110, 190, 60))
        kit.leaf(cv, x, 190, 20, -120, (110, 190, 60))
        cv.fill(cv.m_circle(x + 4, 170, 5), (255, 120, 150))
    cv.save("picture/farm/build_3.png")


def well():
    w, h = 130, 150
    cv = Canvas(w, h)
    ground(cv, w, h)
    for x in (24, 106):
        cv.fill(cv.m_rrect((x - 4, 40, x + 4, 110), 2), (120, 76, 36))
    roof = cv.m_poly([(12, 46), (65, 12), (118, 46)])
    cv.fill(cv.m_grow(roof, 2), (90, 30, 20))
    cv.fill(roof, vgrad((230, 100, 70), (190, 60, 40)))
    cv.fill(cv.m_line([(24, 60), (106, 60)], 4), (120, 76, 36))
    cv.fill(cv.m_line([(65, 60), (65, 90)], 1.5), (200, 180, 140))
    bucket = cv.m_poly([(56, 88), (74, 88), (71, 104), (59, 104)])
    cv.fill(cv.m_grow(bucket, 1.5), (80, 50, 20))
    cv.fill(bucket, (170, 120, 70))
    body = cv.m_rrect((14, 100, 116, 140), 10)
    cv.shadow(body, dx=4, dy=4, blur=3)
    cv.fill(cv.m_grow(body, 2), (80, 80, 86))
    cv.fill(body, vgrad((200, 200, 204), (150, 150, 158)))
    for row in range(3):
        for col in range(5):
            x = 14 + col * 22 + (row % 2) * 11
            cv.fill(cv.m_inter(cv.m_rrect((x + 1, 101 + row * 13, x + 21, 112 + row * 13), 3), body), (176, 176, 182))
    cv.fill(cv.m_ellipse((20, 94, 110, 108)), (60, 120, 170))
    cv.save("picture/farm/build_4.png")


def tree(cv, cx, base, s, kind="round", r=None):
    trunk = cv.m_poly([(cx - s * 0.12, base), (cx + s * 0.12, base), (cx + s * 0.07, base - s * 0.9), (cx - s * 0.07, base - s * 0.9)])
    cv.fill(cv.m_grow(trunk, 1.5), (80, 48, 20))
    cv.fill(trunk, hgrad((170, 110, 60), (130, 80, 40)))
    if kind == "pine":
        for k in range(3):
            y = base - s * (0.6 + k * 0.45)
            wdt = s * (0.75 - k * 0.18)
            m = cv.m_poly([(cx - wdt, y), (cx + wdt, y), (cx, y - s * 0.75)])
            cv.fill(cv.m_grow(m, 2), (30, 80, 40))
            cv.fill(m, vgrad((100, 180, 90), (50, 130, 60)))
        return
    blobs = [(-0.45, -1.0, 0.5), (0.45, -1.0, 0.5), (0, -1.35, 0.58), (-0.2, -0.85, 0.45), (0.25, -0.8, 0.45)]
    m = Canvas.m_union(*[cv.m_circle(cx + dx * s, base + dy * s, rr * s) for dx, dy, rr in blobs])
    cv.shadow(m, dx=5, dy=5, blur=4)
    cv.fill(cv.m_grow(m, 2), (36, 96, 34))
    cv.fill(m, rgrad((150, 220, 90), (90, 170, 56), (56, 130, 40), centre=(0.4, 0.3)))
    if r:
        for _ in range(6 if kind == "fruit" else 0):
            fx, fy = cx + r.uniform(-0.6, 0.6) * s, base + r.uniform(-1.6, -0.8) * s
            cv.fill(cv.m_circle(fx, fy, s * 0.08), (240, 60, 50))
            cv.fill(cv.m_circle(fx - s * 0.02, fy - s * 0.02, s * 0.03), (255, 200, 200))


def trees():
    cv = Canvas(200, 240)
    ground(cv, 200, 240)
    tree(cv, 100, 226, 105, "fruit", kit.rng("apple"))
    cv.save("picture/farm/build_9.png")
    cv = Canvas(230, 220)
    ground(cv, 230, 220)
    tree(cv, 70, 206, 80, "pine")
    tree(cv, 160, 210, 90, "pine")
    tree(cv, 115, 214, 70, "round")
    cv.save("picture/farm/build_10.png")


def haystack():
    w, h = 160, 130
    cv = Canvas(w, h)
    ground(cv, w, h)
    for dx, s in ((-30, 0.8), (30, 0.8), (0, 1.0)):
        m = Canvas.m_union(cv.m_ellipse((80 + dx - 48 * s, 120 - 90 * s, 80 + dx + 48 * s, 122)),
                           cv.m_rrect((80 + dx - 48 * s, 120 - 50 * s, 80 + dx + 48 * s, 122), 8))
        cv.shadow(m, dx=4, dy=4, blur=3)
        cv.fill(cv.m_grow(m, 2), (150, 110, 30))
        cv.fill(m, rgrad((255, 236, 140), (240, 200, 80), (210, 160, 50), centre=(0.4, 0.3)))
        r = kit.rng("hay%d" % dx)
        for _ in range(26):
            x, y = 80 + dx + r.uniform(-40, 40) * s, r.uniform(120 - 80 * s, 118)
            cv.fill(cv.m_inter(cv.m_line([(x, y), (x + r.uniform(-6, 6), y + r.uniform(4, 9))], 1.2), m), (190, 140, 40), 0.7)
    cv.save("picture/farm/build_11.png")


def fence_piece():
    w, h = 220, 90
    cv = Canvas(w, h)
    ground(cv, w, h)
    for dy in (34, 56):
        m = cv.m_line([(8, dy), (212, dy)], 8, False)
        cv.fill(cv.m_grow(m, 1.5), (90, 54, 22))
        cv.fill(m, (200, 146, 84))
    for k in range(6):
        x = 16 + k * 38
        m = cv.m_poly([(x - 7, 80), (x + 7, 80), (x + 7, 20), (x, 10), (x - 7, 20)])
        cv.fill(cv.m_grow(m, 1.5), (80, 48, 20))
        cv.fill(m, hgrad((240, 236, 224), (210, 204, 190)))
    for x in (60, 150):
        kit.leaf(cv, x, 82, 22, -70, (110, 190, 60))
        cv.fill(cv.m_circle(x + 4, 64, 5), (255, 200, 60))
    cv.save("picture/farm/build_12.png")


def scarecrow():
    w, h = 120, 160
    cv = Canvas(w, h)
    ground(cv, w, h)
    cv.fill(cv.m_line([(60, 150), (60, 40)], 6), (130, 86, 40))
    cv.fill(cv.m_line([(20, 74), (100, 74)], 6), (130, 86, 40))
    shirt = cv.m_poly([(34, 64), (86, 64), (80, 120), (40, 120)])
    cv.fill(cv.m_grow(shirt, 1.5), (60, 40, 90))
    cv.fill(shirt, vgrad((120, 110, 210), (80, 70, 170)))
    cv.fill(cv.m_rrect((52, 90, 68, 104), 2), (250, 210, 90))
    for sx in (-1, 1):
        arm = cv.m_poly([(60 + sx * 24, 66), (60 + sx * 44, 70), (60 + sx * 44, 82), (60 + sx * 24, 84)])
        cv.fill(cv.m_grow(arm, 1.5), (60, 40, 90))
        cv.fill(arm, (100, 90, 190))
        for k in range(3):
            cv.fill(cv.m_line([(60 + sx * 44, 72 + k * 4), (60 + sx * 52, 70 + k * 6)], 1.5), (230, 190, 80))
    head = cv.m_circle(60, 48, 17)
    cv.fill(cv.m_grow(head, 1.5), (150, 110, 50))
    cv.fill(head, rgrad((255, 236, 180), (230, 200, 140), centre=(0.4, 0.35)))
    for sx in (-1, 1):
        cv.fill(cv.m_circle(60 + sx * 6, 46, 2.4), (60, 40, 30))
    cv.fill(cv.m_line([(53, 55), (60, 58), (67, 55)], 1.6), (150, 60, 40))
    brim = cv.m_ellipse((30, 30, 90, 42))
    crown = cv.m_rrect((44, 14, 76, 38), 8)
    m = Canvas.m_union(brim, crown)
    cv.fill(cv.m_grow(m, 1.5), (140, 96, 30))
    cv.fill(m, vgrad((255, 226, 120), (226, 180, 70)))
    cv.fill(cv.m_rrect((44, 28, 76, 34), 0), (220, 70, 50))
    cv.save("picture/farm/build_15.png")


def doghouse():
    w, h = 150, 130
    cv = Canvas(w, h)
    ground(cv, w, h)
    house(cv, (24, 14, 116, 120), (200, 130, 70), (220, 70, 50), 40, door=False, windows=0)
    hole = cv.m_ellipse((52, 64, 88, 122))
    cv.fill(hole, (60, 36, 20))
    # a puppy in front
    body = cv.m_ellipse((92, 94, 136, 124))
    cv.fill(cv.m_grow(body, 1.5), (120, 80, 40))
    cv.fill(body, (250, 236, 210))
    head = cv.m_circle(126, 92, 13)
    cv.fill(cv.m_grow(head, 1.5), (120, 80, 40))
    cv.fill(head, (250, 236, 210))
    ear = cv.m_ellipse((114, 82, 124, 102))
    cv.fill(ear, (170, 110, 60))
    cv.fill(cv.m_circle(129, 89, 2), (40, 30, 20))
    cv.fill(cv.m_circle(137, 94, 2.6), (40, 30, 20))
    cv.fill(cv.m_ellipse((100, 98, 112, 108)), (170, 110, 60))
    kit.sign_board(cv, (46, 46, 94, 62), "旺財", 11)
    cv.save("picture/farm/build_16.png")


def build():
    field_base()
    warehouse()
    factory()
    research()
    dial_building()
    for tag, company in ((6, 6), (7, 1), (8, 3), (14, 4)):
        partner_shop(tag, company)
    windmill()
    farmhouse()
    well()
    trees()
    haystack()
    fence_piece()
    scarecrow()
    doghouse()
    background()
