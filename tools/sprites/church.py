"""The chapel's furniture for sermons: the prayer stand, the donation box and the choir's place."""

from pixelart import Canvas, circle, polygon, rect, sprite
from pixelart.palette import DARK_WOOD, GOLD, PAPER, RED, STEEL, WOOD


def prayer_stand():
    """A lectern with an open book and a red cloth hanging from its slope."""
    stand = Canvas(30, 44).column(rect(12, 16, 6, 26), DARK_WOOD)
    stand.flat(rect(7, 40, 16, 3, 1), DARK_WOOD)
    stand.flat(polygon((2, 10), (28, 6), (28, 12), (2, 16)), WOOD, grain=0.55)
    stand.flat(rect(11, 14, 8, 12), RED)
    stand.fill(rect(11, 24, 8, 1), "o")
    stand.flat(polygon((5, 8), (14, 6), (14, 10), (5, 12)), PAPER)
    stand.flat(polygon((15, 6), (25, 4), (25, 8), (15, 10)), PAPER)
    stand.fill(rect(14, 6, 1, 5), "B")
    return stand.outline()


def donation_box():
    """A small iron-bound box with a coin slot."""
    box = Canvas(24, 22).flat(rect(2, 6, 20, 14, 1), WOOD, grain=0.55)
    box.flat(rect(1, 3, 22, 5, 1), DARK_WOOD)
    box.fill(rect(8, 4, 8, 1), "k")
    box.flat(rect(2, 12, 20, 2), GOLD)
    box.flat(circle(12, 16, 1.5), GOLD)
    return box.outline()


def choir_place():
    """A low step with a music stand: where a zombie of the choir stands."""
    place = Canvas(32, 30).flat(rect(1, 22, 30, 7, 1), WOOD, grain=0.5)
    place.column(rect(23, 8, 2, 15), DARK_WOOD)
    place.flat(polygon((17, 4), (30, 2), (30, 8), (17, 10)), PAPER)
    place.fill(rect(19, 5, 9, 1) | rect(19, 7, 7, 1), "1")
    return place.outline()


def organ_place():
    """A small organ on a step, its pipes rising behind the keys: where a zombie of the choir plays."""
    place = Canvas(36, 40).flat(rect(1, 32, 34, 7, 1), WOOD, grain=0.5)
    for index, height in enumerate((14, 18, 22, 18, 14)):
        left = 7 + index * 5
        place.ball(rect(left, 24 - height, 4, height), STEEL)
        place.fill(rect(left + 1, 20 - height // 2, 2, 1), "k")
    place.flat(rect(4, 22, 28, 10, 1), DARK_WOOD)
    place.flat(rect(6, 23, 24, 3), PAPER)
    place.fill(rect(8, 23, 1, 3) | rect(12, 23, 1, 3) | rect(16, 23, 1, 3) | rect(20, 23, 1, 3) | rect(24, 23, 1, 3), "k")
    return place.outline()


@sprite("world/props")
def church():
    yield "prayer_stand", prayer_stand()
    yield "donation_box", donation_box()
    yield "choir_place", choir_place()
    yield "organ_place", organ_place()
