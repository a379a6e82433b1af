"""Stations, furniture, lamps and gravestones."""

from pixelart import Canvas, arch, circle, ellipse, line, pixel_map, polygon, rect, ring, scatter, sprite, union
from pixelart.materials import masonry, moss, planks, shingles
from pixelart.palette import (
    BLUE,
    BONE,
    DARK_WOOD,
    GOLD,
    GREEN,
    IRON,
    PALE_STONE,
    PALE_WOOD,
    PAPER,
    PURPLE,
    RED,
    STEEL,
    STONE,
    WOOD,
)

from .buildings import TILES

BRICK = "dmrso"
LINEN = "3ppww"


def fire(canvas, x, foot, size, frame=0):
    sway = (0, 1, 0, -1)[frame]
    for colour, scale in (("r", 1), ("o", 0.85), ("a", 0.62), ("y", 0.38)):
        radius = size * scale / 2
        tongue = polygon(
            (x - radius, foot - radius), (x + sway * radius / 2, foot - radius * 3.4), (x + radius, foot - radius)
        )
        canvas.fill((tongue | circle(x, foot - radius, radius)).roughened(size / 9, 3, frame), colour)
    return canvas


def table(width, height=40, top=8):
    canvas = Canvas(width, height)
    canvas.flat(rect(6, height - 9, width - 12, 3), DARK_WOOD)
    canvas.flat(rect(4, top + 16, 5, height - top - 17).with_mirror(width / 2), WOOD)
    canvas.darken(rect(0, 0, width, top + 22))
    planks(canvas, rect(1, top, width - 2, 16, 1), PALE_WOOD, 6)
    return canvas.flat(rect(1, top + 16, width - 2, 4), WOOD, grain=0.55)


def chest(is_open):
    canvas = planks(Canvas(38, 38), rect(2, 22, 34, 15), WOOD, 5)
    if is_open:
        planks(canvas, rect(2, 1, 34, 13, 2), DARK_WOOD, 4)
        canvas.flat(rect(2, 14, 34, 10), WOOD)
        canvas.fill(rect(4, 16, 30, 6), "k")
    else:
        planks(canvas, rect(1, 8, 36, 16, 2), PALE_WOOD, 4).darken(rect(0, 20, 38, 4))
    straps = rect(6, 24 if is_open else 8, 4, 13 if is_open else 29).with_mirror(19)
    canvas.flat(straps, STONE)
    canvas.flat(rect(16, 22, 6, 7, 1), GOLD)
    canvas.fill(rect(18, 24, 2, 3), "d")
    return canvas.outline()


def oven(is_lit):
    canvas = masonry(Canvas(60, 72), rect(34, 4, 14, 26), BRICK, (7, 4)).flat(rect(32, 1, 18, 7), STONE)
    dome = arch(5, 18, 50, 40)
    masonry(canvas.fill(rect(35, 3, 12, 2), "k"), dome, BRICK, (8, 5)).darken(dome - dome.moved(-7, 2))
    canvas.lighten((dome - dome.moved(2, 3)) & rect(0, 0, 34, 44))
    masonry(canvas, rect(3, 56, 54, 15), STONE, (11, 7)).flat(arch(15, 31, 30, 25), PALE_STONE, grain=0.6)
    canvas.fill(arch(19, 35, 22, 20), "m" if is_lit else "k").flat(rect(1, 54, 58, 5), PALE_STONE)
    if is_lit:
        fire(fire(canvas, 26, 54, 8, 1), 33, 54, 10)
    return canvas.flat(line((23, 52), (36, 52), width=2.5), DARK_WOOD).outline()


def kiln(is_lit):
    """A low beehive of fieldstone that fires stone into blocks, with a smoke hole on top and a mouth at its foot."""
    canvas = Canvas(56, 56)
    dome = arch(3, 10, 50, 42)
    masonry(canvas, dome, STONE, (9, 6)).darken(dome - dome.moved(-6, 2))
    canvas.lighten((dome - dome.moved(2, 3)) & rect(0, 0, 26, 40))
    canvas.flat(rect(21, 6, 14, 7, 1), PALE_STONE).fill(rect(24, 7, 8, 2), "k")
    canvas.flat(arch(16, 31, 24, 21), PALE_STONE, grain=0.6).fill(arch(20, 35, 16, 17), "m" if is_lit else "k")
    if is_lit:
        fire(canvas, 28, 51, 9, 2)
    return canvas.flat(rect(1, 50, 54, 5), PALE_STONE).outline()


def kitchen_oven(is_lit):
    """A squat brick range with a hotplate and an iron pot on it, and a firebox door at the front."""
    canvas = masonry(Canvas(56, 60), rect(3, 22, 50, 37), BRICK, (8, 5))
    canvas.darken(rect(3, 22, 50, 37) - rect(3, 22, 50, 37).moved(-5, 0))
    canvas.flat(rect(1, 16, 54, 7, 1), IRON).fill(rect(3, 18, 50, 1), "4")
    canvas.ball(rect(14, 3, 22, 14, corner=4), IRON).flat(rect(12, 2, 26, 3, 1), STEEL)
    canvas.flat(rect(40, 1, 8, 16, 1), STONE).fill(rect(42, 2, 4, 2), "k")
    canvas.flat(rect(14, 32, 22, 17, 2), IRON).fill(rect(17, 35, 16, 11), "m" if is_lit else "k")
    if is_lit:
        fire(canvas, 25, 46, 8, 1)
    return canvas.flat(rect(1, 55, 54, 4), PALE_STONE).outline()


def tool_rack():
    """A board on two posts beside the workbench, with a saw, a chisel and a mallet hung on pegs."""
    canvas = Canvas(40, 52)
    canvas.flat(rect(4, 6, 4, 45).with_mirror(20), DARK_WOOD)
    planks(canvas, rect(2, 8, 36, 24, 1), WOOD, 6)
    canvas.flat(polygon((8, 14), (20, 14), (20, 26), (8, 20)), STEEL).fill(rect(8, 12, 6, 3), "d")
    canvas.flat(line((25, 12), (25, 27), width=2), IRON).flat(rect(24, 11, 3, 5), PALE_WOOD)
    canvas.flat(line((32, 12), (32, 24), width=2), PALE_WOOD).flat(rect(29, 22, 7, 6, 1), WOOD)
    return canvas.flat(rect(2, 40, 36, 4, 1), PALE_WOOD).outline()


def vise():
    """A bench vise bolted to a stout block, which fits the free end of the workbench."""
    canvas = Canvas(32, 34)
    planks(canvas, rect(2, 16, 28, 17, 1), WOOD, 7, upright=True)
    canvas.flat(rect(5, 6, 9, 12, 1), IRON).flat(rect(18, 6, 9, 12, 1), IRON)
    canvas.flat(rect(12, 9, 8, 5), STEEL).fill(rect(5, 6, 22, 1), "4")
    canvas.flat(line((20, 11), (30, 11), width=2), STEEL).flat(rect(29, 8, 2, 7), PALE_WOOD)
    return canvas.outline()


def whetstone():
    """A round grinding stone on a small frame, with a crank."""
    canvas = Canvas(32, 34)
    canvas.flat(rect(6, 22, 20, 11, 1), WOOD).flat(rect(8, 30, 3, 4) | rect(21, 30, 3, 4), DARK_WOOD)
    canvas.flat(circle(16, 14, 10), STONE).flat(ring(16, 14, 10), PALE_STONE).flat(circle(16, 14, 2), IRON)
    canvas.flat(line((16, 14), (28, 8), width=2), IRON).flat(rect(27, 5, 3, 4), PALE_WOOD)
    return canvas.outline()


def workbench():
    bench = table(72, 44, 10)
    bench.flat(polygon((10, 14), (32, 12), (32, 19), (10, 18)), "2344w")
    bench.flat(ring(35, 15, 4, 2), RED)
    bench.flat(line((44, 22), (54, 16), width=2), WOOD)
    bench.flat(line((52, 12), (56, 19), width=4), STONE)
    bench.flat(rect(60, 5, 8, 14, 1), IRON)
    bench.fill(rect(58, 9, 12, 1), "4")
    bench.flat(rect(16, 32, 26, 3), PALE_WOOD)
    return bench.mark(rect(14, 20, 26, 5) & scatter(0.2, 2, (2, 1)), "w").outline()


def anvil():
    block = Canvas(40, 36).column(rect(9, 20, 22, 15, 2), WOOD, 0.4)
    block.flat(ellipse(20, 21, 11, 4), PALE_WOOD)
    iron = polygon((1, 4), (36, 3), (36, 11), (26, 13), (25, 17), (29, 22), (12, 22), (16, 17), (15, 12), (8, 10))
    block.flat(iron, IRON)
    block.mark(rect(0, 3, 40, 4), "3")
    block.mark(rect(8, 6, 22, 1), "4")
    return block.outline()


def log_end(canvas, x, y, radius):
    canvas.flat(circle(x, y, radius), DARK_WOOD).flat(circle(x, y, radius - 1.3), "BtTpp")
    return canvas.fill(ring(x, y, radius / 2.2), "t")


def sawhorse():
    canvas = Canvas(60, 36)
    for x in (14, 44):
        canvas.flat(line((x - 7, 33), (x + 6, 6), width=3) | line((x + 7, 33), (x - 6, 6), width=3), PALE_WOOD)
    return log_end(canvas.flat(rect(6, 6, 52, 11, 2), WOOD, grain=0.7), 7, 11.5, 6).outline()


@sprite("world/props")
def stations():
    yield "workbench", workbench()
    yield "chest", chest(False)
    yield "chest_open", chest(True)
    yield "oven", oven(False)
    yield "oven_lit", oven(True)
    yield "kiln", kiln(False)
    yield "kiln_lit", kiln(True)
    yield "kitchen_oven", kitchen_oven(False)
    yield "kitchen_oven_lit", kitchen_oven(True)
    yield "tool_rack", tool_rack()
    yield "vise", vise()
    yield "whetstone", whetstone()
    yield "anvil", anvil()
    yield "sawhorse", sawhorse()
    desk = table(52, 42, 8)
    desk.flat(rect(8, 9, 26, 13), BLUE)
    desk.fill(rect(12, 12, 10, 7).rim() | rect(24, 13, 7, 1), "w")
    yield "builder_desk", candle(desk, 42, 19, 9).outline()
    slab = masonry(Canvas(72, 40), rect(8, 22, 56, 17), STONE).flat(rect(1, 4, 70, 22, 2), PALE_STONE, grain=0.54)
    yield "stone_table", slab.darken(rect(0, 22, 72, 4) | rect(6, 7, 60, 12, 2).rim()).outline()


def candle(canvas, x, foot, height):
    canvas.column(rect(x - 1, foot - height, 3, height), LINEN)
    return canvas.paste(pixel_map(".a. aya .w."), x - 1, foot - height - 4)


def bed(is_slept_in=False):
    canvas = planks(Canvas(42, 70), rect(3, 3, 36, 16, 2), WOOD, 6, upright=True).flat(rect(4, 15, 34, 44), LINEN)
    canvas.ball(rect(9, 16, 24, 11, 2), LINEN)
    if is_slept_in:
        sleeper(canvas)
    quilt = rect(3, 31, 36, 30, 1)
    checks = union(rect(x, 31, 3, 30) for x in range(7, 38, 8)), union(rect(3, y, 36, 3) for y in range(38, 60, 8))
    canvas.flat(quilt, RED)
    canvas.darken(checks[0] & quilt)
    canvas.darken(checks[1] & quilt)
    canvas.flat(rect(3, 30, 36, 5, 1), LINEN)
    planks(canvas, rect(3, 57, 36, 9), WOOD, 5)
    return canvas.column((rect(1, 1, 4, 22, 1) | rect(1, 52, 4, 17, 1)).with_mirror(21), WOOD).outline()


def sleeper(canvas):
    canvas.ball(circle(21, 24, 7), "dbbBt")
    canvas.ball(ellipse(21, 27, 6, 5), "sSSSS")
    return canvas.fill(rect(17, 26, 3, 1).with_mirror(21), "d")


def straw_bed():
    canvas = Canvas(42, 70).ball(ellipse(21, 38, 20, 31), GOLD, 0.4)
    canvas.darken(union(line((x, 12), (x + 4, 66), width=1) for x in range(5, 38, 6)) & ellipse(21, 38, 19, 30))
    quilt = rect(6, 31, 30, 28, 4)
    canvas.flat(quilt, "dbbBt")
    return canvas.darken(union(rect(6, y, 30, 1) for y in range(37, 58, 6)) & quilt)


def sleep_picture(bed_canvas):
    """A bed on the dark screen of the night, with a bare sleeping face where a character's head stands in its
    64 x 64 sprites, so that the sleeper's own hairstyle and beard can be laid over it."""
    canvas = Canvas(64, 80).paste(bed_canvas, 11, 9)
    canvas.ball(ellipse(32, 33, 9, 8), "sSSSS")
    canvas.fill(rect(27, 34, 3, 1).with_mirror(32), "d")
    return canvas.outline()


def barrel():
    body = ellipse(14, 20, 12.5, 22) & rect(0, 6, 28, 27)
    canvas = Canvas(28, 34).column(body, WOOD)
    canvas.darken(union(rect(x, 0, 1, 34) for x in (6, 11, 17, 22)))
    for y in (10, 22):
        canvas.column((ellipse(14, y + 2, 15, 5) - ellipse(14, y, 15, 5)) & body, STONE)
    canvas.flat(ellipse(14, 6, 10.5, 5), PALE_WOOD)
    canvas.fill(ellipse(14, 6.5, 8, 3), "B")
    return canvas.outline()


def crate():
    canvas = planks(Canvas(30, 36), rect(1, 12, 28, 23), DARK_WOOD, 5, upright=True)
    canvas.flat(line((4, 31), (25, 15), width=3.5), WOOD)
    canvas.flat(rect(1, 12, 28, 23) - rect(4, 15, 22, 17), WOOD)
    return planks(canvas, rect(1, 1, 28, 11), PALE_WOOD, 4).outline()


def bookshelf():
    canvas = Canvas(44, 64).flat(rect(1, 1, 42, 62), WOOD, grain=0.55)
    canvas.flat(rect(1, 1, 42, 7), PALE_WOOD)
    for shelf, foot in enumerate((24, 41, 58)):
        canvas.fill(rect(5, foot - 14, 34, 14), "k")
        for book in range(7 - shelf % 2 * 2):
            height = 9 + (book * 5 + shelf) % 4
            canvas.flat(
                rect(6 + book * 4, foot - height, 4, height), (RED, BLUE, PAPER, GREEN, PURPLE)[(book * 2 + shelf) % 5]
            )
    return canvas.outline()


def altar():
    canvas = masonry(Canvas(68, 54), rect(5, 32, 58, 21), PALE_STONE).flat(rect(1, 18, 66, 17, 1), "234ww")
    canvas.flat(polygon((22, 18), (46, 18), (46, 44), (34, 50), (22, 44)), RED)
    canvas.fill(rect(33, 36, 2, 9) | rect(30, 38, 8, 2), "y")
    canvas.flat(rect(32, 2, 4, 22) | rect(27, 7, 14, 4) | rect(29, 23, 10, 3), GOLD)
    return candle(candle(canvas, 11, 27, 11), 56, 27, 9).outline()


def stool():
    canvas = Canvas(20, 20).flat(rect(4, 8, 3, 11).with_mirror(10), DARK_WOOD)
    canvas.flat(ellipse(10, 8, 8.5, 5), WOOD)
    canvas.flat(ellipse(10, 6, 8.5, 5), PALE_WOOD)
    return canvas.outline()


def pew():
    canvas = planks(Canvas(72, 32), rect(3, 2, 66, 10), PALE_WOOD, 5)
    picture = planks(canvas, rect(3, 10, 66, 15), WOOD, 5)
    picture.flat(rect(1, 3, 5, 28, 1).with_mirror(36), DARK_WOOD)
    return picture.outline()


def sack():
    canvas = Canvas(26, 28).ball(polygon((8, 2), (18, 1), (14, 9), (12, 9)), PAPER)
    canvas.ball(rect(2, 8, 22, 19, 5), PAPER, 0.3)
    return canvas.fill(rect(9, 7, 8, 2), "b").outline()


@sprite("ui")
def sleep_pictures():
    yield "ui_sleep_straw_bed", sleep_picture(straw_bed())
    yield "ui_sleep_regular_bed", sleep_picture(bed())


@sprite("world/props")
def furniture():
    yield "bed", bed()
    yield "bed_occupied", bed(is_slept_in=True)
    yield "table", candle(
        table(52).ball(ellipse(17, 16, 7, 4), STEEL).fill(ellipse(17, 15, 4, 2), "o"), 38, 18, 8
    ).outline()
    yield "stool", stool()
    yield "pew", pew()
    yield "barrel", barrel()
    yield "crate", crate()
    yield "bookshelf", bookshelf()
    yield "altar", altar()
    yield "sack", sack()


def lantern(canvas, x, top, is_lit):
    canvas.flat(polygon((x, top - 1), (x + 7, top + 5), (x - 7, top + 5)) | rect(x - 5, top + 5, 10, 12, 1), IRON)
    glass, glow = "ay" if is_lit else "uU"
    return canvas.fill(rect(x - 4, top + 6, 8, 8), glass).fill(ellipse(x, top + 11, 2.5, 3.4), glow)


def lamp_post(is_lit):
    post = Canvas(48, 72).flat(line((25, 20), (35, 9), width=2.5), DARK_WOOD)
    post.column(rect(21, 2, 6, 64, 1), WOOD, 0.4)
    post.flat(rect(18, 6, 25, 4), WOOD)
    post.fill(rect(38, 10, 2, 4), "1")
    post.flat(rect(18, 63, 12, 8, 1), STONE, grain=0.6)
    return lantern(post, 39, 13, is_lit).outline()


@sprite("world/props")
def lights():
    yield "lamp_post", lamp_post(False)
    yield "lamp_post_lit", lamp_post(True)
    yield "lantern", lantern(Canvas(16, 20), 8, 2, True).outline()
    yield "candles", candle(candle(candle(Canvas(18, 20), 8, 17, 11), 3, 19, 6), 13, 19, 8).outline()
    for frame in range(4):
        torch = Canvas(14, 34).column(polygon((4, 17), (10, 17), (8, 33), (6, 33)), WOOD)
        torch.flat(rect(3, 21, 8, 3), IRON)
        yield f"torch_{frame + 1:02}", fire(torch.outline(), 7, 18, 9, frame)
        camp = Canvas(36, 36).flat(line((9, 30), (26, 25), width=4) | line((9, 25), (26, 30), width=4), DARK_WOOD)
        for x, y in ((5, 28), (31, 28), (10, 32), (18, 32), (26, 32)):
            camp.ball(ellipse(x, y, 4, 3), STONE)
        yield f"campfire_{frame + 1:02}", fire(camp.outline(), 18, 28, 15, frame)


def gravestone(shape, ramp, carving, seed):
    stone = Canvas(30, 42).flat(rect(2, 34, 26, 7, 1), STONE, grain=0.55)
    stone.fill(shape.moved(0, -2), ramp[3])
    stone.flat(shape, ramp, grain=0.54).mark(carving.moved(1, 1), ramp[3]).mark(carving, ramp[0])
    return moss(stone, circle(6 + seed * 9 % 19, 37, 5), seed).outline()


@sprite("world/props")
def gravestones():
    epitaph = rect(10, 22, 10, 1) | rect(11, 26, 8, 1) | rect(10, 30, 6, 1)
    cross = rect(12, 4, 6, 33) | rect(4, 12, 22, 6)
    yield "gravestone_round", gravestone(
        arch(5, 8, 20, 29), PALE_STONE, epitaph | rect(14, 12, 1, 7) | rect(12, 14, 5, 1), 0
    )
    yield "gravestone_cross", gravestone(cross, PALE_STONE, circle(15, 15, 1.5), 1)
    yield "gravestone_ringed", gravestone(cross | ring(15, 15, 9, 3), STONE, rect(14, 22, 1, 10), 2)
    broken = polygon((5, 37), (5, 13), (11, 12), (15, 19), (19, 17), (25, 24), (25, 37))
    yield "gravestone_broken", gravestone(broken, STONE, line((15, 20), (12, 26), (15, 31)), 3)
    spire = polygon((15, 3), (20, 9), (22, 37), (8, 37), (10, 9))
    yield "gravestone_obelisk", gravestone(
        spire, PALE_STONE, ring(15, 16, 3) | rect(12, 24, 6, 1) | rect(12, 28, 6, 1), 4
    )
    wooden = Canvas(30, 36).ball(ellipse(15, 32, 9, 3), DARK_WOOD)
    wooden.flat(rect(12, 2, 5, 31).turned(5, 15, 33), WOOD, 0.6)
    wooden.flat(rect(5, 9, 20, 5).turned(5, 15, 33), WOOD, 0.6)
    wooden.fill(rect(16, 11, 1, 1), "4")
    yield "gravestone_wooden", wooden.outline()


def well():
    canvas = masonry(Canvas(56, 72), rect(6, 48, 44, 16) | ellipse(28, 62, 22, 9), STONE, (9, 6))
    canvas.darken(rect(42, 48, 9, 24))
    canvas.flat(ellipse(28, 48, 22, 10), PALE_STONE, 0.6)
    canvas.fill(ellipse(28, 48, 16, 6), "k")
    canvas.fill(ellipse(28, 51, 11, 3), "n")
    canvas.column(rect(7, 18, 4, 32).with_mirror(28), WOOD)
    canvas.flat(rect(9, 28, 38, 4), WOOD)
    canvas.fill(rect(27, 28, 2, 10), "T")
    canvas.column(rect(24, 37, 8, 8, 1), WOOD)
    return shingles(canvas, polygon((8, 2), (48, 2), (55, 24), (1, 24)), TILES).flat(rect(6, 1, 44, 3), WOOD).outline()


def signpost():
    sign = Canvas(34, 42).column(rect(15, 1, 4, 40), WOOD)
    sign.flat(polygon((2, 6), (26, 6), (33, 12), (26, 18), (2, 18)), PALE_WOOD, grain=0.55)
    return sign.fill((rect(6, 10, 18, 1) | rect(6, 14, 14, 1)) & scatter(0.8, 2, (2, 1)), "d").outline()


def waymark():
    """A stone post with an iron hook and a blue lantern, where travellers from far off meet."""
    post = Canvas(26, 48).flat(rect(8, 14, 10, 32, 2), STONE, grain=0.5).flat(rect(6, 42, 14, 5, 1), PALE_STONE)
    post.flat(line((13, 14), (13, 6), width=2), IRON).flat(line((13, 6), (20, 6), width=2), IRON)
    post.flat(rect(17, 7, 7, 9, 2), BLUE).fill(rect(19, 9, 3, 5), "w").flat(rect(17, 16, 7, 2), IRON)
    return post.fill(rect(10, 22, 6, 1) | rect(10, 28, 6, 1), "d").outline()


def woodpile():
    pile = Canvas(48, 34)
    for x, y in ((18, 9), (29, 9), (12, 18), (24, 18), (35, 18), (7, 27), (18, 27), (30, 27), (41, 27)):
        pile_log(pile, x, y)
    return pile.outline()


def pile_log(canvas, x, y):
    return log_end(canvas.flat(rect(x - 5, y - 8, 10, 9, 2), WOOD), x, y, 5.8)


# Where the yard's woodpile holds its eight logs, in the order they are stacked: the bottom row from the left, then the
# middle row, then the one on top.
WOODPILE_LOGS = ((7, 27), (18, 27), (30, 27), (41, 27), (12, 18), (24, 18), (35, 18), (24, 9))


def empty_woodpile():
    """The woodpile's bearers and end stakes, bare: the logs stacked on it are drawn over them one by one."""
    canvas = Canvas(48, 34)
    for x in (1, 44):
        canvas.column(rect(x, 14, 3, 19), DARK_WOOD)
    canvas.flat(rect(2, 30, 44, 3, 1), DARK_WOOD)
    return canvas.outline()


def woodpile_log(x, y):
    """One log of the woodpile, on a canvas as big as the pile's."""
    return pile_log(Canvas(48, 34), x, y).outline()


@sprite("world/props")
def woodpile_logs():
    yield "woodpile_empty", empty_woodpile()
    for index, (x, y) in enumerate(WOODPILE_LOGS, start=1):
        yield f"woodpile_log_{index}", woodpile_log(x, y)


def chalk_board():
    """The town's orders board: a slate on two legs, chalked with the orders' rows and a tick or two."""
    board = Canvas(40, 50).column(rect(5, 14, 4, 35).with_mirror(20), WOOD)
    board.flat(rect(2, 2, 36, 30, 1), DARK_WOOD, grain=0.6)
    board.fill(rect(5, 5, 30, 24), "1")
    for y in (9, 15, 21):
        board.fill(rect(8, y, 16, 1) & scatter(0.85, 3, (2, 1)), "w")
        board.fill(rect(28, y - 1, 3, 3) & scatter(0.7, y, (1, 1)), "4")
    board.flat(rect(4, 34, 32, 3), WOOD)
    return board.outline()


def milestone():
    canvas = Canvas(22, 30).flat(arch(2, 2, 18, 27), PALE_STONE, grain=0.55)
    canvas.fill(ring(11, 12, 4) | rect(10, 15, 2, 8), "U")
    return moss(canvas, circle(17, 27, 4)).outline()


def skull_pile():
    skull = Canvas(14, 13).ball(circle(7, 6, 5) | rect(4, 8, 6, 4), BONE)
    skull.fill(rect(4, 6, 2, 2).with_mirror(7), "k")
    picture = Canvas(26, 20).paste(skull.outline(), 6, 0)
    picture.paste(skull, 0, 7)
    picture.paste(skull, 11, 7)
    return picture


def mirror():
    """A tall standing mirror in a wooden frame, the glass catching the sky."""
    canvas = Canvas(22, 40).flat(rect(2, 2, 18, 30, 8), WOOD)
    canvas.flat(rect(4, 4, 14, 26, 6), "uUccw")
    canvas.fill(line((7, 10), (12, 5)) | line((8, 16), (15, 9)), "w")
    canvas.flat(rect(9, 32, 4, 5), WOOD)
    canvas.flat(rect(4, 36, 14, 3), WOOD)
    return canvas.outline()


def cart_wheel(canvas, x, y, radius):
    canvas.flat(ring(x, y, radius, 2.2), DARK_WOOD)
    reach = radius * 0.7
    spokes = line((x - reach, y - reach), (x + reach, y + reach)) | line((x - reach, y + reach), (x + reach, y - reach))
    spokes = spokes | line((x - radius, y), (x + radius, y)) | line((x, y - radius), (x, y + radius))
    canvas.flat(spokes & circle(x, y, radius - 1.5), WOOD)
    return canvas.flat(circle(x, y, 2.5), IRON)


def pedlar_cart():
    """The pedlar's handcart: a plank box on one big wheel, its shafts on the ground, a sack and a crate in it."""
    canvas = Canvas(76, 54)
    canvas.flat(line((2, 50), (24, 30), width=2.5) | line((9, 51), (28, 33), width=2.5), PALE_WOOD)
    canvas.flat(rect(64, 34, 3, 17), WOOD)
    canvas.flat(polygon((20, 12), (70, 12), (66, 20), (16, 20)), "dbBtT", grain=0.5)
    canvas.fill(polygon((23, 14), (67, 14), (64, 19), (20, 19)), "d")
    canvas.column((ellipse(36, 14, 10, 8) & rect(24, 6, 24, 14)) | rect(33, 1, 6, 6, 1), LINEN)
    canvas.fill(rect(32, 5, 8, 2), "b")
    planks(canvas, rect(50, 5, 14, 12), PALE_WOOD, 4, upright=True)
    planks(canvas, rect(16, 20, 52, 14), WOOD, 5)
    canvas.flat(rect(15, 19, 54, 2), DARK_WOOD)
    canvas.flat(rect(15, 32, 54, 2), DARK_WOOD)
    return cart_wheel(canvas, 42, 40, 12).outline()


@sprite("world/props")
def yard():
    yield "well", well()
    yield "signpost", signpost()
    yield "waymark", waymark()
    yield "woodpile", woodpile()
    yield "town_chalk_board", chalk_board()
    yield "milestone", milestone()
    yield "mirror", mirror()
    yield "skull_pile", skull_pile()
    yield "pedlar_cart", pedlar_cart()
