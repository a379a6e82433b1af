"""The places where zombies work on their own: the quarry with its scaffold, the porter's post, the clay and sand pits,
the mine and the sawmill with its log rack."""

from pixelart import Canvas, ellipse, line, polygon, rect, scatter, sprite
from pixelart.materials import masonry, planks
from pixelart.palette import DARK_WOOD, IRON, PALE_STONE, PALE_WOOD, RED, STONE, WOOD

from .props import log_end

CLAY = "dmroa"
SAND = "BtTpw"


def scaffold(canvas, left, top, width, height):
    """Two posts, cross braces and a plank floor at the top."""
    for x in (left, left + width - 4):
        canvas.column(rect(x, top, 4, height), WOOD)
    canvas.flat(line((left + 3, top + height - 2), (left + width - 4, top + 6), width=2), DARK_WOOD)
    canvas.flat(line((left + 3, top + 6), (left + width - 4, top + height - 2), width=2), DARK_WOOD)
    return planks(canvas, rect(left - 2, top, width + 4, 6, 1), PALE_WOOD, 6)


def quarry():
    """A grey rock face with cut steps, a scaffold before it and a heap of broken stone at its foot."""
    canvas = Canvas(96, 88)
    face = polygon((6, 86), (10, 30), (26, 10), (48, 4), (72, 12), (88, 34), (92, 86))
    masonry(canvas, face, STONE, size=(14, 9), seed=3)
    canvas.darken(polygon((20, 40), (76, 40), (80, 50), (16, 50)))
    scaffold(canvas, 26, 34, 44, 44)
    canvas.flat(ellipse(16, 80, 12, 6), PALE_STONE, grain=0.6)
    canvas.mark(ellipse(16, 78, 9, 3) & scatter(0.5, 4, (2, 1)), "1")
    return canvas.outline()


def porter_station(with_backpack):
    """A post with a shingle cap, a hook and, while no porter is out, a backpack hanging from it."""
    canvas = Canvas(44, 60)
    canvas.column(rect(19, 8, 6, 50), DARK_WOOD, grain=0.5)
    canvas.flat(polygon((10, 10), (22, 2), (34, 10)), RED)
    canvas.flat(rect(24, 18, 10, 2), IRON)
    if with_backpack:
        canvas.flat(rect(24, 20, 16, 20, 4), "dmrRS", grain=0.4)
        canvas.flat(rect(27, 30, 10, 6, 2), WOOD)
        canvas.fill(rect(31, 32, 2, 2), "y")
    canvas.flat(ellipse(22, 56, 12, 3), WOOD)
    return canvas.outline()


def pit(ramp, seed):
    """A dug hollow with its spoil heap and a board to stand on at the rim."""
    canvas = Canvas(72, 44)
    canvas.flat(ellipse(36, 26, 33, 16), ramp, grain=0.5)
    canvas.flat(ellipse(36, 28, 24, 10), ramp[:2] + ramp[:3], grain=0.4)
    canvas.mark(ellipse(36, 30, 18, 6) & scatter(0.4, seed, (2, 1)), ramp[0])
    canvas.flat(ellipse(60, 14, 10, 7), ramp, grain=0.6)
    return planks(canvas, rect(4, 34, 22, 6, 1), PALE_WOOD, 5).outline()


def mine():
    """A timbered mouth in a hillside, dark inside, with a rail running out of it."""
    canvas = Canvas(84, 72)
    masonry(canvas, polygon((2, 70), (8, 24), (30, 6), (56, 6), (78, 26), (82, 70)), STONE, size=(12, 8), seed=5)
    canvas.fill(rect(24, 28, 36, 42, 6), "k")
    canvas.column(rect(22, 28, 5, 42), WOOD)
    canvas.column(rect(57, 28, 5, 42), WOOD)
    canvas.flat(rect(20, 24, 44, 6, 1), PALE_WOOD)
    canvas.flat(rect(34, 60, 3, 10) | rect(47, 60, 3, 10), IRON)
    return canvas.outline()


def sawmill():
    """A saw pit under a little roof: a log on trestles and the long blade standing in it."""
    canvas = Canvas(88, 70)
    canvas.flat(polygon((4, 22), (44, 2), (84, 22), (78, 26), (10, 26)), RED, grain=0.4)
    for x in (10, 74):
        canvas.column(rect(x, 24, 5, 44), DARK_WOOD)
    for x in (26, 62):
        canvas.flat(line((x - 6, 66), (x + 5, 44), width=3) | line((x + 6, 66), (x - 5, 44), width=3), PALE_WOOD)
    canvas.flat(rect(14, 40, 60, 10, 3), WOOD, grain=0.7)
    log_end(canvas, 15, 45, 6)
    canvas.flat(rect(46, 28, 3, 30), "1234w")
    canvas.flat(rect(42, 26, 11, 3), WOOD)
    return canvas.outline()


# Where the rack's logs lie, in the order they are laid: the bottom row from the left, then the top row.
RACK_LOGS = ((10, 26), (22, 26), (34, 26), (46, 26), (16, 14), (28, 14))


def log_rack():
    """Two uprights and the bar between them, empty: the logs laid on it are drawn over it one by one."""
    canvas = Canvas(56, 40)
    for x in (4, 48):
        canvas.column(rect(x, 4, 4, 34), DARK_WOOD)
    canvas.flat(rect(4, 32, 48, 3), DARK_WOOD)
    return canvas.outline()


def rack_log(x, y):
    """One sawn log on the rack, on a canvas as big as the rack's."""
    canvas = Canvas(56, 40)
    log_end(canvas.flat(rect(x - 5, y - 6, 10, 9, 2), WOOD), x, y, 5.5)
    return canvas.outline()


@sprite("world/props")
def rack_logs():
    for index, (x, y) in enumerate(RACK_LOGS, start=1):
        yield f"sawmill_wood_container_log_{index}", rack_log(x, y)


@sprite("world/props")
def work_sites():
    yield "zombie_quarry", quarry()
    yield "porter_station_carrier", porter_station(True)
    yield "porter_station_carrier_empty", porter_station(False)
    yield "clay_zombie_crafter", pit(CLAY, 7)
    yield "sand_zombie_crafter", pit(SAND, 8)
    yield "mine_ore_coal_crafter", mine()
    yield "sawmill_wood_crafter", sawmill()
    yield "sawmill_wood_container", log_rack()


def lump(ramp):
    from .items import finished, icon

    picture = icon().ball(ellipse(16, 18, 11, 8), ramp)
    return finished(picture.mark(ellipse(14, 15, 5, 3) & scatter(0.5, 2, (1, 1)), ramp[3]))


def heap(ramp):
    from .items import finished, icon

    picture = icon().ball(polygon((4, 26), (16, 8), (28, 26)), ramp)
    return finished(picture.mark(rect(6, 12, 20, 12) & scatter(0.3, 5, (1, 1)), ramp[1]))


@sprite("items")
def work_site_items():
    yield "i_sand", heap(SAND)
    yield "i_fake_porter_slot_filler", lump("K1234")
    yield "i_b_grn_zombie_delivery", backpack()


def backpack():
    from .items import finished, icon

    picture = icon().flat(rect(7, 6, 18, 22, 5), "dmrRS", grain=0.4)
    picture.flat(rect(10, 16, 12, 8, 2), WOOD).fill(rect(15, 18, 2, 2), "y")
    return finished(picture.flat(rect(12, 2, 8, 5, 2), DARK_WOOD))
