"""Cropping, scaling and saving."""

from PIL import Image, ImageOps

from .paths import ASSETS


def fit(size, limit):
    """The largest whole size of the same shape that fits the limit."""
    scale = min(limit[0] / size[0], limit[1] / size[1])
    return max(1, round(size[0] * scale)), max(1, round(size[1] * scale))


def silhouette_box(image):
    return image.getchannel("A").getbbox()


def save(image, name, quality=82):
    """Writes assets/<name>.webp."""
    path = ASSETS / f"{name}.webp"
    path.parent.mkdir(parents=True, exist_ok=True)
    image.save(path, quality=quality, alpha_quality=90, method=5)


def save_with_twin(image, name, twin_limit):
    save(image, name, quality=88)
    save(ImageOps.contain(image, twin_limit, Image.LANCZOS), f"{name}.small", quality=88)
    print(name, flush=True)
