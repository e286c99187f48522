#!/usr/bin/python3
# Draws all of Font Viewer's artwork from scratch: resources/*.ico, resources/*.bmp and the
# menu/toolbar command icons in data/Data/icons/, then re-reads every written file and checks it.
# Rerun from the repository root with: /usr/bin/python3 scripts/make-artwork.py

import math
import os
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from ico_writer import ico_bytes

FONT_DIR = "/usr/share/fonts/truetype/dejavu"
SANS_BOLD = "DejaVuSans-Bold.ttf"
SERIF_BOLD = "DejaVuSerif-Bold.ttf"
CAP_HEIGHT = 0.729  # DejaVu capital height as a fraction of the em

# Shared colours of the "Aa" card family.
INK_A = (29, 63, 122)        # capital A, deep blue
INK_a = (214, 72, 25)        # small a, red-orange
CARD_EDGE = (47, 77, 126)
CARD_TOP = (255, 255, 255)
CARD_BOTTOM = (231, 237, 246)
BAND = (60, 120, 216)
BAND_DARK = (38, 92, 180)
TEXT_LINE = (176, 188, 206)
BADGE = (47, 111, 208)
BADGE_EDGE = (26, 63, 122)

_fonts = {}


def font(name, px):
    key = (name, px)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(os.path.join(FONT_DIR, name), px)
    return _fonts[key]


def solid(size, colour, alpha):
    """An RGBA layer of one colour whose alpha channel is the given L image."""
    layer = Image.new("RGBA", size, colour + (255,))
    layer.putalpha(alpha)
    return layer


def text_layer(size, s, fontfile, px, x, baseline, colour):
    """Text with its left edge at x and its baseline at `baseline`, as an RGBA layer."""
    mask = Image.new("L", size, 0)
    ImageDraw.Draw(mask).text((x, baseline), s, font=font(fontfile, px), fill=255, anchor="ls")
    return solid(size, colour, mask)


def _ink_box(s, fontfile, px):
    # Whole pixel sizes are measured as drawn (hinted); fractional sizes, which are only drawn
    # supersampled, are measured 16 times larger.
    if px == int(px):
        return font(fontfile, int(px)).getbbox(s, anchor="ls")
    return [v / 16 for v in font(fontfile, round(px * 16)).getbbox(s, anchor="ls")]


def ink_left(s, fontfile, px):
    """Distance from the pen position to the first inked column."""
    return _ink_box(s, fontfile, px)[0]


def ink_width(s, fontfile, px):
    b = _ink_box(s, fontfile, px)
    return b[2] - b[0]


class Pad:
    """An RGBA surface addressed in final pixels but drawn k times larger; result() box-filters
    it back down, which gives exact coverage anti-aliasing."""

    def __init__(self, size, k=8):
        self.size, self.k = size, k
        self.n = size * k
        self.im = Image.new("RGBA", (self.n, self.n), (0, 0, 0, 0))

    def _layer(self):
        layer = Image.new("RGBA", (self.n, self.n), (0, 0, 0, 0))
        return layer, ImageDraw.Draw(layer)

    def _box(self, box):
        k = self.k
        x0, y0, x1, y1 = box
        return (round(x0 * k), round(y0 * k), round(x1 * k) - 1, round(y1 * k) - 1)

    def _pts(self, pts):
        return [(x * self.k, y * self.k) for x, y in pts]

    def _w(self, width):
        return max(1, round(width * self.k))

    def put(self, layer, clip=None):
        if clip is not None:
            layer.putalpha(ImageChops.multiply(layer.getchannel("A"), clip))
        self.im.alpha_composite(layer)

    def rrect(self, box, r, fill=None, outline=None, width=1, clip=None):
        layer, d = self._layer()
        d.rounded_rectangle(self._box(box), radius=r * self.k, fill=fill,
                            outline=outline, width=self._w(width))
        self.put(layer, clip)

    def rect(self, box, fill, clip=None):
        layer, d = self._layer()
        d.rectangle(self._box(box), fill=fill)
        self.put(layer, clip)

    def ellipse(self, box, fill=None, outline=None, width=1, clip=None):
        layer, d = self._layer()
        d.ellipse(self._box(box), fill=fill, outline=outline, width=self._w(width))
        self.put(layer, clip)

    def polygon(self, pts, fill=None, outline=None, width=1, clip=None):
        layer, d = self._layer()
        d.polygon(self._pts(pts), fill=fill)
        if outline is not None:
            p = self._pts(pts)
            d.line(p + [p[0], p[1]], fill=outline, width=self._w(width), joint="curve")
        self.put(layer, clip)

    def line(self, pts, fill, width=1, clip=None):
        layer, d = self._layer()
        d.line(self._pts(pts), fill=fill, width=self._w(width), joint="curve")
        r = width * self.k / 2
        for x, y in self._pts([pts[0], pts[-1]]):   # round caps
            d.ellipse((x - r, y - r, x + r, y + r), fill=fill)
        self.put(layer, clip)

    def shape_mask(self, kind, box, r=0):
        m = Image.new("L", (self.n, self.n), 0)
        d = ImageDraw.Draw(m)
        if kind == "rrect":
            d.rounded_rectangle(self._box(box), radius=r * self.k, fill=255)
        else:
            d.ellipse(self._box(box), fill=255)
        return m

    def gradient(self, clip, top, bottom, y0=0, y1=None):
        """Fill the clip region with a vertical gradient running from y0 to y1 (final pixels)."""
        y1 = self.size if y1 is None else y1
        col = Image.new("RGBA", (1, self.n))
        for y in range(self.n):
            t = min(1.0, max(0.0, (y / self.k - y0) / max(1e-6, y1 - y0)))
            col.putpixel((0, y), tuple(round(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
        layer = col.resize((self.n, self.n), Image.NEAREST)
        self.put(layer, clip)

    def shadow(self, clip, dx, dy, blur, alpha):
        m = ImageChops.offset(clip, round(dx * self.k), round(dy * self.k))
        m = m.filter(ImageFilter.GaussianBlur(blur * self.k))
        m = m.point(lambda v: v * alpha // 255)
        self.put(solid((self.n, self.n), (0, 0, 0), m))

    def text(self, s, fontfile, px, x, baseline, colour, clip=None):
        self.put(text_layer((self.n, self.n), s, fontfile, round(px * self.k),
                            x * self.k, baseline * self.k, colour), clip)

    def paste(self, other, angle=0.0, shift=(0, 0)):
        """Composite another Pad of the same size, rotated about the centre and then shifted."""
        layer = other.im
        if angle or shift != (0, 0):
            layer = layer.rotate(angle, resample=Image.BICUBIC,
                                 translate=(round(shift[0] * self.k), round(shift[1] * self.k)))
        self.im.alpha_composite(layer)

    def result(self):
        return self.im.resize((self.size, self.size), Image.BOX)


def pixel_art(rows, legend):
    h, w = len(rows), len(rows[0])
    im = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    for y, row in enumerate(rows):
        assert len(row) == w, row
        for x, ch in enumerate(row):
            if ch != ".":
                im.putpixel((x, y), legend[ch] + (255,))
    return im


def hinted_text(im, s, fontfile, px, x, baseline, colour):
    """Text drawn straight at the final size so the font's own hinting keeps it sharp."""
    im.alpha_composite(text_layer(im.size, s, fontfile, px, x, baseline, colour))


def stroke(S):
    """Outline width in whole pixels: 1 up to 40 pixels, 2 from 48 on."""
    return max(1, round(S / 32))


# --------------------------------------------------------------------------------------------
# Program icon: an "Aa" card
# --------------------------------------------------------------------------------------------

CARD_LEGEND = {"o": CARD_EDGE, "b": BAND, "w": CARD_TOP, "g": CARD_BOTTOM,
               "A": INK_A, "r": INK_a, "l": TEXT_LINE}

MAIN_16 = [
    ".oooooooooooooo.",
    "obbbbbbbbbbbbbbo",
    "obbbbbbbbbbbbbbo",
    "owwwwwwwwwwwwwwo",
    "owwwAAAwwwwwwwwo",
    "owwwAAAwwwwwwwwo",
    "owwAAwAAwwwwwwwo",
    "owwAAwAAwrrrwwwo",
    "owwAAwAAwwwrrwwo",
    "owAAAAAAArrrrwwo",
    "owAAwwwAArwrrwwo",
    "owAAwwwAArrrrwwo",
    "owwwwwwwwwwwwwwo",
    "owllllllllllwwwo",
    "oggggggggggggggo",
    ".oooooooooooooo.",
]


def card(pad, box, r, edge_w, band_h, corner=0):
    """A rounded white card with a blue title band; returns its clip mask."""
    clip = pad.shape_mask("rrect", box, r)
    pad.shadow(clip, pad.size / 48, pad.size / 32, pad.size / 40, 90)
    pad.gradient(clip, CARD_TOP, CARD_BOTTOM, box[1], box[3])
    if band_h:
        band = (box[0], box[1], box[2], box[1] + band_h)
        pad.rect(band, BAND + (255,), clip=clip)
        pad.rect((box[0], box[1] + band_h - max(1, band_h / 6), box[2], box[1] + band_h),
                 BAND_DARK + (255,), clip=clip)
    pad.rrect(box, r, outline=CARD_EDGE + (255,), width=edge_w)
    return clip


def main_icon(S):
    if S == 16:
        return pixel_art(MAIN_16, CARD_LEGEND)
    big = S >= 48
    pad = Pad(S, 8 if S <= 64 else 4)
    m = S / 16
    box = (0.5 * m, 0.5 * m, S - 0.5 * m, S - 0.25 * m) if S < 48 else (1 * m, 0.75 * m, S - 1 * m, S - 1 * m)
    edge = max(1, round(S / 48))
    band_h = round(S * 0.15) if S >= 32 else 3
    card(pad, box, 2.0 * m, edge, band_h)
    if big and S >= 64:
        for i, frac in enumerate((0.80, 0.55)):
            y = S * (0.79 + i * 0.075)
            pad.line([(box[0] + 2.2 * m, y), (box[0] + 2.2 * m + (box[2] - box[0] - 4.4 * m) * frac, y)],
                     TEXT_LINE + (255,), width=max(1.0, S / 40))
    baseline = S * (0.70 if S >= 64 else 0.78)
    cap = S * (0.40 if S >= 64 else 0.44)
    if big:
        fa = SERIF_BOLD
        px = cap / CAP_HEIGHT
        wa, wb = ink_width("A", fa, px), ink_width("a", SANS_BOLD, px)
        gap = S * 0.02
        x = (S - (wa + gap + wb)) / 2
        pad.text("A", fa, px, x - ink_left("A", fa, px), baseline, INK_A)
        pad.text("a", SANS_BOLD, px, x + wa + gap - ink_left("a", SANS_BOLD, px), baseline, INK_a)
        return pad.result()
    im = pad.result()
    px = round(cap / CAP_HEIGHT)
    wa, wb = ink_width("A", SANS_BOLD, px), ink_width("a", SANS_BOLD, px)
    x = round((S - (wa + 1 + wb)) / 2)
    baseline = round(baseline)
    hinted_text(im, "A", SANS_BOLD, px, x - ink_left("A", SANS_BOLD, px), baseline, INK_A)
    hinted_text(im, "a", SANS_BOLD, px, x + wa + 1 - ink_left("a", SANS_BOLD, px), baseline, INK_a)
    return im


# --------------------------------------------------------------------------------------------
# About window icon: the card with an "i" badge
# --------------------------------------------------------------------------------------------

ABOUT_16 = [
    ".ooooooooooo....",
    "obbbbbbbbbbbo...",
    "owwwwwwwwwwwo...",
    "owwwAAAwwwwwo...",
    "owwwAAAwwwwwo...",
    "owwAAwAAwwwwo...",
    "owwAAwAAwwwwo...",
    "owwAAwAAwwwwo...",
    "owAAAAAAAwwwo...",
    "owAAwwwAAwwEEE..",
    "owAAwwwAAwEBWBE.",
    "owwwwwwwwEBBBBBE",
    "owwwwwwwwEBBWBBE",
    ".ooooooooEBBWBBE",
    "..........EBWBE.",
    "...........EEE..",
]


def about_icon(S):
    if S == 16:
        return pixel_art(ABOUT_16, dict(CARD_LEGEND, B=BADGE, E=BADGE_EDGE, W=(255, 255, 255)))
    # Designed at 24 px: the "Aa" card with an info badge over its lower right corner
    u, b = S / 24, stroke(S)
    pad = Pad(S, 8)
    box = (0.5 * u, 0.5 * u, 19.5 * u, 21.0 * u)
    card(pad, box, 2.5 * u, b, round(3 * u))
    im = pad.result()
    px = round(11 * u)
    wa = ink_width("A", SANS_BOLD, px)
    x, base = round(2 * u), round(13 * u)
    hinted_text(im, "A", SANS_BOLD, px, x - ink_left("A", SANS_BOLD, px), base, INK_A)
    hinted_text(im, "a", SANS_BOLD, px, x + wa + b - ink_left("a", SANS_BOLD, px), base, INK_a)
    badge = (14.0 * u, 14.0 * u, 24.0 * u, 24.0 * u)
    # a transparent ring keeps the badge apart from the card
    ring = 1.2 * u
    gap = Pad(S, 8)
    gap.ellipse((badge[0] - ring, badge[1] - ring, badge[2] + ring, badge[3] + ring), fill=(0, 0, 0, 255))
    im.putalpha(ImageChops.subtract(im.getchannel("A"), gap.result().getchannel("A")))
    p2 = Pad(S, 8)
    clip = p2.shape_mask("ellipse", badge)
    p2.gradient(clip, (88, 150, 238), (34, 92, 190), badge[1], badge[3])
    p2.ellipse(badge, outline=BADGE_EDGE + (255,), width=b)
    p2.rect((18.0 * u, 16.0 * u, 20.0 * u, 18.0 * u), (255, 255, 255, 255))
    p2.rect((18.0 * u, 19.0 * u, 20.0 * u, 22.5 * u), (255, 255, 255, 255))
    im.alpha_composite(p2.result())
    return im


# --------------------------------------------------------------------------------------------
# Menu and toolbar icons, designed on a 16-unit grid
# --------------------------------------------------------------------------------------------

def rgba(c, a=255):
    return tuple(c) + (a,)


def icon_load_fonts(S):
    u, b = S / 16, stroke(S)
    h = b / 2
    p = Pad(S)
    edge = rgba((138, 90, 18))
    p.polygon([(1 * u + h, 2 * u + h), (6 * u, 2 * u + h), (7.5 * u, 4 * u), (14 * u + h, 4 * u),
               (14 * u + h, 14 * u + h), (1 * u + h, 14 * u + h)],
              fill=rgba((214, 150, 43)), outline=edge, width=b)
    p.rect((3 * u, 5 * u, 13 * u, 9 * u), rgba((255, 255, 255)))
    p.rrect((3 * u, 5 * u, 13 * u, 9 * u), 0, outline=rgba((150, 150, 150)), width=b)
    p.polygon([(3 * u + h, 7 * u + h), (15.5 * u - h, 7 * u + h), (14 * u + h, 14 * u + h),
               (1 * u + h, 14 * u + h)], fill=rgba((247, 196, 70)), outline=edge, width=b)
    im = p.result()
    px = round((5.8 if S == 16 else 6.2) * u / CAP_HEIGHT)
    x = round(8.5 * u - ink_width("A", SANS_BOLD, px) / 2)
    hinted_text(im, "A", SANS_BOLD, px, x - ink_left("A", SANS_BOLD, px), round(13.5 * u) - b,
                INK_A)
    return im


def icon_exit(S):
    u, b = S / 16, stroke(S)
    h = b / 2
    p = Pad(S)
    p.rect((2 * u, 1 * u, 10 * u, 15 * u), rgba((62, 38, 20)))
    p.rect((2 * u + b, 1 * u + b, 10 * u - b, 15 * u), rgba((110, 72, 40)))
    p.polygon([(2 * u + h, 1 * u + h), (7 * u, 2.5 * u), (7 * u, 15.5 * u - h), (2 * u + h, 15 * u - h)],
              fill=rgba((196, 136, 76)), outline=rgba((90, 55, 25)), width=b)
    p.ellipse((5.3 * u, 8.2 * u, 6.5 * u, 9.4 * u), fill=rgba((250, 215, 90)))
    arrow = [(7 * u, 7 * u), (11 * u, 7 * u), (11 * u, 4 * u), (15.5 * u, 8.5 * u),
             (11 * u, 13 * u), (11 * u, 10 * u), (7 * u, 10 * u)]
    p.polygon(arrow, fill=rgba((222, 58, 43)), outline=rgba((140, 25, 15)), width=b)
    return p.result()


def icon_settings(S):
    u, b = S / 16, stroke(S)
    p = Pad(S)
    c = 8 * u
    teeth, ro, ri = 8, 7.6 * u, 5.6 * u
    pts = []
    for j in range(teeth):
        a = 2 * math.pi * j / teeth + math.pi / 8
        for da, r in ((-0.36, ri), (-0.2, ro), (0.2, ro), (0.36, ri)):
            pts.append((c + r * math.cos(a + da), c + r * math.sin(a + da)))
    p.polygon(pts, fill=rgba((118, 134, 153)), outline=rgba((52, 62, 76)), width=b)
    p.ellipse((c - 3.6 * u, c - 3.6 * u, c + 3.6 * u, c + 3.6 * u), fill=rgba((190, 203, 218)))
    p.ellipse((c - 2.2 * u, c - 2.2 * u, c + 2.2 * u, c + 2.2 * u), fill=rgba((255, 255, 255)),
              outline=rgba((52, 62, 76)), width=b)
    return p.result()


def icon_license(S):
    u, b = S / 16, stroke(S)
    p = Pad(S)
    p.rect((2 * u, 0.5 * u, 13 * u, 15.5 * u), rgba((90, 100, 112)))
    p.rect((2 * u + b, 0.5 * u + b, 13 * u - b, 15.5 * u - b), rgba((255, 255, 255)))
    for y, w in ((3, 7), (5, 7), (7, 5)):
        p.rect((4 * u, y * u, (4 + w) * u, y * u + max(1, u)), rgba((120, 140, 170)))
    cx, cy, r = 10.5 * u, 10.5 * u, 3.4 * u
    p.polygon([(cx - 2.6 * u, cy), (cx - 0.4 * u, cy), (cx - 1.2 * u, 16 * u), (cx - 2.4 * u, 14.8 * u),
               (cx - 3.4 * u, 16 * u)], fill=rgba((123, 63, 160)))
    p.polygon([(cx + 0.4 * u, cy), (cx + 2.6 * u, cy), (cx + 3.4 * u, 16 * u), (cx + 2.4 * u, 14.8 * u),
               (cx + 1.2 * u, 16 * u)], fill=rgba((123, 63, 160)))
    p.ellipse((cx - r, cy - r, cx + r, cy + r), fill=rgba((240, 180, 20)), outline=rgba((150, 100, 0)),
              width=b)
    p.ellipse((cx - r / 2.2, cy - r / 2.2, cx + r / 2.2, cy + r / 2.2), fill=rgba((255, 222, 110)))
    return p.result()


def icon_home_page(S):
    u, b = S / 16, stroke(S)
    p = Pad(S)
    p.rect((11 * u, 1.5 * u, 13 * u, 6 * u), rgba((150, 60, 40)))
    p.rect((2.5 * u, 7 * u, 13.5 * u, 15 * u), rgba((110, 85, 54)))
    p.rect((2.5 * u + b, 7 * u, 13.5 * u - b, 15 * u - b), rgba((255, 243, 220)))
    p.rect((6.5 * u, 10 * u, 9.5 * u, 15 * u - b), rgba((154, 91, 46)))
    p.polygon([(0.5 * u, 8.5 * u), (8 * u, 1 * u), (15.5 * u, 8.5 * u)], fill=rgba((46, 158, 79)),
              outline=rgba((27, 94, 47)), width=b)
    if S > 16:
        p.rect((10.5 * u, 10 * u, 12.5 * u, 12 * u), rgba((120, 180, 235)))
    return p.result()


def icon_send_mail(S):
    u, b = S / 16, stroke(S)
    p = Pad(S)
    edge = rgba((31, 127, 140))
    p.rect((0.5 * u, 3 * u, 15.5 * u, 13.5 * u), edge)
    p.rect((0.5 * u + b, 3 * u + b, 15.5 * u - b, 13.5 * u - b), rgba((255, 253, 245)))
    p.line([(0.5 * u + b, 13.5 * u - b), (6.5 * u, 8.5 * u)], edge, width=b)
    p.line([(15.5 * u - b, 13.5 * u - b), (9.5 * u, 8.5 * u)], edge, width=b)
    p.polygon([(0.5 * u + b, 3 * u + b), (15.5 * u - b, 3 * u + b), (8 * u, 9.5 * u)],
              fill=rgba((170, 226, 232)), outline=edge, width=b)
    return p.result()


def snap(v):
    return math.floor(v + 0.5)


def icon_about(S):
    u, b = S / 16, stroke(S)
    p = Pad(S)
    clip = p.shape_mask("ellipse", (0.5 * u, 0.5 * u, 15.5 * u, 15.5 * u))
    p.gradient(clip, (88, 150, 238), (34, 92, 190))
    p.ellipse((0.5 * u, 0.5 * u, 15.5 * u, 15.5 * u), outline=rgba(BADGE_EDGE), width=b)
    white = rgba((255, 255, 255))
    if S == 16:
        p.rect((7, 3, 9, 5), white)
        p.rect((7, 6, 9, 13), white)
        return p.result()
    # A serif "i" on whole pixels: dot, stem, the foot and the spur.
    p.ellipse((7 * u, 2.5 * u, 9 * u, 4.5 * u), fill=white)
    for box in ((7, 6, 9, 12.5), (6, 6, 7, 7), (6, 11.5, 10, 12.5)):
        p.rect(tuple(snap(v * u) for v in box), white)
    return p.result()


COMMANDS = {
    "Load_fonts": icon_load_fonts,
    "Exit": icon_exit,
    "Settings": icon_settings,
    "License": icon_license,
    "Home_page": icon_home_page,
    "Send_mail": icon_send_mail,
    "About": icon_about,
}


# --------------------------------------------------------------------------------------------
# Bitmaps
# --------------------------------------------------------------------------------------------

def letter_card(S, box, band, letters, k):
    p = Pad(S, k)
    card_clip = p.shape_mask("rrect", box, 3)
    p.shadow(card_clip, 0.8, 1.2, 1.2, 70)
    p.gradient(card_clip, CARD_TOP, CARD_BOTTOM, box[1], box[3])
    p.rect((box[0], box[1], box[2], box[1] + 6), rgba(band), clip=card_clip)
    p.rrect(box, 3, outline=rgba(CARD_EDGE), width=1)
    if letters:
        cap = (box[3] - box[1]) * 0.42
        px = cap / CAP_HEIGHT
        wa, wb = ink_width("A", SERIF_BOLD, px), ink_width("a", SANS_BOLD, px)
        x = (box[0] + box[2]) / 2 - (wa + 1 + wb) / 2
        base = box[3] - (box[3] - box[1]) * 0.2
        p.text("A", SERIF_BOLD, px, x - ink_left("A", SERIF_BOLD, px), base, INK_A)
        p.text("a", SANS_BOLD, px, x + wa + 1 - ink_left("a", SANS_BOLD, px), base, INK_a)
    return p


def progress_picture():
    S, k = 64, 8
    p = Pad(S, k)
    box = (12, 10, 48, 54)
    p.paste(letter_card(S, box, (46, 158, 79), False, k), angle=-14, shift=(9, -3))
    p.paste(letter_card(S, box, (240, 170, 40), False, k), angle=-5, shift=(4, -2))
    p.paste(letter_card(S, box, BAND, True, k), angle=5, shift=(-3, 1))
    # magnifier
    cx, cy, r = 40, 40, 10
    lens = p.shape_mask("ellipse", (cx - r, cy - r, cx + r, cy + r))
    p.put(solid((p.n, p.n), (150, 200, 245), lens.point(lambda v: v * 70 // 255)))
    p.line([(cx + r * 0.72, cy + r * 0.72), (59, 59)], rgba((70, 50, 35)), width=5)
    p.ellipse((cx - r - 1.5, cy - r - 1.5, cx + r + 1.5, cy + r + 1.5), outline=rgba((60, 70, 85)), width=3)
    p.line([(cx - 5.5, cy - 3.5), (cx - 2.5, cy - 6.5)], rgba((255, 255, 255), 200), width=1.6)
    return on_white(p.result())


def logo_picture():
    S, k = 128, 4
    p = Pad(S, k)
    back = Pad(S, k)
    bbox = (22, 12, 114, 116)
    clip = back.shape_mask("rrect", bbox, 10)
    back.shadow(clip, 2, 3, 3, 60)
    back.gradient(clip, (255, 250, 238), (246, 233, 205), bbox[1], bbox[3])
    back.rect((bbox[0], bbox[1], bbox[2], bbox[1] + 18), rgba((240, 170, 40)), clip=clip)
    back.rrect(bbox, 10, outline=rgba((150, 105, 30)), width=2)
    p.paste(back, angle=-9)
    box = (12, 14, 104, 120)
    clip = p.shape_mask("rrect", box, 10)
    p.shadow(clip, 2, 4, 4, 90)
    p.gradient(clip, CARD_TOP, CARD_BOTTOM, box[1], box[3])
    p.rect((box[0], box[1], box[2], box[1] + 19), rgba(BAND), clip=clip)
    p.rect((box[0], box[1] + 17, box[2], box[1] + 19), rgba(BAND_DARK), clip=clip)
    for i in range(3):
        x = box[0] + 10 + i * 8
        p.ellipse((x - 2.5, box[1] + 7, x + 2.5, box[1] + 12), fill=rgba((255, 255, 255), 220))
    p.rrect(box, 10, outline=rgba(CARD_EDGE), width=2.5)
    cap = 44
    px = cap / CAP_HEIGHT
    wa, wb = ink_width("A", SERIF_BOLD, px), ink_width("a", SANS_BOLD, px)
    x = (box[0] + box[2]) / 2 - (wa + 3 + wb) / 2
    base = 86
    p.text("A", SERIF_BOLD, px, x - ink_left("A", SERIF_BOLD, px), base, INK_A)
    p.text("a", SANS_BOLD, px, x + wa + 3 - ink_left("a", SANS_BOLD, px), base, INK_a)
    for y, frac in ((98, 0.78), (106, 0.5)):
        p.line([(box[0] + 12, y), (box[0] + 12 + (box[2] - box[0] - 24) * frac, y)], rgba(TEXT_LINE), width=3)
    return on_white(p.result())


def on_white(im):
    bg = Image.new("RGBA", im.size, (255, 255, 255, 255))
    bg.alpha_composite(im)
    return bg.convert("RGB")


def separator_picture():
    im = Image.new("RGB", (1024, 2), (255, 255, 255))
    for x in range(1024):
        im.putpixel((x, 0), SEPARATOR_TOP)
    return im


SEPARATOR_TOP = (216, 210, 189)


# --------------------------------------------------------------------------------------------
# File writers (classic DIB icons, 24-bit BMP)
# --------------------------------------------------------------------------------------------

def and_row_bytes(w):
    return (w + 31) // 32 * 4


def xor_row_bytes(w, bpp):
    return (w * bpp + 31) // 32 * 4


def to_indexed(im):
    """Turns an RGBA image into (palette of 256 RGB, index rows, opaque rows) for an 8 bpp entry.
    Alpha is thresholded at half; index 0 is black and serves the masked-out pixels."""
    w, h = im.size
    px = im.load()
    opaque = [[px[x, y][3] >= 128 for x in range(w)] for y in range(h)]
    colours = sorted({px[x, y][:3] for y in range(h) for x in range(w) if opaque[y][x]})
    if len(colours) > 255:
        q = im.convert("RGB").quantize(255, method=Image.MEDIANCUT, dither=Image.NONE)
        qp = q.getpalette()[:255 * 3]
        colours = [tuple(qp[i:i + 3]) for i in range(0, len(qp), 3)]
        lookup = q.load()
        index = [[(lookup[x, y] + 1) if opaque[y][x] else 0 for x in range(w)] for y in range(h)]
    else:
        pos = {c: i + 1 for i, c in enumerate(colours)}
        index = [[pos[px[x, y][:3]] if opaque[y][x] else 0 for x in range(w)] for y in range(h)]
    palette = [(0, 0, 0)] + colours
    palette += [(0, 0, 0)] * (256 - len(palette))
    return palette, index, opaque


def dib_entry(im, bpp):
    """One icon image as a DIB: BITMAPINFOHEADER (height doubled), palette, XOR rows then AND
    mask rows, both bottom-up."""
    w, h = im.size
    xor = bytearray()
    pal = b""
    if bpp == 32:
        px = im.load()
        opaque = [[px[x, y][3] > 0 for x in range(w)] for y in range(h)]
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = px[x, y]
                xor += bytes((b, g, r, a)) if a else b"\0\0\0\0"
    elif bpp == 8:
        palette, index, opaque = to_indexed(im)
        pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
        pad = xor_row_bytes(w, 8) - w
        for y in range(h - 1, -1, -1):
            xor += bytes(index[y]) + b"\0" * pad
    else:
        raise ValueError(bpp)
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(and_row_bytes(w))
        for x in range(w):
            if not opaque[y][x]:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, bpp, 0, len(xor) + len(mask), 0, 0,
                         256 if bpp == 8 else 0, 0)
    return header + pal + bytes(xor) + bytes(mask)


def bmp_bytes(im):
    w, h = im.size
    stride = xor_row_bytes(w, 24)
    px = im.load()
    data = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray()
        for x in range(w):
            r, g, b = px[x, y]
            row += bytes((b, g, r))
        data += row + b"\0" * (stride - len(row))
    head = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return head + info + bytes(data)


# --------------------------------------------------------------------------------------------
# Self-check: re-read every written file
# --------------------------------------------------------------------------------------------

class Problems(list):
    def check(self, ok, what):
        if not ok:
            self.append(what)


def check_ico(path, expected, probs):
    """expected: list of (RGBA image, bpp) exactly as written, in that order."""
    data = open(path, "rb").read()
    probs.check(len(data) >= 6, f"{path}: too short")
    if len(data) < 6:
        return
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    probs.check(reserved == 0, f"{path}: reserved field {reserved}")
    probs.check(kind == 1, f"{path}: type {kind} is not an icon")
    probs.check(count == len(expected), f"{path}: {count} images, meant {len(expected)}")
    if count != len(expected):
        return
    want_offset = 6 + 16 * count
    by_offset = {}
    for i, (im, bpp) in enumerate(expected):
        w, h = im.size
        bw, bh, ncol, res, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        tag = f"{path} entry {i}"
        probs.check((bw, bh) == (w % 256, h % 256), f"{tag}: directory size {bw}x{bh}, meant {w}x{h}")
        probs.check(bits == bpp, f"{tag}: directory bit count {bits}, meant {bpp}")
        probs.check((ncol, res, planes) == (0, 0, 1), f"{tag}: colour count/reserved/planes {ncol}/{res}/{planes}")
        probs.check(offset == want_offset, f"{tag}: data at {offset}, expected {want_offset}")
        probs.check(offset + size <= len(data), f"{tag}: data runs past the end of the file")
        want_offset = offset + size
        dib = data[offset:offset + size]
        probs.check(not dib.startswith(b"\x89PNG"), f"{tag}: PNG-compressed entry")
        if len(dib) < 40:
            probs.append(f"{tag}: DIB header truncated")
            continue
        (hsize, dw, dh, dplanes, dbits, comp, simage, _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", dib, 0)
        probs.check(hsize == 40, f"{tag}: DIB header size {hsize}")
        probs.check((dw, dh) == (w, 2 * h), f"{tag}: DIB size {dw}x{dh}, meant {w}x{2 * h}")
        probs.check((dplanes, dbits, comp) == (1, bpp, 0), f"{tag}: DIB planes/bits/compression {dplanes}/{dbits}/{comp}")
        pal = 4 * (used or 256) if bpp <= 8 else 0
        xor_len, and_len = xor_row_bytes(w, bpp) * h, and_row_bytes(w) * h
        probs.check(simage == xor_len + and_len, f"{tag}: biSizeImage {simage}, expected {xor_len + and_len}")
        probs.check(size == 40 + pal + xor_len + and_len,
                    f"{tag}: {size} bytes, expected {40 + pal + xor_len + and_len}")
        by_offset[offset] = (im, bpp, tag)
    probs.check(want_offset == len(data), f"{path}: {len(data) - want_offset} stray bytes at the end")

    # Pillow must decode every entry to the pixels that were meant.
    try:
        ico = Image.open(path)
        ico.load()
        entries = ico.ico.entry
        probs.check(len(entries) == count, f"{path}: Pillow sees {len(entries)} images")
        for n, e in enumerate(entries):
            if e["offset"] not in by_offset:
                probs.append(f"{path}: Pillow found an entry at unknown offset {e['offset']}")
                continue
            im, bpp, tag = by_offset[e["offset"]]
            got = ico.ico.frame(n).convert("RGBA")
            probs.check(got.size == im.size, f"{tag}: Pillow reads {got.size}")
            if got.size == im.size:
                probs.check(list(got.getdata()) == list(decoded_view(im, bpp).getdata()),
                            f"{tag}: Pillow decodes different pixels")
    except Exception as exc:  # a file Pillow cannot read is a failure, not a crash
        probs.append(f"{path}: Pillow cannot read it: {exc!r}")


def decoded_view(im, bpp):
    """What a reader should see for an entry: fully transparent pixels read back as (0,0,0,0);
    8 bpp entries keep only pixels at least half opaque, at full opacity."""
    out = Image.new("RGBA", im.size)
    src, dst = im.load(), out.load()
    for y in range(im.size[1]):
        for x in range(im.size[0]):
            r, g, b, a = src[x, y]
            if bpp == 8:
                dst[x, y] = (r, g, b, 255) if a >= 128 else (0, 0, 0, 0)
            else:
                dst[x, y] = (r, g, b, a) if a else (0, 0, 0, 0)
    return out


def check_bmp(path, size, probs, rows=None):
    data = open(path, "rb").read()
    w, h = size
    stride = xor_row_bytes(w, 24)
    if len(data) < 54:
        probs.append(f"{path}: too short")
        return
    magic, fsize, _, _, off = struct.unpack_from("<2sIHHI", data, 0)
    hsize, bw, bh, planes, bits, comp, simage = struct.unpack_from("<IiiHHII", data, 14)
    probs.check(magic == b"BM" and fsize == len(data), f"{path}: bad file header")
    probs.check(off == 54 and hsize == 40, f"{path}: pixel offset {off}, header size {hsize}")
    probs.check((bw, bh) == (w, h), f"{path}: {bw}x{bh}, meant {w}x{h}")
    probs.check((planes, bits, comp) == (1, 24, 0), f"{path}: planes/bits/compression {planes}/{bits}/{comp}")
    probs.check(simage == stride * h and len(data) == 54 + stride * h, f"{path}: pixel data length")
    if rows is not None and len(data) == 54 + stride * h:
        for y, colour in enumerate(rows):
            start = off + (h - 1 - y) * stride
            line = data[start:start + 3 * w]
            probs.check(line == bytes(colour[::-1]) * w, f"{path}: row {y} is not RGB{colour}")
    try:
        im = Image.open(path)
        im.load()
        probs.check(im.size == (w, h) and im.mode == "RGB", f"{path}: Pillow reads {im.size} {im.mode}")
        if rows is not None:
            for y, colour in enumerate(rows):
                probs.check(all(im.getpixel((x, y)) == colour for x in range(w)),
                            f"{path}: Pillow sees row {y} different from RGB{colour}")
    except Exception as exc:
        probs.append(f"{path}: Pillow cannot read it: {exc!r}")


# --------------------------------------------------------------------------------------------

MAIN_SIZES = [128, 96, 80, 72, 64, 48, 40, 32, 24, 20, 16]
# 16- and 32-pixel icons at 100, 125, 150 and 200 per cent: the menu and toolbar files, and the About
# window's, hold them all, so that the program picks the size it needs and scales nothing.
ICON_SIZES = [16, 20, 24, 32, 40, 48, 64]


def write(path, blob):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(blob)


def main():
    if not os.path.isdir("scripts") or not os.path.exists("scripts/make-artwork.py"):
        sys.exit("run me from the repository root")
    icons = {}
    main16 = main_icon(16)
    icons["resources/FontViewer.ico"] = [(main16, 8)] + [(main_icon(s), 32) for s in MAIN_SIZES]
    icons["resources/About.ico"] = [(about_icon(s), 32) for s in ICON_SIZES]
    for name, draw in COMMANDS.items():
        images = [(draw(s), 32) for s in ICON_SIZES]
        icons[f"data/Data/icons/menu/{name}.ico"] = images
        icons[f"data/Data/icons/toolbar/{name}.ico"] = images
    bitmaps = {
        "resources/LineSeparator.bmp": separator_picture(),
        "resources/Progress.bmp": progress_picture(),
        "resources/Logo.bmp": logo_picture(),
    }
    for path, images in icons.items():
        write(path, ico_bytes([(im.width, im.height, bpp, dib_entry(im, bpp)) for im, bpp in images]))
    for path, im in bitmaps.items():
        write(path, bmp_bytes(im))

    probs = Problems()
    for path, images in icons.items():
        check_ico(path, images, probs)
    check_bmp("resources/LineSeparator.bmp", (1024, 2), probs, rows=[SEPARATOR_TOP, (255, 255, 255)])
    check_bmp("resources/Progress.bmp", (64, 64), probs)
    check_bmp("resources/Logo.bmp", (128, 128), probs)
    for p in ("resources/Progress.bmp", "resources/Logo.bmp"):
        im = Image.open(p)
        corners = [im.getpixel(c) for c in ((0, 0), (im.width - 1, 0), (0, im.height - 1))]
        probs.check(all(c == (255, 255, 255) for c in corners), f"{p}: background is not white")
    if probs:
        for p in probs:
            print("FAIL:", p, file=sys.stderr)
        sys.exit(1)
    print(f"wrote and checked {len(icons) + len(bitmaps)} files")


if __name__ == "__main__":
    main()
