# SPDX-License-Identifier: GPL-3.0-or-later
# Copies every file of SRC into DST unless DST already has a file of that name.
file(GLOB files "${SRC}/*")
foreach(f ${files})
  get_filename_component(name "${f}" NAME)
  if(NOT EXISTS "${DST}/${name}")
    file(COPY "${f}" DESTINATION "${DST}")
  endif()
endforeach()
