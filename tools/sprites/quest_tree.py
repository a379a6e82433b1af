"""The quest tree of the character window: nodes, their status marks and the lines between them."""

from pixelart import Canvas, line, rect, sprite
from pixelart.lettering import lettering
from pixelart.palette import GOLD

from sprites.ui import frame

# A line is LINE pixels thick: a dark groove drawn first, and a bright core inside it, so either alone reads.
LINE = 4
CORE = 2


def band(width, height, across, colour, thickness):
    """A straight band of the given thickness through the middle of the other axis."""
    canvas = Canvas(width, height)
    inset = (LINE - thickness) // 2
    if across:
        return canvas.fill(rect(0, inset, width, thickness), colour)
    return canvas.fill(rect(inset, 0, thickness, height), colour)


def elbow(colour, thickness):
    """Out of the top left along the top, then down the right side: a line leaving a node and turning into its child."""
    size = LINE * 2 + 1
    inset = (LINE - thickness) // 2
    canvas = Canvas(size)
    canvas.fill(rect(0, inset, size - inset, thickness), colour)
    canvas.fill(rect(size - LINE + inset, inset, thickness, size - inset), colour)
    return canvas


@sprite("ui")
def quest_lines():
    yield "ui_quest_line_v", band(LINE, LINE, False, "w", CORE)
    yield "ui_quest_line_v_shadow", band(LINE, LINE, False, "k", LINE)
    # Lines across a row keep one look whatever their quests' state, so this one carries its groove itself.
    yield "ui_quest_line_h", band(LINE, LINE, True, "k", LINE).paste(band(LINE, LINE, True, "w", CORE))
    yield "ui_quest_elbow_right", elbow("w", CORE)
    yield "ui_quest_elbow_right_shadow", elbow("k", LINE)
    yield "ui_quest_elbow_left", elbow("w", CORE).mirrored()
    yield "ui_quest_elbow_left_shadow", elbow("k", LINE).mirrored()


def question_mark():
    canvas = frame(9, 11, "k", "a", corner=2)
    canvas.paste(lettering("?", "k"), 3, 3)
    return canvas


@sprite("ui")
def quest_nodes():
    yield "ui_quest_node", frame(32, 32, "k tb K2", "1", corner=3)
    unknown = frame(32, 32, "k 1K", "K", corner=3)
    yield "ui_quest_node_unknown", unknown.paste(lettering("?", "3").enlarged(2), 13, 11)
    yield "ui_quest_node_active", frame(32, 32, "k y a", ".", corner=3)
    yield "ui_quest_node_glow", frame(36, 36, "y a", ".", corner=4)
    tick = Canvas(11).flat(line((2, 5), (4, 7), (8, 2), width=2), "3344w").outline()
    yield "ui_quest_node_done", frame(12, 12, "k", "g", corner=3).paste(tick.cropped(0, 0, 11, 10), 1, 1)
    yield "ui_quest_mark", question_mark()
    for phase in range(1, 6):
        badge = frame(11, 9, "k", "m", corner=1)
        yield f"ui_quest_phase_{phase}", badge.paste(lettering(str(phase), GOLD[4]), 4, 2)


def ornament(up, down):
    """The middle of a divider in the quest popup; its points lean towards the blocks that have chips."""
    canvas = Canvas(15, 9)
    canvas.flat(rect(4, 2, 7, 5, 2), GOLD)
    if up:
        canvas.flat(rect(6, 0, 3, 2), GOLD)
    if down:
        canvas.flat(rect(6, 7, 3, 2), GOLD)
    return canvas.outline()


@sprite("ui")
def quest_info_decor():
    yield "ui_quest_decor_none", ornament(False, False)
    yield "ui_quest_decor_up", ornament(True, False)
    yield "ui_quest_decor_down", ornament(False, True)
    yield "ui_quest_decor_both", ornament(True, True)
