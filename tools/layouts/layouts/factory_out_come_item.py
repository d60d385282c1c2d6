"""One production row of the factory (84 high, as wide as the factory's views): the product's
picture, its name and the time left. The factory lays the claim button over the row at x 520."""

from styles import UI, button, display_field, image, layout, widget

from .game_factory import VIEW_SIZE

PATH = "studio/UI/FactoryOutComeItem/FactoryOutComeItem.json"

WIDTH, HEIGHT = VIEW_SIZE[0], 84
TEXT_X = 92
LEFT = (0, 0.5)


def build():
    product = image("ProductImage", "picture/elements/4_1.png", (48, HEIGHT / 2))
    product["scale"] = 0.72
    return layout(widget("Panel", "Panel_factoryOutCome", position=(0, 0), size=(WIDTH, HEIGHT), children=[
        image(None, UI + "list_row.png", (0, 0), anchor=(0, 0), size=(WIDTH, HEIGHT), border=12),
        product,
        display_field("ProductName", (TEXT_X, 58), (320, 30), size=20, anchor=LEFT),
        display_field("CountDownText", (TEXT_X, 24), (320, 26), size=18, anchor=LEFT),
        button("ConfirmButton", "領取", (520, HEIGHT / 2), colour="orange", size="small"),
    ]))
