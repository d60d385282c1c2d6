"""The warehouse: four tabs (seeds, harvest, consumables, factory products) over grids of item cards
that the code fills (an empty kind's text goes at (320, 120) of its 640-wide grid), and beside them
the sell pane, hidden until a card is tapped, over a hint."""

from styles import TRADE_PANE_POSITION, UI, layout, root, trade_frame, trade_pane

PATH = "studio/UI/GameWareHouse/GameWareHouse.json"

KINDS = [
    ("CheckBox_seed", "seed", "Panel_seed", "ScrollView_seed"),
    ("CheckBox_outcome", "harvest", "Panel_outCome", "ScrollView_outcome"),
    ("CheckBox_consume", "item", "Panel_consume", "ScrollView_consume"),
    ("CheckBox_factoryOutCome", "product", "Panel_factoryOutCome", "ScrollView_factoryoutcome"),
]


def build():
    pane = trade_pane("Panel_Sell", TRADE_PANE_POSITION, UI + "title_medium.png", "AtlasLabel_sellNum",
                      "Button_sell", "出售", "Button_SellClose")
    return layout(root([trade_frame("Panel_wareHouse", "倉庫", KINDS, "點選物品\n選擇出售數量", pane)]),
                  animated="Panel_wareHouse")
