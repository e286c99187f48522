# The ICO file that scripts/make-artwork.py and scripts/make-icon-seeds.py write: the directory, then each
# image's bytes (a DIB of doubled height, or a PNG) in the order given.

import struct


def colour_count(bits):
    """The directory's bColorCount: the palette's size below 8 bits per pixel, else 0 (256 colours do not
    fit its byte, and true-colour images have no palette)."""
    return 1 << bits if bits < 8 else 0


def ico_bytes(images):
    """images: (width, height, bits per pixel, the image's bytes) each."""
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for width, height, bits, data in images:
        # 256 pixels are stored as 0.
        out += struct.pack("<BBBBHHII", width % 256, height % 256, colour_count(bits), 0, 1, bits, len(data),
                           offset)
        offset += len(data)
    for *_, data in images:
        out += data
    return bytes(out)
