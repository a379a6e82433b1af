"""The badges of the talent branches: a framed plate in the branch's colour, behind its icon and a number."""

from pixelart import sprite
from pixelart.palette import BLUE, GOLD, GREEN, ORANGE, RED

from sprites.ui import frame

BRANCHES = {"yellow": GOLD, "green": GREEN, "red": RED, "orange": ORANGE, "blue": BLUE}


@sprite("ui")
def talent_badges():
    for name, ramp in BRANCHES.items():
        yield f"ui_talent_badge_{name}", frame(40, 20, f"k {ramp[2]}{ramp[0]}", ramp[1], corner=3)
