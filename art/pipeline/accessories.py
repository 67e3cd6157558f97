"""The picture of each mount, lens and other accessory."""

from .paths import model_names
from .products import render_stills


def names():
    return model_names("accessories")


def render(codes):
    render_stills("accessories", codes, limit=(720, 540), twin_limit=(160, 120))
