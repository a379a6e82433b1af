"""The keeper's barracks west of the yard: the places where squad racks go up, the racks themselves with their flags,
the mercenaries' tent, the desk where fights are planned, and the stands in which squad flags are planted."""

from pixelart import Canvas, circle, ellipse, line, polygon, rect, sprite
from pixelart.palette import BLUE, DARK_WOOD, GOLD, GREEN, IRON, PALE_WOOD, PAPER, RED, STONE, WOOD

from sprites.fight_levels import banner
from sprites.fights import barricade, watchtower
from sprites.symbols import blueprint, halved

# Each squad flies its own colour; the flag at a rack gives its copies on the field the same look.
SQUAD_COLOURS = {"blue": BLUE, "red": RED, "green": GREEN, "gold": GOLD}


def container_place():
    """Pegs and a cord on the ground, marking where a rack can be built."""
    canvas = Canvas(52, 16)
    for x in (3, 48):
        canvas.flat(polygon((x - 2, 15), (x - 1, 4), (x + 1, 4), (x + 2, 15)), DARK_WOOD, grain=0.4)
    canvas.flat(line((3, 7), (48, 7)), PAPER)
    return canvas.outline()


def container():
    """A rack of poles with a bench before it, on which the squad's zombies wait."""
    canvas = Canvas(56, 40)
    for x in (4, 27, 50):
        canvas.column(rect(x, 4, 3, 34), WOOD, grain=0.4)
    canvas.flat(rect(2, 8, 52, 3), DARK_WOOD)
    for x in (10, 18, 34, 42):
        canvas.flat(line((x, 11), (x, 20)), IRON)
        canvas.ball(circle(x, 21, 2), IRON)
    canvas.flat(rect(1, 28, 54, 4, 1), PALE_WOOD, grain=0.3)
    canvas.flat(rect(3, 32, 3, 6) | rect(50, 32, 3, 6), DARK_WOOD)
    return canvas.outline()


def mercenary_tent():
    canvas = Canvas(72, 52)
    canvas.flat(polygon((2, 50), (36, 4), (70, 50)), RED, grain=0.3)
    canvas.flat(polygon((24, 50), (36, 22), (48, 50)), DARK_WOOD)
    canvas.flat(line((36, 4), (36, 0), width=2), WOOD)
    canvas.flat(polygon((36, 0), (46, 3), (36, 6)), GOLD)
    canvas.flat(line((2, 50), (70, 50), width=2), DARK_WOOD)
    return canvas.outline()


def squad_flag(ramp):
    """A banner on a pole; carried, planted in a stand or waiting at its rack."""
    canvas = Canvas(24, 60)
    canvas.column(rect(3, 2, 3, 57), WOOD, grain=0.4)
    canvas.fill(circle(4, 2, 2), GOLD[3])
    canvas.paste(banner(ramp, 1), 3, 6)
    return canvas.outline()


def flag_stand():
    """A stone foot with an iron socket for a flag's pole."""
    canvas = Canvas(24, 16)
    canvas.flat(polygon((1, 15), (4, 8), (20, 8), (23, 15)), STONE, grain=0.5)
    canvas.flat(rect(9, 2, 6, 7), IRON)
    canvas.fill(ellipse(12, 2, 3, 1), "k")
    return canvas.outline()


def flag_stand_one_time():
    """Three sticks lashed together where a flag fell with what held it."""
    canvas = Canvas(24, 18)
    canvas.flat(line((3, 17), (15, 2), width=2) | line((21, 17), (9, 2), width=2), DARK_WOOD)
    canvas.flat(line((12, 17), (12, 3), width=2), WOOD)
    canvas.flat(rect(8, 6, 8, 2), PAPER)
    return canvas.outline()


def fight_build_desk():
    """A trestle table with the map of the field, on which fights are planned."""
    canvas = Canvas(48, 34)
    canvas.flat(line((6, 33), (14, 12), width=2) | line((42, 33), (34, 12), width=2), DARK_WOOD)
    canvas.flat(rect(2, 10, 44, 5, 1), WOOD, grain=0.4)
    canvas.flat(polygon((8, 10), (12, 2), (38, 2), (40, 10)), PAPER)
    canvas.flat(line((14, 7), (22, 5)) | line((24, 8), (34, 4)), RED)
    canvas.fill(circle(30, 6, 1), BLUE[2])
    return canvas.outline()


@sprite("world/fights")
def barracks():
    yield "barracks_container_place", container_place()
    yield "barracks_container", container()
    yield "barracks_mercenary_tent", mercenary_tent()
    for colour, ramp in SQUAD_COLOURS.items():
        yield f"squad_flag_{colour}", squad_flag(ramp)
    yield "flag_stand", flag_stand()
    yield "flag_stand_one_time", flag_stand_one_time()
    yield "fight_build_desk", fight_build_desk()


@sprite("items")
def barracks_items():
    yield "i_squad_flag", Canvas(32).centre(halved(squad_flag(BLUE)))
    yield "i_b_barricade", blueprint(halved(barricade()))
    yield "i_b_tower", blueprint(halved(halved(watchtower())))
    # The desks where fights are planned, in the barracks and on the field, as the info panel shows them.
    yield "i_b_fight_build_desk", blueprint(halved(fight_build_desk()))
    # The kept pieces that pay for a field's barricade and tower, at the size of an item's cell.
    yield "i_barricade_pre", Canvas(32).centre(halved(barricade()))
    yield "i_tower_pre", Canvas(32).centre(halved(halved(watchtower())))
