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

# The picture lists with their pixels packed: the page holds its data file in
# memory whole, and the packed backdrops take a small part of their plain size.
set(WEB_PICTURES)
foreach(output IN LISTS ASSET_OUTPUTS)
  if(output MATCHES "/Image/[^/]+\\.dxg$")
    get_filename_component(name ${output} NAME)
    add_custom_command(OUTPUT ${WEB_ASSETS_DIR}/Image/${name}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_ASSETS_DIR}/Image
      COMMAND assetc --pack ${output} ${WEB_ASSETS_DIR}/Image/${name}
      DEPENDS assetc ${output}
      COMMENT "Packing the pictures of ${name} for the browser")
    list(APPEND WEB_PICTURES ${WEB_ASSETS_DIR}/Image/${name})
  endif()
endforeach()

# The music it plays is the native build's own rendering (Music/*.ogg of the game folder).
add_custom_target(web_assets DEPENDS ${WEB_ASSETS_DIR}/glyphs.atlas ${WEB_PICTURES} assets rooms)
