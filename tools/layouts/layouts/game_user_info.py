"""The profile and settings panel: the farm's name in a field with its change button, the music and
sound-effect switches (the code puts the on or off picture on each) with their volume sliders, and a
row of buttons for the game notice, the tutorial and the community page. The switch-user, avatar and
second notice buttons are in the layout but hidden (the code keeps them so)."""

from styles import HEADING, INK, button, close_button, field, frame, layout, root, slider, text, title_banner, widget

PATH = "studio/UI/GameUserInfo/GameUserInfo.json"

SIZE = (760, 500)
LABEL_X = 70
ROWS = {"name": 340, "music": 245, "effect": 165}
SWITCH_X = 270
SLIDER_X = 540
FLAG = "picture/musicFlag/"


def switch(name, image_name, stem, y):
    """A switch button covered by the picture the code changes (the same size, opaque)."""
    return widget("Button", name, position=(SWITCH_X, y), pictures={"normal": f"{FLAG}{stem}ON.png"},
                  children=[widget("ImageView", image_name, position=(60, 24), picture=f"{FLAG}{stem}ON.png")])


def sound_row(label, button_name, image_name, stem, slider_name, y):
    return [
        text(None, label, (LABEL_X, y), size=26, colour=HEADING, anchor=(0, 0.5)),
        switch(button_name, image_name, stem, y),
        text(None, "音量", (SLIDER_X - 190, y), size=22, colour=INK, anchor=(0, 0.5)),
        slider(slider_name, (SLIDER_X + 20, y), percent=100, width=240),
    ]


def hidden(widgets):
    for w in widgets:
        w["visible"] = False
    return widgets


def build():
    width, height = SIZE
    name_y = ROWS["name"]
    return layout(root([frame("Panel_userInfo", SIZE, children=[
        title_banner("個人設定", (width / 2, height - 5)),
        text(None, "農場名稱", (LABEL_X, name_y), size=26, colour=HEADING, anchor=(0, 0.5)),
        # 22 points keep the twelve characters a name may have on one line of the field.
        field("TextField_farmName", (390, name_y), width=300, placeholder="輸入新的農場名稱", max_length=12, size=22),
        button("Button_modify", "修改", (620, name_y), size="small"),
        *sound_row("背景音樂", "Button_music", "Image_music_des", "yinyue", "Slider_music", ROWS["music"]),
        *sound_row("遊戲音效", "Button_effect", "Image_effect_des", "yinxiao", "Slider_effect", ROWS["effect"]),
        button("notice", "遊戲公告", (width / 2 - 230, 70)),
        button("tutorial", "新手教學", (width / 2, 70), colour="orange"),
        button("fb_button", "粉絲專頁", (width / 2 + 230, 70)),
        *hidden([button("Button_switch", "切換帳號", (width / 2, 70), colour="red"),
                 button("Button_changeAvatar", "更換頭像", (width / 2, 70)),
                 button("Button_notice", "遊戲公告", (width / 2, 70))]),
        close_button(SIZE),
    ])]), animated="Panel_userInfo")
