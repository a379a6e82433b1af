"""The village market: the signboard of an empty building place, the stall that rises there and the hall it grows
into, with their icons for the town building window."""

from pixelart import Canvas, circle, ellipse, polygon, rect, sprite, union
from pixelart.materials import planks
from pixelart.palette import DARK_WOOD, GOLD, GREEN, ORANGE, PALE_WOOD, RED, WOOD

from .props import log_end
from .symbols import blueprint, halved

LINEN = "3ppww"


def awning(canvas, left, top, width, height, stripe=6):
    """A striped cloth roof with a scalloped hem."""
    cloth = polygon((left + 3, top), (left + width - 3, top), (left + width, top + height), (left, top + height))
    canvas.flat(cloth, LINEN, grain=0.5)
    stripes = union(rect(x, top, stripe // 2, height) for x in range(left, left + width, stripe))
    canvas.flat(cloth & stripes, RED, grain=0.5)
    hem = union(circle(x + stripe / 2, top + height, stripe / 2) for x in range(left, left + width - 1, stripe))
    canvas.flat(hem & rect(left, top + height, width, stripe), RED)
    return canvas


def goods(canvas, left, foot, count):
    """Baskets of apples, carrots and greens along a counter."""
    ramps = (RED, ORANGE, GREEN)
    for index in range(count):
        x = left + index * 11
        canvas.flat(rect(x, foot - 5, 9, 5, 1), WOOD)
        canvas.flat(union(circle(x + 2 + dx, foot - 6, 2) for dx in (0, 3, 5)), ramps[index % 3])
    return canvas


def stall(width, height):
    canvas = Canvas(width, height)
    canvas.column(rect(4, 14, 4, height - 15).with_mirror(width // 2), WOOD)
    counter = rect(2, height - 20, width - 4, 16, 1)
    planks(canvas, counter, PALE_WOOD, 5)
    canvas.darken(rect(2, height - 8, width - 4, 4))
    goods(canvas, 6, height - 20, (width - 12) // 11)
    return awning(canvas, 0, 2, width, 12).outline()


def market_hall():
    hall = stall(88, 70)
    hall.flat(rect(36, 2, 16, 8, 1), GOLD)
    hall.fill(rect(41, 4, 6, 4), "k")
    return hall


def signboard():
    """A board on a stake: the village will build here."""
    board = Canvas(30, 40).column(rect(13, 12, 4, 27), WOOD)
    board.flat(rect(1, 2, 28, 16, 1), PALE_WOOD, grain=0.55)
    board.fill(union(rect(5, y, 20, 1) for y in (7, 11)), "d")
    board.flat(polygon((11, 14), (19, 14), (15, 17)), GOLD)
    return board.outline()


def pallet():
    """A low pallet of planks on three runners, where goods for the village's orders are set down."""
    canvas = Canvas(40, 16)
    for x in (2, 18, 34):
        canvas.flat(rect(x, 9, 5, 6, 1), WOOD)
    planks(canvas, rect(0, 3, 40, 7, 1), PALE_WOOD, 8, upright=True)
    return canvas.outline()


def palette_load(draw):
    """What lies on a palette, drawn above its boards on a canvas as wide as the palette and twice as high."""
    return draw(Canvas(40, 32)).outline()


def logs_on_palette(canvas):
    for left, top in ((3, 17), (5, 10)):
        canvas.flat(rect(left, top, 32, 8, 3), WOOD, grain=0.6)
        log_end(canvas, left + 4, top + 4, 4.2)
    return canvas


def sacks_on_palette(canvas):
    for centre in (12, 28):
        canvas.ball(ellipse(centre, 19, 9, 6.5), LINEN, grain=0.5)
        canvas.fill(rect(centre - 2, 12, 5, 2), "d")
    return canvas


def crate_stack():
    """Crates piled two high, the warehouse's: the orders board's tally hangs over them."""
    canvas = Canvas(46, 44)
    for left, top in ((1, 20), (23, 20), (12, 1)):
        box = rect(left, top, 22, 22, 1)
        planks(canvas, box, WOOD, 5)
        canvas.darken(box.rim())
        canvas.fill(rect(left + 3, top + 10, 16, 2), "d")
    return canvas.outline()


def broken_bench():
    """The village's bench by the pond, its seat snapped and one leg gone: a ruin the village would have mended."""
    canvas = Canvas(60, 30)
    canvas.flat(rect(2, 14, 5, 15, 1), DARK_WOOD)
    canvas.flat(polygon((4, 12), (30, 14), (30, 20), (4, 18)), WOOD, grain=0.55)
    canvas.flat(polygon((33, 17), (58, 25), (58, 29), (33, 22)), WOOD, grain=0.55)
    canvas.flat(rect(52, 24, 5, 5, 1), DARK_WOOD)
    return canvas.outline()


def mended_bench():
    canvas = Canvas(60, 30)
    canvas.flat(rect(2, 14, 5, 15, 1).with_mirror(30), DARK_WOOD)
    planks(canvas, rect(0, 8, 60, 9, 1), PALE_WOOD, 10, upright=True)
    return canvas.outline()


@sprite("world/props")
def market():
    yield "broken_bench", broken_bench()
    yield "village_bench", mended_bench()
    yield "town_palette", pallet()
    yield "town_palette_logs", palette_load(logs_on_palette)
    yield "town_palette_goods", palette_load(sacks_on_palette)
    yield "crates_big", crate_stack()
    yield "town_signboard", signboard()
    yield "market_stall", stall(60, 56)
    yield "market_hall", market_hall()


@sprite("symbols")
def market_icons():
    yield "i_b_goc_tent", blueprint(halved(stall(60, 56)))
    yield "i_b_market_stall", blueprint(halved(stall(60, 56)))
    yield "i_b_market_hall", blueprint(halved(market_hall()))
    yield "i_b_city", blueprint(signboard())
    yield "i_b_village_bench", blueprint(halved(mended_bench()))
