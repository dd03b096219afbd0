# SPDX-FileCopyrightText: 2026 Gli sviluppatori di Gridolo
# SPDX-License-Identifier: GPL-3.0-or-later
# The history of releases is written once, in changelog.in: the package carries it as
# its Debian changelog, and the metainfo's <releases> are made from it. Its newest entry
# must be the version being built, and its date dates the manual pages too.
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)

set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog)
configure_file(changelog.in ${changelog} @ONLY)
execute_process(
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/rilasci_metainfo.py
          ${changelog} ${PROJECT_VERSION}
  OUTPUT_VARIABLE GRIDOLO_RILASCI OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE esito)
if(NOT esito EQUAL 0)
  message(FATAL_ERROR "packaging/changelog.in: add the entry of version ${PROJECT_VERSION}")
endif()
execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${changelog} -S Timestamp
  OUTPUT_VARIABLE GRIDOLO_DATA_RILASCIO OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS rilasci_metainfo.py)

# A native package's changelog, compressed as Debian's tools do: at most, with no name or
# time stamp inside, so every build gives the same bytes.
add_custom_command(OUTPUT ${changelog}.gz
  COMMAND gzip -9nf --keep ${changelog}
  DEPENDS ${changelog}
  COMMENT "Compressing the Debian changelog")
add_custom_target(gridolo_changelog ALL DEPENDS ${changelog}.gz)
install(FILES ${changelog}.gz DESTINATION ${GRIDOLO_CARTELLA_DOCUMENTI})
