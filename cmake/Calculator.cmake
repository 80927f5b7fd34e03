# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later

include(GNUInstallDirs)

set(SCREENSHOT_BASE_URL "" CACHE STRING
  "Where the published screenshots of docs/ are, for the AppStream metainfo; none listed when empty")

# Draws the artwork of <program> for <target> and embeds it under :/assets/: the circuit
# picture at pixel ratios 1 and 2 and the window icon at 1 and 2 (each pixel doubled), as
# images the programs show without decoding, and the SVG picture for screens of any other
# ratio. The drawing happens in the calling directory, beside the target that embeds it,
# so that every generator sees the drawn files as the outputs they are. Sets, in the
# caller, <program>_LAUNCHER_ICONS and <program>_LAUNCHER_ICON_SIZES, two lists in step:
# the 32 px window icon's very pixels as a PNG, the launcher drawing at 48, 64, 128 and
# 256 px, and the drawing itself, of size "scalable".
#   embed_artwork(<target> <program> PICTURE <svg> ICON <xpm> LAUNCHER <svg>)
function(embed_artwork target program)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "PICTURE;ICON;LAUNCHER" "")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_artwork)
  file(MAKE_DIRECTORY ${out})
  set(picture ${out}/${program}-circuit.image ${out}/${program}-circuit@2x.image)
  set(icon ${out}/${program}-icon.image ${out}/${program}-icon@2x.image)
  set(pixel_icon ${out}/${program}-icon-32.png)
  set(launcher_sizes 48 64 128 256)
  set(drawn_icons "")
  foreach(size IN LISTS launcher_sizes)
    list(APPEND drawn_icons ${out}/${program}-launcher-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${picture}
    COMMAND artwork picture ${ARG_PICTURE} ${picture}
    DEPENDS artwork ${ARG_PICTURE}
    COMMENT "Drawing the circuit picture of ${program}")
  add_custom_command(OUTPUT ${icon} ${pixel_icon}
    COMMAND artwork icon ${ARG_ICON} ${icon} ${pixel_icon}
    DEPENDS artwork ${ARG_ICON}
    COMMENT "Drawing the window icon of ${program}")
  add_custom_command(OUTPUT ${drawn_icons}
    COMMAND artwork launcher ${ARG_LAUNCHER} ${drawn_icons}
    DEPENDS artwork ${ARG_LAUNCHER}
    COMMENT "Drawing the launcher icons of ${program}")
  add_custom_target(${target}_launcher_icons ALL DEPENDS ${drawn_icons})
  # Uncompressed, so that the programs read the pixels where they lie.
  qt_add_resources(${target} ${target}_drawn_artwork
    PREFIX /assets
    BASE ${out}
    OPTIONS --no-compress
    FILES ${picture} ${icon})
  get_filename_component(picture_folder ${ARG_PICTURE} DIRECTORY)
  qt_add_resources(${target} ${target}_source_artwork
    PREFIX /assets
    BASE ${picture_folder}
    FILES ${ARG_PICTURE})
  set(${program}_LAUNCHER_ICONS ${pixel_icon} ${drawn_icons} ${ARG_LAUNCHER} PARENT_SCOPE)
  set(${program}_LAUNCHER_ICON_SIZES 32 ${launcher_sizes} scalable PARENT_SCOPE)
endfunction()

# One calculator, declared once:
#   add_calculator(<Program> ID <application id> SOLVER <source> WINDOW <source>
#                  PICTURE <svg> ICON <xpm> LAUNCHER_ICON <svg> LAUNCHER <desktop file>
#                  METAINFO <metainfo.xml.in> MANUAL <page>)
# makes, in the calling directory <part>: <part>_solver, its calculations (plain C++, no
# Qt); <part>_window, its window with its artwork embedded; and the program <Program>,
# built and installed in lower case with the application id as APPLICATION_ID. Installs
# the program, its launcher, its metainfo (with screenshots under SCREENSHOT_BASE_URL when
# that is set), its hicolor icons, all named by the id, and its manual page.
function(add_calculator program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ID;SOLVER;WINDOW;PICTURE;ICON;LAUNCHER_ICON;LAUNCHER;METAINFO;MANUAL" "")
  string(TOLOWER ${program} lower)
  get_filename_component(part ${CMAKE_CURRENT_SOURCE_DIR} NAME)

  add_library(${part}_solver STATIC ${ARG_SOLVER})
  target_link_libraries(${part}_solver PUBLIC runtime_core)
  string(REPLACE ".cpp" ".h" solver_header ${ARG_SOLVER})
  expose_headers(${part}_solver ${solver_header})
  apply_project_warnings(${part}_solver)
  if(NOT BUILD_WINDOWS)
    return()
  endif()

  add_library(${part}_window STATIC ${ARG_WINDOW})
  target_link_libraries(${part}_window PUBLIC ${part}_solver runtime_window)
  string(REPLACE ".cpp" ".h" window_header ${ARG_WINDOW})
  expose_headers(${part}_window ${window_header})
  embed_artwork(${part}_window ${lower} PICTURE ${ARG_PICTURE} ICON ${ARG_ICON} LAUNCHER ${ARG_LAUNCHER_ICON})
  apply_project_warnings(${part}_window)

  qt_add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${part}_window)
  target_compile_definitions(${program} PRIVATE APPLICATION_ID="${ARG_ID}")
  set_target_properties(${program} PROPERTIES OUTPUT_NAME ${lower} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  apply_project_warnings(${program})

  if(SCREENSHOT_BASE_URL)
    set(SCREENSHOTS "\n  <screenshots>\n    <screenshot type=\"default\">\n      <caption>The window with its circuit, buttons and boxes</caption>\n      <image type=\"source\">${SCREENSHOT_BASE_URL}/${lower}.png</image>\n    </screenshot>\n  </screenshots>")
  else()
    set(SCREENSHOTS "")
  endif()
  set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${ARG_ID}.metainfo.xml)
  configure_file(${ARG_METAINFO} ${metainfo} @ONLY)

  # Manual pages go compressed the way Debian wants them: gzip -9n, no name or time inside.
  set(manual ${CMAKE_CURRENT_BINARY_DIR}/${lower}.1.gz)
  add_custom_command(OUTPUT ${manual}
    COMMAND gzip -9n --stdout ${ARG_MANUAL} > ${manual}
    DEPENDS ${ARG_MANUAL}
    COMMENT "Compressing the manual page of ${program}")
  add_custom_target(${lower}_manual ALL DEPENDS ${manual})

  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${ARG_LAUNCHER} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size file IN ZIP_LISTS ${lower}_LAUNCHER_ICON_SIZES ${lower}_LAUNCHER_ICONS)
    get_filename_component(extension ${file} LAST_EXT)
    if(size STREQUAL "scalable")
      set(folder scalable)
    else()
      set(folder ${size}x${size})
    endif()
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${folder}/apps RENAME ${ARG_ID}${extension})
  endforeach()
  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
