"""A small synthesiser. Times are in seconds and pitches in hertz or as note names such as "F#4"."""

from .instruments import (
    bell,
    blip,
    chime,
    clink,
    flute,
    knock,
    melody,
    pad,
    pluck,
    rattle,
    rustle,
    splash,
    thud,
    voice,
    whoosh,
)
from .signal import Sound, hiss, mix, tone

__all__ = [
    "Sound",
    "bell",
    "blip",
    "chime",
    "clink",
    "flute",
    "hiss",
    "knock",
    "melody",
    "mix",
    "pad",
    "pluck",
    "rattle",
    "rustle",
    "sound",
    "splash",
    "thud",
    "tone",
    "voice",
    "whoosh",
]


def sound(folder, peak=0.4):
    """Marks a function as the source of sounds in content/sounds/<folder>/, each scaled to the given peak.

    The function returns one Sound, which is named after it, or yields (name, Sound) pairs.
    """

    def mark(synthesise):
        synthesise.sound_folder = folder
        synthesise.peak = peak
        return synthesise

    return mark
