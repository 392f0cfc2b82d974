"""Cutting a face down to the glyphs of some characters while keeping everything else of it:
every name record, the layout features, the hinting, the kerning and the face's own Unicode
ranges, so that the characters kept look exactly as in the face they were cut from.
Shared by make_title_face.py and make_body_face.py."""
from fontTools import subset
from fontTools.ttLib import TTFont


def keep_only(font: TTFont, characters: str) -> None:
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.notdef_outline = True
    options.layout_features = ["*"]
    options.hinting = True
    options.legacy_kern = True
    options.prune_unicode_ranges = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
