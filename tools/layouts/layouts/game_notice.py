"""The notice panel, shared by the game notice, the partner information and the terms of service: a
wood frame with a plaque on which the code writes the title, a close button, an alert line and the
scroll view "NoticePanel" that the code fills (announcement cards 560 wide, partner texts 585 wide,
terms paragraphs 625 wide)."""

from styles import close_button, frame, layout, root, scroll_view, text, title_holder

PATH = "studio/UI/GameNotice/GameNotice.json"

SIZE = (760, 540)
VIEW_POSITION = (40, 40)
VIEW_SIZE = (680, 400)


def build():
    centre_x = SIZE[0] / 2
    return layout(root([frame("Panel_notice", SIZE, children=[
        scroll_view("NoticePanel", VIEW_POSITION, VIEW_SIZE),
        text("Label_Alert", "", (centre_x, VIEW_POSITION[1] + VIEW_SIZE[1] + 16), size=18),
        title_holder("titleHolder", (centre_x, SIZE[1] - 30)),
        close_button(SIZE, name="ButtonClose"),
    ])]), animated="Panel_notice")
