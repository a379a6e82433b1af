"""The game's 34 colours. A colour is one character; a ramp is a string of them, from dark to light."""

CLEAR = "."
SHADOW = "~"  # see-through ink, for shadows and veils
INK = "k"

# character: (name, colour, one step darker, one step lighter)
COLOURS = {
    "k": ("ink", "1f1820", "k", "K"),
    "K": ("soot", "332a36", "k", "1"),
    "1": ("slate", "4b4653", "K", "2"),
    "2": ("stone", "6b6670", "1", "3"),
    "3": ("ash", "928d8c", "2", "4"),
    "4": ("chalk", "bdb6a8", "3", "w"),
    "p": ("parchment", "dcc79c", "T", "w"),
    "w": ("cream", "f3e9cf", "p", "w"),
    "d": ("peat", "43292a", "k", "b"),
    "b": ("bark", "65402f", "d", "B"),
    "B": ("oak", "8c5c38", "b", "t"),
    "t": ("tan", "b5824b", "B", "T"),
    "T": ("straw", "d4ab6c", "t", "p"),
    "e": ("loam", "725c44", "b", "E"),
    "E": ("dust", "8a7350", "e", "t"),
    "m": ("maroon", "6e2b33", "d", "r"),
    "r": ("rust", "a3412f", "m", "o"),
    "R": ("rose", "cf6560", "r", "S"),
    "o": ("pumpkin", "cf6e32", "r", "a"),
    "a": ("amber", "e89f3f", "o", "y"),
    "y": ("gold", "f4d06b", "a", "w"),
    "f": ("fir", "26372f", "k", "g"),
    "g": ("ivy", "425638", "f", "G"),
    "G": ("grass", "5d6f3e", "g", "l"),
    "l": ("moss", "788544", "G", "L"),
    "L": ("lichen", "abb05c", "l", "p"),
    "n": ("night", "27344f", "k", "u"),
    "u": ("deep water", "365672", "n", "U"),
    "U": ("teal", "4f8594", "u", "c"),
    "c": ("mist", "8cc0b8", "U", "w"),
    "v": ("plum", "523a5e", "K", "V"),
    "V": ("heather", "85608a", "v", "R"),
    "s": ("clay", "c0806a", "B", "S"),
    "S": ("skin", "ecb692", "s", "w"),
}

WOOD = "dbBtT"
DARK_WOOD = "kdbBt"
PALE_WOOD = "bBtTp"
STONE = "K1234"
PALE_STONE = "1234w"
IRON = "kK123"
STEEL = "1234w"
GOLD = "Boayw"
COPPER = "mroaS"
PAPER = "BtTpw"
BONE = "23ppw"
RED = "dmrRS"
ORANGE = "mroay"
GREEN = "fgGlL"
FIR = "kfgGl"
BLUE = "nuUcw"
NAVY = "knuUc"
PURPLE = "KvVRS"
SKIN = "BsSSw"


def rgba(colour):
    if colour == CLEAR:
        return (0, 0, 0, 0)
    if colour == SHADOW:
        return (*rgba(INK)[:3], 90)
    if colour not in COLOURS:
        raise ValueError(f"'{colour}' is not a colour of the palette")
    return (*bytes.fromhex(COLOURS[colour][1]), 255)


DARKER = {colour: entry[2] for colour, entry in COLOURS.items()}
LIGHTER = {colour: entry[3] for colour, entry in COLOURS.items()}


def _nearest_grey(colour):
    red, green, blue, _ = rgba(colour)
    return "kK1234"[min(5, int(0.3 * red + 0.6 * green + 0.1 * blue) // 40)]


GREYED = {colour: _nearest_grey(colour) for colour in COLOURS}
