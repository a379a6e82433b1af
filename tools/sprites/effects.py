"""Frames for particles and small animations, and the markers drawn over the world."""

import math

from pixelart import Canvas, circle, dither, ellipse, line, pixel_map, polygon, ring, sprite, star

from .props import fire


@sprite("effects")
def puffs():
    for frame in range(6):
        puff = Canvas(48)
        for lobe in range(7):
            angle, reach = lobe * math.tau / 7, 4 + frame * 2.6
            radius = (5, 7, 7, 5.5, 3.5, 2)[frame] - lobe % 2
            puff.ball(circle(24 + reach * math.cos(angle), 26 - frame + reach * math.sin(angle) * 0.8, radius), "34pww")
        yield f"fx_puff_{frame + 1:02}", puff


@sprite("effects")
def loops():
    for frame, size in enumerate((2.5, 5, 7.5, 4)):
        number = f"{frame + 1:02}"
        picture = Canvas(15).fill(star(7.5, 7.5, size, 1.6, 4), "y")
        picture.fill(circle(7.5, 7.5, 1.2), "w")
        yield f"fx_sparkle_{number}", picture
        yield f"fx_flame_{number}", fire(Canvas(16, 26), 8, 25, 13, frame)
        radius = 4 + frame * 3.5
        ripple = ellipse(16, 10, radius, radius * 0.6).rim() & dither(1 - frame * 0.15)
        yield f"fx_ripple_{number}", Canvas(32, 20).fill(ripple, "c")


@sprite("effects")
def particles():
    yield "fx_leaf", pixel_map("..ao .aor aor. r...")
    yield "fx_chip_wood", pixel_map(".pT TtB")
    yield "fx_chip_stone", pixel_map(".43 332 .21")
    yield "fx_firefly", pixel_map(".L. LwL .L.")
    yield "fx_raindrop", Canvas(3, 10).fill(line((2, 0), (0, 9)), "c")
    yield "fx_smoke", Canvas(14).ball(circle(7, 7, 6).roughened(1, 3), "23344")
    for index in (1, 2, 3):
        stain = ellipse(12, 8, 7, 4).roughened(3.5, 3, index)
        picture = Canvas(24, 16).fill(stain, "m")
        picture.fill(stain - stain.moved(0, -1), "d")
        yield f"fx_stain_{index}", picture


@sprite("effects")
def markers():
    yield "dockpoint_marker_N", Canvas(16).flat(ring(8, 8, 6, 2.5), "GlLww").outline()
    for turns, letter in enumerate("RDLU"):
        chevron = polygon((3, 2), (14, 8), (3, 14), (6, 8)).turned(90 * turns, 8, 8)
        yield f"dockpoint_marker_{letter}", Canvas(16).flat(chevron, "GlLww").outline()
        for way, ramp in (("in", "uUccw"), ("out", "roayw")):
            yield f"icon-dockpoint_marker-{way}-{letter}", Canvas(16).flat(chevron, ramp).outline()
