#!/usr/bin/python3
"""Draws the sprites and synthesises the sounds in content/ from the sources in tools/sprites and tools/sounds."""

import argparse
import importlib
import sys
from pathlib import Path

import yaml

from pixelart import Canvas, pixel_map
from pixelart.contact_sheet import contact_sheet
from synth import Sound

TOOLS = Path(__file__).resolve().parent
CONTENT = TOOLS.parent / "content"


def all_sources():
    patterns = ("sprites/*.py", "sprites/*.yaml", "sounds/*.py")
    return [source for pattern in patterns for source in sorted(TOOLS.glob(pattern))]


def marked_functions(source, mark):
    module = importlib.import_module(f"{source.parent.name}.{source.stem}")
    return [value for value in vars(module).values() if hasattr(value, mark) and value.__module__ == module.__name__]


def named_results(function, single_type):
    result = function()
    return [(function.__name__, result)] if isinstance(result, single_type) else result


def sprites_of(source):
    """Yields (folder, name, canvas)."""
    if source.suffix == ".yaml":
        # BaseLoader keeps rows such as 1221 as text.
        for folder, maps in yaml.load(source.read_text(encoding="utf-8"), yaml.BaseLoader).items():
            for name, rows in maps.items():
                yield folder, name, pixel_map(rows).padded().outline()
        return
    for draw in marked_functions(source, "sprite_folder"):
        for name, canvas in named_results(draw, Canvas):
            yield draw.sprite_folder, name, canvas


def target(kind, folder, file_name):
    path = CONTENT / kind / folder / file_name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write_sprites(source):
    sprites = {}
    for folder, name, canvas in sprites_of(source):
        canvas.image().save(target("sprites", folder, f"{name}.png"), optimize=True)
        sprites[name] = canvas
    return sprites


def write_sounds(source):
    for synthesise in marked_functions(source, "sound_folder"):
        for name, sound in named_results(synthesise, Sound):
            sound.with_peak(synthesise.peak).save(target("sounds", synthesise.sound_folder, f"{name}.ogg"))


def clashing_names():
    """The game finds a sprite or a sound by its bare name, so no two folders may hold the same one."""
    for kind, suffixes in (("sprites", {".png"}), ("sounds", {".ogg", ".wav"})):
        first_seen = {}
        for path in sorted((CONTENT / kind).rglob("*")):
            if path.suffix in suffixes and first_seen.setdefault(path.stem, path) != path:
                yield f"{path} has the same name as {first_seen[path.stem]}"


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sources", nargs="*", type=Path, help="files in tools/sprites or tools/sounds (default: all)")
    parser.add_argument("--sheet", type=Path, help="also save a contact sheet of the sprites to this PNG file")
    parser.add_argument("--zoom", type=int, default=3, help="magnification of the contact sheet")
    return parser.parse_args()


def main():
    arguments = parse_arguments()
    sprites = {}
    for source in [path.resolve() for path in arguments.sources] or all_sources():
        if source.parent.name == "sounds":
            write_sounds(source)
        else:
            sprites |= write_sprites(source)
    if arguments.sheet:
        contact_sheet(sprites, arguments.zoom).save(arguments.sheet)
    sys.exit("\n".join(clashing_names()) or None)


if __name__ == "__main__":
    main()
