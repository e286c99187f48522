#!/usr/bin/python3
"""Makes the small TrueType faces of the glyph coverage checks.

    /usr/bin/python3 scripts/make-test-faces.py OUTPUT

Each face draws every character it has as the same box, so only its character map tells the faces apart:
"FV Test Cyrillic Full" has the 66 Russian letters, Latin and digits; "FV Test Cyrillic No Yo" claims the
Cyrillic code page but lacks Ё and ё; "FV Test Latin Only" has Latin and digits alone. The build makes
them (tests/CMakeLists.txt), so no font file is kept in the repository.
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

LATIN_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
RUSSIAN = "".join(map(chr, range(0x410, 0x450))) + "\u0401\u0451"
LATIN_1_CODE_PAGE, CYRILLIC_CODE_PAGE = 1 << 0, 1 << 2
FACES = (
    ("FV Test Cyrillic Full", "FVTestCyrillicFull.ttf", LATIN_AND_DIGITS + RUSSIAN, CYRILLIC_CODE_PAGE),
    ("FV Test Cyrillic No Yo", "FVTestCyrillicNoYo.ttf", LATIN_AND_DIGITS + RUSSIAN.replace("Ё", "").replace("ё", ""),
     CYRILLIC_CODE_PAGE),
    ("FV Test Latin Only", "FVTestLatinOnly.ttf", LATIN_AND_DIGITS, 0),
)
UNITS_PER_EM, ADVANCE, ASCENT, DESCENT = 1000, 600, 800, 200


def box():
    pen = TTGlyphPen(None)
    pen.moveTo((50, 0))
    pen.lineTo((50, 700))
    pen.lineTo((550, 700))
    pen.lineTo((550, 0))
    pen.closePath()
    return pen.glyph()


def face(family, characters, code_pages):
    names = [".notdef", "space"] + ["uni%04X" % ord(c) for c in characters]
    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(names)
    cmap = {ord(" "): "space"}
    cmap.update({ord(c): "uni%04X" % ord(c) for c in characters})
    builder.setupCharacterMap(cmap)
    glyphs = {name: box() for name in names}
    glyphs["space"] = TTGlyphPen(None).glyph()
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (ADVANCE, 50) for name in names})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": family, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT,
                     ulCodePageRange1=LATIN_1_CODE_PAGE | code_pages, ulCodePageRange2=0)
    builder.setupPost()
    return builder.font


def main():
    output = sys.argv[1]
    os.makedirs(output, exist_ok=True)
    for family, file_name, characters, code_pages in FACES:
        face(family, characters, code_pages).save(os.path.join(output, file_name))


if __name__ == "__main__":
    main()
