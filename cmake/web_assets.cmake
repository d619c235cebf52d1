# What the browser build takes from the native build: the glyph atlas set by
# the native font engine, and the music rendered to Ogg Vorbis (a browser has
# no MIDI synthesiser). Built on demand by the target web_assets, where the
# native font engine, SDL2_ttf, is there to set the atlas.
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

# Each track played once through FluidSynth with the TimGM6mb sound font, the
# synthesiser the native build's mixer uses, then packed as Ogg Vorbis.
set(WEB_TRACKS Desktop Game1 Game2 Options Info)
set(WEB_SOUNDFONT /usr/share/sounds/sf2/TimGM6mb.sf2)
set(WEB_TRACK_OUTPUTS)
foreach(track ${WEB_TRACKS})
  set(wav ${WEB_ASSETS_DIR}/Music/${track}.wav)
  set(ogg ${WEB_ASSETS_DIR}/Music/${track}.ogg)
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_ASSETS_DIR}/Music
    COMMAND fluidsynth -ni -q -g 0.6 -r 44100 -F ${wav} ${WEB_SOUNDFONT} ${GAME_DIR}/Music/${track}.mid
    COMMAND oggenc -Q -q 3 -o ${ogg} ${wav}
    COMMAND ${CMAKE_COMMAND} -E remove ${wav}
    DEPENDS ${GAME_DIR}/Music/${track}.mid assets
    COMMENT "Rendering the music ${track}")
  list(APPEND WEB_TRACK_OUTPUTS ${ogg})
endforeach()
add_custom_target(web_assets DEPENDS ${WEB_ASSETS_DIR}/glyphs.atlas ${WEB_TRACK_OUTPUTS} assets rooms)
