"""One exposure of the site in art/site/."""

import os
from dataclasses import dataclass, replace

from PIL import Image

from .. import povray
from ..paths import ART, WORK
from . import cars, develop, people, plants, sculpt

MESHES = WORK / "site"
DRAFT = "RENDER_DRAFT" in os.environ
SMALL = 600  # narrower pictures are rendered at twice their size, or fences and fins would shimmer


def prepare():
    """Sculpts the meshes that the site includes, unless they are up to date."""
    MESHES.mkdir(parents=True, exist_ok=True)
    for name, module in (("car", cars), ("people", people), ("plant", plants)):
        target = MESHES / f"{name}_meshes.inc"
        edited = max(os.path.getmtime(source.__file__) for source in (module, sculpt))
        if not target.exists() or target.stat().st_mtime < edited:
            target.write_text(module.include_file())
    cars.number_plate().save(MESHES / "plate.png")


@dataclass(frozen=True)
class Shot:
    camera: object
    size: tuple
    hour: str = "Day"
    story: str = "Routine"
    indoors: bool = False
    exposure: float = 1.0
    rays: int = 70  # for each sample of ambient light

    def light(self, extra=""):
        scene = f"""
            #include "choices.inc"
            #declare Hour = {self.hour};
            #declare Story = {self.story};
            #declare Indoors = {int(self.indoors)};
            #declare Rays = {min(self.rays, 20) if DRAFT else self.rays};
            #declare Gain = {self.exposure / develop.HEADROOM};
            #include "site.inc"
            {self.camera.statement(self.size)}
            {extra}"""
        smoothing = ["-A"] if DRAFT else ["+A0.08", "+AM1", "+R3", "-J"]
        options = [f'+L"{ART / "site"}"', f'+L"{MESHES}"', "File_Gamma=2.2", *smoothing]
        return develop.light_of(povray.render(scene, self.size, options, transparent=False))

    def picture(self):
        width, height = self.size
        if width < SMALL:
            return replace(self, size=(2 * width, 2 * height)).picture().resize(self.size, Image.LANCZOS)
        return develop.finish(self.light(), bloom=0 if self.hour == "Day" else 0.45)

    def outdoors(self):
        """How much of each pixel of a view from the lobby looks out through the glass."""
        screen = ("plane { z, -0.1 hollow pigment { rgb 1 } finish { diffuse 0 emission 1 } "
                  "no_reflection no_radiosity no_shadow }")
        seen = replace(self, exposure=1e-6, rays=0).light(screen) / develop.HEADROOM
        return (seen / 0.75).clip(0, 1)  # two panes pass three quarters of the light
