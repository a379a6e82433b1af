"""The player, the villager, the zombie and the wisp.

A frame is named <skin>_<layer>_<animation>_<facing>[_<number>]. To add a character, give a Look to `skin_frames`.
"""

from dataclasses import replace

from pixelart import Canvas, circle, ellipse, figure, line, pixel_map, polygon, rect, sprite
from pixelart.figure import EYES_SHUT, Look, Pose
from pixelart.palette import GOLD, PALE_WOOD, STEEL, WOOD

SLOUCH_HAT = """
    ........................
    .........BBtBBb.........
    ........BtBBBBbb........
    .......BtBBBBBbbd.......
    .......BBBBBBBbbd.......
    .......rooorrrrmm.......
    ....BBtmrrrrrrmmmbbb....
    ..BttBBBBBBBBBBBBbbbbd..
    .BBBBBBBBBBBBBBbbbbbbbd.
    ..bbbbbbbbbbbbbbbddddd..
"""
# fmt: off
PLAYER_HAIR = {
    "down": SLOUCH_HAT + """
        ....mrorrmrorrrmrrmm....
        ....mrr.r...r....rmm....
        ....mr............mm....
        .....m............m.....
    """,
    "left": SLOUCH_HAT + """
        ....rorrmrorrrorrrmm....
        .....r..r..rrorrrrmm....
        ............rrrrrmmm....
        ............r..rrmmm....
        ...............rmmm.....
        ...............mmmm.....
    """,
    "up": SLOUCH_HAT + """
        ....mrrrrrrrrrrrmmmm....
        ....mrorrrorrrrrrmmm....
        ....mrorrrorrmrrrmmm....
        .....rrrmrrrrmrrmmm.....
        .....mrrmrrmrmrrmmm.....
        .....mmrmmrmmmmmmmm.....
        .......mm.mm.mmmm.......
    """,
}
PLAYER_BEARD = {
    "down": """
        r............m
        rr..rorrrr..mm
        rrrrr....rrrmm
        .rrorr..rrrmm.
        ..rrrrrrrrmm..
        ....mrrrmm....
    """,
    "left": """
        .......rr.....
        orrr..rrm.....
        ...rrrrrm.....
        ..rrorrm......
        rrrrrmm.......
        .rrmm.........
    """,
}

# The keeper bare-headed: the hat gone, his hair swept back.
BARE_HEAD = """
    ........................
    ........................
    ........................
    ........................
    ........................
    ..........mrrm..........
    ........mrorrrmm........
    ......mrorrrorrrmm......
    .....mrrorrrrrorrmm.....
    ....mrrrrorrrrrrrrmm....
"""
PLAYER_HAIR_BARE = {facing: BARE_HEAD + rows.split(SLOUCH_HAT, 1)[1] for facing, rows in PLAYER_HAIR.items()}
# A moustache in place of the full beard.
PLAYER_MOUSTACHE = {
    "down": """
        ..............
        ..............
        ..rrorr.rrom..
        ...rrr...rm...
    """,
    "left": """
        ..............
        ..............
        orrrr.........
        .rrm..........
    """,
}

KERCHIEF = """
    ........................
    ........................
    ........................
    ........................
    ..........4w44..........
    .........4w4433.........
    .......ayyyaaaaoo.......
    .....aayyaawaaaaaoo.....
    ....aayawaaaaaawaaoo....
    ....aaaaaaaaaaaaaooo....
"""
VILLAGER_HAIR = {
    "down": KERCHIEF + """
        ....a44ww443444443oo....
        ....44w4......44433o....
        ....44............33....
        ....4..............3....
    """,
    "left": KERCHIEF + """
        ....4ww444aaaawaaooo....
        .....44..444aaaaaooo....
        ...........444aaoooaa...
        ............4..4333oaa..
        ...............4333.oo..
        ................33......
    """,
    "up": KERCHIEF + """
        ....aaawaaaaaawaaooo....
        ....oaaaaaawaaaaoooo....
        ....4ooaaaaaaaoooo33....
        .....444ooayooo3333.....
        .....44444aooa33333.....
        .....3444aa33ao3333.....
        .......33o3333o33.......
    """,
}
# fmt: on

PLAYER = Look(coat="nuUUc", trousers="kK112", collar="Btayy", hair=PLAYER_HAIR, beard=PLAYER_BEARD)
ARMOURED_PLAYER = replace(PLAYER, coat=STEEL, collar="dmrRR")
# The keeper's second look: bare-headed with a moustache, and in an apron over his coat.
PLAYER_BARE = replace(PLAYER, hair=PLAYER_HAIR_BARE, beard=PLAYER_MOUSTACHE)
PLAYER_APRON = replace(PLAYER, apron="3ppww")
VILLAGER = Look(coat="KvVVR", trousers="kK112", collar="fgGll", apron="3ppww", hair=VILLAGER_HAIR)


def recoloured(hair, colours):
    """The same hair with some of its colours swapped, one character for another."""
    table = str.maketrans(colours)
    return {facing: rows.translate(table) for facing, rows in hair.items()}


# The villagers of the temple's neighbourhood, each in clothes of their own: the miller dusted with flour under a
# white cap, the weaver in a dress of her own green under a red kerchief, the market's keeper in a brown coat and a
# blue cap.
MILLER = Look(coat="23344", trousers="dbbBB", collar="BtTpp", apron="4pwww",
              hair=recoloured(VILLAGER_HAIR, {"a": "4", "y": "w", "o": "3"}))
WEAVER = Look(coat="fgGGl", trousers="kK112", collar="mroay", apron="BtTpp",
              hair=recoloured(VILLAGER_HAIR, {"a": "r", "y": "R", "o": "m"}))
MARKET_KEEPER = Look(coat="dbBBt", trousers="kK112", collar="mrRRS", apron="eEEtT",
                     hair=recoloured(VILLAGER_HAIR, {"a": "u", "y": "U", "o": "n"}))
# The town guard in steel over a red collar, under a steel cap, so that the hired guard never passes for a pedlar.
TOWN_GUARD = Look(coat=STEEL, trousers="kK112", collar="dmrRR",
                  hair=recoloured(VILLAGER_HAIR, {"a": "3", "y": "w", "o": "2", "4": "2", "3": "1"}))
ZOMBIE = Look(coat="dbeEE", trousers="knnuu", collar="kK122", skin="glLLp", eyes="km")
# The caretakers' and transporters' assistants go in a stained apron.
ZOMBIE_ASSISTANT = replace(ZOMBIE, coat="K1234", apron="eEEpw")
# The raging dead of the old road: bruised raw flesh, eyes that burn, rags gone black and blood-soaked trousers, so
# that they stand out among the green biters of a wave.
RAGING_DEAD = replace(ZOMBIE, coat="kK112", trousers="dmmrr", collar="dmrRS", skin="mrRRS", eyes="ky")


def stride(reach, lift_first, lift_second, crouch):
    hands = ((-reach, 8 - abs(reach) // 3, 2), (reach, 8 - abs(reach) // 3, 2))
    return Pose(hands, ((reach, lift_first), (-reach, lift_second)), crouch)


def both_hands(forward, down, outward, **rest):
    return Pose(((forward, down, outward),) * 2, ((-2, 0), (3, 0)), **rest)


OVERHEAD = ((0, -15, 4),) * 2
WALK = [
    stride(5, 0, 0, 1),
    stride(2, 0, 2, 0),
    stride(-2, 0, 3, -1),
    stride(-5, 0, 0, 1),
    stride(-2, 2, 0, 0),
    stride(2, 3, 0, -1),
]

STROLLING = {"static": [Pose()], "idle": [Pose(), Pose(crouch=1)], "walk": WALK}
WORKING = STROLLING | {
    "carry": [Pose(OVERHEAD)],
    "carry_walk": [replace(pose, hands=OVERHEAD) for pose in WALK],
    "swing": [
        Pose(((4, -2, 3), (5, 2, -3)), tool_angle=5),
        Pose(((-2, -8, 4), (4, 0, -4)), crouch=-1, lean=-1, tool_angle=-45),
        both_hands(8, 5, -5, crouch=2, lean=2, tool_angle=105),
        both_hands(7, 5, -5, crouch=1, lean=1, tool_angle=85),
    ],
    "dig": [
        both_hands(5, 0, -5, tool_angle=145),
        both_hands(6, 3, -5, crouch=2, lean=2, tool_angle=145),
        both_hands(4, 6, -5, crouch=2, lean=1, tool_angle=115),
        both_hands(6, 3, -4, lean=-1, tool_angle=82),
    ],
    "work": [Pose(((8, 3, -3), (5, 6, -2)), crouch=1, lean=1), Pose(((5, 6, -2), (9, 3, -3)), crouch=2, lean=2)],
    "climb": [Pose(((2, -11, 3), (2, -3, 3)), ((0, 0), (0, 4))), Pose(((2, -3, 3), (2, -11, 3)), ((0, 4), (0, 0)))],
}

HAFT = (rect(-1, -18, 2.2, 21), PALE_WOOD)
TOOLS = {
    "axe": (
        "swing",
        [HAFT, (polygon((3, -17), (-2, -17), (-7, -20), (-8, -14), (-6, -10), (-2, -13), (3, -13)), STEEL)],
    ),
    "pickaxe": ("swing", [HAFT, (polygon((0, -20), (-6, -18), (-11, -13), (0, -16)).with_mirror(0), STEEL)]),
    "hammer": ("swing", [(rect(-1, -13, 2.2, 16), PALE_WOOD), (rect(-5, -16, 10, 6), STEEL)]),
    "sword": (
        "swing",
        [
            (polygon((0, -23), (-2, -19), (-2, -3), (0, -3)).with_mirror(0), "234ww"),
            (rect(-1, -3, 2, 7), WOOD),
            (rect(-4, -4, 8, 2), GOLD),
        ],
    ),
    "shovel": ("dig", [(rect(-1, -12, 2.2, 17), PALE_WOOD), (ellipse(0, -12, 4, 8) & rect(-5, -21, 10, 10), STEEL)]),
    # A long thin rod with a cork grip; it is cast with a swing.
    "fishingrod": ("swing", [(rect(-0.6, -27, 1.4, 30), PALE_WOOD), (rect(-1.2, -1, 2.6, 5), WOOD)]),
}

LAYERS = {"bdy": figure.body, "hed": figure.head, "brd": figure.beard, "hrs": figure.hair, "arm": figure.arms}


def in_four_facings(prefix, suffix, draw):
    for facing in ("down", "up", "left"):
        picture = draw(facing)
        yield f"{prefix}_{facing}{suffix}", picture
    yield f"{prefix}_right{suffix}", picture.mirrored()


def animation_frames(prefix, poses, draw):
    for number, pose in enumerate(poses, start=1):
        suffix = f"_{number:02}" if len(poses) > 1 else ""
        yield from in_four_facings(prefix, suffix, lambda facing, pose=pose: draw(pose, facing))


def talking_frames(prefix, look, draw):
    """Frames 2 and 3 open the mouth; frame 4 blinks."""
    for number, opening in ((2, 1), (3, 2), (4, EYES_SHUT)):
        yield from in_four_facings(prefix, f"_{number:02}", lambda facing, o=opening: draw(look, Pose(), facing, o))


def skin_frames(skin, look, layers, animations, draws=LAYERS):
    """`draws` may give a layer a drawing of its own, taking (look, pose, facing) as those of `figure` do."""
    for layer in layers.split():
        draw = draws[layer]
        for animation, poses in animations.items():
            prefix = f"{skin}_{layer}_{animation}"
            yield from animation_frames(prefix, poses, lambda pose, facing, draw=draw: draw(look, pose, facing))
        if layer in ("hed", "brd"):
            yield from talking_frames(f"{skin}_{layer}_static", look, draw)


def standing(look, facing="down"):
    """All layers in one picture."""
    picture = Canvas(figure.SIZE)
    absent = {"brd": not look.beard, "hrs": not look.hair}
    for layer, draw in LAYERS.items():
        if not absent.get(layer):
            picture.paste(draw(look, Pose(), facing))
    return picture


@sprite("characters/player")
def player():
    yield from skin_frames(9003, PLAYER, "bdy hed arm", WORKING)
    yield from skin_frames(9002, PLAYER, "hrs brd", WORKING)
    yield from skin_frames(9019, ARMOURED_PLAYER, "bdy arm", WORKING)
    yield from skin_frames(9004, PLAYER_BARE, "hrs brd", WORKING)
    yield from skin_frames(9005, PLAYER_APRON, "bdy arm", WORKING)


@sprite("characters/tools")
def held_tools():
    for name, (animation, parts) in TOOLS.items():
        yield from animation_frames(
            f"held_{name}",
            WORKING[animation],
            lambda pose, facing, parts=parts: figure.held(PLAYER, pose, facing, parts),
        )


@sprite("characters/villager")
def villager():
    yield from skin_frames(2001, VILLAGER, "bdy hed hrs arm", STROLLING)
    for skin, look in ((2002, MILLER), (2003, WEAVER), (2004, MARKET_KEEPER), (2005, TOWN_GUARD)):
        yield from skin_frames(skin, look, "bdy hed hrs arm", STROLLING)


# The four skins of rot a raised head is drawn in, from the zombie's own lichen green to dark ivy. The gardener's and
# the miner's heads come in the same four, and each station picks the one that matches the head a zombie was raised
# with, so that a zombie at its post wears the skin of its portrait; the head's colour look-up adds pallor or bruise.
LICHEN, GRASS, IVY, MOSS = ZOMBIE.skin, "fgGlL", "kfgGl", "gGllL"

# The heads a raised zombie may roll, each in every pose the zombie takes; they differ in skin and eyes.
ZOMBIE_HEADS = {
    1050: ZOMBIE,
    1051: replace(ZOMBIE, skin=GRASS),
    1052: replace(ZOMBIE, skin=IVY, eyes="kr"),
    1053: replace(ZOMBIE, skin=GRASS, eyes="kr"),
    1054: replace(ZOMBIE, skin=IVY, eyes="ky"),
    1055: replace(ZOMBIE, skin=GRASS, eyes="kc"),
    1056: replace(ZOMBIE, skin=LICHEN, eyes="kk"),
    1057: replace(ZOMBIE, skin=GRASS, eyes="ku"),
    1058: replace(ZOMBIE, skin=MOSS, eyes="ky"),
    # The assistants' heads, which the miners wear too.
    1700: replace(ZOMBIE, skin=GRASS, eyes="kr"),
    1701: replace(ZOMBIE, skin=LICHEN, eyes="kk"),
    1702: replace(ZOMBIE, skin=IVY, eyes="kr"),
    1703: replace(ZOMBIE, skin=MOSS, eyes="ky"),
}
# The gardeners' heads under a straw hat.
GARDENER_HEADS = {
    1800: replace(ZOMBIE, skin=GRASS),
    1801: replace(ZOMBIE, skin=LICHEN),
    1802: replace(ZOMBIE, skin=IVY),
    1803: replace(ZOMBIE, skin=MOSS),
}
# Shown in place of others during the autumn feast: carved gourds with a light inside.
FEAST_HEADS = {
    1900: replace(ZOMBIE, skin="mroay", eyes="yy"),
    1901: replace(ZOMBIE, skin="droay", eyes="yw"),
    1902: replace(ZOMBIE, skin="mroaS", eyes="ya"),
    1903: replace(ZOMBIE, skin="fgoay", eyes="yy"),
}

# A wide straw hat with a red band, its brim low over the brow: 24 wide, its eighth row on the top of the skull.
# fmt: off
STRAW_HAT = {
    "down": """
        ........................
        ........................
        ........................
        .........tTTTTTt........
        ........tTTpTTTTt.......
        ........tTTTTTTTt.......
        ........mrrrrrrrm.......
        ..ttTTTTTTpTTTTTTTTTtt..
        .BttTTTTTTTTTTTTTTTTttB.
        ..BBttttttttttttttttBB..
    """,
    "left": """
        ........................
        ........................
        ........................
        ..........tTTTTTt.......
        .........tTpTTTTTt......
        .........tTTTTTTTt......
        .........mrrrrrrrm......
        ..tTTTTTTTTTTTTTTTTTTt..
        .BtTTTTTTTTTTTTTTTTTttB.
        ..BBBttttttttttttttBBB..
    """,
    "up": """
        ........................
        ........................
        ........................
        .........tTTTTTt........
        ........tTTTTTTTt.......
        ........tTTTTTTtt.......
        ........mrrrrrrrm.......
        ..ttTTTTTTTTTTTTTTTTtt..
        .BtTTTTTTTTTTTTTTTTTTtB.
        ..BBttttttttttttttttBB..
    """,
}
# fmt: on


def head_under_hat(look, pose, facing, opening=0):
    hat = Canvas(figure.SIZE).paste(pixel_map(STRAW_HAT[facing]), 20, figure.HEAD_TOP - 7).outline()
    return figure.head(look, pose, facing, opening).paste(Canvas(figure.SIZE).paste(hat, *figure.upper_offset(pose, facing)))


@sprite("characters/zombie")
def zombie():
    yield from skin_frames(1001, ZOMBIE, "bdy hed arm", WORKING)
    yield from skin_frames(1002, ZOMBIE_ASSISTANT, "bdy arm", WORKING)
    yield from skin_frames(1010, RAGING_DEAD, "bdy hed arm", WORKING)
    for head, look in (ZOMBIE_HEADS | FEAST_HEADS).items():
        yield from skin_frames(head, look, "hed", WORKING)
    for head, look in GARDENER_HEADS.items():
        yield from skin_frames(head, look, "hed", WORKING, draws={"hed": head_under_hat})
    amulet = pixel_map(".c. cwU .U.").padded().outline()
    yield "1001_stn_static_down", Canvas(figure.SIZE).paste(amulet, 29, 42)


@sprite("characters/wisp")
def wisp():
    for frame, sway in enumerate((0, 2, 3, 1, -2, -2)):
        bob = (0, 0, 1, 2, 2, 1)[frame]
        flame = circle(12, 19, 7) | polygon((6, 16), (10 - sway / 2, 9), (12 + sway, 3), (15 - sway / 2, 10), (18, 16))
        spirit = Canvas(24, 30).fill(flame, "c").fill(circle(11.5, 19, 5) | line((11, 16), (11, 11), width=3), "w")
        spirit.fill(rect(9, 18, 1, 3).with_mirror(12) | rect(11, 22, 2, 1), "n").outline("U")
        spirit.fill(rect(3 + frame % 2 * 16, 12 - frame * 2, 1, 1), "c")
        yield f"wisp_{frame + 1:02}", Canvas(24, 30).paste(spirit, 0, bob)


@sprite("characters/portraits")
def portraits():
    for name, look in (("hero", PLAYER), ("villager", VILLAGER), ("zombie", ZOMBIE)):
        yield f"portrait_icon_{name}", standing(look).cropped(16, 17, 32, 32)
    yield "portrait_icon_wisp", Canvas(32).centre(next(wisp())[1])


# A raised zombie on its back, as the keeper carries it on his shoulders or leaves it on the grass: its own rags, skin
# and eyes, head to the left, so that the body in his arms is plainly the worker he raised.
@sprite("items")
def lying_zombies():
    heads = {1001: ZOMBIE, **ZOMBIE_HEADS, **FEAST_HEADS}
    for head, look in heads.items():
        rags = ZOMBIE_ASSISTANT if 1700 <= head < 1800 else ZOMBIE
        figure_on_its_back = standing(replace(rags, skin=look.skin, eyes=look.eyes)).trimmed().turned(3)
        yield f"i_zombie_lying_{head}", figure_on_its_back
