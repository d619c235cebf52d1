# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build (em++): the game on the browser back end, packed into a
# site, and the core test suites run under node (cmake/web_inputs.cmake names
# the native build they take their data from).

# The game raises and catches its own errors, down to the file readers.
target_compile_options(pelnorat_formats PUBLIC -fexceptions)
target_link_options(pelnorat_formats PUBLIC -fexceptions -sALLOW_MEMORY_GROWTH=1)

# ---- the site ------------------------------------------------------------------
set(SITE ${CMAKE_BINARY_DIR}/site)
set(WEB_DATA ${CMAKE_BINARY_DIR}/data)
file(GLOB WEB_MUSIC ${NATIVE_GAME}/Music/*.ogg)
# tools/pack-web-site.py names the files with their hashes and tells the page.
configure_file(platform/web/page/pelnorat-page.js ${SITE}/pelnorat-page.js COPYONLY)
configure_file(platform/web/page/index.html ${SITE}/index.html COPYONLY)
configure_file(platform/web/page/pelnorat.css ${SITE}/pelnorat.css COPYONLY)
file(COPY ${WEB_MUSIC} DESTINATION ${SITE}/Music)

# The data package: the game folder (its catalogues too) without the music renderings, the glyph
# atlas beside it, and the shipped rooms apart (the page copies them into the
# stored rooms folder where missing).
file(GLOB_RECURSE NATIVE_FILES ${NATIVE_GAME}/Image/* ${NATIVE_GAME}/Music/* ${NATIVE_GAME}/Kambariai/*
  ${NATIVE_GAME}/locale/*)
add_custom_command(OUTPUT ${WEB_DATA}/stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${WEB_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WEB_DATA}/game/Music ${WEB_DATA}/shipped
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${NATIVE_GAME}/Image ${WEB_DATA}/game/Image
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${NATIVE_GAME}/locale ${WEB_DATA}/game/locale
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${NATIVE_GAME}/Kambariai ${WEB_DATA}/shipped/Kambariai
  COMMAND sh -c "cp '${NATIVE_GAME}'/Music/*.mid '${NATIVE_GAME}'/Music/*.dxw '${WEB_DATA}/game/Music/'"
  COMMAND ${CMAKE_COMMAND} -E copy ${NATIVE_WEB}/glyphs.atlas ${WEB_DATA}/game/glyphs.atlas
  COMMAND ${CMAKE_COMMAND} -E touch ${WEB_DATA}/stamp
  DEPENDS ${NATIVE_FILES} ${NATIVE_WEB}/glyphs.atlas
  COMMENT "Gathering the data package")
add_custom_target(web_data DEPENDS ${WEB_DATA}/stamp)

file(GLOB WEB_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
add_executable(pelnorat shell/main.cpp ${WEB_SOURCES})
target_link_libraries(pelnorat PRIVATE pelnorat_core)
add_dependencies(pelnorat web_data)
set_target_properties(pelnorat PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SITE} SUFFIX .js LINK_DEPENDS ${WEB_DATA}/stamp)
target_link_options(pelnorat PRIVATE
  -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536 -sFORCE_FILESYSTEM=1 -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_pelnorat_typed,_pelnorat_shown_texts
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,UTF8ToString
  "SHELL:--preload-file ${WEB_DATA}/game@/game" "SHELL:--preload-file ${WEB_DATA}/shipped@/shipped")

# ---- the core test suites under node ------------------------------------------
if(PELNORAT_TESTS)
  enable_testing()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
  # The suites that play, load and save; the asset compiler's own test runs
  # the compiler as a process, which a test under node cannot. Left out too:
  # the room store's cases that need other processes (two copies saving, a
  # copy killed) or a FIFO, things a browser's file system does not have.
  set(WEB_LEFT_OUT_rooms "-RoomStore.TwoCopiesSavingAtOnceLoseNoName:RoomStore.AKillAtAnyMomentLeavesTheOldOrTheNewPair:RoomStore.AListThatCannotBeReadIsNeverReplaced:RoomStore.ListedRoomsAreReadWithBounds")
  foreach(suite platform shell world play view rooms creatures weapons runs)
    file(GLOB SUITE_SOURCES CONFIGURE_DEPENDS tests/${suite}/*.cpp)
    list(FILTER SUITE_SOURCES EXCLUDE REGEX "/(assets|music_levels)_test\\.cpp$")
    add_executable(test_${suite} ${SUITE_SOURCES} ${SUPPORT_SOURCES})
    target_include_directories(test_${suite} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(test_${suite} PRIVATE pelnorat_headless gtest_main)
    target_compile_definitions(test_${suite} PRIVATE
      PELNORAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PELNORAT_GAME_DIR="${NATIVE_GAME}")
    target_link_options(test_${suite} PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sTOTAL_STACK=8388608)
    set(filter)
    if(WEB_LEFT_OUT_${suite})
      set(filter --gtest_filter=${WEB_LEFT_OUT_${suite}})
    endif()
    add_test(NAME web_${suite} COMMAND node --no-experimental-fetch $<TARGET_FILE:test_${suite}> ${filter})
    # Every program under node has the same process number, and the tests
    # name their scratch folders by it: one suite at a time.
    set_tests_properties(web_${suite} PROPERTIES RUN_SERIAL ON)
  endforeach()
endif()

# ---- the heaviest play tick, measured by the same benchmark source as natively ----
if(PELNORAT_BENCH)
  file(GLOB BENCH_SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
  add_executable(bench_heaviest bench/heaviest_bench.cpp tools/webbench/benchmark_main.cpp ${BENCH_SUPPORT_SOURCES})
  target_include_directories(bench_heaviest PRIVATE ${CMAKE_SOURCE_DIR}/tools/webbench ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(bench_heaviest PRIVATE pelnorat_headless)
  target_compile_definitions(bench_heaviest PRIVATE
    PELNORAT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" PELNORAT_GAME_DIR="${NATIVE_GAME}")
  # Built as the game is (ASYNCIFY), so that the tick carries the same cost.
  # Files are synced through node, at once (tools/webbench/node_fd_sync.js).
  target_link_options(bench_heaviest PRIVATE -sASYNCIFY=1 -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/tools/webbench/node_fd_sync.js")
  set_target_properties(bench_heaviest PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/webbench/node_fd_sync.js)
endif()
