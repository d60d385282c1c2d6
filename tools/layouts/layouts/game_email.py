"""The message panel: the coupon tab (the code hides the system and friend tabs and writes "優惠券" on
the coupon tab at (59, 37)), the list of messages the code fills with rows 120 high and 640 wide
(the empty-list text at (320, 120)), the delete button, and three dialogs hidden until the code shows
them: the delete confirmation, the redeem confirmation and the coupon view."""

from styles import (HEADING, INK, INK_SOFT, UI, button, close_button, dialog, display_field, frame, image, layout,
                    message_text, root, scroll_view, text, title_banner, widget)

PATH = "studio/UI/GameEmail/GameEmail.json"

SIZE = (780, 520)
LIST_POSITION = (70, 110)
LIST_SIZE = (640, 240)  # two rows; the code places one row at the top and the empty text in the middle
TAB_PICTURES = "studio/UI/AmeLayer/farm/shop/"
CONFIRM_SIZE = (560, 320)
COUPON_SIZE = (600, 470)
# The tabs (60 high) stand on the list's top edge, as a tab set does.
TAB_Y = LIST_POSITION[1] + LIST_SIZE[1] + 32


def mail_tab(name, position, tag):
    """A tab box the code writes its caption on: the partner tab's pictures (the light face when chosen)."""
    return widget("CheckBox", name, position=position, tag=tag,
                  pictures={"background": TAB_PICTURES + "light.png", "backgroundPressed": TAB_PICTURES + "light.png",
                            "tick": TAB_PICTURES + "light2.png", "backgroundDisabled": TAB_PICTURES + "light.png",
                            "tickDisabled": TAB_PICTURES + "light2.png"})


def confirmation(name, question):
    """Close, cancel and confirm under a question: the code tells the three buttons apart by tag."""
    width, height = CONFIRM_SIZE
    return dialog(name, CONFIRM_SIZE, [
        title_banner("提示", (width / 2, height - 5)),
        message_text(question, (width / 2, 175), 460),
        close_button(CONFIRM_SIZE),
        button("Button_cancel", "取消", (width / 2 - 100, 64), colour="orange", size="small"),
        button("Button_sure", "確定", (width / 2 + 100, 64), size="small"),
    ])


def coupon_view():
    width, height = COUPON_SIZE
    centre_x = width / 2
    return dialog("panel_viewcoupon", COUPON_SIZE, style="medium", children=[
        title_banner("優惠券", (centre_x, height - 5)),
        image("coupon_image", "picture/exchangeItems/1_24.png", (centre_x, 330)),
        display_field("coupon_message", (centre_x, 250), (520, 0), size=26, align="center", colour=HEADING),
        display_field("coupon_code", (centre_x, 206), (520, 0), size=22, align="center"),
        display_field("coupon_timer", (centre_x, 158), (520, 0), size=26, align="center"),
        display_field("coupon_date_time", (centre_x, 114), (520, 0), size=18, align="center", colour=INK_SOFT),
        button("button_ok", "確定", (centre_x, 66), size="small"),
    ])


def build():
    width, height = SIZE
    list_x, list_y = LIST_POSITION
    return layout(root([
        frame("Panel_email", SIZE, children=[
            close_button(SIZE),
            title_banner("郵件", (width / 2, height - 5)),
            mail_tab("CheckBox_mail_coupon", (list_x + 60, TAB_Y), 1),
            mail_tab("CheckBox_mail_system", (list_x + 190, TAB_Y), 2),
            mail_tab("CheckBox_mail_friend", (list_x + 320, TAB_Y), 3),
            scroll_view("scrollview_email", LIST_POSITION, LIST_SIZE),
            text(None, "勾選郵件後可一起刪除，點一下郵件打開優惠券", (list_x, 66), size=18, colour=INK_SOFT,
                 anchor=(0, 0.5)),
            button("Button_write", "寫信", (width - 230, 66), colour="orange", size="small"),
            button("Button_delete", "刪除", (width - 110, 66), colour="red", size="small"),
        ]),
        confirmation("Panel_confirm_delete", "確定要刪除勾選的郵件嗎？"),
        confirmation("Panel_confirm_redeem", "確定要使用這張優惠券嗎？\n請在店員面前按「確定」，只能用一次。"),
        coupon_view(),
    ]), animated="Panel_email")
