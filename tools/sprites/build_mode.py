"""Building mode: the cells under a preview, the build desk and the icons of the desk's tabs."""

from pixelart import Canvas, dither, rect, sprite
from pixelart.palette import DARK_WOOD, PAPER

from . import props, symbols

CELL_WIDTH, CELL_DEPTH = 16, 12

# Which sides of a cell get a border, in the order of the cell shapes the game indexes them by: central, the four
# edges, the four outer corners, then the four inner corners, which mark only the corner pixel that the notch leaves.
CELL_SHAPES = (
    ("central", ""),
    ("edge_left", "l"),
    ("edge_right", "r"),
    ("edge_top", "t"),
    ("edge_bottom", "b"),
    ("corner_top_left", "tl"),
    ("corner_top_right", "tr"),
    ("corner_bottom_left", "bl"),
    ("corner_bottom_right", "br"),
    ("corner_inside_top_left", "TL"),
    ("corner_inside_top_right", "TR"),
    ("corner_inside_bottom_left", "BL"),
    ("corner_inside_bottom_right", "BR"),
)


def build_cell(sides):
    """White so that the game can tint it; the inside is a screen that lets the ground show through."""
    cell = Canvas(CELL_WIDTH, CELL_DEPTH)
    cell.fill(rect(0, 0, CELL_WIDTH, CELL_DEPTH) & dither(0.5), "w")
    borders = {
        "l": rect(0, 0, 1, CELL_DEPTH),
        "r": rect(CELL_WIDTH - 1, 0, 1, CELL_DEPTH),
        "t": rect(0, 0, CELL_WIDTH, 1),
        "b": rect(0, CELL_DEPTH - 1, CELL_WIDTH, 1),
        "TL": rect(0, 0, 1, 1),
        "TR": rect(CELL_WIDTH - 1, 0, 1, 1),
        "BL": rect(0, CELL_DEPTH - 1, 1, 1),
        "BR": rect(CELL_WIDTH - 1, CELL_DEPTH - 1, 1, 1),
    }
    for key in ("TL", "TR", "BL", "BR"):
        if key in sides:
            cell.fill(borders[key], "w")
    for side in sides:
        if side in "lrtb":
            cell.fill(borders[side], "w")
    return cell


@sprite("world/building")
def build_cells():
    for index, (name, sides) in enumerate(CELL_SHAPES):
        yield f"build_cell_{index:02d}_{name}", build_cell(sides)


def build_desk():
    desk = props.table(56, 40, 9)
    sheet = Canvas(30, 14).flat(rect(0, 0, 30, 14, 1), "knuUc")
    sheet.fill(rect(3, 3, 24, 1) | rect(3, 7, 18, 1) | rect(3, 10, 10, 1), "w")
    desk.paste(sheet, 8, 4)
    desk.flat(rect(42, 6, 4, 10, 1), DARK_WOOD)
    desk.flat(rect(40, 2, 8, 5, 1), PAPER)
    return desk.outline()


@sprite("world/props")
def build_desks():
    yield "build_desk", build_desk()


@sprite("symbols")
def build_desk_tabs():
    hammer = symbols.item_icons()["i_hammer"]
    yield "tab_building_default_active", Canvas(24).centre(hammer)
    yield "tab_building_default_inactive", Canvas(24).centre(hammer.greyed())
    yield "i_b_build_desk", symbols.blueprint(symbols.halved(build_desk()))
