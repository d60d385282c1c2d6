"""The weather notes: one row for each weather the farm shows, its symbol, its name and what the
player sees when it comes."""

from styles import HEADING, INK, UI, close_button, frame, image, layout, list_row, root, text, title_banner

PATH = "studio/UI/WeatherDetailLayer/WeatherDetailLayer.json"

SIZE = (800, 540)
ROW_SIZE = (700, 76)
NOTES = [
    ("rain", "小雨", "細細的雨絲從雲裡落下，田裡一片清新。"),
    ("storm", "暴雨", "烏雲密布、雷電交加，大雨傾盆而下。"),
    ("cloudy", "多雲", "大片白雲慢慢飄過農場的上空。"),
    ("hot", "高溫", "烈日當空，熱氣從地面蒸騰而上。"),
    ("cold", "寒流", "冷風呼呼吹過，雪花紛紛飄落。"),
]


def note_row(i, stem, name, line):
    y = 372 - (ROW_SIZE[1] + 8) * i
    return list_row(None, ((SIZE[0] - ROW_SIZE[0]) / 2, y), ROW_SIZE, children=[
        image(None, f"{UI}weather_{stem}.png", (50, ROW_SIZE[1] / 2), scale=0.7),
        text(None, name, (110, ROW_SIZE[1] / 2), size=26, colour=HEADING, anchor=(0, 0.5)),
        text(None, line, (200, ROW_SIZE[1] / 2), size=22, colour=INK, anchor=(0, 0.5)),
    ])


def build():
    width, height = SIZE
    rows = [note_row(i, *note) for i, note in enumerate(NOTES)]
    return layout(root([frame("Panel_weatherDetail", SIZE, children=[
        title_banner("天氣說明", (width / 2, height - 5)),
        *rows,
        close_button(SIZE),
    ])]), animated="Panel_weatherDetail")
