"""The crop information panel: the harvest product's picture on the left, its name on the plaque
"Image_tittle" (the code writes it at (85, 26), the plaque's centre), and "Panel_content", on which
the code writes the time left (centred at (150, 220)) and the description (hanging from (150, 165),
230 wide)."""

from styles import UI, close_button, frame, image, layout, root

PATH = "studio/UI/CropLayer/CropLayer.json"

SIZE = (560, 360)
PLAQUE_SIZE = (170, 52)
CONTENT_SIZE = (300, 250)
PICTURE_CENTRE = (125, 165)


def build():
    return layout(root([frame("Panel_cropInfo", SIZE, style="medium", children=[
        frame("Panel_picture", (180, 180), position=PICTURE_CENTRE, style="paper", children=[
            image("Image_crop", "picture/elements/2_1.png", (90, 90)),
        ]),
        frame("Panel_content", CONTENT_SIZE, position=(385, 165), style="paper"),
        image("Image_tittle", UI + "title_plaque.png", (SIZE[0] / 2, SIZE[1] - 36), size=PLAQUE_SIZE, border=16),
        close_button(SIZE),
    ])]), animated="Panel_cropInfo")
