"""Menus, the inventory and rewards."""

from synth import bell, blip, chime, clink, knock, melody, pad, pluck, rattle, rustle, sound, thud, whoosh


@sound("interface", peak=0.12)
def hovers():
    yield "gui_hover", knock(900, 0.05)
    yield "gui_hover_light", blip(1300, 1400, 0.03)


@sound("interface", peak=0.28)
def handling():
    yield "gui_click", knock(520, 0.07) + knock(780, 0.06).at(0.04) * 0.6
    yield "gui_denied", knock(240) + knock(190).at(0.1)
    yield "tab_click", rustle(0.07, 3000) * 0.6 + knock(620, 0.06).at(0.04)
    yield "item_pickup", blip(480, 900, 0.09) + blip(900, 1200).at(0.05) * 0.5
    yield "item_put", knock(300, 0.09) + rustle(0.06, 1500) * 0.3
    yield "equip_tool", rustle(0.08, 1800) * 0.5 + clink(1300, 0.18).at(0.07)
    yield "unequip_tool", clink(950, 0.12) * 0.7 + rustle(0.12, 1400).at(0.04) * 0.6
    yield "bag_open", rustle(0.2, 1500) + blip(220, 380, 0.1).at(0.1) * 0.5
    yield "bag_close", rustle(0.14, 1300, 2) + thud(150, 0.1).at(0.12)
    # The big windows open like a ledger laid on the table and close with its cover.
    yield "gui_window_open", rustle(0.16, 2200) * 0.7 + knock(330, 0.08).at(0.09) * 0.8
    yield "gui_window_close", rustle(0.1, 1700, 2) * 0.5 + thud(190, 0.09).at(0.06)
    yield "coins_sound", rattle(lambda size: clink(2600 * size), 6, 0.3)
    yield "tech_point_collect", melody(chime, "A5 E6", 0.05, ring=0.35)
    yield "tech_point_collect_failed", melody(chime, "E4 C4", 0.08, ring=0.25)
    yield "blimp_grow", blip(260, 700, 0.25) + chime("D6", 0.3).at(0.12) * 0.3


@sound("interface")
def jingles():
    yield "unlock", (clink(900, 0.1) * 0.6 + melody(chime, "- D5 F#5 A5 D6", 0.08, ring=0.9)).in_room()
    yield "get_inspiration", (melody(chime, "G5 A5 D6 E6 A6", 0.09, ring=1.2) + whoosh(0.6, 2500) * 0.2).in_room(1.4)
    yield "quest_complete", melody(pluck, "G4 B4 D5:2 C5 E5 G5", 0.11, ring=1.4).in_room()
    choir = pad("D4", 2.2) + pad("F#4", 2.2) + pad("A4", 2.2)
    yield "sermon_success", (choir * 0.4 + melody(chime, "D5 A5 D6", 0.2, ring=1.4)).in_room(1.8, 0.4)
    yield "sermon_fail", melody(pluck, "A3 G#3 F3 D3", 0.26, ring=1.2).in_room(1.8, 0.4)
    yield "new_day_bell", (bell("D4", 4) + bell("D4", 4).at(1.4) * 0.8).in_room(2, 0.4)
    yield "zombie_bell", bell("G3").in_room(1.5, 0.4)
    yield "donkey_bell", rattle(lambda size: bell(1100 + 60 * size, 0.6), 4, 0.7)
