"""The emblem: two arrows chasing each other round a circle, two monitors joined by a cable inside.

Drawn once at a large size in emblem units (the circle's centre at 0, 0; one unit is one pixel of
the logo) and scaled down, so the logo and every icon size share one drawing. The logo adds the
company's lettering underneath.
"""

import math
from dataclasses import dataclass

from PIL import Image, ImageDraw, ImageFont

from shading import gradient, mix, rgb

LOGO_SIZE = (166, 154)
LOGO_BACKGROUND = (82, 93, 115)
LOGO_CENTRE = (83.0, 66.0)
LETTERING = "Velta Zizevid Dadava"
FONT = "/usr/share/fonts/truetype/liberation/LiberationSansNarrow-BoldItalic.ttf"

RING_RADIUS = 52.0  # middle of the arrows' band, in every style

# Screen angles in degrees: 0 points right, 90 down, so increasing angles run clockwise.
# Each arrow: tail angle, where the head begins, the tip; and its light, main and dark colour.
ARROWS = [
    (215.0, 335.0, 16.0 + 360.0, ((176, 168, 255), (96, 82, 222), (36, 24, 118))),  # over the top, head down
    (35.0, 155.0, 196.0, ((255, 136, 120), (222, 34, 30), (104, 0, 6))),  # round the lower left, head up
]
ARROW_EDGE = (18, 14, 40)



@dataclass(frozen=True)
class Style:
    """How boldly the emblem is drawn: the logo's fine lines would fade away on a 16-pixel icon."""

    band: float  # width of the arrows' band, in emblem units
    head_half: float  # half the width of an arrow head at its base, in emblem units
    monitors: tuple  # each a screen frame: left, top, width, height, in emblem units
    outline_px: float  # dark edge of the arrows, in pixels of the finished picture
    edge_px: float  # outline of the monitors, in pixels of the finished picture
    cable: bool


LOGO_STYLE = Style(10.0, 10.5, ((-31.0, -30.0, 29.0, 22.0), (5.0, 4.0, 29.0, 22.0)), 1.1, 0.9, True)
ICON_STYLES = {
    64: Style(12.0, 13.0, ((-33.0, -31.0, 31.0, 23.0), (4.0, 3.0, 31.0, 23.0)), 1.0, 0.8, True),
    48: Style(13.0, 14.0, ((-33.0, -31.0, 31.0, 23.0), (4.0, 3.0, 31.0, 23.0)), 1.0, 0.8, True),
    32: Style(16.0, 17.0, ((-36.0, -34.0, 35.0, 26.0), (3.0, 2.0, 35.0, 26.0)), 0.9, 0.7, False),
    24: Style(18.0, 20.0, ((-39.0, -37.0, 39.0, 29.0), (1.0, 0.0, 39.0, 29.0)), 0.8, 0.7, False),
    16: Style(21.0, 24.0, ((-42.0, -42.0, 44.0, 34.0), (-2.0, -4.0, 44.0, 34.0)), 0.8, 0.6, False),
}
CASE = (206, 208, 214)
CASE_EDGE = (36, 38, 48)
STAND = (150, 152, 160)
CABLE = (160, 162, 170)
SCREEN_TOP, SCREEN_BOTTOM = (196, 228, 255), (104, 166, 236)


def _arrow_colour(r_rel, light, main, dark):
    """Across the band: a rounded tube, lit on its outer upper side."""
    return gradient([dark, main, light, main, dark], 0.5 + 0.5 * r_rel)


def _arrow_at(x, y, style, unit_px):
    """Colour of the arrows at emblem point (x, y), or None off them."""
    r = math.hypot(x, y)
    theta = math.degrees(math.atan2(y, x)) % 360.0
    band_half = style.band / 2
    for tail, head, tip, (light, main, dark) in ARROWS:
        t = theta
        while t < tail:
            t += 360.0
        if t > tip:
            continue
        off = r - RING_RADIUS
        head_len = math.radians(tip - head) * RING_RADIUS
        along = math.radians(t - head) * RING_RADIUS  # negative on the shaft
        if t <= head:
            half = band_half
        else:
            half = style.head_half * (1 - along / head_len)
        if abs(off) > half:
            continue
        # Distance to the nearest edge of the arrow, for its dark outline.
        edge = half - abs(off)
        if t <= head:
            edge = min(edge, math.radians(t - tail) * RING_RADIUS)
        else:
            slope = style.head_half / head_len
            edge = min(edge / math.sqrt(1 + slope * slope), along if abs(off) > band_half else edge)
        c = _arrow_colour(-off / max(half, band_half), light, main, dark)
        outline = style.outline_px / unit_px
        if edge < outline:
            c = mix(ARROW_EDGE, c, edge / outline * 0.5)
        return c
    return None


def _draw_arrows(layer, scale, cx, cy, style, unit_px):
    px = layer.load()
    w, h = layer.size
    reach = (RING_RADIUS + style.head_half + 2) * scale
    for j in range(max(0, int(cy - reach)), min(h, int(cy + reach) + 1)):
        for i in range(max(0, int(cx - reach)), min(w, int(cx + reach) + 1)):
            c = _arrow_at((i + 0.5 - cx) / scale, (j + 0.5 - cy) / scale, style, unit_px)
            if c is not None:
                px[i, j] = rgb(c) + (255,)


def _draw_monitor(draw, scale, cx, cy, frame, style, unit_px):
    def p(x, y):
        return (cx + x * scale, cy + y * scale)

    left, top, width, height = frame
    edge_units = style.edge_px / unit_px
    edge = max(1, round(edge_units * scale))
    k = width / 29.0  # the stand and bezel grow with the monitor
    mid = left + width / 2
    bottom = top + height
    # Stand: a neck and a flat foot under the frame.
    draw.polygon([p(mid - 3 * k, bottom - 1), p(mid + 3 * k, bottom - 1), p(mid + 4 * k, bottom + 5 * k),
                  p(mid - 4 * k, bottom + 5 * k)], fill=STAND, outline=CASE_EDGE, width=edge)
    draw.rounded_rectangle([p(mid - 10 * k, bottom + 4 * k), p(mid + 10 * k, bottom + 7.5 * k)],
                           radius=1.5 * k * scale, fill=(176, 178, 186), outline=CASE_EDGE, width=edge)
    # Frame, then the screen with a light sky gradient and a glare across its upper left.
    draw.rounded_rectangle([p(left, top), p(left + width, bottom)], radius=2.5 * k * scale, fill=CASE,
                           outline=CASE_EDGE, width=edge)
    inset = max(3 * k, edge_units * 1.8)
    sx0, sy0 = p(left + inset, top + inset)
    sx1, sy1 = p(left + width - inset, bottom - inset - 1 * k)
    steps = max(1, int(sy1 - sy0))
    for n in range(steps + 1):
        c = rgb(mix(SCREEN_TOP, SCREEN_BOTTOM, n / steps))
        draw.line([(sx0, sy0 + n), (sx1, sy0 + n)], fill=c)
    draw.polygon([(sx0, sy0), (sx0 + (sx1 - sx0) * 0.55, sy0), (sx0, sy0 + (sy1 - sy0) * 0.7)],
                 fill=rgb(mix(SCREEN_TOP, (255, 255, 255), 0.45)))
    draw.rectangle([sx0, sy0, sx1, sy1], outline=(60, 84, 120), width=max(1, edge // 2))


def _draw_cable(draw, scale, cx, cy, style, unit_px):
    # From the foot of the upper monitor, down and round into the side of the lower one.
    a, b = style.monitors
    start = (a[0] + a[2] / 2 + 10, a[1] + a[3] + 6)
    ctrl = (b[0] - 6, a[1] + a[3] + 14)
    end = (b[0], b[1] + b[3] / 2)
    pts = []
    for n in range(41):
        t = n / 40
        x = (1 - t) ** 2 * start[0] + 2 * (1 - t) * t * ctrl[0] + t * t * end[0]
        y = (1 - t) ** 2 * start[1] + 2 * (1 - t) * t * ctrl[1] + t * t * end[1]
        pts.append((cx + x * scale, cy + y * scale))
    draw.line(pts, fill=CASE_EDGE, width=max(1, round(style.edge_px * 2.2 / unit_px * scale)), joint="curve")
    draw.line(pts, fill=CABLE, width=max(1, round(style.edge_px / unit_px * scale)), joint="curve")


def draw_emblem(layer, scale, cx, cy, style, unit_px):
    """Draws the emblem onto an RGBA layer, centred at pixel (cx, cy), scale layer pixels per unit;
    unit_px is the size of one unit in the finished picture, which sets the outlines' widths."""
    _draw_arrows(layer, scale, cx, cy, style, unit_px)
    draw = ImageDraw.Draw(layer)
    if style.cable:
        _draw_cable(draw, scale, cx, cy, style, unit_px)
    for frame in style.monitors:
        _draw_monitor(draw, scale, cx, cy, frame, style, unit_px)


def _draw_lettering(layer, scale):
    draw = ImageDraw.Draw(layer)
    size = 60 * scale
    target = 156 * scale
    while True:
        font = ImageFont.truetype(FONT, int(size))
        box = draw.textbbox((0, 0), LETTERING, font=font, stroke_width=int(1.5 * scale))
        if box[2] - box[0] <= target:
            break
        size -= 1
    w = box[2] - box[0]
    x = (LOGO_SIZE[0] * scale - w) / 2 - box[0]
    y = 150 * scale - box[3]
    draw.text((x, y), LETTERING, font=font, fill=(150, 8, 12), stroke_width=int(1.5 * scale),
              stroke_fill=(0, 0, 0))


def draw_logo(scale=4):
    """The logo, drawn at scale times its size and reduced with a smooth filter."""
    big = Image.new("RGBA", (LOGO_SIZE[0] * scale, LOGO_SIZE[1] * scale), LOGO_BACKGROUND + (255,))
    draw_emblem(big, scale, LOGO_CENTRE[0] * scale, LOGO_CENTRE[1] * scale, LOGO_STYLE, 1.0)
    _draw_lettering(big, scale)
    return big.convert("RGB").resize(LOGO_SIZE, Image.LANCZOS)


def draw_icon(size):
    """The emblem alone on a transparent square."""
    scale_up = max(4, 512 // size)
    big_size = size * scale_up
    style = ICON_STYLES[size]
    reach = RING_RADIUS + style.head_half + 1.0
    scale = big_size / (2 * reach)
    big = Image.new("RGBA", (big_size, big_size), (0, 0, 0, 0))
    draw_emblem(big, scale, big_size / 2, big_size / 2, style, size / (2 * reach))
    return big.resize((size, size), Image.LANCZOS)
