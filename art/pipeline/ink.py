"""Finds the lines of a technical drawing in a model's surface and depth passes."""

import numpy
from PIL import Image, ImageFilter

OVERSAMPLING = 3
INK = numpy.array([0x14, 0x18, 0x1F])
PALE = numpy.array([255, 255, 255])
SHADE = numpy.array([150, 160, 176])

CREASE_DEGREES = 24
STEP_PIXELS = 5
TONE_STEP = 0.12


def draw(surface, depth, fog_distance):
    """The drawing, at the passes' size. The fog's distance is in pixels."""
    # A stray ray that slips between two triangles would otherwise be drawn as a dot.
    surface, depth = (image.filter(ImageFilter.MedianFilter(3)) for image in (surface, depth))
    channels = numpy.asarray(surface, dtype=numpy.float32) / 255
    seen = channels[..., 3] > 0.5
    across, up = (numpy.where(seen, channels[..., axis] * 2 - 1, 0) for axis in (0, 1))
    facing = numpy.sqrt(numpy.clip(1 - across**2 - up**2, 0, 1))
    tone = numpy.where(seen, channels[..., 2], 0.8)

    clearness = 1 - numpy.asarray(depth, dtype=numpy.float32) / 65535
    solid = clearness > 0.01
    distance = -numpy.log(numpy.maximum(clearness, 0.01)) * fog_distance

    lines = _creases(numpy.dstack([across, up, facing])) | _steps(distance, facing)
    outline = solid & _thicken(~solid, 15)
    coverage = numpy.maximum.reduce([outline * 1.0, _thicken(lines, 5) * 0.85,
                                     _thicken(_changes(tone) > TONE_STEP, 3) * 0.7])

    shading = numpy.clip((1 - tone) * 0.42 + (1 - facing) * 0.22 + (across - up) * 0.06, 0, 1)
    paper = PALE + (SHADE - PALE) * shading[..., None]
    colour = paper + (INK - paper) * coverage[..., None]
    return Image.fromarray(numpy.dstack([colour, solid * 255]).astype(numpy.uint8), "RGBA")


def _changes(values):
    """How far each pixel's value is from that of the pixel to its right or below."""
    values = numpy.atleast_3d(values)
    return numpy.maximum(*(numpy.linalg.norm(numpy.roll(values, -1, axis) - values, axis=2)
                           for axis in (0, 1)))


def _creases(normals):
    return _changes(normals) > numpy.radians(CREASE_DEGREES)


def _steps(distance, facing):
    """Where one part stands before another: a jump in depth that the slope does not explain."""
    slope = 1 / numpy.maximum(facing, 0.05)
    return _changes(distance) > STEP_PIXELS + 2 * slope


def _thicken(mask, width):
    blurred = Image.fromarray(mask.astype(numpy.uint8) * 255).filter(ImageFilter.BoxBlur(width // 2))
    return numpy.asarray(blurred) > 0
