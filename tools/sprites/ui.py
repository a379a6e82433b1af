"""Frames, buttons and the other pieces that windows are built from. Their borders are in ui/sprites.yaml."""

from pixelart import Canvas, circle, line, pixel_map, polygon, rect, sprite
from pixelart.palette import BLUE, GOLD, GREEN, IRON, ORANGE, PURPLE, RED, STEEL, WOOD

BRASS = "bBtTp"
BUTTON_RED = "dmroa"


def frame(width, height, rings, face, corner=1):
    """Rings of one pixel from the outside in, each a pair: its upper left colour, then its lower right one."""
    canvas = Canvas(width, height)
    for inset, colours in enumerate([*rings.split(), face]):
        area = rect(inset, inset, width - 2 * inset, height - 2 * inset, max(corner - (inset + 1) // 2, 0))
        canvas.fill(area, colours[-1])
        canvas.fill(area & area.moved(-1, -1), colours[0])
    return canvas


def with_corners(canvas, piece):
    right, bottom = canvas.width - piece.width, canvas.height - piece.height
    canvas.paste(piece).paste(piece.mirrored(), right, 0)
    return canvas.paste(piece.flipped(), 0, bottom).paste(piece.flipped().mirrored(), right, bottom)


def with_brackets(canvas):
    """Riveted brass corner plates."""
    plate = polygon((1, 1), (12, 1), (12, 5), (10, 7), (8, 7), (7, 8), (7, 10), (5, 12), (1, 12))
    metal = with_corners(Canvas(canvas.width, canvas.height), Canvas(13).fill(plate, "t"))
    metal.flat(metal.silhouette(), BRASS)
    for x in (3, canvas.width - 5):
        for y in (3, canvas.height - 5):
            metal.paste(pixel_map("wB Bd"), x, y)
    return canvas.paste(metal.outline())


def window_frame(height):
    return frame(48, height, "k tb Bb B bB db kB k", "K", corner=2)


@sprite("ui")
def windows():
    yield "ui_window", with_brackets(window_frame(48))
    titled = window_frame(72).paste(frame(36, 26, "k rd md", "m", corner=0), 6, 6)
    for row, colour in enumerate("tBbk", start=31):
        titled.fill(rect(6, row, 36, 1), colour)
    yield "ui_window_titled", with_brackets(titled)
    yield "ui_header", with_corners(frame(32, 20, "k tB rd", "m", corner=2), pixel_map(".... .... ..yt ..t."))
    yield "ui_panel", frame(24, 24, "k Bb db", "K", corner=2)
    yield "ui_panel_light", frame(24, 24, "k 2K", "1")
    yield "ui_inset", frame(16, 16, "k1", "k")
    yield "ui_veil", frame(16, 16, "~", "~", corner=2)
    yield "ui_tooltip", with_corners(frame(24, 24, "k tB k", "K", corner=1), pixel_map(".... .yT. .Tt. ...."))
    yield "ui_parchment", with_corners(frame(32, 32, "d Tt wT", "p", corner=2), pixel_map("..... ..... ..Tt. ..t.."))
    yield "ui_input", frame(16, 16, "k 2 k1", "k")
    yield "ui_input_focused", frame(16, 16, "k T k1", "k")


def button(ramp, pressed=False):
    _, shade, face, light, _ = ramp
    if pressed:
        return Canvas(24, 20).paste(frame(24, 19, f"k {ramp[0]}{face}", shade, corner=2), 0, 1)
    canvas = frame(24, 20, f"k {light}{ramp[0]}", face, corner=2)
    canvas.fill(rect(2, 17, 20, 1) | rect(21, 3, 1, 14), shade)
    canvas.fill(rect(3, 1, 2, 1), ramp[4])
    return canvas


@sprite("ui")
def buttons():
    for name, ramp in (("ui_button", BUTTON_RED), ("ui_button_wood", "kdbBt"), ("ui_button_green", GREEN)):
        yield name, button(ramp)
        hovered = button(ramp)
        yield f"{name}_hover", hovered.fill(hovered.silhouette().rim(), "y")
        yield f"{name}_pressed", button(ramp, pressed=True)
        yield f"{name}_disabled", button(IRON)
    cross = pixel_map("ww..ww wwwwww .wwww. .wwww. wwwwww ww..ww")
    for suffix, rings, face in (("", "k om", "r"), ("_hover", "y om", "r"), ("_pressed", "k dr", "m")):
        yield f"ui_close{suffix}", frame(14, 14, rings, face, corner=2).centre(cross)


@sprite("ui")
def tabs():
    looks = (("ui_tab", "k Bd", "b"), ("ui_tab_hover", "k Tb", "B"), ("ui_tab_active", "k yt om", "r"))
    for name, rings, face in looks:
        yield name, frame(24, 28, rings, face, corner=3).cropped(0, 0, 24, 20)


@sprite("ui")
def cells():
    looks = {
        "ui_cell": ("k K2", "1"),
        "ui_cell_hover": ("k 13", "2"),
        "ui_cell_empty": ("k1 kK", "K"),
        "ui_cell_selected": ("k ya K2", "1"),
        "ui_cell_disabled": ("k", "K"),
        "ui_cell_red": ("k dr", "m"),
        "ui_cell_green": ("k fG", "g"),
        "ui_cell_hud": ("k tb dB k", "K"),
    }
    for name, (rings, face) in looks.items():
        yield name, frame(36, 36, rings, face, corner=2)
    bracket = pixel_map("wyyyyy yaaaaa ya.... ya.... ya.... ya....").padded().outline()
    yield "ui_focus", with_corners(Canvas(24), bracket)
    yield "ui_highlight", frame(16, 16, "y", ".", corner=1)


def progress_cell_strip():
    """The compact bar's cells as its grid material reads them: the left end, a middle cell and the right end, seven
    pixels each, sunk into the bar with a shadow along the top. A lone cell joins the left end's first column to the
    rest of the right end."""
    return pixel_map(
        """
        .kkkkkkkkkkkkkkkkkkk.
        kKKKKKkkKKKKKkkKKKKKk
        k11111kk11111kk11111k
        k11111kk11111kk11111k
        k11111kk11111kk11111k
        k11111kk11111kk11111k
        .kkkkkkkkkkkkkkkkkkk.
        """
    )


@sprite("ui")
def bars():
    yield "ui_bar", frame(16, 10, "k tb k", "K")
    yield "ui_bar_thin", frame(8, 5, "k", "K")
    fills = {"blue": BLUE, "red": RED, "green": GREEN, "gold": GOLD, "orange": ORANGE, "purple": PURPLE, "grey": STEEL}
    for name, ramp in fills.items():
        yield f"ui_bar_fill_{name}", pixel_map(" ".join(ramp[step] * 4 for step in (3, 2, 2, 1)))
    yield "ui_progress_cell", frame(7, 7, "k", "1", corner=0)
    yield "ui_progress_cell_strip", progress_cell_strip()
    for name, ramp in (("green", GREEN), ("gold", GOLD), ("red", RED)):
        yield f"ui_progress_cell_{name}", Canvas(7, 7, "k").flat(rect(1, 1, 5, 5), ramp)


@sprite("ui")
def fight_timeline():
    """One pixel wide, so that a segment stretches to any length of time without smearing an edge."""

    def segment(ramp):
        return pixel_map(" ".join(["k", ramp[4], ramp[3], ramp[3], ramp[2], ramp[2], ramp[1], ramp[1], ramp[0], "k"]))

    yield "ui_fight_timeline_spawn", segment(RED)
    yield "ui_fight_timeline_pause", segment(IRON[1:] + "w")
    yield "ui_fight_timeline_marker", pixel_map(
        """
        kkkkkkk
        kyyyyak
        .kyyak.
        ..kak..
        ..kak..
        ..kak..
        ..kak..
        ..kak..
        ..kak..
        ..kak..
        ..kak..
        ..kak..
        ..kak..
        ..kkk..
        """
    )
    yield "ui_fight_timeline_marker_small", pixel_map(
        """
        kkkkk
        k4w3k
        .k3k.
        .k3k.
        .k3k.
        .k3k.
        .k3k.
        .k3k.
        .k3k.
        .k3k.
        .k3k.
        .kkk.
        """
    )


@sprite("ui")
def controls():
    yield "ui_slider", frame(16, 6, "k2 k", "K")
    yield "ui_slider_fill", frame(16, 6, "k yo", "a")
    yield "ui_slider_handle", frame(8, 14, "k pB", "T", corner=2).fill(rect(3, 5, 2, 4), "B")
    yield "ui_scrollbar", frame(8, 16, "k1", "k")
    yield "ui_scrollbar_handle", frame(8, 16, "k Tb", "t", corner=2)
    tick = Canvas(14).flat(line((3, 7), (5, 9), (10, 3), width=2.4), "lLLww").outline()
    yield "ui_checkbox", frame(14, 14, "k tb k", "K")
    yield "ui_checkmark", tick
    yield "ui_separator", pixel_map("..t........t.. .tTtBBBBBBtTt. ..tkkkkkkkkt..")
    yield "ui_plus", Canvas(10).flat(rect(1, 4, 8, 2) | rect(4, 1, 2, 8), "Tppww").outline()
    yield "ui_minus", Canvas(10).flat(rect(1, 4, 8, 2), "Tppww").outline()
    for turns, direction in enumerate(("right", "down", "left", "up")):
        head = polygon((3, 0.5), (9.5, 6), (3, 11.5)).turned(90 * turns, 6, 6)
        arrow = Canvas(12).flat(head & rect(1, 1, 10, 10), GOLD).outline()
        yield f"ui_arrow_{direction}", arrow
        yield f"ui_arrow_{direction}_disabled", arrow.greyed().darken()


@sprite("ui")
def bubbles():
    """A tail points down and to the left and overlaps its bubble's lower edge by two pixels; flip it as needed."""
    tail = pixel_map("e######se k#####sk. k####sk.. k###sk... k##sk.... k#sk..... ksk...... kk.......")
    looks = {"ui_bubble": "wp", "ui_bubble_thought": "cU", "ui_bubble_dark": "K1", "ui_bubble_gold": "ya"}
    for name, (face, shade) in looks.items():
        yield name, frame(24, 24, f"k {face}{shade}", face, corner=3)
        yield f"{name}_tail", tail.recoloured("#se", face + shade + shade)
    yield "ui_tooltip_tail", tail.recoloured("#se", "KBB")


def spoked_wheel():
    wheel = Canvas(64).ball(circle(32, 32, 31), WOOD)
    wheel.flat(circle(32, 32, 31) - circle(32, 32, 29), BRASS)
    wheel.fill(circle(32, 32, 28) - circle(32, 32, 15), "K")
    for spoke in range(6):
        wheel.flat(rect(31, 3, 2, 15).turned(30 + 60 * spoke, 32, 32), BRASS)
    wheel.flat(circle(32, 32, 15), BRASS)
    wheel.fill(circle(32, 32, 13), "k")
    return wheel.outline()


def day_sky():
    sky = Canvas(26).fill(circle(13, 13, 13), "n")
    sky.mark(rect(0, 0, 26, 13), "U")
    sky.mark(rect(0, 11, 26, 2), "s")
    sky.mark(rect(0, 13, 26, 2), "v")
    sky.ball(circle(13, 6, 4), GOLD)
    sky.fill(circle(13, 20, 4) - circle(15, 19, 3), "w")
    return sky.fill(rect(5, 17, 1, 1) | rect(20, 18, 1, 1) | rect(18, 22, 1, 1), "c")


def sky_layers():
    """The moving parts of the clock in the middle of the day wheel. The sky and the horizon are drawn in cream, so
    that the time of day can tint them."""
    disc = circle(13, 13, 13)
    yield "ui_wheel_sky", Canvas(26).fill(disc, "w")
    yield "ui_wheel_horizon", Canvas(26).fill(disc & rect(0, 15, 26, 11), "w")
    yield "ui_wheel_sun", Canvas(8).ball(circle(4, 4, 3.5), GOLD)
    yield "ui_wheel_moon", Canvas(8).fill(circle(4, 4, 3.5) - circle(6, 3, 3), "w")
    houses = Canvas(26).fill(disc & (rect(4, 17, 5, 5) | rect(12, 15, 6, 7) | rect(19, 18, 4, 4)), "k")
    houses.fill(rect(6, 19, 1, 1) | rect(14, 18, 1, 1) | rect(16, 18, 1, 1) | rect(20, 19, 1, 1), "y")
    yield "ui_wheel_houses", houses
    yield "ui_wheel_star", Canvas(3).fill(rect(1, 0, 1, 3) | rect(0, 1, 3, 1), "c")


@sprite("ui")
def day_wheel():
    yield "ui_day_wheel", spoked_wheel()

    yield "ui_day_sky", day_sky()
    yield from sky_layers()


@sprite("ui")
def pointers():
    """They circle a marker and point at something off screen. Angles run clockwise from straight up."""

    def pointer(size, degrees):
        middle = size / 2
        tip = polygon((middle, 1), (middle + 6, 10), (middle, 8), (middle - 6, 10))
        return Canvas(size).flat(tip.turned(degrees, middle, middle), GOLD).outline()

    for degrees in range(0, 360, 30):
        yield f"ui_marker_pointer_{degrees}", pointer(44, degrees)
    for degrees in (0, 19, 33, 45, 57, 71):
        yield f"ui_banner_pointer_{degrees}", pointer(56, degrees)


@sprite("ui")
def cursors():
    """The hot spot is the upper left pixel. They are drawn at twice the size, as the system does not scale them."""
    arrow = polygon((1, 0.5), (11, 10.5), (6.5, 10.5), (8.5, 15), (6, 15.5), (4, 11), (1, 14))
    pointer = Canvas(24).flat(arrow - rect(0, 0, 24, 1), "tTpww").outline()
    yield "cursor_default", pointer.enlarged(2)
    yield "cursor_invisible", Canvas(2)
    cross = line((13, 13), (20, 20), width=2.5) | line((20, 13), (13, 20), width=2.5)
    yield "cursor_destroy", Canvas(24).flat(cross, RED).outline().paste(pointer).enlarged(2)
    arms = polygon((16.5, 10), (20, 14), (13, 14)) | rect(16, 13, 1, 4)
    for quarter in (90, 180):
        arms |= arms.turned(quarter, 16.5, 16.5)
    yield "cursor_move", Canvas(24).fill(arms, "L").outline().paste(pointer).enlarged(2)
