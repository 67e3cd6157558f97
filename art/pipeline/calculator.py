"""The calculator's face and number plate, as each of the five pixel-density classes shows them."""

import io
import subprocess

from PIL import Image

from . import pictures
from .paths import ART

WIDTH = 240

# Pixels across the picture in classes 1 to 5: about what each class's density puts on a
# portrait 0.4 m wide and a plate 0.52 m wide. The last class is the drawing itself.
PIXELS_ACROSS = {
    "face": (5, 10, 24, 48, WIDTH),
    "plate": (8, 15, 30, 60, WIDTH),
}


def names():
    return list(PIXELS_ACROSS)


def render(subjects):
    for subject in subjects:
        sharp = rasterise(ART / "svg" / "calculator" / f"{subject}.svg")
        for density_class, across in enumerate(PIXELS_ACROSS[subject], start=1):
            pictures.save(pixelate(sharp, across), f"calculator/{subject}_{density_class}", quality=92)
        print(f"calculator/{subject}", flush=True)


def rasterise(path):
    png = subprocess.run(["rsvg-convert", "--width", str(WIDTH), path], check=True, stdout=subprocess.PIPE).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def pixelate(image, across):
    """The image in coarse blocks, within its own sharp outline."""
    blocks = image.resize(pictures.fit(image.size, (across, image.height)), Image.BOX)
    coarse = blocks.resize(image.size, Image.NEAREST)
    coarse.putalpha(image.getchannel("A"))
    return coarse
