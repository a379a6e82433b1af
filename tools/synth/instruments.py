"""The instruments and noises that the game's sounds are put together from. Each peaks near 1."""

from .signal import chance, hertz, hiss, mix, tone

# The two lowest resonances of the mouth, in hertz.
VOWELS = {"a": (750, 1200), "e": (500, 1800), "i": (320, 2200), "o": (480, 850), "u": (330, 750)}


def _struck_body(pitch, seconds, modes):
    """`modes` are (frequency ratio, level); higher modes die away sooner."""
    return mix(tone(hertz(pitch) * ratio, seconds / max(ratio, 1) ** 0.6).struck() * level for ratio, level in modes)


def pluck(pitch, seconds=1.6):
    return _struck_body(pitch, seconds, ((1, 0.6), (2, 0.3), (3, 0.16), (4, 0.07), (5, 0.05), (7, 0.015)))


def chime(pitch, seconds=0.9):
    return _struck_body(pitch, seconds, ((1, 0.8), (2, 0.12), (4.02, 0.08)))


def bell(pitch, seconds=3.0):
    return _struck_body(
        pitch, seconds, ((0.5, 0.25), (1, 0.4), (1.003, 0.2), (1.19, 0.25), (1.5, 0.12), (2, 0.25), (2.67, 0.1))
    )


def clink(pitch, seconds=0.25):
    return _struck_body(pitch, seconds, ((1, 0.5), (1.59, 0.3), (2.76, 0.2))) + hiss(0.015, 2000, 7000).struck() * 0.3


def knock(pitch, seconds=0.12):
    return _struck_body(pitch, seconds, ((1, 0.6), (2.3, 0.3), (3.9, 0.15))) + hiss(0.03, 500, 3000).struck() * 0.45


def thud(pitch=90, seconds=0.22):
    base = hertz(pitch)
    return tone((base * 1.5, base, base * 0.7), seconds).struck() * 0.8 + hiss(seconds / 2, 100, 700).struck() * 0.5


def blip(start, end, seconds=0.07):
    return tone((start, end), seconds, (1, 0.15)).struck(0.004)


def flute(pitch, seconds):
    breath = tone(pitch, seconds + 0.15, (0.8, 0.16, 0.07), vibrato=0.004)
    return breath.shaped(0, 0.9, 1, 0.95, 0.9, 0.85, 0.75, 0.6, 0.4, 0)


def pad(pitch, seconds):
    return mix(tone(hertz(pitch) * detune, seconds, (0.5, 0.15, 0.06)) for detune in (0.998, 1.002)).shaped(
        0, 1, 0.8, 0
    )


def whoosh(seconds=0.25, pitch=900):
    return hiss(seconds, pitch / 2, pitch).shaped(0, 0.3, 1, 0.2, 0) + hiss(seconds, pitch, pitch * 2.5, 1).shaped(
        0, 0.5, 0.2, 0, 0
    )


def rattle(make, count, seconds, seed=0):
    """`count` small events at random times, fading; `make` is given a number near 1 to vary each."""
    random = chance(seed)
    events = (
        make(random.uniform(0.8, 1.25)).at(seconds * (index + random.uniform(0, 0.9)) / count) for index in range(count)
    )
    return mix(event * (1 - 0.7 * index / count) for index, event in enumerate(events))


def rustle(seconds=0.25, pitch=2500, seed=0):
    def grain(size):
        return hiss(0.06, pitch * size / 2, pitch * size * 1.5, int(size * 1000)).struck(0.008)

    return rattle(grain, int(seconds * 40) + 2, seconds, seed)


def splash(seconds=0.4, seed=0):
    bubbles = rattle(lambda size: blip(420 * size**2, 950 * size**2, 0.06), int(seconds * 16), seconds, seed)
    return hiss(seconds, 500, 3500, seed).struck(0.02) * 0.7 + bubbles * 0.5


def voice(glide, seconds, vowel):
    """One syllable; `glide` is a tuple of pitches."""

    def level(number):
        return (0.25 + sum(1 / (1 + ((number * glide[0] - formant) / 130) ** 2) for formant in VOWELS[vowel])) / number

    harmonics = [level(number) for number in range(1, int(3000 / glide[0]))]
    return tone(glide, seconds, harmonics, vibrato=0.015).shaped(0, 1, 0.9, 0.7, 0.4, 0).with_peak(1)


def melody(instrument, score, beat, ring=None):
    """Plays notes such as "D4 F4:2 -:1", where :n is a length in beats, - a rest and | a bar line.

    Each note sounds for its own length, or for `ring` seconds.
    """
    notes, time = [], 0.0
    for word in score.replace("|", " ").split():
        pitch, _, beats = word.partition(":")
        seconds = float(beats or 1) * beat
        if pitch != "-":
            notes.append(instrument(pitch, ring or seconds).at(time))
        time += seconds
    return mix(notes)
