"""The picture of each camera and recorder."""

from . import pictures, povray
from .model import Model
from .paths import model_names


def names():
    return model_names("products")


def render(entries):
    render_stills("products", entries, limit=(880, 660), twin_limit=(240, 160))


def render_stills(folder, models, limit, twin_limit):
    def render_one(name):
        model = Model(folder, name)
        pictures.save_with_twin(model.photograph(model.frame(), limit), f"{folder}/{name}", twin_limit)

    povray.for_each(render_one, models)
