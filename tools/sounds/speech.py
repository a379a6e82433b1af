"""Syllables that are strung together while a character speaks, and the hummed lines of the voiced mode."""

import re
from pathlib import Path

import yaml

from synth import chime, mix, sound, voice

ENGLISH_TEXTS = Path(__file__).resolve().parents[2] / "content" / "texts" / "en"

# The lines that characters speak in the shipped world, with the pitch of the speaker's voice.
SPOKEN_LINES = {
    "pedlar_offer_question": 165,
    "pedlar_passing_by_reply": 165,
    "pedlar_thanks_for_planks": 165,
    "market_keeper_question": 210,
    "town_guard_asks_for_pay": 115,
    "town_guard_already_paid": 115,
    "town_guard_come_back": 115,
    "town_guard_thanks": 115,
    "fishing_next_time": 140,
    "gardening_no_mastery": 140,
    "fishing_no_rod": 140,
    "fishing_no_mastery": 140,
    "fishing_no_fish": 140,
    "fishing_no_bait": 140,
    "player_not_tired": 140,
    "fallen_stones_thought": 140,
    "sermon_not_ready_thought": 140,
    "sermon_held_thought": 140,
    "zombie_supplier_station_no_overhead": 140,
    "fight_start_overhead_reason": 140,
    "fight_start_equipment_reason": 140,
    "player_talk_organ_refused": 140,
    "player_talk_not_enough_items": 140,
    "player_talk_not_enough_space": 140,
    "lift_nothing_to_send": 140,
    "fishing_hands_full": 140,
    "answer_why_money": 140,
    "answer_why_day": 140,
    "answer_why_order": 140,
    "answer_why_not_now": 140,
    "zombie_treadwheel_full": 140,
    "use_item_nothing_to_gain": 140,
    "altar_prayed": 140,
    "altar_prayed_already": 140,
}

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


def english_texts():
    texts = {}
    for path in sorted(ENGLISH_TEXTS.glob("*.yaml")):
        texts |= yaml.safe_load(path.read_text(encoding="utf-8")) or {}
    return texts


def syllables_of(word):
    """The vowel of each syllable, roughly as the word is read; at least one."""
    groups = re.findall(r"[aeiouy]+", word.lower()) or ["a"]
    return [group[0].replace("y", "i") for group in groups[:3]]


def hummed_line(text, pitch):
    """The words of a line hummed one syllable each, falling over the sentence; a question rises at its end."""
    words = re.findall(r"[A-Za-z']+|[.,!?]", text)
    spoken = [word for word in words if word[0].isalpha()]
    count = sum(len(syllables_of(word)) for word in spoken)
    parts, start, number = [], 0.1, 0
    for word in words:
        if not word[0].isalpha():
            start += 0.22 if word in ".!?" else 0.12
            continue
        for vowel in syllables_of(word):
            fall = 1.1 - 0.2 * number / max(count - 1, 1)
            rise = 1.25 if text.rstrip().endswith("?") and number == count - 1 else 1.0
            glide = (pitch * fall, pitch * fall * 0.97 * rise)
            seconds = 0.11 + 0.03 * (number % 3)
            parts.append(voice(glide, seconds, vowel).at(start))
            start += seconds + 0.02
            number += 1
        start += 0.05
    return mix(parts).in_room(0.4, 0.1)


@sound("voiceovers", peak=0.3)
def spoken_lines():
    texts = english_texts()
    for line_id, pitch in SPOKEN_LINES.items():
        yield line_id, hummed_line(texts[line_id], pitch)
