"""Icons that stand inside text: 12 pixels high, outline included."""

from pixelart import Canvas, circle, ellipse, line, pixel_map, polygon, rect, ring, sprite, star, union
from pixelart.lettering import lettering
from pixelart.palette import BLUE, COPPER, GOLD, GREEN, ORANGE, PAPER, PURPLE, RED, STEEL, WOOD

BRIGHT_GREEN = "gGlLw"
TECH_RAMPS = {"red": RED, "green": BRIGHT_GREEN, "blue": BLUE}

HEART = (circle(3.7, 4.3, 2.7).with_mirror(6)) | polygon((1, 5), (11, 5), (6, 11))
BOLT = polygon((5, 1), (10, 1), (7, 5), (10, 5), (3, 11.5), (5, 7), (2, 7))
DROP = circle(6, 7.5, 3.6) | polygon((6, 0.5), (9, 6), (3, 6))
SHIELD = polygon((2, 1), (10, 1), (10, 7), (6, 11.5), (2, 7))
GEAR = (circle(6, 6, 3.8) | union(rect(5, 1, 2, 10).turned(turn, 6, 6) for turn in (0, 45, 90, 135))) - circle(
    6, 6, 1.5
)
LEAF = circle(8.5, 8.5, 7.5) & circle(3.5, 3.5, 7.5) & rect(1, 1, 10, 10)
CROSS = rect(5, 1, 2, 10) | rect(2, 3, 8, 2)

SKULL = ".wwwwww. wwwwwwwp wwwwwwpp wkkwwkkp wkkwpkkp pwwkkpp3 .pwppp3. .w3w3p3."
HAND = "...S.S... .S.S.S.S. .S.S.S.S. .SSSSSSS. .SSSSSSs. SSSSSSSs. SSSSSSss. .SSSSss.. ..ssss..."
SPIRAL = ".VVVVVV.. VRv...VV. Vv.RVV.VV V.Rv.VV.V V.V.R.V.V V.Vv..V.V Vv.VVV.vV .Vv...... ..VVVVv.."


def drawn(rows):
    return Canvas(12).centre(pixel_map(rows)).outline()


def flat(shape, ramp):
    return Canvas(12).flat(shape, ramp).outline()


def orb(ramp):
    return Canvas(12).ball(circle(6, 6, 4.6), ramp).fill(rect(4, 3, 1, 2), "w").outline()


def crossed_out(icon):
    return icon.copy().paste(Canvas(12).fill(line((2, 9), (9, 2), width=2), "R").outline())


def face(ramp):
    return orb(ramp).paste(pixel_map("k..k k..k .... k..k .kk."), 4, 4)


def padlock(ramp):
    lock = Canvas(12).flat(ring(6, 4.5, 3.4, 1.5), STEEL).flat(rect(2, 5, 8, 6), ramp)
    return lock.fill(rect(5, 7, 2, 2), "k").outline()


def flame():
    tongues = circle(6, 7.5, 3.7) | polygon((6, 0.5), (9.5, 7), (3, 7)) | polygon((2, 3), (5, 6), (2.4, 8))
    picture = Canvas(12).fill(tongues, "o")
    picture.fill(ellipse(6, 8, 2.4, 3), "a")
    picture.fill(ellipse(6, 9, 1.2, 2), "w")
    return picture.outline()


def flask(liquid):
    glass = Canvas(12).flat(rect(4, 1, 4, 2) | polygon((5, 2), (7, 2), (11, 11), (1, 11)), "U44ww")
    return glass.mark(rect(0, 7, 12, 4), liquid).lighten(rect(0, 7, 12, 1)).outline()


def hourglass():
    glass = Canvas(12).fill(polygon((2, 2), (10, 2), (6.8, 6), (10, 10), (2, 10), (5.2, 6)), "c")
    glass.mark(rect(0, 4, 12, 2) | rect(0, 8, 12, 2), "y")
    return glass.fill(rect(2, 1, 8, 1) | rect(2, 10, 8, 1), "t").outline()


def flag(ramp):
    cloth = polygon((3, 1), (11, 1), (9, 4), (11, 7), (3, 7))
    return Canvas(12).flat(cloth, ramp).fill(rect(2, 1, 1, 10), "T").outline()


def with_chevrons(icon, count):
    canvas = Canvas(18, 12).paste(icon)
    for index in range(count):
        canvas.paste(pixel_map("w...w .w.w. ..w..").padded().outline(), 11, 7 - 3 * index)
    return canvas


@sprite("icons")
def resources():
    energy, insanity = flat(BOLT, "uUccw"), drawn(SPIRAL).recoloured("vVR", "VRS")
    for name, icon in (("energy", energy), ("insanity", insanity)):
        yield name, icon
        yield f"no_{name}", crossed_out(icon)
        for level in (1, 2, 3):
            yield f"{name}_{level}", with_chevrons(icon, level)
    yield "hp", Canvas(12).ball(HEART, RED).outline()
    yield "stamina", flat(BOLT, BRIGHT_GREEN)
    yield "happiness", face(GOLD)
    yield "happiness_cross", crossed_out(face(GOLD))
    yield "faith", flat(star(6, 6, 5.9, 2.2, 4), "aayww")
    yield "science", flask("U")
    yield "alchemy_flask", flask("V")
    yield "fire", flame()
    yield "coal", Canvas(12).ball(circle(6, 6.5, 4.4), "kK123").outline()
    yield "water", Canvas(12).ball(DROP, BLUE).outline()
    for name, ramp in (("gld", "oayww"), ("slv", "234ww"), ("brz", "dbBtS"), ("money", "oayww")):
        yield name, flat(circle(6, 6, 4.2), ramp).darken(rect(5, 4, 2, 4)).lighten(rect(5, 4, 1, 3))
    for name, ramp in TECH_RAMPS.items():
        yield f"tech_{name}", orb(ramp)
    for letter, ramp, rune in (
        ("r", RED, "ww. w.w ww. w.w"),
        ("g", GREEN, "w.w .w. .w. .w."),
        ("b", "knuUc", ".w. w.w .w. w.w"),
    ):
        yield f"rune_{letter}", flat(rect(2, 1, 7, 10, 2), ramp).paste(pixel_map(rune), 4, 4)


@sprite("icons")
def churchyard():
    skull = drawn(SKULL)
    red_skull = skull.recoloured("wp3", "Rrm")
    for name in ("skull", "wskull", "skull-zombie_window"):
        yield name, skull
    for name in ("rskull", "rskull-zombie_window", "rskull-zombie_window-active_prk", "wrskull"):
        yield name, red_skull
    yield "rskull-zombie_window-inactive_perk", red_skull.greyed()
    yield "zombie", skull.recoloured("wp3", "LlG")
    yield "cross", flat(CROSS, "atyyw")
    for name, ramp in (("wr", BRIGHT_GREEN), ("wr_red", RED)):
        picture = Canvas(12).flat(ring(6, 6, 5, 2.6), ramp, grain=0.9)
        picture.fill(rect(5, 8, 2, 3), "y")
        yield name, picture.outline()


def talent_icons():
    hammer = Canvas(12).fill(line((2, 9), (7, 4), width=2), "t")
    hammer.flat(line((5, 2), (9, 6), width=3.4), ORANGE)
    book = Canvas(12).flat(rect(2, 1, 8, 10), BLUE).fill(rect(3, 9, 7, 1) | rect(5, 3, 3, 1), "w")
    return {
        "talent_orange": hammer.outline(),
        "talent_red": flat(SHIELD, RED).lighten(rect(3, 2, 3, 6)),
        "talent_green": flat(LEAF.turned(90, 6, 6), BRIGHT_GREEN).darken(line((3, 3), (8, 8))),
        "talent_yellow": flat(star(6, 6, 5.6, 3.2, 8), GOLD),
        "talent_blue": book.outline(),
    }


@sprite("icons")
def talents():
    yield from talent_icons().items()
    # A tool that trains no talent.
    yield "talent-no_talent", crossed_out(Canvas(12).flat(ring(6, 6, 4.6, 1.6), STEEL).outline())


@sprite("icons")
def weekdays():
    crown = polygon((1, 2), (4, 6), (6, 1), (8, 6), (11, 2), (10, 10), (2, 10))
    yield "day_pride", flat(crown, GOLD).fill(rect(5, 7, 2, 1), "r")
    yield "day_lust", Canvas(12).ball(HEART, "mrRSw").outline()
    goblet = (circle(6, 2.5, 4.4) & rect(0, 1, 12, 9)) | rect(5, 6, 2, 4) | rect(3, 10, 6, 1)
    yield "day_gluttony", flat(goblet, ORANGE).fill(rect(3, 2, 6, 1), "m")
    picture = flat(ellipse(6, 6, 5.2, 3.4), "4ppww")
    picture.fill(circle(6, 6, 2.6), "l")
    picture.fill(rect(5, 5, 2, 2), "k")
    yield "day_envy", picture
    yield "day_wrath", flame().recoloured("oaw", "rRy")
    yield "day_sloth", flat(circle(6, 6, 5) - circle(8.5, 4.5, 3.8), "uUccw")


def icon_shovel():
    picture = Canvas(12).fill(line((4, 7), (9, 2)), "t")
    picture.flat(circle(4, 8, 3), STEEL)
    return picture.outline()


def icon_flag_secondary_blue_timer():
    picture = Canvas(20, 12).paste(flag(BLUE))
    picture.paste(hourglass(), 8, 0)
    return picture


@sprite("icons")
def equipment():
    shaft = line((2, 9), (8, 3))
    tip = polygon((11, 1), (10, 6), (6, 2))
    sword = Canvas(12).flat(line((4, 7), (9, 2), width=2.4), "344ww")
    sword.fill(line((1, 10), (3, 8)), "B")
    arrow = Canvas(12).fill(shaft, "T")
    arrow.flat(tip, STEEL)
    arrow.fill(rect(1, 8, 2, 1) | rect(3, 9, 1, 2), "R")
    arrow.outline()
    yield "equip_icon_sword", sword.fill(line((2, 6), (5, 9)), "y").outline()
    yield "equip_icon_arrow", arrow
    yield "equip_icon_armor", flat(SHIELD, STEEL).darken(rect(6, 2, 3, 8))
    yield "squad_equip_icon-arrow", arrow
    picture = Canvas(12).fill(shaft | rect(1, 10, 1, 1), "t")
    picture.flat(tip, STEEL)
    yield "squad_equip_icon-spear", picture.outline()
    yield "squad_equip_icon-no_equip", crossed_out(drawn(HAND))
    yield "item_icon-hand", drawn(HAND)
    yield "icon_hand", drawn(HAND)
    yield "icon_shovel", icon_shovel()
    for name, ramp in (("red", RED), ("blue", BLUE)):
        yield f"icon-flag_main-{name}", flag(ramp).fill(rect(5, 3, 2, 2), "y")
        yield f"icon-flag_secondary-{name}", flag(ramp)
    yield "icon-flag_secondary-blue-timer", icon_flag_secondary_blue_timer()
    arrow_up = polygon((6, 0.5), (11, 6), (1, 6)) | rect(4, 6, 4, 5)
    yield "icon-arrow_flag-take", flat(arrow_up, GOLD)
    yield "icon-arrow_flag-insert", flat(arrow_up.turned(180, 6, 6), GOLD)


@sprite("icons")
def signs():
    yield "icon_lock", padlock(GOLD)
    yield "icon_sanity_lock", padlock(PURPLE)
    yield "icon_time", hourglass()
    yield "cell_time", flat(circle(6, 6, 5), "tTpww").fill(rect(5, 3, 1, 4) | rect(5, 6, 3, 1), "d")
    yield "icon_smile02", face(BRIGHT_GREEN)
    yield "icon_star", flat(star(6, 6.4, 5.8, 2.7), GOLD)
    yield "icon_check", flat(line((2, 6), (4, 8), (9, 2), width=2.4), BRIGHT_GREEN)
    yield "gear", flat(GEAR, STEEL)
    yield "icon-gear-disabled", crossed_out(flat(GEAR, STEEL).darken())
    house = Canvas(12).flat(rect(2, 5, 8, 6), PAPER)
    house.flat(polygon((6, 0.5), (12, 6), (0, 6)) & rect(1, 1, 10, 9), COPPER)
    house.fill(rect(5, 8, 2, 3), "d").outline()
    yield "reputation-citizens", house
    yield "barracks", house.greyed()
    yield "supplies_to_the_city", flat(rect(1, 2, 10, 9), WOOD).lighten(line((2, 9), (9, 3)) | line((2, 3), (9, 9)))


@sprite("world/digits")
def world_digits():
    for digit in "0123456789":
        yield f"sprfont_{digit}", lettering(digit, "w").padded().outline()
