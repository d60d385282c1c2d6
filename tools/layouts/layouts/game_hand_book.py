"""The handbook: the title plaque ("titleHolder", the code writes "圖鑑" on it), the harvest and
product tabs, the two entry columns (the code fills them with 120 x 120 entries, 125 apart, and shows
one at a time), and on the right the item's name ("nameHolder") over the data pane ("dataHolder",
360 x 320), into which the code puts the picture, description, price, time, experience and
ingredients. The code empties the data pane when the panel closes, so it holds nothing of its own."""

from styles import close_button, frame, holder, layout, paper_inset, root, scroll_view, tab, title_holder

PATH = "studio/UI/GameHandBook/GameHandBook.json"

SIZE = (680, 560)
LIST_POSITION = (40, 40)
LIST_SIZE = (140, 380)
PAPER_POSITION = (210, 40)
PAPER_SIZE = (430, 380)
DATA_SIZE = (360, 320)


def build():
    width, height = SIZE
    data_x = PAPER_POSITION[0] + (PAPER_SIZE[0] - DATA_SIZE[0]) / 2
    return layout(root([frame("Panel_handBook", SIZE, children=[
        title_holder("titleHolder", (width / 2, height - 34)),
        tab("CheckBox_outCome", (LIST_POSITION[0] + 75, 456), "harvest", selected=True),
        tab("CheckBox_factory", (LIST_POSITION[0] + 230, 456), "product"),
        scroll_view("ScrollView_cropOutome", LIST_POSITION, LIST_SIZE),
        scroll_view("ScrollView_factoryOutCome", LIST_POSITION, LIST_SIZE, visible=False),
        paper_inset(PAPER_POSITION, PAPER_SIZE),
        holder("nameHolder", (data_x, PAPER_POSITION[1] + PAPER_SIZE[1] - 50), (DATA_SIZE[0], 44)),
        holder("dataHolder", (data_x, PAPER_POSITION[1] + 6), DATA_SIZE),
        close_button(SIZE),
    ])]), animated="Panel_handBook")
