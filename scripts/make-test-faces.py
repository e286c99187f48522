#!/usr/bin/python3
"""Makes the small faces of the glyph coverage and font details checks.

    /usr/bin/python3 scripts/make-test-faces.py OUTPUT

Each face draws every character it has as the same box, so only its character map and names tell the
faces apart. The glyph coverage faces: "FV Test Cyrillic Full" has the 66 Russian letters, Latin and
digits; "FV Test Cyrillic No Yo" claims the Cyrillic code page but lacks Ё and ё; "FV Test Latin Only" has
Latin and digits alone. The details faces, each with an fsType of its own (DETAILS_FS_TYPES):
"FV Test Long Strings" has every name string but its family and style 5,000 UTF-16 units long, with a
surrogate pair in units 1,000 and 1,001 (the cut falls between them); "FV Test Hostile Names" has control characters, U+202E and U+2066 in
its names and a "javascript:" licence address; "FV Test Other Locale" names itself in German alone;
"FV Test CFF" has CFF outlines; "FV Test Collection" is a .ttc of a regular and a bold face. The faces
that the tests open from their files: "FV Test Opened", and "FV Test Opened Beta" and "FV Test Opened
Alpha" in one .ttc, in that order; the tests cut and copy their bytes into the damaged files. The build
makes them (tests/CMakeLists.txt), so no font file is kept in the repository.
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.ttCollection import TTCollection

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

# The OS/2 fsType of each details face: a usage (2 restricted, 4 preview and print, 8 editable, 0
# installable) and the bits 8 (no subsetting) and 9 (bitmap only), each face another.
DETAILS_FS_TYPES = {
    "FVTestLongStrings.ttf": 0x0104,
    "FVTestHostileNames.ttf": 0x0002,
    "FVTestOtherLocale.ttf": 0x0008,
    "FVTestCFF.otf": 0x0304,
    "FVTestCollection.ttc": (0x0000, 0x0200),
}
# The name IDs a details row shows, besides the family (1) and style (2) the face is found by, each long
# string labelled by what it is. A name record's offset has 16 bits, so at most seven strings of 10,000
# bytes fit one after another: the rest share the seventh.
LONG_NAME_LABELS = {0: "Copyright", 4: "Full name", 5: "Version", 10: "Description", 13: "License",
                    14: "https://example.org/license"}
SHARED_LONG_NAME_IDS = (3, 6, 7, 8, 9, 11, 12)
LONG_UNITS, CUT_AT, PAIR = 5000, 1000, "\U0001F600"
GERMAN = 0x0407


def box(pen):
    pen.moveTo((50, 0))
    pen.lineTo((50, 700))
    pen.lineTo((550, 700))
    pen.lineTo((550, 0))
    pen.closePath()


def truetype_outlines(builder, names):
    glyphs = {}
    for name in names:
        pen = TTGlyphPen(None)
        if name != "space":
            box(pen)
        glyphs[name] = pen.glyph()
    builder.setupGlyf(glyphs)


def cff_outlines(builder, names, ps_name):
    charstrings = {}
    for name in names:
        pen = T2CharStringPen(ADVANCE, None)
        if name != "space":
            box(pen)
        charstrings[name] = pen.getCharString()
    builder.setupCFF(ps_name, {"FullName": ps_name}, charstrings, {})


def face(names, characters, code_pages, fs_type=4, cff=False, bold=False, windows_only=False):
    glyph_names = [".notdef", "space"] + ["uni%04X" % ord(c) for c in characters]
    builder = FontBuilder(UNITS_PER_EM, isTTF=not cff)
    builder.setupGlyphOrder(glyph_names)
    cmap = {ord(" "): "space"}
    cmap.update({ord(c): "uni%04X" % ord(c) for c in characters})
    builder.setupCharacterMap(cmap)
    if cff:
        cff_outlines(builder, glyph_names, names.get("psName", "FVTest"))
    else:
        truetype_outlines(builder, glyph_names)
    builder.setupHorizontalMetrics({name: (ADVANCE, 50) for name in glyph_names})
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable(names, mac=not windows_only)
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT,
                     ulCodePageRange1=LATIN_1_CODE_PAGE | code_pages, ulCodePageRange2=0, fsType=fs_type,
                     usWeightClass=700 if bold else 400, fsSelection=0x20 if bold else 0)
    if bold:
        builder.font["head"].macStyle = 1
    builder.setupPost()
    return builder.font


def long_string(label):
    """LONG_UNITS UTF-16 units that start with the label, PAIR in the units CUT_AT and CUT_AT + 1 (from 1)."""
    head = (label + " " + "x" * CUT_AT)[:CUT_AT - 1]
    return head + PAIR + "y" * (LONG_UNITS - CUT_AT - 1)


def with_lone_half(record):
    """Puts an unpaired high surrogate where the record says LONE: Python's strings cannot encode one, so
    the record keeps its UTF-16 bytes."""
    record.string = record.toBytes().replace("LONE".encode("utf-16-be"), b"\xd8\x00")


def details_faces():
    long_names = {"familyName": "FV Test Long Strings", "styleName": "Regular"}
    long_names.update({name_id: long_string(label) for name_id, label in LONG_NAME_LABELS.items()})
    long_names.update({name_id: long_string("Shared") for name_id in SHARED_LONG_NAME_IDS})
    hostile = {
        "familyName": "FV Test Hostile Names", "styleName": "Regular",
        "fullName": "FV Test \u202eHostile\u202c Names\r\nsecond line",
        "psName": "FVTestHostileNames-Regular",
        "version": "Version 1.0\x01\x1b\x7f\x85",
        "manufacturer": "Maker \u2066\u05d0\u05d1\u2069 isolate",
        "designer": "Designer\ttab\x00after NUL",
        "description": "Overrides \u202a\u202b\u202d\u202e and a lone half LONE here",
        "copyright": "\u202e(c) 2027 gpj.exe",
        "licenseInfoURL": "javascript:alert(1)",
        "vendorURL": "https://example.org/\u202egpj.exe",
    }
    german = {key: {"de": text} for key, text in {
        "familyName": "FV Test Other Locale", "styleName": "Standard", "fullName": "FV Test Andere Sprache",
        "version": "Version 1.0", "manufacturer": "Hersteller", "copyright": "Urheberrecht 2027",
        "licenseInfoURL": "https://example.org/lizenz"}.items()}
    cff = {"familyName": "FV Test CFF", "styleName": "Regular", "fullName": "FV Test CFF",
           "psName": "FVTestCFF-Regular", "version": "Version 1.0", "vendorURL": "http://example.org/"}
    text = LATIN_AND_DIGITS + RUSSIAN
    fs = DETAILS_FS_TYPES
    yield "FVTestLongStrings.ttf", face(long_names, text, CYRILLIC_CODE_PAGE, fs["FVTestLongStrings.ttf"],
                                        windows_only=True)
    hostile_face = face(hostile, text, CYRILLIC_CODE_PAGE, fs["FVTestHostileNames.ttf"], windows_only=True)
    with_lone_half(hostile_face["name"].getName(10, 3, 1, 0x409))
    yield "FVTestHostileNames.ttf", hostile_face
    yield "FVTestOtherLocale.ttf", face(german, LATIN_AND_DIGITS, 0, fs["FVTestOtherLocale.ttf"],
                                        windows_only=True)
    yield "FVTestCFF.otf", face(cff, text, CYRILLIC_CODE_PAGE, fs["FVTestCFF.otf"], cff=True)
    collection = TTCollection()
    for style, fs_type in zip(("Regular", "Bold"), fs["FVTestCollection.ttc"]):
        names = {"familyName": "FV Test Collection", "styleName": style, "fullName": "FV Test Collection " + style,
                 "psName": "FVTestCollection-" + style}
        collection.fonts.append(face(names, text, CYRILLIC_CODE_PAGE, fs_type, bold=style == "Bold"))
    yield "FVTestCollection.ttc", collection


def opened_faces():
    yield "FVTestOpened.ttf", face({"familyName": "FV Test Opened", "styleName": "Regular"}, LATIN_AND_DIGITS, 0)
    pair = TTCollection()
    for family in ("FV Test Opened Beta", "FV Test Opened Alpha"):
        pair.fonts.append(face({"familyName": family, "styleName": "Regular"}, LATIN_AND_DIGITS, 0))
    yield "FVTestOpenedPair.ttc", pair


def main():
    output = sys.argv[1]
    os.makedirs(output, exist_ok=True)
    for family, file_name, characters, code_pages in FACES:
        face({"familyName": family, "styleName": "Regular"}, characters, code_pages).save(
            os.path.join(output, file_name))
    for file_name, font in (*details_faces(), *opened_faces()):
        font.save(os.path.join(output, file_name))


if __name__ == "__main__":
    main()
