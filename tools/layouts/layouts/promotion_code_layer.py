"""The promotion code panel: the field the code is typed into and the claim button."""

from styles import INK_SOFT, button, close_button, field, frame, layout, root, text, title_banner

PATH = "studio/UI/PromotionCodeLayer/PromotionCodeLayer.json"

SIZE = (520, 320)
FIELD_WIDTH = 340


def build():
    width, height = SIZE
    centre_x = width / 2
    return layout(root([frame("Panel_promotion", SIZE, style="small", children=[
        title_banner("推廣碼", (centre_x, height - 5)),
        text(None, "輸入推廣碼，領取專屬好禮！", (centre_x, 215), size=24),
        field("promotion_input", (centre_x, 157), width=FIELD_WIDTH, placeholder="請輸入推廣碼", max_length=20,
              align="center"),
        text(None, "每個推廣碼只能使用一次", (centre_x, 110), size=16, colour=INK_SOFT),
        button("Button_sure", "兌換", (centre_x, 64), size="small"),
        close_button(SIZE),
    ])]))
