"""The weather panel: the six kinds of sky the farm can have, each with its symbol and name, a line
on how the weather comes and goes, and the button that opens the weather notes."""

from styles import HEADING, INK, INK_SOFT, UI, button, close_button, frame, image, layout, paper_inset, root, text, \
    title_banner

PATH = "studio/UI/GameWeather/GameWeather.json"

SIZE = (780, 462)
KINDS = [("sunny", "晴天"), ("cloudy", "多雲"), ("rain", "小雨"), ("storm", "暴雨"), ("hot", "高溫"), ("cold", "寒流")]
SPACING = 116


def build():
    width, height = SIZE
    first_x = width / 2 - SPACING * (len(KINDS) - 1) / 2
    symbols = []
    for i, (stem, name) in enumerate(KINDS):
        x = first_x + SPACING * i
        symbols += [image(None, f"{UI}weather_{stem}.png", (x, 282)), text(None, name, (x, 214), size=24, colour=HEADING)]
    return layout(root([frame("Panel_weather", SIZE, children=[
        title_banner("農場天氣", (width / 2, height - 5)),
        paper_inset((40, 182), (width - 80, 180)),
        *symbols,
        text(None, "天空會隨時間變化，下雨、颳風或出大太陽，", (width / 2, 158), size=22, colour=INK),
        text(None, "過一陣子又會放晴。", (width / 2, 128), size=22, colour=INK_SOFT),
        button("Button_weatherDetail", "天氣說明", (width / 2, 72)),
        close_button(SIZE),
    ])]), animated="Panel_weather")
