#!/usr/bin/env python3
"""The body text's face, made at build time: the glyphs of the interface's characters from
AR PL SungtiL GB under that face's own names, so that the game reads a few hundred kilobytes
for its texts instead of a page of the 5 MB file for nearly every glyph it draws. The outlines,
metrics and hinting are the face's own, so the texts look exactly as in the installed face;
any other character comes from the installed face itself.

Usage: make_body_face.py FONT OUTPUT SOURCE...
Words: the interface's characters are printable ASCII and every other character written in
the given source files (their texts; the few more from comments cost little)."""
import sys

from fontTools.ttLib import TTFont

from face_cut import keep_only

PRINTABLE_ASCII = "".join(chr(c) for c in range(0x20, 0x7F))
# FreeType's auto-hinter measures a face's ideographs on these (its CJK blue zones and standard
# characters) before it hints any of them: without them the cut would be hinted otherwise.
HINTER_CHARACTERS = (
    "他们你來們到和地对對就席我时時會来為能舰說说这這齊军同已愿既星是景民照现現理用置要軍那配里開雷露面顾"
    "个为人他以们你來個們到和大对對就我时時有来為要說说主些因它想意理生當看着置者自著裡过还进進過道還里面"
    "些们你來們到和地她将將就年得情最样樣理能說说这這通即吗吧听呢品响嗎师師收断斷明眼間间际陈限除陳随際隨"
    "事前學将將情想或政斯新样樣民沒没然特现現球第經谁起例別别制动動吗嗎增指明朝期构物确种調调費费那都間间"
    "田囗")
# The licence asks that a changed font say so, and when.
NOTICE = ("Cut for Qubrix数独 on 2026-12-19 by ui/fonts/make_body_face.py: only the glyphs of the "
          "game's own texts; outlines, metrics and names unchanged.")
DESCRIPTION = 10


def interface_characters(sources: list[str]) -> str:
    found = set(PRINTABLE_ASCII + HINTER_CHARACTERS)
    for source in sources:
        with open(source, encoding="utf-8") as text:
            found.update(c for c in text.read() if ord(c) > 0x7F)
    return "".join(sorted(found))


def add_notice(font: TTFont) -> None:
    for record in list(font["name"].names):
        if record.nameID == 0:
            font["name"].setName(NOTICE, DESCRIPTION, record.platformID, record.platEncID, record.langID)


def main() -> int:
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    path, output, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    # The face's own bounds and widest advance, not those of the glyphs kept.
    font = TTFont(path, recalcBBoxes=False, recalcTimestamp=False)
    keep_only(font, interface_characters(sources))
    add_notice(font)
    font.save(output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
