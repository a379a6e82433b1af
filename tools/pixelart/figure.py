"""A jointed figure, drawn layer by layer. A Look says who it is and a Pose what it is doing."""

from dataclasses import dataclass

from .canvas import Canvas, pixel_map
from .palette import SKIN
from .shapes import ellipse, line, polygon, rect

SIZE = 64
MIDDLE = 32
HEAD_TOP = 26
SHOULDER = 42
HIP = 53
FOOT = 63

EYES_SHUT = -1  # in place of a mouth opening
_EYE_COLUMNS = {"down": ((28, 27, 26), (35, 35, 36)), "left": ((27, 28, 27),)}  # of the eye, its lid and the cheek


@dataclass(frozen=True)
class Look:
    coat: str
    trousers: str
    collar: str
    skin: str = SKIN
    apron: str = ""  # with an apron the coat is a dress
    eyes: str = "kk"  # the upper pixel and the lower one
    hair: dict = None  # facing: pixel map, 24 wide, whose eighth row is the top of the head
    beard: dict = None


@dataclass(frozen=True)
class Pose:
    """Hands are (forward, down, outward) from the shoulder; feet are (forward, lift)."""

    hands: tuple = ((0, 8, 2), (0, 8, 2))
    feet: tuple = ((0, 0), (0, 0))
    crouch: int = 0
    lean: int = 0
    tool_angle: int = 0  # degrees forward from straight up


def upper_offset(pose, facing):
    """How far the head, the torso and the arms shift from where they stand upright: (right, down)."""
    return (-pose.lean, pose.crouch) if facing == "left" else (0, pose.crouch)


def _legs(canvas, look, pose, facing):
    for side, (forward, lift) in zip((1, -1), pose.feet):
        if facing == "left":
            x, sole = MIDDLE - forward + side, FOOT - lift
            canvas.flat(line((MIDDLE - 1, HIP), (x - 1, sole - 4), width=4.4), look.trousers)
            canvas.flat(rect(x - 3, sole - 4, 5, 4) | rect(x - 5, sole - 2, 4, 2), "kdbBB")
        else:
            left, sole = MIDDLE - 2 + side * 3, FOOT - lift - (forward < 0)
            canvas.column(rect(left, HIP, 4, sole - HIP - 2), look.trousers)
            canvas.flat(rect(left, sole - 4, 4, 4) | rect(left + side, sole - 2, 4, 2), "kdbBB")


def _torso(look, facing):
    half = 5 if facing == "left" else 6
    hem, flare = (60, 3) if look.apron else (56, 1.5)
    outline = polygon((33, 39), (34 - half, 39), (32 - half, 41), (32 - half, 49), (32 - half - flare, hem), (33, hem))
    canvas = Canvas(SIZE).column(outline.with_mirror(MIDDLE), look.coat).darken(rect(0, hem - 1, SIZE, 1))
    canvas.mark(rect(0, 49, SIZE, 2), look.apron[2] if look.apron else "d")
    if look.apron and facing != "up":
        canvas.flat(rect(28, 44, 8, 14, 1) if facing == "down" else rect(25, 49, 4, 9), look.apron)
    elif facing == "down":
        canvas.darken(rect(32, 42, 1, 14)).fill(rect(31, 49, 3, 2), "y").fill(rect(30, 46, 1, 1), "T")
    tail = {"down": rect(34, 42, 3, 5), "up": rect(28, 42, 3, 6), "left": rect(36, 41, 3, 5)}[facing]
    return canvas.flat(rect(MIDDLE - half, 39, half * 2, 4, 1) | tail, look.collar)


def body(look, pose, facing, legs=True):
    canvas = Canvas(SIZE)
    if legs:
        _legs(canvas, look, pose, facing)
    right, down = upper_offset(pose, facing)
    torso = _torso(look, facing).fill(rect(0, FOOT - 1 - down, SIZE, 9), ".")
    return canvas.paste(torso, right // 2, down).outline()


def _mouth(opening, facing):
    left, width = 31 if facing == "down" else 25, 2
    if opening <= 0:
        return rect(left, HEAD_TOP + 11, width, 1)
    return rect(left - (opening > 1), HEAD_TOP + 11, width + 2 * (opening > 1), 2)


def head(look, pose, facing, opening=0):
    skull = rect(25, HEAD_TOP, 14, 14, 2)
    nose_or_ears = rect(24, HEAD_TOP + 8, 1, 2) if facing == "left" else rect(24, HEAD_TOP + 7, 16, 3)
    canvas = Canvas(SIZE).fill(skull | nose_or_ears, look.skin[2]).mark(skull - skull.moved(-1, -1), look.skin[1])
    if facing != "up":
        for eye, lid, cheek in _EYE_COLUMNS[facing]:
            if opening == EYES_SHUT:
                canvas.fill(rect(lid, HEAD_TOP + 8, 2, 1), "k")
            else:
                canvas.paste(pixel_map(" ".join(look.eyes)), eye, HEAD_TOP + 7)
            canvas.fill(rect(cheek, HEAD_TOP + 9, 2, 1), look.skin[1])
        canvas.fill(_mouth(opening, facing), "m" if opening > 0 else look.skin[0])
    return Canvas(SIZE).paste(canvas.outline(), *upper_offset(pose, facing))


def hair(look, pose, facing):
    locks = Canvas(SIZE).paste(pixel_map(look.hair[facing]), 20, HEAD_TOP - 7)
    bare_face = rect(25, HEAD_TOP, 14, 14) - locks.silhouette()
    shaded_brow = bare_face & locks.silhouette().moved(0, 1)
    locks.outline().fill(bare_face, ".").fill(shaded_brow & rect(0, 0, SIZE, HEAD_TOP + 7), look.skin[1])
    return Canvas(SIZE).paste(locks, *upper_offset(pose, facing))


def beard(look, pose, facing, opening=0):
    whiskers = Canvas(SIZE)
    if facing in look.beard:
        whiskers.paste(pixel_map(look.beard[facing]), 25, HEAD_TOP + 9).fill(_mouth(opening, facing), ".")
    return Canvas(SIZE).paste(whiskers, *upper_offset(pose, facing))


def _joints(pose, facing, index):
    """Where the shoulder and the hand of the first or second arm are."""
    forward, down, outward = pose.hands[index]
    right, sunk = upper_offset(pose, facing)
    if facing == "left":
        x, y = MIDDLE + right - index * 2, SHOULDER + sunk
        return (x, y + 1), (x - forward + (down < -8) * 4, y + down)
    side = (1, -1)[index] * (1 if facing == "up" else -1)
    x, y = MIDDLE - 0.5 + side * 6.5, SHOULDER + sunk
    return (x, y), (x + side * outward, y + down + forward * (0.3 if facing == "down" else -0.4))


def _behind_figure(canvas, look, pose, facing):
    return canvas.fill(body(look, pose, facing).silhouette() | head(look, pose, facing).silhouette(), ".")


def arms(look, pose, facing):
    canvas = Canvas(SIZE)
    for index in (1, 0):
        shoulder, hand = _joints(pose, facing, index)
        arm = Canvas(SIZE).flat(line(shoulder, hand, width=3.4), look.coat)
        arm.ball(ellipse(hand[0] + 0.5, hand[1] + 1, 2, 2), look.skin[1] * 2 + look.skin[2] * 3).outline()
        forward, down, _ = pose.hands[index]
        is_far_arm = facing == "left" and index == 1
        hidden = is_far_arm or (facing == "up" and forward >= 4 and down >= 0)
        canvas.paste(_behind_figure(arm, look, pose, facing) if hidden else arm)
    return canvas


def held(look, pose, facing, parts):
    """`parts` are (shape, ramp) pairs of a tool that points up from a grip at the origin, its edge to the left."""
    _, (x, y) = _joints(pose, facing, 0)
    angle = -pose.tool_angle
    if facing == "down":
        angle = 180 - (180 - pose.tool_angle) // 3 if pose.tool_angle > 80 else pose.tool_angle // 2
        y -= 6 * (pose.tool_angle > 80)
    elif facing == "up":
        angle = (75 - pose.tool_angle) // 4
        y -= 12 * (80 < pose.tool_angle < 110)
    canvas = Canvas(SIZE)
    for shape, ramp in parts:
        canvas.flat(shape.turned(angle).moved(x + 0.5, y + 1) & rect(1, 1, SIZE - 2, SIZE - 2), ramp)
    canvas.outline()
    return _behind_figure(canvas, look, pose, facing) if facing == "up" and pose.tool_angle > 0 else canvas
