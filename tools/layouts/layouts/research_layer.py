"""The research panel: the list "researchScrollView" that the code fills with one 500 x 100 row per
research item (rows 120 apart, centred 15 right of the view's middle, the item's picture hanging 95
past the row's left edge), and the research prompt "panel_researchprompt", which covers the panel
while it is open: the item's picture, its level text, its current and next effect, the price and the
confirm button. The panel stands under the HUD's coin plate, so that the coins a research costs
stay in sight. The code writes the prompt's title at (85, 26) of the plaque "research_name". The
panel's own "Button_close" comes before the prompt's in the tree."""

from styles import (UI, CENTRE, DESIGN_SIZE, UNDER_HUD_CENTRE, button, close_button, digits, display_field, frame,
                    image, layout, root, scroll_view, text, title_banner, widget)

PATH = "studio/UI/ResearchLayer/ResearchLayer.json"

SIZE = (760, 520)
VIEW_POSITION = (40, 40)
VIEW_SIZE = (680, 400)

PROMPT_SIZE = (540, 400)
PLAQUE_SIZE = (170, 52)
EFFECT_AREA = (250, 34)


def prompt():
    width, height = PROMPT_SIZE
    captions_x, fields_x = 190, 395
    return frame("Panel_prompt", PROMPT_SIZE, position=CENTRE, style="medium", children=[
        widget("Panel", "research_name", position=(width / 2 - PLAQUE_SIZE[0] / 2, height - 62), size=PLAQUE_SIZE,
               backgroundImage=UI + "title_small.png"),
        frame("Panel_picture", (116, 116), position=(100, 235), style="paper", children=[
            image("research_image", "picture/research/1.png", (58, 58)),
        ]),
        display_field("level", (fields_x - 20, 282), (290, 36), value="Lv. 0 -> 1", size=26),
        text(None, "目前效果", (captions_x, 230), size=20, anchor=(0, 0.5)),
        display_field("currentLevel", (fields_x, 230), EFFECT_AREA, size=18),
        text(None, "下一級", (captions_x, 185), size=20, anchor=(0, 0.5)),
        display_field("nextLevel", (fields_x, 185), EFFECT_AREA, size=18),
        text(None, "研究費用", (captions_x, 138), size=20, anchor=(0, 0.5)),
        image(None, UI + "icon_coin.png", (fields_x - 80, 138)),
        digits("AtlasLabel_coin", "0", (fields_x - 50, 138), style="gold", anchor=(0, 0.5)),
        button("button_ok", "研究", (width / 2, 70)),
        close_button(PROMPT_SIZE),
    ])


def build():
    return layout(root([
        frame("Panel_research", SIZE, position=UNDER_HUD_CENTRE, children=[
            close_button(SIZE),
            title_banner("研究所", (SIZE[0] / 2, SIZE[1] - 5)),
            scroll_view("researchScrollView", VIEW_POSITION, VIEW_SIZE),
        ]),
        widget("Panel", "panel_researchprompt", position=(0, 0), size=DESIGN_SIZE, visible=False, touchEnabled=True,
               backgroundColor="#00000060", children=[prompt()]),
    ]), animated="Panel_research")
