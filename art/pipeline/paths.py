"""Where sources, scratch files and results live."""

import re
from pathlib import Path

ART = Path(__file__).resolve().parent.parent
WORK = ART / ".work"
ASSETS = ART.parent / "assets"


def natural_order(name):
    """A sort key that puts cam2 before cam10."""
    return [int(part) if part.isdigit() else part for part in re.split(r"(\d+)", name)]


def model_names(folder):
    """The names of the models in one folder of art/."""
    return sorted((path.stem for path in (ART / folder).glob("*.inc")), key=natural_order)
