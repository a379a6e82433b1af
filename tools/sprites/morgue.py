"""The stations of the morgue: the autopsy and embalming tables, the crematorium and the resurrection table; and the
post where the raised caretakers wait for work."""

from pixelart import Canvas, circle, ellipse, line, polygon, rect, ring, scatter, sprite, union
from pixelart.materials import planks
from pixelart.palette import (
    BONE,
    DARK_WOOD,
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

from .props import BRICK, LINEN, fire, table


def body_on(canvas, left, top, length):
    return canvas.paste(shrouded_body(length), left - 1, top - 1)


def autopsy_table(has_body=False):
    slab = table(68, 40, 12)
    slab.flat(rect(4, 4, 60, 10, 2), PALE_STONE)
    slab.flat(rect(50, 16, 10, 3), STEEL)
    slab.flat(line((52, 17), (58, 22), width=1), IRON)
    if has_body:
        body_on(slab, 8, 3, 40)
    return slab.mark(rect(6, 12, 56, 1), "2").outline()


def embalming_table(has_body=False):
    slab = table(68, 40, 12)
    slab.flat(rect(4, 4, 60, 10, 2), STONE)
    for x in (52, 58):
        slab.flat(rect(x, 0, 4, 8, 1), GREEN)
        slab.fill(rect(x + 1, 1, 2, 1), "w")
    if has_body:
        body_on(slab, 8, 3, 40)
    return slab.mark(rect(6, 12, 56, 1), "2").outline()


def crematorium(is_lit):
    canvas = Canvas(56, 60).flat(rect(4, 8, 48, 50, 3), BRICK, grain=0.5)
    canvas.flat(rect(20, 0, 16, 12, 1), BRICK)
    canvas.flat(rect(14, 30, 28, 20, 6), IRON)
    canvas.flat(rect(17, 34, 22, 14, 5), "kkkkd")
    if is_lit:
        fire(canvas, 28, 47, 10)
    return canvas.mark(rect(4, 28, 48, 1) & scatter(0.5, 3, (3, 1)), "d").outline()


def resurrection_table(lying=None, is_prepared=False):
    """The slab with its candles and sigil; the sigil glows while a prepared body waits on it. What lies there is
    drawn by `lying` at the slab's head end."""
    slab = table(72, 44, 12)
    slab.flat(rect(4, 4, 64, 10, 2), STONE)
    slab.flat(polygon((30, 20), (42, 20), (36, 30)), PURPLE)
    slab.fill(ring(36, 24, 3), "y" if is_prepared else "4")
    for x in (10, 62):
        slab.flat(rect(x - 1, 0, 3, 6, 1), PAPER)
        slab.fill(rect(x, 0, 1, 1), "y")
    if lying:
        slab.paste(lying(44), 13, 2)
    return slab.mark(rect(6, 12, 60, 1), "2").outline()


def risen_zombie(length=22):
    """The raised worker awake on the slab: the sheet thrown back to his knees, green skin, eyes alight and one hand
    up, head to the left like the shrouded body."""
    body = Canvas(length + 2, 10)
    body.flat(rect(length * 0.55, 3, length * 0.45 - 1, 6, 3), LINEN)
    body.flat(rect(6, 3, length * 0.5, 6, 2), "glLLp")
    body.mark(rect(6, 3, length * 0.5, 1), "L")
    body.flat(rect(15, 0, 2, 4), "glLLp")
    body.ball(circle(4.5, 5, 3.5), "fgGlL")
    body.fill(rect(3, 4, 1, 1), "y")
    body.fill(rect(5, 4, 1, 1), "y")
    return body.outline()


@sprite("world/props")
def morgue():
    yield "autopsy_table", autopsy_table()
    yield "autopsy_table_body", autopsy_table(has_body=True)
    yield "embalming_table", embalming_table()
    yield "embalming_table_body", embalming_table(has_body=True)
    yield "crematorium", crematorium(False)
    yield "crematorium_lit", crematorium(True)
    yield "resurrection_table", resurrection_table()
    yield "resurrection_table_body", resurrection_table(shrouded_body)
    yield "resurrection_table_prepared", resurrection_table(shrouded_body, is_prepared=True)
    yield "resurrection_table_risen", resurrection_table(risen_zombie)
    yield "zombie_supplier_station", caretakers_post()
    yield "morgue_pallet_body", body_on_pallet()


def body_on_pallet():
    """A delivered body laid along the morgue pallet's boards, head to the left as on the tables. Like the palette's
    loads it is drawn on a canvas twice the pallet's height, whose lower half is the pallet."""
    return body_on(Canvas(40, 32), 3, 17, 34)


def caretakers_post():
    """A signpost with a hand painted on its board, and an empty basket at its foot for what is carried."""
    canvas = Canvas(44, 56)
    canvas.flat(rect(20, 10, 5, 44, 1), DARK_WOOD, grain=0.5)
    canvas = planks(canvas, rect(6, 4, 32, 16, 1), PALE_WOOD, 4)
    canvas.flat(rect(16, 8, 12, 8, 2), GREEN)
    for x in (17, 20, 23, 26):
        canvas.fill(rect(x, 6, 2, 3), "g")
    canvas.flat(ellipse(12, 46, 9, 6) & rect(3, 42, 18, 10), WOOD)
    canvas.darken(union(rect(x, 42, 1, 10) for x in (7, 11, 15)))
    canvas.flat(ellipse(12, 42, 9, 3), DARK_WOOD)
    return canvas.outline()


def collar(ramp, studs):
    """A thick ring of leather or metal, open at the front, with a tag hanging from it."""
    from .items import finished, icon

    picture = icon().ball(ring(16, 14, 11, 4) - rect(14, 22, 4, 4), ramp)
    for x, y in ((6, 12), (16, 4), (26, 12)):
        picture.fill(circle(x, y, 1.2), studs)
    return finished(picture.flat(circle(16, 27, 3), PALE_STONE))


def embalming_fluid():
    from .items import potion

    return potion("GgGLl")


def ashes():
    from .items import finished, icon

    picture = icon().ball(ellipse(16, 22, 11, 6), "k2344")
    return finished(picture.mark(ellipse(16, 20, 8, 3) & scatter(0.4, 2, (1, 1)), "4"))


def embalming_herbs():
    """A sprig of herbs tied with a linen band."""
    from .items import herb

    return herb().flat(rect(12, 18, 8, 3), LINEN)


def zombie_tonic():
    from .items import potion

    return potion(PURPLE)


def tombstone_icon():
    """A small wooden cross on its mound, as it is carried to the grave."""
    from .items import finished, icon

    picture = icon().ball(ellipse(16, 27, 11, 4), DARK_WOOD)
    picture.flat(rect(13, 3, 6, 25), WOOD, 0.6)
    return finished(picture.flat(rect(6, 9, 20, 5), WOOD, 0.6))


def grave_fence_icon():
    """Three pickets joined by two rails."""
    from .items import finished, icon

    picture = icon()
    for x in (5, 14, 23):
        picture.flat(polygon((x, 8), (x + 2, 5), (x + 4, 8), (x + 4, 28), (x, 28)), PALE_WOOD, 0.6)
    return finished(picture.flat(rect(3, 12, 26, 3) | rect(3, 21, 26, 3), WOOD))


@sprite("items")
def morgue_items():
    yield "i_collar_copper", collar(RED, "y")
    yield "i_collar_iron", collar(IRON, "w")
    yield "i_embalming_fluid", embalming_fluid()
    yield "i_ashes", ashes()
    yield "i_embalming_herbs", embalming_herbs()
    yield "i_zombie_tonic", zombie_tonic()
    yield "i_tombstone_wood", tombstone_icon()
    yield "i_grave_fence", grave_fence_icon()


def shrouded_body(length=22):
    """A body sewn into its sheet, head to the left. Inked round and corded like the body in the pockets, so that the
    pale sheet stands off the pale slab it lies on."""
    body = Canvas(length + 2, 9)
    body.flat(rect(5, 1, length - 4, 7, 3), LINEN)
    for cord in (length * 0.45, length * 0.75):
        body.mark(rect(cord, 1, 1, 7), "B")
    body.ball(circle(4.5, 4.5, 3.5), "2344w")
    return body.outline()


def scalpel():
    canvas = Canvas(14, 5)
    canvas.flat(rect(1, 1, 7, 2), DARK_WOOD)
    canvas.flat(polygon((8, 1), (13, 2), (8, 3)), STEEL)
    return canvas.fill(rect(12, 2, 1, 1), "r").outline()


def embalming_jar(ramp):
    canvas = Canvas(8, 12)
    canvas.flat(rect(1, 3, 6, 8, 2), ramp)
    canvas.flat(rect(2, 1, 4, 3), DARK_WOOD)
    return canvas.fill(rect(2, 5, 1, 4), "w").outline()


@sprite("symbols")
def morgue_blueprints():
    """The tables' pictures in their windows: a body laid out beside the knife, and the embalmer's jars."""
    from .symbols import blueprint, halved

    autopsy = halved(autopsy_table())
    autopsy.paste(shrouded_body(), 4, 0)
    autopsy.paste(scalpel(), 18, 10)
    yield "i_b_autopsy_table", blueprint(autopsy)
    embalming = halved(embalming_table())
    embalming.paste(embalming_jar(GREEN), 20, 0)
    embalming.paste(embalming_jar(PURPLE), 13, 2)
    yield "i_b_embalming_table", blueprint(embalming)
