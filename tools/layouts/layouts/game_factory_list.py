"""One recipe row of the factory (84 high, as wide as the factory's views): the product's picture,
its name with the coin cost, the production time and the experience, and the four ingredient
pictures (at 0.58) with their amounts on them (at 1 / 0.58, so the digits keep their size). The
factory lays its produce button over the row's right end, 80 from the edge."""

from styles import UI, button, display_field, digits, image, layout, widget

from .game_factory import VIEW_SIZE

PATH = "studio/UI/GameFactoryList/GameFactoryList.json"

WIDTH, HEIGHT = VIEW_SIZE[0], 84
TEXT_X = 92
LEFT = (0, 0.5)
INGREDIENT_SCALE = 0.58
FIRST_INGREDIENT_X = 430
INGREDIENT_STEP = 57


def ingredient(k):
    x = FIRST_INGREDIENT_X + (k - 1) * INGREDIENT_STEP
    amount = digits(f"AtlasLabelElement{k}Num", "1", (80, 16), style="white")
    amount["scale"] = 1 / INGREDIENT_SCALE
    picture = image(f"ImageElement{k}", "picture/elements/2_1.png", (x, HEIGHT / 2), children=[amount])
    picture["scale"] = INGREDIENT_SCALE
    return picture


def build():
    product = image("ImageOutput", "picture/elements/4_1.png", (48, HEIGHT / 2))
    product["scale"] = 0.72
    return layout(widget("Panel", "Panel_factoryItem", position=(0, 0), size=(WIDTH, HEIGHT), children=[
        image(None, UI + "list_row.png", (0, 0), anchor=(0, 0), size=(WIDTH, HEIGHT), border=12),
        product,
        display_field("ItemName", (TEXT_X, 58), (320, 30), size=20, anchor=LEFT),
        display_field("TimeRequired", (TEXT_X, 24), (178, 24), size=16, anchor=LEFT),
        display_field("ExperienceGet", (TEXT_X + 180, 24), (140, 24), size=16, anchor=LEFT),
        *[ingredient(k) for k in range(1, 5)],
        button("ButtonFactory", "生產", (WIDTH - 80, HEIGHT / 2), size="small"),
    ]))
