#!/usr/bin/python3
# Writes the seed icons of the icon decoder's fuzz target: one small .ico file of each kind an icon
# file beside the program may hold (1-, 4-, 8-, 24- and 32-bit bitmaps, a 32-bit one without alpha whose
# mask alone makes it transparent, PNG images, several sizes in one file). Pillow draws the pictures and
# writes the PNG ones; the bitmaps are written here byte for byte, as Pillow writes no bitmap icons.
# Rerun from the repository root with: /usr/bin/python3 scripts/make-icon-seeds.py

import os
import struct

from PIL import Image, ImageDraw

from ico_writer import ico_bytes

OUT = "tests/fuzz/corpus/IconDecodingFuzzer"


def picture(size):
    """A disc of four rings, the outer one half-transparent, on a clear square."""
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    for ring in range(size // 2):
        band = 8 * ring // size
        colour = (40 + 60 * band, 90, 220 - 50 * band, 128 if band == 0 else 255)
        draw.ellipse([ring, ring, size - 1 - ring, size - 1 - ring], fill=colour)
    return image


def rows_padded(row_bytes):
    return row_bytes + b"\0" * (-len(row_bytes) % 4)


def mask_rows(image):
    """The AND mask, bottom row first: a set bit where the background shows through."""
    size = image.width
    alpha = image.getchannel("A")
    rows = []
    for y in reversed(range(size)):
        bits = bytearray((size + 7) // 8)
        for x in range(size):
            if alpha.getpixel((x, y)) == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        rows.append(rows_padded(bytes(bits)))
    return b"".join(rows)


def pack_indices(indices, bits):
    packed = bytearray()
    per_byte = 8 // bits
    for start in range(0, len(indices), per_byte):
        byte = 0
        for i, index in enumerate(indices[start:start + per_byte]):
            byte |= index << (8 - bits * (i + 1))
        packed.append(byte)
    return bytes(packed)


def bitmap(image, bits, keep_alpha=True):
    """A BITMAPINFOHEADER image of the icon: header, palette, colour rows and mask rows from the bottom."""
    size = image.width
    palette = b""
    rows = []
    if bits <= 8:
        indexed = image.convert("RGB").quantize(colors=1 << bits)
        colours = indexed.getpalette()[: 3 * (1 << bits)]
        colours += [0] * (3 * (1 << bits) - len(colours))
        palette = b"".join(struct.pack("<BBBB", colours[i + 2], colours[i + 1], colours[i], 0)
                           for i in range(0, len(colours), 3))
        for y in reversed(range(size)):
            rows.append(rows_padded(pack_indices([indexed.getpixel((x, y)) for x in range(size)], bits)))
    else:
        for y in reversed(range(size)):
            row = b""
            for x in range(size):
                r, g, b, a = image.getpixel((x, y))
                row += struct.pack("<BBB", b, g, r) + (struct.pack("<B", a if keep_alpha else 0) if bits == 32 else b"")
            rows.append(rows_padded(row))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, 0, 0, 0, 0, 0)
    return header + palette + b"".join(rows) + mask_rows(image)


def png(image):
    path = os.path.join(OUT, ".png-image")
    image.save(path, "PNG", optimize=True)
    with open(path, "rb") as f:
        data = f.read()
    os.remove(path)
    return data


def main():
    os.makedirs(OUT, exist_ok=True)
    small = picture(16)
    seeds = {
        "1-bit-16.ico": [(16, 1, bitmap(small, 1))],
        "4-bit-16.ico": [(16, 4, bitmap(small, 4))],
        "8-bit-16.ico": [(16, 8, bitmap(small, 8))],
        "24-bit-16.ico": [(16, 24, bitmap(small, 24))],
        "32-bit-16.ico": [(16, 32, bitmap(small, 32))],
        "32-bit-without-alpha-mask-only-16.ico": [(16, 32, bitmap(small, 32, keep_alpha=False))],
        "png-32-and-256.ico": [(32, 32, png(picture(32))), (256, 32, png(picture(256)))],
        # 20 pixels are missing: scaled down from the 32-bit 24, which beats the 8-bit one of its size.
        "several-sizes-16-and-24-32-bit-24-8-bit.ico": [(16, 32, bitmap(small, 32)),
                                                         (24, 8, bitmap(picture(24), 8)),
                                                         (24, 32, bitmap(picture(24), 32))],
    }
    for name, images in seeds.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(ico_bytes([(side, side, bits, data) for side, bits, data in images]))


main()
