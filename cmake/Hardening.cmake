# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Optimised builds are hardened as Debian builds its packages (dpkg-buildflags with
# hardening=+all): the strong stack protector and stack-clash protection, fortified libc
# calls, format strings checked, full RELRO with immediate binding, and position-independent
# executables. They are added to whatever flags a packager passes, not in their place.
#
# Control-flow protection (-fcf-protection) is left out: Debian 12's C start-up files carry
# no notes for it, so a linked program cannot have it whole. Sanitizer and fuzzing builds
# are left unhardened, since the fortified calls and the sanitizers' own checks overlap.
if(PROJECT_SANITIZERS OR BUILD_FUZZERS)
  return()
endif()

set(optimised "$<NOT:$<CONFIG:Debug>>")
add_compile_options(
  "$<${optimised}:-fstack-protector-strong>"
  "$<${optimised}:-fstack-clash-protection>"
  "$<${optimised}:-Wformat>"
  "$<${optimised}:-Werror=format-security>")
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions("$<${optimised}:_FORTIFY_SOURCE=2>")
endif()
add_link_options("$<${optimised}:LINKER:-z,relro>" "$<${optimised}:LINKER:-z,now>")

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
