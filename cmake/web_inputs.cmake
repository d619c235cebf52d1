# SPDX-License-Identifier: GPL-3.0-or-later
# What the browser build (em++) takes from a native build where the target
# web_assets was built, named by PELNORAT_NATIVE_DIR: the pictures, sounds,
# rooms and rendered music of its game folder, the glyph atlas of its web
# folder, and the names of the pictures and sounds for the code.
set(PELNORAT_NATIVE_DIR "" CACHE PATH "Native build folder holding game/ and web/ (target web_assets)")
if(NOT EXISTS ${PELNORAT_NATIVE_DIR}/web/glyphs.atlas)
  message(FATAL_ERROR "PELNORAT_NATIVE_DIR must name a native build folder where web_assets was built")
endif()
set(NATIVE_GAME ${PELNORAT_NATIVE_DIR}/game)
set(NATIVE_WEB ${PELNORAT_NATIVE_DIR}/web)
set(GENERATED_DIR ${PELNORAT_NATIVE_DIR}/generated)
set(ASSET_NAMES_HEADER ${GENERATED_DIR}/asset_names.h)
