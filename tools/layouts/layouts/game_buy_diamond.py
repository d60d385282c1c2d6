"""The diamond offers: pages of three offer cards, turned with the arrows either side, and the note
that buying diamonds is not open yet (the panel has no buy button)."""

from styles import (FRAMES, HEADING, INK_SOFT, close_button, frame, icon_button, image, layout, page, page_view, root,
                    text, title_banner, widget)

PATH = "studio/UI/GameBuyDiamond/GameBuyDiamond.json"

SIZE = (780, 470)
VIEW_SIZE = (600, 300)
CARD_SIZE = (180, 270)
# (diamonds, price in NT$, picture) on each page.
OFFERS = [
    [(60, 30, "9_0"), (330, 150, "9_0"), (700, 300, "9_1")],
    [(1500, 600, "9_1"), (3200, 1200, "9_1"), (6500, 2400, "9_1")],
]


def card(diamonds, price, picture, x):
    paper, border = FRAMES["paper"]
    width, height = CARD_SIZE
    return widget("Panel", None, position=(x, 15), size=CARD_SIZE, backgroundImage=paper,
                  capInsets=(border, border, border, border), children=[
                      image(None, f"picture/elements/{picture}.png", (width / 2, 175)),
                      text(None, f"{diamonds} 鑽石", (width / 2, 95), size=26, colour=HEADING),
                      text(None, f"NT$ {price}", (width / 2, 48), size=22, colour=INK_SOFT),
                  ])


def build():
    centre_y = 90 + VIEW_SIZE[1] / 2
    gap = (VIEW_SIZE[0] - 3 * CARD_SIZE[0]) / 4
    pages = [page(f"Panel_page{n + 1}", [card(d, p, pic, gap + i * (CARD_SIZE[0] + gap)) for i, (d, p, pic) in
                                         enumerate(offers)], style="sunken")
             for n, offers in enumerate(OFFERS)]
    return layout(root([frame("Panel_diamond", SIZE, children=[
        title_banner("鑽石商店", (SIZE[0] / 2, SIZE[1] - 5)),
        page_view("PageView_content", ((SIZE[0] - VIEW_SIZE[0]) / 2, 90), VIEW_SIZE, pages),
        icon_button("Button_Left", "btn_arrow_left", (55, centre_y)),
        icon_button("Button_Right", "btn_arrow_right", (SIZE[0] - 55, centre_y)),
        text(None, "鑽石儲值即將開放，敬請期待！", (SIZE[0] / 2, 55), size=22, colour=INK_SOFT),
        close_button(SIZE),
    ])]), animated="Panel_diamond")
