"""Pictures the game code loads by fixed paths: rows, cards, tab boxes, state buttons, bars, the wait
spinner, the read stamp, captioned buttons (生產, 領取, 已滿級, 合作商家), sound switches, the notice card."""

import math

from .canvas import Canvas, vgrad, rgrad, shade
from . import kit, icons


def _save(cv, path):
    cv.save(path)


def row_card(w, h, radius, border=(150, 96, 44), top=(255, 248, 226), bot=(244, 226, 184), rim=3):
    cv = Canvas(w, h)
    m = cv.m_rrect((1, 1, w - 1, h - 3), radius)
    cv.shadow(m, dy=2, blur=1.5, alpha=0.3)
    cv.fill(m, border)
    face = cv.m_rrect((1 + rim, 1 + rim, w - 1 - rim, h - 3 - rim), max(2, radius - rim))
    cv.fill(face, vgrad(top, bot))
    cv.gloss(face, 0.35, 0.35)
    return cv


def login_and_terms():
    _save(kit.captioned_button(150, 56, "確認", "green", size=26), "studio/UI/Tutorial/farm/logAndRegister/confirm.png")
    cv = Canvas(44, 44)
    cv.shadow(cv.m_rrect((3, 3, 41, 41), 8), dy=2, blur=1.5)
    cv.fill(cv.m_rrect((3, 3, 41, 41), 8), (120, 76, 34))
    cv.fill(cv.m_rrect((6, 6, 38, 38), 6), vgrad((236, 220, 190), (255, 250, 236)))
    _save(cv, "studio/UI/GameEmailLayer/farm/email/can12.png")
    cv = Canvas(44, 44)
    kit.tick_mark(cv, 23, 21, 15)
    _save(cv, "studio/UI/GameEmailLayer/farm/email/gou.png")
    # small bar: frame and fill share one outline so the fill lies inside the frame
    cv = Canvas(160, 20)
    cv.fill(cv.m_rrect((0, 0, 160, 20), 10), (84, 48, 20))
    cv.fill(cv.m_rrect((2.5, 2.5, 157.5, 17.5), 7.5), vgrad((70, 44, 22), (120, 86, 52)))
    cv.fill(cv.m_rrect((2.5, 2.5, 157.5, 7), 4), (255, 255, 255), 0.12)
    _save(cv, "studio/UI/GameLogin/farm/logAndRegister/glass-small.png")
    cv = Canvas(160, 20)
    bar = cv.m_rrect((3, 3, 157, 17), 7)
    cv.fill(bar, vgrad((190, 250, 110), (90, 196, 40), (60, 150, 30)))
    cv.gloss(bar, 0.55, 0.5)
    _save(cv, "studio/UI/GameLogin/farm/logAndRegister/progress-bar-small.png")


def mail():
    # the read stamp of a message row
    cv = Canvas(72, 36)
    stamp = cv.m_rrect((4, 3, 68, 33), 9)
    cv.fill(cv.m_cut(stamp, cv.m_rrect((7, 6, 65, 30), 6.5)), (150, 110, 70))
    cv.fill(cv.m_rrect((7, 6, 65, 30), 6.5), (255, 246, 226), 0.75)
    cv.text((36, 18), "已讀", 18, (150, 110, 70))
    _save(cv, "studio/UI/GameEmailLayer/farm/email/read.png")


def handbook():
    cv = Canvas(120, 120)
    m = cv.m_rrect((4, 4, 116, 116), 16)
    cv.shadow(m, dy=3, blur=2)
    cv.fill(m, (120, 74, 30))
    face = cv.m_rrect((8, 8, 112, 112), 12)
    cv.fill(face, rgrad((255, 250, 232), (246, 228, 186), centre=(0.5, 0.45)))
    cv.fill(cv.m_cut(face, cv.m_rrect((8, 12, 112, 112), 12)), (150, 100, 50), 0.3)
    # The wood band across the top carries the item's name, which the code writes in light text at y 100.
    band = cv.m_inter(face, cv.m_rrect((8, 8, 112, 33), 0))
    cv.fill(band, vgrad((156, 100, 46), (118, 72, 30)))
    cv.fill(cv.m_inter(face, cv.m_rrect((8, 33, 112, 35), 0)), (90, 54, 20), 0.6)
    _save(cv, "studio/UI/GameHandBook/farm/handBook/board6.png")
    cv = Canvas(120, 120)
    ring = cv.m_cut(cv.m_rrect((1, 1, 119, 119), 18), cv.m_rrect((9, 9, 111, 111), 12))
    cv.fill(cv.m_blur(ring, 1.5), (255, 230, 80), 0.9)
    cv.fill(cv.m_cut(cv.m_rrect((3, 3, 117, 117), 17), cv.m_rrect((8, 8, 112, 112), 12)), vgrad((255, 250, 170), (255, 190, 40)))
    cv.fill(cv.m_rrect((8, 8, 112, 112), 12), (255, 240, 150), 0.22)
    kit.sparkle(cv, 100, 18, 9)
    kit.sparkle(cv, 18, 100, 6)
    _save(cv, "studio/UI/GameHandBook/farm/handBook/board6-light.png")


def partner():
    # tab box: label "優惠券" is written by code at (59, 37)
    for name, top, bot, rim in (("light.png", (214, 162, 100), (176, 118, 62), (96, 54, 22)),
                                ("light2.png", (255, 230, 130), (248, 174, 44), (150, 80, 10))):
        cv = Canvas(120, 60)
        shape = cv.m_rrect((2, 4, 118, 80), 16)
        cv.shadow(shape, dy=0, blur=2, alpha=0.25)
        cv.fill(shape, rim)
        face = cv.m_rrect((5, 7, 115, 80), 13)
        cv.fill(face, vgrad(shade(top, 1.1), top, bot))
        cv.gloss(face, 0.4, 0.35)
        _save(cv, "studio/UI/AmeLayer/farm/shop/" + name)
    # shop and warehouse card: picture at (70, 60), name at y 15, price below the card at y -8
    cv = Canvas(140, 100)
    m = cv.m_rrect((2, 2, 138, 98), 16)
    cv.shadow(m, dy=2, blur=2)
    cv.fill(m, (150, 96, 44))
    face = cv.m_rrect((5, 5, 135, 95), 13)
    cv.fill(face, rgrad((255, 252, 238), (250, 234, 196), centre=(0.5, 0.35)))
    cv.fill(cv.m_rrect((5, 72, 135, 95), 0), (236, 200, 140), 0.0)
    cv.fill(cv.m_inter(face, cv.m_rrect((0, 72, 140, 100), 0)), vgrad((240, 214, 160), (226, 190, 130)))
    cv.gloss(face, 0.35, 0.3)
    _save(cv, "studio/UI/AmeLayer/farm/shop/quan1.png")
    # partner item row: picture at (50, 42), labels from x 100
    cv = row_card(370, 82, 14)
    cv.fill(cv.m_circle(50, 41, 34), (236, 210, 160))
    cv.fill(cv.m_circle(50, 41, 31), (255, 250, 236))
    for y in range(10, 74, 9):  # perforated coupon edge
        cv.fill(cv.m_circle(92, y, 1.8), (200, 160, 110))
    _save(cv, "studio/UI/AmeItemLayer/farm/factory/can.png")
    # research row: item picture sits at x -55 (outside), the texts on the dark inset up to x 392, the
    # price and the button in the column right of it (centred at x 444)
    cv = Canvas(500, 100)
    m = cv.m_rrect((1, 1, 499, 97), 16)
    cv.shadow(m, dy=2, blur=2)
    cv.fill(m, (96, 54, 22))
    kit.wood(cv, (1, 1, 499, 97), 16, rim=4, seed="can8", planks=False, colours=((170, 112, 60), (136, 84, 40)))
    cv.fill(cv.m_rrect((12, 10, 392, 88), 10), (80, 44, 18), 0.25)
    _save(cv, "studio/UI/AmeItemLayer/farm/factory/can8.png")


def tasks():
    cv = Canvas(386, 62)
    kit.wood(cv, (1, 1, 385, 60), 12, rim=3.5, seed="wood5", planks=False,
             colours=((236, 196, 136), (206, 156, 96)))
    _save(cv, "studio/UI/GameTask/farm/task/wood5.png")
    cv = Canvas(40, 40)
    icons.gift(cv, 20, 22, 17)
    _save(cv, "studio/UI/GameTask/farm/task/award.png")
    for path in ("studio/UI/GameTask/farm/task/coin.png", "studio/UI/GameShop/farm/shop/money2.png"):
        cv = Canvas(30, 30)
        kit.coin(cv, 15, 15, 13)
        _save(cv, path)
    cv = Canvas(32, 32)
    kit.coin(cv, 16, 16, 14)
    _save(cv, "picture/task/coin.png")
    cv = Canvas(30, 30)
    kit.diamond(cv, 15, 16, 13)
    _save(cv, "studio/UI/GameTask/farm/task/diamond.png")
    _save(kit.captioned_button(100, 42, "未完成", "grey", size=19), "studio/UI/GameTask/farm/task/notDone.png")
    _save(kit.captioned_button(100, 42, "領取", "orange", size=21), "studio/UI/GameTask/farm/task/canGet.png")
    cv = Canvas(100, 42)
    stamp = cv.m_rrect((6, 4, 94, 38), 10)
    cv.fill(cv.m_cut(stamp, cv.m_rrect((9.5, 7.5, 90.5, 34.5), 7)), (40, 150, 40))
    cv.fill(cv.m_rrect((9.5, 7.5, 90.5, 34.5), 7), (230, 255, 220), 0.7)
    cv.text((50, 21), "已完成", 19, (40, 150, 40))
    _save(cv, "studio/UI/GameTask/farm/task/finished.png")


def buttons():
    for name, state in (("shengchan.png", "normal"), ("shengchan2.png", "pressed"), ("shengchangrey.png", "disabled")):
        _save(kit.captioned_button(110, 48, "生產", "green", state, 24), "picture/buttons/shengchan/" + name)
    _save(kit.captioned_button(110, 48, "領取", "orange", size=24), "picture/buttons/claim/clain_active.png")
    _save(kit.captioned_button(90, 40, "研究", "blue", size=20), "studio/UI/ResearchLayer/farm/research/yanjiu.png")
    _save(kit.captioned_button(90, 40, "已滿級", "yellow", size=18), "picture/buttons/max_button.png")

    def shop_icon(cv, face):
        cy = (face[1] + face[3]) / 2
        icons.shop(cv, face[0] + 30, cy, 17)
    _save(kit.captioned_button(240, 60, "合作商家", "orange", size=26, icon=shop_icon), "picture/buttons/partner button.png")


def crop_pane():
    # seed card of the HUD pane: picture at 0.75 h, name at 0.55 h, texts below
    w, h = 180, 250
    cv = Canvas(w, h)
    m = cv.m_rrect((3, 3, w - 3, h - 3), 18)
    cv.shadow(m, dy=3, blur=2)
    cv.fill(m, (130, 80, 36))
    face = cv.m_rrect((7, 7, w - 7, h - 7), 14)
    cv.fill(face, vgrad((255, 250, 232), (246, 230, 190)))
    cv.fill(cv.m_ellipse((30, 20, 150, 105)), rgrad((255, 255, 255), (255, 246, 214), centre=(0.5, 0.5)), 0.9)
    cv.fill(cv.m_rrect((20, 100, 160, 126), 12), (230, 196, 130), 0.5)
    cv.fill(cv.m_line([(22, 136), (158, 136)], 1.2), (200, 160, 110))
    cv.gloss(face, 0.3, 0.25)
    _save(cv, "picture/cropPanel/can4.png")
    # no-seed board: a stone sign with the shop picture on it
    cv = Canvas(230, 130)
    m = cv.m_rrect((4, 8, 226, 124), 28)
    cv.shadow(m, dy=4, blur=3)
    cv.fill(m, (80, 76, 70))
    inner = cv.m_rrect((9, 13, 221, 119), 24)
    cv.fill(inner, vgrad((200, 196, 186), (150, 144, 132)))
    r = kit.rng("stone-board")
    for _ in range(26):
        x, y, s = r.uniform(20, 210), r.uniform(20, 112), r.uniform(5, 12)
        cv.fill(cv.m_inter(cv.m_ellipse((x - s, y - s * 0.6, x + s, y + s * 0.6)), inner), (120, 114, 104), 0.25)
    cv.gloss(inner, 0.3, 0.4)
    kit.leaf(cv, 20, 20, 34, -160, (110, 190, 60))
    kit.leaf(cv, 20, 20, 28, -100, (130, 200, 70))
    _save(cv, "studio/UI/GameLayer/farm/gameScene/stone-board.png")
    cv = Canvas(150, 80)
    icons.shop(cv, 38, 40, 28)
    cv.text((102, 40), "商店", 30, (255, 255, 255), stroke=3.5, stroke_colour=(110, 50, 20))
    _save(cv, "studio/UI/GameLayer/farm/gameScene/shop.png")


def music_flags():
    for base, symbol, label in (("yinyue", icons.music_note, "音樂"), ("yinxiao", icons.speaker, "音效")):
        for state in ("ON", "OFF"):
            cv = Canvas(120, 48)
            on = state == "ON"
            track = cv.m_rrect((2, 4, 118, 44), 20)
            cv.fill(track, (40, 100, 30) if on else (90, 90, 90))
            cv.fill(cv.m_rrect((5, 7, 115, 41), 17), vgrad((120, 210, 70), (70, 160, 40)) if on else vgrad((200, 200, 196), (160, 160, 156)))
            knob_x = 94 if on else 26
            knob = cv.m_circle(knob_x, 24, 17)
            cv.shadow(knob, dy=2, blur=1.5)
            cv.fill(knob, (255, 255, 255))
            cv.fill(cv.m_circle(knob_x, 24, 14.5), vgrad((255, 255, 255), (226, 226, 222)))
            rim = (40, 100, 30) if on else (90, 90, 90)
            if symbol is icons.speaker:
                symbol(cv, knob_x, 24, 9, (90, 170, 50) if on else (170, 170, 166), rim, waves=on)
            else:
                symbol(cv, knob_x, 24, 9, (90, 170, 50) if on else (170, 170, 166), rim)
            cv.text((44 if on else 76, 24), "開" if on else "關", 19, (255, 255, 255), stroke=2, stroke_colour=rim)
            if not on:
                cv.fill(cv.m_line([(knob_x - 11, 35), (knob_x + 11, 13)], 3), (220, 60, 50))
            _save(cv, "picture/musicFlag/%s%s.png" % (base, state))


def notice():
    # announcement card: white title at y 125 (from the bottom), subtitle 95, message lines from 70 down
    w, h = 560, 156
    cv = Canvas(w, h)
    m = cv.m_rrect((4, 4, w - 4, h - 6), 16)
    cv.shadow(m, dy=3, blur=2)
    cv.fill(m, (150, 96, 44))
    face = cv.m_rrect((7, 7, w - 7, h - 9), 13)
    cv.fill(face, vgrad((255, 250, 234), (248, 234, 200)))
    band = cv.m_inter(face, cv.m_rrect((0, 0, w, 46), 0))
    cv.fill(band, vgrad((110, 190, 70), (66, 150, 40)))
    cv.gloss(band, 0.35, 0.5)
    cv.fill(cv.m_line([(7, 46), (w - 7, 46)], 2, False), (40, 100, 30))
    kit.leaf(cv, 26, 30, 26, -150, (170, 230, 100), (40, 100, 30))
    kit.leaf(cv, w - 26, 30, 26, -30, (170, 230, 100), (40, 100, 30))
    _save(cv, "picture/notice/noticeHolder.png")


def spinner():
    cv = Canvas(96, 96)
    for k in range(12):
        a = -math.pi / 2 + 2 * math.pi * k / 12
        x, y = 48 + 36 * math.cos(a), 48 + 36 * math.sin(a)
        t = k / 11
        col = (int(255 - 120 * t), int(220 - 40 * t), int(60 + 10 * t))
        cv.fill(cv.m_circle(x, y, 5 + 4 * (1 - t)), (90, 50, 10), 0.35 + 0.65 * (1 - t))
        cv.fill(cv.m_circle(x, y, 3.8 + 4 * (1 - t)), col, 0.35 + 0.65 * (1 - t))
    kit.leaf(cv, 48, 56, 20, -60, (120, 200, 60))
    kit.leaf(cv, 48, 56, 16, -130, (120, 200, 60))
    cv.save("picture/wait.png")


def build():
    login_and_terms()
    mail()
    handbook()
    partner()
    tasks()
    buttons()
    crop_pane()
    music_flags()
    notice()
    spinner()
