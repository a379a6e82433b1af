"""Footsteps, tools, carrying, building and fishing."""

from synth import blip, chime, clink, hiss, knock, melody, pluck, rattle, rustle, sound, splash, thud, tone, whoosh


def creak(pitch, seconds):
    rasp = tone((pitch, pitch * 1.3, pitch * 1.15, pitch * 1.5), seconds, (0.3, 0.5, 0.6, 0.3, 0.2, 0.1))
    return rasp.pulsed(38, 0.8).shaped(0, 1, 0.6, 0.8, 0) * 0.25


def debris(pitch, count, seconds):
    return rattle(lambda size: knock(pitch * size**2, 0.08), count, seconds)


def reel(seconds):
    return rattle(lambda size: knock(1500 + 200 * size, 0.025), int(seconds * 28), seconds)


@sound("steps", peak=0.16)
def steps():
    for take, size in enumerate((1, 0.9, 1.12), start=1):
        yield f"step_grass_{take}", rustle(0.08, 2600 * size, take) + thud(90 * size, 0.08) * 0.4
        yield f"step_dirt_{take}", rustle(0.05, 1100 * size, take) * 0.7 + thud(100 * size, 0.1)
        yield f"step_stone_{take}", knock(430 * size, 0.045) + hiss(0.07, 1500, 5000, take).struck() * 0.4
        yield f"step_wood_{take}", knock(170 * size, 0.13)
    yield "ally_armor_footsteps", rattle(lambda size: clink(2000 * size, 0.08), 4, 0.1)
    yield "ladder_climb", knock(250) + creak(300, 0.12) * 0.5
    yield "ladder_climb_start", knock(210) + creak(240, 0.25).at(0.05)
    yield "ladder_climb_finish", knock(280) + thud(110, 0.12).at(0.13)


@sound("work")
def tools():
    yield "tool_axe", knock(260, 0.16) + thud(120, 0.12) * 0.6 + rustle(0.07, 2800) * 0.4
    yield "tool_pickaxe", clink(1500, 0.22) + thud(140, 0.09) * 0.6 + debris(900, 4, 0.2).at(0.05) * 0.2
    yield "tool_hammer", knock(380, 0.12) + clink(1050, 0.1) * 0.4
    yield "tool_shovel", hiss(0.16, 900, 3500).struck(0.03) + thud(100, 0.14) * 0.6 + rustle(0.16, 900).at(0.16) * 0.5
    push = hiss(0.3, 900, 2800).pulsed(60, 0.7).shaped(0, 1, 0)
    pull = hiss(0.3, 700, 2000).pulsed(48, 0.7).shaped(0, 0.7, 0)
    yield "tool_saw", push + pull.at(0.3)
    yield "planting", rustle(0.2, 1100) + thud(130, 0.1).at(0.22) * 0.6
    yield "gather", rustle(0.25, 3000) + blip(400, 700).at(0.2) * 0.5
    yield "eat", rattle(lambda size: rustle(0.05, 1700 * size) + thud(170, 0.06) * 0.5, 3, 0.55)
    crash = thud(65, 0.6).at(0.85) + debris(300, 5, 0.4).at(0.9) * 0.3
    yield "tree_fall", creak(130, 0.8) + rustle(0.9, 2400).at(0.55) * 0.5 + crash
    yield "rock_break", thud(80, 0.3) + debris(700, 10, 0.5) * 0.6


@sound("work")
def building():
    yield "door", clink(800, 0.06) * 0.5 + creak(260, 0.4).at(0.05) + knock(130, 0.22).at(0.46)
    yield "chest_open", clink(1100, 0.07) * 0.6 + creak(330, 0.3).at(0.05)
    yield "chest_close", knock(170, 0.18) + clink(1100, 0.07).at(0.05) * 0.3
    yield "build_place", thud(85, 0.3) + debris(330, 3, 0.25) * 0.6
    hammering = melody(knock, "F4 F4 G4:2", 0.17, ring=0.12)
    yield "town_repair", hammering + melody(chime, "G5 D6", 0.1, ring=0.7).at(0.6) * 0.6
    blast = thud(50, 1) + hiss(1.3, 50, 900).struck(0.01)
    yield "dynamite_explosion", (blast + debris(500, 12, 1).at(0.2) * 0.2).in_room()
    yield "zombie_chest_rummage", debris(360, 7, 0.8) + rustle(0.8, 1400) * 0.4


@sound("work")
def carrying():
    yield "oh_wood_grab", knock(230) * 0.7 + whoosh(0.2, 600) * 0.6
    yield "oh_wood_drop", knock(150, 0.2) + thud() * 0.7 + knock(190).at(0.13) * 0.4
    yield "oh_wood_container_drop", knock(170, 0.2) + debris(240, 3, 0.25).at(0.08) * 0.6
    for name, pitch in (("corpse", 75), ("zombie", 90)):
        yield f"oh_{name}_grab", rustle(0.22, pitch * 13) + whoosh(0.25, 500) * 0.6
        yield f"oh_{name}_drop", thud(pitch, 0.3) + rustle(0.15, pitch * 12) * 0.4
    yield "oh_corpse_grave_drop", thud(60, 0.4) + rustle(0.5, 800).at(0.08) * 0.4


@sound("fishing", peak=0.3)
def fishing():
    yield "fishing_start", rustle(0.15, 1800) * 0.5 + reel(0.2).at(0.1)
    yield "fishing_cast_swoosh", whoosh(0.4, 1500)
    yield "fishing_blop", blip(250, 800, 0.11) + splash(0.25) * 0.3
    yield "fishing_bite", blip(300, 850, 0.08) + blip(340, 1000, 0.08).at(0.12)
    yield "fishing_bite_success", splash(0.3) + chime("A5", 0.4) * 0.6
    yield "fishing_floundering", splash(0.35) + splash(0.3, 1).at(0.25) + splash(0.45, 2).at(0.55)
    yield "fishing_line_break", blip(1500, 400, 0.16) + knock(1200, 0.03)
    yield "fishing_reel_short", reel(0.3)
    yield "fishing_reel_long", reel(1.2)
    yield "fishing_success", splash(0.4) * 0.5 + melody(pluck, "D5 G5 B5", 0.1, ring=0.9).at(0.15)
    yield "fishing_fail", melody(pluck, "E4 Eb4 D4", 0.16, ring=0.7)


@sound("work", peak=0.3)
def conveyors():
    # One step of a belt: the rollers rattle under the load, then the slats knock into place together.
    rollers = rattle(lambda size: knock(620 + 140 * size, 0.03), 6, 0.16) * 0.45
    yield "conveyor_belt", rollers + hiss(0.14, 400, 1600).struck(0.01) * 0.25 + knock(190, 0.1).at(0.15)
