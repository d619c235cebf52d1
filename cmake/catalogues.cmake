# SPDX-License-Identifier: GPL-3.0-or-later
# The game's texts in other languages: each po/LANG.po compiled into the game
# folder's locale/LANG.mo, which the game reads when LANG is chosen. Built with
# the assets, so that whatever needs the assets has them.
find_program(MSGFMT msgfmt REQUIRED)
file(GLOB PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/*.po)
set(CATALOGUES)
foreach(po ${PO_FILES})
  get_filename_component(language ${po} NAME_WE)
  set(mo ${GAME_DIR}/locale/${language}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${GAME_DIR}/locale
    COMMAND ${MSGFMT} --check-format -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${language} catalogue")
  list(APPEND CATALOGUES ${mo})
endforeach()
add_custom_target(catalogues DEPENDS ${CATALOGUES})
add_dependencies(assets catalogues)
