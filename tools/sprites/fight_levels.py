"""What a fighting level shows: the capture points with their pole, ring and the banners of both sides, the stakes
that mark its borders, the scenery of its stages, and the short pictures that close a fight in its result window."""

import math

from pixelart import Canvas, circle, ellipse, line, polygon, rect, ring, sprite
from pixelart.palette import BLUE, BONE, DARK_WOOD, GOLD, GREEN, IRON, NAVY, PALE_WOOD, RED, STONE, WOOD

BANNER_COLOURS = {"blue": BLUE, "red": RED}


def banner(ramp, wave=0):
    """A swallow-tailed banner hanging from a crossbar; `wave` shifts its folds."""
    canvas = Canvas(20, 24)
    canvas.flat(rect(1, 1, 18, 2), DARK_WOOD)
    folds = [round(math.sin((x + wave) * 0.9)) for x in range(16)]
    for x, fold in enumerate(folds):
        canvas.flat(rect(2 + x, 3 + fold, 1, 15), ramp)
    canvas.fill(polygon((2, 18), (10, 22), (18, 18), (18, 22), (2, 22)), ".")
    canvas.flat(polygon((2, 17), (10, 21), (18, 17), (18, 19), (10, 23), (2, 19)), ramp)
    canvas.fill(circle(10, 10, 3), GOLD[3])
    return canvas.outline()


def pole():
    canvas = Canvas(12, 60)
    canvas.column(rect(5, 2, 3, 50), WOOD, grain=0.4)
    canvas.fill(circle(6, 3, 2), GOLD[2])
    canvas.flat(polygon((1, 58), (2, 52), (10, 52), (11, 58)), STONE, grain=0.5)
    return canvas.outline()


def capture_ring(active):
    """Flat on the ground round the pole; the active one glows where the hold is falling."""
    canvas = Canvas(72, 44)
    canvas.fill(ellipse(36, 22, 34, 20) - ellipse(36, 22, 31, 17), STONE[2])
    canvas.fill(ellipse(36, 22, 31, 17) - ellipse(36, 22, 30, 16), STONE[1])
    if active:
        for step in range(12):
            angle = step * math.tau / 12
            canvas.fill(circle(36 + 32 * math.cos(angle), 22 + 18.5 * math.sin(angle), 1), GOLD[4])
    return canvas


def border_stakes():
    canvas = Canvas(48, 30)
    for index, x in enumerate(range(4, 46, 8)):
        height = 22 + (index % 2) * 4
        canvas.flat(polygon((x - 2, 28), (x - 2, 30 - height), (x, 27 - height), (x + 2, 30 - height), (x + 2, 28)),
                    DARK_WOOD, grain=0.5)
    canvas.flat(line((2, 14), (46, 12), width=2), PALE_WOOD)
    return canvas.outline()


def victory_standard():
    canvas = Canvas(30, 72)
    canvas.column(rect(13, 4, 3, 62), WOOD, grain=0.4)
    canvas.paste(banner(BLUE, 2), 5, 10)
    canvas.fill(polygon((12, 0), (14, -1), (16, 0), (14, 6)), GOLD[3])
    canvas.flat(polygon((6, 70), (9, 64), (20, 64), (23, 70)), STONE, grain=0.5)
    return canvas.outline()


def debris():
    """What is left on the field between fights: broken planks, bones and a dented helmet."""
    canvas = Canvas(44, 22)
    canvas.flat(polygon((2, 16), (20, 12), (21, 15), (3, 19)), WOOD, grain=0.6)
    canvas.flat(polygon((18, 18), (34, 8), (36, 10), (20, 20)), DARK_WOOD, grain=0.6)
    canvas.flat(line((26, 17), (38, 19), width=2), BONE)
    canvas.ball(circle(39, 18, 2), BONE)
    canvas.ball(ellipse(9, 10, 5, 4), IRON)
    return canvas.outline()


def enemy_camp():
    """The wild zombies' heap of rags and bones where their waves gather."""
    canvas = Canvas(40, 28)
    canvas.flat(polygon((2, 26), (12, 10), (22, 4), (32, 12), (38, 26)), GREEN[:3] + "ee", grain=0.8)
    for x, y in ((10, 20), (20, 14), (28, 21)):
        canvas.ball(circle(x, y, 2), BONE)
    canvas.flat(line((16, 8), (26, 2), width=1), BONE)
    return canvas.outline()


def alarm_bell():
    """The bell east of the yard that calls the keeper to the fight on the meadow."""
    canvas = Canvas(36, 60)
    canvas.column(rect(4, 8, 4, 50) | rect(28, 8, 4, 50), WOOD, grain=0.4)
    canvas.flat(polygon((1, 10), (18, 2), (35, 10), (35, 13), (1, 13)), DARK_WOOD, grain=0.4)
    canvas.flat(line((8, 16), (18, 16), (28, 16)), IRON)
    canvas.ball(polygon((12, 30), (13, 20), (18, 17), (23, 20), (24, 30), (26, 33), (10, 33)), GOLD, grain=0.3)
    canvas.ball(circle(18, 35, 2), IRON)
    canvas.flat(line((30, 24), (33, 46)), PALE_WOOD)
    canvas.flat(polygon((2, 58), (3, 54), (33, 54), (34, 58)), STONE, grain=0.5)
    return canvas.outline()


@sprite("world/fights")
def level_props():
    yield "fight_alarm_bell", alarm_bell()
    for colour, ramp in BANNER_COLOURS.items():
        yield f"fight_banner_{colour}", banner(ramp)
    yield "fight_capture_pole", pole()
    yield "fight_capture_ring", capture_ring(False)
    yield "fight_capture_ring_active", capture_ring(True)
    yield "fight_border_stakes", border_stakes()
    yield "fight_victory_standard", victory_standard()
    yield "fight_debris", debris()
    yield "fight_enemy_camp", enemy_camp()


ENDING_SIZE = (120, 72)
ENDING_FRAMES = 6


def sky_and_field(canvas, sky, field):
    width, height = ENDING_SIZE
    canvas.fill(rect(0, 0, width, height), sky)
    canvas.fill(rect(0, 48, width, height - 48), field)
    canvas.fill(ellipse(20, 50, 26, 5) | ellipse(95, 51, 30, 6), GREEN[2])


def win_frame(frame):
    """The keeper's banner rises over the field and flies."""
    canvas = Canvas(*ENDING_SIZE)
    sky_and_field(canvas, BLUE[2], GREEN[1])
    canvas.fill(circle(96, 16, 8), GOLD[3])
    rise = max(0, 3 - frame) * 8
    canvas.column(rect(58, 14 + rise, 3, 44), WOOD)
    canvas.paste(banner(BLUE, frame), 50, 18 + rise)
    for spark in range(frame):
        canvas.fill(circle(30 + spark * 14, 12 + (spark * 7) % 10, 1), GOLD[4])
    return canvas


def lose_frame(frame):
    """The enemies' ragged banner stands where the keeper's lies in the mud."""
    canvas = Canvas(*ENDING_SIZE)
    sky_and_field(canvas, STONE[1], GREEN[0])
    tilt = min(frame, 4) * 5
    canvas.fill(line((40, 56), (40 + tilt * 1.4, 56 - 40 + tilt), width=3), WOOD[1])
    canvas.column(rect(78, 12, 3, 46), DARK_WOOD)
    canvas.paste(banner(RED, frame), 70, 16)
    for drop in range(frame * 3):
        canvas.fill(rect((drop * 23) % 120, (drop * 17 + frame * 9) % 48, 1, 3), BLUE[2])
    return canvas


def dead_frame(frame):
    """A cross in the dusk with a crow that lands on it."""
    canvas = Canvas(*ENDING_SIZE)
    sky_and_field(canvas, NAVY[1], NAVY[0])
    canvas.fill(circle(24, 14, 6), STONE[3])
    canvas.flat(rect(57, 18, 5, 36) | rect(48, 26, 23, 5), DARK_WOOD)
    canvas.flat(ellipse(59, 56, 14, 3), STONE)
    crow_x = 100 - min(frame, 4) * 10
    crow_y = 6 + min(frame, 4) * 3
    wing = 3 if frame % 2 else -2
    canvas.fill(ellipse(crow_x, crow_y, 4, 2) | polygon((crow_x - 5, crow_y + wing), (crow_x, crow_y),
                                                        (crow_x + 5, crow_y + wing)), "k")
    return canvas


@sprite("ui/fight_endings/win")
def ending_win():
    for frame in range(ENDING_FRAMES):
        yield f"fight_ending_win_{frame:02d}", win_frame(frame)


@sprite("ui/fight_endings/lose")
def ending_lose():
    for frame in range(ENDING_FRAMES):
        yield f"fight_ending_lose_{frame:02d}", lose_frame(frame)


@sprite("ui/fight_endings/dead")
def ending_dead():
    for frame in range(ENDING_FRAMES):
        yield f"fight_ending_dead_{frame:02d}", dead_frame(frame)
