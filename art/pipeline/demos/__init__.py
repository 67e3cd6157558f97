"""The feature demonstrations: views of one site, developed as the cameras would show them."""

import math

from PIL import Image

from .. import pictures, povray
from . import develop, fisheye, shot
from .camera import Camera, FixedCamera
from .overlay import GREEN, RED, WHITE, Overlay
from .shot import Shot

ANALYTICS = (880, 560)
GENERAL_VIEW = (16.5, 6.2, -43)


def wdr():
    lobby = Shot(Camera((0.55, 1.6, 5.7), (0.1, 1.42, 0), 56, upright=True), (720, 540),
                 story="Visitor", indoors=True, exposure=1.3)
    light = lobby.light()
    return {"wdr_on": develop.finish(light), "wdr_off": develop.narrow_range(light, lobby.outdoors())}


def noise():
    clean = Shot(Camera((5.5, 3.6, -19.5), (-5, 1.5, -8), 60), (720, 540), "Night", exposure=1.5).picture()
    return {"noise_on": clean, "noise_off": develop.grainy(clean)}


def zoom(step, target, angle):
    picture = Shot(Camera((13.5, 4.5, -46), target, angle), (1200, 675)).picture()
    return {f"zoom_{step}": picture, f"zoom_{step}.small": picture.resize((448, 252), Image.LANCZOS)}


def fisheye_views():
    ceiling = FixedCamera("fisheye location <0, 3.1, 4.4> direction -y right x up z angle 180")
    picture = Shot(ceiling, (1440, 1440), indoors=True, exposure=1.3).picture()
    return {
        "fisheye": fisheye.disc(picture, 720),
        "fisheye_panorama": fisheye.unrolled(picture, (1200, 300)),
        "fisheye_view_1": fisheye.corrected(picture, (1, -0.53, 0.08), 68, (480, 300)),
        "fisheye_view_2": fisheye.corrected(picture, (-1, -0.62, 0.05), 68, (480, 300)),
    }


def panorama():
    lens = FixedCamera("spherical location <0.2, 2.3, -20.6> angle 180 50")
    wide = Shot(lens, (1440, 400)).picture()
    return {"panorama": wide, "panorama_single": wide.crop((440, 0, 1000, 400))}


def watched(camera, **settings):
    return Overlay(Shot(camera, ANALYTICS, **settings).picture(), camera)


def analytics_overview():
    view = watched(Camera((11, 7.5, -38), (6.8, 0.8, -21), 54))
    view.zone([(8, 0, -25.4), (14, 0, -25.4), (14, 0, -19.5), (8, 0, -19.5)], GREEN)
    view.line([(2, 1.8, -27), (5.8, 1.8, -27)], RED)
    view.frame((11, 0, -23), (1.5, 1.4, 3.9), GREEN)
    for foot in ((12.75, 0, -26.35), (0.5, 0, -14.5), (-1, 0, -8.5)):
        view.frame(foot, (0.6, 1.85, 0.5), GREEN)
    return {"analytics_overview": view.picture()}


def analytics_intrusion():
    view = watched(Camera((-2.6, 2.9, -22.8), (-6.1, 1.6, -27), 56), story="Intruder", exposure=1.15)
    west, east = -11.7, -4.2
    view.area([(west, 0.1, -27), (east, 0.1, -27), (east, 1.8, -27), (west, 1.8, -27)], RED, 0.16)
    view.line([(west, 1.8, -27), (east, 1.8, -27)], RED)
    view.frame((-5.8, 1.02, -27.05), (1.1, 1.66, 0.3), RED)
    return {"analytics_intrusion": view.picture()}


def analytics_loitering():
    view = watched(Camera((-12.6, 3.7, -20), (-9.4, 0.7, -12), 52), story="Loiterer")
    view.zone([(-12.2, 0, -14.6), (-7, 0, -14.6), (-7, 0, -11.9), (-12.2, 0, -11.9)], RED)
    view.trail([(-13.5, 0, -14), (-11, 0, -12.4), (-8.6, 0, -14.4), (-7.3, 0, -13), (-9, 0, -13),
                (-11.4, 0, -14.3), (-11.2, 0, -13.2), (-9.6, 0, -12.8)], WHITE)
    view.frame((-9.4, 0, -12.6), (0.62, 1.86, 0.35), RED, "02:45")
    return {"analytics_loitering": view.picture()}


def analytics_plate():
    view = watched(Camera((9.2, 1.7, -31.5), (10.3, 0.8, -24.6), 45), story="Plate")
    view.frame((11, 0.36, -25.24), (0.64, 0.2, 0.01), GREEN)
    view.tag((11, 0.17, -25.24), "AB-123-CD", GREEN)
    return {"analytics_plate": view.picture()}


def people_counting():
    view = watched(Camera((0, 3.7, 3), (0, 0, 2.05), 92), story="Counting", indoors=True, exposure=1.3)
    view.line([(-2.8, 0, 2.25), (2.8, 0, 2.25)], RED)
    view.arrow((2.2, 0, 1.75), (2.2, 0, 2.95), GREEN)
    view.arrow((-2.2, 0, 2.9), (-2.2, 0, 1.7), RED)
    view.tag((2.2, 0, 3.3), "128", GREEN)
    view.tag((-2.2, 0, 3.3), "96", RED)
    for foot, colour in (((0.45, 0, 3.1), GREEN), ((0.65, 0, 1.45), GREEN), ((-0.8, 0, 1.6), RED)):
        view.frame(foot, (0.46, 1.7, 0.4), colour)
    return {"people_counting": view.picture()}


def details():
    """One crop of the general view, holding pixels in proportion to each sensor's count."""
    crop = Shot(Camera(GENERAL_VIEW, (11.6, 0.53, -25.2), 9.2), (800, 600)).picture()
    return {f"detail_{megapixels}mp": develop.sampled(crop, math.sqrt(megapixels / 12), (400, 300))
            for megapixels in (2, 3, 4, 5, 8, 12)}


def plain(name, camera, size, **settings):
    return {name: lambda: {name: Shot(camera, size, **settings).picture()}}


# Pictures so full of detail that at the usual quality they would take too long to decode.
QUALITIES = {"noise_off": 60, "site": 78}

SCENES = {
    "wdr": wdr,
    "noise": noise,
    "zoom_1": lambda: zoom(1, (9, 3.2, -25), 62),
    "zoom_2": lambda: zoom(2, (11, 1.3, -25), 23),
    "zoom_3": lambda: zoom(3, (11, 0.55, -25.24), 4.6),
    "fisheye": fisheye_views,
    "panorama": panorama,
    "analytics_overview": analytics_overview,
    "analytics_intrusion": analytics_intrusion,
    "analytics_loitering": analytics_loitering,
    "analytics_plate": analytics_plate,
    "people_counting": people_counting,
    "details": details,
    **plain("site", Camera(GENERAL_VIEW, (9.9, 4.1, -25), 56, upright=True), (920, 690)),
    **plain("cloud_hero", Camera((-8.7, 3.4, -25), (-1.8, 7, 0), 80, upright=True), (880, 560),
            hour="Dusk", exposure=1.5),
    **plain("stream", Camera((6.5, 3.4, -22.5), (-2, 1.6, -6), 58), (480, 270)),
    **plain("view_1", Camera((-3.5, 3, -15.5), (0.6, 1.5, -3), 56), (320, 180)),
    **plain("view_2", Camera((-1, 5, -19), (-10, 0.6, -10), 58), (320, 180)),
    **plain("view_3", Camera((-1.2, 2.7, 5.8), (3, 1, 3.6), 72), (320, 180), indoors=True, exposure=1.3),
    **plain("view_4", Camera((15, 3.4, -32), (10.6, 0.8, -24.5), 52), (320, 180)),
}


def names():
    return list(SCENES)


def render(scenes):
    def make(scene):
        for name, picture in SCENES[scene]().items():
            pictures.save(picture, f"demos/{name}", quality=QUALITIES.get(name, 86))
        print(scene, flush=True)

    shot.prepare()
    povray.for_each(make, scenes)
