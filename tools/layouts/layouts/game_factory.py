"""The factory: two tabs (the recipes and the production queue; the code writes their captions at
(59, 37) on each) over two scroll views in the same place, which the code fills with rows 84 high
and as wide as the view, and the note of what a production costs."""

from styles import (INK_SOFT, UI, UNDER_HUD_CENTRE, close_button, frame, layout, root, scroll_view, text,
                    title_banner, widget)

PATH = "studio/UI/GameFactory/GameFactory.json"

# The rows' layouts (game_factory_list.py, factory_out_come_item.py) are as wide as the views.
VIEW_SIZE = (770, 340)
VIEW_POSITION = (40, 36)
SIZE = (VIEW_SIZE[0] + 2 * VIEW_POSITION[0], 520)
TAB_WIDTH, TAB_HEIGHT = 118, 74
# The tabs stand on the views' top edge.
TAB_Y = VIEW_POSITION[1] + VIEW_SIZE[1] + TAB_HEIGHT / 2 - 4


def factory_tab(name, x, tag, selected=False):
    return widget("CheckBox", name, position=(x, TAB_Y), tag=tag, selected=selected or None,
                  pictures={"background": UI + "tab_caption.png", "backgroundPressed": UI + "tab_caption_pressed.png",
                            "tick": UI + "tab_caption_on.png", "backgroundDisabled": UI + "tab_caption_disabled.png"})


def build():
    first_tab_x = VIEW_POSITION[0] + TAB_WIDTH / 2 + 10
    return layout(root([frame("Panel_factory", SIZE, position=UNDER_HUD_CENTRE, children=[
        title_banner("加工廠", (SIZE[0] / 2, SIZE[1] - 5)),
        factory_tab("CheckBox_FactoryList", first_tab_x, 0, selected=True),
        factory_tab("CheckBox_Producing", first_tab_x + TAB_WIDTH + 8, 1),
        text(None, "每次生產需 300 金幣，並用掉所列的材料", (VIEW_POSITION[0] + VIEW_SIZE[0], TAB_Y - 10), size=18,
             colour=INK_SOFT, anchor=(1, 0.5)),
        scroll_view("ScrollViewFactory", VIEW_POSITION, VIEW_SIZE),
        widget("ScrollView", "ScrollViewProducing", position=VIEW_POSITION, size=VIEW_SIZE, visible=False,
               backgroundImage=UI + "scroll_bg.png", capInsets=(14, 14, 14, 14)),
        close_button(SIZE, name="ButtonClose"),
    ])]), animated="Panel_factory")
