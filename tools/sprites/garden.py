"""The garden of the yard: its beds as they are dug, sown and ripe, the gardeners' post, the crop tablet and the
compost that a bed is fertilized with."""

from pixelart import Canvas, ellipse, line, polygon, rect, ring, scatter, sprite, union
from pixelart.palette import DARK_WOOD, GREEN, PALE_WOOD, WOOD

from .items import finished, icon, sack
from .props import planks

SOIL = "kdbBt"
CARROT = "roaay"


def bed():
    """A low frame of boards round dug earth, with three furrows across it."""
    canvas = Canvas(56, 34)
    canvas.flat(rect(2, 4, 52, 28, 3), DARK_WOOD)
    canvas.flat(rect(5, 7, 46, 22, 2), SOIL, grain=0.6)
    for y in (12, 18, 24):
        canvas.darken(line((8, y), (48, y), width=2))
    canvas.mark(rect(6, 8, 44, 20) & scatter(0.08, 11, (1, 1)), "t")
    return canvas


def sprouts(canvas, height, spread):
    """A row of green shoots on every furrow."""
    for y in (11, 17, 23):
        for x in range(11, 48, 7):
            leaves = union(line((x, y), (x + dx, y - height), width=1.6) for dx in (-spread, 0, spread))
            canvas.flat(leaves, GREEN)
    return canvas


def ripe(canvas):
    """Tall feathery tops with the orange shoulders of the carrots showing at their feet."""
    sprouts(canvas, 6, 3)
    for y in (12, 18, 24):
        for x in range(11, 48, 7):
            canvas.flat(ellipse(x, y, 2, 1.4), CARROT)
    return canvas


def gardeners_post():
    """A post with a green board, a shovel leaning on it and a watering can at its foot."""
    canvas = Canvas(44, 58)
    canvas.flat(rect(20, 12, 5, 44, 1), DARK_WOOD, grain=0.5)
    canvas = planks(canvas, rect(6, 4, 32, 14, 1), PALE_WOOD, 4)
    canvas.flat(rect(14, 7, 16, 8, 2), GREEN)
    canvas.flat(line((32, 54), (38, 20), width=2), WOOD)
    canvas.flat(polygon((29, 56), (36, 56), (36, 48), (29, 48)), "1234w")
    canvas.flat(rect(4, 44, 12, 11, 3), "nuUcw")
    canvas.flat(line((15, 46), (21, 41), width=2), "nuUcw")
    return canvas.outline()


def tablet():
    """A short stake with a little board on which a carrot is painted."""
    canvas = Canvas(22, 30)
    canvas.flat(rect(9, 12, 4, 17, 1), DARK_WOOD)
    canvas = planks(canvas, rect(1, 1, 20, 13, 1), PALE_WOOD, 3)
    canvas.flat(polygon((8, 5), (14, 5), (11, 12)), CARROT)
    canvas.flat(union(line((11, 5), (11 + dx, 2), width=1) for dx in (-2, 0, 2)), GREEN)
    return canvas.outline()


@sprite("world/garden")
def garden_beds():
    yield "garden_bed_empty", bed().outline()
    yield "garden_bed_carrot", sprouts(bed(), 4, 2).outline()
    yield "garden_bed_carrot_ready", ripe(bed()).outline()
    yield "zombie_garden_station", gardeners_post()
    yield "garden_tablet_carrot", tablet()


@sprite("items")
def garden_items():
    yield "i_compost", sack(SOIL)
    yield "i_garden_tablet_carrot", finished(icon().paste(tablet(), 5, 1))


def padlock():
    """A small iron padlock for a fertilizer slot that the keeper has not earned yet."""
    canvas = Canvas(16, 16)
    canvas.flat(ring(8, 6, 4, 1.5) & rect(2, 1, 12, 6), "kK123")
    canvas.flat(rect(3, 6, 10, 8, 1), "Boayw")
    canvas.fill(rect(7, 9, 2, 3), "k")
    return canvas.outline()


def sprout_sign():
    """A green sprout on a dark ground: here a fertilizer can go in."""
    canvas = Canvas(16, 16)
    canvas.flat(ellipse(8, 13, 6, 2), SOIL)
    canvas.flat(line((8, 13), (8, 6), width=1.4) | ellipse(5.5, 7, 2.5, 1.5) | ellipse(10.5, 5.5, 2.5, 1.5), GREEN)
    return canvas.outline()


@sprite("ui")
def garden_slots():
    yield "ui_garden_slot_locked", padlock()
    yield "ui_garden_slot_empty", sprout_sign()


@sprite("symbols")
def garden_bed_icons():
    picture = icon().flat(rect(2, 9, 28, 16, 2), DARK_WOOD).flat(rect(4, 11, 24, 12, 1), SOIL, grain=0.6)
    for x in (8, 14, 20, 26):
        picture.flat(ellipse(x - 1, 18, 1.6, 1.2), CARROT)
        picture.flat(union(line((x - 1, 18), (x - 1 + dx, 12), width=1.2) for dx in (-2, 0, 2)), GREEN)
    picture = finished(picture)
    yield "i_b_garden_bed_0", picture
    yield "i_b_garden_bed_1", picture
