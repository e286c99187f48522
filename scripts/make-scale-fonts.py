#!/usr/bin/python3
"""Makes a collection of distinct font faces for the scale benchmark.

    /usr/bin/python3 scripts/make-scale-fonts.py OUTPUT COUNT SOURCE...

Each SOURCE (a free font file of a Debian package) is cut down once to the characters the benchmark's
sample and names use, then saved COUNT times in turn under new names: "Scale Face 00001" and on, one face
a file, each its own family. Only the name table differs between files, so they are small and quick to make.
"""
import io
import logging
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

CHARACTERS = ("0123456789 -!№;%:?*()_=+@#~^&$<>"
              "абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
              "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")
FAMILY, SUBFAMILY, UNIQUE, FULL, POSTSCRIPT, TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY = 1, 2, 3, 4, 6, 16, 17


def cut_down(path):
    options = subset.Options()
    options.layout_features = []
    options.hinting = False
    options.name_IDs = [FAMILY, SUBFAMILY, UNIQUE, FULL, POSTSCRIPT]
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=CHARACTERS)
    subsetter.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def renamed(data, family):
    font = TTFont(io.BytesIO(data))
    names = font["name"]
    names.names = [r for r in names.names if r.nameID not in (TYPOGRAPHIC_FAMILY, TYPOGRAPHIC_SUBFAMILY)]
    for nameID, text in ((FAMILY, family), (SUBFAMILY, "Regular"), (UNIQUE, family), (FULL, family),
                         (POSTSCRIPT, family.replace(" ", "-"))):
        names.setName(text, nameID, 3, 1, 0x409)
        names.setName(text, nameID, 1, 0, 0)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def main():
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)  # tables it drops, such as FFTM
    output, count, sources = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    os.makedirs(output, exist_ok=True)
    cut = [cut_down(source) for source in sources]
    for number in range(1, count + 1):
        family = "Scale Face %05d" % number
        with open(os.path.join(output, "ScaleFace%05d.ttf" % number), "wb") as file:
            file.write(renamed(cut[number % len(cut)], family))


if __name__ == "__main__":
    main()
