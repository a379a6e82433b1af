"""Pictures that stand for something: blueprints, craft statuses, tabs, stars, locks and fallbacks."""

from pixelart import Canvas, circle, ellipse, line, pixel_map, polygon, rect, ring, sprite, star, union
from pixelart.lettering import lettering
from pixelart.palette import GOLD, PAPER, RED, STEEL, WOOD

from . import inline_icons, items, props
from .inline_icons import BRIGHT_GREEN
from .ui import frame, with_corners

STAR_RAMPS = ("dbBtS", "234ww", "oayww")
TOOL_STAND_INS = {
    "hand": "i_hand",
    "surgicalkit": "i_bag",
    "reagents": "i_alchemy_flask",
    "smalltools": "i_nails",
    "book": "i_book",
    "talisman": "i_faith",
    "bodyarmor": "i_armor",
}


def item_icons():
    return dict([*items.equipment(), *items.materials(), *items.food(), *items.churchyard()])


def question_mark(ramp):
    hook = line((10, 10), (12, 6), (18, 5), (21, 9), (20, 13), (16, 16), (15, 19), width=3.6) | circle(15.5, 26, 2.4)
    return Canvas(32).flat(hook, ramp).outline()


def cross_mark(size):
    near, far = size // 6 + 1, size - size // 6 - 2
    strokes = line((near, near), (far, far), width=size / 5) | line((near, far), (far, near), width=size / 5)
    return Canvas(size).flat(strokes, "mrRSS").outline()


def badged(picture, badge):
    return picture.copy().paste(badge, picture.width - badge.width, picture.height - badge.height)


def blueprint(picture=None, size=48):
    sheet = Canvas(size).flat(rect(2, 2, size - 4, size - 4, 1), "knuUc")
    grid = union(rect(at, 4, 1, size - 8) | rect(4, at, size - 8, 1) for at in range(7, size - 4, 8))
    sheet.fill(grid, "n").outline()
    return sheet.centre(picture) if picture else sheet


def halved(picture):
    """Half the size, without the old outline's leftovers."""
    small = Canvas.of(picture.pixels[1::2, 1::2]).padded()
    return small.outline()


@sprite("symbols")
def fallbacks():
    yield "i_placeholder", question_mark(PAPER)
    yield "placeholder_icon", question_mark(PAPER)
    yield "i_slot-question", question_mark(STEEL)
    yield "i_slot-plus", Canvas(32).flat(rect(14, 8, 4, 16) | rect(8, 14, 16, 4), STEEL).outline()
    yield "i_red_cross_big_icon", cross_mark(32)
    icons = item_icons()
    yield "default_quest_icon", icons["i_note"]
    yield "i_no_zombie_delivery", badged(icons["i_zombie"], cross_mark(14))
    yield "i_inspiration_anatomy_lvl_01", icons["i_skull"]


def offering(icons):
    """Berries laid down for the church: the berries, with the sign of faith they bring."""
    return badged(icons["i_berries"], halved(icons["i_faith"]))


@sprite("symbols")
def blueprints():
    icons = item_icons()
    yield "i_b_null", blueprint(size=46)
    yield "i_b_blueprint_placeholder", blueprint(question_mark("Ucwww"))
    arrow = polygon((16, 1), (22, 8), (10, 8)) | rect(14, 8, 4, 9)
    arrows = Canvas(32).flat(union(arrow.turned(turn, 16, 16) for turn in (0, 90, 180, 270)), GOLD).outline()
    pictures = {
        "hammer": icons["i_hammer"],
        "base_act": icons["i_hand"],
        "remove": cross_mark(32),
        "move": arrows,
        "chest": props.chest(False).trimmed(),
        "anvil": props.anvil(),
        "gravestone": icons["i_gravestone"],
        "workbench": halved(props.workbench()),
        "furnace": halved(props.oven(True)),
        "kiln": halved(props.kiln(True)),
        "sawhorse": halved(props.sawhorse()),
        "kitchen_oven": halved(props.kitchen_oven(True)),
        "tool_rack": halved(props.tool_rack()),
        "vise": props.vise(),
        "whetstone": props.whetstone(),
        "offering": offering(icons),
    }
    for name, picture in pictures.items():
        yield f"i_b_{name}", blueprint(picture)


@sprite("symbols")
def craft_statuses():
    icons = item_icons()
    missing = cross_mark(14)
    tools = items.tool_icons() | {name: icons[stand_in] for name, stand_in in TOOL_STAND_INS.items()}
    for name, tool in tools.items():
        yield f"icon_{name}_equipped", tool
        yield f"icon_{name}_not_equipped", badged(tool, missing)
    for name, talent in inline_icons.talent_icons().items():
        yield f"icon_{name}_not_enough", badged(Canvas(32).centre(talent.enlarged(2)), missing)
    yield "craft_status_not_enough_items", badged(icons["i_seeds"], missing)
    yield "craft_status_not_enough_space", badged(icons["i_bag"], missing)
    yield "craft_status_no_extension", badged(Canvas(32).centre(halved(props.anvil())), missing)
    yield "craft_status_wait", Canvas(32).centre(inline_icons.hourglass().enlarged(2))


@sprite("symbols")
def tech_tabs():
    icons = item_icons()
    tabs = {
        "Building": "i_hammer",
        "Metallurgy": "i_iron_ingot",
        "Farming": "i_carrot",
        "Theology": "i_candle",
        "Anatomy": "i_skull",
        "Cooking": "i_soup",
    }
    for tab, item in tabs.items():
        yield f"tech_tab_{tab}", icons[item]
    yield "i_tech_tree_tab_placeholder", icons["i_book"]


def main_inventory():
    pack = Canvas(16).flat(ring(8, 5, 4, 1.4), WOOD)
    pack.ball(rect(2, 4, 12, 11, 2), WOOD)
    pack.flat(rect(2, 4, 12, 5, 1), PAPER)
    return pack.fill(rect(7, 8, 2, 3), "y").outline()


def simple_bag():
    pouch = Canvas(16).ball(circle(8, 10, 5.4) | polygon((4, 1), (12, 1), (8, 8)), PAPER)
    pouch.fill(rect(6, 5, 4, 1), "r")
    return pouch.outline()


def simple_chest():
    box = Canvas(16).flat(rect(1, 7, 14, 7), WOOD)
    box.flat(rect(1, 3, 14, 5, 1), "bBtTT")
    box.fill(rect(7, 7, 2, 3), "y")
    return box.outline()


@sprite("symbols")
def badges():
    # A craft that comes in stars but reaches none yet shows a dull star, so that better ones are known to exist.
    yield "item_star_0", inline_icons.flat(star(6, 6.4, 5.8, 2.7), "K1122")
    for level, ramp in enumerate(STAR_RAMPS, start=1):
        badge = inline_icons.flat(star(6, 6.4, 5.8, 2.7), ramp)
        yield f"item_star_{level}", badge
        yield f"comm-header_2-type_icon-star_tier_{level}", Canvas(16).centre(badge)
        yield f"inspiration_frame_{level}", with_corners(
            frame(40, 40, f"k {ramp[3]}{ramp[1]} {ramp[2]} k", ".", corner=2),
            Canvas(8).ball(circle(4, 4, 3), ramp).outline(),
        )
    yield "widget_item_cell_happiness", inline_icons.face(GOLD)
    yield "ui_reply_lock_grn", inline_icons.padlock(BRIGHT_GREEN)
    yield "ui_reply_lock_red", inline_icons.padlock(RED)
    yield "comm-header_2-type_icon-main_inventory", main_inventory()
    yield "comm-header_2-type_icon-simple_bag", simple_bag()
    yield "comm-header_2-type_icon-simple_chest", simple_chest()


def sleeping_moon():
    moon = Canvas(32).ball(circle(14, 17, 11) - circle(20, 13, 9), "oayww")
    return moon.paste(lettering("z", "c"), 19, 12).paste(lettering("z", "c"), 24, 6).outline()


@sprite("symbols")
def buffs():
    yield "b_sleep", sleeping_moon()
    icons = item_icons()
    rising = inline_icons.flat(polygon((6, 0.5), (11, 6), (1, 6)) | rect(4, 6, 4, 5), "GlLww")
    yield "b_well_fed", badged(icons["i_soup"], rising)
    yield "b_diligent", badged(icons["i_hammer"], rising)
    yield "b_blessed", badged(icons["i_faith"], rising)


def in_bubble(symbol):
    balloon = rect(1, 1, 20, 16, 3) | polygon((7, 16), (15, 16), (11, 21.5))
    return Canvas(22).flat(balloon, "Tpwww").outline().paste(symbol, 11 - symbol.width // 2, 9 - symbol.height // 2)


@sprite("icons")
def interaction_bubbles():
    eye = Canvas(14, 10).fill(ellipse(7, 5, 6.4, 4).rim(), "k")
    eye.fill(circle(7, 5, 3), "u")
    eye.fill(rect(6, 4, 2, 2), "k")
    fish = inline_icons.flat(ellipse(5, 6, 4, 2.8) | polygon((7, 6), (11, 3), (11, 9)), "nuUcc")
    symbols = {
        "speech": pixel_map("dd..dd..dd dd..dd..dd"),
        "view": eye,
        "fishing": fish,
        "coins": inline_icons.orb(GOLD),
        "pray": inline_icons.flat(inline_icons.CROSS, GOLD),
    }
    for name, symbol in symbols.items():
        yield f"icon_{name}_bubble", in_bubble(symbol)
