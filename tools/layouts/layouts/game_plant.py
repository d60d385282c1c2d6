"""The plant panel: how a crop grows, as four pictures from seed to ripe crop with arrows between
them, two lines on planting, harvesting and pests, and the button to the greenhouse."""

from styles import HEADING, INK, UI, button, close_button, frame, image, layout, paper_inset, root, text, title_banner

PATH = "studio/UI/GamePlant/GamePlant.json"

SIZE = (820, 502)
CROP = "picture/crop/"
STAGES = [("seed.png", "播種", 1.0), ("sapl_2.png", "幼苗", 0.75), ("grow_2.png", "成長", 0.75),
          ("manure_2.png", "成熟", 0.75)]
SPACING = 180
STAGE_Y = 292


def stages():
    out = []
    first_x = SIZE[0] / 2 - SPACING * (len(STAGES) - 1) / 2
    for i, (picture, name, scale) in enumerate(STAGES):
        x = first_x + SPACING * i
        out += [image(None, CROP + picture, (x, STAGE_Y + 20), scale=scale),
                text(None, name, (x, STAGE_Y - 70), size=26, colour=HEADING)]
        if i:
            out.append(image(None, UI + "btn_arrow_right.png", (x - SPACING / 2, STAGE_Y + 10), scale=0.6))
    return out


def build():
    width, height = SIZE
    return layout(root([frame("Panel_plant", SIZE, children=[
        title_banner("作物生長", (width / 2, height - 5)),
        paper_inset((40, 182), (width - 80, 230)),
        *stages(),
        text(None, "點擊空地選擇種子和肥料，種下後作物會隨時間長大；", (width / 2, 158), size=22, colour=INK),
        text(None, "成熟後點擊作物就能收成，長了害蟲要記得除蟲。", (width / 2, 128), size=22, colour=INK),
        button("Button_greenHouse", "溫室", (width / 2, 72), colour="orange"),
        close_button(SIZE),
    ])]), animated="Panel_plant")
