"""The tunes. Each is a seamless loop: a plucked accompaniment over a list of chords, and a melody."""

from synth import chime, flute, melody, mix, pad, pluck, sound

# bass, then three notes above it
CHORDS = {
    "Dm": "D3 A3 D4 F4",
    "Bb": "Bb2 F3 Bb3 D4",
    "F": "F3 A3 C4 F4",
    "C": "C3 G3 C4 E4",
    "Gm": "G2 G3 Bb3 D4",
    "Am": "A2 A3 C4 E4",
    "A": "A2 A3 C#4 E4",
    "G": "G2 G3 B3 D4",
    "D": "D3 A3 D4 F#4",
    "Em": "E3 G3 B3 E4",
}


def accompaniment(chords, pattern, bar):
    """`pattern` picks a note of the chord for each equal step of a bar; a dot rests."""
    parts = []
    for index, chord in enumerate(chords):
        notes = CHORDS[chord].split()
        figure = " ".join("-" if step == "." else notes[int(step)] for step in pattern)
        strings = melody(pluck, figure, bar / len(pattern), ring=2.2) * 0.3 + pluck(notes[0], bar * 1.5) * 0.25
        parts.append((strings + (pad(notes[1], bar * 1.3) + pad(notes[3], bar * 1.3)) * 0.05).at(index * bar))
    return mix(parts)


def tune(chords, pattern, beats_per_bar, beat, verse, bridge):
    """The verse on the flute, the bridge on chimes, then the verse again on chimes; `chords` holds both parts'."""
    verse_chords, bridge_chords = (part.split() for part in chords)
    bar = beats_per_bar * beat
    all_chords = verse_chords + bridge_chords + verse_chords
    lead = melody(flute, verse, beat) * 0.26
    answer = melody(chime, f"{bridge} {verse}", beat, ring=2.4).at(len(verse_chords) * bar) * 0.36
    return (accompaniment(all_chords, pattern, bar) + lead + answer).in_room(2.4, 0.45).looped(len(all_chords) * bar)


@sound("music", peak=0.45)
def music_main_menu():
    return tune(
        chords=("Dm Bb F C Dm Gm A Dm", "Bb F Gm Dm Bb C Gm A"),
        pattern="012321",
        beats_per_bar=3,
        beat=0.78,
        verse="A4 D5:1.5 E5:.5 | F5:2 D5 | C5:1.5 D5:.5 A4 | G4:3 | A4 D5 F5 | G5:1.5 F5:.5 D5 | E5:2 C#5 | D5:3",
        bridge="F5 Bb5:1.5 A5:.5 | A5:2 F5 | G5:1.5 F5:.5 D5 | F5:3 | D5 F5 Bb5 | G5:2 E5 | D5 G5 F5 | E5:3",
    )


@sound("music", peak=0.4)
def music_gameplay_1():
    return tune(
        chords=("G D Em C G Am D G", "C G Am Em C G Am D"),
        pattern="0.123.21",
        beats_per_bar=4,
        beat=0.68,
        verse="B4 D5:.5 E5:.5 D5 B4 | A4:3 - | G4 B4:.5 D5:.5 E5 G5 | E5:3 - | D5 G5 D5 B4 | C5:1.5 B4:.5 A4 E5 | "
        "D5:1.5 B4:.5 A4:2 | G4:3 -",
        bridge="E5 G5 A5 G5 | D5:3 B4 | C5 E5 A5:1.5 G5:.5 | E5:4 | G5 E5 C5 E5 | D5:2 B4:2 | A4 C5 E5 G5 | F#5:4",
    )


@sound("music", peak=0.36)
def music_gameplay_2():
    return tune(
        chords=("Am F C G Am Dm Em Am", "F C Dm Am F G Em Em"),
        pattern="0.2.31",
        beats_per_bar=3,
        beat=0.92,
        verse="E5:2 A4 | C5:1.5 D5:.5 C5 | G4:2 C5 | B4:2 - | A4 C5 E5 | F5:1.5 E5:.5 D5 | B4:2 G4 | A4:2 -",
        bridge="A5:2 F5 | G5:2 E5 | F5 E5 D5 | E5:3 | C5 F5 A5 | B5:2 G5 | E5:2 G5 | B4:3",
    )
