"""A partner item row, loaded by the preload only: the row picture the exchange list is made of."""

from styles import image, layout, widget

PATH = "studio/UI/AmeItemLayer/AmeItemLayer.json"

ROW = "studio/UI/AmeItemLayer/farm/factory/can.png"


def build():
    return layout(widget("Panel", "Panel_item", size=(370, 82), children=[image("Image_item", ROW, (185, 41))]))
