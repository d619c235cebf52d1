# SPDX-License-Identifier: GPL-3.0-or-later
# What the browser build takes from the native build besides its game folder:
# the glyph atlas set by the native font engine. Built on demand by the
# target web_assets, where SDL2_ttf is there to set it.
find_package(SDL2 QUIET)
find_package(SDL2_ttf QUIET)
if(NOT SDL2_FOUND OR NOT SDL2_ttf_FOUND)
  message(STATUS "No SDL2_ttf: the browser build's glyph atlas (target web_assets) cannot be made here")
  return()
endif()
file(GLOB GLYPHATLAS_SOURCES CONFIGURE_DEPENDS tools/glyphatlas/*.cpp)
add_executable(glyphatlas EXCLUDE_FROM_ALL ${GLYPHATLAS_SOURCES})
target_link_libraries(glyphatlas PRIVATE pelnorat_core SDL2::SDL2 SDL2_ttf::SDL2_ttf)

set(WEB_ASSETS_DIR ${CMAKE_BINARY_DIR}/web)
add_custom_command(OUTPUT ${WEB_ASSETS_DIR}/glyphs.atlas
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_ASSETS_DIR}
  COMMAND glyphatlas ${WEB_ASSETS_DIR}/glyphs.atlas
  DEPENDS glyphatlas
  COMMENT "Setting the game's font into a glyph atlas")

# The music it plays is the native build's own rendering (Music/*.ogg of the game folder).
add_custom_target(web_assets DEPENDS ${WEB_ASSETS_DIR}/glyphs.atlas assets rooms)
