"""Syllables that are strung together while a character speaks."""

from synth import chime, mix, sound, voice

VOICES = {"low": 115, "middle": 165, "high": 260}
INFLECTIONS = {"a": (1, 1.06), "e": (1.12, 1.05), "i": (1.18, 1.25), "o": (1, 0.92), "u": (0.92, 0.9)}


@sound("speech", peak=0.2)
def mumbles():
    for name, pitch in VOICES.items():
        for number, (vowel, (start, end)) in enumerate(INFLECTIONS.items(), start=1):
            yield f"mumble_{name}_{number}", voice((pitch * start, pitch * end), 0.1, vowel)
    for number, note in enumerate(("D5", "E5", "G5", "A5", "B5"), start=1):
        yield f"mumble_wisp_{number}", chime(note, 0.16)


@sound("voiceovers", peak=0.3)
def preview_line():
    """A hummed sentence for the settings window, between a quarter second of silence and a short tail."""
    syllables = (("o", 150, 165, 0.2), ("e", 180, 175, 0.14), ("a", 170, 190, 0.3), ("i", 175, 160, 0.14), ("o", 150, 120, 0.4))
    parts, start = [], 0.25
    for vowel, first, last, seconds in syllables:
        parts.append(voice((first, last), seconds, vowel).at(start))
        start += seconds + 0.02
    yield "153_crossroad_dark_come_1", mix(parts).in_room(0.4, 0.1)
