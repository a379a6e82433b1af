"""Conveyor belts, their chests, splitter, workbench, pallet and power wheel."""

import math

from pixelart import Canvas, circle, ellipse, line, polygon, rect, ring, sprite
from pixelart.materials import planks
from pixelart.palette import CLEAR, COPPER, DARK_WOOD, GOLD, GREEN, IRON, ORANGE, PALE_WOOD, PAPER, RED, STEEL, STONE, WOOD

from .props import log_end
from .symbols import blueprint

# A belt piece is two build cells square on the ground: 32 pixels across, 24 deep as the tilted camera sees it.
CELL_W, CELL_H = 32, 24
# The way the belt runs at each rotation index: down, left, up, right.
HEADINGS = ((0, 1), (-1, 0), (0, -1), (1, 0))
VARIATIONS = ("single", "start", "centre", "end")


def belt(canvas, box, vertical):
    """Dark rubber between iron rails, with rollers across."""
    left, top, width, height = box
    canvas.flat(rect(left, top, width, height, 1), IRON)
    inner = rect(left + 2, top + 2, width - 4, height - 4) if not vertical else rect(left + 3, top + 1, width - 6, height - 2)
    canvas.flat(inner, STONE, grain=0.4)
    if vertical:
        for y in range(top + 3, top + height - 1, 4):
            canvas.fill(rect(left + 3, y, width - 6, 1), "K")
    else:
        for x in range(left + 3, left + width - 1, 4):
            canvas.fill(rect(x, top + 2, 1, height - 4), "K")
    return canvas


def chevron(canvas, x, y, heading, colour="a"):
    dx, dy = heading
    if dx:
        tip = (x + 2 * dx, y)
        canvas.fill(line((x - dx, y - 2), tip, (x - dx, y + 2)), colour)
    else:
        tip = (x, y + 2 * dy)
        canvas.fill(line((x - 2, y - dy), tip, (x + 2, y - dy)), colour)
    return canvas


def end_caps(variation):
    """Which ends of the piece are closed: (at the tail, at the head)."""
    return {"single": (True, True), "start": (True, False), "centre": (False, False), "end": (False, True)}[variation]


def cell(rotation, variation):
    heading = HEADINGS[rotation]
    vertical = heading[0] == 0
    canvas = Canvas(CELL_W, CELL_H)
    box = (6, 0, CELL_W - 12, CELL_H) if vertical else (0, 4, CELL_W, CELL_H - 8)
    belt(canvas, box, vertical)
    tail_closed, head_closed = end_caps(variation)
    for closed, sign in ((tail_closed, -1), (head_closed, 1)):
        if not closed:
            continue
        dx, dy = heading[0] * sign, heading[1] * sign
        if vertical:
            canvas.flat(rect(6, 0 if dy < 0 else CELL_H - 3, CELL_W - 12, 3), DARK_WOOD)
        else:
            canvas.flat(rect(0 if dx < 0 else CELL_W - 3, 4, 3, CELL_H - 8), DARK_WOOD)
    centre_x, centre_y = CELL_W // 2, CELL_H // 2
    for step in (-1, 1):
        chevron(canvas, centre_x + heading[0] * step * 6, centre_y + heading[1] * step * 5, heading)
    return canvas.outline()


@sprite("conveyors")
def conveyor_cells():
    for rotation in range(4):
        for variation in VARIATIONS:
            yield f"conveyor_cell_{variation}_{rotation}", cell(rotation, variation)
            underground = cell(rotation, variation).recoloured("a", "c")
            yield f"conveyor_cell_underground_{variation}_{rotation}", underground


def rollers(rotation, frame):
    """The rollers of a running belt alone, a pixel further along the heading at each of four frames."""
    heading = HEADINGS[rotation]
    vertical = heading[0] == 0
    canvas = Canvas(CELL_W, CELL_H)
    shift = frame * (heading[1] if vertical else heading[0])
    if vertical:
        for y in range(3 + shift % 4, CELL_H - 1, 4):
            canvas.fill(rect(9, y, CELL_W - 18, 1), "3")
    else:
        for x in range(3 + shift % 4, CELL_W - 1, 4):
            canvas.fill(rect(x, 6, 1, CELL_H - 12), "3")
    return canvas


@sprite("conveyors")
def conveyor_belt_rollers():
    """Laid over each belt piece and stepped with the belt's clock, so that a running line visibly moves."""
    for rotation in range(4):
        for frame in range(4):
            yield f"conveyor_belt_rollers_{rotation}_{frame:02d}", rollers(rotation, frame)


@sprite("conveyors")
def conveyor_splitters():
    """A round turntable on the belt that hands items left and right in turn."""
    for rotation in range(4):
        for variation in ("centre", "end", "centre_up_end", "centre_down_end", "centre_left_end", "centre_right_end"):
            canvas = cell(rotation, "centre")
            canvas.ball(circle(CELL_W / 2 - 0.5, CELL_H / 2 - 0.5, 8), COPPER)
            canvas.fill(ring(CELL_W / 2 - 0.5, CELL_H / 2 - 0.5, 5, 1), "m")
            chevron(canvas, CELL_W // 2 - 4, CELL_H // 2, (-1, 0), "y")
            chevron(canvas, CELL_W // 2 + 4, CELL_H // 2, (1, 0), "y")
            yield f"conveyor_splitter_{variation}_{rotation}", canvas.outline()


def station_cell(rotation):
    """The end of a line, with the red and gold plate where what it brings waits for the transporter."""
    canvas = cell(rotation, "end")
    dx, dy = HEADINGS[rotation]
    if dy:
        top = CELL_H - 9 if dy > 0 else 3
        canvas.flat(rect(8, top, CELL_W - 16, 6, 1), RED)
        canvas.flat(rect(11, top + 2, CELL_W - 22, 2), GOLD)
    else:
        left = CELL_W - 11 if dx > 0 else 3
        canvas.flat(rect(left, 6, 8, CELL_H - 12, 1), RED)
        canvas.flat(rect(left + 2, 9, 4, CELL_H - 18), GOLD)
    return canvas.outline()


@sprite("conveyors")
def conveyor_cell_station():
    for rotation in range(4):
        yield f"conveyor_cell_station_{rotation}", station_cell(rotation)


def storage(band):
    """A low chest, so that the belt that leads into it from behind still shows up to its lid."""
    canvas = planks(Canvas(36, 26), rect(2, 8, 32, 17), WOOD, 5)
    planks(canvas, rect(1, 1, 34, 9, 2), PALE_WOOD, 4).darken(rect(0, 8, 36, 2))
    canvas.flat(rect(4, 10, 28, 3), band)
    canvas.flat(rect(15, 12, 6, 5, 1), GOLD)
    return canvas.outline()


@sprite("conveyors")
def conveyor_chest():
    return storage(IRON)


@sprite("conveyors")
def conveyor_chest_out():
    return storage(COPPER)


@sprite("conveyors")
def conveyor_pallet():
    canvas = Canvas(36, 24)
    for top in (4, 11, 18):
        planks(canvas, rect(1, top, 34, 5, 1), PALE_WOOD, 3)
    for left in (3, 16, 29):
        canvas.flat(rect(left, 8, 4, 16), DARK_WOOD)
    return canvas.outline()


def pallet_log(top, left):
    """One log stacked on the belt's pallet, on a canvas as big as the pallet's so that it lies where it is drawn."""
    canvas = Canvas(36, 24)
    bark = rect(left, top, 28, 8, 3)
    canvas.flat(bark, WOOD, grain=0.6)
    log_end(canvas, left + 4, top + 4, 4.2)
    return canvas.outline()


@sprite("conveyors")
def conveyor_pallet_logs():
    # The first log lies at the front, the second behind it and the third on top of the two.
    for index, (top, left) in enumerate(((13, 4), (5, 4), (1, 6)), start=1):
        yield f"conveyor_pallet_log_{index}", pallet_log(top, left)


def low_pallet(canvas, top):
    """Two rows of boards on three runners, across the bottom of the canvas from `top`."""
    for left in (3, 16, 29):
        canvas.flat(rect(left, top + 3, 4, 5), DARK_WOOD)
    planks(canvas, rect(1, top, 34, 4, 1), PALE_WOOD, 3)
    return canvas


def vegetable_sacks(count):
    """The garden's sacks on a pallet, one for each of the store's outlets, carrot tops showing at their necks."""
    canvas = low_pallet(Canvas(36, 32), 24)
    for centre in {1: (18,), 2: (11, 25), 3: (7, 18, 29)}[count]:
        canvas.ball(ellipse(centre, 16, 6.5, 8.5), PAPER, grain=0.5)
        canvas.fill(rect(centre - 2, 7, 5, 2), "d")
        canvas.ball(circle(centre - 1, 5, 2), GREEN)
        canvas.ball(circle(centre + 2, 4, 1.5), ORANGE)
    return canvas.outline()


@sprite("conveyors")
def garden_bags_storage():
    for count in (1, 2, 3):
        yield f"garden_bags_storage_{count}", vegetable_sacks(count)


def barrels():
    """Two barrels of wine and beer on a pallet, hooped in iron."""
    canvas = low_pallet(Canvas(36, 32), 24)
    for centre in (10, 26):
        canvas.ball(rect(centre - 7, 4, 14, 21, 3), WOOD, grain=0.4)
        for hoop in (7, 20):
            canvas.fill(rect(centre - 7, hoop, 14, 1), "K")
        canvas.ball(ellipse(centre, 5, 5, 1.5), DARK_WOOD)
    return canvas.outline()


@sprite("conveyors")
def conveyor_wine_beer_pallet():
    return barrels()


def saw_bench_across():
    """The saw bench with its hopper on the left and its chute on the right."""
    canvas = planks(Canvas(48, 40), rect(4, 16, 40, 10, 1), PALE_WOOD, 6)
    for left in (6, 38):
        canvas.flat(rect(left, 26, 4, 13), DARK_WOOD)
    canvas.flat(polygon((0, 6), (12, 6), (10, 16), (2, 16)), WOOD)
    canvas.flat(polygon((36, 12), (48, 12), (46, 22), (38, 22)), IRON)
    canvas.ball(circle(24, 14, 7), STEEL)
    canvas.fill(ring(24, 14, 7, 1), "K")
    return canvas


def saw_bench_along(hopper_behind):
    """The saw bench seen end on: the hopper behind and the chute in front, or the other way round. Low and short, so
    that it stands in its own place on the line and leaves the belts before and behind it in view."""
    canvas = planks(Canvas(48, 30), rect(12, 8, 24, 12, 1), PALE_WOOD, 4)
    for left in (14, 30):
        canvas.flat(rect(left, 20, 4, 9), DARK_WOOD)
    canvas.ball(circle(24, 9, 6), STEEL)
    canvas.fill(ring(24, 9, 6, 1), "K")
    hopper = polygon((17, 0), (31, 0), (29, 5), (19, 5))
    chute = polygon((18, 20), (30, 20), (32, 27), (16, 27))
    canvas.flat(hopper if hopper_behind else chute, WOOD)
    canvas.flat(chute if hopper_behind else hopper, IRON)
    return canvas


@sprite("conveyors")
def conveyor_workbench():
    """A saw bench with a hopper on the side the belt comes in and a chute on the side it leaves, at each turn."""
    yield "conveyor_workbench", saw_bench_across().outline()
    yield "conveyor_workbench_1", saw_bench_along(hopper_behind=True).outline()
    yield "conveyor_workbench_2", saw_bench_across().mirrored().outline()
    yield "conveyor_workbench_3", saw_bench_along(hopper_behind=False).outline()


@sprite("conveyors")
def conveyor_power_source():
    """A treadwheel that zombies keep turning; its spokes drive the belts of the zone. Standing still, and in the four
    steps of its turn while it drives them: eight spokes come round to the same picture every eighth of a turn."""
    yield "conveyor_power_source", treadwheel(0)
    for frame in range(1, 5):
        yield f"conveyor_power_source_0{frame}", treadwheel((frame - 1) * 45 / 4)
    yield "conveyor_power_source_front", treadwheel_front()


def treadwheel_rim_and_stand():
    canvas = Canvas(56, 56)
    canvas.flat(rect(6, 44, 44, 10, 1), DARK_WOOD)
    canvas.fill(ring(28, 28, 22, 3), "d")
    canvas.flat(ring(28, 28, 21, 2), WOOD)
    return canvas


def treadwheel_front():
    """The lower rim and the stand, in the wheel's own place: drawn before the walkers, who tread on the spokes behind
    it, so that they are seen inside the wheel from the knees up."""
    canvas = treadwheel_rim_and_stand().outline()
    canvas.pixels[:FRONT_RIM_TOP, :] = CLEAR
    return canvas


FRONT_RIM_TOP = 42


def treadwheel(turned_degrees):
    canvas = treadwheel_rim_and_stand()
    for spoke in range(8):
        angle = math.radians(spoke * 45 + turned_degrees)
        end = (28 + 20 * math.sin(angle), 28 - 20 * math.cos(angle))
        canvas.flat(line((28, 28), end, width=2), PALE_WOOD)
    canvas.ball(circle(28, 28, 4), IRON)
    return canvas.outline()


@sprite("conveyors")
def conveyor_transporter_station():
    canvas = planks(Canvas(40, 36), rect(2, 14, 36, 20, 1), WOOD, 5)
    canvas.flat(rect(4, 2, 32, 12, 1), PALE_WOOD)
    canvas.flat(rect(10, 5, 20, 5), RED)
    return canvas.outline()


@sprite("symbols")
def conveyor_blueprints():
    """The belt desk's entries: each piece on a blueprint sheet."""
    splitter = cell(0, "centre")
    splitter.ball(circle(CELL_W / 2 - 0.5, CELL_H / 2 - 0.5, 8), COPPER)
    splitter.fill(ring(CELL_W / 2 - 0.5, CELL_H / 2 - 0.5, 5, 1), "m")
    yield "i_b_conveyor_cell", blueprint(cell(0, "single").outline())
    yield "i_b_conveyor_cell_underground", blueprint(cell(0, "single").recoloured("a", "c").outline())
    yield "i_b_conveyor_splitter", blueprint(splitter.outline())
    yield "i_b_conveyor_chest", blueprint(storage(IRON))
    yield "i_b_conveyor_chest_out", blueprint(storage(COPPER))
    yield "i_b_conveyor_workbench", blueprint(saw_bench_across().cropped(2, 2, 44, 38).outline())
    for count in (1, 2, 3):
        yield f"i_b_garden_bags_storage_{count}", blueprint(vegetable_sacks(count))
    yield "i_b_conveyor_wine_beer_pallet", blueprint(barrels())
    yield "i_b_conveyor_cell_station", blueprint(station_cell(0))
