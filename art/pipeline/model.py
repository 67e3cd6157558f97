"""A model file, and the measuring that lets it be framed with no help from its author."""

from dataclasses import dataclass

import numpy

from . import pictures, povray

MARGIN = 0.02
DISTANCE_IN_DIAGONALS = 2.8
PROBE_PIXELS = 500


@dataclass(frozen=True)
class Window:
    """The part of the picture plane that a render shows, in millimetres from the model's centre."""

    left: float
    bottom: float
    right: float
    top: float

    @staticmethod
    def centred(width, height):
        return Window(-width / 2, -height / 2, width / 2, height / 2)

    @property
    def size(self):
        return self.right - self.left, self.top - self.bottom

    def around_silhouette(self, image):
        """The part of this window that the model covers in a render of it."""
        left, top, right, bottom = pictures.silhouette_box(image)
        across, down = self.size[0] / image.width, self.size[1] / image.height
        return Window(self.left + left * across, self.top - bottom * down,
                      self.left + right * across, self.top - top * down)

    def padded(self, share):
        margin = share * max(self.size)
        return Window(self.left - margin, self.bottom - margin, self.right + margin, self.top + margin)

    def __str__(self):
        return f"<{self.left}, {self.bottom}>, <{self.right}, {self.top}>"


class Model:
    """One file that declares Product."""

    def __init__(self, folder, name, for_drawing=False):
        self.source = f"{folder}/{name}.inc"
        self.for_drawing = for_drawing
        self.centre = numpy.zeros(3)
        self.diagonal = 4000.0
        self._measure()

    @property
    def distance(self):
        """From the eye to the model's centre."""
        return self.diagonal * DISTANCE_IN_DIAGONALS

    def scene(self, statements, render_pass="Photo"):
        x, y, z = self.centre
        return (f'#declare Pass = "{render_pass}";\n#declare IsDrawing = {int(self.for_drawing)};\n'
                f'#include "studio.inc"\n#include "{self.source}"\n'
                f"#declare Centre = <{x}, {y}, {z}>;\n"
                f"#declare Distance = {self.distance};\n"
                f'#include "stage.inc"\n{statements}')

    def silhouette(self, statements, window, pixels=PROBE_PIXELS):
        """The part of a window that the statements fill."""
        size = pictures.fit(window.size, (pixels, pixels))
        return window.around_silhouette(povray.render(self.scene(statements, "Depth"), size, ["+Q0"]))

    def frame(self, turns=(0,)):
        """The window that holds the model at each of these turns, with a margin."""
        wide = Window.centred(self.diagonal * 1.15, self.diagonal * 1.15)
        poses = " ".join(f"Pose({turn})" for turn in turns)
        return self.silhouette(f"Perspective({wide}) {poses}", wide).padded(MARGIN)

    def photograph(self, window, limit, turn=0):
        scene = self.scene(f"Perspective({window}) Lights() Pose({turn})")
        return pictures.bleed(povray.render(scene, pictures.fit(window.size, limit)))

    def _measure(self):
        """Finds the model's box from its silhouettes: POV-Ray's own bounds are far too loose."""
        wide = Window.centred(self.diagonal, self.diagonal)
        front, side = (self.silhouette(f"Orthographic({wide}) View({rotation})", wide, 1000)
                       for rotation in ("0", "y * 90"))
        low = numpy.array([front.left, front.bottom, side.left])
        high = numpy.array([front.right, front.top, side.right])
        self.centre = self.centre + (low + high) / 2
        self.diagonal = float(numpy.linalg.norm(high - low)) + 10
