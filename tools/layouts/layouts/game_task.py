"""The task panel: the main, daily and urgent tabs over their lists. The code fills "task_main" and
"task_day" with one row per task (rows 66 apart, the 386-wide row centred at x 193 and its state
button at x 450, so the lists are 540 wide), shows the list of the tab picked and hides the urgent
tab with its list. The panel stands under the HUD's coin and diamond plates, so that a claimed reward
is seen arriving."""

from styles import UNDER_HUD_CENTRE, close_button, frame, layout, root, scroll_view, tab, title_banner

PATH = "studio/UI/GameTask/GameTask.json"

SIZE = (700, 520)
VIEW_POSITION = (80, 40)
VIEW_SIZE = (540, 360)

TABS = [("CheckBox_task_1", "main"), ("CheckBox_task_2", "daily"), ("CheckBox_task_3", "urgent")]
VIEWS = ["task_main", "task_day", "task_urgent"]


def build():
    tab_y = VIEW_POSITION[1] + VIEW_SIZE[1] + 28
    tabs = [tab(box, (VIEW_POSITION[0] + 75 + 155 * i, tab_y), picture, selected=i == 0, tag=i)
            for i, (box, picture) in enumerate(TABS)]
    views = [scroll_view(view, VIEW_POSITION, VIEW_SIZE) for view in VIEWS]
    return layout(root([frame("Panel_task", SIZE, position=UNDER_HUD_CENTRE, children=[
        title_banner("任務", (SIZE[0] / 2, SIZE[1] - 5)),
        *tabs,
        *views,
        close_button(SIZE),
    ])]), animated="Panel_task")
