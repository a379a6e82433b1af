"""The title logo and the picture behind the main menu."""

import numpy as np

from pixelart import (
    EVERYWHERE,
    Canvas,
    Shape,
    circle,
    dither,
    ellipse,
    line,
    polygon,
    rect,
    scatter,
    sprite,
    star,
    union,
)
from pixelart.palette import RED
from pixelart.shapes import noise, smooth_noise

from . import buildings, nature, props
from .ground import LEAVES, strew

# Strokes of a broad pen, on a body 24 high that stands on y = 0.
_STROKES = {
    "H": (
        30,
        [((-3, -36), (2, -39), (2, -3), (-3, 0)), ((25, -40), (21, -37), (21, -3), (25, 0)), ((2, -18), (21, -21))],
    ),
    "o": (20, [((6, -24), (0, -19), (0, -5), (6, 0), (12, -5), (12, -19), (6, -24))]),
    "l": (11, [((4, -38), (0, -34), (0, -4), (4, 0))]),
    "w": (32, [((-2, -22), (0, -24), (0, -5), (5, 0), (11, -5), (11, -24)), ((11, -5), (16, 0), (22, -5), (22, -24))]),
    "m": (
        31,
        [
            ((-2, -24), (0, -22), (0, 0)),
            ((0, -19), (7, -24), (11, -20), (11, 0)),
            ((11, -19), (18, -24), (22, -20), (22, -3), (25, 0)),
        ],
    ),
    "e": (20, [((0, -10), (12, -16), (7, -24), (0, -19), (0, -5), (6, 0), (12, -4))]),
    "r": (18, [((-2, -24), (0, -22), (0, -3), (3, 0)), ((0, -18), (7, -24), (11, -21))]),
    "2": (0, [((0, -17), (6, -22), (12, -18), (12, -14), (0, -3), (0, -1), (13, -1))]),
}

# Each colour of the first string becomes the one below it after sunset.
DAY_COLOURS = "K1234pwdbBtTmrRoafgGlLnuUcvVsS"
DUSK_COLOURS = "knv2V3pkKdbBdmrrokffgGknuUKvBs"


def penned(text, left, baseline):
    strokes = []
    for letter in text:
        advance, paths = _STROKES[letter]
        strokes += [line(*path, width=2.2).moved(left, baseline) for path in paths]
        left += advance
    hairline = union(strokes)
    return hairline | hairline.moved(1, 0) | hairline.moved(2, -1) | hairline.moved(3, -1)


def gilded(width, height, shape, baseline):
    letters = Canvas(width, height).fill(shape, "y")
    letters.mark(dither(lambda x, y: (y - baseline + 17) / 6), "a")
    letters.mark(dither(lambda x, y: (y - baseline + 6) / 6), "o")
    face = letters.silhouette()
    letters.fill((face.moved(0, 2) | face.moved(1, 2)) - face, "m")
    letters.fill(face - face.moved(0, 1), "w")
    return letters.outline()


@sprite("ui")
def title_logo():
    logo = Canvas(236, 92)
    flourish = line((16, 68), (40, 65), (70, 69), (98, 67), width=2) | star(12, 68, 6, 2, 4)
    logo.flat(flourish.with_mirror(118), "bBtTp")
    for x, y in ((34, 60), (52, 71), (66, 63), (84, 71)):
        logo.ball(ellipse(x, y, 5, 2.6).turned(35 if y > 66 else -35, x, y).with_mirror(118), nature.CRIMSON)
    logo.flat(circle(118, 70, 19), "bBtTp").ball(circle(118, 70, 16), RED[:3] + "rr").outline()
    logo.paste(gilded(236, 92, penned("2", 110, 80), 82))
    return logo.paste(gilded(236, 92, penned("Hollowmere", 13, 46), 46))


def ridge(height, swing, length, seed):
    return Shape(
        lambda x, y: y
        > height
        - swing * smooth_noise(x / length, 0 * x, seed)
        - swing / 4 * smooth_noise(x * 4 / length, 0 * x, seed + 1)
    )


def fir_line(height, seed):
    def contains(x, y):
        tip = height - 16 * noise(x / 9, 0 * x, seed) - 22 * smooth_noise(x / 90, 0 * x, seed)
        return y > tip + np.abs(x % 9 - 4.5) * 3.2 + y // 2 % 2

    return Shape(contains)


# The picture that a 1280 x 720 screen shows, and the margin round it that larger screens see as well.
SCENE_WIDTH, SCENE_HEIGHT = 640, 360
MARGIN_X, MARGIN_Y = 160, 90


def evening_sky(canvas, left, top):
    width = canvas.width
    for band, colour in ((30, "v"), (105, "V"), (155, "s"), (190, "a")):
        canvas.fill(dither(lambda x, y, band=band + top: (y - band) / 34), colour)
    canvas.fill(scatter(0.0022, 4).moved(left, top) & rect(0, 0, width, top + 110), "p")
    canvas.fill(scatter(0.003, 5).moved(left, top) & rect(0, 0, width, top + 90), "U")
    moon = circle(548, 62, 24).moved(left, top)
    canvas.lighten(circle(548, 62, 36).moved(left, top) & dither(0.25)).fill(moon, "w")
    craters = circle(556, 56, 5) | circle(540, 70, 4) | circle(554, 73, 2.5) | (circle(548, 62, 24) - circle(545, 59, 25))
    canvas.fill(craters.moved(left, top), "p")
    clouds = ((90, 128, 90), (590, 92, 64), (410, 140, 60), (200, 150, 50), (-90, 104, 70), (720, 146, 56))
    for x, y, length in clouds:
        cloud = (ellipse(x, y, length, 4) | ellipse(x - 12, y - 5, length / 2, 5)).roughened(2, 11, x)
        cloud = cloud.moved(left, top)
        canvas.fill(cloud, "V" if y < 100 else "s")
        canvas.fill(cloud - cloud.moved(0, -2), "s" if y < 100 else "S")


def mere(canvas, left, top):
    width, shore = canvas.width, top + 244
    canvas.fill(ridge(222, 40, 110, 2).moved(left, top), "V")
    canvas.fill(ridge(232, 26, 70, 6).moved(left, top), "v")
    canvas.fill(fir_line(236, 3).moved(left, top), "n")
    reflection = canvas.cropped(0, shore - 116, width, 116).flipped().darken()
    for row in range(116):
        canvas.paste(reflection.cropped(0, row, width, 1), int(noise(row, 0, 1) * 7) - 3, shore + row)
    canvas.lighten(rect(0, shore, width, 116) & scatter(0.03, 2, (14, 1)).moved(left, top))
    canvas.fill(rect(0, shore, width, 1), "u")


def churchyard(width, height, left, top):
    land = Canvas(width, height)
    banks = ellipse(590, 345, 210, 72) | ellipse(40, 372, 220, 68) | ellipse(320, 380, 260, 40)
    # Beyond the middle picture the banks run on round the mere and down to the foot of the screen.
    banks |= ellipse(-120, 390, 170, 80) | ellipse(780, 380, 120, 90) | rect(-left, 392, width, top)
    banks = banks.roughened(3, 12).moved(left, top)
    land.fill(banks, "G").fill(banks - banks.moved(0, 3), "l").mark(scatter(0.04, 1, (1, 3)).moved(left, top), "l")
    land.mark(line((528, 312), (505, 336), (440, 366), (410, 450), width=26).roughened(3, 6).moved(left, top), "B")
    stones, trees, plants = dict(props.gravestones()), dict(nature.trees()), dict(nature.plants())
    scenery = (
        (trees["tree_fir"], 628, 296),
        (buildings.chapel(), 528, 314),
        (trees["tree_fir"], 14, 316),
        (trees["tree_oak_orange"], 70, 332),
        (stones["gravestone_cross"], 150, 336),
        (plants["reeds"], 214, 342),
        (stones["gravestone_round"], 116, 350),
        (stones["gravestone_wooden"], 184, 352),
        (plants["reeds"], 384, 338),
        (plants["reeds"], 372, 344),
        (props.lamp_post(True), 430, 338),
        (stones["gravestone_ringed"], 590, 350),
        (plants["pumpkin"], 556, 340),
        (nature.bush(nature.CRIMSON, 2), 20, 362),
        (plants["mushrooms"], 64, 350),
        # The margin that only larger screens show.
        (trees["tree_fir"], -96, 330),
        (trees["tree_oak_orange"], -40, 360),
        (stones["gravestone_broken"], -120, 392),
        (plants["reeds"], -20, 312),
        (trees["tree_fir"], 690, 318),
        (trees["tree_fir"], 760, 350),
        (stones["gravestone_round"], 660, 392),
        (plants["pumpkin"], 700, 410),
        (nature.bush(nature.CRIMSON, 2), 220, 420),
        (plants["mushrooms"], 300, 430),
        (stones["gravestone_wooden"], 520, 420),
        (nature.bush(nature.CRIMSON, 2), 600, 440),
    )
    for picture, x, y in scenery:
        land.stand(picture, x + left, y + top)
    return land.recoloured(DAY_COLOURS, DUSK_COLOURS)


@sprite("ui")
def menu_backdrop():
    """The middle is kept calm for the logo and the buttons."""
    width, height = SCENE_WIDTH + 2 * MARGIN_X, SCENE_HEIGHT + 2 * MARGIN_Y
    canvas = Canvas(width, height).fill(EVERYWHERE, "n")
    evening_sky(canvas, MARGIN_X, MARGIN_Y)
    mere(canvas, MARGIN_X, MARGIN_Y)
    canvas.paste(churchyard(width, height, MARGIN_X, MARGIN_Y))
    windows = circle(528, 216, 13) | polygon((451, 254), (456, 250), (461, 254), (461, 279), (451, 279)).with_mirror(
        528
    )
    lit = canvas.recoloured("nuvmrK", "ayoaya").fill(EVERYWHERE - windows.moved(MARGIN_X, MARGIN_Y), ".")
    lamp = rect(441, 285, 8, 8).moved(MARGIN_X, MARGIN_Y)
    canvas.paste(lit).fill(lamp, "a").fill(ellipse(445, 290, 2.5, 3.4).moved(MARGIN_X, MARGIN_Y), "w")
    return canvas.paste(strew(Canvas(200, 130), LEAVES, 9, 3), 90 + MARGIN_X, 200 + MARGIN_Y)
