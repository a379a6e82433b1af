#!/usr/bin/python3
"""Lists the pairs of .cpp files in a folder that reach each other both ways, and fails while there is one.

A file reaches another when it includes a header of the other's name, or calls a function whose body the other holds.
Calls are found by name, without compiling: a qualified call `X::m(` goes to X's m; a bare call `m(` in a file that
defines members of class C goes to C's m where C has one; any other call goes to the one class or free function of
the source tree that defines m, and to none where several do. A call through a base's virtual therefore reaches the
base's file, not an override's. Files that hold members of one class are one unit and may call each other.

With --modules it lists instead the pairs of modules of src/game that include each other's headers both ways, each
with the headers of its thinner side, and does not fail: docs/architecture.md says why each pair stands.

usage: tools/file_pairs.py [FOLDER] [--why] [--same-class]   (run from the checkout; FOLDER is src/game/conveyors)
       tools/file_pairs.py --modules
  --why         shows what each file of a pair reaches the other through
  --same-class  lists the pairs within one class too
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

SOURCE_TREE = Path("src")

# The head of a member's body in a .cpp file: `Type Class::Name(` with no `;` left on its line.
MEMBER_BODY = re.compile(r"^[A-Za-z_][\w:<>,\s\*&]*?\b(\w+)::(~?\w+)\s*\([^;]*$", re.M)
# The head of a free function's body: a whole line `Type Name(...)`.
FREE_BODY = re.compile(r"^(?:static\s+|inline\s+)?[\w:<>\*&]+[\s\*&]+(\w+)\s*\([^;]*\)\s*(?:const)?\s*$", re.M)
# A body written in a class in a header.
INLINE_BODY = re.compile(r"^\s+(?:virtual\s+|static\s+|inline\s+)*[\w:<>\*&]+[\s\*&]+(\w+)\s*\([^;]*\)[^;]*\{", re.M)
CALL = re.compile(r"(\.|->)?(?:(\w+)::)?(~?\w+)\s*\(")
INCLUDE = re.compile(r'#include\s+"([^"]+)"')
NOT_CALLS = {
    "if",
    "for",
    "while",
    "switch",
    "return",
    "sizeof",
    "catch",
    "static_cast",
    "dynamic_cast",
    "reinterpret_cast",
    "const_cast",
    "decltype",
    "alignof",
}


def sources_under(folder):
    return sorted(str(path) for pattern in ("*.cpp", "*.h") for path in Path(folder).rglob(pattern))


def without_comments_and_texts(text):
    text = re.sub(r"//[^\n]*", "", text)
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    return re.sub(r'"(?:\\.|[^"\\])*"', '""', text)


def stem(path):
    return Path(path).stem


class SourceIndex:
    """Where each function of the source tree has its body."""

    def __init__(self, paths):
        self.raw = {path: Path(path).read_text(encoding="utf-8") for path in paths}
        self.code = {path: without_comments_and_texts(text) for path, text in self.raw.items()}
        self.files_of = defaultdict(set)  # (class, name) -> the .cpp files that hold its body
        self.owners_of = defaultdict(set)  # name -> {(class, file)}; a header's bodies count as a class of their own
        self.classes_in = defaultdict(set)  # .cpp file -> the classes whose members it holds
        for path, code in self.code.items():
            if path.endswith(".h"):
                self.index_header(path, code)
            else:
                self.index_source(path, code)

    def index_header(self, path, code):
        for name in INLINE_BODY.findall(code):
            self.owners_of[name].add(("<inline:" + path + ">", path))

    def index_source(self, path, code):
        for owner, name in MEMBER_BODY.findall(code):
            self.files_of[(owner, name)].add(path)
            self.owners_of[name].add((owner, path))
            self.classes_in[path].add(owner)
        for name in FREE_BODY.findall(code):
            if name not in NOT_CALLS:
                self.files_of[("", name)].add(path)
                self.owners_of[name].add(("", path))

    def files_called(self, path, access, owner, name):
        if owner:
            return self.files_of.get((owner, name), set())
        own = [] if access else [cls for cls in self.classes_in[path] if (cls, name) in self.files_of]
        if own:
            return set().union(*(self.files_of[(cls, name)] for cls in own))
        if len({cls for cls, _ in self.owners_of[name]}) == 1:
            return {file for _, file in self.owners_of[name]}
        return set()


def reached(index, folder_files, path):
    """The files of the folder that `path` reaches, each with what it reaches it through."""
    reasons = defaultdict(set)
    for include in INCLUDE.findall(index.raw[path]):
        for other in folder_files:
            if other != path and stem(other) == stem(include):
                reasons[other].add("#include " + include)
    for access, owner, name in CALL.findall(index.code[path]):
        if name in NOT_CALLS:
            continue
        for other in index.files_called(path, access, owner, name):
            if other != path and other in folder_files:
                reasons[other].add((owner + "::" if owner else "") + name)
    return reasons


def pairs_in(folder, within_one_class):
    index = SourceIndex(sources_under(SOURCE_TREE))
    folder_files = {path for path in sources_under(folder) if path.endswith(".cpp")}
    reaches = {path: reached(index, folder_files, path) for path in sorted(folder_files)}
    pairs = sorted({tuple(sorted((a, b))) for a in reaches for b in reaches[a] if a in reaches[b]})
    if not within_one_class:
        pairs = [(a, b) for a, b in pairs if not index.classes_in[a] & index.classes_in[b]]
    return pairs, reaches


GAME_INCLUDE = re.compile(r'#include\s+"game/(\w+)/([^"]+)"')


def module_includes():
    """module -> module it includes -> the headers it includes there."""
    includes = defaultdict(lambda: defaultdict(set))
    game = SOURCE_TREE / "game"
    for path in sources_under(game):
        module = Path(path).relative_to(game).parts[0]
        for target, header in GAME_INCLUDE.findall(Path(path).read_text(encoding="utf-8")):
            if target != module:
                includes[module][target].add(header)
    return includes


def print_module_pairs():
    includes = module_includes()
    modules = sorted(includes)
    for index, a in enumerate(modules):
        for b in modules[index + 1 :]:
            if b not in includes[a] or a not in includes[b]:
                continue
            thin, thick = (a, b) if len(includes[a][b]) <= len(includes[b][a]) else (b, a)
            headers = ", ".join(sorted(includes[thin][thick]))
            print(f"{a} <-> {b}: {thin} -> {thick}: {headers}")
    return 0


def main(arguments):
    if "--modules" in arguments:
        return print_module_pairs()
    folders = [argument for argument in arguments if not argument.startswith("--")]
    folder = folders[0] if folders else "src/game/conveyors"
    pairs, reaches = pairs_in(folder, "--same-class" in arguments)
    for a, b in pairs:
        print(f"{Path(a).relative_to(folder)} <-> {Path(b).relative_to(folder)}")
        if "--why" in arguments:
            for one, other in ((a, b), (b, a)):
                print(f"    {Path(one).name} -> {sorted(reaches[one][other])}")
    if pairs:
        print(f"{len(pairs)} pair(s) of files in {folder} reach each other both ways", file=sys.stderr)
    return 1 if pairs else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
