"""The picture of each camera and recorder."""

from PIL import Image

from . import pictures, povray
from .model import Model
from .paths import ASSETS, WORK, model_names

# The demonstration pictures that the monitor of rec4 shows.
FOOTAGE = ["stream", "view_1", "view_2", "view_3", "view_4", "fisheye_view_2"]


def names():
    return model_names("products")


def render(entries):
    _unpack_footage()
    render_stills("products", entries, limit=(880, 660), twin_limit=(240, 160))


def render_stills(folder, models, limit, twin_limit):
    def render_one(name):
        model = Model(folder, name)
        pictures.save_with_twin(model.photograph(model.frame(), limit), f"{folder}/{name}", twin_limit)

    povray.for_each(render_one, models)


def _unpack_footage():
    """POV-Ray reads no WebP."""
    for name in FOOTAGE:
        Image.open(ASSETS / "demos" / f"{name}.webp").save(WORK / f"{name}.png", compress_level=1)
