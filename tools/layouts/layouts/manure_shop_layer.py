"""The fertiliser shop: opens when the chosen fertiliser is not held; shows the fertiliser's bag and
its card (pictures the code sets), the price of one bag, and the button that buys one and plants."""

from styles import INK_SOFT, button, close_button, digits, frame, image, layout, root, text, title_banner

PATH = "studio/UI/ManureShopLayer/ManureShopLayer.json"

SIZE = (620, 414)
PRICE_Y = 192


def build():
    return layout(root([frame("Panel_manureShop", SIZE, style="medium", children=[
        title_banner("肥料商店", (SIZE[0] / 2, SIZE[1] - 5)),
        image("Image_manure", "picture/shopManure/small.png", (160, 249)),
        image("Image_des", "picture/shopManure/smallManureDes.png", (430, 282)),
        text(None, "一包", (352, PRICE_Y), size=24, anchor=(0, 0.5)),
        image(None, "studio/UI/GameTask/farm/task/coin.png", (420, PRICE_Y)),
        digits("AtlasLabel_coin", "0", (442, PRICE_Y), style="gold", anchor=(0, 0.5)),
        text(None, "身上沒有這種肥料，買一包就立刻種下。", (SIZE[0] / 2, 136), size=20, colour=INK_SOFT),
        button("Button_buy", "購買並種植", (SIZE[0] / 2, 72)),
        close_button(SIZE),
    ])]), animated="Panel_manureShop")
