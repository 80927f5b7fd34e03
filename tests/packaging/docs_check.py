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
or more, is a column's). Each English page names the texts of the window in its WINDOW
TEXTS section. The Chinese paragraphs of the metainfo files under PREFIX/share/metainfo hold
no line break either, which a software centre would show as a blank.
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


def check_page(page):
    chinese = "/zh_CN/" in page
    locale = "zh_CN.UTF-8" if chinese else "C.UTF-8"
    for width in (70, 80):
        lines = render(page, locale, width).splitlines()
        footer = lines[-1] if lines else ""
        if FOOTER_RUN_TOGETHER.search(footer):
            fail(f"{page} at {width} columns: the footer runs together: {footer!r}")
        for line in lines:
            if chinese and STRAY.search(line.strip()):
                fail(f"{page} at {width} columns: a stray blank in {line.strip()!r}")
    if not chinese:
        with gzip.open(page, "rt", encoding="utf-8") if page.endswith(".gz") else open(page, encoding="utf-8") as f:
            source = f.read()
        if ".SH WINDOW TEXTS" not in source:
            fail(f"{page} has no WINDOW TEXTS section naming what the window shows")


def check_metainfo(path):
    for paragraph in ElementTree.parse(path).getroot().iter("p"):
        if paragraph.get("{http://www.w3.org/XML/1998/namespace}lang") == "zh_CN":
            text = (paragraph.text or "").strip()
            if "\n" in text:
                fail(f"{path}: a Chinese paragraph breaks its line, which shows as a blank: {text!r}")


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
    print(f"PASS docs: {len(pages)} manual pages render without a warning or a stray blank; "
          f"{len(metainfo)} metainfo files keep their Chinese paragraphs whole")


if __name__ == "__main__":
    main()
