"""The notice panel, shared by the game notice, the partner information and the terms of service: a
wood frame with a plaque on which the code writes the title, a close button, an alert line and the
scroll view "NoticePanel" that the code fills (announcement cards 560 wide, partner texts 585 wide,
terms paragraphs 625 wide)."""

from styles import UI, close_button, frame, holder, image, layout, root, scroll_view, text

PATH = "studio/UI/GameNotice/GameNotice.json"

SIZE = (760, 540)
VIEW_POSITION = (40, 40)
VIEW_SIZE = (680, 400)


# The code writes the title at (125, 25) of "titleHolder" in a 40-point face, taller than the holder,
# so the plaque behind it is a picture of its own, centred on that point and tall enough for the text.
HOLDER_SIZE = (250, 50)
TITLE_POINT = (125, 25)


def title_plate(centre):
    holder_position = (centre[0] - TITLE_POINT[0], centre[1] - TITLE_POINT[1])
    return [image(None, UI + "title_plaque.png", centre, size=(300, 70), border=16),
            holder("titleHolder", holder_position, HOLDER_SIZE)]


def build():
    centre_x = SIZE[0] / 2
    return layout(root([frame("Panel_notice", SIZE, children=[
        scroll_view("NoticePanel", VIEW_POSITION, VIEW_SIZE),
        text("Label_Alert", "", (centre_x, VIEW_POSITION[1] + VIEW_SIZE[1] + 16), size=18),
        *title_plate((centre_x, SIZE[1] - 30)),
        close_button(SIZE, name="ButtonClose"),
    ])]), animated="Panel_notice")
