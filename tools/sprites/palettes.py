"""The colours that the player may wear: one palette a row, read by the recolouring shader.

The first palette of each group holds the colours that the player's frames are drawn in, in the order of the group;
the others replace them one for one. `ROWS` also gives the row numbers in content/skins/colors/palette_atlas.yaml,
counted from the bottom.
"""

import numpy as np

from pixelart import Canvas, sprite

ATLAS_WIDTH = 32

# The hair and the beard, dark to light.
HAIR = {
    "hair_auburn": "mro",
    "hair_black": "K12",
    "hair_brown": "dbB",
    "hair_blond": "tTy",
    "hair_grey": "234",
    "hair_copper": "roa",
}
# The coat and its sleeves.
COAT = {
    "coat_teal": "nuUc",
    "coat_moss": "fgGl",
    "coat_red": "dmrR",
    "coat_plum": "KvVR",
    "coat_brown": "dbBt",
    "coat_grey": "K123",
}
# The collar and the buttons.
SCARF = {
    "scarf_gold": "ay",
    "scarf_red": "rR",
    "scarf_cream": "pw",
    "scarf_green": "Gl",
    "scarf_blue": "Uc",
}
TROUSERS = {
    "trousers_slate": "K1",
    "trousers_brown": "db",
    "trousers_loam": "eE",
    "trousers_navy": "nu",
    "trousers_green": "fg",
}
# The armour's tabard.
ARMOUR = {
    "armor_red": "mrR",
    "armor_blue": "nuU",
    "armor_green": "fgG",
    "armor_gold": "oay",
    "armor_violet": "vVR",
}
# What the player's and the armour's frames are drawn in, group after group.
SOURCES = {
    "player_source": HAIR["hair_auburn"] + COAT["coat_teal"] + SCARF["scarf_gold"] + TROUSERS["trousers_slate"],
    "armor_source": ARMOUR["armor_red"],
}
# A zombie fighter's armour in four parts: the trim, the plates, the studs and the tabard. The flag it serves paints the
# tabard, the tier of its armour the plates.
FIGHTER_PARTS = {
    "fighter_trim": "ay",
    "fighter_plate": "1234",
    "fighter_studs": "nu",
}
FIGHTER_TABARDS = {"armor_turquoise": "uUc"}
FIGHTER_PLATES = {
    "plate_leather": "dbBt",
    "plate_rusty": "deEo",
    "plate_iron": "K123",
    "plate_elite": "Boay",
}
FIGHTER_SOURCE = {"fighter_source": "".join(FIGHTER_PARTS.values()) + ARMOUR["armor_red"]}
# New rows go last, so that the rows above keep their numbers.
ROWS = {
    **SOURCES,
    **HAIR,
    **COAT,
    **SCARF,
    **TROUSERS,
    **ARMOUR,
    **FIGHTER_SOURCE,
    **FIGHTER_PARTS,
    **FIGHTER_TABARDS,
    **FIGHTER_PLATES,
}


@sprite("characters/palettes")
def palette_atlas():
    canvas = Canvas(ATLAS_WIDTH, len(ROWS))
    for row, colours in enumerate(ROWS.values()):
        canvas.pixels[len(ROWS) - 1 - row, : len(colours)] = np.array(list(colours))
    return canvas
