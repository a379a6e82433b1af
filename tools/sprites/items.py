"""Item icons, 32 x 32. The same picture lies on the ground when the item is dropped."""

from pixelart import Canvas, arch, circle, ellipse, line, pixel_map, polygon, rect, ring, scatter, sprite, star, union
from pixelart.palette import (
    BLUE,
    BONE,
    DARK_WOOD,
    GOLD,
    GREEN,
    IRON,
    ORANGE,
    PALE_WOOD,
    PAPER,
    PURPLE,
    RED,
    STEEL,
    STONE,
    WOOD,
)

from .inline_icons import BRIGHT_GREEN, HAND, TECH_RAMPS
from .nature import boulder, pumpkin, toadstool
from .props import BRICK, LINEN, log_end

BRIGHT_STEEL = "2344w"
CRUST = "bBtay"
FLESH = "mrRSS"


def icon():
    return Canvas(32)


def finished(canvas):
    return icon().centre(canvas.outline().trimmed())


def slanted(*parts):
    """Parts are (shape, ramp), drawn upright about the origin; the icon leans them to the right."""
    canvas = Canvas(48)
    for shape, ramp in parts:
        canvas.flat(shape.turned(45).moved(24, 24), ramp)
    return finished(canvas)


def tool_icons():
    haft = (rect(-1.5, -13, 3, 28), PALE_WOOD)
    bit = polygon((4, -11), (-2, -11), (-9, -15), (-11, -8), (-9, -1), (-2, -5), (4, -5))
    pick = polygon((0, -14), (-8, -12), (-15, -5), (-7, -8), (0, -9)).with_mirror(0)
    blade = polygon((0, -19), (-3, -14), (-3, 6), (0, 6)).with_mirror(0)
    stave = ring(10, 0, 18, 2.8) & rect(-20, -16, 22, 32)
    tackle = Canvas(32).fill(line((27, 3), (27, 20)), "4").ball(circle(27.5, 21, 2.6), RED)
    tackle.flat(line((3, 28), (14, 12), (26, 3), width=2.2), PALE_WOOD)
    tackle.flat(circle(10, 23, 3), GOLD)
    return {
        "axe": slanted(haft, (bit, STEEL), (bit & rect(-12, -16, 4, 16), "34www")),
        "pickaxe": slanted(haft, (pick, BRIGHT_STEEL), (rect(-2.5, -15, 5, 7), STONE)),
        "hammer": slanted(haft, (rect(-8, -13, 16, 9), STEEL), (rect(-9, -13.5, 3, 10), BRIGHT_STEEL)),
        "shovel": slanted(
            (rect(-1.5, -4, 3, 19) | rect(-4, 13, 8, 3), PALE_WOOD),
            (ellipse(0, -5, 6.5, 12) & rect(-8, -18, 16, 14), BRIGHT_STEEL),
            (rect(-1.5, -8, 3, 6), STEEL),
        ),
        "sword": slanted(
            (blade, BRIGHT_STEEL), (rect(-1.5, 6, 3, 8), WOOD), (rect(-7, 5, 14, 3) | circle(0, 15, 2.4), GOLD)
        ),
        "pike": slanted(
            (rect(-1, -8, 2.4, 26), PALE_WOOD), (polygon((0, -20), (4, -9), (0, -5), (-4, -9)), BRIGHT_STEEL)
        ),
        "bow": slanted((rect(0.5, -15, 1, 30), LINEN), (stave, PALE_WOOD), (rect(-9, -3, 4, 6), RED)),
        "fishingrod": finished(tackle),
    }


@sprite("items")
def equipment():
    tools = tool_icons()
    for name, picture in tools.items():
        yield f"i_{name}", picture
    yield "i_shovel_0", tools["shovel"].recoloured("1234w", "dbBtT")
    yield "i_hand", icon().centre(pixel_map(HAND).enlarged(2).padded().outline())
    plate = polygon((16, 8), (11, 4), (3, 8), (4, 15), (8, 14), (9, 27), (16, 29)).with_mirror(16)
    picture = icon().ball(plate, STEEL)
    picture.darken(rect(16, 8, 1, 21))
    picture.mark(rect(0, 21, 32, 3), "b")
    picture.fill(rect(14, 21, 4, 3), "y")
    yield "i_armor", finished(picture)
    satchel = icon().flat(ring(16, 12, 9, 2), DARK_WOOD)
    satchel.ball(rect(4, 11, 24, 18, 3), WOOD)
    satchel.flat(rect(4, 10, 24, 10, 3), PALE_WOOD)
    yield "i_bag", finished(satchel.flat(rect(14, 17, 5, 6), GOLD))


def lump(ramp):
    return boulder(boulder(icon(), 5, 5, 23, 19, ramp), 2, 17, 12, 10, ramp)


def ingot(ramp):
    bar = icon().fill(polygon((2, 20), (4, 14), (21, 7), (28, 11), (30, 17), (11, 26)), ramp[1])
    bar.fill(polygon((2, 20), (4, 14), (11, 19), (11, 26)), ramp[2])
    bar.fill(polygon((4, 14), (21, 7), (28, 11), (11, 19)), ramp[3])
    return finished(bar.mark(line((4, 14), (11, 18), (26, 11)), ramp[4]))


def sack(contents):
    bag = icon().ball(rect(5, 11, 22, 18, 4), PAPER, 0.2).ball(ellipse(16, 11, 9, 7), contents, 0.5)
    return finished(bag.flat(rect(5, 12, 22, 5, 1), PAPER))


def wood():
    bark = line((9, 21), (22, 10), width=13)
    log = icon().ball(bark, WOOD).darken(bark & scatter(0.2, 1, (6, 1)).turned(-40))
    return finished(log_end(log, 9.5, 21.5, 7))


def firewood():
    billets = icon()
    for x, y in ((11, 14), (7, 22), (16, 23)):
        log_end(billets.flat(line((x, y), (x + 10, y - 7), width=7), WOOD, grain=0.55), x, y + 0.5, 4.6)
    return finished(billets)


def stick():
    picture = icon().flat(line((4, 27), (14, 17), (26, 5), width=3) | line((15, 16), (26, 17), width=2), WOOD)
    picture.flat(ellipse(13, 10, 2.5, 4), ORANGE)
    return finished(picture)


def plank():
    grain = (rect(-4, -9, 1, 9) | rect(4, 0, 1, 10), "BBBBB")
    return slanted((rect(0, -11, 8, 25), WOOD), (rect(-7, -14, 8, 26), "BtTpp"), grain)


def clay():
    picture = icon().ball(ellipse(17, 15, 11, 9).roughened(1.5, 5), "bBssS")
    picture.ball(ellipse(10, 22, 7, 5), "bBssS")
    return finished(picture)


def iron_ore():
    ore = lump(STONE)
    for x, y in ((12, 8), (20, 12), (15, 17), (5, 20)):
        ore.paste(pixel_map(".ya. aoor .rr."), x, y)
    return finished(ore)


def stone_block():
    block = icon().flat(rect(4, 12, 19, 15), STEEL, 0.55)
    block.fill(polygon((4, 12), (10, 6), (29, 6), (23, 12)), "4")
    return finished(block.fill(polygon((23, 12), (29, 6), (29, 21), (23, 27)), "2"))


def nails():
    canvas = icon()
    for turn, x in ((-20, 8), (20, 23), (0, 15)):
        canvas.flat(
            (polygon((x - 1, 8), (x + 2, 8), (x + 2, 22), (x, 28)) | rect(x - 3, 6, 7, 3)).turned(turn, x, 18),
            BRIGHT_STEEL,
        )
    return finished(canvas)


def rope():
    canvas = icon()
    for y in (20, 16, 12):
        canvas.flat(ellipse(15, y, 12, 7) - ellipse(15, y - 1, 8, 3.5), PAPER)
    canvas.flat(line((25, 15), (28, 26), width=3), PAPER)
    canvas.darken(scatter(0.3, 1, (1, 9)).turned(30))
    return finished(canvas)


def cloth():
    picture = icon().flat(rect(3, 15, 26, 11, 2), PURPLE)
    picture.flat(rect(4, 7, 24, 13, 2), LINEN)
    picture.mark(rect(8, 7, 2, 13).with_mirror(16), "R")
    return finished(picture)


@sprite("items")
def materials():
    yield "i_wood", wood()
    yield "i_firewood", firewood()
    yield "i_stick", stick()
    yield "i_plank", plank()
    yield "i_stone", finished(lump(STEEL))
    yield "i_coal", finished(lump(IRON))
    yield "i_clay", clay()
    yield "i_iron_ore", iron_ore()
    yield "i_iron_ingot", ingot("1234w")
    yield "i_gold_ingot", ingot(GOLD)
    yield "i_brick", ingot(BRICK[:3] + "os")
    yield "i_stone_block", stone_block()
    yield "i_nails", nails()
    yield "i_rope", rope()
    yield "i_cloth", cloth()
    yield "i_seeds", sack("dbBtT")
    yield "i_flour", sack("4pwww")


def bowl(stew):
    dish = icon().ball(ellipse(16, 16, 13, 12) & rect(0, 16, 32, 16), WOOD)
    dish.flat(ellipse(16, 16, 13, 5), PALE_WOOD)
    dish.fill(ellipse(16, 16, 10.5, 3.4), stew)
    dish.fill(ellipse(16, 16, 9, 3) & scatter(0.25, 3, (2, 1)), "L")
    return finished(dish.flat(line((20, 14), (27, 5), width=2), PALE_WOOD))


def potion(ramp):
    glass = icon().ball(circle(16, 20, 9) | rect(13, 6, 6, 8), "U44ww")
    glass.ball(circle(16, 20, 8) & rect(0, 17, 32, 15), ramp)
    glass.flat(rect(13, 3, 6, 4), WOOD)
    glass.flat(rect(12, 7, 8, 2), "U44ww")
    glass.fill(rect(11, 16, 1, 5), "w")
    return finished(glass)


def apple():
    canvas = icon().ball(ellipse(13, 18, 8, 9.5).with_mirror(16), RED)
    canvas.flat(line((15, 10), (16, 4), width=2), WOOD)
    return finished(canvas.flat(ellipse(22, 6, 4.5, 2.4).turned(-20, 22, 6), BRIGHT_GREEN))


def berries():
    canvas = icon().flat(ellipse(11, 9, 7, 3.5).turned(25, 11, 9).with_mirror(16), BRIGHT_GREEN)
    for x, y in ((16, 13), (10, 17), (22, 17), (16, 22)):
        canvas.ball(circle(x, y, 5), RED)
    return finished(canvas)


def wheat():
    ears = union(ellipse(x, y, 2.2, 2.8) for x in (-2.2, 2.2) for y in (-11, -6, -1, 4)) | ellipse(0, -15, 2, 3)
    return slanted((rect(-0.8, -12, 1.8, 29), PAPER), (ears, "tayyw"))


def herb():
    sprigs = union(ellipse(x, y, 5, 2.4).turned(-x * 8, x, y) for x in (-5, 5) for y in (-6, 3)) | ellipse(
        0, -12, 2.6, 5
    )
    return slanted((rect(-1, -10, 2, 24), GREEN), (sprigs, BRIGHT_GREEN))


def bread():
    loaf = icon().ball(ellipse(16, 17, 14, 8.5).turned(-20, 16, 17), CRUST)
    loaf.mark(union(line((x, y), (x + 3, y + 4), width=1.6) for x, y in ((8, 14), (14, 11), (20, 10))), "p")
    return finished(loaf)


def pie():
    canvas = icon().flat(polygon((3, 17), (29, 17), (25, 26), (7, 26)), STEEL)
    canvas.ball(ellipse(16, 15, 14, 8), CRUST)
    lattice = union(rect(x, y, 3, 2) for x in range(5, 27, 5) for y in range(9, 20, 4))
    return finished(canvas.mark(lattice & ellipse(16, 14.5, 11, 5.5), "m"))


def fish():
    canvas = icon().flat(polygon((21, 16), (30, 9), (28, 16), (30, 23)) | polygon((10, 11), (18, 6), (19, 13)), "nuUUc")
    canvas.ball(ellipse(13, 16, 11, 6.5), BLUE)
    canvas.fill(rect(6, 14, 2, 2), "k")
    canvas.darken(line((10, 12), (11, 16), (10, 19)))
    return finished(canvas)


def water():
    pail = icon().flat(ring(16, 13, 10, 1.6), STEEL)
    pail.column(polygon((5, 13), (27, 13), (24, 29), (8, 29)), WOOD)
    pail.mark(rect(0, 22, 32, 2), "2")
    pail.flat(ellipse(16, 14, 11, 4), PALE_WOOD)
    pail.fill(ellipse(16, 14, 9, 2.6), "U")
    pail.fill(rect(11, 13, 5, 1), "c")
    return finished(pail)


@sprite("items")
def food():
    yield "i_apple", apple()
    yield "i_berries", berries()
    yield "i_mushroom", finished(toadstool(icon(), 16, 15, 12))
    yield "i_pumpkin", finished(pumpkin(icon(), 16, 18, 10.5))
    yield "i_carrot", slanted(
        (union(ellipse(x, -11, 2, 7).turned(x * 5, 0, -4) for x in (-3, 0, 3)), BRIGHT_GREEN),
        (polygon((-5, -4), (5, -4), (0, 18)) | circle(0, -3, 4.6), "roaay"),
    )
    yield "i_wheat", wheat()
    yield "i_herb", herb()
    yield "i_bread", bread()
    yield "i_pie", pie()
    yield "i_soup", bowl("o")
    yield "i_fish", fish()
    yield "i_water", water()
    for name, ramp in (("red", RED), ("green", BRIGHT_GREEN), ("blue", "nuUUc")):
        yield f"i_potion_{name}", potion(ramp)
    yield "i_alchemy_flask", potion(PURPLE)


def book(ramp):
    cover = icon().flat(rect(6, 6, 21, 23, 1), ramp)
    cover.fill(rect(9, 24, 18, 3), "w")
    cover.flat(rect(5, 3, 22, 21, 1), ramp)
    return finished(cover.darken(rect(8, 3, 1, 21)).flat(star(17.5, 13.5, 6.5, 2.4, 4), GOLD))


def shrouded(ramp):
    """A body sewn into a sheet, with its face and feet showing."""
    sheet = polygon((0, -8), (-5, -8), (-7, -5), (-4, 13), (0, 13)).with_mirror(0)
    cords = (rect(-8, 0, 16, 1.4) | rect(-8, 7, 16, 1.4)) & sheet
    eyes = rect(1, -13, 2, 1.4).with_mirror(0)
    return slanted(
        (ellipse(2.5, 14, 2, 3).with_mirror(0), ramp),
        (sheet, LINEN),
        (cords, "BBBBB"),
        (circle(0, -12, 5.4), ramp),
        (eyes, "KKKKK"),
    )


def candle():
    canvas = icon().flat(ellipse(16, 26, 10, 3.5), GOLD)
    canvas.column(rect(12, 12, 8, 14), LINEN)
    canvas.lighten(rect(12, 12, 8, 2))
    canvas.fill(ellipse(16, 7, 2.6, 4.6), "a")
    canvas.fill(ellipse(16, 8.5, 1.2, 2.4), "w")
    return finished(canvas)


def note():
    canvas = icon().flat(rect(6, 4, 20, 24).roughened(0.7, 4), "tTppw")
    canvas.fill(union(rect(9, y, 14, 1) for y in (9, 13, 17)) & scatter(0.8, 1, (2, 1)), "B")
    return finished(canvas.ball(circle(21, 24, 4), RED))


def certificate():
    """A sealed paper with a cross at its head: the parish's leave to open a grave."""
    canvas = icon().flat(rect(5, 3, 22, 26, 1), PAPER)
    canvas.fill(rect(15, 6, 2, 7) | rect(12.5, 8, 7, 2), "B")
    canvas.fill(union(rect(9, y, 14, 1) for y in (16, 19, 22)) & scatter(0.8, 1, (2, 1)), "B")
    canvas.flat(polygon((19, 24), (17, 31), (20, 29), (23, 31), (21, 24)), RED)
    return finished(canvas.ball(circle(20, 24, 4.2), RED))


def faith():
    picture = icon().flat(star(16, 16, 11, 4, 4).turned(45, 16, 16), GOLD)
    picture.ball(star(16, 16, 15, 4.5, 4), "ayyww")
    return finished(picture)


def skull():
    canvas = icon().ball(ellipse(16, 14, 11, 10) | rect(10, 20, 12, 8, 1), BONE)
    canvas.fill(ellipse(11, 16, 3, 3.2).with_mirror(16), "K")
    return finished(canvas.fill(rect(15, 20, 2, 2) | union(rect(x, 25, 1, 3) for x in (12, 15, 18)), "1"))


def heart():
    canvas = circle(11, 12, 6.5).with_mirror(16) | polygon((5, 15), (27, 15), (16, 28))
    return finished(icon().ball(canvas, RED))


def brain():
    folds = (
        line((16, 7), (15, 23))
        | line((7, 14), (11, 12), (12, 17), (9, 20))
        | line((20, 10), (23, 14), (19, 17), (24, 20))
    )
    picture = icon().ball(ellipse(16, 16, 13, 9.5).roughened(1, 3), FLESH)
    picture.darken(folds)
    return finished(picture)


def flesh():
    picture = icon().flat(ellipse(16, 16, 13, 9).roughened(2, 8), LINEN)
    picture.ball(ellipse(16, 15, 11, 7).roughened(2, 8), RED)
    picture.fill(ring(12, 15, 3, 1.6), "w")
    return finished(picture)


def money():
    coins = icon()
    for x, y in ((11, 22), (11, 18), (11, 14), (11, 10), (21, 25), (21, 21)):
        coins.flat(ellipse(x, y + 1.5, 7.5, 3.8), "bBooa").flat(ellipse(x, y, 7.5, 3.6), "oayww")
    return finished(coins)


def gravestone():
    picture = icon().flat(arch(7, 4, 18, 24), STEEL, 0.55)
    picture.darken(rect(15, 9, 2, 12) | rect(11, 12, 10, 2))
    picture.flat(rect(4, 25, 24, 4), STONE)
    return finished(picture)


@sprite("items")
def churchyard():
    yield "i_candle", candle()
    yield "i_key", slanted(
        (ring(0, -9, 7, 3) | rect(-1.5, -3, 3, 18) | rect(0, 8, 6, 2.4) | rect(0, 12.5, 7, 2.4), GOLD)
    )
    yield "i_note", note()
    yield "i_certificate", certificate()
    yield "i_book", book(RED)
    yield "i_faith", faith()
    yield "i_bone", slanted(
        (rect(-2, -11, 4, 22) | union(circle(x, y, 3.4) for x in (-2.6, 2.6) for y in (-11, 11)), BONE)
    )
    yield "i_skull", skull()
    yield "i_heart", heart()
    yield "i_brain", brain()
    yield "i_flesh", flesh()
    yield "i_body", shrouded("2344w")
    yield "i_zombie", shrouded("glLLp")
    yield "i_money", money()
    yield "i_gravestone", gravestone()
    for name, ramp in TECH_RAMPS.items():
        picture = icon().ball(circle(16, 16, 7), ramp)
        picture.fill(rect(13, 12, 2, 2), "w")
        yield f"i_tech_{name}", finished(picture)
