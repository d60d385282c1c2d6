"""The alert: a small wood panel with a message area, a confirm button and a close button. The code
writes the message into "Panel_content" (centred at (100, 100), 220 wide) and hides "Image_alert"."""

from styles import UI, button, close_button, frame, holder, image, layout, root, title_banner

PATH = "studio/UI/GameAlert/GameAlert.json"

SIZE = (560, 340)
CONTENT_SIZE = (200, 200)


def build():
    centre_x = SIZE[0] / 2
    return layout(root([frame("Panel_alert", SIZE, style="small", children=[
        title_banner("提示", (centre_x, SIZE[1] - 5)),
        image("Image_alert", UI + "alert_icon.png", (90, 190)),
        holder("Panel_content", (centre_x - CONTENT_SIZE[0] / 2, 90), CONTENT_SIZE),
        button("Button_sure", "確定", (centre_x, 64), size="small"),
        close_button(SIZE),
    ])]), animated="Panel_alert")
