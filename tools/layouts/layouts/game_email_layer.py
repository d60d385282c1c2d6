"""One row of the message panel's list, 640 x 120: the tick box in the first 60 units (the code flips
it; it takes no touch, nor does the row, so the list gets every touch), the item picture, the sender,
the first line of the message, its validity and the read stamp."""

from styles import HEADING, INK, INK_SOFT, UI, display_field, image, layout, widget

PATH = "studio/UI/GameEmailLayer/GameEmailLayer.json"

SIZE = (640, 120)
EMAIL = "studio/UI/GameEmailLayer/farm/email/"
TEXT_X = 160
LEFT = (0, 0.5)


def build():
    width, height = SIZE
    return layout(widget("Panel", "Panel_row", position=(0, 0), size=SIZE, children=[
        image(None, UI + "list_row.png", (width / 2, height / 2), size=(width - 8, height - 8), border=12),
        widget("CheckBox", "CheckBox_email", position=(32, height / 2), touchEnabled=False,
               pictures={"background": EMAIL + "can12.png", "backgroundPressed": EMAIL + "can12.png",
                         "tick": EMAIL + "gou.png"}),
        image("Image_head", "picture/exchangeItems/1_24.png", (105, height / 2)),
        display_field("email_sender", (TEXT_X, 90), None, size=22, colour=HEADING, anchor=LEFT),
        display_field("email_content", (TEXT_X, 58), None, size=20, colour=INK, anchor=LEFT),
        display_field("valid", (TEXT_X, 28), None, size=16, colour=INK_SOFT, anchor=LEFT),
        image("Image_state", EMAIL + "read.png", (width - 48, 88)),
    ]))
