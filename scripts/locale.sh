# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# For the scripts that build or start the programs, sourced by them: a UTF-8 locale when the
# machine gives none. Qt warns at every start in a locale that is not UTF-8, as a bare
# root's C locale is not, and the build runs Qt programs too (rcc, the artwork step).
case "${LC_ALL:-${LC_CTYPE:-${LANG:-}}}" in
  *.UTF-8 | *.utf8) ;;
  *) export LC_ALL=C.UTF-8 ;;
esac
