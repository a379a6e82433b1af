"""Colour look-ups that give each raised zombie a skin and rags of its own.

A look-up is a strip of SIZE squares of SIZE by SIZE pixels: the square is the blue of a colour, the column inside it
the red and the row the green, and the pixel there is the colour it turns into.
"""

import colorsys

import numpy as np
from PIL import Image

from pixelart import sprite

SIZE = 16


class LookUp:
    """Stands in for a canvas: it has a picture to save, drawn from a change of hue, saturation and value."""

    def __init__(self, hue_shift=0.0, saturation=1.0, value=1.0):
        self.change = (hue_shift, saturation, value)

    def image(self):
        hue_shift, saturation, value = self.change
        pixels = np.zeros((SIZE, SIZE * SIZE, 4), np.uint8)
        for blue in range(SIZE):
            for green in range(SIZE):
                for red in range(SIZE):
                    h, s, v = colorsys.rgb_to_hsv(red / (SIZE - 1), green / (SIZE - 1), blue / (SIZE - 1))
                    changed = colorsys.hsv_to_rgb((h + hue_shift) % 1, min(1, s * saturation), min(1, v * value))
                    # Row 0 of the texture is the picture's bottom row.
                    pixels[SIZE - 1 - green, blue * SIZE + red] = [round(c * 255) for c in changed] + [255]
        return Image.fromarray(pixels)


@sprite("characters/luts")
def zombie_looks():
    yield "hed_lut_01", LookUp(hue_shift=0.05, saturation=1.15)  # rot: greener
    yield "hed_lut_02", LookUp(saturation=0.55, value=1.08)  # pallor
    yield "hed_lut_03", LookUp(hue_shift=-0.09, value=0.92)  # bruise: towards violet
    yield "bdy_lut_01", LookUp(saturation=0.85, value=0.8)  # grime
    yield "bdy_lut_02", LookUp(hue_shift=0.03, saturation=0.6, value=1.05)  # faded
