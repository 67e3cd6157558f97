"""Posed, clothed figures, 1.78 m tall, standing on the origin and facing +z."""

from dataclasses import dataclass

import numpy as np

from .sculpt import blend, carve, curve, egg, limb, mirrored, smooth_max, surface, vector

HIP_HEIGHT = 0.94


@dataclass(frozen=True)
class Pose:
    """Joints as (left, right): a leg is knee, ankle and toe; an arm is elbow and wrist."""

    legs: tuple
    arms: tuple
    hip: float = HIP_HEIGHT
    lean: float = 0
    nod: float = 0


_STANDING = (
    ((-0.095, 0.51, 0.015), (-0.095, 0.09, -0.02), (-0.125, 0.03, 0.15)),
    ((0.11, 0.51, 0.06), (0.15, 0.09, 0.04), (0.22, 0.03, 0.195)),
)
_LEFT_ARM_DOWN = ((-0.235, 1.14, -0.03), (-0.235, 0.89, 0.05))

POSES = {
    "Stand": Pose(_STANDING, (_LEFT_ARM_DOWN, ((0.235, 1.14, -0.03), (0.23, 0.89, 0.06)))),
    "Phone": Pose(_STANDING, (_LEFT_ARM_DOWN, ((0.22, 1.14, 0.03), (0.10, 1.22, 0.25))), nod=14),
    "Walk": Pose(
        legs=(
            ((-0.09, 0.52, 0.17), (-0.075, 0.10, 0.27), (-0.09, 0.07, 0.44)),
            ((0.09, 0.51, -0.06), (0.075, 0.16, -0.32), (0.09, 0.03, -0.19)),
        ),
        arms=(((-0.23, 1.14, -0.08), (-0.24, 0.88, -0.10)), ((0.23, 1.13, 0.05), (0.21, 0.92, 0.20))),
        hip=0.92,
        lean=3,
    ),
    "Sit": Pose(
        legs=(
            ((-0.11, 0.54, 0.43), (-0.10, 0.10, 0.47), (-0.12, 0.03, 0.64)),
            ((0.11, 0.52, 0.43), (0.09, 0.10, 0.56), (0.11, 0.03, 0.73)),
        ),
        arms=(((-0.23, 0.76, 0.03), (-0.15, 0.66, 0.26)), ((0.23, 0.76, 0.03), (0.10, 0.80, 0.25))),
        hip=0.55,
        lean=-5,
        nod=16,
    ),
    "Climb": Pose(
        legs=(
            ((-0.12, 0.53, 0.15), (-0.12, 0.15, -0.02), (-0.13, 0.09, 0.15)),
            ((0.42, 1.17, 0.19), (0.68, 0.93, 0.19), (0.78, 0.87, 0.32)),
        ),
        arms=(((-0.31, 1.13, 0.17), (-0.29, 0.90, 0.23)), ((0.25, 1.12, 0.27), (0.19, 0.90, 0.25))),
        lean=30,
        nod=-22,
    ),
}

# Half-width and half-depth of the clothed trunk by height, and the thickness of the limbs.
BUILDS = {
    "Man": dict(
        width=((0.85, 0.182), (1.08, 0.163), (1.35, 0.18), (1.435, 0.185), (1.51, 0.055)),
        depth=((0.85, 0.122), (1.08, 0.112), (1.33, 0.125), (1.44, 0.092), (1.52, 0.055)),
        shoulder=0.172,
        girth=1.0,
    ),
    "Woman": dict(
        width=((0.85, 0.188), (1.10, 0.132), (1.33, 0.158), (1.43, 0.16), (1.51, 0.05)),
        depth=((0.85, 0.122), (1.10, 0.095), (1.31, 0.128), (1.43, 0.08), (1.51, 0.05)),
        shoulder=0.152,
        girth=0.88,
    ),
}

FIGURES = (
    ("Man", "Stand"), ("Man", "Walk"), ("Man", "Phone"), ("Man", "Climb"), ("Man", "Sit"),
    ("Woman", "Stand"), ("Woman", "Walk"), ("Woman", "Phone"),
)


def _creased(field):
    def cloth(p):
        x, y, z = np.moveaxis(p, -1, 0)
        folds = np.sin(58 * y + 4 * np.sin(23 * x) + 3 * np.sin(19 * z)) * np.sin(9 * y + 14 * x)
        return field(p) + 0.0016 * folds

    return cloth


def _figure(build, pose):
    girth = build["girth"]
    width, depth = curve(build["width"], 0.07), curve(build["depth"], 0.12)
    cos, sin = np.cos(np.radians(pose.lean)), np.sin(np.radians(pose.lean))
    lean = np.array([[1, 0, 0], [0, cos, -sin], [0, sin, cos]])
    pivot, hips = np.array([0, HIP_HEIGHT, 0]), np.array([0, pose.hip, 0])

    def trunk(p):
        x, y, z = np.moveaxis((p - hips) @ lean + pivot, -1, 0)
        around = (np.abs(x / width(y)) ** 2.4 + np.abs(z / depth(y)) ** 2.4) ** (1 / 2.4)
        return smooth_max((around - 1) * depth(y), np.abs(y - 1.195) - 0.335, 0.015)

    sleeves, hands, legs, shoes = [], [], [], []
    for side, arm, leg in zip((-1, 1), pose.arms, pose.legs):
        (elbow, wrist), (knee, ankle, toe) = np.array(arm), np.array(leg)
        shoulder = lean @ (np.array([side * build["shoulder"], 1.392, -0.005]) - pivot) + hips
        sleeves.append(blend(0.008, limb(shoulder, elbow, 0.054 * girth, 0.046 * girth),
                             limb(elbow, wrist, 0.047 * girth, 0.035 * girth)))
        reach = (wrist - elbow) / np.linalg.norm(wrist - elbow)
        for spread in (-0.018, 0, 0.018):
            across = np.array([0, -reach[2], reach[1]]) * spread
            knuckle = wrist + reach * 0.09 + across
            hands.append(limb(wrist + across / 2, knuckle, 0.018, 0.014))
            hands.append(limb(knuckle, knuckle + reach * 0.05 - (side * 0.025, 0, 0), 0.011, 0.008))
        hands.append(limb(wrist, wrist + reach * 0.08 + (-side * 0.02, 0.01, 0.035), 0.016, 0.009))
        calf = knee * 0.65 + ankle * 0.35 - (0, 0, 0.012)
        legs.append(blend(0.008, limb(hips + (side * 0.078, -0.02, 0), knee, 0.092, 0.062 * girth),
                          limb(knee, calf, 0.06 * girth, 0.06 * girth),
                          limb(calf, ankle + (0, 0.03, 0), 0.06 * girth, 0.046 * girth)))
        heel = ankle + (0, -0.05, -0.025)
        shoes.append(blend(0.03, limb(heel, toe, 0.038, 0.031), limb(ankle, heel, 0.036, 0.036)))

    joints = np.array([j for chain in pose.arms + pose.legs for j in chain] + [(0, 1.5, 0.2)])
    box = joints.min(0) - 0.2, joints.max(0) + 0.2
    parts = {
        "Top": (_creased(blend(0.014, trunk, *sleeves)), 0.013),
        "Legs": (_creased(blend(0.02, *legs)), 0.016),
        "Shoes": (blend(0.01, *shoes), 0.014),
        "Skin": (blend(0.008, *hands), 0.009),
    }
    meshes = {name: surface(field, *box, cell) for name, (field, cell) in parts.items()}
    return meshes, f"translate {vector(-pivot)} rotate x * {pose.lean} translate {vector(hips)}"


def _heads():
    """Head and hair, with the origin between the ears."""
    face = blend(
        0.025,
        egg((0, 0.022, -0.005), (0.073, 0.086, 0.094)),
        egg((0, -0.035, 0.026), (0.058, 0.072, 0.063)),
        egg((0, -0.088, 0.06), (0.022, 0.016, 0.02)),
        limb((0, -0.04, -0.018), (0, -0.17, -0.022), 0.045, 0.049),
    )
    face = carve(0.016, face, mirrored(egg((0.032, 0.006, 0.098), (0.02, 0.011, 0.014))))
    head = blend(
        0.008,
        face,
        limb((0, 0.01, 0.085), (0, -0.026, 0.1), 0.005, 0.009),
        egg((0, -0.031, 0.091), (0.017, 0.008, 0.01)),
        egg((0, -0.06, 0.081), (0.022, 0.008, 0.01)),
        mirrored(egg((0.073, -0.008, -0.004), (0.007, 0.027, 0.016))),
    )
    cap = egg((0, 0.036, -0.009), (0.081, 0.087, 0.102))
    short = blend(0.02, cap, egg((0.012, 0.09, 0.045), (0.052, 0.03, 0.048)))
    hairline = curve(((-0.1, -0.06), (-0.03, -0.03), (0, 0.025), (0.045, 0.02), (0.06, 0.066)), 0.02)
    long = blend(0.04, cap, egg((0, -0.06, -0.03), (0.088, 0.125, 0.075)))
    hood = blend(0.04, egg((0, 0.015, -0.005), (0.102, 0.125, 0.125)),
                 egg((0, -0.11, -0.03), (0.11, 0.06, 0.1)))
    return {
        "Head": head,
        "ShortHair": lambda p: smooth_max(short(p), hairline(p[..., 2]) - p[..., 1], 0.008),
        "LongHair": carve(0.012, long, egg((0.004, -0.05, 0.075), (0.068, 0.125, 0.095))),
        "Hood": carve(0.015, hood, egg((0, -0.02, 0.09), (0.07, 0.092, 0.11))),
    }


def include_file():
    """Declares the heads, each figure's garments, and a macro that hands them to `Body`."""
    text = "".join(f"#declare {name} = {surface(field, (-0.14, -0.24, -0.16), (0.14, 0.17, 0.15), 0.004)}"
                   for name, field in _heads().items())
    for build, pose in FIGURES:
        parts, upper_body = _figure(BUILDS[build], POSES[pose])
        text += "".join(f"#declare {build}{pose}{name} = {shape}" for name, shape in parts.items())
        text += (f"#macro {build}{pose}() Body("
                 + ", ".join(f"{build}{pose}{name}" for name in parts)
                 + f", transform {{ {upper_body} }}, {POSES[pose].nod}) #end\n")
    return text
