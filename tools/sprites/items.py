"""Item icons, 32 x 32. The same picture lies on the ground when the item is dropped."""

from pixelart import Canvas, arch, circle, ellipse, line, pixel_map, polygon, rect, ring, scatter, sprite, star, union
from pixelart.palette import (BLUE, BONE, DARK_WOOD, GOLD, GREEN, IRON, ORANGE, PALE_WOOD, PAPER, PURPLE, RED,
                              STEEL, STONE, WOOD)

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
    tackle.flat(line((3, 28), (14, 12), (26, 3), width=2.2), PALE_WOOD).flat(circle(10, 23, 3), GOLD)
    return {
        "axe": slanted(haft, (bit, STEEL), (bit & rect(-12, -16, 4, 16), "34www")),
        "pickaxe": slanted(haft, (pick, BRIGHT_STEEL), (rect(-2.5, -15, 5, 7), STONE)),
        "hammer": slanted(haft, (rect(-8, -13, 16, 9), STEEL), (rect(-9, -13.5, 3, 10), BRIGHT_STEEL)),
        "shovel": slanted((rect(-1.5, -4, 3, 19) | rect(-4, 13, 8, 3), PALE_WOOD),
                          (ellipse(0, -5, 6.5, 12) & rect(-8, -18, 16, 14), BRIGHT_STEEL), (rect(-1.5, -8, 3, 6), STEEL)),
        "sword": slanted((blade, BRIGHT_STEEL), (rect(-1.5, 6, 3, 8), WOOD), (rect(-7, 5, 14, 3) | circle(0, 15, 2.4), GOLD)),
        "pike": slanted((rect(-1, -8, 2.4, 26), PALE_WOOD), (polygon((0, -20), (4, -9), (0, -5), (-4, -9)), BRIGHT_STEEL)),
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
    yield "i_armor", finished(icon().ball(plate, STEEL).darken(rect(16, 8, 1, 21)).mark(rect(0, 21, 32, 3), "b").fill(rect(14, 21, 4, 3), "y"))
    satchel = icon().flat(ring(16, 12, 9, 2), DARK_WOOD).ball(rect(4, 11, 24, 18, 3), WOOD).flat(rect(4, 10, 24, 10, 3), PALE_WOOD)
    yield "i_bag", finished(satchel.flat(rect(14, 17, 5, 6), GOLD))


def lump(ramp):
    return boulder(boulder(icon(), 5, 5, 23, 19, ramp), 2, 17, 12, 10, ramp)


def ingot(ramp):
    bar = icon().fill(polygon((2, 20), (4, 14), (21, 7), (28, 11), (30, 17), (11, 26)), ramp[1])
    bar.fill(polygon((2, 20), (4, 14), (11, 19), (11, 26)), ramp[2]).fill(polygon((4, 14), (21, 7), (28, 11), (11, 19)), ramp[3])
    return finished(bar.mark(line((4, 14), (11, 18), (26, 11)), ramp[4]))


def sack(contents):
    bag = icon().ball(rect(5, 11, 22, 18, 4), PAPER, 0.2).ball(ellipse(16, 11, 9, 7), contents, 0.5)
    return finished(bag.flat(rect(5, 12, 22, 5, 1), PAPER))


@sprite("items")
def materials():
    bark = line((9, 21), (22, 10), width=13)
    log = icon().ball(bark, WOOD).darken(bark & scatter(0.2, 1, (6, 1)).turned(-40))
    yield "i_wood", finished(log_end(log, 9.5, 21.5, 7))
    billets = icon()
    for x, y in ((11, 14), (7, 22), (16, 23)):
        log_end(billets.flat(line((x, y), (x + 10, y - 7), width=7), WOOD, grain=0.55), x, y + 0.5, 4.6)
    yield "i_firewood", finished(billets)
    yield "i_stick", finished(icon().flat(line((4, 27), (14, 17), (26, 5), width=3) | line((15, 16), (26, 17), width=2), WOOD).flat(ellipse(13, 10, 2.5, 4), ORANGE))
    grain = (rect(-4, -9, 1, 9) | rect(4, 0, 1, 10), "BBBBB")
    yield "i_plank", slanted((rect(0, -11, 8, 25), WOOD), (rect(-7, -14, 8, 26), "BtTpp"), grain)
    yield "i_stone", finished(lump(STEEL))
    yield "i_coal", finished(lump(IRON))
    yield "i_clay", finished(icon().ball(ellipse(17, 15, 11, 9).roughened(1.5, 5), "bBssS").ball(ellipse(10, 22, 7, 5), "bBssS"))
    ore = lump(STONE)
    for x, y in ((12, 8), (20, 12), (15, 17), (5, 20)):
        ore.paste(pixel_map(".ya. aoor .rr."), x, y)
    yield "i_iron_ore", finished(ore)
    yield "i_iron_ingot", ingot("1234w")
    yield "i_gold_ingot", ingot(GOLD)
    yield "i_brick", ingot(BRICK[:3] + "os")
    block = icon().flat(rect(4, 12, 19, 15), STEEL, 0.55).fill(polygon((4, 12), (10, 6), (29, 6), (23, 12)), "4")
    yield "i_stone_block", finished(block.fill(polygon((23, 12), (29, 6), (29, 21), (23, 27)), "2"))
    nails = icon()
    for turn, x in ((-20, 8), (20, 23), (0, 15)):
        nails.flat((polygon((x - 1, 8), (x + 2, 8), (x + 2, 22), (x, 28)) | rect(x - 3, 6, 7, 3)).turned(turn, x, 18), BRIGHT_STEEL)
    yield "i_nails", finished(nails)
    rope = icon()
    for y in (20, 16, 12):
        rope.flat(ellipse(15, y, 12, 7) - ellipse(15, y - 1, 8, 3.5), PAPER)
    yield "i_rope", finished(rope.flat(line((25, 15), (28, 26), width=3), PAPER).darken(scatter(0.3, 1, (1, 9)).turned(30)))
    yield "i_cloth", finished(icon().flat(rect(3, 15, 26, 11, 2), PURPLE).flat(rect(4, 7, 24, 13, 2), LINEN).mark(rect(8, 7, 2, 13).with_mirror(16), "R"))
    yield "i_seeds", sack("dbBtT")
    yield "i_flour", sack("4pwww")


def bowl(stew):
    dish = icon().ball(ellipse(16, 16, 13, 12) & rect(0, 16, 32, 16), WOOD).flat(ellipse(16, 16, 13, 5), PALE_WOOD)
    dish.fill(ellipse(16, 16, 10.5, 3.4), stew).fill(ellipse(16, 16, 9, 3) & scatter(0.25, 3, (2, 1)), "L")
    return finished(dish.flat(line((20, 14), (27, 5), width=2), PALE_WOOD))


def potion(ramp):
    glass = icon().ball(circle(16, 20, 9) | rect(13, 6, 6, 8), "U44ww").ball(circle(16, 20, 8) & rect(0, 17, 32, 15), ramp)
    return finished(glass.flat(rect(13, 3, 6, 4), WOOD).flat(rect(12, 7, 8, 2), "U44ww").fill(rect(11, 16, 1, 5), "w"))


@sprite("items")
def food():
    apple = icon().ball(ellipse(13, 18, 8, 9.5).with_mirror(16), RED).flat(line((15, 10), (16, 4), width=2), WOOD)
    yield "i_apple", finished(apple.flat(ellipse(22, 6, 4.5, 2.4).turned(-20, 22, 6), BRIGHT_GREEN))
    berries = icon().flat(ellipse(11, 9, 7, 3.5).turned(25, 11, 9).with_mirror(16), BRIGHT_GREEN)
    for x, y in ((16, 13), (10, 17), (22, 17), (16, 22)):
        berries.ball(circle(x, y, 5), RED)
    yield "i_berries", finished(berries)
    yield "i_mushroom", finished(toadstool(icon(), 16, 15, 12))
    yield "i_pumpkin", finished(pumpkin(icon(), 16, 18, 10.5))
    yield "i_carrot", slanted((union(ellipse(x, -11, 2, 7).turned(x * 5, 0, -4) for x in (-3, 0, 3)), BRIGHT_GREEN),
                              (polygon((-5, -4), (5, -4), (0, 18)) | circle(0, -3, 4.6), "roaay"))
    ears = union(ellipse(x, y, 2.2, 2.8) for x in (-2.2, 2.2) for y in (-11, -6, -1, 4)) | ellipse(0, -15, 2, 3)
    yield "i_wheat", slanted((rect(-0.8, -12, 1.8, 29), PAPER), (ears, "tayyw"))
    sprigs = union(ellipse(x, y, 5, 2.4).turned(-x * 8, x, y) for x in (-5, 5) for y in (-6, 3)) | ellipse(0, -12, 2.6, 5)
    yield "i_herb", slanted((rect(-1, -10, 2, 24), GREEN), (sprigs, BRIGHT_GREEN))
    loaf = icon().ball(ellipse(16, 17, 14, 8.5).turned(-20, 16, 17), CRUST)
    yield "i_bread", finished(loaf.mark(union(line((x, y), (x + 3, y + 4), width=1.6) for x, y in ((8, 14), (14, 11), (20, 10))), "p"))
    pie = icon().flat(polygon((3, 17), (29, 17), (25, 26), (7, 26)), STEEL).ball(ellipse(16, 15, 14, 8), CRUST)
    lattice = union(rect(x, y, 3, 2) for x in range(5, 27, 5) for y in range(9, 20, 4))
    yield "i_pie", finished(pie.mark(lattice & ellipse(16, 14.5, 11, 5.5), "m"))
    yield "i_soup", bowl("o")
    fish = icon().flat(polygon((21, 16), (30, 9), (28, 16), (30, 23)) | polygon((10, 11), (18, 6), (19, 13)), "nuUUc")
    yield "i_fish", finished(fish.ball(ellipse(13, 16, 11, 6.5), BLUE).fill(rect(6, 14, 2, 2), "k").darken(line((10, 12), (11, 16), (10, 19))))
    pail = icon().flat(ring(16, 13, 10, 1.6), STEEL).column(polygon((5, 13), (27, 13), (24, 29), (8, 29)), WOOD).mark(rect(0, 22, 32, 2), "2")
    yield "i_water", finished(pail.flat(ellipse(16, 14, 11, 4), PALE_WOOD).fill(ellipse(16, 14, 9, 2.6), "U").fill(rect(11, 13, 5, 1), "c"))
    for name, ramp in (("red", RED), ("green", BRIGHT_GREEN), ("blue", "nuUUc")):
        yield f"i_potion_{name}", potion(ramp)
    yield "i_alchemy_flask", potion(PURPLE)


def book(ramp):
    cover = icon().flat(rect(6, 6, 21, 23, 1), ramp).fill(rect(9, 24, 18, 3), "w").flat(rect(5, 3, 22, 21, 1), ramp)
    return finished(cover.darken(rect(8, 3, 1, 21)).flat(star(17.5, 13.5, 6.5, 2.4, 4), GOLD))


def shrouded(ramp):
    """A body sewn into a sheet, with its face and feet showing."""
    sheet = polygon((0, -8), (-5, -8), (-7, -5), (-4, 13), (0, 13)).with_mirror(0)
    cords = (rect(-8, 0, 16, 1.4) | rect(-8, 7, 16, 1.4)) & sheet
    eyes = rect(1, -13, 2, 1.4).with_mirror(0)
    return slanted((ellipse(2.5, 14, 2, 3).with_mirror(0), ramp), (sheet, LINEN), (cords, "BBBBB"),
                   (circle(0, -12, 5.4), ramp), (eyes, "KKKKK"))


@sprite("items")
def churchyard():
    candle = icon().flat(ellipse(16, 26, 10, 3.5), GOLD).column(rect(12, 12, 8, 14), LINEN).lighten(rect(12, 12, 8, 2))
    yield "i_candle", finished(candle.fill(ellipse(16, 7, 2.6, 4.6), "a").fill(ellipse(16, 8.5, 1.2, 2.4), "w"))
    yield "i_key", slanted((ring(0, -9, 7, 3) | rect(-1.5, -3, 3, 18) | rect(0, 8, 6, 2.4) | rect(0, 12.5, 7, 2.4), GOLD))
    note = icon().flat(rect(6, 4, 20, 24).roughened(0.7, 4), "tTppw").fill(union(rect(9, y, 14, 1) for y in (9, 13, 17)) & scatter(0.8, 1, (2, 1)), "B")
    yield "i_note", finished(note.ball(circle(21, 24, 4), RED))
    yield "i_book", book(RED)
    yield "i_faith", finished(icon().flat(star(16, 16, 11, 4, 4).turned(45, 16, 16), GOLD).ball(star(16, 16, 15, 4.5, 4), "ayyww"))
    yield "i_bone", slanted((rect(-2, -11, 4, 22) | union(circle(x, y, 3.4) for x in (-2.6, 2.6) for y in (-11, 11)), BONE))
    skull = icon().ball(ellipse(16, 14, 11, 10) | rect(10, 20, 12, 8, 1), BONE).fill(ellipse(11, 16, 3, 3.2).with_mirror(16), "K")
    yield "i_skull", finished(skull.fill(rect(15, 20, 2, 2) | union(rect(x, 25, 1, 3) for x in (12, 15, 18)), "1"))
    heart = circle(11, 12, 6.5).with_mirror(16) | polygon((5, 15), (27, 15), (16, 28))
    yield "i_heart", finished(icon().ball(heart, RED))
    folds = line((16, 7), (15, 23)) | line((7, 14), (11, 12), (12, 17), (9, 20)) | line((20, 10), (23, 14), (19, 17), (24, 20))
    yield "i_brain", finished(icon().ball(ellipse(16, 16, 13, 9.5).roughened(1, 3), FLESH).darken(folds))
    yield "i_flesh", finished(icon().flat(ellipse(16, 16, 13, 9).roughened(2, 8), LINEN).ball(ellipse(16, 15, 11, 7).roughened(2, 8), RED).fill(ring(12, 15, 3, 1.6), "w"))
    yield "i_body", shrouded("2344w")
    yield "i_zombie", shrouded("glLLp")
    coins = icon()
    for x, y in ((11, 22), (11, 18), (11, 14), (11, 10), (21, 25), (21, 21)):
        coins.flat(ellipse(x, y + 1.5, 7.5, 3.8), "bBooa").flat(ellipse(x, y, 7.5, 3.6), "oayww")
    yield "i_money", finished(coins)
    yield "i_gravestone", finished(icon().flat(arch(7, 4, 18, 24), STEEL, 0.55).darken(rect(15, 9, 2, 12) | rect(11, 12, 10, 2)).flat(rect(4, 25, 24, 4), STONE))
    for name, ramp in TECH_RAMPS.items():
        yield f"i_tech_{name}", finished(icon().ball(circle(16, 16, 7), ramp).fill(rect(13, 12, 2, 2), "w"))
