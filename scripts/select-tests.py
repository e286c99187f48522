#!/usr/bin/python3
"""Finds which test programs hold the tests that a GoogleTest filter names, from the test sources alone,
so that scripts/test.sh --only builds those programs and no others.

    /usr/bin/python3 scripts/select-tests.py FILTER

FILTER is gtest's: positive patterns separated by ':', then optionally '-' and negative ones; '*' matches
any string, '?' one character. Prints, a line each:

    native PROGRAM...     the test programs of the native build that hold matching tests
    x86_64 PROGRAM...     those of the x86_64 build
    i686 PROGRAM...       those of the i686 build
    sessions NAME...      the ctest tests that run fv_win_tests in a session at another DPI
    include REGEX         ctest's -R for the names of the tests of the native and x86_64 builds
    exclude REGEX         ctest's -E for them (empty: none)
    i686-include REGEX    ctest's -R for the i686 build, whose tests are suites ("Suite.*", narrowed by
                          cmake/SuiteTests.cmake) beside the sessions

It fails, saying so, when no test matches.

A parameter's value (or a type's index) is known only to the built program: a parametrized test counts as
matching when the filter could match one of its values, and as left out only when a negative pattern
leaves out all of them.
"""
import functools
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# tests/<folder>: its program, and the builds that have it (tests/CMakeLists.txt, bench/CMakeLists.txt).
PROGRAMS = {
    "core": ("fv_core_tests", ("native", "x86_64", "i686")),
    "bench": ("fv_bench_tests", ("native", "x86_64", "i686")),
    "win": ("fv_win_tests", ("x86_64", "i686")),
    "e2e": ("fv_e2e_tests", ("x86_64", "i686")),
    "metadata": ("fv_metadata_tests", ("x86_64",)),
}
BUILDS = ("native", "x86_64", "i686")
UNKNOWN = "*"  # in a scanned name: the part that only the built program knows

TEST = re.compile(r"^\s*(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\(\s*(\w+)\s*,\s*(\w+)\s*\)", re.M)
INSTANTIATION = re.compile(r"^\s*INSTANTIATE_(TYPED_)?TEST_SUITE_P\(\s*(\w+)\s*,\s*(\w+)\s*,", re.M)


def test_names(source):
    """The full names of a source file's tests, as gtest lists them, UNKNOWN standing for what is not known."""
    text = source.read_text(encoding="utf-8")
    prefixes = {}
    for _, prefix, suite in INSTANTIATION.findall(text):
        prefixes.setdefault(suite, []).append(prefix)
    for macro, suite, test in TEST.findall(text):
        if macro == "TEST_P":
            yield from (f"{prefix}/{suite}.{test}/{UNKNOWN}" for prefix in prefixes.get(suite, []))
        elif macro == "TYPED_TEST_P":
            yield from (f"{prefix}/{suite}/{UNKNOWN}.{test}" for prefix in prefixes.get(suite, []))
        elif macro == "TYPED_TEST":
            yield f"{suite}/{UNKNOWN}.{test}"
        else:
            yield f"{suite}.{test}"


def dpi_sessions():
    """The DpiSession.At<dpi>Dpi tests of tests/CMakeLists.txt: ctest tests that run fv_win_tests."""
    text = (ROOT / "tests/CMakeLists.txt").read_text(encoding="utf-8")
    sessions = re.search(r"foreach\(session ([^)]*)\)", text)
    if not sessions or "add_test(NAME DpiSession.At${dpi}Dpi" not in text:
        sys.exit("select-tests.py: tests/CMakeLists.txt no longer adds the DpiSession tests as it did")
    return [f"DpiSession.At{dpi}Dpi" for dpi in re.findall(r'"(\d+)=', sessions.group(1))]


def glob_match(pattern, name, every_value):
    """Whether gtest's `pattern` matches `name`. An UNKNOWN in the name stands for any string: it matches
    when some string would (every_value false), or when every string would (every_value true)."""

    @functools.lru_cache(maxsize=None)
    def match(i, j):
        if j == len(name):
            return all(c == "*" for c in pattern[i:])
        if name[j] == UNKNOWN:
            if every_value:  # only a '*' of the pattern takes any string
                return i < len(pattern) and pattern[i] == "*" and (match(i, j + 1) or match(i + 1, j))
            return match(i, j + 1) or (i < len(pattern) and match(i + 1, j))
        if i == len(pattern):
            return False
        if pattern[i] == "*":
            return match(i + 1, j) or match(i, j + 1)
        return pattern[i] in ("?", name[j]) and match(i + 1, j + 1)

    return match(0, 0)


def split_filter(gtest_filter):
    positive, _, negative = gtest_filter.partition("-")
    return [p for p in positive.split(":") if p] or ["*"], [p for p in negative.split(":") if p]


def selected(name, positives, negatives):
    return (any(glob_match(p, name, every_value=False) for p in positives)
            and not any(glob_match(n, name, every_value=True) for n in negatives))


def regex(patterns):
    """A ctest (CMake) regular expression for the names that any of gtest's patterns match. gtest_discover_tests
    keeps a named parameter's value in the name as a comment ("Prefix/Suite.Test/name  # GetParam() = ..."),
    so a name may end in one. A printed value may hold spaces ("Forms/DamagedIcons.Test/cut in the header"), but
    no name holds a "#"."""
    escaped = (re.sub(r"([][.^$+(){}|\\])", r"\\\1", p).replace("*", "[^#]*").replace("?", "[^#]") for p in patterns)
    return "^(" + "|".join(escaped) + ")( +#.*)?$"


def main():
    if len(sys.argv) != 2 or not sys.argv[1]:
        sys.exit(__doc__.split("\n\n")[1])
    gtest_filter = sys.argv[1]
    positives, negatives = split_filter(gtest_filter)
    programs = {build: [] for build in BUILDS}
    for folder, (program, builds) in PROGRAMS.items():
        sources = sorted((ROOT / "tests" / folder).glob("*.cpp"))
        if any(selected(name, positives, negatives) for source in sources for name in test_names(source)):
            for build in builds:
                programs[build].append(program)
    sessions = [name for name in dpi_sessions() if selected(name, positives, negatives)]
    if sessions:
        for build in ("x86_64", "i686"):
            if "fv_win_tests" not in programs[build]:
                programs[build].append("fv_win_tests")
    if not programs["x86_64"]:
        sys.exit(f"No test matches '{gtest_filter}' (a gtest filter: Suite.Test names, '*' and '?' wildcards,"
                 " ':' between patterns, '-' before the ones to leave out).")
    for build in BUILDS:
        print(build, *programs[build])
    print("sessions", *sessions)
    print("include", regex(positives))
    print("exclude", regex(negatives) if negatives else "")
    print("i686-include", r"\.\*$" + ("|" + regex(sessions) if sessions else ""))


if __name__ == "__main__":
    main()
