# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's copyright file in Debian's machine-readable format, made from the licence
# data of the tree itself (SPDX headers and .reuse/dep5), as reuse reads it: there is no
# second list to keep in step. reuse reads the whole tree, so it runs at every build; the
# file is rewritten only when its text changes.
find_program(REUSE reuse REQUIRED)

set(copyright ${CMAKE_CURRENT_BINARY_DIR}/copyright)
add_custom_target(gridolo_copyright ALL
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/copyright_dep5.py
          --reuse ${REUSE} --radice ${PROJECT_SOURCE_DIR} --escludi ${PROJECT_BINARY_DIR}
          --nome ${PROJECT_NAME} --contatto ${GRIDOLO_MANUTENTORE}
          ${copyright}
  BYPRODUCTS ${copyright}
  COMMENT "Writing the copyright file from the tree's licence data"
  VERBATIM)
install(FILES ${copyright} DESTINATION ${GRIDOLO_CARTELLA_DOCUMENTI})
