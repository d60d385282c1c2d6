"""The shared UI kit under picture/ui/: panels, banners, buttons in three states, check boxes, tabs,
fields, sliders, bars, HUD pieces, menu buttons, avatars, dial and sign-in pieces, weather marks."""

import math

from .canvas import Canvas, vgrad, rgrad, shade
from . import kit, icons

KIT = []  # (path, purpose) of every kit picture, for the README table


def put(cv, name, purpose, quantize=False):
    path = "picture/ui/" + name
    cv.save(path, quantize)
    KIT.append((path, purpose))


# -- panels
def panel(w, h, border, seed):
    cv = Canvas(w, h, ss=2 if w * h > 300000 else 3)
    kit.wood(cv, (0, 0, w, h), 26, rim=6, seed=seed)
    inner = (border, border, w - border, h - border)
    kit.parchment(cv, inner, 14)
    for x, y in ((13, 13), (w - 13, 13), (13, h - 13), (w - 13, h - 13)):
        kit.nail(cv, x, y, 4.5)
    return cv


def panels():
    put(panel(900, 560, 30, "large"), "panel_large.png", "large wood panel with a paper centre; 9-slice border 30")
    put(panel(600, 420, 28, "medium"), "panel_medium.png", "medium wood panel with a paper centre; 9-slice border 28")
    put(panel(420, 300, 26, "small"), "panel_small.png", "small alert panel with a paper centre; 9-slice border 26")
    cv = Canvas(320, 200)
    kit.wood(cv, (0, 0, 320, 200), 18, rim=5, seed="board")
    put(cv, "board_wood.png", "plain wood board (no paper); 9-slice border 16")
    cv = Canvas(300, 200)
    kit.parchment(cv, (0, 0, 300, 200), 12)
    put(cv, "paper.png", "paper inset for content areas on panels; 9-slice border 12")
    cv = Canvas(300, 200)
    cv.fill(cv.m_rrect((0, 0, 300, 200), 14), (150, 100, 55))
    cv.fill(cv.m_rrect((3, 3, 297, 197), 12), vgrad((226, 196, 146), (236, 210, 164)))
    cv.fill(cv.m_blur(cv.m_cut(cv.m_rrect((3, 3, 297, 197), 12), cv.m_rrect((3, 10, 297, 197), 12)), 2), (100, 60, 20), 0.35)
    put(cv, "scroll_bg.png", "sunken background of a scroll view or list; 9-slice border 14")
    cv = Canvas(560, 84)
    cv.fill(cv.m_rrect((0, 0, 560, 82), 12), (170, 120, 66))
    cv.fill(cv.m_rrect((2, 2, 558, 80), 10), vgrad((255, 248, 226), (246, 230, 190)))
    cv.gloss(cv.m_rrect((2, 2, 558, 80), 10), 0.4, 0.4)
    put(cv, "list_row.png", "one row of a list (560 x 84); 9-slice border 12")
    cv = Canvas(560, 84)
    cv.fill(cv.m_rrect((0, 0, 560, 82), 12), (220, 150, 30))
    cv.fill(cv.m_rrect((3, 3, 557, 79), 10), vgrad((255, 250, 200), (255, 226, 140)))
    put(cv, "list_row_selected.png", "the same row when selected")


def banners():
    cv = Canvas(440, 90)
    kit.ribbon(cv, (0, 4, 440, 88))
    put(cv, "title_banner.png", "red title ribbon for panel titles (face about 360 x 66 at the top centre)")
    cv = Canvas(300, 70)
    cv.shadow(cv.m_rrect((2, 2, 298, 64), 14), dy=3, blur=3)
    kit.wood(cv, (2, 2, 298, 64), 14, rim=4, seed="plaque", planks=False, colours=((150, 92, 46), (110, 64, 30)))
    put(cv, "title_plaque.png", "dark wood plaque for titles in light text")
    for w, name in ((170, "title_small.png"), (230, "title_medium.png")):
        cv = Canvas(w, 52)
        cv.shadow(cv.m_rrect((2, 2, w - 2, 48), 12), dy=2, blur=2)
        cv.fill(cv.m_rrect((2, 2, w - 2, 48), 12), (110, 40, 20))
        inner = cv.m_rrect((5, 5, w - 5, 45), 10)
        cv.fill(inner, vgrad((226, 110, 60), (186, 70, 36)))
        cv.gloss(inner, 0.35, 0.45)
        put(cv, name, "small title plate for an item name in light text (label centre at %d, 26)" % (w // 2))


# -- buttons
def buttons():
    for scheme in ("green", "orange", "red"):
        for size, (w, h) in (("wide", (200, 64)), ("small", (120, 52))):
            for state in ("normal", "pressed", "disabled"):
                cv = Canvas(w, h)
                kit.button(cv, (1, 1, w - 1, h - 1), scheme, state)
                suffix = "" if state == "normal" else "_" + state
                put(cv, "btn_%s_%s%s.png" % (scheme, size, suffix),
                    "%s %s button, %s (caption drawn by the engine)" % (scheme, size, state))
    for state in ("normal", "pressed", "disabled"):
        suffix = "" if state == "normal" else "_" + state
        cv = Canvas(64, 64)
        cy = kit.round_button(cv, 32, 32, 29, "red", state)
        kit.cross_mark(cv, 32, cy, 10, rim=(120, 20, 20) if state != "disabled" else (90, 90, 90))
        put(cv, "btn_close%s.png" % suffix, "round close button, %s" % state)
        for name, sign in (("plus", "+"), ("minus", "-")):
            cv = Canvas(52, 52)
            cy = kit.round_button(cv, 26, 26, 23, "green" if name == "plus" else "orange", state)
            rim = kit.SCHEMES["grey" if state == "disabled" else ("green" if name == "plus" else "orange")][2]
            bar = [cv.m_rrect((14, cy - 3.5, 38, cy + 3.5), 3)]
            if sign == "+":
                bar.append(cv.m_rrect((22.5, cy - 12, 29.5, cy + 12), 3))
            m = Canvas.m_union(*bar)
            cv.fill(cv.m_grow(m, 2), rim)
            cv.fill(m, (255, 255, 255))
            put(cv, "btn_%s%s.png" % (name, suffix), "%s button, %s" % (name, state))
        for name, direction in (("left", -1), ("right", 1)):
            cv = Canvas(64, 72)
            scheme = "orange"
            top, bot, rim, lip = kit.SCHEMES["grey" if state == "disabled" else scheme]
            dy = 3 if state == "pressed" else 0
            pts = [(32 - direction * 22, 8 + dy), (32 + direction * 26, 36 + dy), (32 - direction * 22, 64 + dy)]
            m = cv.m_poly(pts)
            cv.shadow(m, dy=3, blur=2)
            cv.fill(cv.m_grow(m, 3), rim)
            cv.fill(m, vgrad(shade(top, 1.1), top, bot))
            cv.gloss(m, 0.45, 0.45)
            put(cv, "btn_arrow_%s%s.png" % (name, suffix), "page arrow %s, %s" % (name, state))
    cv = Canvas(36, 36)
    kit.round_button(cv, 18, 18, 15, "green")
    cv.fill(Canvas.m_union(cv.m_rrect((10, 15, 26, 20), 2), cv.m_rrect((15.5, 9.5, 20.5, 25.5), 2)), (255, 255, 255))
    put(cv, "btn_add_small.png", "small plus beside a HUD value (coin / diamond add)")


def checks_and_tabs():
    cv = Canvas(44, 44)
    cv.shadow(cv.m_rrect((3, 3, 41, 41), 8), dy=2, blur=1.5)
    cv.fill(cv.m_rrect((3, 3, 41, 41), 8), (120, 76, 34))
    cv.fill(cv.m_rrect((6, 6, 38, 38), 6), vgrad((236, 220, 190), (255, 250, 236)))
    put(cv, "checkbox_bg.png", "check box background")
    pressed = Canvas(44, 44)
    pressed.fill(pressed.m_rrect((3, 4, 41, 42), 8), (120, 76, 34))
    pressed.fill(pressed.m_rrect((6, 7, 38, 39), 6), vgrad((210, 196, 170), (236, 226, 206)))
    put(pressed, "checkbox_bg_pressed.png", "check box background while pressed")
    dis = Canvas(44, 44)
    dis.fill(dis.m_rrect((3, 3, 41, 41), 8), (140, 140, 136))
    dis.fill(dis.m_rrect((6, 6, 38, 38), 6), (214, 214, 210))
    put(dis, "checkbox_bg_disabled.png", "check box background, disabled")
    for name, col, rim in (("checkbox_tick.png", (70, 200, 40), (20, 90, 10)),
                           ("checkbox_tick_disabled.png", (170, 170, 166), (100, 100, 96))):
        cv = Canvas(44, 44)
        kit.tick_mark(cv, 23, 21, 15, col, rim)
        put(cv, name, "check box tick" + (", disabled" if "disabled" in name else ""))

    def tab(state, text=None, w=150, h=56):
        cv = Canvas(w, h)
        if state == "on":
            top, bot, rim = (255, 226, 120), (246, 168, 40), (150, 80, 10)
        elif state == "disabled":
            top, bot, rim = (200, 196, 188), (160, 156, 148), (100, 96, 90)
        else:
            top, bot, rim = (214, 162, 100), (176, 118, 62), (96, 54, 22)
        if state == "pressed":
            top, bot = shade(top, 0.9), shade(bot, 0.9)
        shape = cv.m_rrect((2, 2, w - 2, h + 20), 16)
        cv.fill(shape, rim)
        face = cv.m_rrect((5, 5, w - 5, h + 20), 13)
        cv.fill(face, vgrad(shade(top, 1.1), top, bot))
        cv.gloss(face, 0.4, 0.35)
        if text:
            cv.text((w / 2, h / 2 + 2), text, 24, (255, 255, 255) if state != "disabled" else (240, 240, 236),
                    stroke=2.5, stroke_colour=rim)
        return cv

    put(tab("normal"), "tab.png", "tab background (check box), not selected")
    put(tab("pressed"), "tab_pressed.png", "tab background while pressed")
    put(tab("on"), "tab_on.png", "selected tab face (the check box's tick picture; covers the background)")
    put(tab("disabled"), "tab_disabled.png", "tab, disabled")
    captions = [("seed", "種子"), ("item", "道具"), ("harvest", "收成"), ("product", "加工品"),
                ("main", "主線任務"), ("daily", "每日任務"), ("urgent", "限時任務"), ("coupon", "優惠券"),
                ("system", "系統"), ("friendmail", "好友信件"), ("friends", "好友"), ("recommend", "推薦"),
                ("invite", "邀請"), ("search", "搜尋"), ("recipes", "加工列表"), ("queue", "生產佇列")]
    for key, text in captions:
        put(tab("normal", text), "tab_%s.png" % key, "tab \u300c%s\u300d, not selected" % text)
        put(tab("on", text), "tab_%s_on.png" % key, "tab \u300c%s\u300d, selected (tick picture)" % text)
    # The factory's tabs: the code writes their captions at (59, 37), the centre of the face.
    for state, suffix, purpose in (("normal", "", "not selected"), ("pressed", "_pressed", "while pressed"),
                                   ("on", "_on", "selected (tick picture)"), ("disabled", "_disabled", "disabled")):
        put(tab(state, w=118, h=74), "tab_caption%s.png" % suffix,
            "tab whose caption the code writes at its centre (59, 37), %s" % purpose)


def fields_and_bars():
    cv = Canvas(320, 56)
    cv.fill(cv.m_rrect((0, 0, 320, 56), 14), (130, 84, 40))
    cv.fill(cv.m_rrect((3, 3, 317, 53), 12), vgrad((236, 226, 206), (255, 253, 246)))
    cv.fill(cv.m_blur(cv.m_cut(cv.m_rrect((3, 3, 317, 53), 12), cv.m_rrect((3, 8, 317, 53), 12)), 1.5), (80, 50, 20), 0.35)
    put(cv, "textfield.png", "text field background; 9-slice border 14")
    # slider
    cv = Canvas(300, 22)
    cv.fill(cv.m_rrect((0, 1, 300, 21), 10), (90, 54, 24))
    cv.fill(cv.m_rrect((3, 4, 297, 18), 7), vgrad((120, 84, 50), (170, 126, 84)))
    put(cv, "slider_track.png", "slider track")
    cv = Canvas(300, 22)
    fill = cv.m_rrect((3, 4, 297, 18), 7)
    cv.fill(fill, vgrad((170, 236, 100), (80, 180, 40)))
    cv.gloss(fill, 0.5, 0.5)
    put(cv, "slider_fill.png", "slider progress part (lies on the track)")
    for state in ("normal", "pressed"):
        cv = Canvas(44, 44)
        kit.round_button(cv, 22, 22, 18, "orange", state)
        put(cv, "slider_ball%s.png" % ("" if state == "normal" else "_pressed"), "slider ball, %s" % state)
    # loading bar
    cv = Canvas(600, 40)
    cv.shadow(cv.m_rrect((2, 2, 598, 36), 18), dy=2, blur=2)
    cv.fill(cv.m_rrect((2, 2, 598, 36), 18), (84, 48, 20))
    cv.fill(cv.m_rrect((6, 6, 594, 32), 14), vgrad((60, 36, 18), (110, 76, 44)))
    put(cv, "loadbar_bg.png", "loading bar background (600 x 40)")
    cv = Canvas(600, 40)
    bar = cv.m_rrect((6, 6, 594, 32), 14)
    cv.fill(bar, vgrad((200, 250, 120), (100, 200, 40), (60, 150, 30)))
    for x in range(-20, 600, 28):
        stripe = cv.m_inter(cv.m_poly([(x, 32), (x + 12, 32), (x + 26, 6), (x + 14, 6)]), bar)
        cv.fill(stripe, (255, 255, 255), 0.18)
    cv.gloss(bar, 0.5, 0.45)
    put(cv, "loadbar_fill.png", "loading bar fill, same frame as the background")
    # HUD experience bar
    cv = Canvas(200, 26)
    cv.fill(cv.m_rrect((0, 0, 200, 26), 13), (70, 40, 16))
    cv.fill(cv.m_rrect((3, 3, 197, 23), 10), (50, 30, 14))
    put(cv, "exp_bg.png", "HUD experience bar background")
    cv = Canvas(200, 26)
    bar = cv.m_rrect((3, 3, 197, 23), 10)
    cv.fill(bar, vgrad((130, 220, 255), (40, 140, 230)))
    cv.gloss(bar, 0.55, 0.5)
    put(cv, "exp_fill.png", "HUD experience bar fill (loading bar picture)")


def hud():
    w, h = 1136, 92
    cv = Canvas(w, h, ss=2)
    m = cv.m_rrect((-30, -40, w + 30, h - 8), 34)
    cv.shadow(m, dy=4, blur=4, alpha=0.4)
    kit.wood(cv, (-30, -40, w + 30, h - 8), 34, rim=5, seed="hud")
    put(cv, "hud_topbar.png", "HUD top bar strip across the screen top (1136 x 92)")
    cv = Canvas(190, 44)
    plate = cv.m_rrect((2, 3, 188, 41), 19)
    cv.fill(plate, (60, 34, 14))
    cv.fill(cv.m_rrect((5, 6, 185, 38), 16), vgrad((92, 58, 28), (128, 88, 50)))
    put(cv, "hud_plate.png", "HUD value plate (a number sits on it, icon at its left end)")
    cv = Canvas(240, 52)
    cv.fill(cv.m_rrect((2, 3, 238, 49), 22), (60, 34, 14))
    cv.fill(cv.m_rrect((5, 6, 235, 46), 19), vgrad((255, 250, 230), (240, 224, 186)))
    put(cv, "hud_nameplate.png", "HUD player name plate")
    for name, draw in (("icon_coin.png", lambda c: kit.coin(c, 24, 24, 20)),
                       ("icon_diamond.png", lambda c: kit.diamond(c, 24, 25, 20)),
                       ("icon_essence.png", lambda c: kit.essence(c, 24, 24, 21)),
                       ("icon_water.png", lambda c: _water_drop(c, 24, 25, 21))):
        cv = Canvas(48, 48)
        draw(cv)
        put(cv, name, name[5:-4] + " icon (48 px)")
    cv = Canvas(64, 64)
    kit.star(cv, 32, 33, 29)
    put(cv, "icon_level.png", "level star; the level number is written on it")
    cv = Canvas(48, 48)
    cv.fill(cv.m_circle(24, 24, 21), (110, 60, 150))
    cv.fill(cv.m_circle(24, 24, 18), rgrad((220, 180, 255), (150, 90, 210), centre=(0.4, 0.35)))
    cv.text((24, 24), "經驗", 12, (255, 255, 255), stroke=1.5, stroke_colour=(80, 30, 110))
    put(cv, "icon_exp.png", "experience icon")
    # avatar frame and avatars
    cv = Canvas(100, 100)
    ring = cv.m_cut(cv.m_circle(50, 50, 48), cv.m_circle(50, 50, 40))
    cv.shadow(ring, dy=3, blur=2)
    cv.fill(ring, (100, 58, 22))
    cv.fill(cv.m_cut(cv.m_circle(50, 50, 45.5), cv.m_circle(50, 50, 42)), vgrad((255, 226, 120), (220, 150, 40)))
    put(cv, "avatar_frame.png", "round frame around an avatar (inner hole 80 px)")
    for n in range(1, 9):
        cv = Canvas(90, 90)
        icons.avatar(cv, n, 45, 45, 44)
        put(cv, "avatar_%d.png" % n, "player avatar %d" % n)
    cv = Canvas(90, 90)
    cv.fill(cv.m_cut(cv.m_circle(45, 45, 44), cv.m_circle(45, 45, 38)), (255, 200, 40))
    kit.tick_mark(cv, 70, 72, 13)
    put(cv, "avatar_selected.png", "mark over the chosen avatar (check box tick)")
    cv = Canvas(36, 36)
    icons.exclamation(cv, 18, 18, 15)
    put(cv, "badge_mail.png", "red badge by the mail button (unread messages)")
    cv = Canvas(40, 40)
    icons.exclamation(cv, 20, 20, 17, (255, 150, 30))
    put(cv, "badge_new.png", "orange notice badge (e.g. promotion codes on)")
    cv = Canvas(72, 72)
    cy = kit.round_button(cv, 36, 36, 32, "purple")
    icons.gift(cv, 36, cy + 2, 20)
    put(cv, "btn_promotion.png", "promotion code button (gift)")
    cv = Canvas(72, 72)
    cy = kit.round_button(cv, 36, 36, 32, "purple", "pressed")
    icons.gift(cv, 36, cy + 2, 20)
    put(cv, "btn_promotion_pressed.png", "promotion code button, pressed")
    cv = Canvas(96, 96)
    icons.exclamation(cv, 48, 48, 40, (250, 170, 40))
    put(cv, "alert_icon.png", "alert symbol for message boxes")


MENU = [("zhuanhua", "轉化", icons.exchange), ("renwu", "任務", icons.tasks), ("shangdian", "商店", icons.shop),
        ("cangku", "倉庫", icons.crate), ("youdian", "郵件", icons.envelope), ("zhiwu", "植物", icons.sprout),
        ("tianqi", "天氣", icons.weather), ("tujian", "圖鑑", icons.book), ("pengyou", "好友", icons.friends)]


def menu_button(text, symbol, state):
    w, h = 92, 104
    cv = Canvas(w, h)
    dy = 3 if state == "pressed" else 0
    disc = cv.m_circle(46, 42 + dy, 40)
    cv.shadow(disc, dy=4, blur=3, alpha=0.4)
    cv.fill(disc, (96, 54, 22))
    cv.fill(cv.m_circle(46, 42 + dy, 36.5), rgrad((255, 244, 206), (240, 214, 160), (214, 176, 116), centre=(0.45, 0.35)))
    if state == "pressed":
        cv.fill(cv.m_circle(46, 42 + dy, 36.5), (90, 50, 10), 0.15)
    symbol(cv, 46, 39 + dy, 24)
    plate = (8, 74 + dy, 84, 100 + dy)
    cv.shadow(cv.m_rrect(plate, 12), dy=2, blur=2)
    cv.fill(cv.m_rrect(plate, 12), (110, 40, 20))
    face = cv.m_rrect((10, 76 + dy, 82, 98 + dy), 10)
    cv.fill(face, vgrad((236, 120, 60), (196, 76, 36)))
    cv.gloss(face, 0.35, 0.45)
    cv.text((46, 87 + dy), text, 17, (255, 255, 255), stroke=2, stroke_colour=(110, 40, 20))
    return cv


def menu():
    for key, text, symbol in MENU:
        put(menu_button(text, symbol, "normal"), "menu_%s.png" % key, "HUD menu button \u300c%s\u300d" % text)
        put(menu_button(text, symbol, "pressed"), "menu_%s_pressed.png" % key, "HUD menu button \u300c%s\u300d, pressed" % text)
    for state, name in (("normal", "menu_toggle.png"), ("on", "menu_toggle_on.png")):
        cv = Canvas(72, 72)
        cy = kit.round_button(cv, 36, 36, 32, "green" if state == "normal" else "orange")
        if state == "on":  # menu shown: arrow points down to fold it away
            pts = [(22, cy - 6), (50, cy - 6), (36, cy + 10)]
        else:
            pts = [(22, cy + 6), (50, cy + 6), (36, cy - 10)]
        m = cv.m_poly(pts)
        cv.fill(cv.m_grow(m, 2.5), (60, 40, 10))
        cv.fill(m, (255, 255, 255))
        put(cv, name, "bottom menu toggle (check box): background / tick when the menu is shown")
    cv = Canvas(940, 120, ss=2)
    m = cv.m_rrect((4, 10, 936, 116), 40)
    cv.shadow(m, dy=4, blur=4, alpha=0.35)
    cv.fill(m, (86, 80, 72))
    inner = cv.m_rrect((9, 15, 931, 111), 35)
    cv.fill(inner, vgrad((190, 182, 166), (150, 142, 126)))
    r = kit.rng("stones")
    for _ in range(40):
        x, y = r.uniform(20, 920), r.uniform(24, 104)
        s = r.uniform(6, 16)
        cv.fill(cv.m_inter(cv.m_ellipse((x - s, y - s * 0.6, x + s, y + s * 0.6)), inner), shade((170, 162, 146), r.uniform(0.85, 1.1)), 0.7)
    cv.gloss(inner, 0.25, 0.4)
    put(cv, "menu_back.png", "stone strip behind the bottom menu buttons (Image_stoneBack7)")


def digits(name, size, colour, stroke_colour, cell):
    """A character atlas from ' ' to '9' (26 cells): the digits and ' + , - . /' are drawn, the rest is blank."""
    cw, ch = cell
    chars = [chr(c) for c in range(32, 58)]
    cv = Canvas(cw * len(chars), ch)
    for i, c in enumerate(chars):
        if c in "0123456789/+-.:x" or c == ",":
            cv.text((i * cw + cw / 2, ch / 2), c, size, colour, stroke=size / 7, stroke_colour=stroke_colour)
    put(cv, name, "digit atlas, %d x %d cells, first character ' ' (26 cells up to '9', with '+', '-', '.', '/')" % cell)


def atlases():
    digits("digits_white.png", 22, (255, 255, 255), (70, 40, 18), (16, 26))
    digits("digits_dark.png", 20, (90, 50, 20), (255, 246, 220), (14, 24))
    digits("digits_gold.png", 30, (255, 226, 80), (130, 60, 10), (22, 34))


def dial():
    """The lucky wheel: ten slots, slot n centred 36 x n degrees clockwise from the pointer at the top."""
    size = 460
    c = size / 2
    cv = Canvas(size, size, ss=3)
    R = 222
    cv.shadow(cv.m_circle(c, c, R), dy=6, blur=6, alpha=0.4)
    cv.fill(cv.m_circle(c, c, R), (120, 50, 20))
    cv.fill(cv.m_circle(c, c, R - 6), vgrad((255, 214, 90), (220, 140, 30)))
    colours = [(250, 90, 80), (255, 170, 40), (90, 190, 90), (80, 170, 240), (180, 110, 220)]
    inner = R - 22
    for n in range(10):
        centre_angle = -90 + 36 * n  # degrees, screen coordinates (y down): clockwise from the top
        a0, a1 = math.radians(centre_angle - 18), math.radians(centre_angle + 18)
        pts = [(c, c)] + [(c + inner * math.cos(a0 + (a1 - a0) * t / 12), c + inner * math.sin(a0 + (a1 - a0) * t / 12))
                          for t in range(13)]
        col = colours[n // 2] if n % 2 == 0 else ((255, 246, 214) if n % 4 == 1 else (255, 226, 150))
        cv.fill(cv.m_poly(pts), rgrad(shade(col, 1.15), col, shade(col, 0.85), centre=(0.5, 0.5)))
        x, y = c + inner * math.cos(a0), c + inner * math.sin(a0)
        cv.fill(cv.m_line([(c, c), (x, y)], 3), (200, 120, 30))
    for k in range(20):
        a = math.radians(-90 + 18 * k)
        x, y = c + (R - 11) * math.cos(a), c + (R - 11) * math.sin(a)
        cv.fill(cv.m_circle(x, y, 5), (255, 255, 220) if k % 2 == 0 else (255, 120, 80))
    cv.fill(cv.m_circle(c, c, 40), (120, 50, 20))
    cv.fill(cv.m_circle(c, c, 35), rgrad((255, 240, 160), (240, 170, 40), centre=(0.4, 0.35)))
    put(cv, "dial_wheel.png", "lucky wheel (Image_dail), 10 slots: slot n is centred 36 x n degrees clockwise from the top;"
        " slot pictures go at radius about 150 from the centre (230, 230)")
    cv = Canvas(90, 110)
    m = cv.m_poly([(45, 104), (14, 40), (76, 40)])
    m = Canvas.m_union(m, cv.m_circle(45, 38, 32))
    cv.shadow(m, dy=4, blur=3, alpha=0.4)
    cv.fill(cv.m_grow(m, 3), (120, 24, 18))
    cv.fill(m, vgrad((255, 120, 96), (214, 50, 40)))
    cv.gloss(m, 0.45, 0.4)
    kit.star(cv, 45, 38, 16)
    put(cv, "dial_pointer.png", "pointer above the wheel, tip at the bottom centre")
    for state in ("normal", "pressed", "disabled"):
        cv = Canvas(140, 140)
        cy = kit.round_button(cv, 70, 70, 62, "orange", state)
        cv.text((70, cy - 2), "抽獎", 34, (255, 255, 255), stroke=3, stroke_colour=(150, 70, 10) if state != "disabled" else (90, 90, 90))
        cv.text((70, cy + 30), "5 鑽石", 15, (255, 250, 220), stroke=2, stroke_colour=(150, 70, 10) if state != "disabled" else (90, 90, 90))
        put(cv, "dial_button%s.png" % ("" if state == "normal" else "_" + state), "spin button \u300c抽獎\u300d, %s" % state)
    cv = Canvas(520, 520, ss=2)
    kit.burst(cv, 260, 260, 258, rays=18, colour=(255, 236, 120), alpha=0.75)
    kit.glow(cv, 260, 260, 150, (255, 250, 200), 0.7)
    put(cv, "glow_rays.png", "turning light rays behind a prize or the wheel (Image_back, Image_shine)", True)


def signin():
    for d in range(1, 8):
        w, h = (120, 150) if d < 7 else (150, 170)
        cv = Canvas(w, h)
        gold = d == 7
        m = cv.m_rrect((2, 2, w - 2, h - 4), 14)
        cv.shadow(m, dy=3, blur=2)
        cv.fill(m, (150, 80, 10) if gold else (110, 64, 28))
        cv.fill(cv.m_rrect((5, 5, w - 5, h - 7), 11), vgrad((255, 246, 210), (250, 226, 170)) if not gold else
                vgrad((255, 244, 170), (255, 206, 90)))
        head = cv.m_rrect((5, 5, w - 5, 36), 11)
        cv.fill(cv.m_inter(head, cv.m_rrect((5, 5, w - 5, 36), 0)), vgrad((236, 110, 60), (200, 70, 36)) if not gold else
                vgrad((250, 120, 60), (220, 60, 40)))
        cv.text((w / 2, 21), "第 %d 天" % d, 18, (255, 255, 255), stroke=2, stroke_colour=(110, 40, 20))
        put(cv, "signin_day_%d.png" % d, "sign-in calendar day %d card (reward picture goes in the lower part)" % d)
    cv = Canvas(100, 100)
    stamp = cv.m_cut(cv.m_circle(50, 50, 42), cv.m_circle(50, 50, 36))
    cv.fill(stamp, (220, 50, 40), 0.85)
    cv.fill(cv.m_circle(50, 50, 33), (220, 50, 40), 0.15)
    cv.text((50, 50), "已簽", 26, (220, 50, 40))
    kit.tick_mark(cv, 72, 70, 14)
    put(cv, "signin_get.png", "stamp over a day already signed (Image_get)")
    cv = Canvas(100, 100)
    kit.burst(cv, 50, 50, 48, rays=12, colour=(255, 226, 100), alpha=0.6)
    cv.fill(cv.m_rrect((14, 64, 86, 90), 12), (150, 70, 10))
    cv.fill(cv.m_rrect((16, 66, 84, 88), 10), vgrad((255, 220, 90), (246, 160, 30)))
    cv.text((50, 77), "今日", 16, (255, 255, 255), stroke=2, stroke_colour=(150, 70, 10))
    put(cv, "signin_unget.png", "mark on today's day while unclaimed (Image_unget)")
    for state in ("normal", "pressed"):
        cv = kit.captioned_button(200, 64, "簽到", "orange", state, 30)
        put(cv, "btn_signin%s.png" % ("" if state == "normal" else "_pressed"), "sign-in button \u300c簽到\u300d, %s" % state)


def weather_icons():
    draws = {
        "sunny": lambda c: icons.sun(c, 48, 48, 40),
        "cloudy": lambda c: (icons.sun(c, 36, 36, 26), icons.cloud(c, 54, 58, 34)),
        "rain": lambda c: (icons.cloud(c, 48, 40, 36, (220, 230, 240)), _drops(c, 3)),
        "storm": lambda c: (icons.cloud(c, 48, 38, 38, (170, 180, 196), (70, 80, 100), dark=True), _drops(c, 5), _bolt(c)),
        "hot": lambda c: (icons.sun(c, 48, 42, 36), _thermo(c, (240, 60, 40))),
        "cold": lambda c: (_flake(c, 44, 44, 34), _thermo(c, (60, 140, 240))),
    }
    names = {"sunny": "晴天", "cloudy": "多雲", "rain": "小雨", "storm": "暴雨", "hot": "高溫", "cold": "寒流"}
    for key, draw in draws.items():
        cv = Canvas(96, 96)
        draw(cv)
        put(cv, "weather_%s.png" % key, "weather symbol %s" % names[key])


def _drops(cv, n):
    for k in range(n):
        x = 30 + k * (36 / max(1, n - 1)) if n > 1 else 48
        y = 70 + (k % 2) * 8
        m = Canvas.m_union(cv.m_circle(x, y + 4, 5), cv.m_poly([(x - 4.6, y + 2), (x, y - 8), (x + 4.6, y + 2)]))
        cv.fill(cv.m_grow(m, 1.2), (30, 90, 170))
        cv.fill(m, vgrad((160, 220, 255), (60, 150, 240)))


def _water_drop(cv, cx, cy, r):
    """A drop of water: a blue teardrop with a highlight."""
    pts = []
    for k in range(40):
        t = k / 40 * 2 * math.pi
        pts.append((cx + math.sin(t) * (1 - math.cos(t)) * 0.62 * r, cy - math.cos(t) * r * 0.95 + r * 0.05))
    drop = cv.m_poly(pts)
    cv.shadow(drop, dy=r * 0.1, blur=r * 0.1, alpha=0.3)
    cv.fill(cv.m_grow(drop, r * 0.07), (20, 70, 150))
    cv.fill(drop, rgrad((200, 240, 255), (80, 170, 245), (30, 100, 210), centre=(0.4, 0.6)))
    cv.fill(cv.m_ellipse((cx - r * 0.42, cy - r * 0.1, cx - r * 0.14, cy + r * 0.4)), (255, 255, 255), 0.6)


def _bolt(cv):
    m = cv.m_poly([(52, 50), (40, 72), (50, 72), (44, 92), (64, 64), (53, 64), (60, 50)])
    cv.fill(cv.m_grow(m, 1.5), (150, 90, 10))
    cv.fill(m, (255, 220, 60))


def _thermo(cv, colour):
    tube = cv.m_rrect((72, 46, 84, 84), 6)
    bulb = cv.m_circle(78, 84, 9)
    m = Canvas.m_union(tube, bulb)
    cv.fill(cv.m_grow(m, 1.5), (80, 80, 90))
    cv.fill(m, (255, 255, 255))
    cv.fill(Canvas.m_union(cv.m_rrect((75, 60, 81, 84), 3), cv.m_circle(78, 84, 6.5)), colour)


def _flake(cv, cx, cy, r):
    m = cv.blank()
    for k in range(6):
        a = math.pi / 3 * k
        ex, ey = cx + math.cos(a) * r, cy + math.sin(a) * r
        m = Canvas.m_union(m, cv.m_line([(cx, cy), (ex, ey)], r * 0.12))
        for t in (0.55, 0.8):
            bx, by = cx + math.cos(a) * r * t, cy + math.sin(a) * r * t
            for s in (-1, 1):
                b = a + s * 0.7
                m = Canvas.m_union(m, cv.m_line([(bx, by), (bx + math.cos(b) * r * 0.25, by + math.sin(b) * r * 0.25)], r * 0.1))
    cv.fill(cv.m_grow(m, 1.8), (40, 110, 190))
    cv.fill(m, (230, 248, 255))


def choice_cards():
    """A card the player picks one of (a check box the size of the card): paper on a wood rim; the
    selected face is a golden frame with a tick badge, transparent inside so the card shows through."""
    w, h = 210, 250
    for state in ("normal", "pressed", "disabled"):
        cv = Canvas(w, h)
        body = cv.m_rrect((3, 3, w - 3, h - 5), 16)
        cv.shadow(body, dy=3, blur=2)
        cv.fill(body, (150, 150, 146) if state == "disabled" else (132, 84, 40))
        face = cv.m_rrect((7, 7, w - 7, h - 9), 12)
        if state == "disabled":
            cv.fill(face, vgrad((226, 226, 222), (206, 206, 200)))
        else:
            cv.fill(face, vgrad((255, 252, 238), (246, 232, 196)))
            if state == "pressed":
                cv.fill(face, (120, 70, 20), 0.12)
        suffix = "" if state == "normal" else "_" + state
        put(cv, "choice_card%s.png" % suffix, "card to choose one of (check box background), %s" % state)
    cv = Canvas(w, h)
    ring = cv.m_cut(cv.m_rrect((1, 1, w - 1, h - 3), 18), cv.m_rrect((9, 9, w - 9, h - 11), 11))
    cv.fill(cv.m_blur(ring, 3), (255, 220, 80), 0.8)
    cv.fill(cv.m_cut(cv.m_rrect((3, 3, w - 3, h - 5), 16), cv.m_rrect((8, 8, w - 8, h - 10), 11)),
            vgrad((255, 236, 120), (240, 170, 30)))
    cv.fill(cv.m_circle(w - 26, 26, 20), (20, 110, 20))
    cv.fill(cv.m_circle(w - 26, 26, 17), rgrad((150, 230, 100), (60, 170, 40), centre=(0.4, 0.35)))
    kit.tick_mark(cv, w - 25, 27, 10, (255, 255, 255), (20, 110, 20))
    put(cv, "choice_card_on.png", "the chosen card's frame and tick (check box tick; clear inside)")


def greenhouse():
    """A glass greenhouse with seedlings inside, a ladder at its side and a "施工中" sign: being rebuilt."""
    w, h = 320, 240
    cv = Canvas(w, h)
    cv.fill(cv.m_ellipse((20, 196, 300, 236)), (90, 140, 50), 0.5)
    frame_colour, glass = (70, 120, 120), vgrad((210, 245, 255, 215), (140, 205, 235, 215))
    body = cv.m_rrect((60, 110, 260, 212), 4)
    roof = cv.m_poly([(52, 112), (160, 40), (268, 112)])
    house = Canvas.m_union(body, roof)
    cv.shadow(house, dx=5, dy=5, blur=5)
    cv.fill(cv.m_grow(house, 3), frame_colour)
    cv.fill(house, glass)
    for x in (110, 160, 210):
        cv.fill(cv.m_inter(cv.m_line([(x, 40 if x == 160 else 60), (x, 212)], 3), house), frame_colour)
    for y in (150, 182):
        cv.fill(cv.m_inter(cv.m_line([(60, y), (260, y)], 3), house), frame_colour)
    cv.fill(cv.m_line([(60, 112), (260, 112)], 4), frame_colour)
    cv.fill(cv.m_inter(cv.m_poly([(90, 112), (160, 52), (130, 112)]), house), (255, 255, 255), 0.35)
    for k in range(5):
        cx = 80 + k * 40
        kit.leaf(cv, cx, 206, 20, -65, (110, 190, 60))
        kit.leaf(cv, cx, 206, 16, -115, (110, 190, 60))
    door = cv.m_rrect((144, 160, 176, 212), 4)
    cv.fill(cv.m_grow(door, 2), frame_colour)
    cv.fill(door, vgrad((170, 225, 245), (110, 180, 220)))
    for x in (276, 304):  # the ladder
        cv.fill(cv.m_line([(x, 96), (x - 10, 214)], 5), (150, 100, 50))
    for y in (118, 146, 174, 200):
        cv.fill(cv.m_line([(277 - (y - 96) / 12, y), (303 - (y - 96) / 12, y)], 4), (170, 120, 60))
    sign = (14, 150, 110, 186)
    cv.fill(cv.m_line([(40, 186), (40, 214)], 5), (120, 80, 40))
    cv.fill(cv.m_line([(84, 186), (84, 214)], 5), (120, 80, 40))
    cv.fill(cv.m_grow(cv.m_rrect(sign, 4), 2), (60, 40, 10))
    cv.fill(cv.m_rrect(sign, 4), (255, 206, 40))
    cv.text(((sign[0] + sign[2]) / 2, (sign[1] + sign[3]) / 2), "施工中", 18, (60, 40, 10))
    put(cv, "greenhouse.png", "greenhouse being rebuilt (the greenhouse panel's picture)")


def build():
    panels()
    banners()
    buttons()
    checks_and_tabs()
    fields_and_bars()
    hud()
    menu()
    atlases()
    dial()
    signin()
    weather_icons()
    choice_cards()
    greenhouse()
    return KIT
