# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged package tree before the .deb is made: a game's
# program goes to /usr/games, as Debian keeps its games. Installs from source
# keep it in bin/, where a home prefix such as ~/.local has it on the PATH.
# The program finds its data from its own folder (../share/games/pelnorat),
# which is the same from either.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${stage}/bin/pelnorat")
  message(FATAL_ERROR "the staged package has no usr/bin/pelnorat")
endif()
file(MAKE_DIRECTORY "${stage}/games")
file(RENAME "${stage}/bin/pelnorat" "${stage}/games/pelnorat")
file(GLOB left "${stage}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${stage}/bin")
endif()
