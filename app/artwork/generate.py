#!/usr/bin/python3
"""Draws every picture the program carries and writes them beside this script.

Run by hand after changing a drawing (Debian's python3 with python3-pil):

    /usr/bin/python3 app/artwork/generate.py

The output is committed; the build only embeds it and never needs Python. Before writing, the
pictures are checked against the rules the skinned controls rely on, so a drawing change that
would break the window's outline or a button's key colour fails here and writes nothing.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the folder to sources and pictures

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "generator"))

import background  # noqa: E402
import buttons  # noqa: E402
import emblem  # noqa: E402
import menu_icons  # noqa: E402
from formats import write_bmp24, write_ico  # noqa: E402

ICON_SIZES = (64, 48, 32, 24, 16)


def check_background(image):
    px = image.load()
    width, height = image.size
    white = background.KEY
    runs = {}
    for y in range(height):
        row = [px[x, y] != white for x in range(width)]
        starts = [x for x in range(width) if row[x] and (x == 0 or not row[x - 1])]
        if starts:
            runs[y] = (starts, max(x for x in range(width) if row[x]))
        assert px[width - 1, y] == white, f"last column of row {y} is not the key colour"
    assert sorted(runs) == list(range(background.TOP_ROW, background.BOTTOM_ROW + 1)), "frame rows"
    assert all(len(s) == 1 for s, _ in runs.values()), "a frame row breaks into several stretches"
    extents = {y: (s[0], last) for y, (s, last) in runs.items()}
    assert extents[16] == (31, 570) and extents[393] == (27, 573), (extents[16], extents[393])
    assert all(extents[y] == (21, 580) for y in range(55, 382)), "body columns"
    assert all(extents[y] == (13, 587) for y in range(33, 41)), "boss rows"
    assert all(13 < extents[y][0] and extents[y][1] < 587 for y in extents if not 33 <= y <= 40), "widest rows"
    for y in range(background.PANEL_TOP, background.PANEL_BOTTOM + 1):
        for x in range(background.PANEL_LEFT, background.PANEL_RIGHT + 1):
            assert px[x, y] == background.PANEL, f"panel pixel {x},{y}"


def check_button(image, layout):
    px = image.load()
    rows = buttons.oval_rows(layout)
    width, height = image.size
    for y in range(height):
        for x in range(width):
            inside = y in rows and rows[y][0] <= x <= rows[y][1]
            assert (px[x, y] != buttons.SURROUND) == inside, f"button pixel {x},{y}"


def main():
    out = HERE
    skin = background.draw()
    check_background(skin)
    pictures = {
        "button_up_green.bmp": (buttons.draw(buttons.UP, buttons.GREEN, pressed=False), buttons.UP),
        "button_down_green.bmp": (buttons.draw(buttons.DOWN, buttons.GREEN, pressed=True), buttons.DOWN),
        "button_down_red.bmp": (buttons.draw(buttons.DOWN, buttons.RED, pressed=True), buttons.DOWN),
    }
    for image, layout in pictures.values():
        check_button(image, layout)

    write_bmp24(skin, os.path.join(out, "background.bmp"))
    for name, (image, _) in pictures.items():
        write_bmp24(image, os.path.join(out, name))

    # Baseline, full-resolution chroma: the lettering's thin outline survives.
    emblem.draw_logo().save(os.path.join(out, "logo.jpg"), "JPEG", quality=95, subsampling=0, progressive=False,
                            optimize=False)

    for index, draw in enumerate(menu_icons.PICTURES):
        draw().save(os.path.join(out, f"menu{index}.png"))

    icons = [emblem.draw_icon(size) for size in ICON_SIZES]
    write_ico(icons, os.path.join(out, "suporte.ico"))
    for size, icon in zip(ICON_SIZES, icons):
        folder = os.path.join(out, "icons", "hicolor", f"{size}x{size}", "apps")
        os.makedirs(folder, exist_ok=True)
        icon.save(os.path.join(folder, "suporte.png"))


if __name__ == "__main__":
    main()
