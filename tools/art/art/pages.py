"""Tutorial pages (700 x 420): the five pages of the game tutorial and two exchange pages for each
partner company, each an illustrated card with a step title and a short explanation."""

from .canvas import Canvas, vgrad, rgrad, shade
from . import kit, icons, soil, crops, items

GAME_PAGES = [
    ("歡迎來到山腳小農場！", "在這裡開墾土地、種植作物，\n收成後加工出售，\n把農場經營得有聲有色！", "welcome"),
    ("種植作物", "點擊顯示「可種植」的土地，\n選擇種子和肥料，\n作物就會開始生長。", "plant"),
    ("收成", "作物成熟後點擊就能收成，\n收成品會自動放進倉庫，\n土地休息片刻後可再種植。", "harvest"),
    ("加工與出售", "點擊加工廠把收成做成商品，\n在倉庫出售換取金幣，\n也能向合作商家兌換優惠。", "factory"),
    ("任務與獎勵", "完成任務、每日簽到、\n轉動幸運轉盤，\n獲得金幣、鑽石和更多獎勵！", "rewards"),
]
PARTNER_PAGES = [
    ("兌換優惠券", "用加工品、金幣或植物精華，\n兌換合作商家的優惠券。\n每次點擊「兌換」換一張。", "exchange"),
    ("使用優惠券", "兌換成功後優惠券會寄到郵件，\n到店出示優惠碼即可使用，\n請留意使用期限。", "use"),
]


def plot(cv, x, y, picture, stage=None, crop=0):
    sub = Canvas(170, 180, cv.ss)
    top = {"lock": (150, 140, 126), "tilled": (150, 96, 52), "moist": (110, 68, 38)}[picture]
    wall = shade(top, 0.78)
    sub_soil = Canvas(130, 100, cv.ss)
    soil.bed(sub_soil, top, wall, "page" + picture, furrows=picture != "lock", wet=picture == "moist")
    sub.paste(sub_soil, 0, 80)
    if stage:
        crops.plant(sub, crop, stage)
    cv.paste(sub, x, y)


def illustration(cv, kind, company):
    if kind == "welcome":
        plot(cv, 60, 120, "moist", "manure", 2)
        plot(cv, 180, 150, "moist", "manure", 12)
        kit.sparkle(cv, 90, 140, 14)
    elif kind == "plant":
        plot(cv, 70, 130, "tilled")
        items.seed_bag(cv, 1, 270, 200, 48)
        _arrow(cv, 200, 220, 165, 250)
        cv.fill(cv.m_rrect((95, 190, 195, 222), 10), (34, 96, 20))
        cv.fill(cv.m_rrect((97.5, 192.5, 192.5, 219.5), 8), vgrad((160, 230, 90), (80, 176, 44)))
        cv.text((145, 206), "可種植", 18, (255, 255, 255), stroke=2, stroke_colour=(34, 96, 20))
    elif kind == "harvest":
        plot(cv, 60, 120, "moist", "manure", 7)
        crops.produce(cv, 7, 290, 230, 46)
        _arrow(cv, 210, 250, 245, 240)
    elif kind == "factory":
        items.product(cv, 1, 110, 240, 50)
        items.product(cv, 5, 240, 250, 50)
        kit.coin(cv, 300, 170, 26)
        kit.coin(cv, 80, 160, 20)
    elif kind == "rewards":
        icons.gift(cv, 130, 250, 64)
        kit.star(cv, 270, 200, 40)
        kit.diamond(cv, 280, 300, 34)
        kit.coin(cv, 60, 150, 24)
    elif kind == "exchange":
        items.product(cv, 1 + company % 8, 100, 250, 48)
        _arrow(cv, 160, 250, 215, 250)
        cv_coupon = Canvas(76, 76, cv.ss)
        items.coupon(cv_coupon, company, 1, 76, 76)
        _big(cv, cv_coupon, 300, 250, 2.0)
    elif kind == "use":
        icons.envelope(cv, 120, 240, 70)
        cv_coupon = Canvas(76, 76, cv.ss)
        items.coupon(cv_coupon, company, 2, 76, 76)
        _big(cv, cv_coupon, 280, 220, 1.6)


def _big(cv, sub, cx, cy, scale):
    from PIL import Image
    im = sub.img.resize((int(sub.img.width * scale), int(sub.img.height * scale)), Image.BICUBIC)
    cv.img.alpha_composite(im, (int(cx * cv.ss - im.width / 2), int(cy * cv.ss - im.height / 2)))


def _arrow(cv, x0, y0, x1, y1):
    import math
    a = math.atan2(y1 - y0, x1 - x0)
    head = [(x1 + math.cos(a) * 16, y1 + math.sin(a) * 16), (x1 + math.cos(a + 2.2) * 16, y1 + math.sin(a + 2.2) * 16),
            (x1 + math.cos(a - 2.2) * 16, y1 + math.sin(a - 2.2) * 16)]
    m = kit.Canvas.m_union(cv.m_line([(x0, y0), (x1, y1)], 9), cv.m_poly(head))
    cv.fill(cv.m_grow(m, 2.5), (150, 70, 10))
    cv.fill(m, (255, 190, 40))


def page(step, total, title, body, kind, company=0, header=None):
    w, h = 700, 420
    cv = Canvas(w, h)
    m = cv.m_rrect((4, 4, w - 4, h - 8), 24)
    cv.shadow(m, dy=4, blur=3)
    kit.wood(cv, (4, 4, w - 4, h - 8), 24, rim=5, seed="page%d%s" % (step, kind), planks=False)
    kit.parchment(cv, (20, 20, w - 20, h - 24), 16)
    band = cv.m_rrect((36, 34, w - 36, 92), 14)
    cv.fill(cv.m_grow(band, 2), (40, 100, 30))
    cv.fill(band, vgrad((150, 220, 90), (80, 170, 44)))
    cv.gloss(band, 0.35, 0.45)
    step_disc = cv.m_circle(80, 63, 24)
    cv.fill(cv.m_grow(step_disc, 2), (150, 70, 10))
    cv.fill(step_disc, rgrad((255, 230, 120), (246, 170, 40), centre=(0.4, 0.35)))
    cv.text((80, 63), str(step), 28, (255, 255, 255), stroke=2.5, stroke_colour=(150, 70, 10))
    cv.text((w / 2 + 20, 62), header or title, 32, (255, 255, 255), stroke=3, stroke_colour=(40, 100, 30))
    panel = cv.m_rrect((44, 110, 340, 372), 18)
    cv.fill(panel, rgrad((255, 255, 250), (236, 246, 220), centre=(0.5, 0.4)))
    cv.fill(cv.m_cut(cv.m_grow(panel, 2), panel), (190, 170, 120))
    illustration(cv, kind, company)
    if header:
        cv.text((520, 150), title, 30, (200, 80, 30), stroke=2, stroke_colour=(255, 250, 230))
        cv.text((520, 260), body, 21, (80, 50, 20), spacing=10)
    else:
        cv.text((520, 230), body, 22, (80, 50, 20), spacing=12)
    for k in range(total):
        dot = cv.m_circle(w / 2 - (total - 1) * 12 + k * 24, 392, 6)
        cv.fill(dot, (246, 160, 30) if k == step - 1 else (210, 190, 150))
    return cv


def build():
    for i, (title, body, kind) in enumerate(GAME_PAGES, 1):
        page(i, len(GAME_PAGES), title, body, kind).save("picture/tutorial/0_%d.png" % i, quantize=True)
    for company in (1, 3, 4, 6):
        name = items.COMPANIES[company - 1][1]
        for i, (title, body, kind) in enumerate(PARTNER_PAGES, 1):
            page(i, 2, title, body, kind, company, header=name + " 兌換教學").save("picture/tutorial/%d_%d.png" % (company, i), quantize=True)
