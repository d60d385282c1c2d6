"""The seven-day sign-in calendar: six day cards in two rows and the bigger seventh day under the
turning glow "Image_shine", the sign-in button (hidden until the code shows it) and the award panel
"Panel_getAward", which covers the calendar once today's reward is claimed. In each day card the
code loads the reward's picture into "Image_award", writes its quantity into "AtlasLabel_num" and
shows the stamp "Image_get" (signed) or "Image_unget" (today). The calendar plays no UI action; it
stands under the HUD's plates, so that a claimed reward is seen arriving."""

from styles import (UI, CENTRE, DESIGN_SIZE, HEADING, UNDER_HUD_CENTRE, button, close_button, digits, frame, image,
                    layout, root, text, title_banner, widget)

PATH = "studio/UI/SignInLayer/SignInLayer.json"

SIZE = (880, 480)
# Days 1 to 6 in two rows of three, then the seventh day on the right.
DAY_CENTRES = [(110, 300), (250, 300), (390, 300), (110, 130), (250, 130), (390, 130), (660, 270)]
SMALL_DAY = (120, 150)
BIG_DAY = (150, 170)
AWARD_SIZE = (420, 360)


def picture_of(name, picture, position, scale):
    return widget("ImageView", name, position=position, scale=scale, picture=picture)


def day_card(day, centre):
    width, height = BIG_DAY if day == 7 else SMALL_DAY
    middle = width / 2
    # The reward sits under the day's header; today's rays glow behind it with their badge below it,
    # clear of the count, and the stamp covers the whole of it.
    return image(f"Image_signin_{day}", f"{UI}signin_day_{day}.png", centre, children=[
        image("Image_unget", UI + "signin_unget.png", (middle, height / 2 - 3), visible=False),
        picture_of("Image_award", "picture/award/money.png", (middle, height / 2 + 9), 0.8 if day == 7 else 0.65),
        digits("AtlasLabel_num", "0", (middle, 19)),
        image("Image_get", UI + "signin_get.png", (middle, height / 2), visible=False),
    ])


def award_panel():
    """Covers the calendar and, whatever offset the game gives the calendar, the whole window."""
    width, height = AWARD_SIZE
    centre_x = width / 2
    cover_offset = 40
    return widget("Panel", "Panel_getAward", position=(0, -cover_offset),
                  size=(DESIGN_SIZE[0], DESIGN_SIZE[1] + 2 * cover_offset), visible=False, touchEnabled=True,
                  backgroundColor="#00000060", children=[
                      frame("Panel_award", AWARD_SIZE, position=(CENTRE[0], CENTRE[1] + cover_offset), style="small",
                            children=[
                                text(None, "恭喜獲得", (centre_x, height - 62), size=34, colour=HEADING),
                                picture_of(None, UI + "glow_rays.png", (centre_x, 196), 0.4),
                                picture_of("Image_award_2", "picture/award/money.png", (centre_x, 196), 1),
                                digits("AtlasLabel_num_2", "0", (centre_x, 126), style="gold"),
                                button("Button_get", "領取", (centre_x, 68)),
                            ]),
                  ])


def build():
    return layout(root([
        frame("Panel_signIn", SIZE, position=UNDER_HUD_CENTRE, children=[
            title_banner("每日簽到", (SIZE[0] / 2, SIZE[1] - 5)),
            picture_of("Image_shine", UI + "glow_rays.png", DAY_CENTRES[6], 0.6),
            *[day_card(day, centre) for day, centre in enumerate(DAY_CENTRES, start=1)],
            text(None, "連續簽到七天，好禮更豐富！", (DAY_CENTRES[6][0], 155), size=20, colour=HEADING),
            widget("Button", "Button_signin", position=(DAY_CENTRES[6][0], 85), visible=False,
                   pictures={"normal": UI + "btn_signin.png", "pressed": UI + "btn_signin_pressed.png"}),
            close_button(SIZE),
        ]),
        award_panel(),
    ]))
