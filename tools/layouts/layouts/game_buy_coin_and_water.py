"""The coin and water exchange: the diamonds counted at the top, a coin row and a water row, each a
count between minus and plus with the diamonds it takes and its buy button, and between them the two
fixed coin packages. Water cannot be bought yet: its buy button is dimmed and says so."""

from styles import (FRAMES, HEADING, INK, INK_SOFT, UI, button, close_button, digits, frame, icon_button, image,
                    layout, root, text, title_banner, widget)

PATH = "studio/UI/GameBuyCoinAndWater/GameBuyCoinAndWater.json"

SIZE = (660, 480)
ROW_SIZE = (600, 100)
COUNT_BOX = (110, 46)


def counter_row(y, icon, caption, cut, count, add, diamonds, buy, buy_caption, buy_bright=None):
    """One row on paper: icon and caption, minus, the count, plus, the diamonds it takes, buy."""
    mid = ROW_SIZE[1] / 2
    paper, border = FRAMES["paper"]
    return widget("Panel", None, position=((SIZE[0] - ROW_SIZE[0]) / 2, y), size=ROW_SIZE, backgroundImage=paper,
                  capInsets=(border, border, border, border), children=[
                      image(None, UI + icon, (40, mid)),
                      text(None, caption, (72, mid), size=26, colour=HEADING, anchor=(0, 0.5)),
                      icon_button(cut, "btn_minus", (160, mid)),
                      image(None, UI + "textfield.png", (246, mid), size=COUNT_BOX, border=14),
                      text(count, "0", (246, mid), size=24, colour=INK),
                      icon_button(add, "btn_plus", (332, mid)),
                      image(None, UI + "icon_diamond.png", (384, mid)),
                      text(diamonds, "0", (410, mid), size=24, colour=INK, anchor=(0, 0.5)),
                      button(buy, buy_caption, (ROW_SIZE[0] - 75, mid), size="small", bright=buy_bright),
                  ])


def package(name, coins, diamonds, x):
    return [
        button(name, f"{coins} 金幣", (x, 196), colour="orange"),
        text(None, f"只要 {diamonds} 鑽石", (x, 150), size=20, colour=INK_SOFT),
    ]


def build():
    centre = SIZE[0] / 2
    return layout(root([frame("Panel_recharge", SIZE, style="medium", children=[
        title_banner("鑽石兌換", (centre, SIZE[1] - 5)),
        text(None, "使用鑽石", (centre - 40, 392), size=24, colour=INK, anchor=(1, 0.5)),
        image(None, UI + "icon_diamond.png", (centre - 10, 392)),
        digits("AtlasLabel_coinDiamond", "0", (centre + 18, 392), style="gold", anchor=(0, 0.5)),
        counter_row(262, "icon_coin.png", "金幣", "Button_coinCut", "Label_coinNum", "Button_coinAdd",
                    "Label_coinDiamond", "Button_coinBuy", "兌換"),
        *package("Button_coinBuy_20", 320, 20, centre - 130),
        *package("Button_coinBuy_80", 1280, 80, centre + 130),
        counter_row(28, "icon_water.png", "水", "Button_waterCut", "Label_waterNum", "Button_waterAdd",
                    "Label_waterDiamond", "Button_waterBuy", "即將推出", buy_bright=False),
        close_button(SIZE),
    ])]), animated="Panel_recharge")
