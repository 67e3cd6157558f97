"""Analytics graphics, laid out in the site's own coordinates and drawn over a picture."""

import itertools

import numpy as np
from PIL import Image, ImageDraw, ImageFont

RED = (200, 32, 26)
GREEN = (20, 168, 84)
WHITE = (255, 255, 255)
OVERSAMPLING = 3


class Overlay:
    def __init__(self, picture, camera):
        self._size = picture.size
        self._camera = camera
        self._canvas = picture.resize([OVERSAMPLING * side for side in picture.size], Image.LANCZOS)
        self._draw = ImageDraw.Draw(self._canvas, "RGBA")

    def picture(self):
        return self._canvas.resize(self._size, Image.LANCZOS)

    def area(self, corners, colour, opacity=0.18):
        self._draw.polygon(self._pixels(corners), (*colour, round(255 * opacity)))

    def line(self, points, colour):
        pixels = self._pixels(points)
        self._stroke(pixels, WHITE, 7)
        self._stroke(pixels, colour, 4.5)
        for pixel in pixels:
            self._dot(pixel, WHITE, 7.5)
            self._dot(pixel, colour, 5.5)

    def zone(self, corners, colour):
        self.area(corners, colour)
        self.line([*corners, corners[0]], colour)

    def trail(self, points, colour):
        """Dots along a smooth path that starts and ends on the outer points."""
        path = np.array(points, float)
        for _ in range(3):
            cuts = np.stack([0.75 * path[:-1] + 0.25 * path[1:], 0.25 * path[:-1] + 0.75 * path[1:]], 1)
            path = np.vstack([path[0], *cuts, path[-1]])
        run = np.r_[0, np.cumsum(np.linalg.norm(np.diff(path, axis=0), axis=1))]
        steps = np.arange(0, run[-1], 0.2)
        for pixel in self._pixels(np.column_stack([np.interp(steps, run, c) for c in path.T])):
            self._dot(pixel, colour, 2.6)

    def arrow(self, tail, tip, colour):
        """An arrow that lies on the ground."""
        along = np.subtract(tip, tail)
        across = np.cross(along, (0, 1, 0))
        half = ((0, 0.1), (0.58, 0.1), (0.58, 0.27))
        outline = [*half, (1, 0), *((a, -b) for a, b in reversed(half))]
        pixels = self._pixels([tail + a * along + b * across for a, b in outline])
        self._stroke([*pixels, pixels[0]], WHITE, 4)
        self._draw.polygon(pixels, colour)

    def frame(self, foot, size, colour, label=None):
        """Frames the upright box of `size` that stands on `foot`."""
        corners = np.array(list(itertools.product((-0.5, 0.5), (0, 1), (-0.5, 0.5)))) * size + foot
        pixels = np.array(self._pixels(corners))
        (left, top), (right, bottom) = pixels.min(0), pixels.max(0)
        outline = [(left, top), (right, top), (right, bottom), (left, bottom), (left, top)]
        self._stroke(outline, WHITE, 6)
        self._stroke(outline, colour, 4.3)
        if label:
            self._tag(((left + right) / 2, top - 26 * OVERSAMPLING), label, colour)

    def tag(self, point, label, colour):
        self._tag(self._pixels([point])[0], label, colour)

    def _tag(self, centre, label, colour):
        font = ImageFont.truetype("Inter-Bold.otf", 26 * OVERSAMPLING)
        reach = np.array([font.getlength(label) / 2 + 12 * OVERSAMPLING, 19 * OVERSAMPLING])
        self._draw.rounded_rectangle((*(centre - reach), *(centre + reach)), 7 * OVERSAMPLING, colour,
                                     WHITE, OVERSAMPLING)
        self._draw.text(centre, label, WHITE, font, "mm")

    def _pixels(self, points):
        return [tuple(pixel) for pixel in self._camera.project(points, self._canvas.size)]

    def _stroke(self, pixels, colour, width):
        self._draw.line(pixels, colour, round(width * OVERSAMPLING))
        for pixel in pixels:
            self._dot(pixel, colour, width / 2 - 0.2)

    def _dot(self, centre, colour, radius):
        x, y, radius = *centre, radius * OVERSAMPLING
        self._draw.ellipse((x - radius, y - radius, x + radius, y + radius), colour)
