"""Foliage as meshes of single leaves."""

import numpy as np

from .sculpt import mesh


def _directions(random, count):
    directions = random.normal(size=(count, 3))
    return directions / np.linalg.norm(directions, axis=1, keepdims=True)


def _leaves(random, centres, size):
    facing = _directions(random, len(centres)) + (0, 0.7, 0)
    along = np.cross(facing, _directions(random, len(centres)))
    across = np.cross(facing, along)
    along *= size / np.linalg.norm(along, axis=1, keepdims=True)
    across *= 0.6 * size / np.linalg.norm(across, axis=1, keepdims=True)
    points = np.stack([centres - along, centres + across, centres + along, centres - across], axis=1)
    first = np.arange(len(centres))[:, None] * 4
    return mesh(points.reshape(-1, 3), np.concatenate([first + (0, 1, 2), first + (0, 2, 3)]))


def _tree(random):
    """Leaves and wood of a tree 7 m tall."""
    boughs = _directions(random, 80) * random.uniform(0.45, 1, (80, 1)) ** 0.6 * (1.9, 2.2, 1.9)
    boughs[:, ::2] *= 1 - 0.12 * boughs[:, 1:2]
    boughs += (0, 4.7, 0)
    scatter = _directions(random, 80 * 260) * random.uniform(0.05, 1, (80 * 260, 1)) ** 0.5
    leaves = _leaves(random, np.repeat(boughs, 260, axis=0) + scatter * (0.62, 0.42, 0.62), 0.08)
    wood = "".join(f"cone {{ y * {max(2, y - 2.2):.2f}, 0.04, <{x:.2f}, {y:.2f}, {z:.2f}>, 0.01 }}\n"
                   for x, y, z in boughs[:26])
    return leaves, f"union {{ cone {{ 0, 0.13, y * 5.5, 0.03 }}\n{wood}}}\n"


def include_file():
    random = np.random.default_rng(7)
    leaves, wood = _tree(random)
    shrub = _directions(random, 3500) * random.uniform(0.75, 1.05, (3500, 1)) * 0.5 + (0, 0.35, 0)
    return (f"#declare TreeLeaves = {leaves}#declare TreeWood = {wood}"
            f"#declare ShrubLeaves = {_leaves(random, shrub, 0.04)}")
