# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later

# One warning set for every target of the project: each links project_warnings PRIVATE,
# so that the warnings apply to its own sources and to nothing that links it.
add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual
  -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough
  $<$<BOOL:${PROJECT_WARNINGS_AS_ERRORS}>:-Werror>)

# Qt Widgets' headers, which every translation unit of the window layer, the programs and
# their window tests parses anew, parsed once per build. GCC uses a precompiled header only
# with the options and macros it was made with, so it is made by a target of its own for
# each kind, a library (-fPIC) and an executable (-fPIE), with nothing but Qt Widgets and
# the project's options, and the targets of that kind reuse it; a macro of a target's own
# (a program's APPLICATION_ID, a test's) is one the header does not use. Off unless
# PROJECT_PRECOMPILED_QT is set, as the presets set it and a distribution's own build
# would not.
#   use_precompiled_qt(<target>)
option(PROJECT_PRECOMPILED_QT "Parse Qt Widgets' headers once, in a precompiled header" OFF)
function(use_precompiled_qt target)
  if(NOT PROJECT_PRECOMPILED_QT)
    return()
  endif()
  get_target_property(kind ${target} TYPE)
  set(maker precompiled_qt_${kind})
  if(NOT TARGET ${maker})
    if(kind STREQUAL EXECUTABLE)
      add_executable(${maker} EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/precompiledqt.cpp)
    else()
      add_library(${maker} STATIC EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/cmake/precompiledqt.cpp)
    endif()
    target_link_libraries(${maker} PRIVATE Qt6::Widgets project_warnings)
    target_precompile_headers(${maker} PRIVATE <QApplication> <QWidget> <QLineEdit> <QPushButton> <QString>
      <QAccessible> <QAccessibleWidget> <QClipboard> <QKeyEvent> <QMessageBox> <QPainter>)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${maker})
endfunction()

# Gives <target> an include root of its own in the build tree, holding links to its own
# headers (all the .h files beside the calling CMakeLists, or those named), under their
# paths from the source root. Includes read as they do from the source root, but a target
# reaches only its own headers and those of what it links: a layer that includes a header
# of a layer above it fails to build.
#   expose_headers(<target> [<header relative to the calling directory>...])
function(expose_headers target)
  set(headers ${ARGN})
  if(NOT headers)
    file(GLOB headers RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(header IN LISTS headers)
    get_filename_component(folder ${root}/${here}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${here}/${header} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The locales every test also runs in: the readings and texts must not follow LC_NUMERIC,
# and Qt sets the C library's locale from the environment when it starts.
set(PROJECT_TEST_LOCALES "C" "de_DE.UTF-8" "zh_CN.UTF-8")

# Gives the test <name> folders of its own in the build tree, so that it runs beside any
# other: a HOME (found empty after the tests, see tests/CMakeLists.txt), a temporary root
# and an XDG_RUNTIME_DIR, only the user's, as Qt wants it (without one, every Qt test leaves
# /tmp/runtime-<user>). They come last in its environment, over any given before.
#   test_own_folders(<name>)
function(test_own_folders name)
  set(runtime ${PROJECT_BINARY_DIR}/test-runtime/${name})
  set(home ${PROJECT_BINARY_DIR}/test-home/${name})
  set(tmp ${PROJECT_BINARY_DIR}/test-tmp/${name})
  file(MAKE_DIRECTORY ${runtime} ${home} ${tmp})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT XDG_RUNTIME_DIR=${runtime} HOME=${home} TMPDIR=${tmp})
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED test_homes)
endfunction()

# Registers a test executable once with the environment as it is and once per locale above
# (C included, since the environment's own may be any), each with the label <label>, so
# that `ctest -L <label>` picks that kind of test.
# Extra arguments are NAME=VALUE pairs added to the test's environment, which also has
# folders of the test's own and no session bus.
#   add_project_test(<target> <label> [NAME=VALUE...])
function(add_project_test target label)
  # No session bus: nothing falls back on starting one of its own that outlives the test.
  set(environment ${ARGN} DBUS_SESSION_BUS_ADDRESS=disabled:)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120 LABELS ${label})
  test_own_folders(${target})
  foreach(locale IN LISTS PROJECT_TEST_LOCALES)
    add_test(NAME ${target}.${locale} COMMAND ${target})
    set_tests_properties(${target}.${locale} PROPERTIES
      ENVIRONMENT "${environment};LC_ALL=${locale};LANG=${locale}" TIMEOUT 120 LABELS ${label})
    test_own_folders(${target}.${locale})
  endforeach()
endfunction()

# The first and last tests of every run: every test's HOME emptied before, and found empty
# after, so that nothing a test starts writes into a home, its own or anyone's.
#   add_home_checks()
function(add_home_checks)
  set(homes ${PROJECT_BINARY_DIR}/test-home)
  add_test(NAME test_homes_emptied COMMAND find ${homes} -mindepth 2 -delete)
  add_test(NAME test_homes_left_empty COMMAND bash -c
    "left=$(find \"$0\" -mindepth 2) && [ -z \"$left\" ] || { echo \"FAIL the tests wrote into their HOME: $left\"; exit 1; }"
    ${homes})
  set_tests_properties(test_homes_emptied PROPERTIES FIXTURES_SETUP test_homes LABELS home)
  set_tests_properties(test_homes_left_empty PROPERTIES FIXTURES_CLEANUP test_homes LABELS home)
endfunction()
