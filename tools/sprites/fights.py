"""What the base of a fighting level is defended with, the barricade of stakes and the archers' watchtower, and what
flies in a fight: arrows and spit."""

from pixelart import Canvas, circle, ellipse, line, polygon, rect, sprite
from pixelart.materials import planks, shingles
from pixelart.palette import DARK_WOOD, GREEN, IRON, PALE_WOOD, PAPER, RED, STONE, WOOD


def stake(canvas, x, foot, height, lean):
    tip = polygon((x - 3 + lean, foot - height + 6), (x + lean, foot - height), (x + 3 + lean, foot - height + 6))
    canvas.flat(polygon((x - 3, foot), (x - 3 + lean, foot - height + 6), (x + 3 + lean, foot - height + 6),
                        (x + 3, foot)), WOOD, grain=0.5)
    return canvas.flat(tip, PALE_WOOD)


def barricade():
    canvas = Canvas(64, 44)
    for index, (x, height, lean) in enumerate(((8, 30, -2), (18, 36, -1), (29, 40, 0), (40, 36, 1), (51, 31, 2))):
        stake(canvas, x + index % 2, 41, height, lean)
    canvas.flat(rect(3, 26, 56, 4, 1), DARK_WOOD)
    canvas.flat(rect(5, 34, 52, 3, 1), DARK_WOOD)
    canvas.flat(line((12, 27), (12, 36)) | line((46, 27), (46, 36)), IRON)
    return canvas.outline()


def watchtower():
    canvas = Canvas(56, 96)
    for x in (10, 42):
        canvas.flat(rect(x, 40, 5, 54), DARK_WOOD, grain=0.4)
    canvas.flat(line((14, 48), (42, 90), width=2) | line((42, 48), (14, 90), width=2), WOOD)
    planks(canvas, rect(4, 30, 48, 14, 1), WOOD, 5)
    canvas.flat(rect(4, 42, 48, 3), DARK_WOOD)
    canvas.flat(rect(8, 16, 4, 15) | rect(44, 16, 4, 15), DARK_WOOD)
    shingles(canvas, polygon((0, 18), (28, 2), (56, 18)), STONE)
    canvas.flat(rect(26, 0, 2, 8), DARK_WOOD)
    canvas.flat(polygon((28, 0), (38, 3), (28, 6)), RED)
    return canvas.outline()


@sprite("world/fights")
def defences():
    yield "fight_barricade", barricade()
    yield "fight_watchtower", watchtower()


def arrow():
    """Pointing right, along +x, as the game launches every projectile."""
    canvas = Canvas(24, 7)
    canvas.flat(line((3, 3), (19, 3)), PALE_WOOD)
    canvas.flat(polygon((18, 0), (23, 3), (18, 6)), IRON)
    canvas.flat(polygon((0, 0), (5, 2), (5, 4), (0, 6), (2, 3)), PAPER)
    return canvas.outline()


def spit():
    canvas = Canvas(10, 10)
    canvas.flat(ellipse(5, 5, 4, 4), GREEN)
    canvas.flat(circle(3, 3, 1), GREEN[-1])
    return canvas.outline()


@sprite("world/projectiles")
def projectiles():
    yield "fight_arrow", arrow()
    yield "fight_spit", spit()
