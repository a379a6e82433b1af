"""The fade at the edges of the mods window's list: soot thinning into nothing, one pixel wide so that the list
stretches it across. It is drawn for the bottom edge; the top one is the same, mirrored."""

from pixelart import Canvas, rect, sprite
from pixelart.palette import SHADOW


@sprite("ui")
def ui_mods_edge_fade():
    canvas = Canvas(1, 10)
    canvas.fill(rect(0, 7, 1, 3), "K")
    canvas.fill(rect(0, 3, 1, 4), SHADOW)
    return canvas
