"""The lucky dial, on a large wood frame: the wheel of ten prize slots (slot n centred 36 x n degrees clockwise from the
top, its picture turned with its sector so that the slot that stops under the pointer stands
upright), the pointer above it, the turning light rays behind it, the spin button on its hub, a
board with the rules at the left, and the result card ("Panel_get", hidden until the wheel stops)
over the wheel with the prize, its amount and name, and the buttons to spin again or go back.

Prize pictures come in three sizes (seed bags and consumables 100, awards 90, small produce 64), so
the slot and award images keep a fixed box (nine-sliced without borders) into which the code's
picture is stretched."""

import math

from styles import HEADING, INK, LIGHT, UI, button, close_button, digits, frame, holder, \
    image, layout, root, text, title_holder, widget

PATH = "studio/UI/GameDailLayer/GameDailLayer.json"

# Low enough that the HUD's coins and diamonds stay in sight above the frame.
SIZE = (1040, 540)
FRAME_CENTRE = (568, 298)
WHEEL_CENTRE = (650, 250)  # in the frame
WHEEL_SCALE = 0.9
WHEEL_SIZE = 460
SLOT_RADIUS = 150
SLOT_BOX = (100, 100)
SLOT_SCALE = 0.62
RULES_SIZE = (300, 380)
RESULT_SIZE = (380, 370)
RULES = ["每次轉動消耗 5 顆鑽石", "指針停在哪一格", "就得到那一格的獎品", "金幣與鑽石立即入帳", "種子、收成與肥料", "會放進倉庫"]


def fixed_image(name, picture, position, box, scale=None, rotation=None, children=None):
    """An image view that keeps `box` whatever picture the code loads into it."""
    return widget("ImageView", name, position=position, size=box, capInsets=(0, 0, 0, 0), scale=scale,
                  rotation=rotation, picture=picture, children=children)


def slot(n):
    angle = 36 * n
    half = WHEEL_SIZE / 2
    centre = (half + SLOT_RADIUS * math.sin(math.radians(angle)), half + SLOT_RADIUS * math.cos(math.radians(angle)))
    return fixed_image(f"Image_{n}", "picture/elements/1_1.png", centre, SLOT_BOX, scale=SLOT_SCALE,
                       rotation=angle % 360, children=[amount_digits((SLOT_BOX[0] / 2, SLOT_BOX[1] + 12))])


def amount_digits(position):
    """The slot's amount on the rim side of its picture, at a readable size despite the slot's scale."""
    out = digits("AtlasLabel_num", "0", position)
    out["scale"] = round(1.1 / SLOT_SCALE, 3)
    return out


def wheel():
    """The glow, the wheel, its pointer and the spin button, scaled together about the wheel's centre."""
    return holder("Panel_wheel", WHEEL_CENTRE, children=[
        image("Image_back", UI + "glow_rays.png", (0, 0)),
        image("Image_dail", UI + "dial_wheel.png", (0, 0), children=[slot(n) for n in range(1, 11)]),
        image(None, UI + "dial_pointer.png", (0, WHEEL_SIZE / 2 + 35)),
        widget("Button", "Button_dail", position=(0, 0),
               pictures={"normal": UI + "dial_button.png", "pressed": UI + "dial_button_pressed.png",
                         "disabled": UI + "dial_button_disabled.png"}),
    ], scale=WHEEL_SCALE)


def rules_board():
    width, height = RULES_SIZE
    lines = [text(None, line, (width / 2, height - 110 - 38 * i), size=22, colour=INK) for i, line in enumerate(RULES)]
    return frame("Panel_rules", RULES_SIZE, position=(200, SIZE[1] / 2), style="paper", children=[
        title_holder(None, (width / 2, height - 42), size=(230, 56)),
        text(None, "幸運轉盤", (width / 2, height - 42), size=32, colour=LIGHT),
        *lines,
    ])


def result_card():
    width, height = RESULT_SIZE
    centre = SLOT_BOX[0] / 2
    award = fixed_image("Image_award", "picture/award/money.png", (width / 2, 204), SLOT_BOX, scale=1.1, children=[
        text(None, "×", (centre - 2, -6), size=26, colour=INK, anchor=(1, 0.5)),
        digits("AtlasLabel_num", "0", (centre + 2, -6), anchor=(0, 0.5)),
        text("itemName", "", (SLOT_BOX[0] / 2, -34), size=22, colour=INK),
    ])
    return frame("Panel_get", RESULT_SIZE, position=WHEEL_CENTRE, style="medium", visible=False, touch=True,
                 children=[
                     text(None, "恭喜獲得", (width / 2, height - 58), size=30, colour=HEADING),
                     award,
                     button("Button_back", "返回", (width / 2 - 85, 64), colour="orange", size="small"),
                     button("Button_dailAgain", "再抽一次", (width / 2 + 85, 64), size="small", font_size=22),
                 ])


def build():
    return layout(root([frame("Panel_dial", SIZE, position=FRAME_CENTRE, children=[
        rules_board(),
        wheel(),
        close_button(SIZE),
        result_card(),
    ])]))
