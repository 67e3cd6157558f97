"""From rendered light to a camera's picture: bloom, tone curve, and the faults that features cure."""

import numpy as np
from PIL import Image, ImageFilter

HEADROOM = 2.5  # a render holds light up to this many times diffuse white


def light_of(render):
    return (np.asarray(render.convert("RGB")) / 255) ** 2.2 * HEADROOM


def _image(values):
    return Image.fromarray(np.rint(np.clip(values, 0, 1) * 255).astype(np.uint8))


def _blurred(values, radius):
    rows, columns = np.meshgrid(np.fft.fftfreq(values.shape[0] + 6 * radius),
                                np.fft.rfftfreq(values.shape[1] + 6 * radius), indexing="ij")
    padded = np.pad(values, ((3 * radius,) * 2, (3 * radius,) * 2, (0, 0)), "edge")
    spectrum = np.fft.rfft2(padded, axes=(0, 1))
    spectrum *= np.exp(-2 * (np.pi * radius) ** 2 * (rows**2 + columns**2))[..., None]
    blurred = np.fft.irfft2(spectrum, padded.shape[:2], axes=(0, 1))
    return np.maximum(blurred[3 * radius:-3 * radius, 3 * radius:-3 * radius], 0)


def finish(light, bloom=0.0):
    if bloom:
        glare = np.maximum(light - 1.2, 0)
        radius = light.shape[1] // 200
        light = light + bloom * (_blurred(glare, radius) + _blurred(glare, 5 * radius))
    toned = np.where(light < 0.5, light, 1 - 0.5 * np.exp(1 - 2 * light)) ** (1 / 2.2)
    return _image(toned + 0.22 * (toned * toned * (3 - 2 * toned) - toned))


def narrow_range(light, daylight):
    """A sensor without WDR: the outdoors burns out and what stands against it goes black."""
    flare = 0.05 * _blurred(daylight, 3) + 0.02 * _blurred(daylight, 20)
    dark, burnt = np.asarray(finish(0.022 * light + flare)), np.asarray(finish(0.6 + 6 * light))
    return _image((dark + daylight * (burnt.astype(float) - dark)) / 255)


def grainy(image):
    random = np.random.default_rng(3)
    values = np.asarray(image.filter(ImageFilter.GaussianBlur(0.7))) / 255
    luma = random.normal(size=(image.height, image.width, 1))
    blotches = _image(0.5 + 0.15 * random.normal(size=(image.height // 3, image.width // 3, 3)))
    chroma = np.asarray(blotches.resize(image.size, Image.BICUBIC)) / 255 - 0.5
    return _image(0.04 + 0.88 * values + 0.085 * luma + 0.36 * chroma)


def sampled(image, share, size):
    """The picture as a sensor with `share` of the pixels each way records it, shown at `size`."""
    pixels = round(size[0] * share), round(size[1] * share)
    return image.resize(pixels, Image.LANCZOS).resize(size, Image.BOX)
