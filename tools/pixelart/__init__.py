"""A small pixel-art kit: one palette, shapes, and a canvas that shades them with light from the upper left."""

from .canvas import Canvas, pixel_map
from .shapes import EVERYWHERE, Shape, arch, circle, dither, ellipse, line, polygon, rect, ring, scatter, star, union

__all__ = [
    "Canvas",
    "EVERYWHERE",
    "Shape",
    "arch",
    "circle",
    "dither",
    "ellipse",
    "line",
    "pixel_map",
    "polygon",
    "rect",
    "ring",
    "scatter",
    "sprite",
    "star",
    "union",
]


def sprite(folder):
    """Marks a function as the source of sprites in content/sprites/<folder>/.

    The function returns one Canvas, which is named after it, or yields (name, Canvas) pairs.
    """

    def mark(draw):
        draw.sprite_folder = folder
        return draw

    return mark
