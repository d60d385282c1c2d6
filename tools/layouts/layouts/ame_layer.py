"""The partner exchange of one company: the company's name on the plaque (written by the code), the
item list on the left (the code puts a 380 x 260 scroll view of 370 x 84 rows at the origin of
"Panel_Ame" and the tab box at (60, 35) of "tabHolder"), the chosen item on the right with its discount
line, description, first cost line and the exchange button, the player's plant essence, the company's
logo (opens the partner's information) and the exchange tutorial. Also the tree of the snack shop."""

from styles import (FRAMES, HEADING, INK, INK_SOFT, UI, button, close_button, digits, display_field, frame, holder,
                    image, layout, root, slider, text, title_holder, widget)

PATH = "studio/UI/AmeLayer/AmeLayer.json"

SIZE = (940, 560)
LIST_POSITION = (40, 120)
LIST_SIZE = (380, 260)
DETAIL_POSITION = (450, 120)
DETAIL_SIZE = (450, 330)
LEFT = (0, 0.5)


def item_list():
    picture, border = FRAMES["sunken"]
    x, y = LIST_POSITION
    return [
        holder("tabHolder", (x, y + LIST_SIZE[1] - 5)),
        widget("Panel", "Panel_Ame", position=LIST_POSITION, size=LIST_SIZE, backgroundImage=picture,
               capInsets=(border, border, border, border)),
        slider("ame_slider", (x + LIST_SIZE[0] / 2, y - 22), width=LIST_SIZE[0] - 40),
    ]


def essence(x, y):
    return [
        image(None, UI + "icon_essence.png", (x + 24, y)),
        text(None, "植物精華", (x + 54, y), size=22, colour=HEADING, anchor=LEFT),
        digits("Text_Ame_Point", "0", (x + 150, y), style="gold", anchor=LEFT),
        holder("AmePt", (x, y)),
    ]


def detail():
    picture, border = FRAMES["paper"]
    width, height = DETAIL_SIZE
    centre_x = width / 2
    return widget("Panel", "Panel_detail", position=DETAIL_POSITION, size=DETAIL_SIZE, backgroundImage=picture,
                  capInsets=(border, border, border, border), children=[
                      display_field("ame_product_discount_description", (centre_x, 285), (410, 0), size=26,
                                    align="center", colour="#CA0202"),
                      display_field("ame_product_description", (centre_x, 225), (410, 0), size=20, align="center"),
                      image(None, UI + "scroll_bg.png", (100, 135), size=(120, 110), border=14),
                      image("criteria", "picture/elements/1_1.png", (100, 135)),
                      display_field("criteriaNumDes", (180, 160), None, size=22, colour=HEADING, anchor=LEFT),
                      display_field("exchangCriteriaNum", (180, 115), None, size=28, anchor=LEFT),
                      button("button_exchange", "兌換", (centre_x, 42)),
                  ])


def build():
    width, height = SIZE
    logo_y = 62
    return layout(root([frame("Panel_ameFrame", SIZE, children=[
        close_button(SIZE),
        title_holder("titleHolder", (width / 2, height - 30)),
        *item_list(),
        *essence(LIST_POSITION[0], 62),
        detail(),
        text(None, "點選左邊的優惠券，看看兌換條件", (DETAIL_POSITION[0] + DETAIL_SIZE[0] / 2, 470), size=18,
             colour=INK_SOFT),
        widget("Button", "externalButton", position=(DETAIL_POSITION[0] + 110, logo_y),
               pictures={"normal": "picture/logo/1.png"}),
        button("tutorial", "兌換教學", (DETAIL_POSITION[0] + DETAIL_SIZE[0] - 100, logo_y), colour="orange",
               size="small"),
    ])]), animated="Panel_ameFrame")
