"""Writers for the exact file formats the program and Windows expect.

The bitmaps are written by hand rather than through Pillow so that every header field is ours:
uncompressed, bottom-up (positive height), 24 bits per pixel, no colour table.
The icon is written by hand as well: classic DIB entries (32 bits per pixel with alpha plus the
1-bit AND mask), which every Windows resource compiler and Qt's ICO reader accept.
"""

import struct

from PIL import Image

# 96 dots per inch, in pixels per metre, as Windows stores it.
PIXELS_PER_METRE = 3780


def _row_stride(width, bits_per_pixel):
    return ((width * bits_per_pixel + 31) // 32) * 4


def write_bmp24(image: Image.Image, path: str) -> None:
    """Saves an RGB picture as an uncompressed bottom-up 24-bit BMP without a palette."""
    rgb = image.convert("RGB")
    width, height = rgb.size
    stride = _row_stride(width, 24)
    pixels = rgb.load()
    body = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up
        row = bytearray()
        for x in range(width):
            r, g, b = pixels[x, y]
            row += bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        body += row
    header_size = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", header_size + len(body), 0, 0, header_size)
    info_header = struct.pack(
        "<IiiHHIIiiII",
        40,  # BITMAPINFOHEADER
        width,
        height,  # positive: bottom-up
        1,  # planes
        24,  # bits per pixel
        0,  # BI_RGB
        len(body),
        PIXELS_PER_METRE,
        PIXELS_PER_METRE,
        0,  # no colour table
        0,
    )
    with open(path, "wb") as f:
        f.write(file_header + info_header + body)


def _ico_entry_dib(image: Image.Image) -> bytes:
    """One icon image: BITMAPINFOHEADER of double height, BGRA rows bottom-up, then the AND mask."""
    rgba = image.convert("RGBA")
    width, height = rgba.size
    pixels = rgba.load()
    colour = bytearray()
    for y in range(height - 1, -1, -1):
        for x in range(width):
            r, g, b, a = pixels[x, y]
            colour += bytes((b, g, r, a))
    mask_stride = _row_stride(width, 1)
    mask = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray(mask_stride)
        for x in range(width):
            if pixels[x, y][3] == 0:  # fully transparent: set in the AND mask
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def write_ico(images, path: str) -> None:
    """Saves square RGBA pictures, in the given order, as one 32-bit icon file."""
    entries = [_ico_entry_dib(im) for im in images]
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for im, data in zip(images, entries):
        size = im.size[0]
        directory += struct.pack(
            "<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset  # 256 is stored as 0
        )
        offset += len(data)
    with open(path, "wb") as f:
        f.write(directory + b"".join(entries))
