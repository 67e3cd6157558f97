"""Inter for lettering. POV-Ray reads only TrueType outlines, and Debian ships cubic ones."""

from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

from .paths import WORK

INTER = Path("/usr/share/fonts/opentype/inter")
FOLDER = WORK / "fonts"
FACES = ["Inter-Medium", "Inter-Bold"]


def prepare():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for face in FACES:
        target = FOLDER / f"{face}.ttf"
        if not target.exists():
            _convert(TTFont(INTER / f"{face}.otf"), face).save(target)


def _convert(source, face):
    characters = {code: name for code, name in source.getBestCmap().items() if 32 <= code < 127}
    order = [".notdef", *characters.values()]
    outlines = source.getGlyphSet()
    glyphs = {}
    for name in order:
        pen = TTGlyphPen(None)
        outlines[name].draw(Cu2QuPen(pen, max_err=1, reverse_direction=True))
        glyphs[name] = pen.glyph()

    font = FontBuilder(source["head"].unitsPerEm, isTTF=True)
    font.setupGlyphOrder(order)
    font.setupCharacterMap(characters)
    font.setupGlyf(glyphs)
    font.setupHorizontalMetrics({name: source["hmtx"][name] for name in order})
    font.setupHorizontalHeader()
    font.setupNameTable({"familyName": face, "styleName": "Regular"})
    font.setupPost()
    return font
