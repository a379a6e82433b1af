"""Weapons, zombies and the calls that open and end a fight."""

from synth import blip, clink, flute, hiss, knock, melody, pluck, rustle, sound, splash, thud, voice, whoosh

from .work import creak


def groan(glide, seconds, vowel="o"):
    return voice(glide, seconds, vowel).pulsed(27, 0.5) + hiss(seconds, 300, 1200).shaped(0, 0.2, 0)


@sound("fights")
def weapons():
    yield "sword_attack", whoosh(0.22, 1400)
    yield "sword_hit", thud(130, 0.15) + clink(1700, 0.15) * 0.5
    yield "spear_attack", whoosh(0.17, 900)
    yield "spear_hit_zombie", thud(110, 0.16) + rustle(0.07, 1300) * 0.6
    yield "bow_aim_start", creak(180, 0.45)
    yield "bow_aim_shot", pluck(150, 0.25) + whoosh(0.2, 2200) * 0.6
    yield "bow_hit_zombie", thud(160, 0.1) + knock(600, 0.04) * 0.5
    yield "hit_door_zombie", knock(120, 0.25) + thud(80) * 0.7
    yield "arrow_hit_door_zombie", knock(340) + pluck(110, 0.3).pulsed(30) * 0.5
    yield "banner_place", thud(120, 0.15) + rustle(0.3, 900).at(0.08) * 0.5
    yield "banner_take", whoosh(0.3, 600) + rustle(0.25, 1000) * 0.6


@sound("fights", peak=0.08)
def bow_aim_loop():
    return (creak(260, 0.9) + creak(250, 0.9).at(0.5)).looped(1)


@sound("fights", peak=0.3)
def creatures():
    yield "zombie_idle", (groan((85, 98, 80, 70), 1.3) + groan((78, 68), 0.7, "u").at(2) * 0.6).looped(4.5)
    yield "zombie_attack", groan((110, 150, 90), 0.4, "a") + whoosh(0.25, 700).at(0.12) * 0.6
    yield "zombie_hit_player", thud(100, 0.2) + voice((190, 140), 0.16, "u").at(0.03) * 0.5
    yield "zombie_hit_wood", knock(160, 0.2) + rustle(0.1, 2000) * 0.3
    yield "spitter_attack", blip(180, 520, 0.14) + hiss(0.25, 1200, 4000).struck(0.04).at(0.08) * 0.6
    yield "spitter_hit", splash(0.3, 4) + thud(140, 0.1) * 0.5
    yield "ally_death_human", voice((200, 180, 110), 0.55, "a") * 0.7 + thud(80, 0.3).at(0.5)
    yield "ally_death_zombie", groan((110, 85, 50), 0.8) * 0.7 + thud(70, 0.3).at(0.7)


@sound("fights")
def calls():
    drums = melody(thud, "D2 D2 D2", 0.2, ring=0.4)
    yield "fight_start", (drums + melody(flute, "D4 D4 A4:4", 0.2) * 0.6).in_room()
    fanfare = melody(flute, "D4 F#4 A4 D5:4", 0.16) * 0.7
    yield "fight_win", (fanfare + melody(pluck, "D3 A3 D4 F#4", 0.16, ring=1.5)).in_room()
    yield "fight_lose", (melody(flute, "A4 F4 E4 D4:3", 0.32) * 0.7 + pluck("D2", 2).at(0.96)).in_room()
