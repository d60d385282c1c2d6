"""The pest panel: the pest on the crop as it is now ("Image_nowState", the code loads the picture
of its level) and the two sprays, strong and ordinary, each with its use button. "Button_back" closes
it; the panel has no dim layer and plays no UI action."""

from styles import button, frame, icon_button, image, layout, root, text, title_banner

PATH = "studio/UI/DeleteBugLayer/DeleteBugLayer.json"

SIZE = (640, 380)
SPRAYS_CENTRE_X = 440
SPRAY_SPACING = 180


def spray(name, caption, picture, x, colour):
    return [
        image(None, picture, (x, 225)),
        text(None, caption, (x, 160), size=22),
        button(name, "使用", (x, 100), colour=colour, size="small"),
    ]


def build():
    left_x, right_x = SPRAYS_CENTRE_X - SPRAY_SPACING / 2, SPRAYS_CENTRE_X + SPRAY_SPACING / 2
    return layout(root([frame("Panel_deleteBug", SIZE, style="medium", children=[
        title_banner("除蟲", (SIZE[0] / 2, SIZE[1] - 5)),
        frame("Panel_pest", (200, 200), position=(140, 170), style="paper", children=[
            image("Image_nowState", "picture/bugs/lowWorm.png", (100, 110)),
            text(None, "作物長蟲了！", (100, 28), size=22),
        ]),
        text(None, "選一種殺蟲劑除蟲", (SPRAYS_CENTRE_X, 290), size=22),
        *spray("Button_use_high", "強效殺蟲劑", "picture/elements/5_5.png", left_x, "orange"),
        *spray("Button_use_low", "普通殺蟲劑", "picture/elements/5_4.png", right_x, "green"),
        icon_button("Button_back", "btn_close", (SIZE[0] - 30, SIZE[1] - 30)),
    ])]))
