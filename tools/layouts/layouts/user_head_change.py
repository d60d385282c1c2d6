"""The avatar chooser: eight avatars in two rows of four, each a check box (tag 0 to 7 for avatars 1 to
8) whose tick is the ring around the chosen one."""

from styles import UI, close_button, frame, holder, layout, root, title_banner, widget

PATH = "studio/UI/UserHeadChange/UserHeadChange.json"

SIZE = (620, 420)
COLUMNS = 4
SPACING = (130, 130)


def avatar_box(tag):
    column, row = tag % COLUMNS, tag // COLUMNS
    position = (65 + SPACING[0] * column, 195 - SPACING[1] * row)
    return widget("CheckBox", f"CheckBox_head{tag + 1}", position=position, tag=tag,
                  pictures={"background": f"{UI}avatar_{tag + 1}.png", "tick": UI + "avatar_selected.png"})


def build():
    width, height = SIZE
    grid_width = SPACING[0] * (COLUMNS - 1) + 130
    return layout(root([frame("Panel_userHead", SIZE, children=[
        title_banner("選擇頭像", (width / 2, height - 5)),
        holder("Panel_head", ((width - grid_width) / 2, 60), (grid_width, 260),
               children=[avatar_box(tag) for tag in range(8)]),
        close_button(SIZE),
    ])]), animated="Panel_userHead")
