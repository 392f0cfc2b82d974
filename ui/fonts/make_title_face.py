#!/usr/bin/env python3
"""The title's face, made at build time: the glyphs of printable ASCII from AR PL UKai CN under
a family name of its own, so that the game loads a few kilobytes for the title "Qubrix" instead
of the whole 17 MB collection. The outlines, metrics and hinting are the collection's own, so the
title looks exactly as in the full face.

Usage: make_title_face.py COLLECTION FACE_INDEX FAMILY OUTPUT
Words: the collection is ukai.ttc; the face index picks AR PL UKai CN in it."""
import sys

from fontTools.ttLib import TTFont

from face_cut import keep_only

TITLE_CHARACTERS = "".join(chr(c) for c in range(0x20, 0x7F))


def rename(font: TTFont, family: str) -> None:
    """Family, full name, PostScript name and typographic family, in every platform's record."""
    postscript = family.replace(" ", "")
    for record in font["name"].names:
        if record.nameID in (1, 4, 16):
            record.string = family
        elif record.nameID == 6:
            record.string = postscript


def main() -> int:
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    collection, index, family, output = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    font = TTFont(collection, fontNumber=index, recalcTimestamp=False)
    keep_only(font, TITLE_CHARACTERS)
    rename(font, family)
    font.save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
