#!/usr/bin/python3
"""Writes docs/commands.md, the users' list of the menus and the toolbar, from the command table.

Reads the rows of kCommandTable (src/commands/core/CommandCatalogue.h): their keys, captions, tool tips
and shortcuts, through the row makers' own parameter names. The English glosses are kept here, one for
each row that shows a text; a row without one, or a gloss without its row, fails the script.
With --check it writes nothing and fails when docs/commands.md is not what it would write.
"""
import difflib
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOGUE = "src/commands/core/CommandCatalogue.h"
DOCUMENT = "docs/commands.md"

# What each caption (for an icon-only toolbar button, its tool tip) says, by command key.
GLOSSES = {
    "MENU:FILE": "File",
    "MENU:VIEW": "View",
    "MENU:TEXT": "Sample text",
    "MENU:FONTSIZE": "Font size",
    "MENU:SERVICE": "Tools",
    "MENU:HELP": "Help",
    "MENU:FILE:OPEN": "Open a font file",
    "MENU:FILE:LOADFONTS": "Load the fonts",
    "MENU:FILE:FIND": "Find a font",
    "MENU:FILE:PROPERTIES": "Font details",
    "MENU:FILE:EXIT": "Exit",
    "MENU:VIEW:ONTOP": "On top of all windows",
    "MENU:VIEW:TOOLBAR": "Toolbar",
    "MENU:VIEW:CYRILLIC": "Only fonts with Cyrillic",
    "MENU:TEXT:FIGURES": "Digits",
    "MENU:TEXT:SYMBOLS": "Symbols",
    "MENU:TEXT:RUSSMALL": "Russian alphabet [lower case]",
    "MENU:TEXT:RUSBIG": "Russian alphabet [upper case]",
    "MENU:TEXT:ENGSMALL": "English alphabet [lower case]",
    "MENU:TEXT:ENGBIG": "English alphabet [upper case]",
    "MENU:TEXT:OWN": "Your own text",
    "MENU:TEXT:EDITOWN": "Edit your own text…",
    "MENU:FONTSIZE:10": "10 points",
    "MENU:FONTSIZE:12": "12 points",
    "MENU:FONTSIZE:14": "14 points",
    "MENU:FONTSIZE:18": "18 points",
    "MENU:FONTSIZE:20": "20 points",
    "MENU:FONTSIZE:22": "22 points",
    "MENU:FONTSIZE:24": "24 points",
    "MENU:FONTSIZE:26": "26 points",
    "MENU:SERVICE:SETTINGS": "General settings",
    "MENU:SERVICE:SETTINGS:SAVESIZE": "Remember the position on the screen",
    "MENU:SERVICE:SETTINGS:MANYCOPIES": "Allow several copies to run",
    "MENU:SERVICE:SETTINGS:LOADFONTS": "Load the fonts at start",
    "MENU:SERVICE:COLOR": "Colours",
    "MENU:SERVICE:COLOR:FONTCOLOR": "Default text colour",
    "MENU:SERVICE:COLOR:BACKCOLOR": "Default background colour",
    "MENU:HELP:LICENSE": "Licence agreement",
    "MENU:HELP:HOMEPAGE": "Visit the home page",
    "MENU:HELP:SENDMAIL": "Write to the author",
    "MENU:HELP:ABOUT": "About",
    "TOOLBAR:LOAD": "Load the installed fonts",
    "TOOLBAR:LICENSE": "Licence agreement",
    "TOOLBAR:HOMEPAGE": "Visit the home page",
    "TOOLBAR:SENDMAIL": "Write to the author",
    "TOOLBAR:ABOUT": "About",
    "TOOLBAR:EXIT": "Exit",
}
# As the program writes a shortcut: the modifiers in this order, then the key.
MODIFIERS = (("kCtrlKey", "Ctrl"), ("kShiftKey", "Shift"), ("kAltKey", "Alt"))

MAKER = re.compile(r"constexpr CommandRow (\w+)\(([^)]*)\)\s*\{\s*return \{", re.S)
FIELD = re.compile(r"^\s+(?:const\s+)?[\w:<>]+[\s*]+(\w+)(?:\s*=[^;]+)?;", re.M)
ROW = re.compile(r"command_rows::(\w+)\(")


def fail(message):
    print(f"{sys.argv[0]}: {message}", file=sys.stderr)
    sys.exit(1)


def arguments(text, start):
    """The top-level arguments of the call or brace list that opens just before `start`."""
    args, depth, current, i = [], 0, "", start
    while True:
        c = text[i]
        if c in "\"'":
            end = text.index(c, i + 1)
            while text[end - 1] == "\\":
                end = text.index(c, end + 1)
            current += text[i:end + 1]
            i = end + 1
            continue
        if c in "({":
            depth += 1
        elif c in ")}":
            if depth == 0:
                return args + [current.strip()]
            depth -= 1
        if c == "," and depth == 0:
            args.append(current.strip())
            current = ""
        else:
            current += c
        i += 1


def text_of(argument, key):
    """A wide string literal's text; adjacent literals are joined."""
    parts = re.findall(r'L"((?:[^"\\]|\\.)*)"', argument)
    if not parts or re.sub(r'L"(?:[^"\\]|\\.)*"', "", argument).strip():
        fail(f"{key}: {argument!r} is not a text this script can read")
    return "".join(parts)


def shortcut_text(argument, key):
    """"Ctrl+L" from {'L', kCtrlKey}; empty for no shortcut."""
    if argument in ("kNone", "command_rows::kNone"):
        return ""
    match = re.fullmatch(r"\{\s*(?:'(.)'|kKey(\w+))\s*,\s*([\w\s|]+)\}", argument)
    if not match:
        fail(f"{key}: the shortcut {argument!r} is not one this script can read")
    modifiers = {name.strip() for name in match.group(3).split("|")}
    return "".join(f"{word}+" for name, word in MODIFIERS if name in modifiers) + (match.group(1) or match.group(2))


def makers(source):
    """What each row maker puts into each field of CommandRow: an expression of its parameters' names."""
    struct = re.search(r"struct CommandRow \{(.*?)\n\};", source, re.S)
    if not struct:
        fail(f"no struct CommandRow in {CATALOGUE}")
    fields = FIELD.findall(struct.group(1))
    found = {}
    for match in MAKER.finditer(source):
        parameters = [p.partition("=") for p in match.group(2).split(",") if p.strip()]
        names = [name.split()[-1].lstrip("*&") for name, _, _ in parameters]
        defaults = {name: default.strip() for name, (_, _, default) in zip(names, parameters) if default}
        found[match.group(1)] = (names, defaults, dict(zip(fields, arguments(source, match.end()))))
    return found


def substituted(expression, given):
    """The maker's expression with its parameters replaced by the call's arguments or their defaults."""
    return re.sub(r"\b\w+\b", lambda word: given.get(word.group(0), word.group(0)), expression)


def rows(source):
    table = re.search(r"kCommandTable\[\] = \{(.*?)\n\};", source, re.S)
    if not table:
        fail(f"no kCommandTable in {CATALOGUE}")
    forms = makers(source)
    for call in ROW.finditer(table.group(1)):
        maker = call.group(1)
        if maker not in forms:
            fail(f"the row maker {maker} is not one of {CATALOGUE}'s")
        names, defaults, fields = forms[maker]
        given = {**defaults, **dict(zip(names, arguments(table.group(1), call.end())))}
        key = text_of(given.get("key", ""), call.group(0))

        def field(name):
            if name not in fields:
                fail(f"{key}: the row maker {maker} sets no {name}")
            return substituted(fields[name], given)
        text = {name: "" if field(name) == "kNoText" else text_of(field(name), key) for name in ("caption", "toolTip")}
        yield {"key": key, "separator": field("style") == "ButtonStyle::Separator", **text,
               "shortcut": shortcut_text(field("shortcut"), key)}


def cell(text):
    return text.replace("|", "\\|") or " "


def document(table):
    shown = [row for row in table if not row["separator"]]
    keys = {row["key"] for row in shown}
    for row in shown:
        if row["key"] not in GLOSSES:
            fail(f"{row['key']} has no English gloss: add one to GLOSSES in {os.path.basename(__file__)}")
    for key in GLOSSES:
        if key not in keys:
            fail(f"the gloss of {key} has no row in the command table")
    by_key = {row["key"]: row for row in shown}
    lines = [
        "# Commands",
        "",
        "<!-- Written by scripts/make-commands-doc.py from the command table; the test command fails when it",
        "     is stale. Run /usr/bin/python3 scripts/make-commands-doc.py after changing the table. -->",
        "",
        "For users: every menu of the program, its items and their shortcuts, then the toolbar's buttons. The",
        "captions are the program's own, in Russian; the English beside them is a gloss. A check item shows a",
        "tick when it is on; the sizes are options, one of them ticked.",
        "",
        "Ctrl+L stands beside two items, \"Загрузить шрифты\" and \"Лицензионное соглашение\": the key runs the",
        "first, the font read. The licence opens from its menu item or its toolbar button.",
    ]
    menus = [row for row in shown if row["key"].count(":") == 1 and row["key"].startswith("MENU:")]
    for menu in menus:
        lines += ["", f"## {menu['caption']} ({GLOSSES[menu['key']]})", "",
                  "| Item | In English | Shortcut |", "|---|---|---|"]
        for row in shown:
            if not row["key"].startswith(menu["key"] + ":"):
                continue
            path = row["key"].split(":")[2:]
            owners = [by_key[":".join(row["key"].split(":")[:2 + n])] for n in range(1, len(path))]
            caption = " → ".join([owner["caption"] for owner in owners] + [row["caption"]])
            gloss = " → ".join([GLOSSES[owner["key"]] for owner in owners] + [GLOSSES[row["key"]]])
            if any(other["key"].startswith(row["key"] + ":") for other in shown):
                continue  # a submenu: its items name it
            lines.append(f"| {cell(caption)} | {cell(gloss)} | {cell(row['shortcut'])} |")
    lines += ["", "## The toolbar", "",
              "Shown when \"Вид\" → \"Панель инструментов\" is ticked. A button without a caption shows a picture;",
              "its tool tip says what it does.", "",
              "| Caption | Tool tip | In English |", "|---|---|---|"]
    for row in shown:
        if row["key"].startswith("TOOLBAR:"):
            lines.append(f"| {cell(row['caption'])} | {cell(row['toolTip'])} | {cell(GLOSSES[row['key']])} |")
    return "\n".join(lines) + "\n"


def main():
    check = sys.argv[1:] == ["--check"]
    if sys.argv[1:] and not check:
        print(f"Usage: {sys.argv[0]} [--check]", file=sys.stderr)
        return 2
    with open(os.path.join(ROOT, CATALOGUE), encoding="utf-8") as source:
        written = document(list(rows(source.read())))
    path = os.path.join(ROOT, DOCUMENT)
    if not check:
        with open(path, "w", encoding="utf-8") as out:
            out.write(written)
        return 0
    present = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    if present == written:
        return 0
    sys.stderr.writelines(difflib.unified_diff(present.splitlines(True), written.splitlines(True),
                                               DOCUMENT, "the command table's"))
    print(f"{DOCUMENT} is stale: run /usr/bin/python3 scripts/make-commands-doc.py", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
