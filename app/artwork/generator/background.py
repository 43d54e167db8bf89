"""The window's skin: a metal frame with two chrome bosses around a flat slate panel, on white.

White is the key colour that the shaped window cuts away, so the frame is built from an outline
given row by row (one stretch per row, never a hole) and its colours are kept off pure white.
"""

import math

from PIL import Image

from shading import add, brushed, circle_coverage, gradient, mix, rgb, shade, sphere_light

WIDTH, HEIGHT = 600, 412
KEY = (255, 255, 255)
PANEL = (83, 91, 114)
PANEL_LEFT, PANEL_RIGHT, PANEL_TOP, PANEL_BOTTOM = 42, 559, 43, 368

TOP_ROW, BOTTOM_ROW = 16, 393
BODY_LEFT, BODY_RIGHT, BODY_TOP, BODY_BOTTOM = 21, 580, 41, 381

# The bosses' housings: circles whose widest rows (33 to 40) reach columns 13 and 587.
HOUSING_CY = 37.0
HOUSING_R2 = 381.0
LEFT_HOUSING_CX, RIGHT_HOUSING_CX = 32.5, 568.5
BOSS_CY = 37.5
BOSS_R = 13.0
LEFT_BOSS_CX, RIGHT_BOSS_CX = 32.0, 568.0

# Channels and their end caps.
TOP_CHANNEL = (20, 32)
BOTTOM_CHANNEL = (373, 386)
CAP_LEFT_CX, CAP_RIGHT_CX = 63.5, 537.5
TOP_CAP_CY, BOTTOM_CAP_CY = 27.0, 380.0
CAP_R = 6.2

# Steel tones, from the lightest polish to the outline.
STEEL_LIGHT = (222, 227, 236)
STEEL = (178, 185, 201)
STEEL_MID = (146, 154, 174)
STEEL_DARK = (96, 104, 128)
EDGE = (44, 49, 66)
NAVY_TOP = (5, 9, 33)
NAVY_BOTTOM = (34, 45, 92)


def _housing_half_width(y):
    dy = y + 0.5 - HOUSING_CY
    r2 = HOUSING_R2 - dy * dy
    return math.sqrt(r2) if r2 >= 0 else None


def row_extent(y):
    """First and last frame column of row y, or None for a row that is all key colour."""
    if y < TOP_ROW or y > BOTTOM_ROW:
        return None
    spans = []
    if y == TOP_ROW:
        spans.append((31, 570))
    elif y == TOP_ROW + 1:
        spans.append((28, 573))
    elif y <= BODY_TOP:
        spans.append((28, 573))
    s = _housing_half_width(y)
    if s is not None:
        spans.append((math.ceil(LEFT_HOUSING_CX - 0.5 - s), math.floor(RIGHT_HOUSING_CX - 0.5 + s)))
    if BODY_TOP <= y <= BODY_BOTTOM:
        spans.append((BODY_LEFT, BODY_RIGHT))
    if y > BODY_BOTTOM:
        # The bottom corners: a quarter ellipse, 6 columns in on the left and 7 on the right.
        t = (y - BODY_BOTTOM) / float(BOTTOM_ROW - BODY_BOTTOM)
        inset = 1 - math.sqrt(max(0.0, 1 - t * t))
        spans.append((BODY_LEFT + round(6 * inset), BODY_RIGHT - round(7 * inset)))
    return min(a for a, _ in spans), max(b for _, b in spans)


# Profile of the left side strip, from the outer edge (column 21) to the panel (column 41).
SIDE_PROFILE = [
    EDGE,
    (118, 126, 148),
    (214, 219, 230),
    (204, 210, 222),
    (192, 199, 213),
    (180, 187, 203),
    (168, 176, 193),
    (160, 168, 186),
    (152, 160, 179),
    (132, 140, 162),
    (92, 100, 124),
    (34, 40, 62),
    (24, 30, 52),
    (48, 56, 82),
    (196, 202, 216),
    (170, 177, 194),
    (158, 166, 184),
    (146, 154, 174),
    (206, 211, 223),
    (70, 78, 100),
    (46, 52, 72),
]

# Rows of the top band outside the channel: light edge, metal face, then bevel lines to the panel.
TOP_ROWS = {
    16: (150, 157, 175),
    17: (228, 232, 239),
    18: (204, 210, 222),
    19: (126, 134, 156),
    33: (214, 219, 229),
    34: (152, 160, 178),
    35: (70, 78, 102),
    36: (194, 200, 213),
    37: (164, 171, 188),
    38: (112, 120, 142),
    39: (200, 206, 218),
    40: (140, 148, 168),
    41: (70, 78, 102),
    42: (46, 52, 72),
}

# Rows of the bottom band outside the channel: lit inner edge, bevel, then metal and the lip.
BOTTOM_ROWS = {
    369: (216, 221, 231),
    370: (186, 193, 208),
    371: (88, 96, 120),
    372: (176, 183, 199),
    387: (180, 187, 202),
    388: (154, 162, 180),
    389: (136, 144, 164),
    390: (84, 91, 112),
    391: (64, 70, 90),
    392: (50, 56, 74),
    393: (38, 42, 58),
}


def _face(y, top, bottom):
    """The metal face beside a channel: lit at its top, darker toward its foot."""
    return gradient([STEEL, STEEL_MID, STEEL_DARK], (y - top) / float(bottom - top))


def _channel(y, top, bottom):
    return gradient([NAVY_TOP, mix(NAVY_TOP, NAVY_BOTTOM, 0.55), NAVY_BOTTOM], (y - top) / float(bottom - top))


def _cap(x, y, cx, cy, under):
    """A small silver dome closing a channel end, blended over what lies under it."""
    ring = circle_coverage(x, y, cx, cy, CAP_R + 1.0)
    if ring == 0:
        return under
    dome = circle_coverage(x, y, cx, cy, CAP_R)
    nx = (x + 0.5 - cx) / CAP_R
    ny = (y + 0.5 - cy) / CAP_R
    diffuse, specular, _ = sphere_light(max(-1, min(1, nx)) * 0.98, max(-1, min(1, ny)) * 0.98)
    silver = mix(STEEL_DARK, (236, 239, 244), 0.15 + 0.85 * diffuse)
    silver = mix(silver, (250, 251, 252), specular)
    shadow = mix(under, (10, 14, 30), ring)
    return mix(shadow, silver, dome)


def _top_band(x, y):
    if y in TOP_ROWS:
        c = TOP_ROWS[y]
    elif TOP_CHANNEL[0] <= y <= TOP_CHANNEL[1] and CAP_LEFT_CX <= x + 0.5 <= CAP_RIGHT_CX:
        return _channel(y, *TOP_CHANNEL)
    else:
        c = _face(y, *TOP_CHANNEL)
    return add(c, brushed(x, y, 11))


def _bottom_band(x, y):
    if y in BOTTOM_ROWS:
        c = BOTTOM_ROWS[y]
    elif BOTTOM_CHANNEL[0] <= y <= BOTTOM_CHANNEL[1] and CAP_LEFT_CX <= x + 0.5 <= CAP_RIGHT_CX:
        return _channel(y, *BOTTOM_CHANNEL)
    else:
        c = _face(y, *BOTTOM_CHANNEL)
    return add(c, brushed(x, y, 13))


def _side(x, y):
    if x <= PANEL_LEFT:
        i = x - BODY_LEFT
        c = SIDE_PROFILE[i]
    else:
        # The right strip mirrors the left one; its inner wall faces the light, its outer edge not.
        i = BODY_RIGHT - x
        c = SIDE_PROFILE[i]
        if i == 20:
            c = (188, 195, 210)
        elif i == 19:
            c = (120, 128, 150)
        elif i in (2, 3):
            c = shade(c, 0.86)
    # A slow sheen down the strip, as polished metal catches the room.
    sheen = 1.0 + 0.05 * math.sin(y / 41.0)
    return add(shade(c, sheen), brushed(x, y, 17, along_x=False, strength=4.0))


def _housing(x, y, cx, boss_cx, under):
    """The dark round housing of a boss and the glossy steel-blue sphere in it."""
    d = math.hypot(x + 0.5 - cx, y + 0.5 - HOUSING_CY)
    r = math.sqrt(HOUSING_R2)
    if d > r + 1:
        return under
    # Housing: a dark cup, a little lighter toward its lower right where the light falls in.
    t = (x + 0.5 - cx + y + 0.5 - HOUSING_CY) / (2 * r)
    cup = mix((20, 24, 38), (52, 58, 80), 0.5 + 0.5 * t)
    if d > r - 1.6:
        cup = mix(cup, (104, 112, 134), 0.6)  # a thin metal lip where it joins the frame
    c = cup
    # The sphere's light rim, then the sphere itself.
    rim = circle_coverage(x, y, boss_cx, BOSS_CY, BOSS_R + 1.6)
    if rim > 0:
        c = mix(c, (206, 214, 228), rim)
        body = circle_coverage(x, y, boss_cx, BOSS_CY, BOSS_R)
        if body > 0:
            nx = (x + 0.5 - boss_cx) / BOSS_R
            ny = (y + 0.5 - BOSS_CY) / BOSS_R
            n = math.hypot(nx, ny)
            if n > 0.99:
                nx, ny = nx * 0.99 / n, ny * 0.99 / n
            diffuse, specular, nz = sphere_light(nx, ny)
            steel = gradient([(18, 34, 70), (52, 86, 140), (110, 150, 204), (170, 200, 236)], diffuse)
            # Reflected sky along the lower edge makes the ball read as chrome.
            steel = mix(steel, (120, 156, 206), max(0.0, ny) ** 3 * 0.6 * (1 - nz))
            steel = mix(steel, (246, 249, 252), specular)
            c = mix(c, steel, body)
    return c


def pixel(x, y):
    """Colour of frame pixel (x, y); only called for pixels inside the outline."""
    if PANEL_LEFT <= x <= PANEL_RIGHT and PANEL_TOP <= y <= PANEL_BOTTOM:
        return PANEL
    if y < PANEL_TOP:
        c = _top_band(x, y)
    elif y > PANEL_BOTTOM:
        c = _bottom_band(x, y)
    else:
        c = _side(x, y)
    # Where a side strip meets a band, the band's lines turn the corner as a mitre.
    if y > PANEL_BOTTOM and (x < PANEL_LEFT or x > PANEL_RIGHT):
        into_band = y - PANEL_BOTTOM
        into_side = PANEL_LEFT - x if x < PANEL_LEFT else x - PANEL_RIGHT
        if into_side > into_band and y <= 372:
            c = _side(x, y)
    for cap_cx in (CAP_LEFT_CX, CAP_RIGHT_CX):
        c = _cap(x, y, cap_cx, TOP_CAP_CY, c)
        c = _cap(x, y, cap_cx, BOTTOM_CAP_CY, c)
    if y < BODY_TOP + 20:
        c = _housing(x, y, LEFT_HOUSING_CX, LEFT_BOSS_CX, c)
        c = _housing(x, y, RIGHT_HOUSING_CX, RIGHT_BOSS_CX, c)
    if PANEL_LEFT <= x <= PANEL_RIGHT and PANEL_TOP <= y <= PANEL_BOTTOM:
        return PANEL
    return c


def _darken_outer_edge(x, y, extents, c):
    """Frame pixels on the outline get a dark edge, so the shape reads crisply on any desktop."""
    left, right = extents[y]
    above = extents.get(y - 1)
    below = extents.get(y + 1)
    on_edge = (
        x in (left, right)
        or above is None
        or below is None
        or not (above[0] <= x <= above[1])
        or not (below[0] <= x <= below[1])
    )
    return mix(c, EDGE, 0.55) if on_edge else c


def _off_white(c):
    """Keeps a frame colour off the key colour."""
    r, g, b = rgb(c)
    return (min(r, 250), min(g, 250), min(b, 250))


def draw():
    extents = {}
    for y in range(HEIGHT):
        e = row_extent(y)
        if e is not None:
            extents[y] = e
    image = Image.new("RGB", (WIDTH, HEIGHT), KEY)
    px = image.load()
    for y, (left, right) in extents.items():
        for x in range(left, right + 1):
            c = pixel(x, y)
            if c is not PANEL:
                c = _darken_outer_edge(x, y, extents, c)
                c = _off_white(c)
            px[x, y] = c
    return image
