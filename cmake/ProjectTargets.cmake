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

# Sets <variable> to XDG_RUNTIME_DIR=<a folder of the build tree for <name>>, made now and
# only the user's, as Qt wants it: without one, every Qt test leaves /tmp/runtime-<user>.
#   test_runtime_dir(<variable> <name>)
function(test_runtime_dir variable name)
  set(folder ${PROJECT_BINARY_DIR}/test-runtime/${name})
  file(MAKE_DIRECTORY ${folder})
  file(CHMOD ${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(${variable} XDG_RUNTIME_DIR=${folder} PARENT_SCOPE)
endfunction()

# Registers a test executable once with the environment as it is and once per locale above
# (C included, since the environment's own may be any), each with the label <label>, so
# that `ctest -L <label>` picks that kind of test.
# Extra arguments are NAME=VALUE pairs added to the test's environment, which also has an
# XDG_RUNTIME_DIR of the test's own and no session bus.
#   add_project_test(<target> <label> [NAME=VALUE...])
function(add_project_test target label)
  test_runtime_dir(runtime_dir ${target})
  # No session bus: nothing falls back on starting one of its own that outlives the test.
  set(environment ${ARGN} ${runtime_dir} DBUS_SESSION_BUS_ADDRESS=disabled:)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 120 LABELS ${label})
  foreach(locale IN LISTS PROJECT_TEST_LOCALES)
    add_test(NAME ${target}.${locale} COMMAND ${target})
    set_tests_properties(${target}.${locale} PROPERTIES
      ENVIRONMENT "${environment};LC_ALL=${locale};LANG=${locale}" TIMEOUT 120 LABELS ${label})
  endforeach()
endfunction()
