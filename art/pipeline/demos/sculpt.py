"""Organic shapes as distance fields, and their conversion to POV-Ray meshes.

A field maps points, an array of shape (..., 3) in metres, to their signed distance from a surface.
"""

import itertools

import numpy as np


def smooth_min(a, b, radius):
    overlap = np.maximum(radius - np.abs(a - b), 0) / radius
    return np.minimum(a, b) - overlap * overlap * radius / 4


def smooth_max(a, b, radius):
    return -smooth_min(-a, -b, radius)


def blend(radius, *fields):
    def field(p):
        distance = fields[0](p)
        for other in fields[1:]:
            distance = smooth_min(distance, other(p), radius)
        return distance

    return field


def carve(radius, solid, tool):
    return lambda p: smooth_max(solid(p), -tool(p), radius)


def mirrored(field):
    return lambda p: field(np.concatenate([np.abs(p[..., :1]), p[..., 1:]], axis=-1))


def egg(centre, radii):
    return lambda p: (np.linalg.norm((p - centre) / radii, axis=-1) - 1) * min(radii)


def limb(start, end, start_radius, end_radius):
    axis = np.subtract(end, start)

    def field(p):
        along = np.clip((p - start) @ axis / (axis @ axis), 0, 1)
        away = np.linalg.norm(p - start - along[..., None] * axis, axis=-1)
        return away - start_radius - along * (end_radius - start_radius)

    return field


def curve(points, softness):
    """A function through (argument, value) points, with its corners eased over `softness`."""
    arguments, values = zip(*points)
    samples = np.arange(arguments[0] - 1, arguments[-1] + 1, 0.001)
    kernel = np.hanning(int(softness * 1000) | 1)
    eased = np.convolve(np.interp(samples, arguments, values), kernel / kernel.sum(), "same")
    return lambda argument: np.interp(argument, samples, eased)


def _gradient(field, points, step):
    offsets = np.eye(3) * step
    return np.stack([field(points + o) - field(points - o) for o in offsets], axis=-1) / (2 * step)


def surface(field, low, high, cell):
    """The field's surface within a box, as a mesh: one vertex for each grid cell that it cuts."""
    axes = [np.arange(a, b + cell, cell) for a, b in zip(low, high)]
    inside = field(np.stack(np.meshgrid(*axes, indexing="ij"), axis=-1)) < 0
    inside = np.pad(inside, 1)

    quads = []
    for axis in range(3):
        edges = np.argwhere(np.diff(inside, axis=axis))
        u, v = np.delete(np.eye(3, dtype=int), axis, axis=0)
        quads.append(np.stack([edges, edges - u, edges - u - v, edges - v], axis=1))
    corners = np.ravel_multi_index(np.concatenate(quads).reshape(-1, 3).T, inside.shape)
    cells, indices = np.unique(corners, return_inverse=True)

    points = (np.stack(np.unravel_index(cells, inside.shape), axis=-1) - 0.5) * cell + low
    for _ in range(4):
        slope = _gradient(field, points, cell / 3)
        move = slope * (field(points) / ((slope * slope).sum(-1) + 1e-9))[:, None]
        points -= np.clip(move, -cell / 2, cell / 2)
    quads = indices.reshape(-1, 4)
    triangles = np.concatenate([quads[:, [0, 1, 2]], quads[:, [0, 2, 3]]])
    return mesh(points, triangles, _gradient(field, points, cell / 2))


def vector(values):
    return "<" + ",".join(f"{value:.5f}" for value in values) + ">"


def mesh(points, triangles, normals=None):
    def block(name, rows, form):
        items = itertools.starmap(f"<{form},{form},{form}>".format, rows.tolist())
        return f"{name} {{ {len(rows)},\n" + "\n".join(items) + "}\n"

    text = block("vertex_vectors", points, "{:.4f}")
    if normals is not None:
        unit = normals / (np.linalg.norm(normals, axis=-1, keepdims=True) + 1e-9)
        text += block("normal_vectors", unit, "{:.3f}")
    return "mesh2 {\n" + text + block("face_indices", triangles, "{}") + "}\n"
