"""The greenhouse panel: the greenhouse on its paper, and a line saying it is being rebuilt."""

from styles import INK, INK_SOFT, UI, close_button, frame, image, layout, root, text, title_banner, widget, FRAMES

PATH = "studio/UI/GreenHouseLayer/GreenHouseLayer.json"

# As large as the plant panel it opens over, which it covers.
SIZE = (840, 490)


def build():
    width, height = SIZE
    paper, border = FRAMES["paper"]
    return layout(root([frame("Panel_greenHouse", SIZE, children=[
        title_banner("溫室", (width / 2, height - 5)),
        widget("Panel", None, position=(40, 130), size=(width - 80, 260), backgroundImage=paper,
               capInsets=(border,) * 4),
        image(None, UI + "greenhouse.png", (width / 2, 260)),
        text(None, "溫室正在整修中，", (width / 2, 94), size=26, colour=INK),
        text(None, "完工後會再通知大家，敬請期待！", (width / 2, 58), size=22, colour=INK_SOFT),
        close_button(SIZE),
    ])]), animated="Panel_greenHouse")
