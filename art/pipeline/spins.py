"""One full turn of the products that have a spin view. Frame 01 matches the product's picture."""

from . import pictures, povray
from .model import Model

CAMERAS = [1, 2, 3, 7, 8, 9, 18, 24, 39, 40]
RECORDERS = [11]
FRAMES = 36
LIMIT = (720, 540)


def names():
    return [f"cam{number}" for number in CAMERAS] + [f"rec{number}" for number in RECORDERS]


def render(entries):
    for entry in entries:
        _render_turn(entry)


def _render_turn(entry):
    model = Model("products", entry)
    turns = [frame * 360 / FRAMES for frame in range(FRAMES)]
    window = model.frame(turns)
    images = povray.for_each(lambda turn: model.photograph(window, LIMIT, turn), turns)
    for number, image in enumerate(images, start=1):
        pictures.save(image, f"spins/{entry}/{number:02}", quality=78)
    print(f"spins/{entry}", flush=True)
