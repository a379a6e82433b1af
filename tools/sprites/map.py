"""The world map: the yard drawn from its ground map, the clouds over what the keeper has not seen, and the markers
laid over it."""

from pathlib import Path

import yaml

from pixelart import Canvas, arch, circle, ellipse, polygon, rect, ring, sprite
from pixelart.palette import GOLD, PALE_WOOD
from pixelart.shapes import noise

from .inline_icons import weekdays

SCENE = Path(__file__).resolve().parents[2] / "content" / "scenes" / "RuinedTemple.yaml"
CELL_WIDTH, CELL_HEIGHT = 8, 10  # a ground cell of 0.96 x 1.2 units, at 8.33 pixels a unit

# Each kind of ground in two shades, picked by noise so that the map reads as drawn by hand.
GROUND = {
    ".": "lL",
    ",": "tT",
    "^": "23",
    "#": "34",
    "_": "23",
    "=": "BT",
    "~": "uU",
    "*": "gG",
    ";": "Gl",
    " ": "pp",
}


def ground_map():
    """The rows of the yard's ground map, northern first."""

    def find(node):
        if isinstance(node, dict):
            if "SceneGroundMap" in node and "map" in node["SceneGroundMap"] and node.get("position", [0])[0] < -40:
                return node["SceneGroundMap"]["map"]
            for value in node.values():
                found = find(value)
                if found:
                    return found
        elif isinstance(node, list):
            for value in node:
                found = find(value)
                if found:
                    return found
        return None

    rows = find(yaml.safe_load(SCENE.read_text(encoding="utf-8"))).rstrip("\n").split("\n")
    width = max(len(row) for row in rows)
    return [row.ljust(width) for row in rows]


# Buildings drawn on the map where they stand in the yard, as (x, z) in world units.
WORLD_LEFT, WORLD_TOP, UNIT_WIDTH, UNIT_HEIGHT = -42.72, 26.4, CELL_WIDTH / 0.96, CELL_HEIGHT / 1.2
HUTS = [(-2.5, 11)]
CHAPELS = [(23, 11.5)]


def on_map(x, z):
    return (x - WORLD_LEFT) * UNIT_WIDTH, (WORLD_TOP - z) * UNIT_HEIGHT


def house(canvas, x, y, roof, walls):
    """A small house with its roof, inked round as the map's symbols are."""
    canvas.fill(rect(x - 9, y - 7, 18, 11) | polygon((x - 12, y - 4), (x, y - 15), (x + 12, y - 4)), "k")
    canvas.flat(rect(x - 8, y - 6, 16, 9), walls)
    canvas.flat(polygon((x - 10, y - 5), (x, y - 13), (x + 10, y - 5)), roof)
    canvas.fill(rect(x - 1.5, y - 1, 3, 4), "d")


def trees(canvas, left, top, seed):
    """A few crowns on a woods cell."""
    for index in range(2):
        x = left + 1 + noise(seed, index, 5) * (CELL_WIDTH - 3)
        y = top + 1 + noise(seed, index, 9) * (CELL_HEIGHT - 4)
        canvas.ball(circle(x + 1.5, y + 1.5, 2.2), "fggGl")


@sprite("ui/map")
def map_world():
    rows = ground_map()
    width, height = len(rows[0]) * CELL_WIDTH, len(rows) * CELL_HEIGHT
    canvas = Canvas(width, height, colour="p")
    for row, line in enumerate(rows):
        for column, kind in enumerate(line):
            left, top = column * CELL_WIDTH, row * CELL_HEIGHT
            shades = GROUND.get(kind, "pp")
            shade = shades[1] if noise(row, column, 3) > 0.8 else shades[0]
            canvas.fill(rect(left, top, CELL_WIDTH, CELL_HEIGHT), shade)
            if kind == "*":
                trees(canvas, left, top, row * 131 + column)
    for x, z in HUTS:
        house(canvas, *on_map(x, z), "mrRSS", "tTppw")
    for x, z in CHAPELS:
        cx, cy = on_map(x, z)
        house(canvas, cx, cy, "K1234", "234ww")
        canvas.fill(rect(cx - 0.5, cy - 19, 1.5, 6) | rect(cx - 2.5, cy - 17, 5.5, 1.5), "y")
    # The land runs to the picture's edge: the page pans it inside a frame of its own, so a rim drawn here would show
    # as a strip wherever the view reaches the edge.
    return canvas


def cloud(seed, width, height):
    canvas = Canvas(width, height)
    puffs = 7
    for index in range(puffs):
        x = width * (0.18 + 0.64 * index / (puffs - 1))
        y = height * (0.42 + 0.25 * noise(seed, index, 1))
        radius = height * (0.24 + 0.16 * noise(seed, index, 2))
        canvas.ball(circle(x, y, radius), "34www")
    canvas.ball(ellipse(width / 2, height * 0.62, width * 0.42, height * 0.26), "34www")
    return canvas.outline("3")


@sprite("ui/map")
def map_clouds():
    yield "map_cloud_1", cloud(1, 96, 54)
    yield "map_cloud_2", cloud(2, 120, 64)
    yield "map_cloud_3", cloud(3, 80, 48)


@sprite("ui/map")
def map_markers():
    lit = Canvas(14, 18).flat(arch(1, 1, 12, 16), "234ww")
    lit.fill(ring(7, 7, 2.6, 1.2) | rect(6.4, 9, 1.4, 5), "c")
    yield "map_milestone", lit.outline()
    dark = Canvas(14, 18).flat(arch(1, 1, 12, 16), "K1223")
    dark.fill(ring(7, 7, 2.6, 1.2) | rect(6.4, 9, 1.4, 5), "K")
    yield "map_milestone_off", dark.outline()
    frame = Canvas(22, 26).fill(ring(11, 13, 10, 1.5), "y")
    yield "map_milestone_selection", frame.outline()
    pin = Canvas(14, 18).ball(circle(7, 6, 5), "mrRSw")
    pin.fill(polygon((3, 8), (11, 8), (7, 16)), "r")
    pin.fill(circle(7, 6, 2), "w")
    yield "map_player", pin.outline()
    ring_frame = Canvas(24).fill(ring(12, 12, 10.5, 1.6), "y")
    yield "map_icon_selection", ring_frame.outline()


def disc(size, ramp):
    canvas = Canvas(size).ball(circle(size / 2, size / 2, size / 2 - 1.5), ramp)
    return canvas.fill(ring(size / 2, size / 2, size / 2 - 1.5, 1), ramp[0]).outline()


@sprite("ui/map")
def map_day_icons():
    for name, picture in weekdays():
        kind = name.removeprefix("day_")
        yield f"map_day_{kind}", disc(22, "Boayy").centre(picture)
        # Both sizes on one canvas, so that the icon swaps its picture without changing its size.
        yield f"map_day_{kind}_small", Canvas(22).centre(disc(16, "eEtTp").centre(picture))


@sprite("ui/map")
def map_fight_flags():
    for name, cloth in (("blue", "nuUcw"), ("red", "dmrRS"), ("grey", "K1234")):
        flag = Canvas(14, 18).flat(rect(2, 1, 1.6, 16), PALE_WOOD)
        flag.flat(polygon((3.6, 2), (12, 4.5), (3.6, 8)), cloth)
        yield f"map_fight_{name}", flag.outline()
