#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each calculator's pages, launcher and metainfo are its own.

    own_texts_check.py PREFIX CALCULATORS_TSV

A calculator is made by copying another's files and renaming them, so what the copy keeps
of the other is found here, under PREFIX as installed, for every calculator the list names
(a line each: name, id, folder, executable's path). What names the program must be its own:
each manual page's title line and NAME, the launcher's Exec, Icon and StartupWMClass, the
metainfo's id, name, launchable and binary. What says what the program is may not be what
another program says with its name put in: the pages' NAME and formulas (a line "X = ..."
of a page), the launcher's Name, GenericName, Comment and Keywords in every language, and
the metainfo's name and summary in every language. Words alone are not checked: two
calculators may both speak of resistors in series. Every such text is named, not only the
first, so that one run lists all that is left to rewrite.
"""

import collections
import configparser
import gzip
import os
import re
import shlex
import sys
import xml.etree.ElementTree as ElementTree

Program = collections.namedtuple("Program", "name id executable")
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
LAUNCHER_TEXTS = re.compile(r"(Name|GenericName|Comment|Keywords)(\[[^]]+\])?$")
FORMULA = re.compile(r"^[A-Za-z]\w* = \S")
PLACEHOLDER = "\0"


def programs(listing):
    with open(listing, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    return [Program(name, id_, os.path.basename(path)) for name, id_, _folder, path in rows]


def nameless(program, text):
    """The text with the program's name taken out, as it reads in any of its cases."""
    for form in (program.name, program.name.lower(), program.name.upper()):
        text = text.replace(form, PLACEHOLDER)
    return " ".join(text.split())


def read_page(path):
    for candidate in (path, path + ".gz"):
        if os.path.exists(candidate):
            opener = gzip.open if candidate.endswith(".gz") else open
            with opener(candidate, "rt", encoding="utf-8") as f:
                return f.read().replace("\\-", "-").splitlines()
    return None


class Texts:
    """What one program's files say of it: texts by their place, and its formulas."""

    def __init__(self):
        self.placed = {}
        self.formulas = set()


def page_texts(program, language, lines, texts, complaints):
    where = f"{program.name}: the {language} manual page"
    title = next((line for line in lines if line.startswith(".TH ")), "")
    fields = shlex.split(title)[1:]
    source = fields[3].split() if len(fields) > 3 else []
    if not fields or fields[0] != program.name.upper() or source[:1] != [program.name]:
        complaints.append(f"{where}'s title line {title!r} is not {program.name.upper()}'s, of {program.name}")
    sections = [number for number, line in enumerate(lines) if line.startswith(".SH")]
    name_line = next((line for line in lines[sections[0] + 1:] if not line.startswith(".")), "") if sections else ""
    if not name_line.startswith(f"{program.executable} - "):
        complaints.append(f"{where} begins its NAME with {name_line!r}, not with {program.executable!r}")
    texts.placed[f"{language} NAME"] = name_line
    for line in lines:
        formula = line.strip().rstrip(".")
        if not line.startswith(".") and FORMULA.match(formula):
            texts.formulas.add(formula)


def launcher_texts(program, path, texts, complaints):
    where = f"{program.name}: the launcher {os.path.basename(path)}"
    entries = configparser.ConfigParser(delimiters=("=",), interpolation=None, strict=False)
    entries.optionxform = str
    entries.read(path, encoding="utf-8")
    entry = dict(entries["Desktop Entry"]) if entries.has_section("Desktop Entry") else {}
    for key, own in (("Exec", program.executable), ("Icon", program.id), ("StartupWMClass", program.name)):
        if entry.get(key) != own:
            complaints.append(f"{where} has {key}={entry.get(key)}, not {own}")
    if program.name not in entry.get("Name", ""):
        complaints.append(f"{where} has Name={entry.get('Name')}, which is not {program.name}'s")
    texts.placed.update({f"launcher's {key}": value for key, value in entry.items() if LAUNCHER_TEXTS.match(key)})


def metainfo_texts(program, path, texts, complaints):
    where = f"{program.name}: the metainfo {os.path.basename(path)}"
    root = ElementTree.parse(path).getroot()
    untranslated = {element.tag: (element.text or "").strip() for element in root if LANG not in element.attrib}
    provides = root.find("provides/binary")
    untranslated["binary"] = (provides.text or "").strip() if provides is not None else None
    for tag, own in (("id", program.id), ("name", program.name), ("launchable", f"{program.id}.desktop"),
                     ("binary", program.executable)):
        if untranslated.get(tag) != own:
            complaints.append(f"{where} has <{tag}>{untranslated.get(tag)}</{tag}>, not {own}")
    for tag in ("name", "summary"):
        for element in root.findall(tag):
            language = element.get(LANG)
            texts.placed[f"metainfo's {tag}{f' [{language}]' if language else ''}"] = (element.text or "").strip()


def texts_of(prefix, program, complaints):
    texts = Texts()
    man = os.path.join(prefix, "share", "man")
    for language, folder in (("English", "man1"), ("Chinese", os.path.join("zh_CN", "man1"))):
        lines = read_page(os.path.join(man, folder, f"{program.executable}.1"))
        if lines is None:
            complaints.append(f"{program.name}: no {language} manual page under {man}")
        else:
            page_texts(program, language, lines, texts, complaints)
    launcher_texts(program, os.path.join(prefix, "share", "applications", f"{program.id}.desktop"), texts,
                   complaints)
    metainfo_texts(program, os.path.join(prefix, "share", "metainfo", f"{program.id}.metainfo.xml"), texts,
                   complaints)
    return texts


def copies(program, own, other, theirs):
    """What of the program's texts is the other's with the name put in: a formula wherever
    it stands in the other's pages, any other text where it stands in the other's files."""
    formulas = {nameless(other, formula) for formula in theirs.formulas}
    for formula in sorted(own.formulas):
        if nameless(program, formula) in formulas:
            yield f"formula {formula!r}", formula
    for place, text in own.placed.items():
        said = nameless(program, text)
        # The bare name is the program's own, whoever else has a bare name there.
        if said.strip(PLACEHOLDER + " ") and place in theirs.placed and said == nameless(other, theirs.placed[place]):
            yield place, text


def main():
    prefix, listing = sys.argv[1:3]
    calculators = programs(listing)
    complaints = []
    texts = {program: texts_of(prefix, program, complaints) for program in calculators}
    # A copy shares its texts both ways: it is told to the later of the two, as calculators
    # are declared in the order they came.
    for later, program in enumerate(calculators):
        for other in calculators[:later]:
            complaints += [f"{program.name}: the {place} is {other.name}'s: {text!r}"
                           for place, text in copies(program, texts[program], other, texts[other])]
    for complaint in complaints:
        print(f"FAIL {complaint}", file=sys.stderr)
    if complaints:
        sys.exit(1)
    print(f"PASS own texts: {', '.join(program.name for program in calculators)} each have pages, a launcher "
          "and metainfo of their own")


if __name__ == "__main__":
    main()
