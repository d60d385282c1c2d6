"""The HUD over the farm: the player's avatar, name, level and experience at the top left; coins,
diamonds and plant essence at the top right with the promotion-code gift under them; the bottom menu
of nine buttons on a stone strip with its fold toggle and the mail badge; and the seed pane, hidden
until an empty plot is tapped, whose horizontal list the code fills with seed cards (180 x 250 at
y 138, 200 apart).

Nothing but the buttons, the toggle and the open seed pane takes touches: the farm below gets the rest."""

from styles import DESIGN_SIZE, HEADING, UI, bar, close_button, digits, display_field, frame, holder, image, \
    layout, root, scroll_view, slider, text, widget

PATH = "studio/UI/GameLayer/GameLayer.json"

# Top right: value plates of coins, diamonds and essence, left to right.
PLATE_Y = 604
PLATE_XS = (631, 831, 1031)

# Bottom menu: button name and picture stem, left to right.
MENU = [("Button_zhuanhua", "zhuanhua"), ("Button_renwu", "renwu"), ("Button_shangdian", "shangdian"),
        ("Button_cangku", "cangku"), ("Button_youdian", "youdian"), ("Button_zhiwu", "zhiwu"),
        ("Button_tianqi", "tianqi"), ("Button_tujian", "tujian"), ("Button_pengyou", "pengyou")]
MENU_Y = 64
MENU_CENTRE_X = 525
MENU_SPACING = 100

CROP_PANE_SIZE = (980, 370)
CROP_VIEW_SIZE = (920, 276)


def picture_button(name, stem, position):
    return widget("Button", name, position=position,
                  pictures={"normal": f"{UI}{stem}.png", "pressed": f"{UI}{stem}_pressed.png"})


def player():
    """Avatar with its frame, the level star on its corner, the name plate and the experience bar."""
    return [
        widget("Button", "Button_user", position=(62, 578), pictures={"normal": UI + "avatar_1.png"}),
        image(None, UI + "avatar_frame.png", (62, 578)),
        image(None, UI + "hud_nameplate.png", (232, 604)),
        text("Label_name", "", (232, 604), size=24),
        bar("ProgressBar_experience", (242, 560)),
        widget("TextAtlas", "AtlasLabel_experience", position=(248, 560), scale=0.75, text="0 / 0",
               atlas={"picture": UI + "digits_white.png", "cellWidth": 16, "cellHeight": 26, "firstChar": " "}),
        image(None, UI + "icon_level.png", (112, 550)),
        digits("AtlasLabel_level", "1", (112, 548), style="white"),
    ]


def value_plate(x, icon, value_name, add_name=None):
    """A value on a plate: its icon at the left end, the number, and the (hidden) add button."""
    out = [
        image(None, UI + "hud_plate.png", (x, PLATE_Y)),
        image(None, UI + icon, (x - 84, PLATE_Y)),
        digits(value_name, "0", (x + 6, PLATE_Y), style="white"),
    ]
    if add_name:
        out.append(widget("Button", add_name, position=(x + 78, PLATE_Y), pictures={"normal": UI + "btn_add_small.png"}))
    return out


def wallet():
    coins, diamonds, essence = PLATE_XS
    return [
        *value_plate(coins, "icon_coin.png", "AtlasLabel_coinNum", "Button_coinAdd"),
        *value_plate(diamonds, "icon_diamond.png", "AtlasLabel_diamondNum", "Button_diamondAdd"),
        *value_plate(essence, "icon_essence.png", "AtlasLabel_essenceNum"),
        picture_button("ButtonPromotion", "btn_promotion", (1086, 528)),
        image("Image_alr_4", UI + "badge_new.png", (1112, 556)),
    ]


def bottom_menu():
    buttons = [picture_button(name, "menu_" + stem, (MENU_CENTRE_X + (i - 4) * MENU_SPACING, MENU_Y))
               for i, (name, stem) in enumerate(MENU)]
    mail_x = buttons[[name for name, _ in MENU].index("Button_youdian")]["position"][0]
    return [
        holder("Panel_bottomMenu", (0, 0), (DESIGN_SIZE[0], 130), children=[
            image("Image_stoneBack7", UI + "menu_back.png", (MENU_CENTRE_X, 62)),
            *buttons,
            image("emailAlert", UI + "badge_mail.png", (mail_x + 30, MENU_Y + 36)),
        ]),
        widget("CheckBox", "CheckBox_buttonMenu", position=(1084, 62), selected=True,
               pictures={"background": UI + "menu_toggle.png", "tick": UI + "menu_toggle_on.png"}),
    ]


def crop_pane():
    width, height = CROP_PANE_SIZE
    return frame("Panel_crop", CROP_PANE_SIZE, position=(DESIGN_SIZE[0] / 2 - 21, 193), style="medium", touch=True,
                 visible=False, children=[
                     display_field("title", (width / 2, height - 36), (420, 40), value="選擇要種下的種子", size=28,
                                   align="center", colour=HEADING),
                     scroll_view("scrollviewPlant", (30, 28), CROP_VIEW_SIZE, direction="horizontal"),
                     close_button(CROP_PANE_SIZE),
                 ])


def zoom_slider():
    """The farm's zoom, hidden: the code keeps the farm at its own scale."""
    out = slider("scaleSlider", (DESIGN_SIZE[0] / 2, 500), percent=0, width=240)
    out["visible"] = False
    return out


def build():
    return layout(root([
        *player(),
        zoom_slider(),
        *wallet(),
        *bottom_menu(),
        crop_pane(),
    ]))
