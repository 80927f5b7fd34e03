# SPDX-FileCopyrightText: 2026 The Tessel and Dravik authors
# SPDX-License-Identifier: GPL-3.0-or-later

include(GNUInstallDirs)

# Who makes the programs, as their metainfo says it: AppStream 1.0 (Debian 13) has
# <developer> and warns of the older <developer_name>, the only form 0.16 (Debian 12) knows.
# The metainfo takes the form of the release's own appstreamcli; without one, the older
# form, which both read.
# AppStream 1.0 also warns that the metainfo names no homepage (APPSTREAM_1).
set(METAINFO_DEVELOPER "<developer_name>The Tessel and Dravik authors</developer_name>")
set(APPSTREAM_1 OFF)
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND ${APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version ERROR_QUIET)
  if(appstream_version MATCHES "version: ([0-9]+)\\." AND CMAKE_MATCH_1 GREATER_EQUAL 1)
    set(APPSTREAM_1 ON)
    set(METAINFO_DEVELOPER
      "<developer id=\"org.tworesistor\">\n    <name>The Tessel and Dravik authors</name>\n  </developer>")
  endif()
endif()

set(SCREENSHOT_BASE_URL "" CACHE STRING
  "Where the published screenshots of docs/ are, for the AppStream metainfo; none listed when empty")

# Draws the circuit picture <svg> for <target> and embeds it under :/assets/<name>, where
# <name> is the SVG's file name without its extension: drawn at pixel ratios 1 and 2 as
# images the programs show without decoding, and the SVG itself for screens of any other
# ratio. The drawing happens in the calling directory, beside the target that embeds it, so
# that every generator sees the drawn files as the outputs they are.
#   embed_picture(<target> <svg>)
function(embed_picture target svg)
  get_filename_component(name ${svg} NAME_WE)
  get_filename_component(folder ${svg} DIRECTORY)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_artwork)
  file(MAKE_DIRECTORY ${out})
  set(drawn ${out}/${name}.image ${out}/${name}@2x.image)
  add_custom_command(OUTPUT ${drawn}
    COMMAND artwork picture ${svg} ${drawn}
    DEPENDS artwork ${svg}
    COMMENT "Drawing the picture ${name}")
  # Uncompressed, so that the programs read the pixels where they lie.
  qt_add_resources(${target} ${target}_${name}_drawn
    PREFIX /assets
    BASE ${out}
    OPTIONS --no-compress
    FILES ${drawn})
  qt_add_resources(${target} ${target}_${name}_source
    PREFIX /assets
    BASE ${folder}
    FILES ${svg})
endfunction()

# Embeds the window icon <xpm> for <target> under :/assets/<name>, where <name> is the
# file's name without its extension, at pixel ratios 1 and 2 (each pixel doubled). With
# PIXEL_ICON, sets <variable> in the caller to the icon's very pixels as a 32 px PNG.
#   embed_window_icon(<target> <xpm> [PIXEL_ICON <variable>])
function(embed_window_icon target xpm)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "PIXEL_ICON" "")
  get_filename_component(name ${xpm} NAME_WE)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_artwork)
  file(MAKE_DIRECTORY ${out})
  set(icon ${out}/${name}.image ${out}/${name}@2x.image)
  set(pixel_icon ${out}/${name}-32.png)
  add_custom_command(OUTPUT ${icon} ${pixel_icon}
    COMMAND artwork icon ${xpm} ${icon} ${pixel_icon}
    DEPENDS artwork ${xpm}
    COMMENT "Drawing the window icon ${name}")
  qt_add_resources(${target} ${target}_${name}
    PREFIX /assets
    BASE ${out}
    OPTIONS --no-compress
    FILES ${icon})
  if(ARG_PIXEL_ICON)
    set(${ARG_PIXEL_ICON} ${pixel_icon} PARENT_SCOPE)
  endif()
endfunction()

# Draws the rest of <program>'s artwork from assets/ for <target>: embeds the window icon
# <program>-icon.xpm, and draws the launcher icons. Sets, in the caller,
# <program>_LAUNCHER_ICONS and <program>_LAUNCHER_ICON_SIZES, two lists in step: the 32 px
# window icon's very pixels as a PNG, the drawing <program>-launcher.svg at 48, 64, 128 and
# 256 px, and the drawing itself, of size "scalable".
#   embed_icons(<target> <program>)
function(embed_icons target program)
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  embed_window_icon(${target} ${assets}/${program}-icon.xpm PIXEL_ICON pixel_icon)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_artwork)
  set(launcher_sizes 48 64 128 256)
  set(drawn_icons "")
  foreach(size IN LISTS launcher_sizes)
    list(APPEND drawn_icons ${out}/${program}-launcher-${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${drawn_icons}
    COMMAND artwork launcher ${assets}/${program}-launcher.svg ${drawn_icons}
    DEPENDS artwork ${assets}/${program}-launcher.svg
    COMMENT "Drawing the launcher icons of ${program}")
  add_custom_target(${target}_launcher_icons ALL DEPENDS ${drawn_icons})
  set(${program}_LAUNCHER_ICONS ${pixel_icon} ${drawn_icons} ${assets}/${program}-launcher.svg PARENT_SCOPE)
  set(${program}_LAUNCHER_ICON_SIZES 32 ${launcher_sizes} scalable PARENT_SCOPE)
endfunction()

# One calculator, declared once in the folder <part> that holds its sources and main.cpp:
#   add_calculator(<Program> ID <application id> SOLVER <source> DESCRIPTION <source>)
# Its other files follow from its name in lower case, <program>, and from its id:
#   assets/<program>-circuit.svg, <program>-icon.xpm and <program>-launcher.svg, its artwork;
#   packaging/<id>.desktop and <id>.metainfo.xml.in, its launcher and metainfo;
#   packaging/<program>.1, its manual page, and packaging/<language>/<program>.1, the
#   page in other languages; and tests/<part>/, its tests.
# Makes <part>_solver, its calculations (plain C++, no Qt); <part>_description, its form,
# messages and operations (from which the runtime builds its one window), with its artwork
# embedded; and the program <Program>, built and installed as <program> with
# the id as APPLICATION_ID. Installs the program, its launcher, its metainfo (with
# screenshots under SCREENSHOT_BASE_URL when that is set), its hicolor icons, all named by
# the id, and its manual pages. Appends <part> to the global property CALCULATOR_PARTS and
# the program to the list write_calculator_list writes.
function(add_calculator program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "ID;SOLVER;DESCRIPTION" "")
  foreach(required IN ITEMS ID SOLVER DESCRIPTION)
    if(NOT ARG_${required})
      message(FATAL_ERROR "add_calculator(${program}) needs ${required}")
    endif()
  endforeach()
  string(TOLOWER ${program} lower)
  get_filename_component(part ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(packaging ${PROJECT_SOURCE_DIR}/packaging)
  set_property(GLOBAL APPEND PROPERTY CALCULATOR_PARTS ${part})
  set_property(GLOBAL APPEND PROPERTY CALCULATOR_LIST "${program}\t${ARG_ID}\t${part}\tbin/${lower}\n")

  add_library(${part}_solver STATIC ${ARG_SOLVER})
  target_link_libraries(${part}_solver PUBLIC runtime_core PRIVATE project_warnings)
  string(REPLACE ".cpp" ".h" solver_header ${ARG_SOLVER})
  expose_headers(${part}_solver ${solver_header})
  if(NOT BUILD_WINDOWS)
    return()
  endif()

  add_library(${part}_description STATIC ${ARG_DESCRIPTION})
  target_link_libraries(${part}_description PUBLIC ${part}_solver runtime_form PRIVATE project_warnings)
  string(REPLACE ".cpp" ".h" description_header ${ARG_DESCRIPTION})
  expose_headers(${part}_description ${description_header})
  use_precompiled_qt(${part}_description)
  embed_picture(${part}_description ${PROJECT_SOURCE_DIR}/assets/${lower}-circuit.svg)
  embed_icons(${part}_description ${lower})

  qt_add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${part}_description runtime_application project_warnings)
  target_compile_definitions(${program} PRIVATE APPLICATION_ID="${ARG_ID}")
  set_target_properties(${program} PROPERTIES OUTPUT_NAME ${lower} RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
  use_precompiled_qt(${program})

  if(SCREENSHOT_BASE_URL)
    set(SCREENSHOTS "\n  <screenshots>\n    <screenshot type=\"default\">\n      <caption>The window with its circuit, buttons and boxes</caption>\n      <image type=\"source\">${SCREENSHOT_BASE_URL}/${lower}.png</image>\n    </screenshot>\n  </screenshots>")
  else()
    set(SCREENSHOTS "")
  endif()
  set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${ARG_ID}.metainfo.xml)
  configure_file(${packaging}/${ARG_ID}.metainfo.xml.in ${metainfo} @ONLY)

  # Manual pages go compressed the way Debian wants them: gzip -9n, no name or time inside.
  # The English one, packaging/<program>.1, and a translation for each language folder
  # that has one, packaging/<language>/<program>.1, installed under man/<language>/man1.
  file(GLOB translated_manuals RELATIVE ${packaging} CONFIGURE_DEPENDS ${packaging}/*/${lower}.1)
  set(manuals "")
  foreach(source IN ITEMS ${lower}.1 ${translated_manuals})
    get_filename_component(language ${source} DIRECTORY)
    set(manual ${CMAKE_CURRENT_BINARY_DIR}/manual/${source}.gz)
    get_filename_component(folder ${manual} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    add_custom_command(OUTPUT ${manual}
      COMMAND gzip -9n --stdout ${packaging}/${source} > ${manual}
      DEPENDS ${packaging}/${source}
      COMMENT "Compressing the manual page ${source} of ${program}")
    list(APPEND manuals ${manual})
    if(language)
      install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    else()
      install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    endif()
  endforeach()
  add_custom_target(${lower}_manual ALL DEPENDS ${manuals})

  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${packaging}/${ARG_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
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
endfunction()

# Writes calculators.tsv into the build's top folder, for the tests and scripts that work
# on every program: a line per calculator, in the order declared, of four fields split by
# tabs: the program's name, its application id, its folder, and its executable's path
# from the build's top folder. Called once, after every add_calculator.
function(write_calculator_list)
  get_property(lines GLOBAL PROPERTY CALCULATOR_LIST)
  list(JOIN lines "" content)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/calculators.tsv CONTENT "${content}")
endfunction()
