"""The alchemist's corner of the yard: the alchemy table with its burner, the survey table and the panic reduction
machine; and the pictures of the alchemy window, which live in a folder of their own."""

from pixelart import Canvas, circle, ellipse, line, polygon, rect, ring, sprite, star
from pixelart.palette import BLUE, GOLD, GREEN, IRON, PAPER, PURPLE, RED, STEEL, WOOD

from .props import fire, table

GLASS = "nuUcw"
MIST = "uUccw"


def flask(canvas, x, foot, radius, liquid):
    """A round flask standing on `foot`, its neck up, filled with the liquid's ramp."""
    neck = rect(x - radius // 3, foot - radius * 2 - radius // 2, 2 * (radius // 3) + 1, radius)
    canvas.flat(neck, GLASS)
    body = circle(x, foot - radius, radius)
    canvas.ball(body, GLASS)
    canvas.ball(body & rect(x - radius, foot - radius + 1, 2 * radius + 1, radius), liquid)
    canvas.fill(rect(x - radius // 2, foot - radius - radius // 2, 1, 2), "w")
    return canvas


def alchemy_table():
    canvas = table(64, 44, 12)
    flask(canvas, 14, 12, 5, GREEN)
    flask(canvas, 27, 13, 4, RED)
    canvas.flat(rect(38, 2, 10, 11, 1), IRON)
    canvas.flat(rect(40, 0, 6, 3), STEEL)
    canvas.flat(rect(50, 6, 9, 6, 1), PAPER)
    canvas.fill(rect(52, 8, 5, 1), "3")
    return canvas.outline()


def alchemy_burner():
    canvas = Canvas(24, 34)
    canvas.flat(rect(4, 18, 16, 14, 2), IRON)
    canvas.flat(rect(6, 22, 12, 6, 1), "kkKKd")
    fire(canvas, 12, 27, 7)
    canvas.flat(rect(2, 14, 20, 4, 1), STEEL)
    return canvas.outline()


def survey_table():
    canvas = table(60, 42, 12)
    canvas.flat(rect(8, 6, 22, 12, 1), PAPER)
    for row in (9, 12, 15):
        canvas.fill(rect(11, row, 16, 1), "3")
    canvas.flat(ring(44, 9, 5, 2), GOLD)
    canvas.fill(circle(44, 9, 3), "c")
    canvas.flat(line((48, 13), (53, 19), width=2), WOOD)
    return canvas.outline()


def pr_machine():
    canvas = Canvas(44, 58)
    canvas.flat(rect(4, 14, 36, 40, 3), WOOD, grain=0.4)
    canvas.flat(rect(9, 19, 26, 20, 2), "kKvVR")
    for radius in (8, 5, 2):
        canvas.fill(ring(22, 29, radius), "V" if radius % 2 else "c")
    canvas.flat(rect(10, 43, 8, 6, 1), IRON)
    canvas.flat(rect(26, 43, 8, 6, 1), IRON)
    canvas.flat(line((22, 14), (15, 2), width=1), STEEL)
    canvas.flat(line((22, 14), (30, 3), width=1), STEEL)
    return canvas.outline()


def folio_stand():
    canvas = Canvas(28, 44)
    canvas.flat(rect(12, 16, 4, 24), WOOD)
    canvas.flat(rect(6, 38, 16, 4, 1), WOOD)
    canvas.flat(polygon((2, 10), (26, 10), (24, 18), (4, 18)), WOOD)
    canvas.flat(rect(4, 6, 10, 6, 1), PAPER)
    canvas.flat(rect(14, 6, 10, 6, 1), PAPER)
    canvas.fill(rect(14, 6, 1, 6), "3")
    canvas.fill(rect(6, 8, 6, 1) | rect(16, 8, 6, 1), "3")
    return canvas.outline()


def cargo_lift():
    """The lift's frame of beams with its winch; the crane's boom and hook are drawn apart, since they swing."""
    canvas = Canvas(48, 64)
    canvas.flat(rect(4, 8, 5, 54), WOOD)
    canvas.flat(rect(39, 8, 5, 54), WOOD)
    canvas.flat(rect(2, 4, 44, 6, 1), WOOD)
    canvas.flat(line((8, 50), (40, 20), width=2), WOOD)
    canvas.flat(circle(24, 52, 5), IRON)
    canvas.fill(circle(24, 52, 2), "3")
    canvas.flat(rect(10, 56, 28, 6, 1), WOOD)
    return canvas.outline()


def crane_hook(swing, crate):
    canvas = Canvas(48, 64)
    x = 24 + swing
    canvas.fill(line((24, 8), (x, 30 if crate else 38)), "2")
    if crate:
        canvas.flat(rect(x - 6, 30, 13, 10, 1), WOOD)
        canvas.fill(rect(x - 6, 34, 13, 1), "b")
    else:
        canvas.flat(ring(x, 40, 2), STEEL)
    return canvas.outline()


def lever(is_pulled=False):
    """The lift's lever, at rest leaning away; pulled, leaning the other way."""
    knob_x = 5 if is_pulled else 15
    canvas = Canvas(20, 32)
    canvas.flat(rect(4, 24, 12, 6, 1), IRON)
    canvas.flat(line((10, 26), (knob_x, 6), width=2), WOOD)
    canvas.flat(circle(knob_x, 5, 3), RED)
    return canvas.outline()


@sprite("world/props")
def alchemy_corner():
    yield "alchemy_table", alchemy_table()
    yield "alchemy_burner", alchemy_burner()
    yield "survey_table", survey_table()
    yield "pr_machine", pr_machine()
    yield "folio_stand", folio_stand()
    yield "cargo_lift", cargo_lift()
    yield "lift_lever", lever()
    yield "lift_lever_pulled", lever(is_pulled=True)
    yield "cargo_crane_idle", crane_hook(0, False)
    for frame, swing in enumerate((-2, 0, 2, 0), start=1):
        yield f"cargo_crane_0{frame}", crane_hook(swing, True)


def flask_picture(width, height):
    """The big glass in which the window shows the rune sums; the pips sit in three columns over its belly."""
    canvas = Canvas(width, height)
    radius = width // 2 - 2
    foot = height - 2
    canvas.flat(rect(width // 2 - 6, 2, 13, height - 2 * radius - 4), GLASS)
    canvas.flat(rect(width // 2 - 8, 1, 17, 4, 1), WOOD)
    canvas.ball(circle(width // 2, foot - radius, radius), MIST)
    canvas.fill(ellipse(width // 2 - radius // 2, foot - radius - radius // 2, 2, 4), "w")
    return canvas.outline()


def pip(ramp):
    return Canvas(8).ball(circle(3.5, 3.5, 3.5), ramp).outline()


def decor(width):
    canvas = Canvas(width, 9)
    canvas.flat(rect(0, 3, width, 3, 1), GOLD)
    for x in range(4, width - 4, 12):
        canvas.flat(circle(x, 4, 3), "mroay")
    return canvas.outline()


@sprite("alchemy_window")
def alchemy_window():
    yield "aw_flask_small", flask_picture(60, 76)
    yield "aw_flask_big", flask_picture(76, 92)
    yield "aw_pip_red", pip(RED)
    yield "aw_pip_green", pip(GREEN)
    yield "aw_pip_blue", pip(BLUE)
    yield "aw_pip_empty", Canvas(8).fill(ring(3.5, 3.5, 3), "1").outline()
    yield "aw_decor", decor(120)
    yield "aw_plus", Canvas(12).flat(rect(5, 1, 3, 11) | rect(1, 5, 11, 3), GOLD).outline()


def hypno_news(level_ramp):
    """What the machine runs on while it works: the faith it was given, in a ring of the level's colour, so that the
    load cell shows its load and not the machine itself."""
    canvas = Canvas(32)
    canvas.fill(ring(16, 16, 14), level_ramp[3])
    canvas.flat(star(16, 16, 10, 3.5, 4).turned(45, 16, 16), GOLD)
    canvas.ball(star(16, 16, 13, 4, 4), "ayyww")
    return canvas.outline()


@sprite("items")
def panic_machine_pictures():
    yield "i_reduce_panic_1_hypno_news", hypno_news(PURPLE)
    yield "i_reduce_panic_2_hypno_news", hypno_news(GOLD)


@sprite("symbols")
def alchemy_blueprints():
    from .props import well
    from .symbols import blueprint, halved

    yield "i_b_alchemy_table", blueprint(halved(alchemy_table()))
    yield "i_b_survey_table", blueprint(halved(survey_table()))
    yield "i_b_pr_machine", blueprint(halved(pr_machine()))
    yield "i_b_well", blueprint(halved(well()))
    yield "i_b_cargo_lift", blueprint(halved(cargo_lift()))
