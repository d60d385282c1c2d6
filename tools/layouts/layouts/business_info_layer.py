"""The business information panel: three pages that the code shows one at a time, areas, shops and a
shop's details, whose content lives in the layout alone; the close button ("Button_back") and the
button back to the page before ("Button_go_back")."""

from styles import (FRAMES, HEADING, INK_SOFT, button, close_button, frame, holder, icon_button, layout, message_text,
                    root, text, title_banner, widget)

PATH = "studio/UI/BusinessInfoLayer/BusinessInfoLayer.json"

SIZE = (820, 520)
PAGE_POSITION = (50, 50)
PAGE_SIZE = (720, 350)
AREAS = ["北部", "中部", "南部", "東部", "離島", "網路商店"]
SHOPS = ["picture/logo/1.png", "picture/logo/4.png"]


def page(name, heading, children, visible=None):
    picture, border = FRAMES["paper"]
    return widget("Panel", name, position=PAGE_POSITION, size=PAGE_SIZE, visible=visible, backgroundImage=picture,
                  capInsets=(border, border, border, border), children=[
                      text(None, heading, (PAGE_SIZE[0] / 2, PAGE_SIZE[1] - 35), size=28, colour=HEADING),
                      *children,
                  ])


def area_page():
    buttons = [button(f"Button_info_{i + 1}", area, (150 + 210 * (i % 3), 200 - 100 * (i // 3)),
                      colour="green" if i < 3 else "orange")
               for i, area in enumerate(AREAS)]
    return page("Panel_one", "選擇地區", buttons)


def shop_page():
    shops = [widget("Button", f"Button_info_{i + 1}", position=(PAGE_SIZE[0] / 2 + (i * 2 - 1) * 150, 170),
                    pictures={"normal": logo}) for i, logo in enumerate(SHOPS)]
    return page("Panel_Two", "這個地區的合作商家", [
        *shops,
        message_text("點選商家，看看門市資訊", (PAGE_SIZE[0] / 2, 70), 600, size=20, colour=INK_SOFT),
    ], visible=False)


def shop_info_page():
    return page("Panel_There", "門市資訊", [
        message_text("到合作商家的門市出示遊戲裡兌換的優惠券，就能享有專屬折扣。\n"
                     "各門市的地址與營業時間，請在兌換頁點選商家標誌查看。", (PAGE_SIZE[0] / 2, 190), 600, size=22),
        button("Button_info_1", "門市地址", (PAGE_SIZE[0] / 2 - 120, 60), size="small", bright=False),
        button("Button_info_2", "營業時間", (PAGE_SIZE[0] / 2 + 120, 60), size="small", bright=False),
    ], visible=False)


def build():
    width, height = SIZE
    return layout(root([frame("Panel_business", SIZE, children=[
        title_banner("合作商家", (width / 2, height - 5)),
        area_page(),
        shop_page(),
        shop_info_page(),
        icon_button("Button_go_back", "btn_arrow_left", (62, height - 62)),
        close_button(SIZE, name="Button_back"),
    ])]), animated="Panel_business")
