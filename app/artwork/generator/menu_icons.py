"""The five 16 x 16 pictures of the tray menu.

Each is drawn 16 times larger and reduced; the reduced alpha is then cut to fully opaque or fully
transparent, as the menu's image list draws with a 1-bit mask.
"""

import math

from PIL import Image, ImageDraw

from shading import gradient, mix, rgb

SIZE = 16
UP = 16  # drawing scale


def _canvas():
    return Image.new("RGBA", (SIZE * UP, SIZE * UP), (0, 0, 0, 0))


def _p(*coords):
    """Icon pixel coordinates to drawing coordinates."""
    return [c * UP for c in coords]


def _paint(image, inside, colour_at):
    """Fills every drawing pixel for which inside(x, y) holds, in icon units, with colour_at(x, y)."""
    px = image.load()
    for j in range(SIZE * UP):
        for i in range(SIZE * UP):
            x, y = (i + 0.5) / UP, (j + 0.5) / UP
            if inside(x, y):
                px[i, j] = rgb(colour_at(x, y)) + (255,)


def _reduce(image):
    small = image.resize((SIZE, SIZE), Image.BOX)
    px = small.load()
    for y in range(SIZE):
        for x in range(SIZE):
            r, g, b, a = px[x, y]
            px[x, y] = (r, g, b, 255) if a >= 128 else (0, 0, 0, 0)
    return small


def globe():
    im = _canvas()
    cx, cy, r = 6.8, 8.6, 6.6

    def sea(x, y):
        d = math.hypot(x - cx + 2.2, y - cy + 2.4) / (r * 1.6)
        c = gradient([(150, 210, 255), (40, 120, 220), (12, 52, 150)], d)
        return mix(c, (6, 30, 96), 1.0) if math.hypot(x - cx, y - cy) > r - 0.85 else c

    _paint(im, lambda x, y: math.hypot(x - cx, y - cy) <= r, sea)
    # Land: two continents, lighter where the light falls.
    land = [((4.6, 6.0), 2.4, 1.8), ((5.4, 8.4), 1.5, 2.6), ((9.6, 10.8), 2.0, 2.2), ((9.0, 5.0), 1.4, 1.1)]

    def on_land(x, y):
        if math.hypot(x - cx, y - cy) > r - 0.9:
            return False
        return any(((x - lx) / ax) ** 2 + ((y - ly) / ay) ** 2 <= 1 for (lx, ly), ax, ay in land)

    _paint(im, on_land, lambda x, y: gradient([(150, 230, 90), (40, 160, 40), (16, 96, 24)],
                                              math.hypot(x - cx + 2, y - cy + 2) / (r * 1.6)))
    # The burst of light on the right side: rays of yellow, orange and red round a bright centre.
    bx, by = 12.4, 7.8

    def ray_len(x, y):
        a = math.atan2(y - by, x - bx)
        return 2.2 + 2.4 * max(0.0, math.cos(4 * a)) ** 4

    def in_burst(x, y):
        return math.hypot(x - bx, y - by) <= ray_len(x, y)

    _paint(im, in_burst, lambda x, y: gradient([(255, 252, 170), (255, 214, 40), (255, 140, 20), (220, 40, 20)],
                                               math.hypot(x - bx, y - by) / ray_len(x, y)))
    return _reduce(im)


def power():
    im = _canvas()
    d = ImageDraw.Draw(im)
    d.rounded_rectangle(_p(0.5, 0.5, 15.5, 15.5), radius=3.5 * UP, fill=(150, 30, 10))
    inner = _canvas()
    _paint(inner, lambda x, y: 1.4 <= x <= 14.6 and 1.4 <= y <= 14.6,
           lambda x, y: gradient([(255, 178, 80), (246, 104, 36), (214, 44, 20)], (y - 1.4) / 13.2))
    mask = Image.new("L", im.size, 0)
    ImageDraw.Draw(mask).rounded_rectangle(_p(1.4, 1.4, 14.6, 14.6), radius=2.7 * UP, fill=255)
    im.paste(inner, (0, 0), mask)
    # The power symbol: a ring open at the top, crossed by a short bar.
    white = (255, 255, 255, 255)
    d.arc(_p(3.6, 4.2, 12.4, 13.0), start=-55, end=235, fill=white, width=int(1.9 * UP))
    d.line(_p(8.0, 2.8, 8.0, 8.6), fill=white, width=int(1.9 * UP))
    return _reduce(im)


def _disc(arrow_down):
    im = _canvas()
    cx, cy, r = 8.0, 8.0, 7.4

    def body(x, y):
        d = math.hypot(x - cx, y - cy)
        c = gradient([(200, 236, 255), (96, 182, 246), (30, 110, 210)], (y - (cy - r)) / (2 * r))
        if d > r - 0.9:
            c = (24, 78, 160)
        return c

    _paint(im, lambda x, y: math.hypot(x - cx, y - cy) <= r, body)
    # The gloss over the upper half.
    px = im.load()
    for j in range(SIZE * UP):
        for i in range(SIZE * UP):
            x, y = (i + 0.5) / UP, (j + 0.5) / UP
            g = ((x - cx) / 5.4) ** 2 + ((y - 4.9) / 3.2) ** 2
            if g < 1 and px[i, j][3]:
                px[i, j] = rgb(mix(px[i, j][:3], (250, 253, 255), 0.55 * (1 - g))) + (255,)
    # The white arrow, with a thin dark edge so it stands out of the light disc.
    if arrow_down:
        shaft, head = _p(6.6, 3.2, 9.4, 8.4), [_p(3.8, 7.6), _p(12.2, 7.6), _p(8.0, 12.6)]
    else:
        shaft, head = _p(6.6, 7.6, 9.4, 12.8), [_p(3.8, 8.4), _p(12.2, 8.4), _p(8.0, 3.4)]
    d = ImageDraw.Draw(im)
    edge = (20, 60, 130, 255)
    d.rectangle([shaft[0] - UP * 0.7, shaft[1] - UP * 0.7, shaft[2] + UP * 0.7, shaft[3] + UP * 0.7], fill=edge)
    d.polygon([tuple(v) for v in head], fill=edge, outline=edge, width=int(1.4 * UP))
    d.rectangle(shaft, fill=(255, 255, 255, 255))
    d.polygon([tuple(v) for v in head], fill=(255, 255, 255, 255))
    return _reduce(im)


def hide():
    return _disc(arrow_down=True)


def show():
    return _disc(arrow_down=False)


def exit_door():
    im = _canvas()
    d = ImageDraw.Draw(im)
    # Floor, wall, the dark doorway and the brown door leaf swung open toward us.
    d.polygon([tuple(_p(0.0, 12.2)), tuple(_p(16.0, 12.2)), tuple(_p(16.0, 16.0)), tuple(_p(0.0, 16.0))],
              fill=(250, 196, 132, 255))
    d.line(_p(0.0, 12.4, 16.0, 12.4), fill=(214, 142, 80, 255), width=UP // 2)
    d.rectangle(_p(4.8, 0.4, 15.6, 12.4), fill=(120, 120, 132, 255))
    d.rectangle(_p(5.6, 0.8, 15.2, 12.0), fill=(248, 248, 250, 255))
    d.rectangle(_p(8.6, 2.4, 13.6, 12.4), fill=(54, 34, 20, 255))
    d.polygon([tuple(_p(8.6, 2.4)), tuple(_p(6.4, 3.6)), tuple(_p(6.4, 14.0)), tuple(_p(8.6, 12.4))],
              fill=(92, 52, 22, 255))
    d.polygon([tuple(_p(8.2, 3.2)), tuple(_p(7.0, 4.0)), tuple(_p(7.0, 13.0)), tuple(_p(8.2, 12.0))],
              fill=(168, 100, 44, 255))
    # The orange arrow running right, into the doorway.
    edge = (150, 60, 0, 255)
    d.polygon([tuple(_p(0.2, 6.0)), tuple(_p(6.8, 6.0)), tuple(_p(6.8, 3.4)), tuple(_p(11.6, 7.8)),
               tuple(_p(6.8, 12.2)), tuple(_p(6.8, 9.6)), tuple(_p(0.2, 9.6))], fill=edge)
    inner = _canvas()
    _paint(inner, lambda x, y: _inside_arrow(x, y),
           lambda x, y: gradient([(255, 214, 120), (255, 150, 30), (236, 104, 0)], (y - 4.0) / 7.6))
    im.alpha_composite(inner)
    return _reduce(im)


def _inside_arrow(x, y):
    """The arrow of the exit picture, shrunk by its edge."""
    if 1.0 <= x <= 7.6 and 6.8 <= y <= 8.8:
        return True
    return 7.4 <= x and abs(y - 7.8) <= (10.6 - x) * 0.92 and x <= 10.6


PICTURES = [globe, power, hide, show, exit_door]
