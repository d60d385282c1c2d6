"""The greenhouse panel: the greenhouse on its paper, and a line saying it is being rebuilt."""

from styles import INK, INK_SOFT, UI, close_button, frame, image, layout, paper_inset, root, text, title_banner

PATH = "studio/UI/GreenHouseLayer/GreenHouseLayer.json"

# As large as the plant panel it opens over, which it covers.
SIZE = (840, 490)


def build():
    width, height = SIZE
    return layout(root([frame("Panel_greenHouse", SIZE, children=[
        title_banner("溫室", (width / 2, height - 5)),
        paper_inset((40, 130), (width - 80, 260)),
        image(None, UI + "greenhouse.png", (width / 2, 260)),
        text(None, "溫室正在整修中，", (width / 2, 94), size=26, colour=INK),
        text(None, "完工後會再通知大家，敬請期待！", (width / 2, 58), size=22, colour=INK_SOFT),
        close_button(SIZE),
    ])]), animated="Panel_greenHouse")
