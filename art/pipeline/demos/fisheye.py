"""Dewarping of a 180-degree picture from a ceiling camera, with north at its top."""

import numpy as np
from PIL import Image, ImageDraw

from .camera import axes


def _sample(image, rays, size):
    x, y, z = np.moveaxis(rays, -1, 0)
    level = np.hypot(x, z) + 1e-9
    radius = np.minimum(np.arctan2(level, -y) / np.pi, 0.497)
    columns = np.rint((0.5 + radius * x / level) * image.width).astype(int)
    rows = np.rint((0.5 - radius * z / level) * image.height).astype(int)
    return Image.fromarray(np.asarray(image)[rows, columns]).resize(size, Image.LANCZOS)


def _grid(size):
    """Three samples a pixel each way, in picture widths from the centre."""
    width, height = size
    return np.meshgrid(np.linspace(-0.5, 0.5, 3 * width),
                       np.linspace(0.5, -0.5, 3 * height) * height / width)


def disc(image, diameter):
    mask = Image.new("L", image.size)
    ImageDraw.Draw(mask).ellipse((3, 3, image.width - 4, image.height - 4), 255)
    return Image.merge("RGBA", (*image.split(), mask)).resize((diameter, diameter), Image.LANCZOS)


def unrolled(image, size):
    across, up = _grid(size)
    bearing = np.pi + 2 * np.pi * across
    dip = np.radians(37 - 35 * up / up.max())
    rays = np.stack([np.sin(bearing), -np.tan(dip), np.cos(bearing)], axis=-1)
    return _sample(image, rays, size)


def corrected(image, heading, angle, size):
    right, up, forward = axes(heading)
    across, upward = (2 * np.tan(np.radians(angle / 2)) * g[..., None] for g in _grid(size))
    return _sample(image, forward + across * right + upward * up, size)
