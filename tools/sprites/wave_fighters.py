"""The wild side's fighters that are no plain biters: the door carrier, the legless crawler and the spitter.

Each comes in every frame of a zombie's skin, so that the fight's animator finds all it plays for the biters.
"""

from dataclasses import replace
from functools import partial

from pixelart import Canvas, ellipse, figure, rect, sprite
from pixelart.figure import HEAD_TOP, MIDDLE, SIZE, Pose
from pixelart.palette import DARK_WOOD, IRON

from .buildings import door
from .characters import LAYERS, WORKING, ZOMBIE, skin_frames

# A grey, long-drowned corpse in a navy smock, so that the brown door it holds stands out against it.
DOOR_CARRIER = replace(ZOMBIE, coat="knuuU", trousers="kK112", collar="K1223", skin="23ppw", eyes="kr")
# Bruised purple flesh in grey rags; what is left of it drags itself along on its hands.
LEGLESS = replace(ZOMBIE, coat="kK122", trousers="kK122", collar="dbeEE", skin="KvVRS", eyes="ky")
# Pallid and blue-lipped, with a throat swollen with bile, in a plum smock.
SPITTER = replace(ZOMBIE, coat="kvvVV", trousers="knnuu", collar="fgGlL", skin="uUccw", eyes="km")
BILE = "fgGlL"

# A door torn from its hinges: as tall as the zombie from its chin to its shins, a third wider than its shoulders.
DOOR_WIDTH, DOOR_HEIGHT = 20, 24
DOOR_TOP = 36
SIDE_WIDTH = 8


def _door_leaf():
    return door(DOOR_WIDTH, DOOR_HEIGHT, DARK_WOOD)


def _door_turned_aside():
    """The door seen from the zombie's side: its face narrowed by the turn, its iron-shod edge towards the zombie."""
    leaf = door(SIDE_WIDTH, DOOR_HEIGHT, DARK_WOOD)
    edge = rect(SIDE_WIDTH - 1, 2, 2, DOOR_HEIGHT - 3)
    return Canvas(SIDE_WIDTH + 2, DOOR_HEIGHT).paste(leaf).flat(edge, IRON).outline()


def _held_door(pose, facing):
    """The door where the zombie holds it before itself, rising and sinking with its shoulders."""
    right, down = figure.upper_offset(pose, facing)
    canvas = Canvas(SIZE)
    if facing == "left":
        return canvas.paste(_door_turned_aside(), MIDDLE - 14 + right, DOOR_TOP + down)
    return canvas.paste(_door_leaf(), MIDDLE - DOOR_WIDTH // 2, DOOR_TOP + down)


def _claws_on_the_door(look, pose, facing):
    """The fingers that hook over the door's top edge, one pair on each side."""
    down = pose.crouch
    grips = rect(MIDDLE - 9, DOOR_TOP + down, 3, 2) | rect(MIDDLE + 6, DOOR_TOP + down, 3, 2)
    if facing == "left":
        grips = rect(MIDDLE - 8 - pose.lean, DOOR_TOP + down, 3, 2)
    return Canvas(SIZE).flat(grips, look.skin).outline()


def door_carrier_arms(look, pose, facing):
    """The arms with the door they carry. Walking away, the zombie hides the door but for its edges and top."""
    arms = figure.arms(look, pose, facing)
    held = _held_door(pose, facing)
    if facing == "up":
        behind = figure.body(look, pose, facing).silhouette() | figure.head(look, pose, facing).silhouette()
        return held.fill(behind, ".").paste(arms)
    return arms.paste(held).paste(_claws_on_the_door(look, pose, facing))


# Without its legs the torso rests on the ground where a biter's hips would be; its hands reach down to pull it along.
LEGLESS_DROP = figure.FOOT - 56


def _crawling(pose):
    """Both hands on the ground, splayed wide; a stride of the legs becomes a pull of the arms."""
    hands = tuple((forward * 2, 13, max(outward, 4)) for forward, down, outward in pose.hands)
    reaching = all(down < 0 for _, down, _ in pose.hands)
    return replace(pose, hands=pose.hands if reaching else hands, crouch=pose.crouch + LEGLESS_DROP)


def _legless(draw):
    return lambda look, pose, facing, *rest: draw(look, _crawling(pose), facing, *rest)


def spitter_head(look, pose, facing, opening=0):
    """A head with a bile sac swelling under the jaw and bile drooling from the mouth."""
    head = figure.head(look, pose, facing, opening)
    if facing == "up":
        return head
    right, down = figure.upper_offset(pose, facing)
    centre = MIDDLE if facing == "down" else MIDDLE - 5
    mouth = 31 if facing == "down" else 25
    sac = Canvas(SIZE).ball(ellipse(centre + right, HEAD_TOP + 14 + down, 4, 2.5), BILE).outline()
    drool = Canvas(SIZE).flat(rect(mouth + right, HEAD_TOP + 12 + down, 2, 3), BILE[2:])
    return sac.paste(head).paste(drool)


LEGLESS_DRAWS = {layer: _legless(draw) for layer, draw in LAYERS.items()}
LEGLESS_DRAWS["bdy"] = _legless(partial(figure.body, legs=False))


@sprite("characters/zombie")
def wave_fighters():
    yield from skin_frames(1011, DOOR_CARRIER, "bdy hed arm", WORKING, LAYERS | {"arm": door_carrier_arms})
    yield from skin_frames(1012, LEGLESS, "bdy hed arm", WORKING, LEGLESS_DRAWS)
    yield from skin_frames(1013, SPITTER, "bdy hed arm", WORKING, LAYERS | {"hed": spitter_head})
