"""Car bodies, 4.4 m long, centred on the origin and facing +z, and the number plate."""

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .sculpt import curve, smooth_max, smooth_min, surface

AXLE = 1.36
ROOFS = {
    "Saloon": ((-2.2, 0.6), (-1.78, 0.98), (-0.95, 1.41), (-0.3, 1.46), (0.35, 1.42), (1.2, 0.94), (1.7, 0.6)),
    "Estate": ((-2.4, 0.6), (-2.17, 0.98), (-1.8, 1.44), (-0.4, 1.49), (0.38, 1.44), (1.2, 0.94), (1.7, 0.6)),
}


def _body(roof_line):
    deck = curve(((-2.3, 0.97), (-1.8, 1.02), (1.05, 0.97), (1.8, 0.88), (2.3, 0.74)), 0.5)
    flank = curve(((0.1, 0.85), (0.3, 0.895), (0.42, 0.88), (0.77, 0.915), (0.83, 0.89), (1.05, 0.84)), 0.09)
    nose = curve(((0.1, 2.12), (0.24, 2.21), (0.52, 2.22), (0.75, 2.17), (1.0, 2.1)), 0.1)
    roof = curve(roof_line, 0.4)

    def field(p):
        x, y, z = np.abs(p[..., 0]), p[..., 1], p[..., 2]
        from_axle = np.hypot(np.abs(z) - AXLE, y - 0.33)
        flare = 0.028 * np.exp(-(((from_axle - 0.38) / 0.09) ** 2))
        sides = x - flank(y) + 0.012 * z * z - flare
        lower = smooth_max(sides, np.abs(z) - nose(y) + 0.2 * x * x, 0.26)
        bonnet_ridge = 0.007 * np.tanh((x - 0.72 + 0.17 * z) * 22) * np.clip(z - 1, 0, 1)
        lower = smooth_max(lower, y - deck(z) + 0.07 * x * x + bonnet_ridge, 0.08)
        cabin = smooth_max(x - 0.81 + 0.42 * (y - 0.95) + 0.012 * z * z,
                           y - roof(z + 0.12 * x * x * np.tanh(2 * z)) + 0.08 * x * x, 0.08)
        body = smooth_min(lower, np.maximum(cabin, 0.8 - y), 0.025)
        body = smooth_max(body, 0.18 - y, 0.04)
        return smooth_max(body, -np.maximum(from_axle - 0.375, 0.58 - x), 0.025)

    return field


def include_file():
    return "".join(f"#declare {name}Body = {surface(_body(roof), (-1, 0.1, -2.3), (1, 1.56, 2.3), 0.021)}"
                   for name, roof in ROOFS.items())


def number_plate():
    plate = Image.new("RGB", (1040, 220), "#f4f4f0")
    draw = ImageDraw.Draw(plate)
    draw.rectangle((0, 0, 70, 220), "#17409c")
    draw.rectangle((970, 0, 1040, 220), "#17409c")
    font = ImageFont.truetype("Inter-SemiBold.otf", 200)
    letters = Image.new("L", (int(font.getlength("AB-123-CD")), 220))
    ImageDraw.Draw(letters).text((letters.width / 2, 110), "AB-123-CD", 255, font, "mm")
    plate.paste("#0c0c0e", (95, 0), letters.resize((850, 220), Image.LANCZOS))
    return plate
