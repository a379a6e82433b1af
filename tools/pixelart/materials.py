"""Surfaces that many sprites share. Each paints the given shape on the canvas."""

import numpy as np

from .palette import STONE, WOOD
from .shapes import circle, noise, scatter, star


def masonry(canvas, shape, ramp=STONE, size=(12, 7), seed=0):
    """Blocks in staggered courses."""
    width, height = size
    course = canvas.y // height
    along = canvas.x + course % 2 * (width // 2) + np.floor(noise(course, course, seed) * 3)
    across, down = np.floor(along % width), np.floor(canvas.y % height)
    tone = noise(along / width, course, seed)
    level = 2.0 + (tone > 0.72) - (tone < 0.1) * 0.45 + (down == 0) * (tone > 0.3) * (tone <= 0.72)
    joint = (across == width - 1) | (down == height - 1) | ((across == width - 2) & (down == height - 2))
    return canvas.shade(canvas.mask(shape), ramp, np.where(joint, 1.0, level), grain=0.3)


def planks(canvas, shape, ramp=WOOD, width=6, upright=False, seed=0):
    along, across = (canvas.y, canvas.x) if upright else (canvas.x, canvas.y)
    board, offset = across // width, np.floor(across % width)
    streak = noise((along + noise(across, across, seed) * 9) / 7, across, seed)
    level = 2.0 + (offset == 0) * (noise(along / 9, board, seed) > 0.25) + (streak > 0.92) - (streak < 0.08)
    return canvas.shade(canvas.mask(shape), ramp, np.where(offset == width - 1, 0.0 + (streak > 0.6), level))


def shingles(canvas, shape, ramp, size=(8, 6), seed=0):
    width, height = size
    course = canvas.y // height
    along = canvas.x + course % 2 * (width // 2)
    across, down = np.floor(along % width), np.floor(canvas.y % height)
    tone = noise(along / width, course, seed)
    level = 2.0 + (tone > 0.85) + (down == height - 2) * (tone > 0.35) * (tone <= 0.85) - (tone < 0.12)
    corner = (down == height - 2) & ((across == 0) | (across == width - 2))
    level = np.where((across == width - 1) | corner, 1.0, level)
    return canvas.shade(canvas.mask(shape), ramp, np.where(down == height - 1, 0.0 + (tone > 0.5), level))


def foliage(canvas, x, y, radius, ramp, seed=0):
    """One bough: a ragged ball, shaded in leaf-sized dabs."""
    bough = (circle(x, y, radius - 1) | star(x, y, radius + 2, radius - 3, int(radius))).roughened(1.5, 3, seed)
    row = canvas.y // 2
    dab_x = (canvas.x + row * 2) // 4 * 4 - row * 2 + 2
    distance = np.hypot(dab_x - x + radius * 0.35, row * 2 - y + radius * 0.6) / radius
    canvas.darken(bough.moved(1, 3) - bough)
    return canvas.shade(canvas.mask(bough), ramp, 3.9 - 1.9 * distance + (noise(dab_x, row, seed) - 0.5) * 1.1)


def moss(canvas, shape, seed=0):
    """Overgrows what is already painted."""
    patch = shape.roughened(2.5, 3, seed)
    canvas.mark(patch, "G").mark(patch - patch.moved(0, -1), "g")
    return canvas.mark(patch & scatter(0.25, seed, (2, 1)), "l")
