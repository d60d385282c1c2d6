"""The story a new player reads once before the first day on the farm: a few warm lines and four
cards (the farm handed down, sowing, tending and harvesting, selling at the market), then the button
that opens the farm. It covers the whole screen."""

from styles import CENTRE, INK, button, frame, image, layout, root, text, title_banner

PATH = "studio/UI/GameStory/GameStory.json"

SIZE = (860, 556)
CARD_SIZE = (170, 170)
CARD_Y = 211

STORY = ("爺爺把山腳下的小農場留給了你。\n"
         "田地荒了好一陣子，泥土卻依然肥沃，正等著新主人。\n"
         "播下種子、細心照料，看著作物一天天長大；\n"
         "成熟後收成入倉，再拿到市集賣個好價錢。\n"
         "一起把這片土地，經營成遠近最熱鬧的山腳小農場吧！")

# Picture, its scale on the card, caption.
CARDS = [
    ("picture/farm/build_3.png", 0.6, "繼承農場"),
    ("picture/elements/1_1.png", 1, "播下種子"),
    ("picture/crop/grow_2.png", 0.85, "照料收成"),
    ("picture/elements/8_1.png", 1, "市集出售"),
]


def card(index, picture, scale, caption):
    width, height = CARD_SIZE
    spacing = (SIZE[0] - 2 * 60 - width) / (len(CARDS) - 1)
    picture_widget = image(None, picture, (width / 2, height / 2 + 18))
    if scale != 1:
        picture_widget["scale"] = scale
    return frame(f"Panel_storyCard{index + 1}", CARD_SIZE, position=(60 + width / 2 + index * spacing, CARD_Y),
                 style="paper", children=[picture_widget, text(None, caption, (width / 2, 24), size=24, colour=INK)])


def build():
    centre_x = SIZE[0] / 2
    return layout(root([
        image("Image_background", "picture/start/background.png", CENTRE),
        frame("Panel_story", SIZE, children=[
            title_banner("歡迎來到山腳小農場", (centre_x, SIZE[1] - 5)),
            text("Label_story", STORY, (centre_x, 396), size=24, colour=INK, align="center", area=(760, 0)),
            *[card(i, *c) for i, c in enumerate(CARDS)],
            button("Button_sure", "開始耕種", (centre_x, 71)),
        ]),
    ]))
