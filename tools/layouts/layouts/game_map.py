"""The map panel: the whole farm map in small, drawn from the farm scene's own pictures and places
(the background, the seventeen buildings and the fifteen fields), with name tags on the places a
player goes to and a line on how to move around the farm."""

from styles import INK, LIGHT, UI, close_button, frame, image, layout, paper_inset, root, text, title_banner, widget
from .farm_scene import BUILDINGS, FARM, FIELD_COLUMNS, FIELD_ROWS, MAP_SIZE

PATH = "studio/UI/GameMap/GameMap.json"

SIZE = (860, 560)
SCALE = 0.32
MAP_POSITION = (67, 72)
# Building tag: its name tag on the map.
NAMES = {1: "倉庫", 5: "加工廠", 6: "零食王", 7: "甜心烘焙", 8: "咖啡小站", 13: "研究所", 14: "好味超市",
         17: "幸運轉盤"}
FIELDS_NAME_POINT = (1136, 534)  # the tag lands on the middle row of fields


def scaled(point):
    return (point[0] * SCALE, point[1] * SCALE)


def name_tag(name, point):
    x, y = scaled(point)
    return image(None, UI + "title_small.png", (x, y + 34), scale=0.46,
                 children=[text(None, name, (85, 26), size=30, colour=LIGHT)])


def minimap():
    width, height = scaled(MAP_SIZE)
    buildings = sorted(BUILDINGS.items(), key=lambda item: (-item[1][1][1], item[0]))
    fields = [(x, y) for y in FIELD_ROWS for x in FIELD_COLUMNS]
    return widget("Panel", "Panel_map", position=MAP_POSITION, size=(width, height),
                  backgroundImage=FARM + "background.png", clipping=True, children=[
                      *[image(None, FARM + f"build_{tag}.png", scaled(point), scale=SCALE)
                        for tag, (_, point) in buildings],
                      *[image(None, FARM + "field.png", scaled(point), scale=SCALE) for point in fields],
                      *[name_tag(name, BUILDINGS[tag][1]) for tag, name in NAMES.items()],
                      name_tag("農田", FIELDS_NAME_POINT),
                  ])


def build():
    width, height = SIZE
    map_width, map_height = scaled(MAP_SIZE)
    return layout(root([frame("Panel_gameMap", SIZE, children=[
        title_banner("農場地圖", (width / 2, height - 5)),
        paper_inset((MAP_POSITION[0] - 8, MAP_POSITION[1] - 8), (map_width + 16, map_height + 16)),
        minimap(),
        text(None, "在農場上拖動畫面就能走到各處，點擊建築物即可進入。", (width / 2, 40), size=22, colour=INK),
        close_button(SIZE),
    ])]), animated="Panel_gameMap")
