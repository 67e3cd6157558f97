"""Runs POV-Ray, and shares the processor out among renders."""

import os
import subprocess
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from PIL import Image

from . import fonts
from .paths import ART, WORK

JOBS = int(os.environ.get("RENDER_JOBS", os.cpu_count()))

SMOOTH = ["+A0.06", "+AM2", "+R2", "-J", "+BM2"]

_share = threading.local()


class RenderError(Exception):
    pass


def render(scene, size, options=SMOOTH, transparent=True):
    """Renders scene text to an image. The scene can include any file by its path under art/."""
    width, height = size
    with tempfile.TemporaryDirectory(dir=WORK) as folder:
        Path(folder, "scene.pov").write_text(f"#version 3.7;\n{scene}\n")
        command = ["povray", "scene.pov", "+Oscene.png", "-D", "-V", f"+W{width}", f"+H{height}",
                   f'+L"{ART}"', f'+L"{fonts.FOLDER}"', f"+WT{getattr(_share, 'threads', JOBS)}",
                   "+UA" if transparent else "-UA", *options]
        # Debian's POV-Ray may read only under the home folder, and write only where it runs.
        result = subprocess.run(command, cwd=folder, env={**os.environ, "HOME": str(ART)},
                                capture_output=True, text=True, errors="replace")
        if result.returncode != 0:
            raise RenderError("\n".join([scene, *result.stderr.splitlines()[-12:]]))
        image = Image.open(Path(folder, "scene.png"))
        image.load()
        return image


def for_each(function, items):
    """Calls a function on every item, several at a time, and returns the results in order."""
    items = list(items)

    def call(item):
        _share.threads = max(1, JOBS // len(items))
        return function(item)

    with ThreadPoolExecutor(JOBS) as pool:
        return list(pool.map(call, items))
