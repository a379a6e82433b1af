"""Trees, bushes, rocks and small plants."""

from pixelart import Canvas, circle, ellipse, line, pixel_map, polygon, rect, scatter, sprite, union
from pixelart.materials import foliage, moss
from pixelart.palette import BONE, DARK_WOOD, FIR, GREEN, ORANGE, PALE_STONE, RED, STONE, WOOD

GOLDEN = "bBtay"
CRIMSON = "dmroa"

# x, y and radius of each bough, from the back to the front
OAK_BOUGHS = (
    (38, 72, 17),
    (84, 72, 17),
    (60, 66, 20),
    (20, 62, 15),
    (100, 60, 15),
    (88, 42, 19),
    (32, 42, 19),
    (72, 24, 18),
    (47, 22, 17),
    (76, 56, 16),
    (44, 56, 17),
    (59, 39, 17),
)
BIRCH_BOUGHS = ((22, 66, 13), (54, 62, 14), (20, 44, 14), (55, 39, 14), (38, 18, 14), (38, 52, 14), (34, 33, 13))


def trunk(canvas, x, top, radius):
    foot = canvas.height - 1
    half = polygon(
        (x + 1, top),
        (x - radius, top),
        (x - radius, foot - 16),
        (x - radius - 2, foot - 7),
        (x - radius - 8, foot - 2),
        (x - radius + 1, foot - 3),
        (x - 3, foot),
        (x + 1, foot),
    )
    wood = half.with_mirror(x).roughened(0.8, 7)
    return canvas.column(wood, WOOD).darken(wood & scatter(0.25, 2, (1, 7)))


def crowned(canvas, boughs, ramp, seed):
    for index, (x, y, radius) in enumerate(boughs):
        foliage(canvas, x, y, radius, ramp, seed + index)
    return canvas


def oak(ramp, seed):
    tree = trunk(Canvas(120, 132), 60, 70, 8)
    tree.column(line((55, 100), (40, 80), width=6) | line((65, 96), (80, 78), width=5), DARK_WOOD)
    tree.darken(rect(0, 0, 120, 96).roughened(3)).fill(ellipse(62, 108, 2, 3.5), "k")
    return crowned(moss(tree, circle(52, 127, 5)), OAK_BOUGHS, ramp, seed).outline()


def birch():
    stem = line((37, 118), (38, 95), (36, 60), width=7)
    tree = Canvas(76, 122).column(stem, PALE_STONE).mark(scatter(0.16, 4, (3, 1)), "K")
    return crowned(tree, BIRCH_BOUGHS, "Btayy", 30).outline()


def fir():
    tree = trunk(Canvas(80, 136), 40, 100, 4).darken(rect(0, 0, 80, 124))
    for tier in reversed(range(6)):
        top, reach = 2 + tier * 15, 11 + tier * 5
        hem = top + 24 + tier * 2
        fringe = union(
            polygon((x - 4, hem - 5), (x + 4, hem - 5), (x, hem + 4 - abs(x - 40) / 5))
            for x in range(44 - reach, 38 + reach, 6)
        )
        skirt = (polygon((40, top - tier * 2), (40 + reach, hem - 4), (40 - reach, hem - 4)) | fringe).roughened(
            1, 3, tier
        )
        tree.darken(skirt.moved(0, 4)).ball(skirt, FIR, grain=0.45)
    return tree.outline()


def dead_tree():
    limbs = (
        line((42, 70), (38, 44), (46, 24), width=8)
        | line((46, 24), (43, 5), width=3)
        | line((38, 56), (22, 42), (18, 24), width=5)
        | line((18, 24), (8, 14), width=2.5)
        | line((19, 30), (27, 14), width=2)
        | line((42, 48), (62, 38), width=5)
        | line((62, 38), (68, 18), width=3)
        | line((62, 38), (78, 36), width=2)
        | line((46, 24), (57, 10), width=2.5)
        | line((22, 42), (6, 44), width=2)
    )
    tree = trunk(Canvas(84, 104), 42, 66, 5).column(limbs.roughened(1, 5), WOOD, grain=0.4)
    return tree.recoloured(WOOD, STONE).fill(ellipse(42, 80, 2, 4), "k").outline()


def stump():
    cut = trunk(Canvas(36, 26), 18, 7, 8).flat(ellipse(18, 7, 9.5, 5.5), "BtTpp")
    return cut.fill(ellipse(18, 7, 6, 3).rim() | rect(17, 6, 2, 1), "t").outline()


@sprite("world/nature")
def trees():
    for seed, (name, ramp) in enumerate((("green", GREEN), ("orange", ORANGE), ("red", CRIMSON), ("gold", GOLDEN))):
        yield f"tree_oak_{name}", oak(ramp, seed * 20)
    yield "tree_birch", birch()
    yield "tree_fir", fir()
    yield "tree_dead", dead_tree()
    yield "tree_stump", stump()
    sapling = Canvas(36, 50).column(line((17, 48), (18, 24), width=3), WOOD)
    yield "tree_sapling", crowned(sapling, ((11, 24, 7), (25, 22, 7), (18, 13, 9)), GREEN, 3).outline()


def bush(ramp, seed):
    return crowned(Canvas(48, 36), ((24, 14, 10), (13, 23, 9), (35, 23, 9), (24, 24, 9)), ramp, seed).outline()


@sprite("world/nature")
def bushes():
    yield "bush_green", bush(GREEN, 1)
    yield "bush_red", bush(CRIMSON, 5)
    yield "bush_gold", bush(GOLDEN, 9)
    berries = bush(GREEN, 1)
    for x, y in ((10, 20), (18, 10), (27, 12), (22, 22), (34, 20), (15, 26), (29, 27)):
        berries.paste(pixel_map(".R. RSr .rm"), x, y)
    yield "bush_berry", berries


def boulder(canvas, left, top, width, height, ramp=STONE):
    """A rock cut into a lit top, a front and a shaded side."""

    def facet(*corners):
        return polygon(*((left + x * width, top + y * height) for x, y in corners)).roughened(0.9, 4, left)

    body = facet((0, 0.8), (0.08, 0.35), (0.32, 0), (0.7, 0.05), (0.92, 0.35), (1, 0.82), (0.72, 1), (0.2, 0.98))
    crown = facet((0.08, 0.35), (0.32, 0), (0.7, 0.05), (0.8, 0.25), (0.62, 0.48), (0.28, 0.52)) & body
    side = facet((0.8, 0.25), (1.1, 0.3), (1.1, 1), (0.68, 1.1), (0.62, 0.48)) & body
    canvas.flat(body, ramp, grain=0.53).fill(side, ramp[1]).fill(crown, ramp[3])
    canvas.fill((crown - crown.moved(0, -1)) & scatter(0.7, 1, (3, 1)), ramp[4])
    return canvas.darken(body & (scatter(0.04, 3, (2, 1)) | (body - body.moved(0, -2))))


def outcrop():
    return boulder(boulder(boulder(Canvas(64, 50), 10, 2, 44, 42), 2, 29, 22, 19), 42, 33, 20, 15)


@sprite("world/nature")
def rocks():
    yield "rock_small", boulder(Canvas(22, 16), 2, 2, 18, 13).outline()
    yield "rock_medium", moss(boulder(Canvas(40, 30), 2, 2, 36, 27), circle(10, 8, 6)).outline()
    yield "rock_large", moss(outcrop(), circle(22, 6, 7)).outline()
    # The outcrop of the scenery, grown over so that nobody takes it for a stone that breaks under the pickaxe.
    overgrown = moss(moss(outcrop(), ellipse(30, 10, 18, 8)), ellipse(12, 31, 9, 4), 1)
    yield "rock_overgrown", moss(overgrown, ellipse(50, 35, 8, 4), 2).outline()
    for name, nugget in (("iron", ".ao aor orm"), ("coal", ".1k 1kk kkk")):
        rock = outcrop()
        for x, y in ((24, 10), (36, 14), (28, 26), (19, 22), (42, 24), (33, 34), (9, 37), (50, 38)):
            rock.paste(pixel_map(nugget), x, y)
        yield f"rock_{name}", rock.outline()
    cliff = Canvas(128, 92)
    for place in ((26, 2, 62, 70), (68, 16, 56, 68), (2, 28, 54, 60), (44, 50, 44, 40), (96, 68, 28, 22)):
        boulder(cliff, *place)
    yield "rock_cliff", moss(moss(cliff, ellipse(52, 6, 16, 7)), ellipse(22, 32, 10, 6), 2).outline()


def blades(colours, height, seed):
    tuft = Canvas(18, height + 1)
    for index, lean in enumerate((-6, 5, -3, 2, 0)):
        tip = abs(lean) + (index + seed) % 3 + 1
        tuft.fill(
            line((8 + lean // 2, height), (8 + lean * 0.7, tip + 3), (8 + lean, tip)),
            colours[index * len(colours) // 5],
        )
    return tuft


def toadstool(canvas, x, y, radius, cap=RED):
    canvas.column(rect(x - radius // 3 - 1, y, 2 * (radius // 3) + 2, radius + 1, 1), BONE)
    canvas.ball(ellipse(x, y, radius, radius * 0.9) & rect(0, 0, canvas.width, y + 2), cap)
    canvas.mark(
        circle(x - radius / 2, y - radius / 3, radius / 6) | circle(x + radius / 3, y - radius / 2, radius / 6), "w"
    )
    return canvas


def reeds():
    canvas = blades("fgl", 30, 0)
    for x, y in ((2, 6), (8, 0), (12, 5)):
        canvas.paste(pixel_map("t. Bb Bb Bb bd"), x, y)
    return canvas


def fallen_log():
    log = Canvas(18, 60).column(rect(2, 2, 14, 54, 2), WOOD).darken(scatter(0.25, 2, (1, 7))).turned(1)
    log.flat(ellipse(7, 9, 5, 7), "BtTpp").fill(ellipse(7, 9, 2.5, 4).rim(), "t")
    return moss(log, ellipse(38, 3, 11, 4)).outline()


@sprite("world/nature")
def plants():
    yield "grass_tuft_1", blades("glL", 11, 0)
    yield "grass_tuft_2", blades("gglL", 15, 1)
    yield "grass_tuft_dry", blades("BtT", 14, 2)
    for name, petals in (("white", "wy"), ("gold", "yo"), ("heather", "VS")):
        flowers = blades("ggl", 14, 1)
        for x, y in ((1, 6), (7, 0), (12, 5)):
            flowers.paste(pixel_map(".#. #*# .#.").recoloured("#*", petals), x, y)
        yield f"flowers_{name}", flowers
    yield "reeds", reeds()
    yield "mushrooms", toadstool(toadstool(Canvas(22, 16), 8, 7, 6), 16, 10, 4).outline()
    yield "pumpkin", pumpkin(Canvas(24, 21), 12, 12, 8).outline()
    yield "fallen_log", fallen_log()


def pumpkin(canvas, x, y, radius):
    for offset in (-0.7, 0.7, 0):
        canvas.ball(ellipse(x + offset * radius, y + (offset == 0) * 0.5, radius * 0.6, radius * 0.9), ORANGE)
    return canvas.flat(line((x - 1, y - radius * 0.7), (x, y - radius - 1), width=2.5), GREEN)
