"""Cropping, scaling and saving."""

import numpy
from PIL import Image, ImageFilter, ImageOps

from .paths import ASSETS


def fit(size, limit):
    """The largest whole size of the same shape that fits the limit."""
    scale = min(limit[0] / size[0], limit[1] / size[1])
    return max(1, round(size[0] * scale)), max(1, round(size[1] * scale))


def silhouette_box(image):
    return image.getchannel("A").getbbox()


def bleed(image):
    """Spreads the colour of opaque pixels over their see-through neighbours.

    Rays that graze an outline come back dark, and the black behind it would ring in a lossy file.
    """
    pixels = numpy.array(image)
    opaque = pixels[..., 3] == 255
    inner = Image.fromarray(pixels * opaque[..., None], "RGBA")
    spread = numpy.asarray(inner.filter(ImageFilter.BoxBlur(2)), dtype=numpy.float32)
    fringe = ~opaque & (spread[..., 3] > 8)
    pixels[fringe, :3] = numpy.minimum(spread[fringe, :3] * 255 / spread[fringe, 3:], 255)
    return Image.fromarray(pixels, "RGBA")


def save(image, name, quality=82):
    """Writes assets/<name>.webp."""
    path = ASSETS / f"{name}.webp"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, quality=quality, alpha_quality=90, method=5)


def save_with_twin(image, name, twin_limit):
    save(image, name, quality=88)
    save(ImageOps.contain(image, twin_limit, Image.LANCZOS), f"{name}.small", quality=88)
    print(name, flush=True)
