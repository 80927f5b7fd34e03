#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed documentation as a person reads it.

    docs_check.py PREFIX

Every manual page under PREFIX/share/man renders with `man --warnings -l` at 70 and 80
columns, in the C.UTF-8 locale for the English pages and in zh_CN.UTF-8 for the Chinese
ones, with no warning; its footer keeps its fields apart. A Chinese page shows no stray
blank: no single blank after Chinese punctuation or between two Chinese characters, where
groff would have joined two source lines (the gap between a tag and its text, of two blanks
or more, is a column's). No page hyphenates a word at the end of a line (a label such as
"Select All" must read as it stands; a line may end at a hyphen the page itself has), and a formula stands whole on one line: a line that
holds an "=" has its parentheses balanced and neither starts nor ends with an operator.
Each English page names the texts of the window in its WINDOW TEXTS section. The Chinese
paragraphs of the metainfo files under PREFIX/share/metainfo hold no line break either,
which a software centre would show as a blank. No page or metainfo paragraph says that the
point is "always" the half-width one, since the ideographic full stop counts as it too.
"""

import glob
import gzip
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

CHINESE = "\u3000-\u303f\u4e00-\u9fff\uff00-\uffef"
PUNCTUATION = "\u3000-\u303f\uff00-\uff0f\uff1a-\uff20\uff3b-\uff40\uff5b-\uff65"
STRAY = re.compile(f"(?<! )([{PUNCTUATION}] |[\u4e00-\u9fff] (?=[\u4e00-\u9fff]))(?! )")
FOOTER_RUN_TOGETHER = re.compile(r"\d\.\d+\.\d+\d{4}-")
HYPHENATED = re.compile(r"([^\W\d_]+)[\u2010-]$")
FIRST_WORD = re.compile(r"^([^\W\d_]+)")
OPERATOR_AT_END = re.compile(r"[=+\u00d7/\u2212-]$")
OPERATOR_AT_START = re.compile(r"^[=+\u00d7/\u2212]")
POINT_ALWAYS = re.compile(r"point is always|小数点总是")


def fail(message):
    print(f"FAIL {message}", file=sys.stderr)
    sys.exit(1)


def render(page, locale, width):
    env = dict(os.environ, LANG=locale, LC_ALL=locale, MANWIDTH=str(width), MAN_KEEP_FORMATTING="", PAGER="cat")
    env.pop("MANROFFOPT", None)
    result = subprocess.run(["man", "--warnings", "-l", page], env=env, capture_output=True, text=True, timeout=60)
    if result.returncode != 0 or result.stderr.strip():
        fail(f"man -l {page} under {locale} at {width} columns: status {result.returncode}, said {result.stderr!r}")
    return re.sub(".\b", "", result.stdout)  # no overstrikes


def check_formula(where, line):
    if "=" not in line:
        return
    if line.count("(") != line.count(")") or OPERATOR_AT_END.search(line) or OPERATOR_AT_START.search(line):
        fail(f"{where}: a formula is split across lines at {line!r}")


def check_point_rule(where, text):
    said = POINT_ALWAYS.search(" ".join(text.split()))
    if said:
        fail(f"{where} says the {said.group(0)!r} half-width one, but the ideographic full stop counts too")


def check_hyphen(where, line, following, source):
    """A line may end at a hyphen the page has (zero-width), not at one groff put in."""
    ended = HYPHENATED.search(line)
    if not ended:
        return
    rest = FIRST_WORD.search(following)
    if not rest or f"{ended.group(1)}-{rest.group(1)}" not in source:
        fail(f"{where}: a word is hyphenated at the end of {line!r}")


def page_source(page):
    """The page's text as written, its hyphens as plain ones."""
    with gzip.open(page, "rt", encoding="utf-8") if page.endswith(".gz") else open(page, encoding="utf-8") as f:
        return f.read().replace("\\-", "-")


def check_page(page):
    chinese = "/zh_CN/" in page
    locale = "zh_CN.UTF-8" if chinese else "C.UTF-8"
    source = page_source(page)
    for width in (70, 80):
        rendered = render(page, locale, width)
        lines = rendered.splitlines()
        footer = lines[-1] if lines else ""
        if FOOTER_RUN_TOGETHER.search(footer):
            fail(f"{page} at {width} columns: the footer runs together: {footer!r}")
        lines = [line.strip() for line in lines]
        for number, line in enumerate(lines):
            where = f"{page} at {width} columns"
            if chinese and STRAY.search(line):
                fail(f"{where}: a stray blank in {line!r}")
            check_hyphen(where, line, lines[number + 1] if number + 1 < len(lines) else "", source)
            check_formula(where, line)
        check_point_rule(page, rendered)
    if not chinese:
        if ".SH WINDOW TEXTS" not in source:
            fail(f"{page} has no WINDOW TEXTS section naming what the window shows")


def check_metainfo(path):
    for paragraph in ElementTree.parse(path).getroot().iter("p"):
        text = (paragraph.text or "").strip()
        if paragraph.get("{http://www.w3.org/XML/1998/namespace}lang") == "zh_CN" and "\n" in text:
            fail(f"{path}: a Chinese paragraph breaks its line, which shows as a blank: {text!r}")
        check_point_rule(f"{path}: the paragraph {text[:40]!r}...", text)


def main():
    prefix = sys.argv[1]
    pages = sorted(glob.glob(f"{prefix}/share/man/**/*.1*", recursive=True))
    metainfo = sorted(glob.glob(f"{prefix}/share/metainfo/*.xml"))
    if not pages or not metainfo:
        fail(f"no manual page or metainfo under {prefix}")
    for page in pages:
        check_page(page)
    for path in metainfo:
        check_metainfo(path)
    print(f"PASS docs: {len(pages)} manual pages render without a warning, a stray blank, a hyphenated "
          "word or a split formula; "
          f"{len(metainfo)} metainfo files keep their Chinese paragraphs whole; none says the point is always \".\"")


if __name__ == "__main__":
    main()
