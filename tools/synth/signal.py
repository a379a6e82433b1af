"""Sounds as values, and the two sources that everything is made from: tones and noise."""

import subprocess

import numpy as np

RATE = 44100

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(pitch):
    if not isinstance(pitch, str):
        return pitch
    semitone = _SEMITONES[pitch[0]] + pitch.count("#") - pitch.count("b") + 12 * int(pitch[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def _frames(seconds):
    return round(seconds * RATE)


def _curve(points, count):
    """Runs through evenly spaced points."""
    return np.interp(np.linspace(0, len(points) - 1, count), range(len(points)), points)


class Sound:
    """Mono samples. `a + b` mixes and `a * 0.5` scales; every method returns a new sound."""

    def __init__(self, samples):
        self.samples = samples

    def __add__(self, other):
        return mix([self, other])

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def times(self):
        return np.arange(len(self.samples)) / RATE

    def at(self, delay):
        return Sound(np.concatenate([np.zeros(_frames(delay)), self.samples]))

    def struck(self, attack=0.002):
        """Rises at once and dies away over the whole length."""
        progress = np.linspace(0, 1, len(self.samples))
        return self * (np.minimum(self.times() / attack, 1) * np.exp(-5 * progress) * (1 - progress**4))

    def shaped(self, *levels):
        """The loudness runs through the given levels."""
        return self * _curve(levels, len(self.samples))

    def pulsed(self, per_second, depth=1.0):
        return self * (1 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * per_second * self.times())))

    def band(self, low, high):
        """Keeps what lies between two frequencies. The filter wraps around, so a loop stays a loop."""
        frequencies = np.fft.rfftfreq(len(self.samples), 1 / RATE) + 1e-6
        response = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 6))
        return Sound(np.fft.irfft(np.fft.rfft(self.samples) * response, len(self.samples)))

    def in_room(self, seconds=0.8, wet=0.25):
        echoes = hiss(seconds, 200, 3000, seed=99).struck(0.02).samples
        count = len(self.samples) + len(echoes)
        size = 1 << count.bit_length()
        tail = np.fft.irfft(np.fft.rfft(self.samples, size) * np.fft.rfft(echoes, size))[:count]
        return self + Sound(tail * wet / np.sqrt(np.sum(echoes**2)))

    def looped(self, seconds):
        """Exactly this long, with whatever rings past the end folded onto the start."""
        count = _frames(seconds)
        return Sound(np.pad(self.samples, (0, -len(self.samples) % count)).reshape(-1, count).sum(axis=0))

    def with_peak(self, peak):
        return self * (peak / np.abs(self.samples).max())

    def save(self, path):
        """As Ogg Vorbis. The fixed stream serial keeps the bytes the same from run to run."""
        command = ["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--quality=4", "--serial=1"]
        pcm = np.round(self.samples * 32767).astype("<i2").tobytes()
        subprocess.run([*command, "--output", path, "-"], input=pcm, check=True)


def mix(sounds):
    total = np.zeros(0)
    for sound in sounds:
        if len(sound.samples) > len(total):
            total = np.pad(total, (0, len(sound.samples) - len(total)))
        total[: len(sound.samples)] += sound.samples
    return Sound(total)


def tone(pitch, seconds, harmonics=(1,), vibrato=0.0):
    """`pitch` may be a tuple of pitches to glide through; `harmonics` are the levels of the overtones."""
    count = _frames(seconds)
    glide = _curve([hertz(step) for step in (pitch if isinstance(pitch, tuple) else (pitch,))], count)
    wobble = 1 + vibrato * np.sin(2 * np.pi * 5 * np.arange(count) / RATE)
    phase = 2 * np.pi * np.cumsum(glide * wobble) / RATE
    return Sound(sum(level * np.sin(phase * number) for number, level in enumerate(harmonics, start=1)))


def chance(seed):
    """The legacy generator, because NumPy promises never to change its numbers."""
    return np.random.RandomState(seed)


def hiss(seconds, low, high, seed=0):
    return Sound(chance(seed).uniform(-1, 1, _frames(seconds))).band(low, high).with_peak(1)
