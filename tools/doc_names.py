#!/usr/bin/python3
"""Lists the names in the docs that no longer name anything, and fails while there is one.

It reads README.md and every docs/**/*.md and looks at each name in backticks:
- a path that starts with one of the checkout's folders (`src/...`, `tests/...`, `content/...`) must be a file or a
  folder of the checkout;
- a file name with one of the source or content endings (`WgoData.h`, `walkgraph/ConveyorWalkGraph.h`,
  `things.yaml`) must be the end of the path of some file of the checkout;
- a `make X` command must name a target of the Makefile.
A link to a page or file of the checkout, `[text](../content.md#anchor)`, must lead to one.
A `*` or a `<placeholder>` in a name stands for any text, and a line number after a file name is left out. Names with
spaces other than a `make` command are texts, not names, and are skipped, as are the names in fenced code blocks.

usage: tools/doc_names.py [--counts]
  --counts  also says how many stale names each page has
"""

import fnmatch
import os
import re
import subprocess
import sys
from collections import Counter
from pathlib import Path

FOLDERS = ("src/", "tests/", "bench/", "tools/", "content/", "cmake/", "docs/")
ENDINGS = (".h", ".cpp", ".yaml", ".py")
CODE_SPAN = re.compile(r"(`+)(.+?)\1")
LINK = re.compile(r"\]\(([^)\s]+)\)")
# Names of a rule rather than of a file: a module has a `Pending.cpp` only while a body still waits in it.
RULE_NAMES = {"Pending.cpp"}
MAKEFILE_TARGET = re.compile(r"^([^\s:=#][^:=]*):(?!=)", re.M)
PLACEHOLDER = re.compile(r"<[^<>/]+>")
LINE_NUMBER = re.compile(r":\d+$")
MAKE_VARIABLE = re.compile(r"\$\([^)]*\)")


def checkout_files():
    """The files that git knows or would add, or, outside a git checkout, all files but the build and hidden ones."""
    try:
        listed = subprocess.run(
            ["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
            capture_output=True,
            text=True,
            check=True,
        )
        paths = listed.stdout.split("\0")
    except (OSError, subprocess.CalledProcessError):
        paths = [str(path) for path in Path(".").rglob("*") if path.is_file() and not skipped_outside_git(path)]
    return sorted(path for path in paths if path and Path(path).exists())


def skipped_outside_git(path):
    return path.parts[0] == "build" or any(part.startswith(".") for part in path.parts)


def folders_of(files):
    folders = set()
    for path in files:
        for parent in Path(path).parents:
            folders.add(str(parent))
    return folders


def pages():
    return [Path("README.md")] + sorted(Path("docs").rglob("*.md"))


def prose_lines(text):
    """Yields (line number, line) outside fenced code blocks."""
    fenced = False
    for number, line in enumerate(text.splitlines(), start=1):
        if line.lstrip().startswith("```"):
            fenced = not fenced
        elif not fenced:
            yield number, line


def link_target(page, target):
    """The file that a link of the page leads to, or None for a link out of the checkout or within the page."""
    if "://" in target or target.startswith(("#", "mailto:")):
        return None
    return page.parent / target.split("#")[0]


def as_pattern(name):
    """The name as a pattern of paths, without a line number (`Wgo.cpp:120`)."""
    return LINE_NUMBER.sub("", PLACEHOLDER.sub("*", name))


class Checkout:
    def __init__(self):
        self.files = checkout_files()
        self.folders = folders_of(self.files)
        self.makefile_targets = self.read_makefile_targets()

    @staticmethod
    def read_makefile_targets():
        targets = []
        for line in MAKEFILE_TARGET.findall(Path("Makefile").read_text(encoding="utf-8")):
            for target in line.split():
                # A target built from a variable, such as `$(BUILD)/build.ninja`, takes any value of it.
                fixed_parts = MAKE_VARIABLE.split(target)
                targets.append(re.compile(r"\S+".join(re.escape(part) for part in fixed_parts) + r"\Z"))
        return targets

    def has_path(self, name):
        path = name.rstrip("/")
        if "*" not in path:
            return path in self.folders or path in self.files
        return any(fnmatch.fnmatchcase(candidate, path) for candidate in self.files + sorted(self.folders))

    def has_file_ending_in(self, name):
        if "*" not in name:
            return any(path == name or path.endswith("/" + name) for path in self.files)
        return any(fnmatch.fnmatchcase(path, name) or fnmatch.fnmatchcase(path, "*/" + name) for path in self.files)

    def has_make_target(self, command):
        words = command.split()[1:]
        targets = [word for word in words if "=" not in word and not word.startswith("-")] or ["game"]
        return all(any(target.match(word) for target in self.makefile_targets) for word in targets)

    def problem_with(self, name):
        """Why the name in backticks names nothing of the checkout, or None."""
        if name in RULE_NAMES:
            return None
        if name.startswith("make ") or name == "make":
            return None if self.has_make_target(name) else "no such make target"
        if " " in name or "(" in name:
            return None
        pattern = as_pattern(name)
        if pattern.startswith(FOLDERS):
            return None if self.has_path(pattern) else "no such file or folder"
        stem, _, ending = Path(pattern).name.rpartition(".")
        if stem and ("." + ending) in ENDINGS:
            return None if self.has_file_ending_in(pattern) else "no such file"
        return None


def problems_in_line(checkout, page, line):
    for match in CODE_SPAN.finditer(line):
        name = match.group(2).strip()
        problem = checkout.problem_with(name)
        if problem:
            yield f"`{name}`: {problem}"
    for match in LINK.finditer(line):
        target = link_target(page, match.group(1))
        if target is not None and not target.exists():
            yield f"link to {match.group(1)}: no such file"


def main(arguments):
    os.chdir(Path(__file__).resolve().parent.parent)
    checkout = Checkout()
    stale = Counter()
    for page in pages():
        for number, line in prose_lines(page.read_text(encoding="utf-8")):
            for problem in problems_in_line(checkout, page, line):
                print(f"{page}:{number}: {problem}")
                stale[str(page)] += 1
    if "--counts" in arguments:
        for page, count in sorted(stale.items()):
            print(f"{count:4} {page}", file=sys.stderr)
    if stale:
        print(f"{sum(stale.values())} stale name(s) or link(s) in {len(stale)} page(s)", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
