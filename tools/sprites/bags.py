"""Bags, 32 x 32: items that hold other items and open their own grid on the character page."""

from pixelart import Canvas, ellipse, rect, sprite
from pixelart.palette import GOLD, WOOD

from .items import finished


def satchel():
    bag = Canvas(32)
    bag.ball(rect(6, 11, 20, 15, 4), WOOD, 0.2)
    bag.flat(rect(6, 11, 20, 7, 3), "bBtTT")
    bag.flat(ellipse(16, 8, 7, 4) - ellipse(16, 9, 5, 3), "dbBtT")
    bag.flat(rect(14, 16, 4, 4, 1), GOLD)
    return finished(bag)


@sprite("items")
def bags():
    yield "i_satchel", satchel()
