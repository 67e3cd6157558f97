"""Cameras: their POV-Ray statement, and where they see a point of the site."""

from dataclasses import dataclass

import numpy as np

from .sculpt import vector


def axes(heading):
    """Right, up and forward for a level camera that looks along `heading`."""
    forward = np.array(heading, float) / np.linalg.norm(heading)
    right = np.cross((0, 1, 0), forward)
    right /= np.linalg.norm(right)
    return right, np.cross(forward, right), forward


@dataclass(frozen=True)
class Camera:
    place: tuple
    target: tuple
    angle: float
    upright: bool = False  # shifts the lens instead of tilting it, so that verticals stay vertical

    def _frame(self, size):
        sight = np.subtract(self.target, self.place)
        right, up, forward = axes(sight * (1, 0, 1) if self.upright else sight)
        width = 2 * np.tan(np.radians(self.angle / 2))
        return right * width, up * width * size[1] / size[0], sight / (sight @ forward)

    def statement(self, size):
        right, up, direction = map(vector, self._frame(size))
        return f"camera {{ location {vector(self.place)} right {right} up {up} direction {direction} }}"

    def project(self, points, size):
        """Pixel positions of points of the site."""
        local = np.linalg.solve(np.column_stack(self._frame(size)), np.subtract(points, self.place).T)
        return ((local[:2] / local[2]).T * (1, -1) + 0.5) * size


@dataclass(frozen=True)
class FixedCamera:
    """A camera of another projection, given as POV-Ray text."""

    settings: str

    def statement(self, _size):
        return f"camera {{ {self.settings} }}"
