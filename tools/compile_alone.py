#!/usr/bin/python3
"""Compiles every source, test and header file on its own, syntax only, and fails while one does not compile.

The build compiles the units of a target in groups of neighbours, so a file that uses a name without including its
header still builds while a neighbour of its group happens to include it, and breaks when the groups change. Here each
file is its own unit, with the flags and the precompiled header of its target, as the build gives them. A header is
compiled with the flags of a source beside it, or of the nearest folder above that has one.

usage: tools/compile_alone.py [BUILD_FOLDER] [--jobs N] [FILE...]
  BUILD_FOLDER  a configured build whose precompiled headers are built (build/dev by default)
  FILE          checks only these files (all of src, tests and bench by default)
Run it from the checkout, under the same path as the build that it reads.
"""

import json
import os
import re
import shlex
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

FOLDERS = ("src", "tests", "bench")
UNITY_INCLUDE = re.compile(r'^#include "([^"]+\.cpp)"', re.M)


def arguments_of(entry):
    if "arguments" in entry:
        return list(entry["arguments"])
    return shlex.split(entry["command"])


def without_output_and_input(arguments, source):
    """The compiler and its flags, without `-o`, `-c` and the unit itself."""
    kept = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-o", "-c"):
            skip = True
        elif argument != source:
            kept.append(argument)
    return kept


def flags_by_source(build):
    """Each source of the checkout mapped to the flags of the target that compiles it."""
    flags = {}
    for entry in json.loads((build / "compile_commands.json").read_text(encoding="utf-8")):
        unit = entry["file"]
        base = without_output_and_input(arguments_of(entry), unit)
        if "/Unity/" in unit:
            for source in UNITY_INCLUDE.findall(Path(unit).read_text(encoding="utf-8")):
                flags[os.path.realpath(source)] = base
        else:
            flags[os.path.realpath(unit)] = base
    ours = tuple(os.path.realpath(folder) + os.sep for folder in FOLDERS)
    return {source: base for source, base in flags.items() if source.startswith(ours)}


def flags_by_folder(flags):
    """The flags of the first source under each folder, for the headers and the sources that this build leaves out
    (the fuzzers are built by the sanitize preset only)."""
    folders = {}
    for source in sorted(flags):
        for folder in Path(source).parents:
            folders.setdefault(str(folder), flags[source])
    return folders


def borrowed_flags(path, folders):
    folder = Path(path).parent
    while str(folder) not in folders and folder != folder.parent:
        folder = folder.parent
    if folder == folder.parent:
        return None
    return folders[str(folder)]


def without_precompiled_header(arguments):
    """The flags without `-Xclang -include-pch -Xclang PCH -Xclang -include -Xclang HEADER`."""
    kept = []
    index = 0
    while index < len(arguments):
        if arguments[index] == "-Xclang" and arguments[index + 1] in ("-include-pch", "-include"):
            index += 4
            continue
        kept.append(arguments[index])
        index += 1
    return kept


def headers_in_precompiled_header(flags):
    """The headers that the precompiled header holds. Compiled alone on top of it they would stand twice, so they
    are compiled without it."""
    some_flags = without_precompiled_header(next(iter(flags.values())))
    core = os.path.realpath("src/engine/core/Core.h")
    listing = subprocess.run(some_flags + ["-x", "c++-header", "-M", core], capture_output=True, text=True, check=True)
    names = listing.stdout.replace("\\\n", " ").split()
    return {os.path.realpath(name) for name in names if name.endswith(".h")}


def files_to_check(chosen):
    if chosen:
        return [os.path.realpath(path) for path in chosen]
    found = []
    for folder in FOLDERS:
        for pattern in ("*.cpp", "*.h"):
            found.extend(os.path.realpath(path) for path in Path(folder).rglob(pattern))
    return sorted(found)


def command_for(path, flags, folders, precompiled):
    own = flags.get(path) if path.endswith(".cpp") else None
    base = own or borrowed_flags(path, folders)
    if base is None:
        return None
    if path in precompiled:
        base = without_precompiled_header(base)
    language = ["-x", "c++-header"] if path.endswith(".h") else []
    # A header compiled as the main file warns that it holds `#pragma once`; that says nothing about its includes.
    return base + ["-fsyntax-only", "-Wno-pragma-once-outside-header", *language, path]


def check(command):
    result = subprocess.run(command, capture_output=True, text=True)
    return result.returncode, result.stderr


def main(arguments):
    jobs = os.cpu_count() or 1
    if "--jobs" in arguments:
        at = arguments.index("--jobs")
        jobs = int(arguments[at + 1])
        del arguments[at : at + 2]
    build = Path(arguments[0]) if arguments and Path(arguments[0]).is_dir() else Path("build/dev")
    chosen = arguments[1:] if arguments and Path(arguments[0]).is_dir() else arguments
    flags = flags_by_source(build)
    folders = flags_by_folder(flags)
    paths = files_to_check(chosen)
    precompiled = headers_in_precompiled_header(flags)
    commands = {path: command_for(path, flags, folders, precompiled) for path in paths}
    unplaced = sorted(path for path, command in commands.items() if command is None)
    started = time.monotonic()
    with ThreadPoolExecutor(jobs) as pool:
        results = dict(zip(commands, pool.map(lambda path: check(commands[path]) if commands[path] else (0, ""), commands)))
    failed = sorted(path for path, (code, _) in results.items() if code != 0)
    for path in failed:
        print(results[path][1], end="")
    for path in unplaced:
        print(f"{os.path.relpath(path)}: no target of {build} compiles a file in its folder", file=sys.stderr)
    seconds = time.monotonic() - started
    print(f"{len(paths)} files compiled alone in {seconds:.0f} s on {jobs} jobs; {len(failed)} do not", file=sys.stderr)
    for path in failed:
        print(f"  {os.path.relpath(path)}", file=sys.stderr)
    return 1 if failed or unplaced else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
