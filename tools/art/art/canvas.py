"""Supersampled drawing surface: shapes are drawn at SS times the size and scaled down on save,
which gives smooth edges with Pillow's plain rasteriser. Coordinates are in output pixels, y down."""

import os
from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_PATH = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
FONT_INDEX = 3  # Traditional Chinese face of the collection
_fonts = {}


def font(px):
    """The bold Traditional Chinese font at a pixel size (cached)."""
    px = max(1, int(round(px)))
    if px not in _fonts:
        _fonts[px] = ImageFont.truetype(FONT_PATH, px, index=FONT_INDEX)
    return _fonts[px]


def rgba(c):
    return tuple(c) if len(c) == 4 else (c[0], c[1], c[2], 255)


def mix(a, b, t):
    """Colour between a and b at t in 0..1."""
    a, b = rgba(a), rgba(b)
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(c, f):
    """Darker (f < 1) or lighter (f > 1, towards white) version of a colour."""
    c = rgba(c)
    if f <= 1:
        return (int(c[0] * f), int(c[1] * f), int(c[2] * f), c[3])
    t = min(1.0, f - 1)
    return mix(c, (255, 255, 255, c[3]), t)


def _lut(stops):
    """256-entry colour table through gradient stops [(t, colour), ...]."""
    stops = [(t, rgba(c)) for t, c in stops]
    table = []
    for i in range(256):
        t = i / 255
        for k in range(len(stops) - 1):
            t0, c0 = stops[k]
            t1, c1 = stops[k + 1]
            if t <= t1 or k == len(stops) - 2:
                u = 0 if t1 == t0 else min(1, max(0, (t - t0) / (t1 - t0)))
                table.append(mix(c0, c1, u))
                break
    return table


def _apply_lut(gray, stops):
    table = _lut(stops)
    bands = [gray.point([table[i][ch] for i in range(256)]) for ch in range(4)]
    return Image.merge("RGBA", bands)


class Paint:
    """What fills a shape: a flat colour or a gradient over the shape's bounding box."""

    def __init__(self, kind, stops, angle_box=None, centre=(0.5, 0.4)):
        self.kind, self.stops, self.box, self.centre = kind, stops, angle_box, centre

    def image(self, size):
        w, h = size
        if self.kind == "v":
            g = Image.linear_gradient("L").resize((1, h), Image.BILINEAR).resize((w, h))
        elif self.kind == "h":
            g = Image.linear_gradient("L").transpose(Image.TRANSPOSE)
            g = g.resize((w, 1), Image.BILINEAR).resize((w, h))
        else:  # radial: 0 at the centre, 1 at the rim
            big = Image.radial_gradient("L")  # 256 x 256, white at the rim
            cx, cy = self.centre
            side = int(max(w, h) * 2.2)
            g = big.resize((side, side), Image.BILINEAR)
            ox, oy = int(side / 2 - cx * w), int(side / 2 - cy * h)
            g = g.crop((ox, oy, ox + w, oy + h))
        return _apply_lut(g, self.stops)


def vgrad(*colours):
    n = len(colours) - 1
    return Paint("v", [(i / n, c) for i, c in enumerate(colours)])


def hgrad(*colours):
    n = len(colours) - 1
    return Paint("h", [(i / n, c) for i, c in enumerate(colours)])


def rgrad(*colours, centre=(0.5, 0.4)):
    n = len(colours) - 1
    return Paint("r", [(i / n, c) for i, c in enumerate(colours)], centre=centre)


class Canvas:
    """An RGBA picture of w x h output pixels, drawn at SS x resolution."""

    def __init__(self, w, h, ss=4, background=(0, 0, 0, 0)):
        self.w, self.h, self.ss = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), rgba(background))

    # -- coordinates
    def s(self, v):
        return v * self.ss

    def pts(self, points):
        return [(x * self.ss, y * self.ss) for x, y in points]

    def bx(self, box):
        x0, y0, x1, y1 = box
        return (x0 * self.ss, y0 * self.ss, x1 * self.ss - 1, y1 * self.ss - 1)

    # -- masks (L images of the full surface)
    def blank(self):
        return Image.new("L", self.img.size, 0)

    def m_rrect(self, box, r):
        m = self.blank()
        ImageDraw.Draw(m).rounded_rectangle(self.bx(box), radius=max(0, r * self.ss), fill=255)
        return m

    def m_ellipse(self, box):
        m = self.blank()
        ImageDraw.Draw(m).ellipse(self.bx(box), fill=255)
        return m

    def m_circle(self, cx, cy, r):
        return self.m_ellipse((cx - r, cy - r, cx + r, cy + r))

    def m_poly(self, points):
        m = self.blank()
        ImageDraw.Draw(m).polygon(self.pts(points), fill=255)
        return m

    def m_line(self, points, width, round_caps=True):
        m = self.blank()
        d = ImageDraw.Draw(m)
        p = self.pts(points)
        wd = max(1, int(width * self.ss))
        d.line(p, fill=255, width=wd, joint="curve")
        if round_caps:
            r = wd / 2
            for x, y in (p[0], p[-1]):
                d.ellipse((x - r, y - r, x + r, y + r), fill=255)
        return m

    def m_text(self, xy, text, size, anchor="mm", stroke=0, spacing=0):
        m = self.blank()
        ImageDraw.Draw(m).text(self.pts([xy])[0], text, font=font(size * self.ss), fill=255,
                               anchor=anchor, stroke_width=int(stroke * self.ss),
                               spacing=spacing * self.ss, align="center")
        return m

    # -- mask arithmetic
    @staticmethod
    def m_union(*masks):
        out = masks[0]
        for m in masks[1:]:
            out = _lighter(out, m)
        return out

    @staticmethod
    def m_cut(a, b):
        """a without b."""
        from PIL import ImageChops
        return ImageChops.subtract(a, b)

    @staticmethod
    def m_inter(a, b):
        from PIL import ImageChops
        return ImageChops.multiply(a, b)

    def m_grow(self, m, px):
        """Mask widened (px > 0) or narrowed (px < 0) by px output pixels (box blur and threshold)."""
        bbox = m.getbbox()
        r = abs(px) * self.ss
        if not bbox or r < 0.5:
            return m
        pad = int(r * 2) + 4
        box = (max(0, bbox[0] - pad), max(0, bbox[1] - pad),
               min(m.size[0], bbox[2] + pad), min(m.size[1], bbox[3] + pad))
        radius = 2 * r
        blurred = m.crop(box).filter(ImageFilter.BoxBlur(radius))
        level = 255 * (0.25 if px > 0 else 0.75)
        slope = 2 * radius / self.ss
        ramp = [max(0, min(255, int((v - level) * slope + 128))) for v in range(256)]
        out = self.blank()
        out.paste(blurred.point(ramp), box[:2])
        return out

    def m_blur(self, m, px):
        bbox = m.getbbox()
        if not bbox:
            return m
        pad = int(px * self.ss * 3) + 2
        box = (max(0, bbox[0] - pad), max(0, bbox[1] - pad),
               min(m.size[0], bbox[2] + pad), min(m.size[1], bbox[3] + pad))
        out = self.blank()
        out.paste(m.crop(box).filter(ImageFilter.GaussianBlur(px * self.ss)), box[:2])
        return out

    # -- painting
    def fill(self, mask, paint, alpha=1.0):
        bbox = mask.getbbox()
        if not bbox:
            return
        size = (bbox[2] - bbox[0], bbox[3] - bbox[1])
        if isinstance(paint, Paint):
            layer = paint.image(size)
        else:
            layer = Image.new("RGBA", size, rgba(paint))
        m = mask.crop(bbox)
        a = layer.getchannel("A")
        from PIL import ImageChops
        a = ImageChops.multiply(a, m)
        if alpha < 1:
            a = a.point(lambda v: int(v * alpha))
        layer.putalpha(a)
        self.img.alpha_composite(layer, dest=(bbox[0], bbox[1]))

    def shadow(self, mask, dx=0, dy=4, blur=4, colour=(40, 25, 10), alpha=0.35):
        m = mask.transform(mask.size, Image.AFFINE, (1, 0, -dx * self.ss, 0, 1, -dy * self.ss))
        self.fill(self.m_blur(m, blur), colour, alpha)

    def rimmed(self, mask, rim, paint, width, rim_paint=None):
        """Fill with a darker rim of width px around the inside edge."""
        self.fill(mask, rim_paint or rim)
        self.fill(self.m_grow(mask, -width), paint)

    def gloss(self, mask, strength=0.45, top=0.5):
        """White highlight over the upper part of a shape."""
        bbox = mask.getbbox()
        if not bbox:
            return
        cut = self.blank()
        y1 = bbox[1] + int((bbox[3] - bbox[1]) * top)
        ImageDraw.Draw(cut).rectangle((bbox[0], bbox[1], bbox[2], y1), fill=255)
        g = self.m_inter(self.m_grow(mask, -2), cut)
        self.fill(g, Paint("v", [(0, (255, 255, 255, int(255 * strength))), (1, (255, 255, 255, 0))]))

    def text(self, xy, text, size, colour, stroke=0, stroke_colour=(60, 35, 15), anchor="mm",
             shadow=None, spacing=0):
        """Text with an optional outline and a soft drop shadow."""
        if shadow:
            sm = self.m_text((xy[0] + shadow[0], xy[1] + shadow[1]), text, size, anchor, stroke, spacing)
            self.fill(self.m_blur(sm, 0.8), (0, 0, 0), shadow[2] if len(shadow) > 2 else 0.35)
        if stroke:
            self.fill(self.m_text(xy, text, size, anchor, stroke, spacing), stroke_colour)
        self.fill(self.m_text(xy, text, size, anchor, 0, spacing), colour)

    def paste(self, other, x, y):
        """Alpha-composite another canvas (same ss) with its top-left at (x, y)."""
        src = other.img if isinstance(other, Canvas) else other
        self.img.alpha_composite(src, dest=(int(x * self.ss), int(y * self.ss)))

    # -- output
    def image(self):
        pm = self.img.convert("RGBa").resize((self.w, self.h), Image.LANCZOS)
        return pm.convert("RGBA")

    def save(self, path, quantize=False):
        save_png(self.image(), path, quantize)


def _lighter(a, b):
    from PIL import ImageChops
    return ImageChops.lighter(a, b)


ASSETS = None  # set by the driver: root folder of the data


def save_png(img, rel_path, quantize=False):
    """Write a picture below the data folder, optimised and without time stamps."""
    path = os.path.join(ASSETS, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if img.mode == "RGBA" and img.getchannel("A").getextrema() == (255, 255):
        img = img.convert("RGB")
    if quantize:
        img = img.quantize(256, method=Image.Quantize.LIBIMAGEQUANT, dither=Image.Dither.FLOYDSTEINBERG)
    img.save(path, optimize=True)
    WRITTEN.append(rel_path)


WRITTEN = []
