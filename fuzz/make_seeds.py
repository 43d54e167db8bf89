#!/usr/bin/env python3
"""Writes the handmade seed inputs of the fuzz targets into corpus/<area>/.

The seeds are committed; run this again only after changing them here. The pixel targets read
their input through FuzzInput (FuzzInput.h), so their seeds are written in that layout: one byte
per small choice, a string ended by a lone backslash, pictures as a width and height byte
followed by two bits per pixel (palette index), masks as one bit per pixel.
"""
import pathlib
import shutil
import struct
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent / "corpus"


def write(area, name, data):
    folder = ROOT / area
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def fuzz_string(text):
    """A FuzzInput string: backslashes doubled, ended by a lone backslash."""
    return text.replace(b"\\", b"\\\\") + b"\\"


def picture(rows):
    """A FuzzInput picture from rows of palette digits ('0' black, '1' white, '2' red, '3' silver)."""
    height = len(rows)
    width = len(rows[0]) if rows else 0
    indexes = [int(c) for row in rows for c in row]
    out = bytes([width, height])
    for i in range(0, len(indexes), 4):
        chunk = indexes[i:i + 4]
        out += bytes([sum(v << (2 * k) for k, v in enumerate(chunk))])
    return out


def mask(rows):
    """A FuzzInput glyph mask from rows of '#' (set) and '.'."""
    bits = [1 if c == "#" else 0 for row in rows for c in row]
    out = bytes([len(rows[0]) if rows else 0, len(rows)])
    for i in range(0, len(bits), 8):
        out += bytes([sum(v << k for k, v in enumerate(bits[i:i + 8]))])
    return out


# Glyphs and pictures: key colour in the corner, shapes with holes, runs to the right border.
BUTTON = ["00000000", "00111100", "01111110", "01122110", "01111110", "00111100", "00000000"]
HOLED = ["000000", "011110", "010010", "011110", "000000"]
TO_BORDER = ["0000", "0111", "0011", "0000"]
CHECKER = ["0101010", "1010101", "0101010", "1010101"]
SINGLE = ["1"]
ALL_KEY = ["000", "000"]
LETTER = ["..........", "..####....", ".#....#...", ".######...", ".#....#...", ".#....#...", ".........."]


def text_seeds():
    write("form_encoding", "company", "Velta Comércio Ltda.".encode("cp1252"))
    write("form_encoding", "name", "João da Silva".encode("cp1252"))
    write("form_encoding", "problem",
          "A impressora não imprime.\r\nJá reiniciei & nada; 100% travada! (setor #2) <urgente>".encode("cp1252"))
    write("form_encoding", "zero_byte", b"antes\0depois")

    # The help desk's answers.
    write("ticket_answer", "new_ticket", b"ID=17")
    write("ticket_answer", "error", b"ERRO")
    write("ticket_answer", "waiting", "0Aguardando um técnico... (chamado 1)".encode("cp1252"))
    write("ticket_answer", "viewer", b"1127.0.0.1:5500\r\n")
    write("ticket_answer", "viewer_empty", b"1")
    write("ticket_answer", "ended", "2Atendimento encerrado pelo técnico".encode("cp1252"))
    write("ticket_answer", "blank", b" \r\n\t")

    write("viewer_address", "ipv4", b"127.0.0.1:5500")
    write("viewer_address", "host_double_colon", b"suporte.velta.example::5500")
    write("viewer_address", "ipv6", b"[::ffff:127.0.0.1]:5500")
    write("viewer_address", "padded", b" 10.1.2.3:5901\r\n")
    write("viewer_address", "option", b"-connect evil:1")
    write("viewer_address", "non_ascii", "máquina:1".encode("cp1252"))
    write("viewer_address", "comma", b"a,b:5500")
    write("viewer_address", "ipv4_mapped_long", b"[::ffff:192.168.100.200]:5500")
    write("viewer_address", "ipv6_full", b"[2001:db8:0:0:0:0:0:1]::5500")
    write("viewer_address", "ipv6_too_many_groups", b"[1:2:3:4:5:6:7:8:9]:5500")
    write("viewer_address", "trailing_dot", b"suporte.velta.example.:5500")

    # Content-type index (see kContentTypes; 12 = a made-up type string), Refresh header, body.
    def page(name, index, refresh, body, made_up_type=None):
        data = bytes([index]) + (fuzz_string(made_up_type) if made_up_type is not None else b"")
        write("document_text", name, data + fuzz_string(refresh) + body)

    page("status_plain_1252", 0, b"2", "0Aguardando um técnico... (chamado 1)".encode("cp1252"))
    page("unknown_charset", 4, b"", "0Olá".encode("cp1252"))
    page("html_fault_page", 7, b"",
         b"<html><head><meta http-equiv=\"refresh\" content=\"1\"><title>1titulo:5900</title>"
         b"</head><body><style>b { font-weight: bold }</style><script>var resposta = \"1script:5900\";</script>"
         b"0Texto em <b>HTML</b><script>document.title = \"2\";</script></body></html>\n")
    page("html_utf8_blocks", 6, b"5; url=lista.aspx?ID=3",
         "<!DOCTYPE html><html><body><h1>Chamados</h1><table><tr><td>1</td><td>João</td></tr></table>"
         "<p>linha<br>outra  linha</p><pre>  pre\n  formatado </pre><textarea> a\tb </textarea>"
         "<ul><li>x<li>y</ul><noscript>n</noscript><template>t</template>€ ☃</body></html>".encode("utf-8"))
    page("made_up_type_meta_refresh", 12, b"0,URL=\"http://127.0.0.1:18080/suporte/lista.aspx\"",
         b"<html><head><meta charset=\"koi8-r\"><meta http-equiv=\"Refresh\" content=\"3;URL='next.aspx'\">"
         b"</head><body>\xf0\xd2\xc9\xd7\xc5\xd4 <![CDATA[c]]></body></html>",
         made_up_type=b"Text/HTML ; charset=\"UTF-8\"")
    page("html_utf16", 10, b"1.5", "<html><body><p>1127.0.0.1:5500</p></body></html>".encode("utf-16"))
    page("shift_jis_xhtml", 9, b"",
         "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><div>日本</div></body></html>".encode("shift_jis"))


def pixel_seeds():
    # picture_button_pixels: style, dither style, dither colour, background, visible (0 hides),
    # own key (0 uses another), the other key, the glyph.
    for name, rows, settings in [("button_highlight", BUTTON, [1, 0, 0, 0, 1, 1, 0]),
                                 ("button_flat_dither", BUTTON, [0, 1, 1, 1, 1, 1, 0]),
                                 ("holed_raised", HOLED, [3, 2, 2, 2, 1, 1, 0]),
                                 ("to_border_normal", TO_BORDER, [2, 0, 0, 0, 1, 1, 0]),
                                 ("checker_other_key", CHECKER, [1, 0, 0, 0, 1, 0, 1]),
                                 ("single_pixel", SINGLE, [0, 0, 0, 0, 1, 1, 0]),
                                 ("hidden", BUTTON, [1, 0, 0, 0, 0, 1, 0])]:
        write("picture_button_pixels", name, bytes(settings) + picture(rows))

    # shaped_window_pixels: origin x and y (three bytes each, offset by -100000), colours - 2, picture.
    def origin(x, y):
        return struct.pack(">I", x + 100000)[1:] + struct.pack(">I", y + 100000)[1:]

    for name, rows, o, colours in [("button", BUTTON, (0, 0), 1), ("holed_offset", HOLED, (12, -3), 0),
                                   ("to_border", TO_BORDER, (0, 0), 0), ("checker", CHECKER, (-5, 7), 0),
                                   ("all_key", ALL_KEY, (0, 0), 0)]:
        write("shaped_window_pixels", name, origin(*o) + bytes([colours]) + picture(rows))

    # outlined_label_pixels, mode 0 (paint): text style, border width, border colour, shadow width,
    # shadow colour, enabled (0 disables), font colour, background, mask.
    write("outlined_label_pixels", "paint_outline_1", bytes([0, 0, 1, 1, 1, 2, 1, 0, 6]) + mask(LETTER))
    write("outlined_label_pixels", "paint_raised", bytes([0, 1, 0, 0, 1, 2, 1, 4, 5]) + mask(LETTER))
    write("outlined_label_pixels", "paint_shadow_3", bytes([0, 3, 2, 6, 3, 2, 1, 1, 0]) + mask(LETTER))
    write("outlined_label_pixels", "paint_disabled", bytes([0, 0, 1, 1, 1, 2, 0, 0, 6]) + mask(LETTER))
    write("outlined_label_pixels", "paint_wide_outline", bytes([0, 0, 250, 1, 0, 2, 1, 0, 6]) + mask(LETTER))
    # mode 1 (stamp): far (0 near), dx + 40, dy + 20, colour, picture, mask.
    write("outlined_label_pixels", "stamp_near", bytes([1, 0, 42, 19, 2]) + picture(BUTTON) + mask(LETTER))
    write("outlined_label_pixels", "stamp_far", bytes([1, 1]) + struct.pack(">ii", 2**31 - 1, -2**31) + bytes([2])
          + picture(BUTTON) + mask(LETTER))
    # mode 2 (keyed copy): call (0 StretchBlt, 1 KeyedStretchBlt, 2 StretchBitmapKeyed, 3 DrawBitmapKeyed),
    # raster op, monochrome (0 is), key (0 none, else palette index + 1), the eight rectangle values
    # (1 = near: position + 20, size + 2), destination and source pictures.
    near = bytes([1, 22, 21, 10, 9, 20, 20, 10, 9])
    write("outlined_label_pixels", "keyed_same_size", bytes([2, 1, 0, 1, 1]) + near + picture(HOLED) + picture(BUTTON))
    write("outlined_label_pixels", "keyed_stretch", bytes([2, 1, 0, 1, 1, 1, 18, 19, 20, 14, 22, 21, 5, 4])
          + picture(CHECKER) + picture(BUTTON))
    write("outlined_label_pixels", "bitmap_defaults", bytes([2, 2, 0, 1, 2, 1, 20, 20, 0, 1, 20, 20, 0, 0])
          + picture(BUTTON) + picture(HOLED))
    write("outlined_label_pixels", "draw_monochrome", bytes([2, 3, 0, 0, 1]) + near + picture(BUTTON)
          + picture(["0110", "1001", "0110"]))
    write("outlined_label_pixels", "stretch_not_src", bytes([2, 0, 1, 1, 0]) + near + picture(BUTTON) + picture(HOLED))


def jpeg_seeds():
    # Tiny pictures in the forms the decoder accepts: grey, colour, progressive, and one it refuses.
    with tempfile.TemporaryDirectory() as tmp:
        source = pathlib.Path(tmp) / "source.ppm"
        pixels = bytes(v for y in range(8) for x in range(12) for v in (x * 20, y * 30, (x * y) % 256))
        source.write_bytes(b"P6 12 8 255\n" + pixels)
        for name, options in [("colour_baseline.jpg", ["-quality", "50"]),
                              ("grey_baseline.jpg", ["-colorspace", "Gray"]),
                              ("colour_progressive.jpg", ["-interlace", "Plane"]),
                              ("cmyk.jpg", ["-colorspace", "CMYK"]),
                              ("subsampled_odd_size.jpg", ["-resize", "7x5!", "-sampling-factor", "2x2"])]:
            target = pathlib.Path(tmp) / name
            subprocess.run(["convert", str(source), *options, "-strip", str(target)], check=True)
            write("jpeg_picture", name, target.read_bytes())
    write("jpeg_picture", "truncated.jpg", (ROOT / "jpeg_picture" / "colour_baseline.jpg").read_bytes()[:120])


if __name__ == "__main__":
    if ROOT.exists():
        shutil.rmtree(ROOT)
    text_seeds()
    pixel_seeds()
    jpeg_seeds()
