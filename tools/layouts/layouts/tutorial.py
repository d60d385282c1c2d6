"""The tutorial pages: the plaque the code writes the title on (at (150, 20)), the page picture
(700 x 420), the arrows that turn the pages and the confirm button shown on the last page."""

from styles import UI, button, frame, holder, icon_button, image, layout, root

PATH = "studio/UI/Tutorial/Tutorial.json"

SIZE = (860, 580)
PAGE_CENTRE = (430, 300)


def build():
    width, height = SIZE
    return layout(root([frame("Panel_tutorial", SIZE, children=[
        # The code centres the title at (150, 20) of the holder: the plaque is centred on that point.
        image(None, UI + "title_plaque.png", (width / 2, height - 28), size=(300, 56), border=16),
        holder("titleHolder", (width / 2 - 150, height - 28 - 20), size=(300, 40)),
        image("tutorialImg", "picture/tutorial/0_1.png", PAGE_CENTRE),
        icon_button("Button_Left", "btn_arrow_left", (38, PAGE_CENTRE[1])),
        icon_button("Button_Right", "btn_arrow_right", (width - 38, PAGE_CENTRE[1])),
        button("Button_confirm", "確認", (width / 2, 62), size="small"),
    ])]), animated="Panel_tutorial")
