#!/usr/bin/python3
"""Checks that the documents cite only what exists.

Every relative link and picture of a document must lead to a file of the repository, and a link's anchor
(`#x` in the same document, `file.md#x` in another) to one of that document's headings, named as GitHub
names them. Every backticked
path of the repository (a word starting with one of its top-level folders or files) must name a file or
folder that exists; `<name>` and `...` stand for any part. Every backticked code
name (CamelCase, fv_..., A::B, with or without "()") must occur in the code, the scripts or the build
files. The changelog is history, and may name what has gone: only its paths are checked.
Prints one line a missing citation and exits 1 when there is any.
"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HISTORY = {"CHANGELOG.md"}
CODE_FOLDERS = ("src", "tests", "bench", "scripts", "cmake", "installer", "resources", ".ci")
MADE_BY_THE_SCRIPTS = {"build", "out", ".git"}
# Names of other programs that the documents cite where they explain what those do: Wine's text layout,
# the Windows function behind a Wine fault, and a status PowerShell reports.
OTHER_PROGRAMS_NAMES = {"ScriptStringAnalyse", "GPOS_apply_MarkToMark", "GPOS_apply_MarkToLigature",
                        "OutputDebugString", "HashMismatch"}
SPAN = re.compile(r"`([^`\n]+)`")
FENCE = re.compile(r"^```.*?^```", re.M | re.S)
LINK = re.compile(r"\]\(([^)\s]+)\)|src=\"([^\"]+)\"")
NAME = re.compile(r"^(?:[A-Za-z_]\w*::)*[A-Za-z_~]\w*(?:\(\))?$")
HEADING = re.compile(r"^#{1,6}[ \t]+(.+?)[ \t#]*$", re.M)


def read(path):
    return open(path, encoding="utf-8").read()


def documents():
    return sorted(glob.glob("*.md", root_dir=ROOT) + glob.glob("docs/*.md", root_dir=ROOT))


def code_text():
    """The code, scripts and build files in one text; the fuzzing corpora are data."""
    paths = [os.path.join(ROOT, "CMakeLists.txt")]
    for folder in CODE_FOLDERS:
        for where, folders, names in os.walk(os.path.join(ROOT, folder)):
            folders[:] = [f for f in folders if f != "corpus"]
            paths += [os.path.join(where, name) for name in names]
    return "\n".join(open(p, encoding="utf-8", errors="replace").read() for p in paths)


def names_code(name, code):
    """A Win32 function may be cited without its W (or A) suffix."""
    return bool(re.search(r"\b" + re.escape(name) + r"[WA]?\b", code))


def is_code_name(word):
    """Names the program's own code: CamelCase with a lower-case letter, fv_..., or qualified."""
    if not NAME.match(word):
        return False
    bare = word.removesuffix("()")
    return "::" in bare or bare.startswith("fv_") or bool(re.search(r"[a-z][A-Z]", bare))


def path_exists(word):
    pattern = re.sub(r"<[^>]*>|\.\.\.", "*", word.rstrip("/"))
    return bool(glob.glob(os.path.join(ROOT, pattern)))


def links(text):
    """The relative targets of the links and pictures, each as its file (empty: this one) and anchor."""
    for match in LINK.finditer(text):
        target, _, anchor = (match.group(1) or match.group(2)).partition("#")
        if "://" not in target and not target.startswith("mailto:"):
            yield target, anchor


def anchors(text):
    """The anchors GitHub gives the headings: lower case, without punctuation, a hyphen for each space;
    a repeated one gets -1, -2 ..."""
    seen = {}
    for heading in HEADING.findall(FENCE.sub("", text)):
        plain = re.sub(r"\[([^]]*)\]\([^)]*\)", r"\1", heading)
        slug = re.sub(r"[^\w\- ]", "", plain.lower()).replace(" ", "-")
        count = seen.get(slug, 0)
        seen[slug] = count + 1
        yield slug if count == 0 else f"{slug}-{count}"


def citations(text):
    """The words of the backticked spans outside fenced blocks."""
    for span in SPAN.findall(FENCE.sub("", text)):
        for word in span.split():
            yield word.strip(".,;:()[]\"'")


def main():
    top_level = set(os.listdir(ROOT)) - MADE_BY_THE_SCRIPTS
    code = code_text()
    missing = []
    for document in documents():
        text = read(os.path.join(ROOT, document))
        folder = os.path.dirname(os.path.join(ROOT, document))
        for target, anchor in links(text):
            linked = os.path.join(folder, target) if target else os.path.join(ROOT, document)
            if not os.path.exists(linked):
                missing.append(f"{document}: the link to {target} leads nowhere")
            elif anchor and linked.endswith(".md") and anchor not in anchors(read(linked)):
                missing.append(f"{document}: the link to {target}#{anchor} names no heading there")
        for word in citations(text):
            if word.split("/")[0] in top_level and not path_exists(word):
                missing.append(f"{document}: `{word}` names no file or folder")
            elif document not in HISTORY and is_code_name(word) and word not in OTHER_PROGRAMS_NAMES:
                parts = word.removesuffix("()").split("::")
                if not all(names_code(part, code) for part in parts):
                    missing.append(f"{document}: `{word}` names nothing in the code or scripts")
    for line in missing:
        print(line, file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
