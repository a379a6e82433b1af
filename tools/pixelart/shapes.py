"""Shapes are sets of pixels. Coordinates run right and down; whole numbers lie on pixel corners."""

import math

import numpy as np


class Shape:
    """Combine shapes with | (either), & (both) and - (without)."""

    def __init__(self, contains):
        self.contains = contains

    def __or__(self, other):
        return Shape(lambda x, y: self.contains(x, y) | other.contains(x, y))

    def __and__(self, other):
        return Shape(lambda x, y: self.contains(x, y) & other.contains(x, y))

    def __sub__(self, other):
        return Shape(lambda x, y: self.contains(x, y) & ~other.contains(x, y))

    def moved(self, right, down):
        return Shape(lambda x, y: self.contains(x - right, y - down))

    def with_mirror(self, axis):
        """The shape together with its reflection in the vertical line x = axis."""
        return self | Shape(lambda x, y: self.contains(2 * axis - x, y))

    def turned(self, degrees, about_x=0, about_y=0):
        """Turned clockwise about a point."""
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

        def contains(x, y):
            dx, dy = x - about_x, y - about_y
            return self.contains(about_x + dx * cos + dy * sin, about_y - dx * sin + dy * cos)

        return Shape(contains)

    def roughened(self, amount=2, size=4, seed=0):
        """With an edge that wanders by `amount` pixels, in bumps about `size` wide."""

        def contains(x, y):
            sideways = smooth_noise(x / size, y / size, seed) * 2 - 1
            upwards = smooth_noise(x / size, y / size, seed + 1) * 2 - 1
            return self.contains(x + sideways * amount, y + upwards * amount)

        return Shape(contains)

    def rim(self):
        """The outermost pixels."""
        return self - (self.moved(1, 0) & self.moved(-1, 0) & self.moved(0, 1) & self.moved(0, -1))


EVERYWHERE = Shape(lambda x, y: np.ones(np.shape(x), bool))


def noise(x, y, seed=0):
    """A fixed pseudo-random value in [0, 1) for each whole coordinate."""
    column, row = np.floor(x).astype(np.int64), np.floor(y).astype(np.int64)
    bits = (column * 374761393 + row * 668265263 + seed * 1442695041) & 0x7FFFFFFF
    bits = ((bits ^ (bits >> 13)) * 1274126177) & 0x7FFFFFFF
    return ((bits ^ (bits >> 16)) & 0xFFFF) / 0x10000


def smooth_noise(x, y, seed=0, period=1 << 16):
    """Rolling noise in [0, 1) with one bump per unit, repeating after `period` units."""

    def along_row(row):
        left, right = noise(x % period, row % period, seed), noise((x + 1) % period, row % period, seed)
        return left + (right - left) * (x % 1)

    upper, lower = along_row(y), along_row(y + 1)
    return upper + (lower - upper) * (y % 1)


def union(shapes):
    shapes = list(shapes)
    return Shape(lambda x, y: np.logical_or.reduce([shape.contains(x, y) for shape in shapes]))


def rect(left, top, width, height, corner=0):
    """A rectangle, with `corner` pixels cut off each corner."""

    def contains(x, y):
        across, down = np.minimum(x - left, left + width - x), np.minimum(y - top, top + height - y)
        return (across > 0) & (down > 0) & (across + down > corner)

    return Shape(contains)


def ellipse(centre_x, centre_y, radius_x, radius_y):
    return Shape(lambda x, y: ((x - centre_x) / radius_x) ** 2 + ((y - centre_y) / radius_y) ** 2 <= 1)


def circle(centre_x, centre_y, radius):
    return ellipse(centre_x, centre_y, radius, radius)


def ring(centre_x, centre_y, radius, thickness=1):
    return circle(centre_x, centre_y, radius) - circle(centre_x, centre_y, radius - thickness)


def arch(left, top, width, height):
    """A rectangle with a round top."""
    radius = width / 2
    head = circle(left + radius, top + radius, radius) & rect(left, top, width, height)
    return head | rect(left, top + int(radius), width, height - int(radius))


def polygon(*corners):
    def contains(x, y):
        inside = np.zeros(np.shape(x), bool)
        for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
            if y0 != y1:
                inside ^= ((y0 > y) != (y1 > y)) & (x < x0 + (y - y0) * (x1 - x0) / (y1 - y0))
        return inside

    return Shape(contains)


def star(centre_x, centre_y, outer, inner, points=5):
    def corner(index):
        angle, radius = math.pi * index / points, inner if index % 2 else outer
        return centre_x + radius * math.sin(angle), centre_y - radius * math.cos(angle)

    return polygon(*map(corner, range(points * 2)))


def line(*points, width=1):
    """A stroke through the centres of the given pixels."""

    def segment(start, end):
        run, rise = end[0] - start[0], end[1] - start[1]

        def contains(x, y):
            dx, dy = x - 0.49 - start[0], y - 0.49 - start[1]
            along = np.clip((dx * run + dy * rise) / max(run * run + rise * rise, 1e-9), 0, 1)
            return np.hypot(dx - along * run, dy - along * rise) <= width / 2

        return Shape(contains)

    return union(map(segment, points, points[1:]))


def scatter(density, seed=0, size=(1, 1)):
    """Flecks that cover the given share of the plane."""
    return Shape(lambda x, y: noise(x / size[0], y / size[1], seed) < density)


_BAYER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16


def dither(coverage):
    """A regular screen of pixels; `coverage` is a share or a function of (x, y) that gives one."""

    def contains(x, y):
        share = coverage(x, y) if callable(coverage) else coverage
        return _BAYER[np.floor(y).astype(int) % 4, np.floor(x).astype(int) % 4] < share

    return Shape(contains)
