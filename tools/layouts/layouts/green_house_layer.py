"""The greenhouse panel: the greenhouse on its paper, and a line saying it is being rebuilt."""

from styles import INK, INK_SOFT, UI, close_button, frame, image, layout, root, text, title_banner, widget, FRAMES

PATH = "studio/UI/GreenHouseLayer/GreenHouseLayer.json"

SIZE = (620, 440)


def build():
    width, height = SIZE
    paper, border = FRAMES["paper"]
    return layout(root([frame("Panel_greenHouse", SIZE, children=[
        title_banner("溫室", (width / 2, height - 5)),
        widget("Panel", None, position=(40, 110), size=(width - 80, 230), backgroundImage=paper,
               capInsets=(border,) * 4),
        image(None, UI + "greenhouse.png", (width / 2, 225)),
        text(None, "溫室正在整修中，", (width / 2, 78), size=24, colour=INK),
        text(None, "完工後會再通知大家，敬請期待！", (width / 2, 46), size=22, colour=INK_SOFT),
        close_button(SIZE),
    ])]), animated="Panel_greenHouse")
