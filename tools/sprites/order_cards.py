"""The cards of the town's orders: a board plank in two woods, its trims and the marks that say an order's state."""

from pixelart import Canvas, circle, line, pixel_map, polygon, rect, sprite
from pixelart.palette import COPPER, GOLD, GREEN, IRON, PAPER, RED, STEEL, STONE

from sprites.ui import frame

CARD_WIDTH, CARD_HEIGHT = 52, 72
# The grey card is weathered pine, the green one a fresh painted plank.
CARD_RAMPS = {"grey": "K1234", "green": GREEN}


def card(ramp, pressed=False, hovered=False):
    _, shade, face, light, _ = ramp
    height = CARD_HEIGHT - 1 if pressed else CARD_HEIGHT
    plank = frame(CARD_WIDTH, height, f"k {light}{ramp[0]}", shade if pressed else face, corner=3)
    for y in range(10, height - 6, 12):
        plank.fill(rect(3, y, CARD_WIDTH - 6, 1), shade)
    plank.fill(rect(4, 2, 3, 1), ramp[4])
    plank.paste(pixel_map("bB Bd"), 3, 3).paste(pixel_map("bB Bd"), CARD_WIDTH - 5, 3)
    if hovered:
        plank.fill(plank.silhouette().rim(), "y")
    return Canvas(CARD_WIDTH, CARD_HEIGHT).paste(plank, 0, 1 if pressed else 0)


@sprite("ui")
def order_cards():
    for name, ramp in CARD_RAMPS.items():
        yield f"ui_order_card_{name}", card(ramp)
        yield f"ui_order_card_{name}_hover", card(ramp, hovered=True)
        yield f"ui_order_card_{name}_pressed", card(ramp, pressed=True)
    yield "ui_order_card_disabled", card(IRON)


def ribbon(width, ramp):
    strip = Canvas(width, 7).flat(polygon((0, 1), (width, 1), (width - 3, 3.5), (width, 6), (0, 6), (3, 3.5)), ramp)
    return strip.fill(rect(4, 2, width - 8, 1), ramp[3]).outline()


@sprite("ui")
def order_card_trims():
    yield "ui_order_decor_top", ribbon(40, GOLD).centre(Canvas(6, 5).flat(circle(3, 2.5, 2.4), RED).outline())
    rivets = Canvas(40, 5).flat(rect(2, 1, 36, 3), STONE)
    for x in (4, 19, 34):
        rivets.flat(rect(x, 1, 2, 2), GOLD)
    yield "ui_order_decor_bottom", rivets.outline()


def arrows(ramp):
    ring = circle(6, 6, 5) - circle(6, 6, 2.8)
    mark = Canvas(12).flat(ring - rect(5, 0, 3, 12), ramp)
    mark.flat(polygon((8, 0), (11, 3), (8, 5)) | polygon((4, 7), (1, 9), (4, 12)), ramp)
    return mark.outline()


@sprite("ui")
def order_marks():
    yield "ui_order_renewable_yellow", arrows(GOLD)
    yield "ui_order_renewable_grey", arrows(STONE)
    bang = Canvas(12).flat(polygon((6, 0.5), (11.5, 11), (0.5, 11)), RED)
    yield "ui_order_urgent", bang.fill(rect(5, 3, 2, 5) | rect(5, 9, 2, 1), "w").outline()
    plus = rect(7, 2, 4, 14) | rect(2, 7, 14, 4)
    yield "ui_order_plus", Canvas(18).flat(plus, PAPER).outline()
    yield "ui_order_tick", Canvas(14).flat(line((2, 7), (5, 10), (11, 3), width=2.6), GREEN).outline()


# Copper, silver and gold rims, so that the tiers tell apart at a glance.
TIER_RIMS = {1: COPPER, 2: STEEL, 3: GOLD}


def tier_badge(tier):
    badge = Canvas(14).flat(circle(7, 7, 6.5), TIER_RIMS[tier]).flat(circle(7, 7, 4.5), "dbBtT")
    pips = {1: [(6, 6)], 2: [(4, 6), (8, 6)], 3: [(6, 4), (4, 8), (8, 8)]}[tier]
    for x, y in pips:
        badge.flat(rect(x, y, 2, 2), "aaayw")
    return badge.outline()


@sprite("ui")
def order_tier_badges():
    for tier in (1, 2, 3):
        yield f"ui_order_tier_{tier}", tier_badge(tier)
