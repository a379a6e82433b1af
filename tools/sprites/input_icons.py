"""Key caps, mouse buttons and pad buttons for use inside text. Each has a grey twin ending in _inactive."""

import string

from pixelart import Canvas, circle, rect, sprite
from pixelart.lettering import lettering

NAMED_KEYS = {
    "space": "space",
    "escape": "esc",
    "tab": "tab",
    "enter": "enter",
    "shift": "shift",
    "ctrl": "ctrl",
    "alt": "alt",
    "backspace": "back",
    "delete": "del",
    "up": "↑",
    "down": "↓",
    "left": "←",
    "right": "→",
    "unknown": "?",
}
FACE_BUTTONS = {
    "a": ("A", "L"),
    "b": ("B", "R"),
    "x": ("X", "c"),
    "y": ("Y", "y"),
    "cross": ("×", "c"),
    "circle": ("○", "R"),
    "square": ("□", "S"),
    "triangle": ("△", "L"),
    "start": ("≡", "w"),
    "back": ("□", "w"),
    "plus": ("+", "w"),
    "minus": ("-", "w"),
}
SHOULDER_BUTTONS = ("lb", "rb", "lt", "rt", "l1", "r1", "l2", "r2", "l", "r", "zl", "zr")
PAD_ARMS = {"up": rect(4, 1, 3, 3), "down": rect(4, 7, 3, 3), "left": rect(1, 4, 3, 3), "right": rect(7, 4, 3, 3)}


def key_cap(label):
    text = lettering(label, "d")
    width = max(11, text.width + 6)
    cap = Canvas(width, 12).fill(rect(1, 1, width - 2, 10, 1), "t")
    cap.fill(rect(1, 1, width - 2, 8, 1), "p")
    cap.fill(rect(2, 1, width - 4, 1), "w")
    cap.paste(text, (width - text.width) // 2, 3)
    return cap.outline()


def round_button(label, colour, rim="2"):
    button = Canvas(11).fill(circle(5.5, 5.5, 4.7), rim).fill(circle(5.5, 5.5, 3.9), "K")
    return button.centre(lettering(label, colour)).outline()


def shoulder_button(label):
    text = lettering(label, "w")
    width = text.width + 6
    return Canvas(width, 11).flat(rect(1, 1, width - 2, 9, 2), "kK122").centre(text).outline()


def direction_pad(*lit_arms):
    pad = Canvas(11).fill(rect(4, 1, 3, 9) | rect(1, 4, 9, 3), "2")
    for arm in lit_arms:
        pad.fill(PAD_ARMS[arm], "y")
    return pad.outline()


def mouse(lit_part):
    body = Canvas(9, 12).flat(rect(1, 1, 7, 10, 1), "tTppw")
    body.mark(rect(4, 1, 1, 5) | rect(1, 5, 7, 1), "b")
    return body.mark(lit_part, "r").outline()


def active_icons():
    for letter in string.ascii_lowercase + string.digits:
        yield f"key_{letter}", key_cap(letter)
    for name, label in NAMED_KEYS.items():
        yield f"key_{name}", key_cap(label)
    for name, part in (("left", rect(1, 1, 3, 4)), ("right", rect(5, 1, 3, 4)), ("wheel", rect(4, 1, 1, 4))):
        yield f"mouse_{name}", mouse(part)
    for name, (label, colour) in FACE_BUTTONS.items():
        yield f"pad_{name}", round_button(label, colour)
    for name in SHOULDER_BUTTONS:
        yield f"pad_{name}", shoulder_button(name)
    for side in "lr":
        yield f"pad_{side}stick", round_button(side, "w", rim="4")
    for arm in PAD_ARMS:
        yield f"pad_{arm}", direction_pad(arm)
    yield "pad_dpad", direction_pad(*PAD_ARMS)


@sprite("icons")
def input_icons():
    for name, icon in active_icons():
        yield name, icon
        yield f"{name}_inactive", icon.greyed().darken()
