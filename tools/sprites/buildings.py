"""The chapel, the hut, doors, fences and the walls of rooms."""

from pixelart import (
    EVERYWHERE,
    Canvas,
    arch,
    circle,
    ellipse,
    line,
    pixel_map,
    polygon,
    rect,
    ring,
    scatter,
    sprite,
    union,
)
from pixelart.materials import masonry, moss, planks, shingles
from pixelart.palette import CLEAR, DARK_WOOD, GOLD, GREEN, IRON, PALE_STONE, PALE_WOOD, STONE, WOOD
from pixelart.shapes import noise

from .nature import CRIMSON, boulder

SLATES = "knuUU"
TILES = "dmroo"
PLASTER = "tTppw"
WALL_HEIGHT = 80


def door(width=32, height=50, ramp=WOOD):
    leaf = arch(1, 1, width - 2, height - 1)
    canvas = planks(Canvas(width, height), leaf, ramp, 6, upright=True).darken(leaf - leaf.moved(2, 3))
    for top in (height // 3, height - 12):
        strap = rect(1, top, width * 2 // 3, 3)
        canvas.flat(strap, IRON)
        canvas.mark(union(rect(x, top + 1, 1, 1) for x in range(4, width * 2 // 3, 5)), "4")
    return canvas.flat(ring(width - 8, height * 0.57, 3, 1.4), GOLD).outline()


def stone_arch(canvas, left, top, width, height):
    """A surround of dressed stone with darkness inside."""
    surround = arch(left - 5, top - 5, width + 10, height + 5)
    centre_x, centre_y = left + width / 2, top + width / 2
    joints = union(rect(centre_x - 0.5, top - 7, 1, 9).turned(turn, centre_x, centre_y) for turn in range(-75, 76, 30))
    joints |= union(rect(left - 5, y, width + 10, 1) for y in range(int(centre_y) + 5, top + height, 9))
    canvas.flat(surround, PALE_STONE, grain=0.55).darken(surround & joints)
    return canvas.fill(arch(left, top, width, height), "k")


def stained_glass(canvas, pane):
    canvas.fill(pane, "u")
    for seed, colour in enumerate("UVra"):
        canvas.fill(pane & scatter(0.22, seed, (3, 4)), colour)
    return canvas.fill(pane.rim(), "k")


def lancet(canvas, left, top):
    stained_glass(stone_arch(canvas, left, top, 12, 30), arch(left, top, 12, 30))
    canvas.fill(rect(left, top + 11, 12, 1) | rect(left, top + 20, 12, 1), "k")
    return canvas.flat(rect(left - 6, top + 30, 24, 4), PALE_STONE)


def ivy(canvas, places, ramp):
    """Leaves scattered about each (x, y, radius)."""
    for x, y, radius in places:
        for index in range(radius * radius // 2):
            leaf = pixel_map(("32. 221 .1.", "43. 332 .2.", ".2 21")[index % 3]).recoloured("1234", ramp[1:])
            right, down = (radius * (noise(index, x + axis, y) * 2 - 1) for axis in (0, 1))
            canvas.paste(leaf, x + right - 1, y + down - 1)
    return canvas


def chapel_nave(canvas):
    wall = rect(12, 150, 216, 82)
    masonry(canvas, wall, STONE, (14, 8)).darken(rect(0, 150, 240, 12))
    roof = polygon((16, 84), (224, 84), (236, 155), (4, 155))
    shingles(canvas, roof, SLATES, (10, 7)).flat(rect(14, 80, 212, 6), STONE, grain=0.6)
    moss(moss(canvas, ellipse(36, 146, 22, 7)), ellipse(62, 92, 12, 5), 3)
    hole = polygon((176, 96), (200, 86), (216, 100), (220, 128), (198, 140), (180, 124)).roughened(4, 6)
    canvas.darken(hole.moved(0, 2)).fill(hole, "k")
    for left in (184, 197, 210):
        canvas.flat(rect(left, 80, 4, 46 + left % 3 * 9) & hole, DARK_WOOD)
    canvas.flat(rect(170, 108, 34, 3) & hole, DARK_WOOD)
    for left in (42, 186):
        lancet(canvas, left, 176)
    for left in (6, 220):
        masonry(canvas, polygon((left + 2, 172), (left + 12, 172), (left + 14, 234), (left, 234)), PALE_STONE, (14, 9))


def chapel_belfry(canvas):
    masonry(canvas, rect(101, 38, 38, 64), PALE_STONE, (10, 7)).darken(rect(132, 38, 7, 64) | rect(101, 38, 38, 9))
    canvas.fill(arch(110, 50, 20, 28), "k").flat(rect(106, 78, 28, 3), PALE_STONE)
    canvas.column(arch(115, 57, 10, 13) | rect(113, 68, 14, 3), "bBtay")
    canvas.fill(rect(119, 71, 2, 3), "B")
    spire = polygon((120, 12), (146, 44), (94, 44))
    shingles(canvas, spire, SLATES, (6, 5)).darken(spire & rect(122, 0, 40, 60))
    canvas.flat(rect(119, 1, 3, 14) | rect(115, 4, 11, 3), GOLD)


def chapel_porch(canvas):
    gable = polygon((120, 90), (166, 140), (166, 238), (74, 238), (74, 140))
    masonry(canvas.darken(gable.moved(7, 0)), gable, PALE_STONE, (12, 8), seed=3)
    verge = line((69, 144), (119.5, 89), (170, 144), width=7)
    canvas.darken(verge.moved(0, 5) & gable).flat(verge, STONE, grain=0.6)
    stained_glass(canvas.flat(circle(120, 142, 18), "234ww"), circle(120, 142, 14))
    canvas.fill(union(rect(106, 141.5, 28, 1.2).turned(turn, 120, 142) for turn in (0, 45, 90, 135)), "k")
    canvas.ball(circle(120, 142, 4), GOLD)
    stone_arch(canvas, 100, 178, 40, 58).stand(door(40, 58), 120, 236)
    canvas.flat(rect(92, 235, 56, 4), PALE_STONE, grain=0.6)


@sprite("world/buildings")
def chapel():
    canvas = Canvas(240, 240)
    chapel_nave(canvas)
    chapel_belfry(canvas)
    chapel_porch(canvas)
    canvas.mark(line((158, 150), (153, 160), (157, 168), (151, 180)) | line((208, 164), (212, 176), (207, 190)), "K")
    moss(moss(canvas, ellipse(48, 232, 30, 7), 5), ellipse(160, 236, 12, 9), 6)
    ivy(canvas, ((22, 170, 7), (16, 184, 8), (26, 196, 7), (14, 208, 9), (28, 222, 10), (12, 228, 8)), CRIMSON)
    ivy(canvas, ((78, 196, 5), (82, 208, 6), (76, 218, 7), (80, 230, 7)), GREEN)
    return boulder(boulder(canvas, 196, 222, 22, 16), 182, 229, 14, 10).outline()


def lit_window(canvas, left, top, glass="ay"):
    canvas.flat(rect(left - 2, top - 2, 22, 22), DARK_WOOD).fill(rect(left, top, 18, 18), glass[0])
    canvas.fill(circle(left + 9, top + 14, 8) & rect(left, top, 18, 18), glass[1])
    return canvas.fill(rect(left + 8, top, 2, 18) | rect(left, top + 8, 18, 1), "b")


HUT_WINDOWS = (35, 107)


@sprite("world/buildings")
def hut_windows_lit():
    """Laid over the hut, whose windows show the sky by day, it lights them at dusk."""
    canvas = Canvas(160, 156)
    for left in HUT_WINDOWS:
        lit_window(canvas, left, 108)
    panes = union(rect(left, 108, 18, 18) for left in HUT_WINDOWS)
    return canvas.fill(EVERYWHERE - panes, CLEAR)


@sprite("world/buildings")
def hut():
    canvas = Canvas(160, 156).flat(rect(12, 84, 136, 60), PLASTER, grain=0.54)
    masonry(canvas, rect(10, 140, 140, 15), STONE, (11, 7))
    braces = line((16, 136), (28, 98), width=4) | line((143, 136), (131, 98), width=4)
    posts = union(rect(left, 84, 5, 56) for left in (12, 59, 96, 143))
    canvas.flat(braces, DARK_WOOD).flat(posts | rect(12, 136, 136, 4), WOOD, grain=0.55)
    for left in HUT_WINDOWS:
        lit_window(canvas, left, 108, glass="Uc").flat(rect(left - 3, 128, 24, 6), WOOD)
        ivy(canvas, ((left + 2, 127, 3), (left + 9, 128, 3), (left + 16, 127, 3)), CRIMSON)
    canvas.flat(arch(62, 101, 36, 54), DARK_WOOD)
    canvas.stand(door(), 80, 154)
    canvas.darken(rect(0, 84, 160, 17))
    roof = polygon((18, 22), (142, 22), (158, 95), (2, 95))
    shingles(canvas, roof, TILES, (9, 8)).flat(rect(15, 18, 130, 6, 1), WOOD, grain=0.6)
    canvas.flat(line((17, 22), (3, 94), width=4) | line((142, 22), (156, 94), width=4), WOOD)
    moss(moss(canvas, ellipse(34, 82, 16, 7)), ellipse(130, 68, 8, 4), 4)
    masonry(canvas.darken(rect(114, 26, 20, 26)), rect(108, 8, 20, 40), PALE_STONE, (8, 6)).darken(rect(123, 8, 5, 40))
    return canvas.flat(rect(105, 1, 26, 10), PALE_STONE).fill(rect(109, 3, 18, 4), "k").outline()


def framed_doorway():
    return stone_arch(Canvas(44, 56), 6, 6, 32, 50)


@sprite("world/buildings")
def doors():
    yield "door_wood", door()
    yield "door_chapel", door(40, 58)
    yield "door_cellar", framed_doorway().stand(door(ramp=DARK_WOOD), 22, 56).outline()
    stairs = framed_doorway()
    for step, colour in enumerate("321K"):
        stairs.fill(rect(6, 51 - step * 6, 32, 5), colour).lighten(rect(6, 51 - step * 6, 32, 1))
    yield "door_open", stairs.outline()
    ladder = Canvas(26, 84)
    for top in range(7, 80, 9):
        ladder.flat(rect(3, top, 20, 3), PALE_WOOD)
    yield "ladder", ladder.column(rect(2, 1, 4, 82).with_mirror(13), WOOD, grain=0.4).outline()


def wall(kind):
    """Tiles sideways: 48 pixels wide, with the top of the wall above its face."""
    canvas = Canvas(48, WALL_HEIGHT)
    face = rect(-4, 10, 56, WALL_HEIGHT)
    if kind == "timber":
        planks(canvas.flat(face, PLASTER, grain=0.54), rect(-4, 54, 56, 30), WOOD, 6, upright=True)
        canvas.fill(rect(0, 10, 5, 42) | rect(0, 51, 48, 4), "b")
        canvas.fill(rect(0, 10, 1, 42) | rect(0, 51, 48, 1), "B")
    else:
        masonry(canvas, face, STONE if kind == "cellar" else PALE_STONE, (16, 8))
    top = "bBt" if kind == "timber" else "K12"
    canvas.fill(rect(0, 0, 48, 10), top[0])
    canvas.fill(rect(0, 8, 48, 1), top[2])
    canvas.darken(rect(0, 10, 48, 4) | rect(0, 76, 48, 4))
    return canvas.fill(rect(0, 0, 48, 1) | rect(0, 10, 48, 1) | rect(0, WALL_HEIGHT - 1, 48, 1), "k")


@sprite("world/buildings")
def walls():
    for kind in ("cellar", "chapel", "timber"):
        yield f"wall_{kind}", wall(kind)
        cap = wall(kind).cropped(0, 0, 48, 11)
        yield f"wall_{kind}_cap", cap
        yield f"wall_{kind}_side", cap.turned(-1).cropped(0, 0, 12, 48)
    yield "wall_cellar_mossy", moss(moss(wall("cellar"), ellipse(22, 72, 15, 8)), ellipse(28, 20, 8, 6), 2)
    yield "wall_chapel_window", lancet(wall("chapel"), 18, 24)
    yield "wall_timber_window", lit_window(wall("timber"), 17, 23).recoloured("ay", "Uc")
    bars = Canvas(48, 64).column(union(rect(left, 1, 3, 62) for left in range(2, 48, 8)), STONE)
    yield "cell_bars", bars.flat(rect(0, 6, 48, 3) | rect(0, 52, 48, 3), STONE).outline()
    # A run of bars away from the camera: one bar, with the rails seen end on, every half tile.
    side = Canvas(8, 64).column(rect(2, 1, 3, 62), STONE)
    yield "cell_bars_side", side.flat(rect(1, 6, 5, 3) | rect(1, 52, 5, 3), STONE).outline()
    ruin = masonry(
        Canvas(64, 48),
        polygon((1, 47), (1, 8), (22, 8), (22, 16), (40, 16), (40, 32), (62, 32), (62, 47)),
        STONE,
        (14, 8),
    )
    yield "wall_ruin", ivy(moss(ruin, ellipse(30, 17, 12, 4)), ((10, 38, 7), (8, 26, 5)), CRIMSON).outline()
    pillar = Canvas(26, 76).column(rect(5, 8, 16, 60), PALE_STONE, 0.3)
    pillar.darken(union(rect(x, 8, 1, 60) for x in (9, 13, 17)))
    yield "pillar", pillar.flat(rect(1, 1, 24, 9, 1) | rect(1, 66, 24, 9, 1), PALE_STONE).outline()


def picket(left, top, foot):
    return polygon((left, top + 3), (left + 3, top), (left + 6, top + 3), (left + 6, foot), (left, foot))


def fence_wood():
    fence = Canvas(48, 30).flat(rect(0, 10, 48, 3) | rect(0, 20, 48, 3), DARK_WOOD)
    for left, top in ((3, 1), (15, 4), (27, 2), (39, 5)):
        fence.flat(picket(left, top, 29), WOOD, grain=0.55)
        fence.fill(rect(left + 2, 11, 1, 1) | rect(left + 2, 21, 1, 1), "d")
    return fence.outline()


def fence_wood_side():
    side = Canvas(8, 44)
    for top in (1, 13):
        side.flat(picket(1, top, top + 30), WOOD, grain=0.55)
    return side.outline()


def fence_iron():
    railing = Canvas(48, 38).fill(rect(0, 11, 48, 1) | rect(0, 24, 48, 1), "1")
    for x in range(4, 48, 8):
        railing.flat(rect(x - 1, 5, 2, 26) | polygon((x, 0), (x + 2.5, 6), (x - 2.5, 6)), "K1122")
    return moss(masonry(railing, rect(0, 29, 48, 8), STONE, (12, 8)), ellipse(30, 37, 9, 3)).outline()


def fence_iron_side():
    side = masonry(Canvas(10, 56), rect(1, 24, 8, 31), STONE, (12, 8))
    side.flat(rect(4, 4, 2, 42) | union(circle(5, y, 2) for y in (4, 12, 20)), "K1122")
    return side.outline()


def fence_iron_post():
    post = masonry(Canvas(18, 48), rect(3, 14, 12, 33), PALE_STONE, (12, 7)).flat(rect(1, 10, 16, 5), PALE_STONE)
    return post.ball(circle(9, 6, 4.5), PALE_STONE).outline()


def gate_post():
    post = Canvas(12, 58).column(rect(2, 6, 8, 51), WOOD, grain=0.4)
    post.flat(rect(0, 2, 12, 5, 1), DARK_WOOD).darken(rect(2, 7, 8, 2))
    return post.outline()


def gate_leaf(canvas, left, width, hinge_on_left):
    """One leaf of the yard's gates: pickets on two rails, braced corner to corner, hung on iron straps."""
    for picket_left in range(left + 1, left + width - 5, 7):
        canvas.flat(picket(picket_left, 4, 40), WOOD, grain=0.55)
    canvas.flat(rect(left, 12, width, 3) | rect(left, 30, width, 3), DARK_WOOD)
    low, high = (left + 2, left + width - 3) if hinge_on_left else (left + width - 3, left + 2)
    canvas.flat(line((low, 31), (high, 14), width=2), DARK_WOOD)
    strap_left = left if hinge_on_left else left + width - 8
    canvas.fill(rect(strap_left, 13, 8, 1) | rect(strap_left, 31, 8, 1), "K")


def gate_wood():
    """A double gate across a way that runs away from the camera; its posts stand at either end."""
    gate = Canvas(84, 42)
    gate_leaf(gate, 0, 42, True)
    gate_leaf(gate, 42, 42, False)
    return gate.fill(rect(40, 20, 4, 3), "K").outline()


GATE_POST_X = 8  # where the side gate's posts stand across its picture, an eighth of its width, as its pivot says


def gate_leaf_ajar(canvas, hinge, free_end, height):
    """A leaf hung on its near post and swung a little open away from the camera, so that its face shows: pickets on
    two rails, braced from the hinge's foot to the free end's head, from the foot of the hinge to that of its free end."""
    (hinge_x, hinge_y), (end_x, end_y) = hinge, free_end
    rise = (hinge_y - end_y) / (end_x - hinge_x)

    def foot_at(x):
        return hinge_y - (x - hinge_x) * rise

    for left in range(hinge_x, end_x - 1, 4):
        foot = foot_at(left + 1.5)
        canvas.flat(picket_slim(left, foot - height, foot), WOOD, grain=0.55)
    for lift in (9, height - 11):
        canvas.flat(line((hinge_x, hinge_y - lift), (end_x - 1, end_y - lift), width=3), DARK_WOOD)
    canvas.flat(line((hinge_x + 2, hinge_y - 10), (end_x - 3, end_y - height + 12), width=2), DARK_WOOD)
    canvas.fill(rect(hinge_x - 3, hinge_y - 12, 7, 2) | rect(hinge_x - 3, hinge_y - height + 9, 7, 2), "K")


def picket_slim(left, top, foot):
    return polygon((left, top + 2), (left + 1.5, top), (left + 3, top + 2), (left + 3, foot), (left, foot))


def gate_wood_side():
    """The same gate where its way crosses the picture, two tiles deep: the far post at the top, the near post in front,
    and between them the leaf, hung on the near post and standing ajar towards the woods, so that its pickets and brace
    show instead of an edge."""
    side = Canvas(GATE_POST_X + 56, 150)
    post = rect(GATE_POST_X - 5, 4, 10, 46)
    side.column(post, WOOD, grain=0.4).flat(rect(GATE_POST_X - 7, 0, 14, 5, 1), DARK_WOOD)
    gate_leaf_ajar(side, (GATE_POST_X + 4, 146), (GATE_POST_X + 48, 62), 40)
    side.column(post.moved(0, 98), WOOD, grain=0.4).flat(rect(GATE_POST_X - 7, 98, 14, 5, 1), DARK_WOOD)
    return side.outline()


@sprite("world/buildings")
def gates():
    yield "gate_post", gate_post()
    yield "gate_wood", gate_wood()
    yield "gate_wood_side", gate_wood_side()


@sprite("world/buildings")
def fences():
    """Pieces that run sideways are one tile long; a run away from the camera is a _side piece every half tile."""
    yield "fence_wood", fence_wood()
    yield "fence_wood_side", fence_wood_side()

    yield "fence_iron", fence_iron()
    yield "fence_iron_side", fence_iron_side()
    yield "fence_iron_post", fence_iron_post()
