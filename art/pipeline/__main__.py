"""Command line: renders every group, one group, or the named pictures of one group."""

import importlib
import sys

from . import fonts, povray

# Each group is a module with names(), which lists what it can render, and render(names).
GROUPS = ["products", "spins", "drawings", "accessories", "calculator", "demos"]


def render_group(group, names):
    module = importlib.import_module(f".{group}", __package__)
    known = module.names()
    unknown = [name for name in names if name not in known]
    if unknown:
        sys.exit(f"Not in {group}: {' '.join(unknown)}")
    module.render(names or known)


def main(arguments):
    if arguments and arguments[0] not in GROUPS:
        sys.exit(f"Usage: art/render.sh [{'|'.join(GROUPS)} [name...]]")
    fonts.prepare()
    try:
        for group in arguments[:1] or GROUPS:
            render_group(group, arguments[1:])
    except povray.RenderError as error:
        sys.exit(str(error))


main(sys.argv[1:])
