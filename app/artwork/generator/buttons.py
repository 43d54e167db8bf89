"""The oval push button: a brushed-silver bezel around a glossy lens, at rest and pressed.

The surround is one flat colour that the picture button takes as its key, so the oval is a hard
set of pixels (one stretch per row) and no oval pixel may take the surround's colour.
"""

import math

from PIL import Image

from shading import gradient, hash01, mix, rgb, sphere_light

SURROUND = (82, 92, 114)

# The oval, 72 x 37 pixels: columns cx - 36 .. cx + 35 and rows cy - 18.5 .. cy + 18.5 around its centre.
OVAL_A, OVAL_B = 36.2, 18.6
# The lens sits a little above the oval's centre: the button is seen slightly from above, so the
# bezel's front shows more below the lens than above it.
LENS_A, LENS_B, LENS_RAISE = 27.0, 12.2, 1.2

GREEN = {
    "light": (170, 255, 120),
    "bright": (70, 226, 48),
    "mid": (22, 168, 30),
    "deep": (6, 92, 18),
    "shadow": (2, 46, 10),
}
RED = {
    "light": (255, 150, 170),
    "bright": (242, 48, 60),
    "mid": (206, 24, 96),
    "deep": (134, 8, 110),
    "shadow": (62, 2, 56),
}

# The oval sits at (2, 2) in the 77 x 41 picture at rest and at (4, 4) in the 80 x 45 pressed ones.
UP = {"size": (77, 41), "centre": (38.0, 20.5)}
DOWN = {"size": (80, 45), "centre": (40.0, 22.5)}


def _inside_oval(x, y, cx, cy):
    return ((x + 0.5 - cx) / OVAL_A) ** 2 + ((y + 0.5 - cy) / OVAL_B) ** 2 <= 1.0


def _bezel(px, py, cx, cy, lens_cy):
    """Brushed silver, raised as a rounded ring between the lens and the oval's edge."""
    # Where between the lens edge (0) and the oval edge (1) the point lies, along its own ray.
    ox, oy = (px - cx) / OVAL_A, (py - cy) / OVAL_B
    lx, ly = (px - cx) / LENS_A, (py - lens_cy) / LENS_B
    ro = math.hypot(ox, oy)
    rl = math.hypot(lx, ly)
    u = (rl - 1.0) / max(1e-6, (rl / max(ro, 1e-6)) - 1.0) if ro > 1e-6 else 0.0
    u = max(0.0, min(1.0, u))
    angle = math.atan2(py - cy, (px - cx) * OVAL_B / OVAL_A)
    # The ring's slope: rising from the lens, falling to the outer edge.
    slope = math.cos(math.pi * u) * 0.9
    nx, ny = -math.cos(angle) * slope, -math.sin(angle) * slope
    diffuse, specular, _ = sphere_light(nx * 0.95, ny * 0.95, light=(-0.5, -0.7, 0.75))
    base = gradient([(66, 70, 84), (136, 142, 158), (192, 197, 208), (236, 238, 243)], diffuse)
    # Brushed metal catches light in two opposite sectors and grains along the circle.
    sheen = 0.5 + 0.5 * math.cos(2 * (angle + math.pi / 4))
    grain = hash01(int(angle * 60), int(u * 6), 29) - 0.5
    c = mix(base, (244, 246, 250), 0.25 * sheen * (1 - abs(2 * u - 1)))
    c = tuple(ch + grain * 14 for ch in c)
    c = mix(c, (250, 250, 252), specular * 0.5)
    # A dark line at the outer edge and a thin groove around the lens.
    if u > 0.86:
        c = mix(c, (52, 56, 70), (u - 0.86) / 0.14 * 0.8)
    if u < 0.12:
        c = mix(c, (40, 44, 56), (0.12 - u) / 0.12 * 0.85)
    return c


def _lens(px, py, cx, lens_cy, palette, pressed):
    nx, ny = (px - cx) / LENS_A, (py - lens_cy) / LENS_B
    r = math.hypot(nx, ny)
    if pressed:
        # Sunk: lit from inside the bezel, shaded by the bezel's upper-left rim.
        diffuse, _, _ = sphere_light(min(0.97, r) * nx / max(r, 1e-6), min(0.97, r) * ny / max(r, 1e-6),
                                     light=(0.5, 0.45, 0.75))
        c = gradient([palette["shadow"], palette["deep"], palette["mid"], palette["bright"]], 0.15 + 0.8 * diffuse)
        # The rim's shadow along the upper-left inside edge.
        edge = max(0.0, r - 0.55) / 0.45
        facing = max(0.0, -(nx + ny * 1.4) / max(r, 1e-6))
        c = mix(c, palette["shadow"], min(1.0, edge * facing * 1.3))
        # The highlight on the right side.
        hl = ((nx - 0.55) / 0.22) ** 2 + ((ny + 0.05) / 0.45) ** 2
        if hl < 1:
            c = mix(c, palette["light"], (1 - hl) ** 1.5 * 0.85)
        return c
    # At rest: a glossy dome lit from the upper left, glowing toward its lower edge.
    diffuse, specular, _ = sphere_light(nx * 0.9, ny * 0.9)
    c = gradient([palette["deep"], palette["mid"], palette["bright"], palette["light"]], 0.1 + 0.85 * diffuse)
    glow = max(0.0, ny) ** 2 * max(0.0, 1 - abs(nx))
    c = mix(c, palette["bright"], glow * 0.6)
    # The window reflection: a soft bright band across the upper left.
    hl = ((nx + 0.28) / 0.5) ** 2 + ((ny + 0.48) / 0.26) ** 2
    if hl < 1:
        c = mix(c, (246, 252, 244), (1 - hl) ** 1.2 * 0.8)
    return mix(c, (250, 252, 250), specular * 0.6)


def _pixel(x, y, cx, cy, palette, pressed):
    lens_cy = cy - LENS_RAISE
    samples = []
    n = 3
    for j in range(n):
        for i in range(n):
            px, py = x + (i + 0.5) / n, y + (j + 0.5) / n
            if ((px - cx) / LENS_A) ** 2 + ((py - lens_cy) / LENS_B) ** 2 <= 1.0:
                samples.append(_lens(px, py, cx, lens_cy, palette, pressed))
            else:
                samples.append(_bezel(px, py, cx, cy, lens_cy))
    return tuple(sum(s[k] for s in samples) / len(samples) for k in range(3))


def draw(layout, palette, pressed):
    width, height = layout["size"]
    cx, cy = layout["centre"]
    image = Image.new("RGB", (width, height), SURROUND)
    px = image.load()
    for y in range(height):
        for x in range(width):
            if not _inside_oval(x, y, cx, cy):
                continue
            c = rgb(_pixel(x, y, cx, cy, palette, pressed))
            if c == SURROUND:  # the key colour would punch a hole in the button
                c = (c[0], c[1], c[2] + 1)
            px[x, y] = c
    return image


def oval_rows(layout):
    """First and last oval column of every row that has one: the rule the pictures follow."""
    width, height = layout["size"]
    cx, cy = layout["centre"]
    rows = {}
    for y in range(height):
        xs = [x for x in range(width) if _inside_oval(x, y, cx, cy)]
        if xs:
            rows[y] = (xs[0], xs[-1])
    return rows
