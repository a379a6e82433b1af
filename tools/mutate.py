#!/usr/bin/python3
"""Plants small slips in the code one at a time and lists those that no test catches.

A slip is one small change a developer makes by mistake: a comparison flipped or loosened, a bound off by one, a call
dropped, a branch skipped, a default changed, two arguments swapped. Each is planted alone in a copy of the checkout,
the tests are built through the dev preset, and CTest runs the tests that cover the module, each in a process of its
own as CI runs them, until the first that fails: first the module's suites (those of its test folders, and those
whose names carry the module's words), then, for a slip those let through, the rest of the suite but the play tests
of a whole week, which take far longer than all the others. Every slip's own suites run before any slip's rest, so
that a slip they catch never waits behind one that goes on; the rest is cut into a part for each copy, and the parts
run side by side on the copies that nothing quicker keeps busy. A slip that no test fails survives and is listed with
its file and line. A slip that does not compile is not counted. Logging calls, reflection tables, preprocessor lines and
`case` labels are left alone: a slip there shows only in the log or does not build.

usage: tools/mutate.py TARGET... [--sample N] [--seed S] [--workers W] [--jobs J] [--first-copy N] [--kinds K,K]
                       [--lines L,L] [--list] [--report FILE] [--copies FOLDER] [--rest R] [--skip-own] [--with-week]
                       [--no-baseline] [--resume] [--from-turn N]
  TARGET     a module (`player`, `conveyors`, `engine`, ...: see MODULES), a folder or a file of src; several are
             planted in one run, each with its own tests, taking turns so that a run cut short has tried each;
             `player:8` draws eight slips of that target whatever `--sample` says, `player:15:3` draws fifteen and
             starts at the third of them (the draw is in the order of file and line)
  --sample   plants N slips drawn from all each target offers (all of them by default)
  --seed     the draw's seed (1 by default), so that a run can be repeated
  --workers  copies built and tested at once (2 by default)
  --jobs     build and test jobs of all copies together (4 by default), shared out among them; the load limit is 12
  --first-copy  the number of the first copy (1 by default), so that two runs at once keep to copies of their own
  --kinds    only these kinds of slip (see KINDS)
  --lines    only the slips of these lines (of a file), to plant a survivor again; `FILE@L,L` as a target does the
             same for that file alone
  --list     lists the slips that would be planted, and plants none
  --report   writes the results as JSON lines to FILE as they come
  --resume   leaves out the slips that the report already holds, to go on with a run that was stopped; a slip that
             went through a stage and no further is taken up at the next
  --from-turn  starts every target at this turn of its draw (1 by default), to go on without a report
  --copies   the folder beside which the copies live (the checkout's parent by default)
  --rest     after the module's suites: `all` the rest of the suite, its quick tests before its play tests (the
             default); `quick` or `played` only those; `none` nothing more (also `--no-rest`)
  --skip-own  starts at the rest, for slips known to pass the module's suites
  --with-week  runs the week's play tests with the rest too
  --no-baseline  trusts the module's suites to pass with no slip, rather than running them once first to see

The checkout's committed state is planted, with any changes to tracked files on top: commit a new file first. The
copies are git worktrees named CHECKOUT-mutant-N, kept between runs so that a build takes only what changed; each
planted file is put back at once, also when the run is stopped, and a copy is reset to the checkout before a run.
"""

import argparse
import heapq
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
import traceback
from dataclasses import asdict, dataclass
from pathlib import Path

NINJA_LOAD = ["--", "-l12"]
# Both test programs are built when a copy is prepared, so that neither is left from another revision of the copy.
# The engine's program holds no game code: a slip in the game rebuilds and runs the game's program alone, since the
# engine's runs exactly as it did before the slip.
TEST_PROGRAMS = ["engine_tests", "game_tests"]
GAME_PROGRAM = "game_tests"
WEEK_LONG = ["FirstWeekPlayTest", "SecondWeekPlayTest", "ReadmeWalkPlayTest", "PadWeekPlayTest"]

# A module a player touches: its folders of src, and the words in the names of the suites beyond its test folders
# that cover it.
MODULES = {
    "player": (["src/game/player", "src/game/world/interactions"], ["Interaction", "Player[A-Z.]", "^DropsPlayTest\\."]),
    "windows": (["src/game/ui/framework", "src/game/ui/windows"], ["Window", "Page", "KeysAlone", "Input"]),
    "hud": (["src/game/ui/hud", "src/game/ui/tooltips"], ["HUD", "Tooltip", "Bubble", "InfoWidget", "FightTimeline"]),
    "text": (["src/engine/ui/text", "src/game/localization"], ["Text", "Font", "Language", "Markup", "Shaper", "Cjk"]),
    "saves": (["src/game/saves"], ["Save", "Slot", "Continue"]),
    "conveyors": (["src/game/conveyors"], ["Conveyor", "Treadwheel"]),
    "fights": (["src/game/fights"], ["Fight", "Barracks", "Squad"]),
    "crafting": (["src/game/crafting"], ["Craft", "Alchemy", "Garden", "Station", "WorkOrder"]),
    "zombies": (["src/game/zombies"], ["Zombie"]),
    "building": (["src/game/building"], ["Build"]),
    "town": (["src/game/town"], ["Town", "Vendor", "Trade", "Church", "Village"]),
    "mods": (["src/game/mods"], ["Mod", "Workshop"]),
    "scripts": (["src/game/scripting"], ["Script", "Flow"]),
    "engine": (["src/engine"], []),
    "bugreports": (["src/game/diagnostics"], ["BugReport"]),
    "world": (["src/game/world/data", "src/game/world/objects"], ["Wgo", "World"]),
    "items": (["src/game/items"], ["Item", "Inventory", "Drop"]),
    "gameflow": (["src/game/gameflow"], ["MainMenu", "NewGame", "Loading", "Shutdown"]),
    "rules": (["src/game/expressions", "src/game/definitions"], ["Expression", "Balance", "Rule"]),
    "progression": (["src/game/progression"], ["Quest", "Tech", "Talent", "Perk", "Knowledge", "Inspiration"]),
    "environment": (["src/game/environment"], ["DayNight", "Weather", "Clock"]),
    "streaming": (["src/game/streaming"], ["Chunk"]),
    "network": (["src/game/net"], ["Network", "TwoMachine", "Guest", "Host", "Lobby"]),
    "sound": (["src/game/audio"], ["Sound", "Music", "Audio"]),
    "navigation": (["src/game/navigation"], ["Navigation", "Dock", "Walk"]),
    "rendering": (["src/game/rendering"], ["Camera", "Drawn", "Render", "Animation"]),
    "foundation": (["src/game/foundation"], []),
}

COMPARISONS = {"==": "!=", "!=": "==", "<": ">", ">": "<", "<=": ">=", ">=": "<="}
LOOSENED = {"<": "<=", ">": ">=", "<=": "<", ">=": ">"}
# Binary comparisons stand between spaces; template brackets, `->` and shifts do not.
COMPARISON = re.compile(r"(?<=\s)(==|!=|<=|>=|<|>)(?=\s)")
NUMBER_AFTER_COMPARISON = re.compile(r"(?<=\s)(?:==|!=|<=|>=|<|>) (\d+)\b(?![.\w])")
PLUS_MINUS_ONE = re.compile(r" [+-] 1\b(?![.\w])")
IF_HEAD = re.compile(r"\bif \(")
STATEMENT_CALL = re.compile(r"^(\s*)((?:[A-Za-z_][\w:]*(?:<[\w:, ]*>)?(?:\(\))?(?:->|\.|::))*[A-Za-z_]\w*\(.*\));\s*$")
GUARDED_CALL = re.compile(r"^(\s*(?:else )?if \(.*\) )((?:[A-Za-z_][\w:]*(?:->|\.|::))*[A-Za-z_]\w*\(.*\));\s*$")
DEFAULT_VALUE = re.compile(r"^\s*(?:static )?(?:constexpr |const )*[\w:<>]+ \w+ = (true|false|-?\d+(?:\.\d+)?f?);")
NOT_CALLED = ("return", "if", "for", "while", "switch", "delete", "throw", "co_return", "co_await", "co_yield")
UNTOUCHED_LINES = re.compile(
    r"^\s*(#|REFLECT|FIELD|ENUMERATION_MEMBER|METHOD|static_assert|case |default:)|\bLog::|\bPENDING\(|ctx\.Log")

KINDS = ("comparison flipped", "comparison loosened", "bound off by one", "call dropped", "branch skipped",
         "default changed", "arguments swapped")


@dataclass
class Slip:
    file: str
    line: int  # counted from 1
    kind: str
    before: str
    after: str
    target: str = ""  # the module or folder it was drawn for, whose suites run first


@dataclass
class Outcome:
    slip: Slip
    result: str  # caught, survived, not built, or interrupted from outside (not judged)
    by: str = ""  # what caught it
    stage: str = ""  # own, rest or rest played: the module's suites, the rest's quick tests or its play tests
    seconds: float = 0  # over all its stages so far
    finished: float = 0  # seconds from the start of the run to this outcome


def code_of(line):
    """The line with its comment cut and its texts blanked, so that a slip lands in code only."""
    line = re.sub(r'"(?:\\.|[^"\\])*"', lambda match: '"' + " " * (len(match.group()) - 2) + '"', line)
    line = re.sub(r"'(?:\\.|[^'\\])+'", lambda match: "'" + " " * (len(match.group()) - 2) + "'", line)
    at = line.find("//")
    return line if at < 0 else line[:at]


def balanced_end(text, start):
    """The index of the bracket that closes the one at `start`, or -1."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] in "([{":
            depth += 1
        elif text[index] in ")]}":
            depth -= 1
            if depth == 0:
                return index
    return -1


def top_level_arguments(code, open_at, close_at):
    """The spans of the arguments between a call's brackets."""
    spans, depth, start = [], 0, open_at + 1
    for index in range(open_at + 1, close_at):
        char = code[index]
        if char in "([{<":
            depth += 1
        elif char in ")]}>":
            depth -= 1
        elif char == "," and depth == 0:
            spans.append((start, index))
            start = index + 1
    spans.append((start, close_at))
    return spans


SIMPLE_ARGUMENT = re.compile(r"^\s*[\w.:>\-]+(?:\(\))?\s*$")


def argument_swaps(code, line):
    for match in re.finditer(r"\w\(", code):
        open_at = match.end() - 1
        close_at = balanced_end(code, open_at)
        if close_at < 0:
            continue
        spans = top_level_arguments(code, open_at, close_at)
        if len(spans) < 2:
            continue
        (a0, a1), (b0, b1) = spans[0], spans[1]
        first, second = line[a0:a1], line[b0:b1]
        if first.strip() == second.strip() or not SIMPLE_ARGUMENT.match(first) or not SIMPLE_ARGUMENT.match(second):
            continue
        lead = first[: len(first) - len(first.lstrip())]
        yield line[:a0] + lead + second.strip() + ", " + first.strip() + line[b1:]


def slips_in_line(code, line):
    """(kind, new line) for each slip this line takes."""
    for match in COMPARISON.finditer(code):
        operator = match.group(1)
        yield "comparison flipped", line[: match.start()] + COMPARISONS[operator] + line[match.end() :]
        if operator in LOOSENED:
            yield "comparison loosened", line[: match.start()] + LOOSENED[operator] + line[match.end() :]
    for match in NUMBER_AFTER_COMPARISON.finditer(code):
        number = int(match.group(1))
        yield "bound off by one", line[: match.start(1)] + str(number + 1) + line[match.end(1) :]
    for match in PLUS_MINUS_ONE.finditer(code):
        yield "bound off by one", line[: match.start()] + line[match.end() :]
    for match in IF_HEAD.finditer(code):
        open_at = match.end() - 1
        close_at = balanced_end(code, open_at)
        condition = code[open_at + 1 : close_at]
        if close_at > 0 and ";" not in condition and not re.search(r"[^=!<>]=[^=]", condition):
            yield "branch skipped", line[: open_at + 1] + "false && (" + line[open_at + 1 : close_at] + ")" + line[close_at:]
    yield from dropped_calls(code, line)
    default = DEFAULT_VALUE.match(code)
    if default:
        value = default.group(1)
        yield "default changed", line[: default.start(1)] + changed_value(value) + line[default.end(1) :]
    for new_line in argument_swaps(code, line):
        yield "arguments swapped", new_line


def balanced(code):
    return code.count("(") == code.count(")")


def dropped_calls(code, line):
    """A call that stands as a statement of its own, or as the one statement of an `if`, becomes `{}`."""
    guarded = GUARDED_CALL.match(code)
    if guarded and not guarded.group(2).startswith(NOT_CALLED) and balanced(guarded.group(2)):
        yield "call dropped", line[: guarded.end(1)] + "{}" + line[guarded.end(2) + 1 :]
        return
    call = STATEMENT_CALL.match(code)
    if call and not call.group(2).startswith(NOT_CALLED) and balanced(call.group(2)):
        yield "call dropped", call.group(1) + "{}" + line[len(code.rstrip()) :]


def changed_value(value):
    if value in ("true", "false"):
        return "false" if value == "true" else "true"
    suffix = "f" if value.endswith("f") else ""
    number = value.rstrip("f")
    if "." in number:
        return repr(float(number) * 2 + 1) + suffix
    return str(int(number) + 1)


def slips_in_file(path):
    slips = []
    in_block_comment = False
    statement_starts = True  # the line before ended a statement or opened a block
    for number, line in enumerate(Path(path).read_text(encoding="utf-8").split("\n"), start=1):
        if in_block_comment or line.lstrip().startswith("/*"):
            in_block_comment = "*/" not in line
            continue
        code = code_of(line)
        if statement_starts and not UNTOUCHED_LINES.search(line):
            for kind, after in slips_in_line(code, line):
                if after != line:
                    slips.append(Slip(path, number, kind, line, after))
        if code.strip():
            statement_starts = code.rstrip().endswith((";", "{", "}", ":")) or code.lstrip().startswith("#")
    return slips


def files_of(target):
    folders = MODULES[target][0] if target in MODULES else [target]
    found = []
    for folder in folders:
        found.extend(sorted(str(path) for path in Path(folder).rglob("*.cpp")) if Path(folder).is_dir() else [folder])
    return [path for path in found if not path.endswith("Pending.cpp")]


SUITE = re.compile(r"^(?:TEST|TEST_F|TEST_P|TYPED_TEST)\(\s*(\w+)", re.M)


def module_of(target):
    """The module that holds a folder or file of src, or None."""
    if target in MODULES:
        return target
    for name, (folders, _) in MODULES.items():
        if any(target == folder or target.startswith(folder + "/") for folder in folders):
            return name
    return None


def module_pattern(target):
    """A CTest pattern of the module's suites: those of its test folders, and those whose names carry its words."""
    module = module_of(target)
    folders = MODULES[module][0] if module else [str(Path(target).parent)]
    mirrors = [folder.replace("src/", "tests/", 1) for folder in folders]
    suites = set()
    for mirror in mirrors:
        for test in Path(mirror).rglob("*.cpp") if Path(mirror).is_dir() else []:
            suites.update(SUITE.findall(test.read_text(encoding="utf-8")))
    alternatives = [f"^(\\w+/)?{suite}\\." for suite in sorted(suites)]
    alternatives += MODULES[module][1] if module else []
    return "|".join(alternatives) or "^$"


class Copy:
    """A worktree of the checkout where slips are planted; never the tree a developer builds."""

    def __init__(self, checkout, folder, same_path, jobs):
        self.checkout = checkout
        self.folder = folder
        self.same_path = same_path
        self.jobs = str(jobs)
        self.planted = None  # (path, original text) while a slip stands
        self.planted_slip = None  # the slip's (file, line, changed line), for as long as its part runs here
        self.running = None  # the build or test run under way
        self.stopped = False
        self.cancelled = False  # the slip planted was caught on another copy meanwhile

    def git(self, *arguments, cwd=None):
        return subprocess.run(["git", *arguments], cwd=cwd or self.folder, check=True, capture_output=True, text=True)

    def prepare(self, revision):
        if not (self.folder / ".git").exists():
            self.git("worktree", "add", "--detach", str(self.folder), revision, cwd=self.checkout)
        self.git("checkout", "--detach", "--force", revision)
        self.git("clean", "-fdq", "--", "src", "tests", "bench", "content")

    def run(self, command):
        started = time.monotonic()
        self.running = subprocess.Popen([str(self.same_path), *command], cwd=self.folder, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, text=True, start_new_session=True)
        output, _ = self.running.communicate()
        code = self.running.returncode
        self.running = None
        return code, output, time.monotonic() - started

    def stop(self):
        """Ends the run under way and puts the planted file back."""
        self.stopped = True
        running = self.running
        if running and running.poll() is None:
            os.killpg(running.pid, signal.SIGTERM)
        self.restore()

    def cancel(self):
        """Ends the tests under way of a slip that another copy has caught meanwhile."""
        self.cancelled = True
        running = self.running
        if running and running.poll() is None:
            os.killpg(running.pid, signal.SIGTERM)

    def build(self, programs):
        if not (self.folder / "build/dev/build.ninja").exists():
            self.run(["make", "build/dev/build.ninja", "PRESET=dev"])
        code, output, _ = self.run(["cmake", "--build", "--preset", "dev", "-j", self.jobs, "--target", *programs, *NINJA_LOAD])
        return code == 0, output

    def test_names(self):
        """CTest's number of each test, by name, and the program that each runs, by number."""
        _, output, _ = self.run(["ctest", "--preset", "dev", "--show-only=json-v1"])
        try:
            tests = json.loads(output[output.find("{") :])["tests"]
        except ValueError:
            tests = []
        if not tests:
            raise RuntimeError(f"CTest lists no tests in {self.folder}:\n{output[-2000:]}")
        names = {test["name"]: number for number, test in enumerate(tests, start=1)}
        programs = {number: Path(test["command"][0]).name for number, test in enumerate(tests, start=1)}
        return names, programs

    def plant(self, slip):
        if self.stopped:
            raise RuntimeError("the run is stopping")
        self.cancelled = False
        path = self.folder / slip.file
        original = path.read_text(encoding="utf-8")
        lines = original.split("\n")
        lines[slip.line - 1] = slip.after
        self.planted = (path, original)
        path.write_text("\n".join(lines), encoding="utf-8")

    def restore(self):
        if self.planted:
            path, original = self.planted
            path.write_text(original, encoding="utf-8")
            self.planted = None


def failed_tests(output):
    if "The following tests FAILED:" in output:
        return re.findall(r"^\s*\d+ - (\S+) \(", output.split("The following tests FAILED:")[-1], re.M)
    # Stopped at the first failure, CTest may end before its summary: the lines of the tests that ran tell. A disabled
    # test is listed as not run too, and says nothing of the slip.
    return re.findall(r"Test\s+#\d+: (\S+) .*?\*\*\*(?:Failed|Exception|Timeout|Not Run(?! \(Disabled\)))", output)


class Interrupted(Exception):
    """CTest was ended by a signal from outside before any test failed, so its run says nothing of the slip."""


def run_tests(copy, numbers, stop_on_failure=True):
    """'' when every test chosen passed, else what failed: the first, where CTest stops at the first failure."""
    if not numbers:
        return ""
    chosen = "0,0,0," + ",".join(str(number) for number in numbers)
    stop = ["--stop-on-failure"] if stop_on_failure else []
    code, output, _ = copy.run(["ctest", "--preset", "dev", "-j", copy.jobs, *stop, "-I", chosen])
    if code == 0:
        return ""
    failed = failed_tests(output)
    if not failed and code < 0:
        raise Interrupted(f"ctest ended by signal {-code}")
    return ", ".join(failed if not stop_on_failure else failed[:3]) if failed else f"ctest ended with {code}"


def run_stage(copy, numbers, attempts=2):
    """The tests of a stage, run once more when something outside the run ended them."""
    for attempt in range(attempts):
        try:
            return run_tests(copy, numbers)
        except Interrupted:
            if attempt == attempts - 1 or copy.stopped or copy.cancelled:
                raise
    return ""


def programs_of(slip):
    """The test programs that a slip can change: the game's alone for a slip in the game."""
    return [GAME_PROGRAM] if slip.file.startswith("src/game/") else TEST_PROGRAMS


def stages_of_programs(stages, program_of_test, programs):
    """The stages with only the tests of these programs."""
    return [(stage, [number for number in numbers if program_of_test[number] in programs]) for stage, numbers in stages]


def try_stage(copy, slip, programs, stage):
    """Plants the slip, builds it and runs one stage of its tests: caught, passed (that stage), not built or
    interrupted."""
    started = time.monotonic()
    name, selection = stage
    copy.plant(slip)
    try:
        built, _ = copy.build(programs)
        if not built:
            return Outcome(slip, "not built", seconds=time.monotonic() - started)
        caught_by = run_stage(copy, selection)
        result = "caught" if caught_by else "passed"
        return Outcome(slip, result, caught_by, name, time.monotonic() - started)
    except Interrupted as interruption:
        return Outcome(slip, "interrupted", str(interruption), seconds=time.monotonic() - started)
    finally:
        copy.restore()


class StageQueue:
    """The slips waiting for a copy, each with the stage it has reached. A slip at an earlier stage goes first, so
    that slips its module's suites catch in a minute never wait behind one that has gone on to the rest of the suite,
    and the long stages of the survivors fill the copies once nothing quick is left."""

    def __init__(self):
        self.waiting = []  # (stage index, order of arrival, slip)
        self.arrivals = 0
        self.under_way = 0
        self.closed = False
        self.changed = threading.Condition()

    def put(self, slip, stage_index, parts=1):
        """Queues a stage of the slip, cut into parts that idle copies run side by side."""
        with self.changed:
            for part in range(parts):
                heapq.heappush(self.waiting, (stage_index, self.arrivals, part, parts, slip))
                self.arrivals += 1
            self.changed.notify_all()

    def take(self):
        """The next slip and its stage, or None once nothing waits and nothing under way can add more."""
        with self.changed:
            while not self.waiting and self.under_way and not self.closed:
                self.changed.wait()
            if not self.waiting or self.closed:
                return None
            stage_index, _, part, parts, slip = heapq.heappop(self.waiting)
            self.under_way += 1
            return slip, stage_index, part, parts

    def done(self):
        with self.changed:
            self.under_way -= 1
            self.changed.notify_all()

    def close(self):
        with self.changed:
            self.closed = True
            self.changed.notify_all()


def play_suites():
    """The suites of the play tests, each of which plays the game for a while."""
    suites = set()
    for test in Path("tests/play").rglob("*.cpp"):
        suites.update(SUITE.findall(test.read_text(encoding="utf-8")))
    return suites


def test_stages(target, options, names):
    """The tests run in turn, as (stage, CTest's numbers): the module's suites, then the rest of the suite, its quick
    tests before its play tests."""
    module = re.compile(module_pattern(target.partition("@")[0]))
    week = re.compile("|".join(f"^{suite}\\." for suite in WEEK_LONG))
    plays = play_suites()

    # The module's words are looked for in the suite's name, the part before the first dot.
    def suite_of(name):
        return name.split(".")[0].split("/")[-1]

    def is_own(name):
        return module.search(name.split(".")[0] + ".")

    own = sorted(number for name, number in names.items() if is_own(name))
    rest = {name: number for name, number in names.items() if not is_own(name)}
    quick = sorted(number for name, number in rest.items() if suite_of(name) not in plays)
    played = sorted(
        number for name, number in rest.items()
        if suite_of(name) in plays and (options.with_week or not week.search(name))
    )
    stages = [] if options.skip_own else [("own", own)]
    if options.rest in ("quick", "all"):
        stages.append(("rest", quick))
    if options.rest in ("played", "all"):
        stages.append(("rest played", played))
    return stages


def checkout_revision(checkout):
    """The committed state with the changes to tracked files on top."""
    stash = subprocess.run(["git", "stash", "create"], cwd=checkout, capture_output=True, text=True, check=True)
    if stash.stdout.strip():
        return stash.stdout.strip()
    return subprocess.run(["git", "rev-parse", "HEAD"], cwd=checkout, capture_output=True, text=True,
                          check=True).stdout.strip()


def describe(outcome):
    slip = outcome.slip
    line = f"{slip.file}:{slip.line}: {slip.kind}: {slip.before.strip()}  =>  {slip.after.strip()}"
    if outcome.result == "caught":
        return f"caught     {line}  <- {outcome.by} ({outcome.stage})"
    if outcome.result == "passed":
        return f"passed     {line}  ({outcome.stage or 'no tests'}; the next stage waits for a free copy)"
    return f"{outcome.result:<10} {line}"


def parse_arguments(arguments):
    parser = argparse.ArgumentParser(add_help=True)
    parser.add_argument("targets", nargs="+")
    parser.add_argument("--sample", type=int)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--workers", type=int, default=2)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--first-copy", type=int, default=1)
    parser.add_argument("--kinds")
    parser.add_argument("--lines")
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--report")
    parser.add_argument("--copies")
    parser.add_argument("--rest", choices=("none", "quick", "played", "all"), default="all")
    parser.add_argument("--no-rest", dest="rest", action="store_const", const="none")
    parser.add_argument("--skip-own", action="store_true")
    parser.add_argument("--with-week", action="store_true")
    parser.add_argument("--no-baseline", action="store_true")
    parser.add_argument("--resume", action="store_true")
    parser.add_argument("--from-turn", type=int, default=1)
    return parser.parse_args(arguments)


def chosen_slips(options, spec, sample):
    target, _, only_lines = spec.partition("@")
    slips = [slip for path in files_of(target) for slip in slips_in_file(path)]
    if only_lines:
        slips = [slip for slip in slips if str(slip.line) in only_lines.split(",")]
    for slip in slips:
        slip.target = spec
    if options.kinds:
        kinds = set(options.kinds.split(","))
        slips = [slip for slip in slips if slip.kind in kinds]
    if options.lines:
        lines = {int(line) for line in options.lines.split(",")}
        slips = [slip for slip in slips if slip.line in lines]
    if sample and sample < len(slips):
        slips = random.Random(options.seed).sample(slips, sample)
    return sorted(slips, key=lambda slip: (slip.file, slip.line))


def reached_in(report):
    """How far each slip of a report got, by (file, line, changed line): its last outcome, where `passed` names the
    stage it went through and the next is still to run."""
    if not report or not Path(report).exists():
        return {}
    reached = {}
    for line in Path(report).read_text(encoding="utf-8").splitlines():
        outcome = json.loads(line)
        slip = outcome["slip"]
        reached[(slip["file"], slip["line"], slip["after"])] = outcome
    return reached


def taking_turns(lists):
    """The first of each list, then the second of each, and so on."""
    longest = max((len(items) for items in lists), default=0)
    return [items[index] for index in range(longest) for items in lists if index < len(items)]


def git_output(checkout, *arguments):
    done = subprocess.run(["git", *arguments], cwd=checkout, capture_output=True, text=True)
    return done.stdout.strip() if done.returncode == 0 else ""


def origin_on_this_machine(repository):
    """The folder that the repository was cloned from, if it lies on this machine."""
    origin = git_output(repository, "config", "--get", "remote.origin.url")
    if origin.startswith("file://"):
        origin = origin[len("file://"):]
    return Path(origin).resolve() if origin and Path(origin).is_dir() else None


def source_repositories(checkout):
    """The checkout, the repository that it is a worktree of, and those that it was cloned from, a clone of a clone
    too, as far as they lie on this machine: the team's tools lie beside one of them."""
    found = [checkout]
    common = git_output(checkout, "rev-parse", "--path-format=absolute", "--git-common-dir")
    if common:
        found.append(Path(common).parent)
    origin = origin_on_this_machine(found[-1])
    while origin and origin not in found:
        found.append(origin)
        origin = origin_on_this_machine(origin)
    return found


def find_same_path(checkout):
    """The wrapper that builds every copy under one path, so that they share the compile cache: in a `shared/tools`
    folder beside the checkout, the repository it was made from or a folder above either, or else on the PATH."""
    for repository in source_repositories(checkout):
        for folder in repository.resolve().parents:
            candidate = folder / "shared/tools/same-path"
            if os.access(candidate, os.X_OK):
                return candidate
    on_path = shutil.which("same-path")
    if on_path:
        return Path(on_path)
    raise RuntimeError(f"no shared/tools/same-path beside {checkout}, the repositories it was made from, a folder "
                       "above them, or on the PATH")


def prepared_copies(options, checkout):
    """The copies, reset to the checkout and built with no slip, so that each slip rebuilds only its own unit."""
    same_path = find_same_path(checkout)
    print(f"building through {same_path}", flush=True)
    parent = Path(options.copies) if options.copies else checkout.parent
    jobs = max(1, options.jobs // options.workers)
    numbers = range(options.first_copy, options.first_copy + options.workers)
    copies = [Copy(checkout, parent / f"{checkout.name}-mutant-{number}", same_path, jobs) for number in numbers]
    revision = checkout_revision(checkout)
    for copy in copies:
        copy.prepare(revision)
        built, output = copy.build(TEST_PROGRAMS)
        if not built:
            raise RuntimeError(f"{copy.folder} does not build without a slip:\n{output[-3000:]}")
    return copies


def stages_of_targets(options, copy, names, slips_by_target):
    """Each target's stages; a test of its own that fails with no slip planted says nothing of one and is left out."""
    stages_by_target = {}
    for target, slips in slips_by_target.items():
        stages = test_stages(target, options, names)
        failing = "" if options.no_baseline or not stages else run_tests(copy, stages[0][1], stop_on_failure=False)
        if failing:
            print(f"{target}: failing with no slip, left out: {failing}", flush=True)
            left_out = {names[name] for name in failing.split(", ") if name in names}
            stages = [(stage, [number for number in numbers if number not in left_out]) for stage, numbers in stages]
        counts = ", ".join(f"{len(numbers)} {stage}" for stage, numbers in stages)
        print(f"{target}: {len(slips)} slips; tests {counts}", flush=True)
        stages_by_target[target] = stages
    return stages_by_target


def summary(target, outcomes):
    planted = [outcome for outcome in outcomes if outcome.result != "not built"]
    caught = [outcome for outcome in planted if outcome.result == "caught"]
    by_rest = sum(1 for outcome in caught if outcome.stage != "own")
    survived = [outcome for outcome in planted if outcome.result == "survived"]
    unfinished = [outcome for outcome in planted if outcome.result == "passed"]
    lines = [f"{target}: {len(planted)} planted, {len(caught)} caught ({by_rest} by the rest of the suite), "
             f"{len(survived)} survived, {len(unfinished)} not through every stage "
             f"({len(outcomes) - len(planted)} did not build)"]
    return lines + ["  " + describe(outcome) for outcome in survived + unfinished], bool(survived or unfinished)


def print_summaries(slips_by_target, outcomes):
    """Each target's counts and survivors; true if any slip survived."""
    any_survived = False
    for target in slips_by_target:
        lines, survived = summary(target, [outcome for outcome in outcomes if outcome.slip.target == target])
        print("\n".join(lines), flush=True)
        any_survived = any_survived or survived
    return any_survived


def key_of(slip):
    return slip.file, slip.line, slip.after


def chosen_targets(options):
    """Each target's slips, from the turn its spec names on (`player:15:3` leaves out the first two of its draw)."""
    slips_by_target = {}
    for spec in options.targets:
        target, _, counts = spec.partition(":")
        sample, _, first_turn = counts.partition(":")
        slips = chosen_slips(options, target, int(sample) if sample else options.sample)
        slips_by_target[target] = slips[int(first_turn or options.from_turn) - 1 :]
    return slips_by_target


class Round:
    """The slips of one run on their copies: the queue of their stages, and what each has come to so far."""

    def __init__(self, options, copies, slips, slips_by_target, stages_by_target, program_of_test):
        self.options = options
        self.copies = copies
        self.slips = slips
        self.slips_by_target = slips_by_target
        self.stages_by_target = stages_by_target
        self.program_of_test = program_of_test
        self.queue = StageQueue()
        self.parts_left = {}  # the parts still to run of each slip's stage under way
        self.last_outcome = {}  # each slip's last outcome, for the summaries
        self.spent = {}  # each slip's seconds over all its stages so far
        self.lock = threading.Lock()
        self.stopping = threading.Event()
        self.report = open(options.report, "a", encoding="utf-8") if options.report else None
        self.started = time.monotonic()

    def queue_all(self, reached):
        """Every slip at its first stage; a resumed one at the stage after the last it went through."""
        for slip in self.slips:
            earlier = reached.get(key_of(slip))
            if earlier is None:
                self.queue_stage(slip, 0)
            elif earlier["result"] == "passed":
                names_of_stages = [stage for stage, _ in self.stages_by_target[slip.target]]
                passed = earlier["stage"]
                if passed in names_of_stages and names_of_stages.index(passed) + 1 < len(names_of_stages):
                    self.spent[key_of(slip)] = earlier["seconds"]
                    self.queue_stage(slip, names_of_stages.index(passed) + 1)

    def queue_stage(self, slip, stage_index):
        """The own suites run whole; the rest is cut into a part for each copy, so that a survivor's long stages
        spread over the copies that nothing quicker keeps busy."""
        own = self.stages_by_target[slip.target][stage_index][0] == "own"
        self.parts_left[key_of(slip)] = 1 if own else self.options.workers
        self.queue.put(slip, stage_index, self.parts_left[key_of(slip)])

    def run(self):
        threads = [threading.Thread(target=self.work_on, args=(copy,)) for copy in self.copies]
        try:
            for thread in threads:
                thread.start()
            for thread in threads:
                thread.join()
        finally:
            for copy in self.copies:
                copy.restore()
        return list(self.last_outcome.values())

    def work_on(self, copy):
        while (task := self.queue.take()) is not None:
            try:
                self.run_part(copy, *task)
            except Exception:  # a fault of the tool itself: the slip is left unjudged, the copy goes on
                traceback.print_exc()
                with self.lock:
                    self.parts_left.pop(key_of(task[0]), None)
            finally:
                self.queue.done()

    def run_part(self, copy, slip, stage_index, part, parts):
        """Plants the slip and runs its part of a stage, unless another part has caught it already."""
        if key_of(slip) not in self.parts_left:
            return
        programs = programs_of(slip)
        stages = stages_of_programs(self.stages_by_target[slip.target], self.program_of_test, programs)
        if not stages:
            with self.lock:
                self.write_down(Outcome(slip, "passed"), 1, 0)
            return
        name, numbers = stages[stage_index]
        copy.planted_slip = key_of(slip)
        try:
            outcome = try_stage(copy, slip, programs, (name, numbers[part::parts]))
        finally:
            copy.planted_slip = None
        with self.lock:
            # A run ended by the stop, or twice by something else, says nothing of the slip: it is left for
            # `--resume` to plant again.
            if self.stopping.is_set() or key_of(slip) not in self.parts_left:
                return
            if outcome.result == "interrupted":
                print(describe(outcome), f"({outcome.by}; not judged)", flush=True)
                self.parts_left.pop(key_of(slip))
            else:
                self.write_down(outcome, len(stages), stage_index)

    def write_down(self, outcome, stage_count, stage_index):
        """Prints and reports an outcome once a stage is through or has caught the slip; a slip that passed a
        stage with more to come waits for the next."""
        key = key_of(outcome.slip)
        self.spent[key] = self.spent.get(key, 0) + outcome.seconds
        if outcome.result == "passed":
            self.parts_left[key] -= 1
            if self.parts_left[key] > 0:
                return
        self.parts_left.pop(key, None)
        if outcome.result != "passed":
            for copy in self.copies:
                if copy.planted_slip == key:
                    copy.cancel()
        outcome.seconds = self.spent[key]
        outcome.finished = time.monotonic() - self.started
        if outcome.result == "passed" and stage_index + 1 == stage_count:
            outcome.result = "survived"
        self.last_outcome[key] = outcome
        print(describe(outcome), flush=True)
        if self.report:
            self.report.write(json.dumps(asdict(outcome)) + "\n")
            self.report.flush()
        if outcome.result == "passed":
            self.queue_stage(outcome.slip, stage_index + 1)

    def stop(self, signum, frame):
        """Ends what runs, puts every planted file back and prints what the run found so far."""
        self.stopping.set()
        self.queue.close()
        for copy in self.copies:
            copy.stop()
        with self.lock:
            outcomes = list(self.last_outcome.values())
        finished = sum(1 for outcome in outcomes if outcome.result != "passed")
        print(f"stopped by signal {signum} after {finished} of {len(self.slips)} slips, "
              f"{len(outcomes) - finished} more through a stage and waiting for the next", flush=True)
        print_summaries(self.slips_by_target, outcomes)
        sys.stdout.flush()
        os._exit(128 + signum)


def main(arguments):
    options = parse_arguments(arguments)
    checkout = Path.cwd()
    slips_by_target = chosen_targets(options)
    slips = taking_turns(list(slips_by_target.values()))
    reached = reached_in(options.report) if options.resume else {}
    if options.list:
        for slip in slips:
            if key_of(slip) not in reached or reached[key_of(slip)]["result"] == "passed":
                print(describe(Outcome(slip, "planned")))
        return 0
    copies = prepared_copies(options, checkout)
    names, program_of_test = copies[0].test_names()
    stages_by_target = stages_of_targets(options, copies[0], names, slips_by_target)

    run = Round(options, copies, slips, slips_by_target, stages_by_target, program_of_test)
    signal.signal(signal.SIGINT, run.stop)
    signal.signal(signal.SIGTERM, run.stop)
    run.queue_all(reached)
    outcomes = run.run()
    print(f"{len(outcomes)} slips in {time.monotonic() - run.started:.0f} s")
    return 1 if print_summaries(slips_by_target, outcomes) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
