"""Orthographic line drawings of the products, and the sizes that the app writes beside them."""

import json

from PIL import Image

from . import ink, pictures, povray
from .model import Model, Window
from .paths import ASSETS, model_names, natural_order

LIMIT = (640, 560)
SIZES = ASSETS / "drawings" / "sizes.json"

# How the model is turned for each view, and which of its axes then run across and up.
VIEWS = {
    "front": ("0", "xy"),
    "side": ("y * 90", "zy"),
    "rear": ("y * 180", "xy"),
    "top": ("-x * 90", "xz"),
    "base": ("x * 90", "xz"),
}
MORE_VIEWS = {"cam3": ["base"], "cam4": ["base"], "cam21": ["base", "rear", "top"]}
# The software, and the Vigilon appliances, whose pages have no Dimensions tab.
NOT_DRAWN = ["rec4", "rec13", "rec14", "rec15"]


def names():
    return [name for name in model_names("products") if name not in NOT_DRAWN]


def render(entries):
    measured = dict(zip(entries, povray.for_each(_draw_entry, entries)))
    sizes = json.loads(SIZES.read_text()) if SIZES.exists() else {}
    sizes.update(measured)
    rows = [f'  "{entry}": {json.dumps(sizes[entry])}' for entry in sorted(sizes, key=natural_order)]
    SIZES.write_text("{\n" + ",\n".join(rows) + "\n}\n")


def _views(entry):
    return ["front", "side", *(["rear"] if entry.startswith("rec") else MORE_VIEWS.get(entry, []))]


def _draw_entry(entry):
    """Draws every view and returns their sizes. An axis is measured once, so that views agree."""
    model = Model("products", entry, for_drawing=True)
    lengths = {}
    sizes = {}
    for view in _views(entry):
        rotation, axes = VIEWS[view]
        image, size = _draw_view(model, rotation)
        pictures.save(image, f"drawings/{entry}-{view}", quality=70)
        sizes[view] = [lengths.setdefault(axis, round(length)) for axis, length in zip(axes, size)]
    print(f"drawings/{entry}", flush=True)
    return sizes


def _draw_view(model, rotation):
    wide = Window.centred(model.diagonal, model.diagonal)
    window = model.silhouette(f"Orthographic({wide}) View({rotation})", wide).padded(0.01)
    size = pictures.fit(window.size, [side * ink.OVERSAMPLING for side in LIMIT])
    statements = f"Orthographic({window}) View({rotation})"
    surface = povray.render(model.scene(statements, "Surface"), size, ["File_Gamma=1"])
    depth = povray.render(model.scene(f"{statements} DepthFog()", "Depth"), size,
                          ["File_Gamma=1", "Grayscale_Output=on", "+FN16"], transparent=False)

    drawing = ink.draw(surface, depth, fog_distance=model.distance / (window.size[0] / size[0]))
    millimetres = window.around_silhouette(drawing).size
    drawing = drawing.crop(pictures.silhouette_box(drawing))
    return drawing.resize(pictures.fit(drawing.size, LIMIT), Image.LANCZOS), millimetres
