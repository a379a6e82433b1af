#!/usr/bin/python3
"""Lists the functions of src that nothing names: no call, no pointer to them, no text in tests, bench or content.

A function is any name that src declares or defines with a parameter list: `Type Name(` in a class or at namespace
scope, or `Type Class::Name(` at the margin of a source file. Every other place where the name stands as a word counts as a use,
in src, tests and bench and in every file of content (templates and scripts name methods by text). Constructors,
destructors, operators and the names that the language itself calls are left out, and so is a name that a base class declares too, since the engine calls it
through the base. A name shared by two functions counts as used when either is, so the list errs towards keeping.

usage: tools/unused_functions.py [--count] [--allow FILE]
  --count       prints only the number of names
  --allow FILE  leaves out the names in FILE, one a line (# starts a comment); the exit code is 1 while a name
                not in FILE is listed
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

CODE_FOLDERS = ("src", "tests", "bench")
CODE_ENDINGS = {".h", ".cpp"}
CONTENT_FOLDER = "content"
TEXT_ENDINGS = {".yaml", ".yml", ".json", ".txt", ".lua", ".flow", ".csv", ".md", ".ini", ".cfg"}

WORD = re.compile(r"[A-Za-z_]\w*")
KEYWORDS = {
    "if", "for", "while", "switch", "return", "sizeof", "alignof", "decltype", "static_assert", "catch", "new",
    "delete", "throw", "co_return", "co_await", "co_yield", "else", "case", "do", "operator", "template", "typename",
    "requires", "noexcept", "explicit", "alignas", "defined", "assert",
}
# `Type Name(`, `Type Class::Name(`, with qualifiers before the type; no `=`, `.` or `->` before the name.
DECLARATION = re.compile(
    r"^\s*(?:(?:static|virtual|inline|constexpr|consteval|explicit|friend|extern|\[\[[\w:, ()]+\]\])\s+)*"
    r"(?:const\s+)?[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*(?:<[^;{}()=]*>)?(?:\s*[*&]+\s*|\s+)(?:const\s*[*&]*\s*)?"
    r"(?:(?P<owner>[A-Za-z_][\w:]*)::)?(?P<name>~?[A-Za-z_]\w*)\s*\("
)
MACRO_LINE = re.compile(r"^\s*#")
# What opens the arguments of an object being made, where a parameter list would start with a type.
ARGUMENT_START = re.compile(r"\s*(?:[{\"'\[&\d-]|[a-z]\w*\s*[,)]|[A-Z][A-Z_0-9]+\b)")
# The language calls these by their names: coroutines, range-for, structured bindings.
LANGUAGE_NAMES = {
    "await_ready", "await_suspend", "await_resume", "get_return_object", "initial_suspend", "final_suspend",
    "return_value", "return_void", "unhandled_exception", "yield_value", "begin", "end", "get", "swap",
}


def read(path):
    try:
        return path.read_text(encoding="utf-8", errors="replace")
    except OSError:
        return ""


def code_files(root):
    for folder in CODE_FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in CODE_ENDINGS and path.is_file():
                yield path


def content_files(root):
    for path in sorted((root / CONTENT_FOLDER).rglob("*")):
        if path.suffix in TEXT_ENDINGS and path.is_file():
            yield path


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def declared_name(line, header):
    """The name that the line declares or defines as a function, and its class if it names one; else None.

    Only a line at namespace or class scope declares one: deeper lines are bodies, where `Type name(args)` makes a
    variable. Members stand four spaces in, in a header; a source file defines at the margin."""
    if MACRO_LINE.match(line):
        return None
    indent = len(line) - len(line.lstrip(" "))
    if indent > (4 if header else 0):
        return None
    match = DECLARATION.match(line)
    if not match:
        return None
    name = match.group("name")
    head = line[: match.start("name")]
    if not any(c.islower() for c in name) or ARGUMENT_START.match(line, match.end()):
        return None  # a constant, or an object made with arguments
    if name in KEYWORDS or head.strip().split(" ")[0] in KEYWORDS or "return " in head:
        return None
    return name, match.group("owner")


class Tally:
    def __init__(self):
        self.declared = defaultdict(set)  # name -> files of src that declare it
        self.classes = set()
        self.uses = defaultdict(int)

    def read_code(self, path, in_src):
        header = path.suffix == ".h"
        for line in strip_comments(read(path)).splitlines():
            for match in re.finditer(r"\b(?:class|struct)\s+(\w+)", line):
                self.classes.add(match.group(1))
            found = declared_name(line, header)
            declared = found[0] if found else None
            if declared and in_src:
                self.declared[declared].add(path)
            for word in WORD.findall(line):
                if word != declared:
                    self.uses[word] += 1
            if declared and line.count(declared) > 1:
                self.uses[declared] += line.count(declared) - 1

    def read_content(self, path):
        for word in WORD.findall(read(path)):
            self.uses[word] += 1

    def unused(self):
        names = []
        for name in self.declared:
            if name.startswith("~") or name in self.classes or name in LANGUAGE_NAMES:
                continue
            if self.uses[name] == 0:
                names.append(name)
        return sorted(names)


def load_allowed(path):
    allowed = set()
    for line in read(Path(path)).splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            allowed.add(line)
    return allowed


def main(argv):
    count_only = "--count" in argv
    allowed = load_allowed(argv[argv.index("--allow") + 1]) if "--allow" in argv else None
    root = Path(__file__).resolve().parent.parent
    tally = Tally()
    for path in code_files(root):
        tally.read_code(path, path.parts[len(root.parts)] == "src")
    for path in content_files(root):
        tally.read_content(path)
    names = [name for name in tally.unused() if allowed is None or name not in allowed]
    if count_only:
        print(len(names))
    else:
        for name in names:
            print(f"{name}\t{', '.join(sorted(str(p.relative_to(root)) for p in tally.declared[name]))}")
    return 1 if allowed is not None and names else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
