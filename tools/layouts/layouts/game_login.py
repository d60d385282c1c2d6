"""The start screen: the farm title (background, logo, and the image widgets whose places the title
animation sprites take), the version text, and four panels that the code shows one at a time, all
hidden at first: start buttons, account login, registration, and the loading bar.

The growing tree of the title animation covers the right of the screen (from x 810 up to y 360), so
the buttons and panels stay left of it, below the logo."""

from styles import (CENTRE, DESIGN_SIZE, HEADING, INK, INK_SOFT, LIGHT, bar, button, field, frame, holder, image,
                    layout, root, text)

PATH = "studio/UI/GameLogin/GameLogin.json"

ANIMATION = "picture/animation/"

# Image widget, first frame of its loop, centre on the screen. The code hides each widget and puts an
# animated sprite at its place (in the widget's parent), so their draw order is the code's z-orders.
TITLE_IMAGES = [
    ("Image_tree_back", "shuback/shul", (170, 330)),
    ("Image_tree_pro", "shupro/shur", (300, 250)),
    ("Image_famer", "ren/ren", (455, 170)),
    ("Image_grassOne", "caol/caol", (110, 55)),
    ("Image_grassTwo", "caor/caor", (1030, 55)),
    ("Image_shine", "guang/guang", (568, 470)),
    ("Image_flower", "hua/hua", (760, 90)),
    ("Image_mushroom", "mogu/mogu", (230, 70)),
]

BUTTONS_X = 645
ACCOUNT_SIZE = (460, 310)
REGISTER_SIZE = (460, 360)
LOAD_BOARD_SIZE = (640, 120)
LOAD_BOARD_X = 540
FIELD_WIDTH = 290
LABEL_X = 40


def scenery():
    """The title images, in a holder of their own so that every sprite the code adds stays below the
    logo and the panels."""
    return holder("Panel_title", (0, 0), DESIGN_SIZE, children=[
        image(name, f"{ANIMATION}{frames}0001.png", centre) for name, frames, centre in TITLE_IMAGES
    ])


def labelled_field(label, name, y, field_x, placeholder, password=None):
    return [
        text(None, label, (LABEL_X, y), size=24, colour=INK, anchor=(0, 0.5)),
        field(name, (field_x, y), width=FIELD_WIDTH, placeholder=placeholder, password=password, max_length=20),
    ]


def start_panel():
    return holder("Panel_StartLayer", (0, 0), DESIGN_SIZE, visible=False, children=[
        button("Button_Register", "快速註冊", (BUTTONS_X, 270)),
        button("Button_UserLogin", "帳號登入", (BUTTONS_X, 190), colour="orange"),
    ])


def account_panel():
    width, height = ACCOUNT_SIZE
    field_x = width - 40 - FIELD_WIDTH / 2
    return frame("Panel_AcountLayer", ACCOUNT_SIZE, position=(CENTRE[0], 185), style="medium", visible=False,
                 children=[
                     text(None, "帳號登入", (width / 2, height - 58), size=28, colour=HEADING),
                     *labelled_field("帳號", "TextField_Acount", 200, field_x, "請輸入帳號"),
                     *labelled_field("密碼", "TextField_Password", 135, field_x, "請輸入密碼", password=True),
                     button("Button_back", "返回", (width / 2 - 100, 64), colour="orange", size="small"),
                     button("Button_Login", "登入", (width / 2 + 100, 64), size="small"),
                 ])


def register_panel():
    width, height = REGISTER_SIZE
    field_x = width - 30 - FIELD_WIDTH / 2
    return frame("Panel_RegisterLayer", REGISTER_SIZE, position=(CENTRE[0], 195), style="medium", visible=False,
                 children=[
                     text(None, "註冊帳號", (width / 2, height - 58), size=28, colour=HEADING),
                     *labelled_field("帳號", "TextField_register_acount", 252, field_x, "請輸入帳號"),
                     *labelled_field("密碼", "TextField_register_password", 190, field_x, "請輸入密碼",
                                     password=True),
                     *labelled_field("確認密碼", "TextField_register_confirmPassword", 128, field_x,
                                     "請再輸入一次", password=True),
                     button("Button_register_back", "返回", (width / 2 - 100, 66), colour="orange", size="small"),
                     button("Button_register_sure", "確定", (width / 2 + 100, 66), size="small"),
                 ])


def load_panel():
    """The loading bar on a wood board, so that it reads over the title; left of the growing tree."""
    width, height = LOAD_BOARD_SIZE
    return holder("Panel_LoadLayer", (0, 0), DESIGN_SIZE, visible=False, children=[
        frame("Panel_loadBoard", LOAD_BOARD_SIZE, position=(LOAD_BOARD_X, 78), style="board", children=[
            text(None, "正在整理你的農場，請稍候……", (width / 2, height - 34), size=26, colour=LIGHT),
            bar("ProgressBar_load", (width / 2, 34), style="load"),
        ]),
    ])


def build():
    return layout(root([
        image("Image_background", "picture/start/background.png", CENTRE),
        scenery(),
        image("Image_logo", "picture/start/logo.png", (CENTRE[0], 470)),
        text("gameVersion", "", (14, 626), size=18, colour=INK_SOFT, anchor=(0, 1)),
        start_panel(),
        account_panel(),
        register_panel(),
        load_panel(),
    ]))
