# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's icon in the hicolor theme: the SVG as it is, and the PNG sizes menus
# and docks ask for, rendered from it at build time.
# render-icons.sh draws with rsvg-convert: better missed at configure time than mid-build.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(icona ${PROJECT_SOURCE_DIR}/assets/icona.svg)
set(disegna_icone ${PROJECT_SOURCE_DIR}/scripts/render-icons.sh)
set(icone_png ${CMAKE_CURRENT_BINARY_DIR}/hicolor)
add_custom_command(OUTPUT ${icone_png}.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${icone_png}
  COMMAND ${disegna_icone} ${icona} ${icone_png} ${GRIDOLO_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${icone_png}.stamp
  DEPENDS ${icona} ${disegna_icone}
  COMMENT "Rendering the icon at the hicolor sizes")
add_custom_target(gridolo_icone ALL DEPENDS ${icone_png}.stamp)

set(cartella_icone ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${icona} DESTINATION ${cartella_icone}/scalable/apps RENAME ${GRIDOLO_ID}.svg)
install(DIRECTORY ${icone_png}/ DESTINATION ${cartella_icone})
