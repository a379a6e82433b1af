#!/usr/bin/env python3
"""Sorts the units of each target into groups, each group compiled as one unit.

Usage: unity_groups.py LINES_PER_GROUP LIST INCLUDE_FOLDER...

LIST has a line for each unit: its target and its path, apart by a tab. Prints one line for each unit: its target, its
group, or "-" for a unit that compiles alone, and its path.

Units compiled together see one another's file-local names: a helper or constant of an unnamed namespace, a file-level
static, or a type or alias that a unit declares for itself. So no unit of a group declares a name that another unit of
the group, or a header that one includes, mentions. A unit whose using-directives, using-declarations or macros would
reach the units after it compiles alone. A group takes neighbouring units in the order given, up to about
LINES_PER_GROUP lines, since units of one folder share most of their headers.
"""

import os
import re
import sys

OPEN_GROUPS = 8
KEYWORDS = {"static_assert", "extern", "namespace", "return", "if", "for", "while", "switch"}

UNNAMED_NAMESPACE = re.compile(r"^namespace \{")
END_OF_UNNAMED_NAMESPACE = re.compile(r"^\}  // namespace$")
TYPE = re.compile(r"^(?:template\s*<.*>\s*)?(?:struct|class|enum class|enum struct|enum|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)")
ALIAS = re.compile(r"(?m)^(using|namespace)\s+(\w+)\s*=\s*([^;]*)")
LEAKING = re.compile(r"^(#define|using namespace|using [\w:]+::\w+;)")
ATTRIBUTE = re.compile(r"\[\[[^\]]*\]\]\s*")
DECLARED_NAME = re.compile(r"^([^(={;\[]*?)(~?\w+)\s*[(={;\[]")
NAME_AT_END = re.compile(r"^.*?(\w+)\s*$")
WORD = re.compile(r"\b[A-Za-z_]\w*\b")
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)


def without_template_arguments(text):
    kept = []
    depth = 0
    for index, char in enumerate(text):
        is_shift = text[index : index + 2] == "<<" or text[index - 1 : index + 1] == "<<"
        if char == "<" and not is_shift and not text[:index].rstrip().endswith("operator"):
            depth += 1
        elif char == ">" and depth > 0:
            depth -= 1
        elif depth == 0:
            kept.append(char)
    return "".join(kept)


def declared_name(line):
    """The name a declaration that starts at the beginning of a line declares, or None."""
    found = TYPE.match(line)
    if found:
        return found.group(1)
    found = ALIAS.match(line)
    if found:
        return found.group(2)
    if line.startswith(("template", "using ", "extern ")):
        return None
    text = without_template_arguments(ATTRIBUTE.sub("", line))
    if "operator" in text.split("(")[0]:
        return None
    found = DECLARED_NAME.match(text)
    if found and not found.group(1).strip():
        return None  # a macro's use, such as a test's, declares nothing of its own
    found = found or NAME_AT_END.match(text)
    if not found:
        return None
    name = found.group(found.lastindex)
    return None if name in KEYWORDS else name


def file_local_names(path):
    """The names a unit declares for itself, or None if it must compile alone."""
    names = set()
    in_unnamed_namespace = False
    with open(path, encoding="utf-8") as source:
        for line in source:
            line = line.rstrip("\n")
            if LEAKING.match(line):
                return None
            if UNNAMED_NAMESPACE.match(line):
                in_unnamed_namespace = True
                continue
            if END_OF_UNNAMED_NAMESPACE.match(line):
                in_unnamed_namespace = False
                continue
            if not line or line[0] in " \t}#/)":
                continue
            is_own = in_unnamed_namespace or line.startswith("static ") or TYPE.match(line) or ALIAS.match(line)
            name = declared_name(line) if is_own else None
            if name:
                names.add(name)
    return names


class Headers:
    """Which file-local names the project's headers mention, each with the headers it includes, however deep."""

    def __init__(self, include_folders, names):
        self.include_folders = include_folders
        self.names = names
        self.names_in = {}

    def find(self, name, including_folder):
        for folder in [including_folder, *self.include_folders]:
            path = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(path):
                return path
        return None  # a system header, which mentions no file-local name of ours

    def mentioned(self, text, folder):
        """The file-local names that a text and the headers it includes mention."""
        mentioned = set(WORD.findall(text)) & self.names
        for name in INCLUDE.findall(text):
            header = self.find(name, folder)
            if header:
                mentioned |= self.mentioned_in(header)
        return mentioned

    def mentioned_in(self, header):
        if header not in self.names_in:
            self.names_in[header] = set()  # for a header that includes itself
            with open(header, encoding="utf-8") as source:
                self.names_in[header] = self.mentioned(source.read(), os.path.dirname(header))
        return self.names_in[header]


class Unit:
    def __init__(self, target, path):
        self.target = target
        self.path = path
        self.names = file_local_names(path)
        with open(path, encoding="utf-8") as source:
            self.text = source.read()
        self.aliases = {alias[1]: alias[2].strip() for alias in ALIAS.findall(self.text)} if self.names else {}
        self.lines = self.text.count("\n")
        self.mentions = set()

    def see(self, headers):
        # A header's templates look names up where the first unit to include it includes it.
        self.mentions = headers.mentioned(self.text, os.path.dirname(self.path))


class Group:
    def __init__(self, number):
        self.name = f"g{number}"
        self.names = set()
        self.aliases = {}
        self.mentions = set()
        self.lines = 0

    def takes(self, unit, budget):
        # A unit that merely mentions another's file-local name might find that one in place of its own meaning.
        clashes = self.names & unit.mentions | unit.names & self.mentions
        # Two units may well declare the same alias of the same thing.
        clashes = {name for name in clashes if self.aliases.get(name, self) != unit.aliases.get(name, unit)}
        return self.lines + unit.lines <= budget and not clashes

    def add(self, unit):
        self.aliases.update(unit.aliases)
        self.names |= unit.names
        self.mentions |= unit.mentions
        self.lines += unit.lines


def groups_of(units, budget):
    groups = []
    for unit in units:
        if unit.names is None:
            yield "-", unit
            continue
        group = next((open_group for open_group in groups[-OPEN_GROUPS:] if open_group.takes(unit, budget)), None)
        if group is None:
            group = Group(len(groups))
            groups.append(group)
        group.add(unit)
        yield group.name, unit


def main():
    budget = int(sys.argv[1])
    include_folders = sys.argv[3:]
    units_of = {}
    with open(sys.argv[2], encoding="utf-8") as listed:
        for line in listed.read().splitlines():
            target, path = line.split("\t")
            units_of.setdefault(target, []).append(Unit(target, path))
    every_name = set().union(*(unit.names or set() for units in units_of.values() for unit in units))
    headers = Headers(include_folders, every_name)
    for target, units in units_of.items():
        for unit in units:
            unit.see(headers)
        for group, unit in groups_of(units, budget):
            print(f"{target}\t{group}\t{unit.path}")


if __name__ == "__main__":
    main()
