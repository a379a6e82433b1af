"""Seamless loops for the outdoors, rooms, weather, water and fire."""

from synth import blip, hiss, mix, rustle, sound, tone
from synth.signal import chance

LENGTH = 24


def now_and_then(make, count, seed, seconds=LENGTH):
    """`make` is given a number near 1 to vary each event."""
    random = chance(seed)
    return mix(
        (make(random.uniform(0.8, 1.25)) * random.uniform(0.3, 1)).at(random.uniform(0, seconds)) for _ in range(count)
    )


def wind():
    gusts = hiss(LENGTH, 120, 500).shaped(0.5, 0.9, 0.4, 0.7, 1, 0.4, 0.5)
    return gusts + hiss(LENGTH, 1200, 3500, 1).shaped(0.03, 0.12, 0.02, 0.06, 0.16, 0.03, 0.03)


def warble(size):
    chirp = tone((2500 * size, 3500 * size, 2900 * size), 0.08).shaped(0, 1, 0)
    return mix(chirp.at(0.12 * index) for index in range(int(size * 10) % 3 + 2))


def whistle(size):
    return tone((2300 * size, 2200 * size), 0.22).shaped(0, 1, 0.8, 0) + tone(1850 * size, 0.3).shaped(0, 1, 0.6, 0).at(
        0.28
    )


def cricket(size):
    return tone(3900 + 300 * size, 0.15).pulsed(27).shaped(0, 1, 1, 0)


def owl(size):
    hoot = tone((370 * size, 395 * size, 350 * size), 0.35, (1, 0.08)).shaped(0, 1, 0.7, 0)
    return hoot + hoot.at(0.75) * 0.7 + hoot.at(1.1) * 0.8


def drip(size):
    return blip(700 * size, 1500 * size, 0.06)


@sound("ambience", peak=0.2)
def surroundings():
    birds = (now_and_then(warble, 10, 1) + now_and_then(whistle, 4, 2)).in_room(1.2, 0.4)
    yield "ambience_day", (wind() * 0.7 + birds * 0.4).looped(LENGTH)
    night_life = now_and_then(cricket, 70, 3) * 0.14 + now_and_then(owl, 2, 4) * 0.5
    yield "ambience_night", (wind() * 0.45 + night_life.in_room(1.5, 0.4)).looped(LENGTH)
    drips = now_and_then(drip, 12, 5).in_room(1.8, 0.8)
    yield "ambience_cellar", (hiss(LENGTH, 50, 180) * 0.6 + drips * 0.6).looped(LENGTH)
    yield "ambience_wind", wind()
    drops = now_and_then(lambda size: drip(size * 2), 160, 6, 12)
    yield "ambience_rain", (hiss(12, 700, 5000) * 0.6 + drops * 0.2).looped(12)
    bubbles = now_and_then(lambda size: drip(size**3 / 2), 330, 7, 12)
    yield "ambience_stream", (hiss(12, 350, 2000) * 0.5 + bubbles * 0.3).looped(12)
    crackles = now_and_then(lambda size: rustle(0.01, 2600 * size, int(size * 100)), 45, 8, 8)
    yield "ambience_fire", (hiss(8, 70, 380) * 0.5 + crackles).looped(8)


@sound("ambience", peak=0.06)
def ambience_indoor():
    return wind().band(60, 300)
