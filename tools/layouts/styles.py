"""Shared styles of the game's layouts: the UI kit's pictures, fonts and colours, and builders for
the widgets every panel uses (wood frames, title banners, buttons, tabs, fields, lists), so that all
layouts look alike and a change of style is made once, here.

Builders return plain dictionaries in the layout file format (docs/layout-format.md). Members left
at None are dropped, so a builder's optional arguments cost nothing in the output.
"""

DESIGN_SIZE = (1136, 640)
CENTRE = (568, 320)
# The centre of a panel 520 high whose title banner stays under the HUD's coin and diamond plates
# (their lower edge is at y 585), so that what a player spends stays in sight while they trade.
UNDER_HUD_CENTRE = (568, 280)

# Fonts: the game's TTF file and the system font (both resolve to a Traditional Chinese face).
FONT = "font/wa_hong.TTF"
SYSTEM_FONT = "Arial"

# Colours: dark brown ink on paper, light text on wood and on coloured buttons.
INK = "#5A3214"
INK_SOFT = "#8A6A4A"
HEADING = "#8B4513"
LIGHT = "#FFF8E6"
PLACEHOLDER = "#A89070"

UI = "picture/ui/"

# Wood frames with a paper centre, by size: picture, nine-slice border.
FRAMES = {
    "large": (UI + "panel_large.png", 30),
    "medium": (UI + "panel_medium.png", 28),
    "small": (UI + "panel_small.png", 26),
    "board": (UI + "board_wood.png", 16),
    "paper": (UI + "paper.png", 12),
    "sunken": (UI + "scroll_bg.png", 14),
}

# Buttons with a caption drawn by the engine: colour and size -> picture stem.
BUTTON_COLOURS = ("green", "orange", "red")
BUTTON_SIZES = ("wide", "small")

# Character atlases: picture, cell width, cell height (first character " ").
DIGITS = {
    "dark": (UI + "digits_dark.png", 14, 24),
    "white": (UI + "digits_white.png", 16, 26),
    "gold": (UI + "digits_gold.png", 22, 34),
}

OPEN_SECONDS = 0.3
CLOSE_SECONDS = 0.2


def widget(kind, name=None, **members):
    """One widget: kind and name first, then the members given, None values left out."""
    out = {"kind": kind}
    if name is not None:
        out["name"] = name
    for key, value in members.items():
        if value is None:
            continue
        out[key] = list(value) if isinstance(value, tuple) else value
    return out


def root(children, name="root"):
    """The full-screen root of a layout: it takes no touches (the panel's own layer blocks below)."""
    return widget("Panel", name, position=(0, 0), size=DESIGN_SIZE, children=children)


def frame(name, size, position=CENTRE, style="large", children=None, touch=None, visible=None):
    """A wood panel stretched to `size`, its borders kept, placed (and scaled by UI actions) about its
    centre. Its children are placed from its lower-left corner."""
    picture, border = FRAMES[style]
    return widget("Panel", name, position=position, size=size, anchor=(0.5, 0.5), visible=visible,
                  backgroundImage=picture, capInsets=(border, border, border, border), touchEnabled=touch,
                  children=children)


def holder(name, position, size=(0, 0), children=None, visible=None, scale=None):
    """A container without a background: one that code fills (titles, labels), or a group of widgets
    shown and hidden (or scaled) together."""
    return widget("Panel", name, position=position, size=size, scale=scale, visible=visible, children=children)


def paper_inset(position, size, children=None):
    """A paper inset on a frame, placed by its lower-left corner: the ground of a panel's content."""
    picture, border = FRAMES["paper"]
    return widget("Panel", None, position=position, size=size, backgroundImage=picture,
                  capInsets=(border, border, border, border), children=children)


def title_holder(name, centre, size=(250, 52)):
    """A dark wood plaque centred at `centre` on which code writes a title in light text (the label's
    centre is about half the plaque's size)."""
    return widget("Panel", name, position=centre, size=size, anchor=(0.5, 0.5), backgroundImage=UI + "title_plaque.png",
                  capInsets=(16, 16, 16, 16))


def text(name, value, position, size=24, colour=INK, font=FONT, anchor=None, align=None, area=None, visible=None):
    return widget("Text", name, position=position, anchor=anchor, visible=visible, size=area, text=value, font=font,
                  fontSize=size, textColor=colour, align=align)


def heading(value, position, name=None):
    """A section heading on paper, left-aligned at `position`."""
    return text(name, value, position, size=26, colour=HEADING, anchor=(0, 0.5))


def title_banner(value, position, name="Image_title"):
    """The red ribbon at the top of a panel with its title in light text."""
    return widget("ImageView", name, position=position, picture=UI + "title_banner.png",
                  children=[text(None, value, (220, 54), size=34, colour=LIGHT)])


def button(name, caption, position, colour="green", size="wide", bright=None, tag=None, font_size=None):
    if colour not in BUTTON_COLOURS or size not in BUTTON_SIZES:
        raise ValueError(f"no {colour} {size} button in the UI kit")
    stem = f"{UI}btn_{colour}_{size}"
    return widget("Button", name, position=position, tag=tag, bright=bright,
                  pictures={"normal": stem + ".png", "pressed": stem + "_pressed.png", "disabled": stem + "_disabled.png"},
                  text=caption, font=FONT, fontSize=font_size or (28 if size == "wide" else 24), textColor=LIGHT)


def icon_button(name, stem, position, tag=None):
    """A button drawn entirely by its pictures (close, plus, minus, arrows)."""
    return widget("Button", name, position=position, tag=tag,
                  pictures={"normal": f"{UI}{stem}.png", "pressed": f"{UI}{stem}_pressed.png",
                            "disabled": f"{UI}{stem}_disabled.png"})


def close_button(frame_size, name="Button_close"):
    """The round close button on a frame's top-right corner (in the frame's coordinates)."""
    return icon_button(name, "btn_close", (frame_size[0] - 30, frame_size[1] - 30))


def check_box(name, position, selected=False, tag=None, touch=None):
    return widget("CheckBox", name, position=position, tag=tag, touchEnabled=touch, selected=selected or None,
                  pictures={"background": UI + "checkbox_bg.png", "backgroundPressed": UI + "checkbox_bg_pressed.png",
                            "tick": UI + "checkbox_tick.png", "backgroundDisabled": UI + "checkbox_bg_disabled.png",
                            "tickDisabled": UI + "checkbox_tick_disabled.png"})


def tab(name, position, label, selected=False, tag=None):
    """A tab of a tab set (a check box): `label` is the tab picture's stem, such as "seed"."""
    return widget("CheckBox", name, position=position, tag=tag, selected=selected or None,
                  pictures={"background": f"{UI}tab_{label}.png", "backgroundPressed": UI + "tab_pressed.png",
                            "tick": f"{UI}tab_{label}_on.png", "backgroundDisabled": UI + "tab_disabled.png"})


def field(name, position, width=260, placeholder=None, value=None, password=None, max_length=None,
          editable=None, size=24, align=None):
    """A text field on its sunken background; returns the background with the field on it."""
    height = 50
    background = widget("ImageView", None, position=position, size=(width, height), picture=UI + "textfield.png",
                        capInsets=(14, 14, 14, 14))
    background["children"] = [widget(
        "TextField", name, position=(width / 2, height / 2), size=(width - 24, height - 10), text=value,
        placeholder=placeholder, font=FONT, fontSize=size, textColor=INK, placeholderColor=PLACEHOLDER, align=align,
        password=password, maxLength=max_length, editable=editable)]
    return background


def display_field(name, position, area, value="", size=20, align=None, colour=INK, anchor=None):
    """A text field the code fills and the player cannot edit."""
    return widget("TextField", name, position=position, anchor=anchor, size=area, text=value, font=FONT, fontSize=size,
                  textColor=colour, align=align, editable=False)


def digits(name, value, position, style="dark", anchor=None):
    picture, cell_width, cell_height = DIGITS[style]
    return widget("TextAtlas", name, position=position, anchor=anchor, text=value,
                  atlas={"picture": picture, "cellWidth": cell_width, "cellHeight": cell_height, "firstChar": " "})


def image(name, picture, position, anchor=None, size=None, border=None, visible=None, children=None, scale=None):
    insets = (border, border, border, border) if border is not None else None
    return widget("ImageView", name, position=position, anchor=anchor, scale=scale, size=size, visible=visible,
                  picture=picture, capInsets=insets, children=children)


def slider(name, position, percent=0, width=None):
    return widget("Slider", name, position=position, size=(width, 22) if width else None, percent=percent,
                  pictures={"bar": UI + "slider_track.png", "progress": UI + "slider_fill.png",
                            "ball": UI + "slider_ball.png", "ballPressed": UI + "slider_ball_pressed.png"})


def bar(name, position, percent=0, style="exp"):
    """A progress bar on its background: "exp" (200 x 26) or "load" (600 x 40)."""
    stem = {"exp": "exp", "load": "loadbar"}[style]
    return image(None, f"{UI}{stem}_bg.png", position,
                 children=[widget("LoadingBar", name, anchor=(0, 0), picture=f"{UI}{stem}_fill.png", percent=percent)])


def scroll_view(name, position, size, inner=None, direction=None, children=None, sunken=True, visible=None):
    picture, border = FRAMES["sunken"]
    return widget("ScrollView", name, position=position, size=size, visible=visible, innerSize=inner, direction=direction,
                  backgroundImage=picture if sunken else None,
                  capInsets=(border, border, border, border) if sunken else None, children=children)


def list_row(name, position, size, children=None, tag=None, selected=False):
    """One row of a list, stretched to `size`, anchored at its lower-left corner."""
    stem = "list_row_selected" if selected else "list_row"
    return widget("ImageView", name, position=position, anchor=(0, 0), size=size, tag=tag,
                  picture=f"{UI}{stem}.png", capInsets=(12, 12, 12, 12), children=children)


def page_view(name, position, size, pages):
    return widget("PageView", name, position=position, size=size, children=pages)


def page(name, children, style="paper"):
    picture, border = FRAMES[style]
    return widget("Panel", name, backgroundImage=picture, capInsets=(border, border, border, border),
                  children=children)


def open_action(target):
    """The panel pops in: from 80 % and transparent, a little past full size, then settles."""
    return {"timelines": [{"target": target, "frames": [
        {"time": 0, "scale": 0.8, "opacity": 0},
        {"time": OPEN_SECONDS * 0.7, "scale": 1.04, "opacity": 255, "ease": "in"},
        {"time": OPEN_SECONDS, "scale": 1},
    ]}]}


def close_action(target):
    """The panel shrinks away and fades out."""
    return {"timelines": [{"target": target, "frames": [
        {"time": 0, "scale": 1, "opacity": 255, "ease": "in"},
        {"time": CLOSE_SECONDS, "scale": 0.8, "opacity": 0},
    ]}]}


def layout(root_widget, animated=None):
    """A layout document; `animated` names the widget that "open" and "close" animate."""
    document = {"format": "farm-layout", "version": 1, "root": root_widget}
    if animated:
        document["actions"] = {"open": open_action(animated), "close": close_action(animated)}
    return document


def choice_card(name, position, selected=False, tag=None):
    """A card-sized check box of a set the player picks exactly one of; what the card shows goes on it
    as widgets that take no touches, so a tap anywhere on the card picks it."""
    return widget("CheckBox", name, position=position, tag=tag, selected=selected or None,
                  pictures={"background": UI + "choice_card.png", "backgroundPressed": UI + "choice_card_pressed.png",
                            "tick": UI + "choice_card_on.png", "backgroundDisabled": UI + "choice_card_disabled.png"})


# The item pane of the shop and the warehouse: 300 wide, because the code puts the description at
# (150, 230), top-aligned and 245 wide, and the item name on the title plate.
TRADE_PANE_SIZE = (300, 420)


def trade_pane(name, position, title_picture, count_name, confirm_name, confirm_caption, close_name,
               price_icon_name=None):
    """The pane where one item is bought or sold: its name plate, picture and unit price, the
    description the code adds, the count between minus and plus with the maximum button, the total,
    and the cancel and confirm buttons. Hidden until an item is picked; it takes every touch on it.
    `price_icon_name` names the currency icon when the code changes it (coins or diamonds)."""
    width, _ = TRADE_PANE_SIZE
    centre_x = width / 2
    row_price, row_count, row_total, row_buttons = 247, 122, 78, 32
    stem = UI + "btn_orange_small"
    maximum = widget("Button", "Button_all", position=(252, row_count), size=(76, 46), capInsets=(22, 22, 22, 22),
                     pictures={"normal": stem + ".png", "pressed": stem + "_pressed.png",
                               "disabled": stem + "_disabled.png"},
                     text="最大", font=FONT, fontSize=20, textColor=LIGHT)
    return widget("Panel", name, position=position, size=TRADE_PANE_SIZE, visible=False, touchEnabled=True,
                  backgroundImage=FRAMES["paper"][0], capInsets=(12, 12, 12, 12), children=[
                      image("Image_title", title_picture, (centre_x, 386)),
                      image("Image_detailPic", "picture/elements/1_1.png", (centre_x, 305)),
                      text(None, "單價", (34, row_price), size=20, anchor=(0, 0.5)),
                      image(price_icon_name, "studio/UI/GameTask/farm/task/coin.png", (centre_x - 34, row_price)),
                      digits("AtlasLabel_coin", "0", (centre_x - 14, row_price), anchor=(0, 0.5)),
                      icon_button("Button_cut", "btn_minus", (34, row_count)),
                      image(None, UI + "textfield.png", (106, row_count), size=(84, 44), border=14),
                      digits(count_name, "0", (106, row_count)),
                      icon_button("Button_add", "btn_plus", (178, row_count)),
                      maximum,
                      text(None, "總價", (34, row_total), size=20, anchor=(0, 0.5)),
                      digits("AtlasLabel_totalFee", "0", (centre_x - 14, row_total), anchor=(0, 0.5)),
                      button(close_name, "取消", (78, row_buttons), colour="orange", size="small"),
                      button(confirm_name, confirm_caption, (width - 78, row_buttons), size="small"),
                  ])


def trade_hint(position, value):
    """What the item pane's place shows while no item is picked (the pane covers it)."""
    width, height = TRADE_PANE_SIZE
    return widget("Panel", None, position=position, size=TRADE_PANE_SIZE, backgroundImage=FRAMES["paper"][0],
                  capInsets=(12, 12, 12, 12), children=[
                      text(None, value, (width / 2, height / 2), size=22, colour=INK_SOFT, align="center"),
                  ])


def tabbed_grids(kinds, position, size):
    """A row of tabs on top of a stack of panes, one scroll view each; the first tab is open.
    `kinds` lists (tab box, tab picture stem, pane, scroll view) in tab order; tags count from 0."""
    tab_y = position[1] + size[1] + 28
    tabs = [tab(box, (position[0] + 75 + 155 * i, tab_y), picture, selected=i == 0, tag=i)
            for i, (box, picture, _, _) in enumerate(kinds)]
    picture, border = FRAMES["sunken"]
    # The view sits a little inside its sunken background: the cards of the first row reach its top edge.
    inset = (4, 6)
    view_size = (size[0], size[1] - inset[0] - inset[1])
    panes = [holder(pane, position, size, visible=None if i == 0 else False, children=[
        widget("ImageView", None, position=(0, 0), anchor=(0, 0), size=size, picture=picture,
               capInsets=(border, border, border, border)),
        scroll_view(view, (0, inset[0]), view_size, sunken=False),
    ]) for i, (_, _, pane, view) in enumerate(kinds)]
    return tabs + panes


# The shop and the warehouse: a grid of item cards on the left (four columns 160 apart, rows 120 apart)
# and the item pane on the right.
TRADE_FRAME_SIZE = (1040, 520)
TRADE_GRID_POSITION = (30, 40)
TRADE_GRID_SIZE = (640, 372)
TRADE_PANE_POSITION = (TRADE_FRAME_SIZE[0] - 35 - TRADE_PANE_SIZE[0], 40)


def trade_frame(name, title, kinds, hint, pane):
    """The whole trading panel: title, tabs over the item grids, the hint under the item pane, the pane
    (a `trade_pane` placed at TRADE_PANE_POSITION) and the close button. The banner has a name of its
    own: "Image_title" is the pane's name plate."""
    return frame(name, TRADE_FRAME_SIZE, position=UNDER_HUD_CENTRE, children=[
        title_banner(title, (TRADE_FRAME_SIZE[0] / 2, TRADE_FRAME_SIZE[1] - 5), name="Image_banner"),
        *tabbed_grids(kinds, TRADE_GRID_POSITION, TRADE_GRID_SIZE),
        trade_hint(TRADE_PANE_POSITION, hint),
        pane,
        close_button(TRADE_FRAME_SIZE),
    ])


# What lies under a dialog shown over a panel is dimmed and takes no touch.
VEIL = "#00000066"


def dialog(name, size, children, style="small"):
    """A confirmation or a detail view over a panel: a full-screen veil that takes every touch, with a
    wood frame of `size` in the middle holding `children`; hidden until the code shows it."""
    return widget("Panel", name, position=(0, 0), size=DESIGN_SIZE, backgroundColor=VEIL, touchEnabled=True,
                  visible=False, children=[frame(None, size, style=style, children=children)])


def message_text(value, position, width, size=24, colour=INK):
    """A centred paragraph wrapped at `width`, growing up and down from `position`."""
    return text(None, value, position, size=size, colour=colour, area=(width, 0), align="center")
