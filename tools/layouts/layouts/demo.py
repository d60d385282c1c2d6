"""The widget showcase: one of every widget kind on a wood panel, with Traditional Chinese text.
Used to look at the UI kit and the engine's widgets together; no game panel opens it."""

from styles import (INK_SOFT, SYSTEM_FONT, UI, bar, button, check_box, close_button, digits, field, frame,
                    heading, image, layout, list_row, page, page_view, root, scroll_view, slider, tab, text,
                    title_banner)

PATH = "studio/UI/Demo/Demo.json"

FRAME_SIZE = (920, 560)
ROWS = [("番茄", "12"), ("玉米", "8"), ("胡蘿蔔", "25"), ("草莓", "3"), ("南瓜", "40")]
ROW_HEIGHT = 72
LIST_SIZE = (230, 220)


def buttons_column():
    return [
        heading("按鈕", (50, 470)),
        button("Button_buy", "購買", (160, 415)),
        button("Button_sell", "出售", (160, 340), colour="orange", bright=False),
        button("Button_delete", "刪除", (110, 268), colour="red", size="small"),
        button("Button_sure", "確定", (240, 268), size="small"),
        check_box("CheckBox_auto", (80, 200), selected=True),
        text("Label_auto", "自動收成", (112, 200), anchor=(0, 0.5)),
        tab("CheckBox_seed", (125, 120), "seed", selected=True, tag=0),
        tab("CheckBox_item", (280, 120), "item", tag=1),
        text("Label_system_font", "系統字型 Arial", (50, 62), size=18, font=SYSTEM_FONT, colour=INK_SOFT,
             anchor=(0, 0.5)),
    ]


def input_column():
    return [
        heading("輸入", (370, 470)),
        field("TextField_Acount", (495, 415), width=250, placeholder="請輸入帳號", max_length=16),
        field("TextField_Password", (495, 350), width=250, value="farm123", password=True, max_length=16),
        text("Label_music", "音樂", (370, 285), anchor=(0, 0.5)),
        slider("Slider_music", (530, 285), percent=70, width=170),
        text("Label_load", "載入進度 65%", (370, 238), size=20, anchor=(0, 0.5), colour=INK_SOFT),
        bar("ProgressBar_load", (470, 205), percent=65),
        image("Image_coin", UI + "icon_coin.png", (395, 145)),
        digits("AtlasLabel_coin", "12345", (425, 145), anchor=(0, 0.5)),
        image("Image_diamond", UI + "icon_diamond.png", (395, 88)),
        digits("AtlasLabel_diamond", "88", (425, 88), style="gold", anchor=(0, 0.5)),
    ]


def list_rows():
    inner_height = ROW_HEIGHT * len(ROWS)
    rows = []
    for index, (crop, count) in enumerate(ROWS):
        y = inner_height - (index + 1) * ROW_HEIGHT + 4
        rows.append(list_row(f"row_{index + 1}", (8, y), (LIST_SIZE[0] - 16, ROW_HEIGHT - 8), tag=index + 1,
                             selected=index == 0, children=[
                                 text(None, crop, (16, 32), size=24, anchor=(0, 0.5)),
                                 digits(None, count, (LIST_SIZE[0] - 36, 32), anchor=(1, 0.5)),
                             ]))
    return rows


def list_column():
    pages = [
        page("page_1", [image(None, UI + "weather_sunny.png", (60, 55)),
                        text(None, "今天晴天", (155, 55), size=24)]),
        page("page_2", [image(None, UI + "weather_rain.png", (60, 55)),
                        text(None, "明天小雨", (155, 55), size=24)]),
    ]
    return [
        heading("清單", (645, 470)),
        scroll_view("ScrollView_crops", (645, 220), LIST_SIZE, inner=(LIST_SIZE[0], ROW_HEIGHT * len(ROWS)),
                    children=list_rows()),
        page_view("PageView_weather", (645, 72), (LIST_SIZE[0], 110), pages),
        text("Label_swipe", "左右滑動換頁", (760, 52), size=16, colour=INK_SOFT),
    ]


def build():
    content = buttons_column() + input_column() + list_column() + [
        title_banner("元件展示", (FRAME_SIZE[0] / 2, FRAME_SIZE[1] - 5)),
        close_button(FRAME_SIZE),
    ]
    return layout(root([frame("Panel_content", FRAME_SIZE, children=content)]), animated="Panel_content")
