"""The plates, rings and lines of the tech tree. Lines are cream, so that the page can tint them: a thin line over a
thick dark one. Their borders are in ui/sprites.yaml."""

from pixelart import Canvas, pixel_map, rect, sprite

from .ui import frame


def elbow(inset):
    """A corner that rises along the left edge and turns right along the top, four pixels thick, inset for the thin
    line that lies on the thick one."""
    width = 4 - 2 * inset
    canvas = Canvas(8).fill(rect(inset, inset, 8 - inset, width) | rect(inset, inset, width, 8 - inset), "w")
    return canvas if inset else canvas.fill(rect(0, 0, 1, 1), ".")


@sprite("ui")
def tech_tree_lines():
    yield "tech_line_h", pixel_map("... www www ...")
    yield "tech_line_h_shadow", pixel_map("www www www www")
    yield "tech_line_v", pixel_map(".ww. .ww. .ww.")
    yield "tech_line_v_shadow", pixel_map("wwww wwww wwww")
    yield "tech_elbow_up", elbow(1)
    yield "tech_elbow_up_shadow", elbow(0)
    yield "tech_elbow_down", elbow(1).flipped()
    yield "tech_elbow_down_shadow", elbow(0).flipped()
    # The stub of line on each side of a node, where the lines join it.
    yield "tech_nub", pixel_map("kkkkkk 333333 333333 kkkkkk")


@sprite("ui")
def tech_tree_nodes():
    yield "tech_node", frame(24, 24, "k Bb db", "K", corner=2)
    yield "tech_node_hidden", frame(24, 24, "k 1K", "K", corner=2)
    yield "tech_node_unlocked", frame(16, 16, "L l", ".", corner=2)
    yield "tech_node_veil", frame(16, 16, "~", "~", corner=2)
    # A card that can be learnt now wears a gold arrow in the corner where the others show a lock or a tick: a gold
    # ring round it would read as the keys' light.
    arrow = pixel_map("...y... ..yyy.. .yyyyy. yyyyyyy ..aaa.. ..aaa.. ..ooo..")
    yield "tech_can_learn", Canvas(14).paste(arrow, 3, 3).outline()
    # The tab shown: brighter than the others, with a pale rim, and no gold, which is the keys' light.
    yield "tech_tab_shown", frame(36, 36, "k 3 2", "2", corner=2)
