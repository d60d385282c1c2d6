"""The fertiliser choice before planting: three cards (basic, middle, high) of which exactly one is
chosen, each with the fertiliser's picture, its name and description (text fields the code fills
from the catalog) and the player's stock, then the button that plants with the chosen one."""

from styles import HEADING, INK, button, close_button, choice_card, digits, display_field, frame, image, layout, \
    root, text, title_banner

PATH = "studio/UI/ManureLayer/ManureLayer.json"

SIZE = (760, 464)
CARD_Y = 254
CARD_SPACING = 235

# Check box, stock label, name field, description field: in fertiliser order (catalog ids 1, 2, 3).
FERTILISERS = [
    ("CheckBox_manure1", "AtlasLabel_manureNum_1", "basic_name", "basic_des"),
    ("CheckBox_manure2", "AtlasLabel_manureNum_2", "mid_name", "mid_des"),
    ("CheckBox_manure3", "AtlasLabel_manureNum_3", "high_name", "high_des"),
]


def card(index, box, stock, name, description):
    """One fertiliser card: the check box itself and, on it, what the card shows (no touches)."""
    x = SIZE[0] / 2 + (index - 1) * CARD_SPACING
    return [
        choice_card(box, (x, CARD_Y), selected=index == 0),
        image(None, "picture/elements/5_%d.png" % (index + 1), (x, CARD_Y + 62)),
        display_field(name, (x, CARD_Y - 8), (190, 32), size=24, align="center", colour=HEADING),
        display_field(description, (x, CARD_Y - 54), (186, 56), size=17, align="center", colour=INK),
        text(None, "持有", (x - 10, CARD_Y - 106), size=20, anchor=(1, 0.5)),
        digits(stock, "0", (x, CARD_Y - 106), anchor=(0, 0.5)),
    ]


def build():
    cards = [widget for i, row in enumerate(FERTILISERS) for widget in card(i, *row)]
    return layout(root([frame("Panel_manure", SIZE, style="medium", children=[
        title_banner("選擇肥料", (SIZE[0] / 2, SIZE[1] - 5)),
        *cards,
        button("Button_saw", "施肥種植", (SIZE[0] / 2, 70)),
        close_button(SIZE),
    ])]), animated="Panel_manure")
