"""The friends panel: four tabs over content that lives in the layout alone (the client only switches
the tabs), and the close button."""

from styles import (FRAMES, HEADING, INK_SOFT, UI, close_button, frame, image, layout, message_text, root, tab,
                    title_banner, widget)

PATH = "studio/UI/GameFriend/GameFriend.json"

SIZE = (820, 520)
TABS = [("CheckBox_friend_1", "friends"), ("CheckBox_friend_2", "recommend"), ("CheckBox_friend_3", "search"),
        ("CheckBox_friend_4", "invite")]
CONTENT_POSITION = (50, 50)
CONTENT_SIZE = (720, 330)


def content():
    picture, border = FRAMES["paper"]
    width, height = CONTENT_SIZE
    avatars = [image(None, f"{UI}avatar_{n}.png", (width / 2 + (n - 2.5) * 110, 230)) for n in (1, 2, 3, 4)]
    return widget("Panel", "Panel_friend", position=CONTENT_POSITION, size=CONTENT_SIZE, backgroundImage=picture,
                  capInsets=(border, border, border, border), children=[
                      *avatars,
                      message_text("好友功能即將開放！", (width / 2, 130), 600, size=30, colour=HEADING),
                      message_text("到時候可以拜訪好友的農場、互相幫忙，還能邀請朋友一起來種田。", (width / 2, 75),
                                   600, size=20, colour=INK_SOFT),
                  ])


def build():
    width, height = SIZE
    tabs = [tab(name, (CONTENT_POSITION[0] + 75 + 155 * i, 410), picture, selected=i == 0, tag=i + 1)
            for i, (name, picture) in enumerate(TABS)]
    return layout(root([frame("Panel_friendFrame", SIZE, children=[
        title_banner("好友", (width / 2, height - 5)),
        *tabs,
        content(),
        close_button(SIZE),
    ])]), animated="Panel_friendFrame")
