"""The reclaim confirmation: what reclaiming a plot costs, and the button that reclaims it. The code
writes the plot's price into "AtlasLabel_price"; the panel plays no UI action."""

from styles import UI, button, close_button, digits, frame, image, layout, root, text, title_banner

PATH = "studio/UI/SoilLockLayer/SoilLockLayer.json"

SIZE = (500, 344)


def build():
    centre_x = SIZE[0] / 2
    return layout(root([frame("Panel_soilLock", SIZE, style="small", children=[
        title_banner("開墾土地", (centre_x, SIZE[1] - 5)),
        image(None, "picture/soil/lockSoil.png", (110, 179)),
        text(None, "開墾這塊荒地，\n就能播種了！", (320, 214), size=24, align="center"),
        image(None, UI + "icon_coin.png", (270, 149)),
        digits("AtlasLabel_price", "0", (300, 149), style="gold", anchor=(0, 0.5)),
        button("Button_sure", "開墾", (centre_x, 69)),
        close_button(SIZE),
    ])]))
