"""The things of fishing: the bait and the bare hook, the bob, the fish seen under the water and the sign to pull."""

from pixelart import Canvas, circle, ellipse, line, polygon, rect, sprite
from pixelart.palette import BLUE, GOLD, IRON, PALE_WOOD, RED

FLESH = "mrRSS"


def icon():
    return Canvas(32)


def finished(canvas):
    return icon().centre(canvas.outline().trimmed())


def worm():
    canvas = icon()
    for x, y in ((8, 20), (12, 16), (16, 18), (20, 14), (24, 12)):
        canvas.ball(circle(x, y, 3.2), FLESH)
    canvas.darken(line((10, 18), (11, 19)))
    return finished(canvas)


def hook():
    canvas = icon().flat(rect(15, 4, 2, 18), IRON)
    canvas.flat(polygon((15, 21), (17, 21), (17, 26), (10, 26), (10, 21), (12, 21), (12, 24), (15, 24)), IRON)
    canvas.flat(polygon((9, 19), (11, 21), (10, 22)), IRON)
    canvas.flat(circle(16, 4, 2.2), IRON)
    return finished(canvas)


def carp():
    canvas = icon().flat(polygon((21, 16), (30, 8), (28, 16), (30, 24)) | polygon((9, 10), (17, 4), (19, 12)), "oaayy")
    canvas.ball(ellipse(13, 16, 12, 8), GOLD)
    canvas.fill(rect(5, 14, 2, 2), "k")
    canvas.darken(line((10, 11), (11, 16), (10, 21)))
    return finished(canvas)


@sprite("items")
def fishing_items():
    yield "i_worm", worm()
    yield "i_no_bait", hook()
    yield "i_carp", carp()


def fish_shadow(length, height, flick=0):
    """A dark shape seen through the water, head to the left; `flick` swings the tail up (-1) or down (1)."""
    middle = length + 4
    canvas = Canvas(int(middle * 2))
    swing = flick * height * 0.8
    tail = polygon(
        (middle + length * 0.5, middle),
        (middle + length, middle - height + swing),
        (middle + length, middle + height + swing),
    )
    canvas.fill(ellipse(middle, middle, length * 0.7, height) | tail, "n")
    return canvas.trimmed()


@sprite("world/fishing")
def fishing_world():
    bob = Canvas(12)
    bob.ball(circle(6, 7, 3.5), RED)
    bob.fill(rect(2, 7, 8, 3), "w")
    bob.flat(rect(5.5, 1, 1.2, 3), PALE_WOOD)
    yield "fishing_bob", bob.outline().trimmed()
    yield "fishing_fish_small", fish_shadow(9, 3)
    yield "fishing_fish_big", fish_shadow(15, 5)
    # The swimming frames: the tail swings to one side, back to the middle and to the other.
    for frame, flick in enumerate((-1, 0, 1, 0)):
        yield f"fishing_fish_small_{frame + 1:02}", fish_shadow(9, 3, flick)
        yield f"fishing_fish_big_{frame + 1:02}", fish_shadow(15, 5, flick)
    sign = Canvas(16)
    sign.ball(circle(8, 8, 7), GOLD)
    sign.fill(rect(7, 3, 2, 7), "k")
    sign.fill(rect(7, 11, 2, 2), "k")
    yield "fishing_sign", sign.outline().trimmed()
