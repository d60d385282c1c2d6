"""The farm map (a scene file, docs/scene-format.md): the 2272 x 1280 background, the seventeen
buildings under the child tagged 100 and the fifteen fields under the child tagged 0, each object
carrying the component the farm field asks for ("build", "land"). Object positions are map points
(y up); the code puts the map at (-568, -320), so the view starts on x 568-1704, y 320-960.

Buildings come first and are listed from the back of the map to the front, so that a nearer picture
is drawn over a farther one; the fields come last, so that crops on the far row of plots stand in
front of the buildings behind the field yard."""

PATH = "studio/Scene/publish/FarmScene.json"

MAP_SIZE = (2272, 1280)
FARM = "picture/farm/"

FIELD_COLUMNS = (836, 986, 1136, 1286, 1436)
FIELD_ROWS = (735, 640, 545)  # far row first: tags 1..5, 6..10, 11..15

# Tag: (name, map point). Tags 1, 5, 13 and 17 open the warehouse, factory, research and dial; 6, 7, 8
# and 14 are the shops of partner companies 6, 1, 3 and 4; the others are decoration.
BUILDINGS = {
    1: ("Build_warehouse", (600, 680)),
    2: ("Build_windmill", (300, 930)),
    3: ("Build_farmhouse", (880, 940)),
    4: ("Build_well", (500, 470)),
    5: ("Build_factory", (1690, 680)),
    6: ("Build_snackShop", (700, 250)),
    7: ("Build_bakery", (960, 250)),
    8: ("Build_cafe", (1220, 250)),
    9: ("Build_appleTree", (170, 640)),
    10: ("Build_pineGrove", (2070, 960)),
    11: ("Build_haystacks", (1930, 520)),
    12: ("Build_fence", (1440, 935)),
    13: ("Build_research", (1170, 930)),
    14: ("Build_supermarket", (1480, 250)),
    15: ("Build_scarecrow", (1300, 400)),
    16: ("Build_doghouse", (1930, 760)),
    17: ("Build_dial", (1680, 440)),
}


# What moves on a building's picture, in the picture's own points (y up): the farm field animates the
# named nodes (the windmill's sails turn about the hub).
BUILDING_PARTS = {
    2: [{"name": "Sails_windmill", "position": [100, 160], "picture": FARM + "windmill_sails.png"}],
}


def map_object(tag, name, position, component, picture, parts=None):
    display = {"picture": picture}
    if parts:
        display["children"] = parts
    return {"tag": tag, "name": name, "position": list(position),
            "components": [{"name": component, "display": display}]}


def buildings():
    back_to_front = sorted(BUILDINGS.items(), key=lambda item: (-item[1][1][1], item[0]))
    return [map_object(tag, name, point, "build", f"{FARM}build_{tag}.png", BUILDING_PARTS.get(tag))
            for tag, (name, point) in back_to_front]


def fields():
    points = [(x, y) for y in FIELD_ROWS for x in FIELD_COLUMNS]
    return [map_object(tag, f"Field_{tag}", point, "land", FARM + "field.png") for tag, point in enumerate(points, 1)]


def build():
    return {"format": "farm-scene", "version": 1, "root": {
        "name": "FarmScene", "size": list(MAP_SIZE), "anchor": [0, 0], "picture": FARM + "background.png",
        "children": [
            {"tag": 100, "name": "buildings", "children": buildings()},
            {"tag": 0, "name": "fields", "children": fields()},
        ],
    }}
