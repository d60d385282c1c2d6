"""The shop: seed and consumable tabs over a grid of item cards that the code fills, and beside it the
buy pane, hidden until a card is tapped, over a hint."""

from styles import TRADE_PANE_POSITION, UI, layout, root, trade_frame, trade_pane

PATH = "studio/UI/GameShop/GameShop.json"

KINDS = [
    ("CheckBox_seed", "seed", "Panel_seed", "ScrollView_seed"),
    ("CheckBox_consume", "item", "Panel_consume", "ScrollView_consume"),
]


def build():
    pane = trade_pane("Panel_buy", TRADE_PANE_POSITION, UI + "title_small.png", "AtlasLabel_buyNum", "Button_buy",
                      "購買", "Button_BuyClose", price_icon_name="Image_coin")
    return layout(root([trade_frame("Panel_shop", "商店", KINDS, "點選商品\n選擇購買數量", pane)]),
                  animated="Panel_shop")
