"""Item pictures: seed bags, harvest produce, factory products, fertilisers and sprays, currencies,
shop-seed thumbnails, research icons, partner logos, coupons, award pictures, fertiliser cards."""

import math

from .canvas import Canvas, vgrad, rgrad, hgrad, shade, mix
from . import kit, icons
from .crops import CROPS, NAMES, produce, _ball, _o

PRODUCTS = [(1, "草莓果醬"), (2, "番茄醬"), (3, "爆米花"), (4, "麵包"), (5, "南瓜派"), (6, "西瓜汁"),
            (7, "辣椒醬"), (8, "葡萄汁")]
CONSUMABLES = [(1, "基礎肥料"), (2, "中級肥料"), (3, "高級肥料"), (4, "普通殺蟲劑"), (5, "強效殺蟲劑")]
RESEARCH = [(1, "土地改良"), (2, "快速生長"), (3, "加工擴充"), (4, "倉庫擴建"), (5, "防蟲研究"), (6, "肥料強化")]
COMPANIES = [(1, "甜心烘焙", (236, 90, 120)), (2, "鮮果園", (90, 180, 60)), (3, "咖啡小站", (140, 90, 50)),
             (4, "好味超市", (40, 130, 220)), (5, "花漾花店", (200, 90, 200)), (6, "零食王", (250, 150, 20))]
# The shops' exchange items: the exchange request names an item by its id alone, so ids run on from
# shop to shop. Each shop's six coupons are drawn from their place in the shop (1..6).
SHOP_ITEMS = [(1, range(1, 7)), (3, range(7, 13)), (4, range(13, 19)), (6, range(19, 25))]
GENERIC_COUPON = "picture/exchangeItems/1_24.png"  # the client's fallback, never a shop's own item
# The pictures of the messages the server sends of its own accord (company, item, band caption, symbol):
# the welcome gift of 鮮果園 and the tutorial coupon of 花漾花店.
MESSAGE_ITEMS = [(2, 1, "禮物", lambda cv, w, h: icons.gift(cv, w / 2, h * 0.63, w * 0.21)),
                 (5, 1, "教學", lambda cv, w, h: produce(cv, 12, w / 2, h * 0.6, w * 0.22))]


def ground_shadow(cv, cx, cy, rx):
    cv.fill(cv.m_blur(cv.m_ellipse((cx - rx, cy - rx * 0.18, cx + rx, cy + rx * 0.18)), 2), (60, 40, 20), 0.3)


# -- seed bags
def seed_bag(cv, n, cx, cy, s):
    col = dict((i, c) for i, _, c in CROPS)[n]
    paper = mix(col, (255, 250, 235), 0.55)
    x0, x1 = cx - s * 0.72, cx + s * 0.72
    y0, y1 = cy - s * 0.85, cy + s * 0.9
    bag = cv.m_rrect((x0, y0, x1, y1), s * 0.1)
    cv.shadow(bag, dy=s * 0.05, blur=s * 0.06)
    _o(cv, bag, vgrad(shade(paper, 1.1), paper, shade(paper, 0.85)), shade(col, 0.45), s * 0.05)
    # crimped top
    top = cv.m_rrect((x0, y0, x1, y0 + s * 0.22), s * 0.05)
    cv.fill(top, shade(col, 0.85))
    for k in range(10):
        x = x0 + (k + 0.5) * (x1 - x0) / 10
        cv.fill(cv.m_line([(x, y0 + s * 0.03), (x, y0 + s * 0.19)], s * 0.03), shade(col, 0.6), 0.8)
    window = cv.m_circle(cx, cy + s * 0.02, s * 0.48)
    cv.fill(window, (255, 255, 250))
    produce(cv, n, cx, cy + s * 0.04, s * 0.4)
    band = cv.m_rrect((x0 + s * 0.08, cy + s * 0.52, x1 - s * 0.08, y1 - s * 0.08), s * 0.06)
    cv.fill(band, shade(col, 0.9))
    cv.text((cx, (cy + s * 0.52 + y1 - s * 0.08) / 2), NAMES[n], s * 0.26, (255, 255, 255), stroke=s * 0.035,
            stroke_colour=shade(col, 0.45))
    cv.gloss(bag, 0.25, 0.3)


# -- factory products
def jar(cv, cx, cy, s, fill, label, lid=(220, 60, 60)):
    body = cv.m_rrect((cx - s * 0.55, cy - s * 0.45, cx + s * 0.55, cy + s * 0.85), s * 0.2)
    cv.shadow(body, dy=s * 0.05, blur=s * 0.05)
    _o(cv, body, hgrad(shade(fill, 1.3), fill, shade(fill, 0.7)), shade(fill, 0.4), s * 0.05)
    cap = cv.m_rrect((cx - s * 0.6, cy - s * 0.78, cx + s * 0.6, cy - s * 0.42), s * 0.08)
    _o(cv, cap, vgrad(shade(lid, 1.2), lid, shade(lid, 0.8)), shade(lid, 0.45), s * 0.05)
    for k in range(4):
        cv.fill(cv.m_inter(cv.m_rrect((cx - s * 0.7 + k * s * 0.35, cy - s * 0.9, cx - s * 0.52 + k * s * 0.35, cy - s * 0.4), 0),
                           cap), (255, 255, 255), 0.6)
    lab = cv.m_rrect((cx - s * 0.42, cy - s * 0.05, cx + s * 0.42, cy + s * 0.5), s * 0.08)
    _o(cv, lab, (255, 248, 225), (160, 110, 60), s * 0.03)
    label(cv, cx, cy + s * 0.22, s * 0.22)
    cv.fill(cv.m_rrect((cx - s * 0.45, cy - s * 0.35, cx - s * 0.3, cy + s * 0.7), s * 0.06), (255, 255, 255), 0.4)


def bottle(cv, cx, cy, s, fill, label, cap=(240, 240, 240), neck=0.35):
    pts = [(cx - s * 0.45, cy + s * 0.9), (cx - s * 0.45, cy - s * 0.1), (cx - s * neck * 0.5, cy - s * 0.5),
           (cx - s * neck * 0.5, cy - s * 0.8), (cx + s * neck * 0.5, cy - s * 0.8), (cx + s * neck * 0.5, cy - s * 0.5),
           (cx + s * 0.45, cy - s * 0.1), (cx + s * 0.45, cy + s * 0.9)]
    body = cv.m_grow(cv.m_grow(cv.m_poly(pts), -s * 0.08), s * 0.08)
    cv.shadow(body, dy=s * 0.05, blur=s * 0.05)
    _o(cv, body, hgrad(shade(fill, 1.35), fill, shade(fill, 0.65)), shade(fill, 0.4), s * 0.05)
    c = cv.m_rrect((cx - s * neck * 0.6, cy - s * 0.98, cx + s * neck * 0.6, cy - s * 0.72), s * 0.05)
    _o(cv, c, vgrad(shade(cap, 1.1), cap, shade(cap, 0.8)), shade(cap, 0.45), s * 0.04)
    lab = cv.m_rrect((cx - s * 0.38, cy + s * 0.1, cx + s * 0.38, cy + s * 0.62), s * 0.06)
    _o(cv, lab, (255, 248, 225), (160, 110, 60), s * 0.03)
    label(cv, cx, cy + s * 0.36, s * 0.2)
    cv.fill(cv.m_rrect((cx - s * 0.33, cy - s * 0.05, cx - s * 0.2, cy + s * 0.8), s * 0.06), (255, 255, 255), 0.4)


def popcorn(cv, cx, cy, s):
    for k in range(12):
        a = math.pi + math.pi * k / 11
        x = cx + math.cos(a) * s * 0.5 + (k % 3 - 1) * s * 0.05
        y = cy - s * 0.45 + math.sin(a) * s * 0.35
        _ball(cv, x, y, s * 0.2, s * 0.17, (255, 248, 220), (200, 160, 80), s * 0.03)
    box = cv.m_poly([(cx - s * 0.65, cy - s * 0.45), (cx + s * 0.65, cy - s * 0.45), (cx + s * 0.45, cy + s * 0.9),
                     (cx - s * 0.45, cy + s * 0.9)])
    cv.shadow(box, dy=s * 0.05, blur=s * 0.05)
    _o(cv, box, (255, 255, 255), (150, 30, 20), s * 0.05)
    for k in range(-2, 3):
        stripe = cv.m_poly([(cx + k * s * 0.26 - s * 0.07, cy - s * 0.45), (cx + k * s * 0.26 + s * 0.07, cy - s * 0.45),
                            (cx + k * s * 0.19 + s * 0.05, cy + s * 0.9), (cx + k * s * 0.19 - s * 0.05, cy + s * 0.9)])
        cv.fill(cv.m_inter(stripe, box), (230, 50, 40))
    for k in range(4):
        _ball(cv, cx - s * 0.3 + k * s * 0.2, cy - s * 0.5, s * 0.17, s * 0.14, (255, 244, 200), (200, 160, 80), s * 0.03)


def bread(cv, cx, cy, s):
    loaf = kit.Canvas.m_union(cv.m_ellipse((cx - s * 0.9, cy - s * 0.5, cx + s * 0.9, cy + s * 0.55)),
                              cv.m_rrect((cx - s * 0.9, cy, cx + s * 0.9, cy + s * 0.6), s * 0.2))
    cv.shadow(loaf, dy=s * 0.06, blur=s * 0.06)
    _o(cv, loaf, rgrad((250, 200, 120), (220, 150, 70), (170, 100, 40), centre=(0.45, 0.3)), (110, 60, 20), s * 0.05)
    for k in range(-1, 2):
        cv.fill(cv.m_line([(cx + k * s * 0.45 - s * 0.15, cy - s * 0.1), (cx + k * s * 0.45 + s * 0.15, cy - s * 0.35)], s * 0.1),
                (255, 236, 190))
    cv.gloss(loaf, 0.25, 0.35)


def pie(cv, cx, cy, s):
    dish = cv.m_ellipse((cx - s * 0.95, cy - s * 0.3, cx + s * 0.95, cy + s * 0.75))
    cv.shadow(dish, dy=s * 0.06, blur=s * 0.06)
    _o(cv, dish, vgrad((230, 170, 90), (190, 120, 50)), (110, 60, 20), s * 0.05)
    top = cv.m_ellipse((cx - s * 0.85, cy - s * 0.35, cx + s * 0.85, cy + s * 0.45))
    cv.fill(top, rgrad((255, 170, 60), (240, 130, 30), centre=(0.5, 0.4)))
    crust = cv.m_cut(top, cv.m_ellipse((cx - s * 0.68, cy - s * 0.22, cx + s * 0.68, cy + s * 0.32)))
    cv.fill(crust, (240, 190, 110))
    for k in range(14):
        a = 2 * math.pi * k / 14
        cv.fill(cv.m_circle(cx + math.cos(a) * s * 0.76, cy + s * 0.05 + math.sin(a) * s * 0.35, s * 0.07), (220, 160, 80))
    cv.fill(cv.m_ellipse((cx - s * 0.2, cy - s * 0.08, cx + s * 0.2, cy + s * 0.14)), (255, 255, 240))
    kit.leaf(cv, cx, cy + s * 0.02, s * 0.3, -60, (100, 180, 60), (40, 100, 30), 0.5)


def juice(cv, cx, cy, s, col=(250, 80, 80)):
    glass = cv.m_poly([(cx - s * 0.55, cy - s * 0.75), (cx + s * 0.55, cy - s * 0.75), (cx + s * 0.42, cy + s * 0.9),
                       (cx - s * 0.42, cy + s * 0.9)])
    cv.shadow(glass, dy=s * 0.05, blur=s * 0.05)
    _o(cv, glass, (236, 248, 255), (100, 130, 150), s * 0.05)
    liquid = cv.m_inter(glass, cv.m_rrect((cx - s, cy - s * 0.45, cx + s, cy + s * 0.86), 0))
    cv.fill(cv.m_grow(liquid, -s * 0.05), vgrad(shade(col, 1.2), col, shade(col, 0.8)))
    cv.fill(cv.m_line([(cx + s * 0.1, cy - s * 0.95), (cx + s * 0.2, cy + s * 0.4)], s * 0.1), (80, 200, 80))
    sl = cv.m_inter(cv.m_circle(cx - s * 0.55, cy - s * 0.75, s * 0.4), cv.m_rrect((cx - s, cy - s * 1.2, cx + s, cy - s * 0.75), 0))
    _o(cv, sl, (250, 90, 90), (40, 120, 40), s * 0.06)
    cv.fill(cv.m_rrect((cx - s * 0.4, cy - s * 0.6, cx - s * 0.27, cy + s * 0.7), s * 0.05), (255, 255, 255), 0.5)


def product(cv, n, cx, cy, s):
    def fruit_label(k):
        return lambda c, x, y, r: produce(c, k, x, y, r)
    if n == 1:
        jar(cv, cx, cy, s, (220, 40, 70), fruit_label(5))
    elif n == 2:
        bottle(cv, cx, cy, s, (220, 40, 30), fruit_label(2), cap=(240, 240, 240))
    elif n == 3:
        popcorn(cv, cx, cy, s)
    elif n == 4:
        bread(cv, cx, cy, s)
    elif n == 5:
        pie(cv, cx, cy, s)
    elif n == 6:
        juice(cv, cx, cy, s)
    elif n == 7:
        jar(cv, cx, cy, s, (200, 30, 20), fruit_label(10), lid=(250, 190, 40))
    elif n == 8:
        bottle(cv, cx, cy, s, (120, 40, 140), fruit_label(11), cap=(200, 50, 60), neck=0.3)


# -- fertilisers and sprays
MANURE_COLOURS = {1: (110, 190, 70), 2: (60, 150, 230), 3: (250, 180, 30)}


def fertiliser(cv, grade, cx, cy, s):
    col = MANURE_COLOURS[grade]
    pts = [(cx - s * 0.7, cy - s * 0.7), (cx + s * 0.7, cy - s * 0.7), (cx + s * 0.82, cy + s * 0.85), (cx - s * 0.82, cy + s * 0.85)]
    sack = cv.m_grow(cv.m_grow(cv.m_poly(pts), -s * 0.15), s * 0.15)
    cv.shadow(sack, dy=s * 0.05, blur=s * 0.06)
    _o(cv, sack, hgrad(shade(col, 1.2), col, shade(col, 0.75)), shade(col, 0.4), s * 0.05)
    top = cv.m_rrect((cx - s * 0.62, cy - s * 0.95, cx + s * 0.62, cy - s * 0.6), s * 0.1)
    _o(cv, top, vgrad((250, 240, 210), (220, 200, 160)), (120, 90, 50), s * 0.04)
    cv.fill(cv.m_line([(cx - s * 0.5, cy - s * 0.62), (cx + s * 0.5, cy - s * 0.62)], s * 0.06), (150, 100, 50))
    disc = cv.m_circle(cx, cy + s * 0.15, s * 0.42)
    _o(cv, disc, (255, 252, 236), shade(col, 0.5), s * 0.04)
    cv.text((cx, cy + s * 0.14), "肥", s * 0.48, shade(col, 0.55))
    for k in range(grade):
        kit.star(cv, cx + (k - (grade - 1) / 2) * s * 0.34, cy + s * 0.7, s * 0.13)
    cv.gloss(sack, 0.25, 0.35)


def spray(cv, strong, cx, cy, s):
    col = (230, 70, 60) if strong else (90, 190, 90)
    body = cv.m_rrect((cx - s * 0.42, cy - s * 0.35, cx + s * 0.42, cy + s * 0.92), s * 0.18)
    cv.shadow(body, dy=s * 0.05, blur=s * 0.05)
    _o(cv, body, hgrad(shade(col, 1.3), col, shade(col, 0.7)), shade(col, 0.4), s * 0.05)
    head = cv.m_rrect((cx - s * 0.25, cy - s * 0.7, cx + s * 0.25, cy - s * 0.33), s * 0.06)
    _o(cv, head, vgrad((250, 250, 250), (190, 190, 196)), (90, 90, 100), s * 0.04)
    nozzle = cv.m_rrect((cx + s * 0.15, cy - s * 0.66, cx + s * 0.55, cy - s * 0.52), s * 0.04)
    _o(cv, nozzle, (200, 200, 206), (90, 90, 100), s * 0.03)
    trig = cv.m_poly([(cx - s * 0.1, cy - s * 0.45), (cx - s * 0.55, cy - s * 0.2), (cx - s * 0.45, cy - s * 0.1), (cx - s * 0.1, cy - s * 0.3)])
    _o(cv, trig, (200, 200, 206), (90, 90, 100), s * 0.03)
    for k in range(5):
        a = -0.5 + k * 0.25
        cv.fill(cv.m_circle(cx + s * 0.62 + math.cos(a) * s * 0.22 * (1 + k % 2), cy - s * 0.6 + math.sin(a) * s * 0.2, s * 0.04),
                (200, 230, 255), 0.9)
    lab = cv.m_rrect((cx - s * 0.32, cy + s * 0.05, cx + s * 0.32, cy + s * 0.62), s * 0.08)
    _o(cv, lab, (255, 252, 236), shade(col, 0.5), s * 0.03)
    from .crops import bug
    bug(cv, cx, cy + s * 0.36, s * 0.17, 3 if strong else 1)
    cv.fill(cv.m_line([(cx - s * 0.22, cy + s * 0.56), (cx + s * 0.22, cy + s * 0.14)], s * 0.06), (220, 40, 40))
    cv.fill(cv.m_rrect((cx - s * 0.35, cy - s * 0.25, cx - s * 0.22, cy + s * 0.8), s * 0.05), (255, 255, 255), 0.4)


def consumable(cv, n, cx, cy, s):
    if n <= 3:
        fertiliser(cv, n, cx, cy, s)
    else:
        spray(cv, n == 5, cx, cy, s)


# -- currencies
def coins_pile(cv, cx, cy, s, big=False):
    ground_shadow(cv, cx, cy + s * 0.8, s * 0.8)
    kit.coin_stack(cv, cx - s * 0.35, cy + s * 0.45, s * 0.35, 4 if big else 3)
    kit.coin_stack(cv, cx + s * 0.35, cy + s * 0.55, s * 0.35, 3 if big else 2)
    kit.coin(cv, cx + s * 0.05, cy - s * 0.1, s * 0.42)
    if big:
        kit.coin(cv, cx + s * 0.5, cy - s * 0.35, s * 0.3)


def gems(cv, cx, cy, s, big=False):
    ground_shadow(cv, cx, cy + s * 0.8, s * 0.8)
    if big:
        kit.diamond(cv, cx - s * 0.45, cy + s * 0.35, s * 0.38)
        kit.diamond(cv, cx + s * 0.45, cy + s * 0.35, s * 0.38)
    kit.diamond(cv, cx, cy, s * 0.62)


def essences(cv, cx, cy, s, big=False):
    ground_shadow(cv, cx, cy + s * 0.85, s * 0.7)
    if big:
        kit.essence(cv, cx - s * 0.48, cy + s * 0.35, s * 0.4)
        kit.essence(cv, cx + s * 0.48, cy + s * 0.35, s * 0.4)
    kit.essence(cv, cx, cy, s * 0.68)


# -- research icons
def research_icon(cv, n, cx, cy, s):
    disc = cv.m_circle(cx, cy, s)
    cv.shadow(disc, dy=s * 0.06, blur=s * 0.06)
    cv.fill(disc, (96, 54, 22))
    cv.fill(cv.m_circle(cx, cy, s * 0.9), rgrad((255, 248, 220), (236, 206, 150), centre=(0.45, 0.35)))
    if n == 1:
        m = cv.m_ellipse((cx - s * 0.6, cy + s * 0.05, cx + s * 0.6, cy + s * 0.55))
        _o(cv, m, vgrad((150, 96, 52), (110, 68, 38)), (70, 40, 20), s * 0.04)
        cv.fill(cv.m_line([(cx + s * 0.35, cy - s * 0.6), (cx - s * 0.05, cy + s * 0.2)], s * 0.1), (150, 100, 50))
        blade = cv.m_poly([(cx - s * 0.15, cy + s * 0.05), (cx + s * 0.08, cy + s * 0.25), (cx - s * 0.12, cy + s * 0.5), (cx - s * 0.32, cy + s * 0.3)])
        _o(cv, blade, vgrad((230, 230, 236), (160, 160, 170)), (70, 70, 80), s * 0.04)
        kit.leaf(cv, cx + s * 0.2, cy + s * 0.1, s * 0.4, -60)
    elif n == 2:
        kit.clock(cv, cx - s * 0.12, cy + s * 0.05, s * 0.5)
        kit.leaf(cv, cx + s * 0.35, cy + s * 0.55, s * 0.45, -50)
        kit.leaf(cv, cx + s * 0.35, cy + s * 0.55, s * 0.35, -120)
    elif n == 3:
        icons.gear(cv, cx - s * 0.15, cy + s * 0.1, s * 0.5)
        icons.gear(cv, cx + s * 0.38, cy - s * 0.32, s * 0.3, (250, 190, 60))
    elif n == 4:
        icons.crate(cv, cx, cy + s * 0.08, s * 0.6)
    elif n == 5:
        sh = cv.m_poly([(cx, cy - s * 0.7), (cx + s * 0.6, cy - s * 0.45), (cx + s * 0.5, cy + s * 0.25), (cx, cy + s * 0.72),
                        (cx - s * 0.5, cy + s * 0.25), (cx - s * 0.6, cy - s * 0.45)])
        _o(cv, sh, vgrad((120, 200, 250), (40, 120, 210)), (20, 60, 120), s * 0.05)
        from .crops import bug
        bug(cv, cx, cy + s * 0.02, s * 0.26, 1)
        cv.fill(cv.m_line([(cx - s * 0.35, cy + s * 0.35), (cx + s * 0.35, cy - s * 0.3)], s * 0.09), (230, 40, 40))
    elif n == 6:
        icons.flask(cv, cx, cy + s * 0.05, s * 0.62)


# -- logos and coupons
def logo(cv, n, w, h):
    _, name, col = COMPANIES[n - 1]
    m = cv.m_rrect((3, 3, w - 3, h - 5), h * 0.25)
    cv.shadow(m, dy=3, blur=2)
    cv.fill(m, shade(col, 0.45))
    face = cv.m_rrect((6, 6, w - 6, h - 8), h * 0.22)
    cv.fill(face, vgrad(shade(col, 1.25), col, shade(col, 0.8)))
    cv.gloss(face, 0.35, 0.45)
    disc = cv.m_circle(h * 0.5, h * 0.47, h * 0.34)
    cv.fill(disc, (255, 252, 240))
    symbol = {1: lambda: bread(cv, h * 0.5, h * 0.48, h * 0.24), 2: lambda: produce(cv, 2, h * 0.5, h * 0.48, h * 0.24),
              3: lambda: juice(cv, h * 0.5, h * 0.48, h * 0.24, (140, 90, 50)), 4: lambda: icons.shop(cv, h * 0.5, h * 0.48, h * 0.26),
              5: lambda: produce(cv, 12, h * 0.5, h * 0.48, h * 0.26), 6: lambda: popcorn(cv, h * 0.5, h * 0.5, h * 0.24)}[n]
    symbol()
    size = min(h * 0.36, (w - h * 0.95 - 10) / len(name) * 1.0)
    cv.text(((h * 0.9 + w - 8) / 2, h * 0.47), name, size, (255, 255, 255), stroke=size * 0.12, stroke_colour=shade(col, 0.4))


def coupon(cv, company, slot, w, h, caption=None, symbol=None):
    col = COMPANIES[company - 1][2] if company else (230, 80, 60)
    m = cv.m_rrect((2, 6, w - 2, h - 6), 8)
    for y in (h * 0.35, h * 0.65):  # notches
        for x in (2, w - 2):
            m = kit.Canvas.m_cut(m, cv.m_circle(x, y, 5))
    cv.shadow(m, dy=2, blur=1.5)
    cv.fill(m, shade(col, 0.5))
    face = cv.m_grow(m, -2.5)
    cv.fill(face, vgrad((255, 252, 236), (250, 236, 200)))
    cv.fill(cv.m_inter(face, cv.m_rrect((0, 0, w, h * 0.3), 0)), vgrad(shade(col, 1.15), col))
    if company == 0:
        cv.text((w / 2, h * 0.6), "優惠券", w * 0.2, shade(col, 0.5))
        cv.text((w / 2, h * 0.2), "COUPON", w * 0.11, (255, 255, 255))
        return
    if symbol:
        symbol(cv, w, h)
        cv.text((w / 2, h * 0.17), caption, w * 0.14, (255, 255, 255), stroke=1.5, stroke_colour=shade(col, 0.45))
        return
    kinds = [lambda: product(cv, 1 + (slot + company) % 8, w / 2, h * 0.6, w * 0.22),
             lambda: produce(cv, 1 + (slot * 5 + company) % 12, w / 2, h * 0.6, w * 0.22),
             lambda: gems(cv, w / 2, h * 0.58, w * 0.22)]
    kinds[slot % 3]()
    cv.text((w / 2, h * 0.17), "%d 折" % (9 - slot % 4) if slot % 2 else "折價", w * 0.14, (255, 255, 255),
            stroke=1.5, stroke_colour=shade(col, 0.45))


def build():
    for n, _, _ in CROPS:
        cv = Canvas(100, 100)
        seed_bag(cv, n, 50, 50, 45)
        cv.save("picture/elements/1_%d.png" % n)
        cv = Canvas(100, 100)
        ground_shadow(cv, 50, 88, 30)
        produce(cv, n, 50, 50, 38)
        cv.save("picture/elements/2_%d.png" % n)
        for path in ("picture/shopSeed/Small-%d.png" % n,) + (("picture/shopSeed/Small_1.png",) if n == 1 else ()):
            cv = Canvas(64, 64)
            produce(cv, n, 32, 32, 25)
            cv.save(path)
    for n, _ in PRODUCTS:
        cv = Canvas(100, 100)
        ground_shadow(cv, 50, 90, 30)
        product(cv, n, 50, 50, 40)
        cv.save("picture/elements/4_%d.png" % n)
    for n, _ in CONSUMABLES:
        cv = Canvas(100, 100)
        consumable(cv, n, 50, 50, 40)
        cv.save("picture/elements/5_%d.png" % n)
    for kind, draw in ((8, coins_pile), (9, gems), (12, essences)):
        for i in (0, 1):
            cv = Canvas(100, 100)
            draw(cv, 50, 48, 40, big=i == 1)
            cv.save("picture/elements/%d_%d.png" % (kind, i))
    awards = {"money": lambda c: coins_pile(c, 45, 44, 38, True), "jewel": lambda c: gems(c, 45, 44, 38, True)}
    for name, draw in awards.items():
        cv = Canvas(90, 90)
        draw(cv)
        cv.save("picture/award/%s.png" % name)
    for n, _ in RESEARCH:
        cv = Canvas(80, 80)
        research_icon(cv, n, 40, 40, 37)
        cv.save("picture/research/%d.png" % n)
    for n, _, _ in COMPANIES:
        cv = Canvas(200, 84)
        logo(cv, n, 200, 84)
        cv.save("picture/logo/%d.png" % n)
    cv = Canvas(76, 76)
    coupon(cv, 0, 24, 76, 76)
    cv.save(GENERIC_COUPON)
    for company, item_ids in SHOP_ITEMS:
        for slot, item_id in enumerate(item_ids, 1):
            path = "picture/exchangeItems/%d_%d.png" % (company, item_id)
            if path == GENERIC_COUPON:
                raise ValueError("shop %d item %d would overwrite the generic coupon" % (company, item_id))
            cv = Canvas(76, 76)
            coupon(cv, company, slot, 76, 76)
            cv.save(path)
    for company, item_id, caption, symbol in MESSAGE_ITEMS:
        cv = Canvas(76, 76)
        coupon(cv, company, 0, 76, 76, caption, symbol)
        cv.save("picture/exchangeItems/%d_%d.png" % (company, item_id))
    grades = [(1, "small", "基礎肥料", "讓作物健康成長"), (2, "middle", "中級肥料", "收成時多得 1 份作物"),
              (3, "high", "高級肥料", "收成時多得 2 份作物")]
    for grade, name, title, effect in grades:
        cv = Canvas(150, 150)
        ground_shadow(cv, 75, 136, 46)
        fertiliser(cv, grade, 75, 72, 60)
        cv.save("picture/shopManure/%s.png" % name)
        cv = Canvas(240, 110)
        m = cv.m_rrect((3, 3, 237, 105), 14)
        cv.shadow(m, dy=2, blur=2)
        cv.fill(m, (150, 96, 44))
        cv.fill(cv.m_rrect((6, 6, 234, 102), 11), vgrad((255, 250, 232), (246, 230, 190)))
        col = MANURE_COLOURS[grade]
        cv.fill(cv.m_rrect((6, 6, 234, 38), 11), vgrad(shade(col, 1.1), shade(col, 0.85)))
        cv.fill(cv.m_rrect((6, 24, 234, 38), 0), shade(col, 0.85))
        cv.text((120, 22), title, 20, (255, 255, 255), stroke=2, stroke_colour=shade(col, 0.45))
        cv.text((120, 70), effect, 17 if "\n" not in effect else 16, (90, 50, 20), spacing=2)
        cv.save("picture/shopManure/%sManureDes.png" % name)
