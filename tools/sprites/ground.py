"""Ground tiles of 48 x 48 pixels, the rounded edges between them, and things that lie flat."""

import numpy as np

from pixelart import EVERYWHERE, Canvas, Shape, circle, dither, ellipse, line, pixel_map, rect, ring, scatter, sprite
from pixelart.materials import masonry, moss, planks
from pixelart.palette import BONE, CLEAR, PALE_WOOD, SHADOW, STONE, WOOD
from pixelart.shapes import noise, smooth_noise

TILE = 48
VARIANTS = 4
EDGE_MASKS = range(1, 15)
LEAVES = ("oa. .or", ".ya ao.", "ro .r", ".o ao")


def strew(canvas, pieces, count, seed):
    """Pastes pixel maps at scattered places, clear of the canvas's edges."""
    for index in range(count):
        piece = pixel_map(pieces[index % len(pieces)])
        left = noise(index, 1, seed) * (canvas.width - piece.width)
        top = noise(index, 2, seed) * (canvas.height - piece.height)
        canvas.paste(piece, left, top)
    return canvas


def grass(seed):
    tile = Canvas(TILE, colour="G")
    strew(tile, ("l.l l.l", "g.g .g.", ".l. .l. l.l", "ll", "l...l .l.l.", "..l l.l .g."), 24, seed)
    return strew(tile, LEAVES[seed % 4 :], seed % 2, seed + 50)


def earth(seed):
    tile = Canvas(TILE, colour="E")
    return strew(tile, ("ee", ".eeee eee..", "3", "e", "33. .ee", "eeee", "e..e", ".ee. eeee", "t"), 30, seed)


def cobbles(seed):
    """The stones along a tile's edges are the same in every variant, so that any two tiles join."""
    tile = Canvas(TILE, colour="1")
    for row in range(4):
        for left in range(-8 * (row % 2), TILE, 16):
            inner = 0 <= left <= TILE - 16
            luck = noise(left % TILE, row, seed if inner else 0)
            stone = rect(left, row * 12, 15, 11, 1 + int(luck * 17) % 3)
            tile.fill(stone, "2")
            tile.fill((stone - stone.moved(1, 1)) & scatter(0.4 + luck, row, (3, 1)), "3")
            if luck > 0.8 and inner:
                tile.fill(line((left + 9, row * 12), (left + 7, row * 12 + 4), (left + 9, row * 12 + 7)), "1")
    return strew(tile, ("33", "1", "3", "11"), 12, seed)


def rock_points(seed):
    """Where the slabs of bare rock lie. Those near a tile's edges are the same in every variant and wrap round it, so
    that any two tiles join; only those well inside change."""
    band = [(noise(i, 1) * TILE, noise(i, 2) * TILE) for i in range(24)]
    band = [(x, y) for x, y in band if min(x, y, TILE - x, TILE - y) < 10]
    inner = [(14 + noise(i, 3, seed) * 20, 14 + noise(i, 4, seed) * 20) for i in range(3)]
    return band + inner


def rock(seed):
    """Bare rock broken into slabs, with grit in the cracks between them."""
    y, x = np.mgrid[:TILE, :TILE] + 0.5
    distances = []
    for px, py in rock_points(seed):
        dx = np.abs(x - px)
        dy = np.abs(y - py)
        distances.append(np.hypot(np.minimum(dx, TILE - dx), np.minimum(dy, TILE - dy) * 1.3))
    distances = np.sort(np.stack(distances), axis=0)
    crack = distances[1] - distances[0] < 1.1
    tile = Canvas(TILE, colour="2")
    tile.pixels[(distances[0] < 5) & (noise(x, y) < 0.7)] = "3"
    above = np.roll(crack, 1, axis=0)
    below = np.roll(crack, -1, axis=0)
    tile.pixels[above & ~crack] = "3"
    tile.pixels[below & ~crack] = "1"
    tile.pixels[crack] = "1"
    return strew(tile, ("3", "4", "e", "1", "33"), 12, seed)


def water(seed):
    return strew(Canvas(TILE, colour="u"), (".UUUU. U....U", "UUU", "nnnnn", "UccU", "nnn", "UUUUU"), 11, seed)


def floorboards(seed):
    """Darker and plainer than the furniture that stands on them."""
    tile = strew(Canvas(TILE, colour="b"), ("eeeee", "eee", "eeeeeeee", "dd"), 16, seed)
    for top in range(7, TILE, 8):
        tile.fill(rect(0, top, TILE, 1), "d")
    for row in range(0, 6, 2):
        left = 4 + int(noise(row, 0, seed) * 38)
        tile.paste(pixel_map("..d.. e.d.e ..d.. ..d.. ..d.. e.d.e ..d.."), left, (row + seed % 2) * 8)
    return tile


def cellar_floor(seed):
    return cobbles(seed + 9).recoloured("123", "K12")


def covered_corners(mask, raggedness):
    """The part of a tile around the corners in `mask`: 1 upper left, 2 upper right, 4 lower left, 8 lower right."""

    def contains(x, y):
        right, down = (np.clip((value / TILE - 0.5) * 1.2 + 0.5, 0, 1) for value in (x, y))
        weights = ((1 - right) * (1 - down), right * (1 - down), (1 - right) * down, right * down)
        cover = sum(weight for bit, weight in enumerate(weights) if mask >> bit & 1)
        wobble = smooth_noise(x / 12, y / 12, 3, TILE // 12) + smooth_noise(x / 2, y / 4, 5, TILE // 4) - 1
        return cover + wobble * raggedness > 0.47

    return Shape(contains)


def grass_edge(mask):
    area = covered_corners(mask, 0.17)
    tile = grass(mask).fill(EVERYWHERE - area, ".").fill(area.moved(0, 3) - area, SHADOW)
    tile.fill(area.moved(0, 1) - area, "f")
    tile.fill(area.rim(), "g")
    tile.fill(area - area.moved(0, 1), "l")
    return tile


def earth_edge(mask):
    """A bank above the water: its face shows on the side that looks at the camera."""
    area = covered_corners(mask, 0.06)
    bank = area | area.moved(0, 3) | area.moved(0, 6)
    tile = earth(mask).fill(EVERYWHERE - area, ".")
    tile.fill(bank.moved(0, 2) | bank.moved(2, 0) | bank.moved(-2, 0) | bank.moved(0, -1), "U")
    tile.fill(bank.moved(0, 1) & scatter(0.6, 1, (4, 2)), "c").fill(bank, "b").fill(bank.rim(), "d")
    tile.paste(earth(mask).fill(EVERYWHERE - area, "."))
    return tile.fill(area.rim(), "e")


def water_edge(mask):
    """The open water that the banks around the corners in `mask` leave: the surface over a wader's legs."""
    bank = earth_edge(15 - mask)
    surface = water(mask)
    surface.pixels[bank.painted()] = CLEAR
    return surface


def paved_edge(draw, raggedness=0.03):
    def edge(mask):
        area = covered_corners(mask, raggedness)
        picture = draw(0)
        picture.fill(EVERYWHERE - area, ".")
        picture.fill(area.moved(1, 2) - area, SHADOW)
        picture.darken(area.rim())
        return picture

    return edge


# From the lowest layer to the highest.
KINDS = {
    "water": (water, water_edge),
    "earth": (earth, earth_edge),
    "rock": (rock, paved_edge(rock, 0.14)),
    "cellar": (cellar_floor, paved_edge(cellar_floor)),
    "stone": (cobbles, paved_edge(cobbles)),
    "wood": (floorboards, paved_edge(floorboards)),
    "grass": (grass, grass_edge),
}


@sprite("ground")
def tiles():
    atlas = Canvas(TILE * (15 + VARIANTS), TILE * len(KINDS))
    for row, (kind, (draw, draw_edge)) in enumerate(KINDS.items()):
        for variant in range(VARIANTS):
            tile = draw(variant)
            atlas.paste(tile, (15 + variant) * TILE, row * TILE)
            yield f"ground_{kind}_{variant + 1}", tile
        for mask in EDGE_MASKS if draw_edge else ():
            tile = draw_edge(mask)
            atlas.paste(tile, mask * TILE, row * TILE)
            yield f"ground_{kind}_edge_{mask}", tile
    yield "ground_atlas", atlas


def soft_patch(colour, seed):
    def coverage(x, y):
        return 2.6 - 2.9 * np.hypot(x / 44 - 1, y / 28 - 1) - smooth_noise(x / 9, y / 6, seed)

    return Canvas(88, 56).fill(Shape(lambda x, y: noise(x, y / 2, seed) < coverage(x, y)), colour)


def puddle():
    canvas = ellipse(18, 10, 15, 7).roughened(2, 6)
    picture = Canvas(36, 20).fill(canvas, "u")
    picture.fill(canvas - canvas.moved(0, 2), "n")
    picture.fill(rect(12, 9, 6, 1), "c")
    return picture


def lily():
    canvas = Canvas(16, 12).flat(ellipse(8, 6, 6, 4.5) - line((8, 6), (14, 4), width=1.5), "gGlLL")
    return canvas.outline("n").paste(pixel_map(".w. wyw .R."), 4, 3)


def bones():
    canvas = Canvas(24, 14).flat(line((4, 9), (18, 4), width=2) | circle(4, 10, 2.2) | circle(19, 4, 2.2), BONE)
    return canvas.outline("K")


@sprite("ground")
def decals():
    for index in (1, 2):
        yield f"decal_leaves_{index}", strew(Canvas(56, 40), LEAVES + ("..ao .aor aor.", "oo.. roa. .rr."), 26, index)
        yield f"decal_pebbles_{index}", strew(Canvas(36, 24), (".43. 3322 .11.", "32 11", "3"), 6, index)
    yield "decal_grass_light", strew(soft_patch("l", 1), ("G.G .G.", "L.L L.L"), 14, 3)
    yield "decal_grass_dark", strew(soft_patch("g", 2), ("G.G G.G", ".G. G.G"), 18, 4)
    yield "decal_straw", strew(Canvas(44, 26), ("TT.. ..TT", "..tt tt..", "pTT", "T.. .T. ..t"), 60, 5)
    yield "decal_puddle", puddle()
    yield "decal_lily", lily()
    yield "decal_bones", bones()
    for name, width in (("small", 24), ("medium", 48), ("large", 96)):
        picture = Canvas(width, width // 2).fill(ellipse(width / 2, width / 4, width / 2, width / 5), SHADOW)
        yield f"shadow_{name}", picture


@sprite("ground")
def decal_rug():
    rug = Canvas(72, 48).fill(rect(0, 1, 72, 46) & scatter(0.7, 0, (72, 1)), "p")
    rug.fill(rect(3, 0, 66, 48), "m")
    rug.fill(rect(6, 3, 60, 42).rim(), "T")
    rug.fill(rect(10, 7, 52, 34), "r")
    rug.fill(rect(8, 5, 56, 38).rim() & dither(0.5), "a")
    rug.fill(rect(20, 10, 32, 28, 15), "m")
    rug.fill(rect(24, 14, 24, 20, 11).rim(), "T")
    rug.fill(ring(36, 24, 3), "a")
    return rug


@sprite("ground")
def decal_bridge():
    bridge = planks(Canvas(120, 56), rect(1, 3, 118, 48), PALE_WOOD, 8, upright=True)
    for top in (1, 47):
        bridge.flat(rect(1, top, 118, 5), WOOD, grain=0.6)
    return bridge.fill(rect(3, 52, 114, 2), "d").outline()


@sprite("ground")
def plots():
    bed = Canvas(48, 42).fill(rect(2, 2, 44, 38, 4).roughened(1.2, 4), "d")
    for top in range(4, 36, 9):
        bed.flat(rect(4, top, 40, 7, 2).roughened(1.2, 3), "ddbeE", grain=0.7)
    yield "garden_empty", bed
    mound = rect(3, 3, 28, 44, 6).roughened(1.2, 4)
    yield "grave_ground", moss(Canvas(34, 50).ball(mound, "dbeeE", grain=0.6), circle(8, 38, 5)).outline("d")
    pit = Canvas(34, 50).flat(mound, "ddbBB", grain=0.6)
    pit.fill(rect(8, 8, 18, 34, 1), "k")
    pit.fill(rect(8, 8, 18, 8, 1), "d")
    yield "grave_empty", pit.outline("d")
    slab = masonry(Canvas(34, 50), rect(1, 1, 32, 48, 2), STONE, (8, 8))
    slab.flat(rect(5, 4, 24, 40, 2), "12344", grain=0.55)
    yield "grave_slab", moss(slab.darken(rect(16, 10, 2, 24) | rect(11, 16, 12, 2)), circle(26, 40, 7)).outline()
